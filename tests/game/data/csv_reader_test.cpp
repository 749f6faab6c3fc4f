// Tests of CCSVReader: line ends and byte-order mark, cell cutting and quoting, header-name lookups.
#include "data/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Feeds literal texts to CCSVReader and compares the resulting rows cell by cell, in three groups:
// how text falls into lines, how a line falls into cells, and how cells are found by row number
// and header name. The first two groups make a new reader for each text, while the lookup tests
// share one table read in SetUp. The helper here copies every cell into plain strings, row by row,
// so that a whole table compares and prints as one value.
Rows rowsOf(const CCSVReader& reader) {
    Rows rows;
    for (int r = 0; r < reader.getRowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < reader.getCellCount(r); ++c) rows.back().emplace_back(reader.getCell(r, c));
    }
    return rows;
}

}  // namespace

// ---- lines ----

TEST(CsvReaderLines, LineEndsAndByteOrderMark) {
    struct Case {
        const char* name;
        std::string text;
        Rows expected;
    };
    // The BOM literal is closed before "a,b" because a hex escape takes in every hex digit that
    // follows, and "a" is one. The later case with "z" needs no such break.
    const Case cases[] = {
        {"BOM and CR-LF", "\xEF\xBB\xBF" "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"CR-LF, last line without line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"LF only loses the character before each LF", "a,b\n1,2\n", {{"a", ""}, {"1", ""}}},
        {"whatever stands before the LF goes", "abc\nxyz\n", {{"ab"}, {"xy"}}},
        {"no LF at all: one row, nothing removed", "a,b,c\r", {{"a", "b", "c\r"}}},
        {"leading and repeated LFs give no rows", "\n\na,b\r\n\n\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a blank CR-LF line is an empty row", "a,b\r\n\r\n1,2\r\n", {{"a", "b"}, {}, {"1", "2"}}},
        {"BOM not at the start is data", "a\r\n\xEF\xBB\xBFz\r\n", {{"a"}, {"\xEF\xBB\xBFz"}}},
        {"only LFs", "\n\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCSVReader reader(",");
        // Reading succeeds even for text made only of LFs, although no row comes of it; only empty
        // text returns false, as the next test shows.
        EXPECT_TRUE(reader.CSVRead(c.text.c_str()));
        EXPECT_EQ(rowsOf(reader), c.expected);
    }
}

TEST(CsvReaderLines, EmptyTextAddsNothing) {
    // A byte-order mark alone counts as empty text, since nothing is left once it is removed.
    for (const char* text : {"", "\xEF\xBB\xBF"}) {
        // PrintToString escapes the mark's bytes, which would be unreadable in a failure message.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        CCSVReader reader(",");
        EXPECT_FALSE(reader.CSVRead(text));
        EXPECT_EQ(reader.getRowCount(), 0);
        EXPECT_EQ(reader.getColumnCount(), 0);
    }
}

TEST(CsvReaderLines, StringSplitDirectly) {
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    // In "\r\n" the CR before the LF is dropped and an empty line remains. In "\n" nothing stands
    // before the LF, so no line is added at all.
    const Case cases[] = {
        {"x\r\ny", {"x", "y"}},
        {"\r\n", {""}},
        {"\n", {}},
        {"", {}},
        {"one", {"one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::vector<std::string> lines;
        CCSVReader::StringSplit(c.text, lines, '\n');
        EXPECT_EQ(lines, c.expected);
    }
}

// ---- cells ----

TEST(CsvReaderCells, QuotingSeparatorsAndLineBreakMarks) {
    struct Case {
        const char* name;
        std::string line;
        std::vector<std::string> expected;
    };
    // Quotes matter only at the start of a cell, and what follows the closing quote is plain text
    // up to the next separator. Line-break marks are replaced from left to right: in "%%nn" the
    // first % has no n after it and stays, the second forms the mark, and the last n is left over.
    const Case cases[] = {
        {"plain", "a,b,c", {"a", "b", "c"}},
        {"two separators give an empty cell", "a,,c", {"a", "", "c"}},
        {"a separator at the end gives an empty last cell", "a,b,", {"a", "b", ""}},
        {"a lone separator", ",", {"", ""}},
        {"quoted with a separator inside", "\"a,b\",c", {"a,b", "c"}},
        {"doubled quotes give one", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"text after the closing quote joins the cell", "\"ab\"cd,e", {"abcd", "e"}},
        {"text after the closing quote is kept as it is", "\"ab\"c\"d\",e", {"abc\"d\"", "e"}},
        {"unterminated quote takes the rest of the line", "x,\"ab,cd", {"x", "ab,cd"}},
        {"quoted empty cell", "\"\",z", {"", "z"}},
        {"quote in the middle of a plain cell is plain", "a\"b,c", {"a\"b", "c"}},
        {"%n is a line break, every one", "1%n2%n3,%n", {"1\n2\n3", "\n"}},
        {"%n inside quotes", "\"a%nb\"", {"a\nb"}},
        {"%%nn", "%%nn", {"%\nn"}},
        {"a lone %", "50%,n", {"50%", "n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCSVReader reader(",");
        std::vector<std::string> cells;
        reader.split(cells, c.line);
        EXPECT_EQ(cells, c.expected);
        // Fed as a whole text (no LF, so nothing is removed) it is the same single row.
        CCSVReader whole(",");
        whole.CSVRead(c.line.c_str());
        EXPECT_EQ(rowsOf(whole), Rows{c.expected});
    }
}

TEST(CsvReaderCells, AdvFunctionsReturnWhereTheCellEnded) {
    CCSVReader reader(",");
    std::string cell;
    // The result is the position of the separator that ended the cell, or the text's length when
    // none follows: 2 here, and 5 for the cell starting at 3. The cell is replaced by each call,
    // not added to.
    EXPECT_EQ(reader.advplain("ab,cd", cell, 0), 2u);
    EXPECT_EQ(cell, "ab");
    EXPECT_EQ(reader.advplain("ab,cd", cell, 3), 5u);
    EXPECT_EQ(cell, "cd");
    // Reading starts at 1, just after the opening quote. The doubled quote at 2 and 3 gives one
    // quote, the one at 5 closes, x joins the cell, and the separator stands at 7.
    EXPECT_EQ(reader.advquoted("\"a\"\"b\"x,y", cell, 1), 7u);
    EXPECT_EQ(cell, "a\"bx");
    EXPECT_EQ(reader.advquoted("\"abc", cell, 1), 4u);
    EXPECT_EQ(cell, "abc");
}

TEST(CsvReaderCells, ColumnCountIsTheWidestRow) {
    struct Case {
        const char* text;
        int columns;
    };
    // The header does not set the width: in the first text the second row has four cells against
    // the header's two, so the count is 4.
    const Case cases[] = {
        {"a,b\r\n1,2,3,4\r\n5\r\n", 4},
        {"a,b,c\r\n\r\n", 3},
        {"x", 1},
        {"\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCSVReader reader(",");
        reader.CSVRead(c.text);
        EXPECT_EQ(reader.getColumnCount(), c.columns);
    }
    EXPECT_EQ(CCSVReader(",").getColumnCount(), 0);
}

// ---- lookups ----

class CsvReaderLookup : public testing::Test {
protected:
    void SetUp() override {
        // The header is row 0 and the blank line counts as row 4, so the last line is row 5. A
        // failed assertion here keeps the test body from running.
        ASSERT_TRUE(reader.CSVRead("name,num,alt,alt,Case\r\n"
                                   "-1,12abc,-1,second,x\r\n"
                                   "-1x, 3.5,first,second,y\r\n"
                                   "-,abc,,z\r\n"
                                   "\r\n"
                                   ",-2.5e1\r\n"));
    }
    CCSVReader reader{","};
};

TEST_F(CsvReaderLookup, GetDataCharTexts) {
    struct Case {
        int row;
        const char* name;
        const char* expected;  // null for no text
    };
    // A cell of exactly "-1" means no text, and the search goes on to the next column of the same
    // name; "-1x" and "-" are ordinary texts. A cell the row lacks reads as empty, while an
    // unknown column or row gives null.
    const Case cases[] = {
        {1, "name", nullptr},  // exactly -1
        {2, "name", "-1x"},
        {3, "name", "-"},
        {5, "name", ""},  // an empty cell is a text, not null
        {1, "alt", "second"},  // the first "alt" is -1, the next column of that name answers
        {2, "alt", "first"},
        {3, "alt", ""},
        {3, "Case", ""},  // the row lacks the cell
        {4, "name", ""},  // the blank line's row
        {4, "num", ""},
        {1, "missing", nullptr},
        {1, "case", nullptr},  // names are case-sensitive
        {1, "Case", "x"},
        {1, "name ", nullptr},  // and not trimmed
        {0, "num", "num"},  // the header row itself
        {7, "name", nullptr},  // no such row
        {-1, "name", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.name);
        const char* got = reader.getDataChar(c.row, c.name);
        // Null and an empty text are different answers, so null is checked on its own.
        if (c.expected == nullptr) {
            EXPECT_EQ(got, nullptr);
        } else {
            ASSERT_NE(got, nullptr);
            EXPECT_STREQ(got, c.expected);
        }
    }
}

TEST_F(CsvReaderLookup, GetDataValNumbers) {
    struct Case {
        int row;
        const char* name;
        double expected;
    };
    // Unlike the text lookup, -1 is an ordinary value here: for "alt" in row 1 the number is -1,
    // where the text lookup passes on to "second". Whatever cannot be read gives 0, so a missing
    // cell and a real 0 look the same to the caller.
    const Case cases[] = {
        {1, "num", 12},     // "12abc": the longest numeric prefix
        {2, "num", 3.5},    // " 3.5": leading white space skipped
        {3, "num", 0},      // "abc": no number
        {5, "num", -25},    // "-2.5e1"
        {1, "name", -1},    // "-1" is a number here
        {1, "alt", -1},     // the first column of a name answers, even when it holds -1
        {3, "Case", 0},     // the row lacks the cell
        {4, "num", 0},      // blank line
        {1, "missing", 0},  // no such column
        {9, "num", 0},      // no such row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.name);
        EXPECT_DOUBLE_EQ(reader.getDataVal(c.row, c.name), c.expected);
    }
    // Integer fields truncate.
    EXPECT_EQ(int(reader.getDataVal(2, "num")), 3);
}

TEST_F(CsvReaderLookup, TextsStayValidWhileTheReaderLives) {
    const char* a = reader.getDataChar(2, "alt");
    const char* b = reader.getDataChar(1, "Case");
    // Many lookups in between would overwrite the two texts if the reader handed out one shared
    // buffer.
    for (int r = 0; r < reader.getRowCount(); ++r) reader.getDataChar(r, "name");
    EXPECT_STREQ(a, "first");
    EXPECT_STREQ(b, "x");
}
