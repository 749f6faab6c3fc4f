// Tests of the typed cell reads used by the content table readers.
#include "data/cell_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(CellValues, NumbersAndTexts) {
    struct Case {
        const char* name;
        const char* cell;  // null: the row lacks the cell
        int32_t number;
        const char* text;
    };
    // Both reads run on every cell, so one cell can give two results: "-1" stays the number -1 but
    // reads as empty text. Numbers outside int32_t stop at the nearer limit.
    const Case cases[] = {
        {"integer", "12", 12, "12"},
        {"fraction truncates toward zero", "-3.9", -3, "-3.9"},
        {"leading number", "7abc", 7, "7abc"},
        {"no number", "abc", 0, "abc"},
        {"the no-text mark", "-1", -1, ""},
        {"empty cell", "", 0, ""},
        {"too large", "1e12", INT32_MAX, "1e12"},
        {"too small", "-1e12", INT32_MIN, "-1e12"},
        {"infinite", "inf", INT32_MAX, "inf"},
        {"not a number", "nan", 0, "nan"},
        {"missing cell", nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCSVReader reader(",");
        // A null cell leaves out the comma too, giving a row "x" shorter than the header, while an
        // empty cell gives "x,". Both must read as 0 and "".
        const std::string text = std::string("a,b\r\nx") + (c.cell ? std::string(",") + c.cell : "") + "\r\n";
        ASSERT_TRUE(reader.CSVRead(text.c_str()));
        EXPECT_EQ(lumareef::cellInt(reader, 1, "b"), c.number);
        EXPECT_EQ(lumareef::cellText(reader, 1, "b"), c.text);
    }
    // Here the header lacks the column itself, which reads like a missing cell.
    CCSVReader reader(",");
    ASSERT_TRUE(reader.CSVRead("a\r\n5\r\n"));
    EXPECT_EQ(lumareef::cellInt(reader, 1, "nope"), 0);
    EXPECT_EQ(lumareef::cellText(reader, 1, "nope"), "");
}
