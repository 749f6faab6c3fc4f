// NumberLink rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagNUMBERLINK_STAGE_DATA;

namespace lumareef::number_link {

// Two bulbs of one colour and the solved line between them.
struct Pair {
    int colour = 0;  // 1-based position among the stage's groups
    Cell start;
    Cell end;
    std::vector<Cell> line;  // the solved line from bulb to bulb
};

struct Board {
    BoardSize size;
    std::vector<Pair> pairs;
};

Board boardOf(const tagNUMBERLINK_STAGE_DATA& stage);

}  // namespace lumareef::number_link
