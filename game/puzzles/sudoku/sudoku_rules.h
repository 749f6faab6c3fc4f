// Sudoku rules: the board of a stage as plain values.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagSUDOKUMAPDATA;

namespace lumareef::sudoku {

struct Square {
    Cell cell;
    int number = 0;      // shown from the start, or the answer of an empty square
    bool given = false;  // shown from the start
};

struct Board {
    int boxSide = 0;  // the side n of a box; the board is n x n boxes, n * n squares a side
    std::vector<Square> squares;
};

Board boardOf(const tagSUDOKUMAPDATA& stage);

}  // namespace lumareef::sudoku
