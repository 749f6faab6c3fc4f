// MazeDash rules: the stage record as a board.
#include "puzzles/maze_dash/maze_dash_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/slide_stage_records.h"

namespace {

using lumareef::Cell;

// Fills a record in memory, with float sides and positions, and expects whole columns, rows and
// cells from boardOf.
TEST(MazeDashRulesTest, TheBoardKeepsSizeRotationSequencesAndObstacles) {
    tagMAZEDASHDATA stage;
    stage.m_Size = {5.f, 8.f};
    stage.m_nRotate = 90;
    auto sequence = std::make_unique<tagSEQUENCEINFO>();
    sequence->m_nSequence = 2;
    for (float x : {0.f, 1.f}) {
        auto order = std::make_unique<tagMAPORDER>();
        // Both cells lie in row 4 and differ only in column, so a reversed sequence would fail the
        // comparison.
        order->m_MapPos = {x, 4.f};
        sequence->m_vecOrder.push_back(std::move(order));
    }
    // The move hands ownership to the stage and leaves the local pointer null, so the sequence is
    // filled first.
    stage.m_vecSequence.push_back(std::move(sequence));
    auto obstacle = std::make_unique<tagOBSTACLEDATA>();
    obstacle->m_MapPos = {3.f, 3.f};
    obstacle->m_nType = 2;
    stage.m_vecObstacle.push_back(std::move(obstacle));

    const lumareef::maze_dash::Board board = lumareef::maze_dash::boardOf(stage);
    // A rotation of 90 doesn't swap the sides: 5 x 8 stays 5 columns by 8 rows.
    EXPECT_EQ(board.size, (lumareef::BoardSize{5, 8}));
    EXPECT_EQ(board.rotation, 90);
    // ASSERT stops the test here on a wrong count, before element 0 is read.
    ASSERT_EQ(board.sequences.size(), 1u);
    EXPECT_EQ(board.sequences[0].value, 2);
    EXPECT_EQ(board.sequences[0].cells, (std::vector<Cell>{{0, 4}, {1, 4}}));
    ASSERT_EQ(board.obstacles.size(), 1u);
    EXPECT_EQ(board.obstacles[0].cell, (Cell{3, 3}));
    EXPECT_EQ(board.obstacles[0].type, 2);
}

}  // namespace
