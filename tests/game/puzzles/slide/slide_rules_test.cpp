// Slide rules: the stage record as a board, the line turns as quarter turns.
#include "puzzles/slide/slide_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/slide_stage_records.h"

namespace {

// Builds small stage records by hand and checks the board that boardOf derives from them, first
// the turn of a line and then the plain tile fields and board size. Directions 1 to 4 become
// direction minus one, so 4 gives 3 quarter turns, while 0, 5 and -1 fall back to no turn. Each
// case gets a fresh stage, so index 0 is the tile under test.
TEST(SlideRulesTest, DirectionsOneToFourTurnTheLineByZeroToThreeQuarterTurns) {
    struct Case {
        int direction;
        int quarterTurns;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 0}, {5, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        tagSLIDESTAGEDATA stage;
        auto tile = std::make_unique<tagSLIDEBASEDATA>();
        tile->m_nDirect = c.direction;
        stage.m_vecTile.push_back(std::move(tile));
        const lumareef::slide::Board board = lumareef::slide::boardOf(stage);
        ASSERT_EQ(board.tiles.size(), 1u);
        EXPECT_EQ(board.tiles[0].quarterTurns, c.quarterTurns);
    }
}

// The record stores the position as floats and the board as whole cells, so {2.f, 1.f} has to
// arrive as column 2, row 1.
TEST(SlideRulesTest, EachTileKeepsItsCellBlockLineAndSolutionMark) {
    tagSLIDESTAGEDATA stage;
    stage.m_nWidth = 3;
    stage.m_nHeight = 4;
    auto tile = std::make_unique<tagSLIDEBASEDATA>();
    tile->m_MapPos = {2.f, 1.f};
    tile->m_nBlock = 2;
    tile->m_nLine = 3;
    tile->m_bSolutionCell = true;
    stage.m_vecTile.push_back(std::move(tile));

    const lumareef::slide::Board board = lumareef::slide::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{3, 4}));
    ASSERT_EQ(board.tiles.size(), 1u);
    EXPECT_EQ(board.tiles[0].cell, (lumareef::Cell{2, 1}));
    EXPECT_EQ(board.tiles[0].block, 2);
    EXPECT_EQ(board.tiles[0].line, 3);
    EXPECT_TRUE(board.tiles[0].onSolution);
}

}  // namespace
