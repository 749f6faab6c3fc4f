// Slide rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagSLIDESTAGEDATA;

namespace lumareef::slide {

struct Tile {
    Cell cell;             // the board cell holding the tile at the start
    int block = 0;         // 0 none, 1 movable, 2 locked
    int line = 0;          // line of the block: 0 none, 1 start bulb, 2 straight, 3 curve, 4 end bulb
    int quarterTurns = 0;  // the line's turn, 0 to 3
    bool onSolution = false;  // the cell lies on the solution line
};

struct Board {
    BoardSize size;
    std::vector<Tile> tiles;
};

Board boardOf(const tagSLIDESTAGEDATA& stage);

}  // namespace lumareef::slide
