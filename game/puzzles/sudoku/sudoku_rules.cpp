// Sudoku rules: the stage record as a board.
#include "puzzles/sudoku/sudoku_rules.h"

#include "data/records/tile_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::sudoku {

namespace {

constexpr int kStartsEmpty = 1;  // a cell kind: the square starts empty and its number is the answer

}  // namespace

Board boardOf(const tagSUDOKUMAPDATA& stage) {
    Board board{stage.m_nMapSize, {}};
    for (const auto& cell : stage.m_vecCell)
        if (cell != nullptr) board.squares.push_back({cellOf(cell->m_MapPos), cell->m_nNumber, cell->m_nKind != kStartsEmpty});
    return board;
}

}  // namespace lumareef::sudoku
