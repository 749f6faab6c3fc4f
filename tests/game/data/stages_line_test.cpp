// Tests of the line-drawing puzzles' stage files: NumberLink, OneLine, Pipe and FillOneLine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "stage_file_fixture.h"

using stagetest::csv;
using stagetest::encipher;
using stagetest::Points;

namespace {

// Column line for NumberLink.csv. In the dot column "^" parts the groups and "#" the cell indices
// of a group.
const char kNumberLinkHeader[] = "stage,size_w,size_h,dot";
// Column line for OneLine.csv. The second column is text and ends up in m_strStageName. In the
// line column "^" parts the lines and "#" the values of a line.
const char kOneLineHeader[] = "stage,stageneme,bulb,line";
const char kPipeHeader[] = "stage,w,h,data";
// Reads the same as the pipe header, but the data differs: a fill row is one "#" list of cell
// indices, while a pipe row has tiles, parts and values.
const char kFillHeader[] = "stage,w,h,data";

// Adds nothing to the shared fixture; it gives the line puzzles a suite of their own, with world,
// data(), log() and writeStage() from the base.
class LineStages : public stagetest::StageFiles {};

// What one group of dots should look like after reading. The number counts from 1, start and end
// repeat the first and last cell, and both are (0,0) when the group has no cells.
struct Group {
    int number;
    eng::Color3B color;
    eng::Vec2 start, end;
    Points cells;
};

}  // namespace

