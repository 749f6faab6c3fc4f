// FillOneLine rules: the stage record as a board.
#include "puzzles/fill_one_line/fill_one_line_rules.h"

#include <gtest/gtest.h>

#include "data/records/line_stage_records.h"

namespace {

TEST(FillOneLineRulesTest, TheBoardKeepsTheSizeAndTheSolutionPathFromTheStartCell) {
    tagFILLBASICDATA stage;
    stage.m_Size = {2.f, 2.f};
    stage.m_vecMapPos = {{1.f, 0.f}, {0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}};
    const lumareef::fill_one_line::Board board = lumareef::fill_one_line::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{2, 2}));
    EXPECT_EQ(board.path, (std::vector<lumareef::Cell>{{1, 0}, {0, 0}, {0, 1}, {1, 1}}));
}

}  // namespace
