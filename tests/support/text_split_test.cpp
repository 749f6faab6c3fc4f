// Cutting rows into fields: an empty field keeps the place of the ones after it.
#include "support/text_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextSplit, KeepsEmptyFieldsInPlace) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"1#2#3", {"1", "2", "3"}},
        {"1##3", {"1", "", "3"}},
        {"#2", {"", "2"}},
        {"1#", {"1"}},
        {"", {}},
        {"no separator", {"no separator"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(testkit::splitText(c.text, '#'), c.parts);
    }
}

}  // namespace
