// Bridge rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagBRIDGEINFO;

namespace lumareef::bridge {

struct Line {
    int number = 0;  // 1-based position among the stage's lines
    std::vector<Cell> cells;
};

struct Board {
    int side = 0;  // cells on each side
    std::vector<Cell> bridges;
    std::vector<Line> lines;
};

Board boardOf(const tagBRIDGEINFO& stage);

}  // namespace lumareef::bridge