// An index i lands at (i % width, i / width). On width 5, index 7 is (2,1). C++ division
// truncates, so -4 on width 3 gives (-1,-1). A dot column that is just -1 means no groups, yet -1
// within a "#" list is taken as an index. An empty piece between two "^" vanishes, but a piece
// made of "#" alone stays as a group without cells and still uses up a number.
TEST_F(LineStages, NumberLinkGroupsFollowTheTokenRuleOnTheStatedWidth) {
    struct Case {
        const char* name;
        const char* row;
        int width;
        std::vector<Group> groups;
    };
    const Case cases[] = {
        {"two groups on width 3", "1,3,3,0#1#2^6#7", 3,
         {{1, {255, 219, 38}, {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
          {2, {241, 10, 10}, {0, 2}, {1, 2}, {{0, 2}, {1, 2}}}}},
        {"runs of separators collapse", "1,3,3,0##1^^3", 3,
         {{1, {255, 219, 38}, {0, 0}, {1, 0}, {{0, 0}, {1, 0}}}, {2, {241, 10, 10}, {0, 1}, {0, 1}, {{0, 1}}}}},
        {"width 5 places 7 at (2,1)", "1,5,2,7#8", 5, {{1, {255, 219, 38}, {2, 1}, {3, 1}, {{2, 1}, {3, 1}}}}},
        {"a group of separators only is empty", "1,3,3,##^4", 3,
         {{1, {255, 219, 38}, {0, 0}, {0, 0}, {}}, {2, {241, 10, 10}, {1, 1}, {1, 1}, {{1, 1}}}}},
        {"negative indices truncate toward zero", "1,3,3,-1#-4", 3,
         {{1, {255, 219, 38}, {-1, 0}, {-1, -1}, {{-1, 0}, {-1, -1}}}}},
        {"no dot cell", "1,3,3,-1", 3, {}},
        {"empty dot cell", "1,3,3,", 3, {}},
        {"a row shorter than the header", "1,3", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStage("data/NumberLink.csv", csv(kNumberLinkHeader, {c.row}));
        // The table is read while it is empty, so the stages of the case before have to go first
        // or the new file would not be looked at.
        data().fnDestroyNumberLinkData();
        const tagNUMBERLINK_STAGE_DATA* stage = data().fnGetCurrentBagicData(1);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->m_nWidth, c.width);
        // Guards the indexing in the loop below, which uses g for both lists.
        ASSERT_EQ(stage->m_vecDotInfo.size(), c.groups.size());
        for (size_t g = 0; g < c.groups.size(); ++g) {
            const tagDOTINFO& dot = *stage->m_vecDotInfo[g];
            EXPECT_EQ(dot.m_nColorNumber, c.groups[g].number);
            EXPECT_EQ(dot.m_Color, c.groups[g].color);
            EXPECT_EQ(dot.m_StartPos, c.groups[g].start);
            EXPECT_EQ(dot.m_EndPos, c.groups[g].end);
            EXPECT_EQ(dot.m_vecMapPos, c.groups[g].cells);
        }
    }
}

// The table keeps all three rows, so the logged count is 3 although stage 1 occurs twice, and the
// lookup returns the earlier of the two. A failed lookup logs its line just as a successful one
// does.
TEST_F(LineStages, NumberLinkLookupTakesTheFirstStageAndLogsEveryAsk) {
    writeStage("data/NumberLink.csv", csv(kNumberLinkHeader, {"1,3,2,0#1", "2,4,4,0", "1,5,5,0"}));
    const tagNUMBERLINK_STAGE_DATA* first = data().fnGetCurrentBagicData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nStage, 1);
    EXPECT_EQ(first->m_nWidth, 3);
    EXPECT_EQ(first->m_nHeight, 2);
    EXPECT_EQ(data().fnGetCurrentBagicData(9), nullptr);
    EXPECT_EQ(log(), (std::vector<std::string>{"### number link data count = 3 and find index = 1 ###",
                                                "### number link data count = 3 and find index = 9 ###"}));

    // Read on first use only: a changed file is not seen while the table holds stages.
    writeStage("data/NumberLink.csv", csv(kNumberLinkHeader, {"1,7,7,0"}));
    // The same pointer shows that the table was not rebuilt; a new read would have given width 7.
    EXPECT_EQ(data().fnGetCurrentBagicData(1), first);
}

// Tells a missing file from an empty one. Both give null and a count of 0, but the empty file adds
// a line with its name before the lookup line.
TEST_F(LineStages, NumberLinkEmptyOrMissingFileGivesNullAndOnlyTheNamedLines) {
    struct Case {
        const char* name;
        const char* bytes;  // null: no file
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"missing", nullptr, {"### number link data count = 0 and find index = 1 ###"}},
        {"empty", "",
         {"### data/NumberLink.csv zero ### ", "### number link data count = 0 and find index = 1 ###"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A World for each case, so the missing case cannot find a file that another case wrote.
        // Its log is read through fresh, not through the fixture's log().
        testkit::World fresh;
        CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey);
        // A null pointer leaves the file out altogether, while "" creates a file of no bytes.
        if (c.bytes) fresh.writeContent("data/NumberLink.csv", c.bytes);
        GameData::fnClassDestroy();
        // Fetched before the log is cleared, so the comparison sees just the lines of the lookup.
        GameData& game = *GameData::getShareGameData();
        fresh.clearLog();
        EXPECT_EQ(game.fnGetCurrentBagicData(1), nullptr);
        EXPECT_EQ(fresh.logLines(), c.lines);
    }
}

// Indices count from 0 here, so the group numbered 1 has the colour of index 0. Anything outside 0
// to 11 gives white: 12 does not wrap round to the first colour.
TEST_F(LineStages, NumberLinkColoursByIndex) {
    struct Case {
        int index;
        eng::Color3B color;
    };
    const Case cases[] = {{0, {255, 219, 38}}, {2, {72, 165, 238}}, {7, {40, 190, 188}}, {11, {44, 89, 208}},
                          {12, eng::Color3B::white()}, {-1, eng::Color3B::white()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(data().fnGetNumberLinkColorForIndex(c.index), c.color);
    }
}

// The width is 33 and does not come from the file: 34 is (1,1) and 66 is (0,2). A line is first
// cell, second cell and direction. Absent values count as 0, so "5" gives (5,0), (0,0) and
// direction 0, and a fourth value is ignored. In stage 2 a -1 stands for an empty name, no bulbs
// and no lines.
TEST_F(LineStages, OneLineBulbsAndLinesOnTheFixedWidth) {
    writeStage("data/OneLine.csv", csv(kOneLineHeader, {"1,first,0^34^^66,34#35#2^34#35^^5^1#2#1#9", "2,-1,-1,-1",
                                                        "1,duplicate,0,0#1"}));
    const tagONELINEMAPINFO* stage = data().fnGetOneLineMapInfoAtStageNum(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_strStageName, "first");
    EXPECT_EQ(stage->m_vecBulb, (Points{{0, 0}, {1, 1}, {0, 2}}));
    struct Line {
        eng::Vec2 first, second;
        int direction;
    };
    // Four lines from five pieces: the empty one between the two "^" is dropped.
    const std::vector<Line> lines = {{{1, 1}, {2, 1}, 2}, {{1, 1}, {2, 1}, 0}, {{5, 0}, {0, 0}, 0}, {{1, 0}, {2, 0}, 1}};
    ASSERT_EQ(stage->m_vecLine.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stage->m_vecLine[i]->m_FirstPos, lines[i].first);
        EXPECT_EQ(stage->m_vecLine[i]->m_SecondPos, lines[i].second);
        EXPECT_EQ(stage->m_vecLine[i]->m_nDirection, lines[i].direction);
    }
    const tagONELINEMAPINFO* empty = data().fnGetOneLineMapInfoAtStageNum(2);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_strStageName, "");
    EXPECT_TRUE(empty->m_vecBulb.empty());
    EXPECT_TRUE(empty->m_vecLine.empty());
    EXPECT_EQ(data().fnGetOneLineMapInfoAtStageNum(3), nullptr);
    // Unlike the NumberLink lookup, this one logs nothing, not even for the stage that was not
    // found.
    EXPECT_TRUE(log().empty());
}

