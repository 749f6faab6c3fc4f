// Tests of the CR-LF rule that table sources must follow.
#include "contentpack/line_ends.h"

#include <gtest/gtest.h>

using contentpack::lineEndProblem;

TEST(PackLineEnds, AcceptsOnlyCrLfOnEveryLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // null: accepted
    };
    const Case cases[] = {
        {"empty", "", nullptr},
        {"one line", "Index,Text\r\n", nullptr},
        {"several lines", "a,b\r\n1,2\r\n3,4\r\n", nullptr},
        {"an empty line", "a,b\r\n\r\n1,2\r\n", nullptr},
        {"LF on the first line", "a,b\n1,2\r\n", "line 1 ends with a bare LF"},
        {"LF on a later line", "a,b\r\n1,2\r\n3,4\n", "line 3 ends with a bare LF"},
        {"bare CR", "a,b\r1,2\r\n", "line 1 holds a CR that no LF follows"},
        {"CR at the very end", "a,b\r\n1,2\r", "line 2 holds a CR that no LF follows"},
        {"LF-CR pair", "a,b\n\r", "line 1 ends with a bare LF"},
        {"last line unterminated", "a,b\r\n1,2", "line 2 (the last) has no line end"},
        {"single unterminated line", "a,b", "line 1 (the last) has no line end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = lineEndProblem(c.text);
        if (c.problem == nullptr) {
            // The message is built only when the check fails, which is when problem holds a value
            // to read.
            EXPECT_FALSE(problem.has_value()) << *problem;
        } else {
            // Must stop the test here, as the next line reads the value.
            ASSERT_TRUE(problem.has_value());
            EXPECT_EQ(*problem, c.problem);
        }
    }
}
