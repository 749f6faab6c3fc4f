// Bridge rules: the stage record as a board.
#include "puzzles/bridge/bridge_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/fold_bridge_stage_records.h"

namespace {

using lumareef::Cell;

TEST(BridgeRulesTest, TheBoardKeepsItsSideBridgesAndLines) {
    tagBRIDGEINFO stage;
    stage.m_nSize = 5;
    stage.m_vecBridge = {{2.f, 2.f}};
    auto line = std::make_unique<tagBRIDGELINEINFO>();
    line->m_nLine = 1;
    line->m_vecMapPos = {{0.f, 2.f}, {1.f, 2.f}, {2.f, 2.f}};
    stage.m_vecLine.push_back(std::move(line));
    stage.m_vecLine.push_back(nullptr);

    const lumareef::bridge::Board board = lumareef::bridge::boardOf(stage);
    EXPECT_EQ(board.side, 5);
    EXPECT_EQ(board.bridges, (std::vector<Cell>{{2, 2}}));
    ASSERT_EQ(board.lines.size(), 1u);
    EXPECT_EQ(board.lines[0].number, 1);
    EXPECT_EQ(board.lines[0].cells, (std::vector<Cell>{{0, 2}, {1, 2}, {2, 2}}));
}

}  // namespace
