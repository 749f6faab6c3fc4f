// Tests of the sliding and maze puzzles' stage files: Slide, Unblock and MazeDash.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stage_file_fixture.h"

using stagetest::csv;
using stagetest::encipher;
using stagetest::Points;

namespace {

const char kSlideHeader[] = "stage,stageneme,SizeW,SizeH,Data";
const char kUnblockHeader[] = "Goal,stage,size_w,size_h,data";
const char kMazeHeader[] =
    "Width,Height,MapIndex,Rotate,BlinkCount,LineCount,BoxCount,ArrowCount,GatewayCount,KeyboxCount,MapData,"
    "MapNumber,MapObjectData";

// TEST_F builds each test's full name from the fixture's name, so this empty subclass gives the
// file a suite of its own. Test names such as EachDestroyEmptiesExactlyItsOwnTable can then occur
// in another suite without clashing.
class SlideStages : public stagetest::StageFiles {};

// Matches whole lines, not substrings, and ignores position, so a caller can look for one message
// among whatever else the readers logged.
bool contains(const eng::LogRing<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One MazeDash row with the cells that matter here; the counts are 1..6 and the rotation 90.
std::string mazeRow(const std::string& width, int index, const std::string& data, const std::string& number,
                    const std::string& objects) {
    // The cells must stay in the column order of kMazeHeader, thirteen in all. Lists inside a cell
    // use '#', since a comma would shift every later column. The height is fixed at 2.
    return width + ",2," + std::to_string(index) + ",90,1,2,3,4,5,6," + data + "," + number + "," + objects;
}

}  // namespace

// Each case is a file with one stage of width 4 and one tile, whose values are separated by '#'.
// The text gives the solution's line before its direction but the plain line before the plain
// direction, so a mix-up of the two pairs shows. Values 7 and 8 are cell indices that become x =
// index % 4 and y = index / 4; values 9 and 10 become flags.
TEST_F(SlideStages, SlideTileValuesLandInTheirFieldOrder) {
    struct Case {
        const char* name;
        const char* tile;
        int solutionDirect, solutionLine, line, direct, solutionBlock, block;
        eng::Vec2 pos, check;
        bool solutionCell, solution;
    };
    // In "1#2#...#10" the cell 7 gives (7 % 4, 7 / 4) = (3, 1) and 8 gives (0, 2). Division
    // truncates toward zero, so -1 gives (-1, 0) and -5 gives (-1, -1): negative cells are neither
    // clamped nor rejected. Values missing at the end read as 0 or false.
    const Case cases[] = {
        {"straight line turned 90 degrees", "0#0#2#2#0#0#5#6#0#0", 0, 0, 2, 2, 0, 0, {1, 1}, {2, 1}, false, false},
        {"every value distinct", "1#2#3#4#5#6#7#8#9#10", 2, 1, 3, 4, 5, 6, {3, 1}, {0, 2}, true, true},
        {"two values only", "4#3", 3, 4, 0, 0, 0, 0, {0, 0}, {0, 0}, false, false},
        {"a run of separators is one", "1##2", 2, 1, 0, 0, 0, 0, {0, 0}, {0, 0}, false, false},
        {"a negative cell", "0#0#1#1#0#0#-1#-5", 0, 0, 1, 1, 0, 0, {-1, 0}, {-1, -1}, false, false},
        {"an eleventh value is ignored", "0#0#0#0#0#0#0#0#0#0#7", 0, 0, 0, 0, 0, 0, {0, 0}, {0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStage("data/Slide.csv", csv(kSlideHeader, {std::string("1,n,4,4,") + c.tile}));
        // The explicit load is needed from the second case on: the lookup reads the file only
        // while the table is empty, so it would still return the previous case's tile.
        data().fnLoadSlideMap();
        const tagSLIDESTAGEDATA* stage = data().fnFindDataAtIndexForSlide(1);
        ASSERT_NE(stage, nullptr);
        // Fatal on purpose, because the next statement dereferences element 0.
        ASSERT_EQ(stage->m_vecTile.size(), 1u);
        const tagSLIDEBASEDATA& t = *stage->m_vecTile[0];
        EXPECT_EQ(t.m_nSolutionDirect, c.solutionDirect);
        EXPECT_EQ(t.m_nSolutionLine, c.solutionLine);
        EXPECT_EQ(t.m_nLine, c.line);
        EXPECT_EQ(t.m_nDirect, c.direct);
        EXPECT_EQ(t.m_nSolutionBlock, c.solutionBlock);
        EXPECT_EQ(t.m_nBlock, c.block);
        EXPECT_EQ(t.m_MapPos, c.pos);
        EXPECT_EQ(t.m_CheckMapPos, c.check);
        EXPECT_EQ(t.m_nReserved, 0);
        EXPECT_EQ(t.m_bSolutionCell, c.solutionCell);
        EXPECT_EQ(t.m_bSolutionBlock, c.solution);
    }
}

// Covers which rows become stages. '^' separates tiles and a run of them counts as one, so
// "1#1^2#2^^3#3" holds three tiles. A Data cell of -1 drops the row, while an empty cell keeps the
// stage with no tiles. Of the two rows for stage 1 the lookup returns the first.
TEST_F(SlideStages, SlideRowsWithoutDataAreAbsentAndTheReaderLogsAndFreesFirst) {
    writeStage("data/Slide.csv", csv(kSlideHeader, {"1,first,3,2,1#1^2#2^^3#3", "2,gone,3,3,-1", "3,-1,5,6,",
                                                    "1,second,4,4,1#1"}));
    const tagSLIDESTAGEDATA* stage = data().fnFindDataAtIndexForSlide(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_strStageName, "first");
    EXPECT_EQ(stage->m_nWidth, 3);
    EXPECT_EQ(stage->m_nHeight, 2);
    EXPECT_EQ(stage->m_vecTile.size(), 3u);
    EXPECT_EQ(data().fnFindDataAtIndexForSlide(2), nullptr);
    // Stage 3 also has -1 as its name, which is read as an empty string rather than as the text
    // "-1".
    const tagSLIDESTAGEDATA* empty = data().fnFindDataAtIndexForSlide(3);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_strStageName, "");
    EXPECT_TRUE(empty->m_vecTile.empty());
    // The exact match shows that the file was read once for three lookups: the miss on stage 2 did
    // not start another read, because the table was already filled. It also fixes the order, with
    // the load line ahead of the destroy line.
    EXPECT_EQ(log(), (std::vector<std::string>{"### fnLoadSlideMap ###", "### fnSlideDestroy ###"}));

    // A missing "Data" column drops every row.
    writeStage("data/Slide.csv", csv("stage,stageneme,SizeW,SizeH", {"1,a,3,3"}));
    // The table still holds the stages of the first file, so without this call the lookup below
    // would find the old stage 1.
    data().fnLoadSlideMap();
    EXPECT_EQ(data().fnFindDataAtIndexForSlide(1), nullptr);
}

// A block list nests three separators: '!' between blocks, '@' between a block's kind, axis and
// cells, and '#' between cells. Cell indices are split with the width cut to a whole number, here
// 6.5 to 6, so cell 14 is (14 % 6, 14 / 6) = (2, 2). Parts missing at the end of a block leave the
// axis 0 or the cells empty, yet the block is kept.
TEST_F(SlideStages, UnblockGoalAndBlocksOnTheTruncatedWidth) {
    writeStage("data/unblock.csv",
               csv(kUnblockHeader, {"11,1,6.5,6,2@1@6#7!1@2@2#8#14!1!1@2!^@@3@0##1", "0,1,3,3,1@1@0"}));
    data().fnUnblockDataRead();
    const auto& table = data().fnGetUnblockData();
    // Both rows carry stage number 1 and both are kept: this table is a plain list in file order
    // and does not drop duplicates.
    ASSERT_EQ(table.size(), 2u);
    const tagUNBLOCKSTAGEINFO& stage = *table[0];
    EXPECT_EQ(stage.m_nStage, 1);
    // The stored size keeps the fraction; the cut to 6 applies just to the cell arithmetic. The
    // goal 11 becomes (11 % 6, 11 / 6) = (5, 1).
    EXPECT_EQ(stage.m_Size, eng::Size(6.5f, 6.f));
    EXPECT_EQ(stage.m_GoalPos, eng::Vec2(5, 1));
    EXPECT_EQ(stage.m_strText, "");
    EXPECT_EQ(stage.m_nValue, 0);
    struct Block {
        int kind, axis;
        Points cells;
    };
    // "^@@3@0##1": kind atoi("^") = 0, then 3 moves up to be the axis and "0##1" the cells.
    const std::vector<Block> blocks = {{2, 1, {{0, 1}, {1, 1}}}, {1, 2, {{2, 0}, {2, 1}, {2, 2}}}, {1, 0, {}},
                                       {1, 2, {}},               {0, 3, {{0, 0}, {1, 0}}}};
    ASSERT_EQ(stage.m_vecBlock.size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stage.m_vecBlock[i]->m_nKind, blocks[i].kind);
        EXPECT_EQ(stage.m_vecBlock[i]->m_nAxis, blocks[i].axis);
        EXPECT_EQ(stage.m_vecBlock[i]->m_vecMapPos, blocks[i].cells);
    }
    // The records read before are gone after this call, so the reference stage must not be used
    // below it. Without the freeing, the table would hold four records instead of two.
    data().fnUnblockDataRead();  // frees before it reads
    EXPECT_EQ(data().fnGetUnblockData().size(), 2u);
}

// MapData gives each cell the number of the sequence it belongs to, and MapNumber gives the order
// value at the same position. Sequences are collected for 1, 2, 3 and so on until a number has no
// cells. MapObjectData is a separate list of obstacle codes over the same grid. Each case checks
// positions, order values and obstacle types together.
TEST_F(SlideStages, MazeSequencesObstaclesAndTheRawRow) {
    struct Case {
        const char* name;
        std::string row;
        std::vector<std::vector<std::pair<eng::Vec2, int>>> sequences;
        std::vector<std::pair<eng::Vec2, int>> obstacles;
    };
    // In the first case cell 3 holds sequence 2 and number 7, and with width 3 lies at (0, 1). In
    // "1#3" sequence 2 has no cells, so 3 is not reached. The codes 50 and 51 both give type 2,
    // while 2, 99 and -1 give no obstacle but still take up a cell. Cell 8 at width 4 lands in row
    // 2 although the height is 2, so the height does not limit the cells.
    const std::vector<Case> cases = {
        {"two sequences", mazeRow("3", 1, "1#1#0#2#0#0", "5#6#0#7#0#0", "0"),
         {{{{0, 0}, 5}, {{1, 0}, 6}}, {{{0, 1}, 7}}}, {}},
        {"a gap ends the sequences", mazeRow("3", 1, "1#3", "5#6", "-1"), {{{{0, 0}, 5}}}, {}},
        {"a short MapNumber gives 0", mazeRow("2", 1, "2#1#1", "4", "-1"), {{{{1, 0}, 0}, {{0, 1}, 0}}, {{{0, 0}, 4}}},
         {}},
        {"no MapNumber, no sequences", mazeRow("3", 1, "1#1", "-1", "-1"), {}, {}},
        {"warp gates", mazeRow("2", 1, "-1", "-1", "0#50#0#51"), {}, {{{1, 0}, 2}, {{1, 1}, 2}}},
        {"every code", mazeRow("4.9", 1, "-1", "-1", "1#50#51#60#61#100#101#102#103#2#99#-1"), {},
         {{{0, 0}, 1}, {{1, 0}, 2}, {{2, 0}, 2}, {{3, 0}, 3}, {{0, 1}, 4}, {{1, 1}, 5}, {{2, 1}, 6}, {{3, 1}, 7},
          {{0, 2}, 8}}},
        {"tokens count cells, runs of separators vanish", mazeRow("2", 1, "1##0#1", "3##0#4", "0##1"),
         {{{{0, 0}, 3}, {{0, 1}, 4}}}, {{{1, 0}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The MazeDash reader does nothing while its table is filled, so the previous case has to
        // be cleared before the lookup can read the new file.
        GameData::fnClassDestroy();
        writeStage("data/MazeRun.csv", csv(kMazeHeader, {c.row}));
        const tagMAZEDASHDATA* stage = data().fnGetMazeDashStageInfo(1);
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->m_vecSequence.size(), c.sequences.size());
        for (size_t k = 0; k < c.sequences.size(); ++k) {
            // Sequence numbers start at 1 and have no gaps, so the number is the position in the
            // vector plus one.
            EXPECT_EQ(stage->m_vecSequence[k]->m_nSequence, int(k) + 1);
            ASSERT_EQ(stage->m_vecSequence[k]->m_vecOrder.size(), c.sequences[k].size());
            for (size_t i = 0; i < c.sequences[k].size(); ++i) {
                EXPECT_EQ(stage->m_vecSequence[k]->m_vecOrder[i]->m_MapPos, c.sequences[k][i].first);
                EXPECT_EQ(stage->m_vecSequence[k]->m_vecOrder[i]->m_nOrder, c.sequences[k][i].second);
            }
        }
        ASSERT_EQ(stage->m_vecObstacle.size(), c.obstacles.size());
        for (size_t i = 0; i < c.obstacles.size(); ++i) {
            EXPECT_EQ(stage->m_vecObstacle[i]->m_MapPos, c.obstacles[i].first);
            EXPECT_EQ(stage->m_vecObstacle[i]->m_nType, c.obstacles[i].second);
        }
    }
}

// The width 3.9 is stored as 3 in both the stage and its raw record, unlike Unblock, whose stored
// size keeps the fraction. The second row for index 4 has width 5, so a size of 3 also shows that
// the first row wins.
TEST_F(SlideStages, MazeRecordFieldsReadOnceAndTheFirstIndexWins) {
    writeStage("data/MazeRun.csv", csv(kMazeHeader, {mazeRow("3.9", 4, "1#0", "7#0", "0#1"), mazeRow("5", 4, "", "", ""),
                                                    mazeRow("2", 5, "-1", "-1", "-1")}));
    const tagMAZEDASHDATA* stage = data().fnGetMazeDashStageInfo(4);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_nMapIndex, 4);
    EXPECT_EQ(stage->m_nRotate, 90);
    EXPECT_EQ(stage->m_Size, eng::Size(3.f, 2.f));
    ASSERT_NE(stage->m_pCSVData, nullptr);
    const tagMAZEDASHCSVDATA& raw = *stage->m_pCSVData;
    EXPECT_EQ(raw.m_nMapIndex, 4);
    EXPECT_EQ((std::vector<int>{raw.m_nBlinkCount, raw.m_nLineCount, raw.m_nBoxCount, raw.m_nArrowCount,
                                raw.m_nGatewayCount, raw.m_nKeyboxCount}),
              (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(raw.m_nRotate, 90);
    EXPECT_EQ(raw.m_Size, eng::Size(3.f, 2.f));
    // The raw strings keep the cell text undivided, next to the parsed sequences and obstacles.
    EXPECT_EQ(raw.m_strMapData, "1#0");
    EXPECT_EQ(raw.m_strMapObjectData, "0#1");
    EXPECT_EQ(raw.m_strMapNumber, "7#0");
    // A cell of -1 stands for no data and is stored as an empty string.
    EXPECT_EQ(data().fnGetMazeDashStageInfo(5)->m_pCSVData->m_strMapData, "");
    EXPECT_EQ(data().fnGetMazeDashStageInfo(6), nullptr);

    // Index 6 exists just in this new file, so finding it would mean that the filled table had
    // been read again.
    writeStage("data/MazeRun.csv", csv(kMazeHeader, {mazeRow("3", 6, "", "", "")}));
    data().fnReadMazeDashData();  // the table is not empty: nothing is read
    EXPECT_EQ(data().fnGetMazeDashStageInfo(6), nullptr);
    // Unlike the Slide reader, this one logs nothing when all its rows are good.
    EXPECT_TRUE(log().empty());
}

// The width is the divisor that turns a cell index into x and y, so zero would divide by zero. The
// check comes after the cut to a whole number: an Unblock width of 0.5 counts as 0 and is logged
// as 0. Each file also has a good row after the bad ones, which shows that skipping a record does
// not end the reading.
TEST_F(SlideStages, RecordsWithoutAPositiveWidthAreSkippedWithALogLine) {
    writeStage("data/Slide.csv", csv(kSlideHeader, {"1,a,0,2,1#1#1#1#0#0#3", "2,b,2,2,1#1#1#1#0#0#3"}));
    writeStage("data/unblock.csv", csv(kUnblockHeader, {"3,1,0.5,2,2@1@0", "3,2,2,2,2@1@0#1"}));
    writeStage("data/MazeRun.csv", csv(kMazeHeader, {mazeRow("0", 1, "1", "1", "1"), mazeRow("-3", 2, "1", "1", "1"),
                                                    mazeRow("1", 3, "1#1", "1#2", "1")}));
    EXPECT_EQ(data().fnFindDataAtIndexForSlide(1), nullptr);
    // The seventh value, cell 3, gives (3 % 2, 3 / 2) = (1, 1) at width 2.
    EXPECT_EQ(data().fnFindDataAtIndexForSlide(2)->m_vecTile[0]->m_MapPos, eng::Vec2(1, 1));
    data().fnUnblockDataRead();
    ASSERT_EQ(data().fnGetUnblockData().size(), 1u);
    EXPECT_EQ(data().fnGetUnblockData()[0]->m_GoalPos, eng::Vec2(1, 1));
    EXPECT_EQ(data().fnGetMazeDashStageInfo(1), nullptr);
    EXPECT_EQ(data().fnGetMazeDashStageInfo(2), nullptr);
    // With width 1 each cell starts a new row, so the second cell of sequence 1 is (0, 1).
    EXPECT_EQ(data().fnGetMazeDashStageInfo(3)->m_vecSequence[0]->m_vecOrder[1]->m_MapPos, eng::Vec2(0, 1));
    // The lines are looked up one by one because the log also holds the Slide reader's own
    // messages.
    for (const char* line : {"### data/Slide.csv stage 1: width 0, record skipped ###",
                             "### data/unblock.csv stage 1: width 0, record skipped ###",
                             "### data/MazeRun.csv map index 1: width 0, record skipped ###",
                             "### data/MazeRun.csv map index 2: width -3, record skipped ###"})
        EXPECT_TRUE(contains(log(), line)) << line;
}

// Each kind writes a file with the width v, and its mark reads that width back from the table. All
// tables are filled with 3, the files are changed to 4 and one table is destroyed. A table that
// was left alone still reports 3; an emptied one is read again by its lookup and reports 4.
TEST_F(SlideStages, EachDestroyEmptiesExactlyItsOwnTable) {
    struct Kind {
        const char* name;
        std::function<void(int)> write;
        std::function<int(GameData&)> mark;  // -1: empty table (Unblock has no lookup)
        std::function<void(GameData&)> destroy;
    };
    const std::vector<Kind> kinds = {
        {"Slide", [&](int v) { writeStage("data/Slide.csv", csv(kSlideHeader, {"1,a," + std::to_string(v) + ",2,1"})); },
         [](GameData& d) { return d.fnFindDataAtIndexForSlide(1)->m_nWidth; }, [](GameData& d) { d.fnSlideDestroy(); }},
        {"Unblock",
         [&](int v) { writeStage("data/unblock.csv", csv(kUnblockHeader, {"0,1," + std::to_string(v) + ",2,"})); },
         [](GameData& d) { return d.fnGetUnblockData().empty() ? -1 : int(d.fnGetUnblockData()[0]->m_Size.width); },
         [](GameData& d) { d.fnUnblockDataDestroy(); }},
        {"MazeDash",
         [&](int v) { writeStage("data/MazeRun.csv", csv(kMazeHeader, {mazeRow(std::to_string(v), 1, "", "", "")})); },
         [](GameData& d) { return int(d.fnGetMazeDashStageInfo(1)->m_Size.width); },
         [](GameData& d) { d.fnDestroyMazeDashData(); }},
    };
    for (const Kind& destroyed : kinds) {
        SCOPED_TRACE(destroyed.name);
        GameData::fnClassDestroy();
        for (const Kind& kind : kinds) kind.write(3);
        // Unblock must be read by hand, while the marks in the next loop load Slide and MazeDash
        // through their lookups.
        data().fnUnblockDataRead();
        for (const Kind& kind : kinds) ASSERT_EQ(kind.mark(data()), 3) << kind.name;
        // The new width reaches a table only if that table was emptied, which makes an unwanted
        // destroy visible as 4.
        for (const Kind& kind : kinds) kind.write(4);
        destroyed.destroy(data());
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            // Both loops take references into the same vector, so equal addresses mean the same
            // kind.
            const bool emptied = &kind == &destroyed;
            // Building a std::string makes this compare the text; two char pointers would compare
            // addresses. An emptied Unblock table gives -1, as nothing reads it again by itself.
            EXPECT_EQ(kind.mark(data()), !emptied ? 3 : kind.name == std::string("Unblock") ? -1 : 4);
        }
    }
}

// Feeds every content to all three readers, so each one also meets files with another puzzle's
// columns. Apart from the tile count below, the test asks just that the calls return.
TEST_F(SlideStages, MalformedFilesGiveTheirFallbackWithoutHarm) {
    // The two stages have the same tile, so a cut at the end of the text damages stage 2, the one
    // looked up below.
    const std::string valid = csv(kSlideHeader, {"1,a,4,4,0#0#2#2#0#0#5#6#0#0", "2,b,4,4,0#0#2#2#0#0#5#6#0#0"});
    const std::string cipher = encipher(valid);
    // The contents are, in order: text that was not enciphered, binary bytes, two shortened
    // ciphers, a shortened text, and three texts with extreme numbers, stray separators, a short
    // row or an open quote. The byte string needs its explicit length because it contains a zero
    // byte.
    const std::vector<std::string> cases = {
        valid,
        std::string("\x13\x88\xff\x00\x41,\r\n\x7f\x80\x90\x01\x02\x03\x04\x05\x06\x07", 17),
        cipher.substr(0, cipher.size() - 9),
        cipher.substr(0, 16),
        encipher(valid.substr(0, valid.size() - 7)),
        encipher(std::string(kSlideHeader) + "\r\n1,,2147483647,1,2147483647#-2147483648^^^#\r\n1\r\n\"\r\n"),
        encipher(std::string(kMazeHeader) + "\r\n2147483647,1,1,0,0,0,0,0,0,0,1#2#3#4#1,1#2,50#51#60\r\n" +
                 "1,1,1,0,0,0,0,0,0,0,2147483647#-2147483648#1,#,103\r\n"),
        encipher(std::string(kUnblockHeader) + "\r\n-2147483648,1,1,1,@@@!!!2@2@-2147483648\r\n"),
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        for (const char* file : {"data/Slide.csv", "data/unblock.csv", "data/MazeRun.csv"}) world.writeContent(file, cases[i]);
        // Clears what the previous content left behind, so that the lookups below read the files
        // just written.
        GameData::fnClassDestroy();
        const tagSLIDESTAGEDATA* slide = data().fnFindDataAtIndexForSlide(2);
        // Stage 2 may be absent, depending on the content; if it is found, it must have its one
        // tile.
        if (slide) {
            EXPECT_EQ(slide->m_vecTile.size(), 1u);
        }
        data().fnUnblockDataRead();
        data().fnGetMazeDashStageInfo(1);
    }
}
