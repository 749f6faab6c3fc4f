// MazeDash rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagMAZEDASHDATA;

namespace lumareef::maze_dash {

struct Obstacle {
    Cell cell;
    int type = 0;  // 1 block, 2 warp gate, 3 key, 4 locked box, 5..8 arrows
};

// The cells of one sequence value, in cell order.
struct Sequence {
    int value = 0;
    std::vector<Cell> cells;
};

struct Board {
    BoardSize size;
    int rotation = 0;  // degrees
    std::vector<Sequence> sequences;
    std::vector<Obstacle> obstacles;
};

Board boardOf(const tagMAZEDASHDATA& stage);

}  // namespace lumareef::maze_dash