// A tile has five parts in order: position, kind, solved rotation, start rotation and colour, with
// two values each. The position is given as x#y, not as a cell index, and the board width 2.5 is
// kept uncut. A part with one value leaves the second 0, while a third value, as in "5#5#5", is
// ignored.
TEST_F(LineStages, PipeTilesFillPartByPart) {
    writeStage("data/pipedata.csv",
               csv(kPipeHeader, {"4,2.5,3,1#2^3#4^1#2^3#0^1#2!5^1^2#3^^7#7^9#9^9#9!^^!0#1^5#5#5", "4,1,1,dup"}));
    // Pipe has no lookup that reads on first use, so the test has to start the read itself.
    data().fnPipeReadData();
    const auto& table = data().fnGetPipeData();
    // Both rows carry stage 4 and both are kept, in file order.
    ASSERT_EQ(table.size(), 2u);
    const tagPIPESTAGEINFO& stage = *table[0];
    EXPECT_EQ(stage.m_nStage, 4);
    EXPECT_EQ(stage.m_Size, eng::Size(2.5f, 3.f));
    struct Tile {
        eng::Vec2 pos;
        int kind[2], solved[2], start[2], color[2];
    };
    // Tile 2: a one-value position stays (0, 0), the empty fourth part vanishes so "7#7" is the
    // start rotation and the colour comes from the fifth part; parts six and seven are ignored.
    // "^^" is a tile without parts; the last tile lacks parts 3 to 5.
    const std::vector<Tile> tiles = {{{1, 2}, {3, 4}, {1, 2}, {3, 0}, {1, 2}},
                                     {{0, 0}, {1, 0}, {2, 3}, {7, 7}, {9, 9}},
                                     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                                     {{0, 1}, {5, 5}, {0, 0}, {0, 0}, {0, 0}}};
    ASSERT_EQ(stage.m_vecTile.size(), tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        const tagPIPETILEINFO& tile = *stage.m_vecTile[i];
        EXPECT_EQ(tile.m_MapPos, tiles[i].pos);
        // Index 0 and 1 are the two values of a part, so "3#4" gives kind 3 in the first layer and
        // 4 in the second.
        for (int layer = 0; layer < 2; ++layer) {
            EXPECT_EQ(tile.m_nKind[layer], tiles[i].kind[layer]);
            EXPECT_EQ(tile.m_nSolutionRotate[layer], tiles[i].solved[layer]);
            EXPECT_EQ(tile.m_nStartRotate[layer], tiles[i].start[layer]);
            EXPECT_EQ(tile.m_nColor[layer], tiles[i].color[layer]);
        }
    }
    // The reader frees the table before it reads.
    data().fnPipeReadData();
    EXPECT_EQ(data().fnGetPipeData().size(), 2u);
}

