// Stage records of the line-drawing puzzles: NumberLink, OneLine, Pipe and FillOneLine.
#pragma once

// One NumberLink stage; its reader adds the fields.
struct tagNUMBERLINK_STAGE_DATA {};

// One OneLine stage; its reader adds the fields.
struct tagONELINEMAPINFO {};

// One Pipe stage; its reader adds the fields.
struct tagPIPESTAGEINFO {};

// One FillOneLine stage; its reader adds the fields.
struct tagFILLBASICDATA {};
