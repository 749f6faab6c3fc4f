// OneLine rules: the stage record as a board, its lines turned to run the way the stroke runs.
#include "puzzles/one_line/one_line_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/line_stage_records.h"

namespace {

using lumareef::Cell;
using lumareef::one_line::Line;

TEST(OneLineRulesTest, ALineWithDirectionTwoRunsFromItsSecondEndToItsFirst) {
    struct Case {
        const char* name;
        int direction;
        Line expected;
    };
    const Case cases[] = {
        {"direction 0", 0, {{1, 1}, {4, 1}}},
        {"direction 1", 1, {{1, 1}, {4, 1}}},
        {"direction 2", 2, {{4, 1}, {1, 1}}},
        {"direction 3", 3, {{1, 1}, {4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagONELINEMAPINFO stage;
        auto line = std::make_unique<tagONELINELINEINFO>();
        line->m_FirstPos = {1.f, 1.f};
        line->m_SecondPos = {4.f, 1.f};
        line->m_nDirection = c.direction;
        stage.m_vecLine.push_back(std::move(line));
        const lumareef::one_line::Board board = lumareef::one_line::boardOf(stage);
        ASSERT_EQ(board.stroke.size(), 1u);
        EXPECT_EQ(board.stroke[0], c.expected);
    }
}

TEST(OneLineRulesTest, TheBoardKeepsTheBulbsAndTheStrokeOrder) {
    tagONELINEMAPINFO stage;
    stage.m_vecBulb = {{0.f, 0.f}, {32.f, 2.f}};
    for (float x : {0.f, 1.f, 2.f}) {
        auto line = std::make_unique<tagONELINELINEINFO>();
        line->m_FirstPos = {x, 0.f};
        line->m_SecondPos = {x + 1.f, 0.f};
        stage.m_vecLine.push_back(std::move(line));
    }
    const lumareef::one_line::Board board = lumareef::one_line::boardOf(stage);
    EXPECT_EQ(board.bulbs, (std::vector<Cell>{{0, 0}, {32, 2}}));
    ASSERT_EQ(board.stroke.size(), 3u);
    EXPECT_EQ(board.stroke[2], (Line{{2, 0}, {3, 0}}));
}

}  // namespace
