// Stage records of the colour and number tile puzzles: Hue (stages and locked tiles), ColorTile and Sudoku.
#pragma once

// One Hue stage; its reader adds the fields.
struct tagHUESTAGEINFO {};

// One Hue locked-tile pattern; its reader adds the fields.
struct tagHUELOCKINFO {};

// One ColorTile stage; its reader adds the fields.
struct tagCOLORTILESTAGEDATA {};

// One Sudoku stage; its reader adds the fields.
struct tagSUDOKUMAPDATA {};
