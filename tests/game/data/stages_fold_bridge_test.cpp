// Tests of the UnCross and RollerSplat stage lines and of the Folding and Bridge stage files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "stage_file_fixture.h"

using stagetest::csv;
using stagetest::encipher;
using stagetest::Points;

namespace {

// Column line for Folding.csv, handed to csv() together with the data rows. The last column,
// firsttile, holds the blocks: "!" parts the blocks, "$" the parts of a block and "#" the numbers
// within a part.
const char kFoldingHeader[] = "stage,size_w,size_h,usetile,firsttile";
// Column line for BridgeMapData.csv. Here "#" parts the lines and "!" the cells, while in
// Folding.csv "!" parts the blocks and "#" the cells.
const char kBridgeHeader[] = "stage,size,bridge,line";
using Lines = std::vector<std::string>;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. The file
// writer, the log access and data() come from the base.
class FoldBridgeStages : public stagetest::StageFiles {};

// Matches whole log lines, not parts of them, so a caller has to build the full text including the
// ### marks.
bool contains(const eng::LogRing<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The colour order the reader draws for its n-th row (from 0) after seeding with `seed`.
std::vector<int> colourOrder(uint32_t seed, int row) {
    eng::Random::instance().seed(seed);
    std::vector<int> order;
    for (int i = 0; i <= row; ++i) order = GameMath::getShareGameMath()->fnRandomNumber(1, 13);
    return order;
}

}  // namespace

// Both readers get the same text and drop its first line. UnCross cuts after each LF and keeps the
// line end, so an unfinished last line is lost. RollerSplat cuts at CR-LF and removes it, so a
// lone LF stays inside a line, and a text with LF only is one unfinished header that gives
// nothing.
TEST_F(FoldBridgeStages, RawStageLinesKeepOrCutTheirLineEnds) {
    struct Case {
        const char* name;
        std::string text;
        Lines uncross, roller;
    };
    const std::vector<Case> cases = {
        {"CR-LF lines", "h\r\na\r\nb\r\n", {"a\r\n", "b\r\n"}, {"a", "b"}},
        {"an empty line", "h\r\na\r\n\r\nb\r\n", {"a\r\n", "\r\n", "b\r\n"}, {"a", "", "b"}},
        {"no line end after the last line", "h\r\na\r\nb", {"a\r\n"}, {"a"}},
        {"LF only", "h\na\nb\n", {"a\n", "b\n"}, {}},
        {"an LF inside a CR-LF line", "h\r\na\nb\r\n", {"a\n", "b\r\n"}, {"a\nb"}},
        {"a header only", "h\r\n", {}, {}},
        {"no line end at all", "h", {}, {}},
        {"commas stay", "Index,A\r\n1,2,3\r\n", {"1,2,3\r\n"}, {"1,2,3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These readers append to their lists, so without a new GameData the lines of the case
        // before would still be there.
        GameData::fnClassDestroy();
        writeStage("data/uncross.csv", c.text);
        writeStage("data/rollersplat.csv", c.text);
        // Creates the object before the log is cleared, so whatever its creation logs stays out of
        // the exact comparison below.
        data();
        world.clearLog();
        data().fnUncross_File_Load_Data();
        data().File_Load_Data_RollerSplat();
        EXPECT_EQ(data().fnGetUnCrossLines(), c.uncross);
        EXPECT_EQ(data().fnGetRollerSplatLines(), c.roller);
        // The readers log the file name once per call, also when the file gives no lines, and in
        // the order of the two calls above.
        EXPECT_EQ(log(), (Lines{"zudiRude name = data/uncross.csv", "zudiRude name = data/rollersplat.csv"}));
    }
}

// The two raw line lists are not replaced by a second read: UnCross is read twice and holds "a"
// twice, RollerSplat is read once and holds "b" once.
TEST_F(FoldBridgeStages, RawStageLinesAppendAndSurviveEveryDestroy) {
    data().fnUncross_File_Load_Data();  // missing: nothing
    EXPECT_TRUE(data().fnGetUnCrossLines().empty());
    writeStage("data/uncross.csv", "h\r\na\r\n");
    writeStage("data/rollersplat.csv", "h\r\nb\r\n");
    data().fnUncross_File_Load_Data();
    data().File_Load_Data_RollerSplat();
    data().fnUncross_File_Load_Data();
    EXPECT_EQ(data().fnGetUnCrossLines(), (Lines{"a\r\n", "a\r\n"}));

    GameData& d = data();
    // The braced list compiles only while all these methods share one signature, since the type of
    // destroy is deduced from every entry. A new table's destroy method belongs in this list too.
    for (auto destroy : {&GameData::fnDestroyNumberLinkData, &GameData::fnHexaMapDataDestroy, &GameData::fnSquareDestroy,
                         &GameData::fnOneLineDataDestroy, &GameData::fnSlideDestroy, &GameData::fnFillDestroyData,
                         &GameData::fnPipeDataDestroy, &GameData::fnUnblockDataDestroy, &GameData::fnDestroyMazeDashData,
                         &GameData::fnHueGameDataDestroy, &GameData::fnTangramDataDestroy,
                         &GameData::fnSudokuMapDataDestroy, &GameData::fnColorTileDataDestroy,
                         &GameData::fnFoldingMapDataDestroy, &GameData::fnBridgeDataDestroy})
        (d.*destroy)();
    EXPECT_EQ(d.fnGetUnCrossLines(), (Lines{"a\r\n", "a\r\n"}));
    EXPECT_EQ(d.fnGetRollerSplatLines(), (Lines{"b"}));
}

// Traces one row through the reader. Width 3.9 is cut to 3, so cell 5 lies at (5 % 3, 5 / 3) =
// (2,1). Fold codes 1, 2 and 3 stand for left, right and down. In "5##4" the empty piece vanishes,
// which leaves cells 5 and 4. The third row repeats stage 1, and the lookup still returns the
// first one.
TEST_F(FoldBridgeStages, FoldingBlocksPartsAndColours) {
    constexpr uint32_t kSeed = 77;
    // Must come before the first lookup, because that lookup reads the file and draws the colours.
    eng::Random::instance().seed(kSeed);
    // Block 2 lacks its folds and is skipped, yet keeps its place in the colour numbering.
    writeStage("data/Folding.csv", csv(kFoldingHeader, {"1,3.9,2,0#1#2#3#4#5,0#1$2#3$0#1#2!4!5$1$5##4",
                                                        "2,2,2,0#1#2#3,3$4", "1,1,1,0,0$1"}));
    const tagFOLDINGMAPDATA* stage = data().fnGetFoldingMapData(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_Size, eng::Size(3.f, 2.f));
    EXPECT_EQ(stage->m_vecMapPos, (Points{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
    // Three blocks are written but two are kept: "4" has a start cell and no folds.
    ASSERT_EQ(stage->m_vecObject.size(), 2u);
    const tagFOLDINGOBJECTDATA& first = *stage->m_vecObject[0];
    EXPECT_EQ(first.m_vecStartPos, (Points{{0, 0}, {1, 0}}));
    EXPECT_EQ(first.m_vecDirect, (std::vector<eFOLDING_DIRECT>{eFOLDING_DIRECT_RIGHT, eFOLDING_DIRECT_DOWN}));
    EXPECT_EQ(first.m_vecSolutionPos, (Points{{0, 0}, {1, 0}, {2, 0}}));
    const tagFOLDINGOBJECTDATA& third = *stage->m_vecObject[1];
    EXPECT_EQ(third.m_vecStartPos, (Points{{2, 1}}));
    EXPECT_EQ(third.m_vecDirect, (std::vector<eFOLDING_DIRECT>{eFOLDING_DIRECT_LEFT}));
    EXPECT_EQ(third.m_vecSolutionPos, (Points{{2, 1}, {1, 1}}));

    // The file has been read by now, so reseeding here can no longer change the stage colours.
    const std::vector<int> order = colourOrder(kSeed, 0);
    EXPECT_EQ(first.m_nColor, order[1]);
    // Blocks count from 1 in the colour order. The second kept block was third in the file, so it
    // takes order[3], not order[2].
    EXPECT_EQ(third.m_nColor, order[3]);
    // Stage 2 is the second row, so its colours come from the second draw after the seed.
    EXPECT_EQ(data().fnGetFoldingMapData(2)->m_vecObject[0]->m_nColor, colourOrder(kSeed, 1)[1]);
    EXPECT_EQ(data().fnGetFoldingMapData(3), nullptr);
    EXPECT_TRUE(log().empty());
}

// A block of one cell without solved cells is given its free neighbours after the row is read. A
// neighbour is free when it is listed in the board column and no block starts on it or has it as a
// solved cell. Blocks are handled in file order, so the outcome depends on which comes first.
TEST_F(FoldBridgeStages, FoldingSolvedCellsAreCompletedAfterReading) {
    struct Case {
        const char* name;
        const char* row;
        // One list for each block in file order; an empty list means that the block ends up
        // without solved cells.
        std::vector<Points> solved;
    };
    // In the first case cell 4 is (1,1) on width 3. It gains left, right and up in that order,
    // while (1,2) would be cell 7, which the board does not list. In the fourth case block 2 may
    // not take (1,0): block 1 starts there, although block 1 has no solved cells itself.
    const Case cases[] = {
        {"a single cell grows into its free neighbours", "1,3,3,0#1#2#3#4#5,4$1", {{{1, 1}, {0, 1}, {2, 1}, {1, 0}}}},
        {"an earlier block takes a shared neighbour first", "1,3,1,0#1#2,0$2!2$1", {{{0, 0}, {1, 0}}, {{2, 0}}}},
        {"given solved cells are taken first", "1,3,1,0#1#2,1$1$1#2!0$2", {{{1, 0}, {2, 0}}, {{0, 0}}}},
        {"a several-cell block without solved cells keeps none", "1,3,1,0#1#2,1#2$1!0$2", {{}, {{0, 0}}}},
        {"off-board neighbours are never taken", "1,2,2,0#3,0$2", {{{0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::fnClassDestroy();
        writeStage("data/Folding.csv", csv(kFoldingHeader, {c.row}));
        const tagFOLDINGMAPDATA* stage = data().fnGetFoldingMapData(1);
        ASSERT_NE(stage, nullptr);
        // Stops the case here on a wrong block count, because the loop below indexes both lists
        // with the same i.
        ASSERT_EQ(stage->m_vecObject.size(), c.solved.size());
        for (size_t i = 0; i < c.solved.size(); ++i) EXPECT_EQ(stage->m_vecObject[i]->m_vecSolutionPos, c.solved[i]) << i;
    }
}

// The colour order has thirteen numbers, and block j takes the one at j % 13. Block 13 gets index
// 0, block 14 index 1 and block 15 index 2, so 15 blocks still show 13 distinct colours. The log
// line appears from 13 blocks on.
TEST_F(FoldBridgeStages, FoldingRowsOfThirteenBlocksOrMoreNeverReadPastTheColours) {
    struct Case {
        int blocks;
        bool logged;
    };
    for (const Case c : {Case{12, false}, Case{13, true}, Case{15, true}}) {
        SCOPED_TRACE(c.blocks);
        GameData::fnClassDestroy();
        std::string blocks;
        // Builds "0$1!1$1!2$1" and so on. The board column lists cell 0 alone, so a block need not
        // start on a listed cell to be kept.
        for (int b = 0; b < c.blocks; ++b) blocks += (b ? "!" : "") + std::to_string(b) + "$1";
        writeStage("data/Folding.csv", csv(kFoldingHeader, {"1,20,1,0," + blocks}));
        world.clearLog();
        eng::Random::instance().seed(5);
        const tagFOLDINGMAPDATA* stage = data().fnGetFoldingMapData(1);
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(int(stage->m_vecObject.size()), c.blocks);
        const std::vector<int> order = colourOrder(5, 0);
        std::set<int> distinct;
        for (int j = 1; j <= c.blocks; ++j) {
            const int color = stage->m_vecObject[size_t(j - 1)]->m_nColor;
            // Blocks 1 to 12 as always; block 13 takes the one number left; later ones wrap round.
            EXPECT_EQ(color, order[size_t(j % 13)]) << "block " << j;
            distinct.insert(color);
        }
        EXPECT_EQ(int(distinct.size()), std::min(c.blocks, 13));
        // Built for 12 blocks as well, where the check below expects it to be absent.
        const std::string line =
            "### data/Folding.csv stage 1: " + std::to_string(c.blocks) + " blocks, colours after the 12th repeat ###";
        EXPECT_EQ(contains(log(), line), c.logged);
    }
}

// On width 3, bridge cells 4 and 8 become (1,1) and (2,2). The "!!" and "##" leave no empty cell
// or line behind, so line numbers run 1, 2, 3 without a gap. A column of -1 means no entries, as
// stage 2 shows, and a repeated stage 1 does not replace the first.
TEST_F(FoldBridgeStages, BridgeCellsLinesAndColours) {
    writeStage("data/BridgeMapData.csv",
               csv(kBridgeHeader, {"1,3,4!!8,3!4!5#0!1##6", "2,4,-1,-1", "1,5,0,0", "3,0,1,1!2", "4,-1,1,1"}));
    const tagBRIDGEINFO* stage = data().fnGetBridgeMapData(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_nSize, 3);
    EXPECT_EQ(stage->m_vecBridge, (Points{{1, 1}, {2, 2}}));
    ASSERT_EQ(stage->m_vecLine.size(), 3u);
    const std::vector<Points> lines = {{{0, 1}, {1, 1}, {2, 1}}, {{0, 0}, {1, 0}}, {{0, 2}}};
    for (size_t j = 0; j < lines.size(); ++j) {
        EXPECT_EQ(stage->m_vecLine[j]->m_nLine, int(j) + 1);
        EXPECT_EQ(stage->m_vecLine[j]->m_vecMapPos, lines[j]);
    }
    EXPECT_TRUE(data().fnGetBridgeMapData(2)->m_vecLine.empty());
    EXPECT_EQ(data().fnGetBridgeMapData(3), nullptr);
    EXPECT_EQ(data().fnGetBridgeMapData(4), nullptr);
    // Rows without a positive width log their stage and width once, while the file is read; the
    // failed lookups add nothing.
    EXPECT_EQ(log(), (Lines{"### data/BridgeMapData.csv stage 3: width 0, record skipped ###",
                            "### data/BridgeMapData.csv stage 4: width -1, record skipped ###"}));

    struct Colour {
        int index;
        eng::Color3B color;
    };
    // The expected colours fit a remainder by 12: 14 gives entry 2 and -12 gives entry 0. In C++
    // -1 % 12 is -1, which is no entry, so white comes back.
    for (const Colour c : {Colour{0, {255, 219, 38}}, Colour{7, {40, 190, 150}}, Colour{11, {44, 89, 208}},
                           Colour{14, {55, 150, 255}}, Colour{-1, eng::Color3B::white()}, Colour{-12, {255, 219, 38}}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(data().fnGetBridgeColorForIndex(c.index), c.color);
    }
}

// The width is cut to an integer before it is tested, so 0.9 counts as 0 and is logged as such.
// Cell positions are worked out by dividing by the width, so a row without a positive one gives no
// stage.
TEST_F(FoldBridgeStages, FoldingWithoutAPositiveWidthIsSkipped) {
    writeStage("data/Folding.csv", csv(kFoldingHeader, {"1,0,2,0#1,0$1", "2,0.9,2,0,0$1", "3,2,2,0#1,0$2"}));
    EXPECT_EQ(data().fnGetFoldingMapData(1), nullptr);
    EXPECT_EQ(data().fnGetFoldingMapData(2), nullptr);
    EXPECT_EQ(data().fnGetFoldingMapData(3)->m_vecObject[0]->m_vecSolutionPos, (Points{{0, 0}, {1, 0}}));
    EXPECT_EQ(log(), (Lines{"### data/Folding.csv stage 1: width 0, record skipped ###",
                            "### data/Folding.csv stage 2: width 0, record skipped ###"}));
}

// Loads both tables with width 3, rewrites both files with width 4 and destroys one table. The
// destroyed table is read again on its next lookup and shows 4; the other has to keep 3.
TEST_F(FoldBridgeStages, EachDestroyEmptiesExactlyItsOwnTable) {
    struct Kind {
        const char* name;
        std::function<void(int)> write;
        std::function<int(GameData&)> mark;
        std::function<void(GameData&)> destroy;
    };
    const std::vector<Kind> kinds = {
        {"Folding", [&](int v) { writeStage("data/Folding.csv", csv(kFoldingHeader, {"1," + std::to_string(v) + ",1,0,"})); },
         [](GameData& d) { return int(d.fnGetFoldingMapData(1)->m_Size.width); },
         [](GameData& d) { d.fnFoldingMapDataDestroy(); }},
        {"Bridge", [&](int v) { writeStage("data/BridgeMapData.csv", csv(kBridgeHeader, {"1," + std::to_string(v) + ",,"})); },
         [](GameData& d) { return d.fnGetBridgeMapData(1)->m_nSize; }, [](GameData& d) { d.fnBridgeDataDestroy(); }},
    };
    for (const Kind& destroyed : kinds) {
        SCOPED_TRACE(destroyed.name);
        GameData::fnClassDestroy();
        for (const Kind& kind : kinds) kind.write(3);
        // This probe is also what loads the tables. Without it the rewrite below would be the
        // first content read and both marks would be 4.
        for (const Kind& kind : kinds) ASSERT_EQ(kind.mark(data()), 3) << kind.name;
        for (const Kind& kind : kinds) kind.write(4);
        destroyed.destroy(data());
        // Comparing addresses works because both loops run over the same vector by reference.
        for (const Kind& kind : kinds) EXPECT_EQ(kind.mark(data()), &kind == &destroyed ? 4 : 3) << kind.name;
    }
}

// Feeds the same bytes to four readers: plain text where a cipher belongs, garbled bytes, cut
// ciphers, and well-formed ciphers of odd texts such as the limits of int and rows of bare
// separators. Apart from the bound on bridge lines, the test asks just that the calls return.
TEST_F(FoldBridgeStages, MalformedFilesGiveTheirFallbackWithoutHarm) {
    const std::string valid = csv(kBridgeHeader, {"1,3,4,3!4!5#0!1", "2,3,4,3!4!5#0!1"});
    const std::string cipher = encipher(valid);
    const std::vector<std::string> cases = {
        valid,
        std::string("\x13\x88\xff\x00\x41,\r\n\x7f\x80\x90\x01\x02\x03\x04\x05\x06\x07", 17),
        cipher.substr(0, cipher.size() - 2),
        cipher.substr(0, 16),
        encipher(valid.substr(0, valid.size() - 3)),
        encipher(std::string(kFoldingHeader) + "\r\n1,2147483647,1,2147483647#-2147483648,$$$!!!0$1$-2147483648\r\n"),
        encipher(std::string(kFoldingHeader) + "\r\n1,1,1,0#0#0,0$1!0$1!0$1!0$1!0$1!0$1!0$1!0$1!0$1!0$1!0$1!0$1!0$1!0\r\n"),
        encipher("\r\n\r\n\r\r\r\n\n\n"),
        "",
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // writeContent stores the bytes as they are, so a case meant to be decoded has to pass
        // through encipher first.
        for (const char* file : {"data/Folding.csv", "data/BridgeMapData.csv", "data/uncross.csv", "data/rollersplat.csv"})
            world.writeContent(file, cases[i]);
        GameData::fnClassDestroy();
        // Null is an accepted outcome. A stage that does load may have at most the two lines that
        // its own row names.
        if (const tagBRIDGEINFO* bridge = data().fnGetBridgeMapData(1)) {
            EXPECT_LE(bridge->m_vecLine.size(), 2u);
        }
        data().fnGetFoldingMapData(1);
        data().fnUncross_File_Load_Data();
        data().File_Load_Data_RollerSplat();
    }
}
