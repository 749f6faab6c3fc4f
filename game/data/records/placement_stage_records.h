// Stage records of the piece-placement puzzles: HexaGlow, Square and Tangram, with the Tangram colours.
#pragma once

// One HexaGlow stage; its reader adds the fields.
struct tagHGMAPDATA {};

// One Square stage; its reader adds the fields.
struct tagSQUAREMAPDATA {};

// One Tangram stage; its reader adds the fields.
struct tagTANGRAMSTAGEDATA {};

// One row of the Tangram colour table; its reader adds the fields.
struct tagTANGRAMCOLORVALUE {};
