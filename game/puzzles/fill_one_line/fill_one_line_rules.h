// FillOneLine rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagFILLBASICDATA;

namespace lumareef::fill_one_line {

struct Board {
    BoardSize size;
    std::vector<Cell> path;  // the cells in solution order, the start cell first
};

Board boardOf(const tagFILLBASICDATA& stage);

}  // namespace lumareef::fill_one_line
