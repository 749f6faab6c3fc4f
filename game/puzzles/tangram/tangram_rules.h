// Tangram rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagTANGRAMSTAGEDATA;

namespace lumareef::tangram {

struct Piece {
    int number = 0;
    std::vector<Cell> corners;      // on the coarse lattice, columns + 1 points wide
    std::vector<Cell> fineCorners;  // on the fine lattice, 8 columns + 1 points wide
};

struct Board {
    BoardSize size;
    std::vector<Piece> pieces;
};

Board boardOf(const tagTANGRAMSTAGEDATA& stage);

}  // namespace lumareef::tangram
