// Hue rules: the stage record as a board.
#include "puzzles/hue/hue_rules.h"

#include <gtest/gtest.h>

#include "data/records/tile_stage_records.h"

namespace {

TEST(HueRulesTest, TheBoardKeepsTheSizeTheFourCornerColoursAndTheLockPattern) {
    tagHUESTAGEINFO stage;
    stage.m_Size = {4.f, 6.f};
    stage.m_Color[0] = {10, 20, 30};
    stage.m_Color[3] = {200, 100, 0};
    stage.m_nLockIndex = 9;

    const lumareef::hue::Board board = lumareef::hue::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{4, 6}));
    EXPECT_EQ(board.corners[0], (lumareef::Rgb{10, 20, 30}));
    EXPECT_EQ(board.corners[1], (lumareef::Rgb{255, 255, 255}));  // white where the file gives none
    EXPECT_EQ(board.corners[3], (lumareef::Rgb{200, 100, 0}));
    EXPECT_EQ(board.lockPattern, 9);
}

}  // namespace