// m_Size keeps the 3.7, but cells are placed on width 3: 5 is (2,1) and 3 is (0,1). The cells keep
// the file's order, which makes them a path and not a plain set.
TEST_F(LineStages, FillCellsOnTheTruncatedWidthAndTheLargestBoard) {
    writeStage("data/fillonline.csv", csv(kFillHeader, {"1,3.7,2,0#1#2#5##4#3", "2,5,1,4", "1,9,9,0"}));
    const tagFILLBASICDATA* stage = data().fnFillMapData(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_Size, eng::Size(3.7f, 2.f));
    EXPECT_EQ(stage->m_vecMapPos, (Points{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}));
    EXPECT_EQ(data().fnFillMapData(3), nullptr);
    // The 9 by 9 board comes from a second stage 1 that the lookup does not return; it still
    // counts toward the largest board.
    EXPECT_EQ(data().fnGetFillMaxSize(), eng::Size(9.f, 9.f));

    // The largest board is only ever raised.
    writeStage("data/fillonline.csv", csv(kFillHeader, {"1,4,3,0"}));
    // Reading again replaces the table. If it appended, the lookup below would find the older
    // stage 1 with width 3.7.
    data().fnFillReadData();
    EXPECT_EQ(data().fnFillMapData(1)->m_Size, eng::Size(4.f, 3.f));
    EXPECT_EQ(data().fnGetFillMaxSize(), eng::Size(9.f, 9.f));
}

