// Unblock rules: the stage record as a board.
#include "puzzles/unblock/unblock_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/slide_stage_records.h"

namespace {

using lumareef::Cell;

// Builds a stage record by hand from two blocks and checks that boardOf turns it into a board of
// whole-number cells, with each record's kind and axis read as the target and vertical flags.
std::unique_ptr<tagUNBLOCKONEBLOCKINFO> block(int kind, int axis, std::vector<eng::Vec2> cells) {
    auto b = std::make_unique<tagUNBLOCKONEBLOCKINFO>();
    b->m_nKind = kind;
    b->m_nAxis = axis;
    b->m_vecMapPos = std::move(cells);
    return b;
}

TEST(UnblockRulesTest, KindTwoIsTheBlockToFreeAndAxisTwoMovesAlongAColumn) {
    tagUNBLOCKSTAGEINFO stage;
    stage.m_Size = {6.f, 6.f};
    stage.m_GoalPos = {5.f, 2.f};
    stage.m_vecBlock.push_back(block(2, 1, {{0.f, 2.f}, {1.f, 2.f}}));
    // Kind 1 with axis 2 is the opposite of the first block in both respects, so one stage shows
    // each flag set and unset.
    stage.m_vecBlock.push_back(block(1, 2, {{3.f, 0.f}, {3.f, 1.f}, {3.f, 2.f}}));

    const lumareef::unblock::Board board = lumareef::unblock::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{6, 6}));
    EXPECT_EQ(board.goal, (Cell{5, 2}));
    ASSERT_EQ(board.blocks.size(), 2u);
    EXPECT_TRUE(board.blocks[0].target);
    EXPECT_FALSE(board.blocks[0].vertical);
    EXPECT_EQ(board.blocks[0].cells, (std::vector<Cell>{{0, 2}, {1, 2}}));
    EXPECT_FALSE(board.blocks[1].target);
    EXPECT_TRUE(board.blocks[1].vertical);
}

}  // namespace
