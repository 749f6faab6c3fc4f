// Folding rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagFOLDINGMAPDATA;

namespace lumareef::folding {

enum class Fold { Left, Right, Down, Up };

struct Block {
    int colour = 0;
    std::vector<Cell> start;     // the block as the stage starts
    std::vector<Cell> solution;  // the block once folded as the solution folds it
    std::vector<Fold> folds;
};

struct Board {
    BoardSize size;
    std::vector<Cell> target;  // the cells the folded blocks must cover
    std::vector<Block> blocks;
};

Board boardOf(const tagFOLDINGMAPDATA& stage);

}  // namespace lumareef::folding
