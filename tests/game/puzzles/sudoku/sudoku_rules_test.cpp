// Sudoku rules: the stage record as a board.
#include "puzzles/sudoku/sudoku_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/tile_stage_records.h"

namespace {

TEST(SudokuRulesTest, KindOneStartsEmptyWithItsNumberAsTheAnswerAndOtherKindsAreGiven) {
    tagSUDOKUMAPDATA stage;
    stage.m_nMapSize = 2;
    for (int kind : {1, 0, 2}) {
        auto cell = std::make_unique<tagSUDOKUMAPDATACELL>();
        cell->m_nKind = kind;
        cell->m_MapPos = {float(kind), 3.f};
        cell->m_nNumber = kind + 1;
        stage.m_vecCell.push_back(std::move(cell));
    }

    const lumareef::sudoku::Board board = lumareef::sudoku::boardOf(stage);
    EXPECT_EQ(board.boxSide, 2);
    ASSERT_EQ(board.squares.size(), 3u);
    EXPECT_FALSE(board.squares[0].given);
    EXPECT_EQ(board.squares[0].number, 2);
    EXPECT_EQ(board.squares[0].cell, (lumareef::Cell{1, 3}));
    EXPECT_TRUE(board.squares[1].given);
    EXPECT_TRUE(board.squares[2].given);
}

}  // namespace
