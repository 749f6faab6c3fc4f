// UnCross rules: the stage's text from the kept stage lines.
#include "puzzles/uncross/uncross_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(UncrossRulesTest, StageNIsLineNMinusOneAndAStageOutsideTheListHasAnEmptyText) {
    const std::vector<std::string> lines = {"first\r\n", "second\r\n"};
    struct Case {
        int stage;
        const char* text;
    };
    const Case cases[] = {{1, "first\r\n"}, {2, "second\r\n"}, {3, ""}, {0, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(lumareef::uncross::stageText(lines, c.stage), c.text);
    }
    EXPECT_EQ(lumareef::uncross::stageText({}, 1), "");
}

}  // namespace
