// NumberLink rules: the stage record as a board.
#include "puzzles/number_link/number_link_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/line_stage_records.h"

namespace {

using lumareef::Cell;

TEST(NumberLinkRulesTest, TheBoardKeepsTheSizeAndEachPairWithItsLineInFileOrder) {
    tagNUMBERLINK_STAGE_DATA stage;
    stage.m_nWidth = 5;
    stage.m_nHeight = 4;
    auto pair = std::make_unique<tagDOTINFO>();
    pair->m_nColorNumber = 2;
    pair->m_StartPos = {0.f, 3.f};
    pair->m_EndPos = {2.f, 3.f};
    pair->m_vecMapPos = {{0.f, 3.f}, {1.f, 3.f}, {2.f, 3.f}};
    stage.m_vecDotInfo.push_back(std::move(pair));
    stage.m_vecDotInfo.push_back(nullptr);  // a gap in the list holds no pair

    const lumareef::number_link::Board board = lumareef::number_link::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{5, 4}));
    ASSERT_EQ(board.pairs.size(), 1u);
    EXPECT_EQ(board.pairs[0].colour, 2);
    EXPECT_EQ(board.pairs[0].start, (Cell{0, 3}));
    EXPECT_EQ(board.pairs[0].end, (Cell{2, 3}));
    EXPECT_EQ(board.pairs[0].line, (std::vector<Cell>{{0, 3}, {1, 3}, {2, 3}}));
}

TEST(NumberLinkRulesTest, CellsOffTheGridRoundToTheNearestCell) {
    tagNUMBERLINK_STAGE_DATA stage;
    auto pair = std::make_unique<tagDOTINFO>();
    pair->m_StartPos = {0.9999f, 2.0001f};
    pair->m_EndPos = {-0.4f, 1.5f};
    stage.m_vecDotInfo.push_back(std::move(pair));

    const lumareef::number_link::Board board = lumareef::number_link::boardOf(stage);
    ASSERT_EQ(board.pairs.size(), 1u);
    EXPECT_EQ(board.pairs[0].start, (Cell{1, 2}));
    EXPECT_EQ(board.pairs[0].end, (Cell{0, 2}));
    EXPECT_TRUE(board.pairs[0].line.empty());
}

}  // namespace
