// Unblock rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagUNBLOCKSTAGEINFO;

namespace lumareef::unblock {

struct Block {
    bool target = false;    // the block to free
    bool vertical = false;  // its cells lie in one column, so it moves up and down
    std::vector<Cell> cells;
};

struct Board {
    BoardSize size;
    Cell goal;
    std::vector<Block> blocks;
};

Board boardOf(const tagUNBLOCKSTAGEINFO& stage);

}  // namespace lumareef::unblock
