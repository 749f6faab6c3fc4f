// Records of the puzzle-kind and progress tables: puzzle kinds, player levels and clear-coin bands.
#pragma once

// One puzzle kind; its reader adds the fields.
struct tagPUZZLEGAMEINFO {};

// One player level; its reader adds the fields.
struct tagLEVELINFO {};

// One band of the coins paid for a cleared stage; its reader adds the fields.
struct tagPUZZLECLEARCOINVALUE {};
