// Tests of the token rule inside cells and of cell indices as board points.
#include "data/cell_tokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/log.h"

using lumareef::cellIndexToPoint;
using lumareef::cutNestedTokens;
using lumareef::cutTokenInts;
using lumareef::cutTokens;
using lumareef::tokenInt;

using Tokens = std::vector<std::string>;

// Runs tables of short texts through the cutting functions and compares whole token lists, then
// does the same for number reading and for turning a cell index into a board point. The cutting
// tests build on each other: one level first, then two nested levels, then tokens read as
// integers. Bad input has a defined result throughout: null text gives no tokens, text without a
// number gives 0, and a width below one gives the origin and a log line.
TEST(CellTokens, RunsOfSeparatorsCountAsOne) {
    struct Case {
        const char* text;
        char separator;
        Tokens expected;
    };
    const Case cases[] = {
        {"0#1#2", '#', {"0", "1", "2"}},
        {"0##1", '#', {"0", "1"}},
        {"#a#", '#', {"a"}},
        {"##a##b", '#', {"a", "b"}},
        {"###", '#', {}},
        {"", '#', {}},
        {"a", '#', {"a"}},
        {"3$$10#11$18", '$', {"3", "10#11", "18"}},  // an empty middle part moves the later ones up
        {" 1 # 2 ", '#', {" 1 ", " 2 "}},           // white space is kept in tokens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cutTokens(c.text, c.separator), c.expected);
    }
    EXPECT_TRUE(cutTokens(nullptr, '#').empty());
}

TEST(CellTokens, CutsACopyAndLeavesOtherCuttingAlone) {
    // The caller's text stays whole, and a constant can be cut.
    char text[] = "4#5#6";
    EXPECT_EQ(cutTokens(text, '#'), (Tokens{"4", "5", "6"}));
    EXPECT_STREQ(text, "4#5#6");

    // A strtok cut in progress elsewhere is not disturbed.
    char outer[] = "a,b,c";
    // strtok keeps its position in hidden state between calls. If cutTokens used strtok too, the
    // calls with nullptr below would go on in "x,y" instead of reaching "b".
    char* first = std::strtok(outer, ",");
    ASSERT_STREQ(first, "a");
    EXPECT_EQ(cutTokens("x,y", ','), (Tokens{"x", "y"}));
    EXPECT_STREQ(std::strtok(nullptr, ","), "b");
    EXPECT_STREQ(std::strtok(nullptr, ","), "c");
}

TEST(CellTokens, NestedLevelsAreCutOneAtATime) {
    struct Case {
        const char* text;
        std::vector<Tokens> expected;
    };
    const Case cases[] = {
        {"0#1#2^6#7", {{"0", "1", "2"}, {"6", "7"}}},
        {"^^3", {{"3"}}},
        {"1#2^^#^3", {{"1", "2"}, {}, {"3"}}},  // an outer token of separators alone gives an empty group
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The outer separator is cut first: "1#2^^#^3" gives "1#2", "#" and "3", and the middle
        // one then has no inner tokens.
        EXPECT_EQ(cutNestedTokens(c.text, '^', '#'), c.expected);
    }
}

TEST(CellTokens, NumbersReadAsAtoi) {
    struct Case {
        const char* token;
        int expected;
    };
    const Case cases[] = {
        {"12", 12}, {"-3", -3}, {"+4", 4}, {"  7", 7}, {"7x", 7}, {"x7", 0}, {"", 0}, {"-", 0}, {"3.9", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(tokenInt(c.token), c.expected);
    }
    EXPECT_EQ(tokenInt(static_cast<const char*>(nullptr)), 0);
    // The doubled separator adds no number, but the token "a" does, as 0, so four numbers come
    // out.
    EXPECT_EQ(cutTokenInts("1##-2#a#3b", '#'), (std::vector<int>{1, -2, 0, 3}));
}

TEST(CellTokens, CellIndicesAreRowMajorWithTruncatingDivision) {
    struct Case {
        int index;
        int width;
        eng::Vec2 expected;
    };
    // x is index % width and y is index / width: 7 on width 3 gives (1, 2). Both round toward
    // zero, so -4 gives (-1, -1), not a point in row -2.
    const Case cases[] = {
        {0, 3, {0, 0}}, {2, 3, {2, 0}}, {3, 3, {0, 1}}, {7, 3, {1, 2}}, {10, 9, {1, 1}},
        {-1, 3, {-1, 0}}, {-4, 3, {-1, -1}}, {-3, 3, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " on " + std::to_string(c.width));
        EXPECT_EQ(cellIndexToPoint(c.index, c.width), c.expected);
    }
}

TEST(CellTokens, WidthBelowOneGivesOriginAndIsReported) {
    // The log capture is shared, so earlier lines would be counted below if they were not cleared.
    eng::LogCapture::instance().clear();
    EXPECT_EQ(cellIndexToPoint(5, 0), eng::Vec2(0, 0));
    EXPECT_EQ(cellIndexToPoint(5, -2), eng::Vec2(0, 0));
    EXPECT_EQ(eng::LogCapture::instance().count("###"), 2u);
}
