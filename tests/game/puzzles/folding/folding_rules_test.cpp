// Folding rules: the stage record as a board.
#include "puzzles/folding/folding_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/fold_bridge_stage_records.h"

namespace {

using lumareef::Cell;
using lumareef::folding::Fold;

TEST(FoldingRulesTest, EachBlockKeepsItsCellsAndFoldsAndAnUnknownDirectionIsLeftOut) {
    tagFOLDINGMAPDATA stage;
    stage.m_Size = {4.f, 4.f};
    stage.m_vecMapPos = {{1.f, 1.f}, {2.f, 1.f}};
    auto block = std::make_unique<tagFOLDINGOBJECTDATA>();
    block->m_nColor = 6;
    block->m_vecStartPos = {{1.f, 1.f}};
    block->m_vecSolutionPos = {{1.f, 1.f}, {2.f, 1.f}};
    block->m_vecDirect = {eFOLDING_DIRECT_RIGHT, eFOLDING_DIRECT(9), eFOLDING_DIRECT_UP, eFOLDING_DIRECT_LEFT,
                          eFOLDING_DIRECT_DOWN};
    stage.m_vecObject.push_back(std::move(block));

    const lumareef::folding::Board board = lumareef::folding::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{4, 4}));
    EXPECT_EQ(board.target, (std::vector<Cell>{{1, 1}, {2, 1}}));
    ASSERT_EQ(board.blocks.size(), 1u);
    EXPECT_EQ(board.blocks[0].colour, 6);
    EXPECT_EQ(board.blocks[0].start, (std::vector<Cell>{{1, 1}}));
    EXPECT_EQ(board.blocks[0].solution, (std::vector<Cell>{{1, 1}, {2, 1}}));
    EXPECT_EQ(board.blocks[0].folds, (std::vector<Fold>{Fold::Right, Fold::Up, Fold::Left, Fold::Down}));
}

}  // namespace
