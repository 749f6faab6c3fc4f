// RollerSplat rules: the stage's text from the kept stage lines.
#include "puzzles/roller_splat/roller_splat_rules.h"

#include <gtest/gtest.h>

namespace {

// Checks that stage numbers start at 1 over a list that starts at 0, that a line comes back with
// its "\r\n" intact, and that zero, negative and too-large stages give an empty text.
TEST(RollerSplatRulesTest, StageNIsLineNMinusOneAndAStageOutsideTheListHasAnEmptyText) {
    const std::vector<std::string> lines = {"first\r\n", "second\r\n"};
    struct Case {
        int stage;
        const char* text;
    };
    const Case cases[] = {{1, "first\r\n"}, {2, "second\r\n"}, {3, ""}, {0, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(lumareef::roller_splat::stageText(lines, c.stage), c.text);
    }
    EXPECT_EQ(lumareef::roller_splat::stageText({}, 1), "");
}

}  // namespace
