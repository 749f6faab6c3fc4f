// ColorTile rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagCOLORTILESTAGEDATA;

namespace lumareef::color_tile {

// The cells of one colour.
struct Group {
    int colour = 0;
    std::vector<Cell> cells;
};

struct Board {
    BoardSize size;
    std::vector<Group> groups;
};

Board boardOf(const tagCOLORTILESTAGEDATA& stage);

}  // namespace lumareef::color_tile