// NumberLink and FillOneLine drop a row whose width, cut to an integer, is not above 0. The rows
// after it still load. Width 0.5 is therefore skipped and logged as width 0.
TEST_F(LineStages, RecordsWithoutAPositiveWidthAreSkippedWithALogLine) {
    writeStage("data/NumberLink.csv", csv(kNumberLinkHeader, {"1,3,3,0#1", "2,0,3,0#1", "3,-2,3,5", "4,2,2,3"}));
    writeStage("data/fillonline.csv", csv(kFillHeader, {"1,0.5,3,0#1", "2,2,2,0#1#3#2", "3,-1,1,0"}));
    EXPECT_EQ(data().fnGetCurrentBagicData(1)->m_vecDotInfo[0]->m_vecMapPos, (Points{{0, 0}, {1, 0}}));
    EXPECT_EQ(data().fnGetCurrentBagicData(2), nullptr);
    EXPECT_EQ(data().fnGetCurrentBagicData(3), nullptr);
    EXPECT_EQ(data().fnGetCurrentBagicData(4)->m_vecDotInfo[0]->m_vecMapPos, (Points{{1, 1}}));
    EXPECT_EQ(data().fnFillMapData(1), nullptr);
    EXPECT_EQ(data().fnFillMapData(2)->m_vecMapPos, (Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(data().fnFillMapData(3), nullptr);
    // Skipped boards do not count toward the largest one.
    EXPECT_EQ(data().fnGetFillMaxSize(), eng::Size(2.f, 2.f));
    // Searched for line by line, because the NumberLink lookups above have put their own lines in
    // the same log.
    for (const char* line : {"### data/NumberLink.csv stage 2: width 0, record skipped ###",
                             "### data/NumberLink.csv stage 3: width -2, record skipped ###",
                             "### data/fillonline.csv stage 1: width 0, record skipped ###",
                             "### data/fillonline.csv stage 3: width -1, record skipped ###"})
        EXPECT_NE(std::find(log().begin(), log().end(), std::string(line)), log().end()) << line;
}

namespace {

// Files whose stage 1 carries a mark of their version, and a probe that reads that mark back.
struct LineKind {
    const char* name;
    std::function<void(int version)> write;
    std::function<int(GameData&)> mark;  // -1 while the table is empty (Pipe has no lookup)
    std::function<void(GameData&)> destroy;
};

}  // namespace

// Loads four tables at version 3, rewrites the files at version 4 and destroys one table. The
// tables with a lookup read themselves again and show 4 once destroyed. Pipe stays empty and gives
// -1. The untouched ones have to stay at 3.
TEST_F(LineStages, EachDestroyEmptiesExactlyItsOwnTable) {
    // Makes a write function for one file. The row format must hold exactly one %d, which receives
    // the version.
    const auto writer = [this](const char* file, const char* header, const char* rowFormat) {
        // Captures the three pointers by value, since the parameters are gone when the returned
        // function is called.
        return [this, file, header, rowFormat](int version) {
            char row[64];
            std::snprintf(row, sizeof row, rowFormat, version);
            writeStage(file, csv(header, {row}));
        };
    };
    const std::vector<LineKind> kinds = {
        {"NumberLink", writer("data/NumberLink.csv", kNumberLinkHeader, "1,%d,2,0#1"),
         [](GameData& d) { return d.fnGetCurrentBagicData(1)->m_nWidth; },
         [](GameData& d) { d.fnDestroyNumberLinkData(); }},
        {"OneLine", writer("data/OneLine.csv", kOneLineHeader, "1,v%d,0,0#1"),
         [](GameData& d) { return std::stoi(d.fnGetOneLineMapInfoAtStageNum(1)->m_strStageName.substr(1)); },
         [](GameData& d) { d.fnOneLineDataDestroy(); }},
        {"Pipe", writer("data/pipedata.csv", kPipeHeader, "1,%d,2,0#0^1"),
         [](GameData& d) { return d.fnGetPipeData().empty() ? -1 : int(d.fnGetPipeData()[0]->m_Size.width); },
         [](GameData& d) { d.fnPipeDataDestroy(); }},
        {"FillOneLine", writer("data/fillonline.csv", kFillHeader, "1,%d,2,0#1"),
         [](GameData& d) { return int(d.fnFillMapData(1)->m_Size.width); }, [](GameData& d) { d.fnFillDestroyData(); }},
    };
    for (const LineKind& destroyed : kinds) {
        SCOPED_TRACE(destroyed.name);
        GameData::fnClassDestroy();
        for (const LineKind& kind : kinds) kind.write(3);
        // The probes below load the other three tables, but Pipe has to be read by hand before the
        // files change.
        data().fnPipeReadData();
        for (const LineKind& kind : kinds) ASSERT_EQ(kind.mark(data()), 3) << kind.name;
        for (const LineKind& kind : kinds) kind.write(4);
        destroyed.destroy(data());
        for (const LineKind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            const bool emptied = &kind == &destroyed;
            // Wrapping "Pipe" in a std::string makes this a comparison of the text and not of two
            // pointers.
            EXPECT_EQ(kind.mark(data()), emptied ? (kind.name == std::string("Pipe") ? -1 : 4) : 3);
        }
    }
}

// Gives the same bytes to four readers. Just NumberLink has expected results, stated as whether
// stages 1 and 2 exist. A damaged cipher loads nothing at all, while a sound cipher of a damaged
// text loads whatever rows can still be read.
TEST_F(LineStages, MalformedFilesGiveTheirFallbackWithoutHarm) {
    const std::string valid = csv(kNumberLinkHeader, {"1,3,3,0#1#2^6#7", "2,3,3,3#4#5"});
    const std::string cipher = encipher(valid);
    struct Case {
        const char* name;
        std::string bytes;
        bool stage1, stage2;
    };
    // The garbled bytes are given with a length of 17 because they contain a zero byte, which
    // would otherwise end the string early. The text cut inside a row loses the end of stage 2 but
    // keeps its stage number and width, so both stages load. With width 0 in the first row, stage
    // 2 still loads.
    const std::vector<Case> cases = {
        {"plain text where a cipher belongs", valid, false, false},
        {"garbled bytes", std::string("\x13\x88\xff\x00\x41,\r\n\x7f\x80\x90\x01\x02\x03\x04\x05\x06\x07", 17), false, false},
        // 47 bytes: the third block is cut short. Its first two blocks would read as stage 1 alone; none loads.
        {"a short last cipher block", cipher.substr(0, cipher.size() - 17), false, false},
        {"a cipher cut in the middle of the header", cipher.substr(0, 16), false, false},
        {"the cipher of a text cut inside a row", encipher(valid.substr(0, valid.size() - 6)), true, true},
        {"the cipher of a garbled text", encipher("\x01\x02,,,\r\n\xff\xfe%n\"\"\r\n,,,,,,,,\r\n\"unclosed\r\n"), false, false},
        {"width 0", encipher(csv(kNumberLinkHeader, {"1,0,0,0#1", "2,3,3,0"})), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* file : {"data/NumberLink.csv", "data/OneLine.csv", "data/pipedata.csv", "data/fillonline.csv"})
            world.writeContent(file, c.bytes);
        // Drops the tables of the case before, so the lookups below read the bytes just written.
        GameData::fnClassDestroy();
        EXPECT_EQ(data().fnGetCurrentBagicData(1) != nullptr, c.stage1);
        EXPECT_EQ(data().fnGetCurrentBagicData(2) != nullptr, c.stage2);
        // The other readers take the same bytes without harm; what they find is only read.
        data().fnGetOneLineMapInfoAtStageNum(1);
        data().fnPipeReadData();
        data().fnFillMapData(1);
    }
}
