// Tests of the colour and number tile puzzles' stage files: Hue with its locks, ColorTile and Sudoku.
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

const char kHueHeader[] = "stage,w,h,lock_index,Color_0,Color_1,Color_2,Color_3";
const char kHueLockHeader[] = "lock_index,lock_w,lock_h,lock_pos";
const char kColorTileHeader[] = "stage,size_w,size_h,data";
const char kSudokuHeader[] = "stage,MapSize,Data";

// A suite name of its own keeps these tests apart from others with the same test names, since
// TEST_F joins the fixture's name and the test's name.
class TileStages : public stagetest::StageFiles {};

}  // namespace

// A colour cell holds red, green and blue separated by '#'. A component that is missing becomes
// 255, and a larger or negative one keeps its low 8 bits: 300 - 256 = 44, -1 becomes 255 and 256
// becomes 0. An empty cell and the cell -1 therefore both come out white.
TEST_F(TileStages, HueCornerColoursDefaultTo255) {
    struct Case {
        const char* name;
        const char* cell;
        eng::Color3B color;
    };
    const Case cases[] = {
        {"three components", "10#20#30", {10, 20, 30}},
        {"a missing blue", "10#20", {10, 20, 255}},
        {"low 8 bits", "300#0#0", {44, 0, 0}},
        {"negative and large", "-1#256#511", {255, 0, 255}},
        {"a run of separators", "1##2", {1, 2, 255}},
        {"a fourth value is ignored", "1#2#3#4", {1, 2, 3}},
        {"the cell -1", "-1", eng::Color3B::white()},
        {"an empty cell", "", eng::Color3B::white()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage lookup reads the file only while the table is empty, so the previous case's
        // stage has to go first.
        GameData::fnClassDestroy();
        // The cell under test is Color_2; the others show each corner keeps its own column.
        writeStage("data/HueData.csv", csv(kHueHeader, {std::string("1,4.5,3,7,1#1#1,2#2#2,") + c.cell + ",3#3#3"}));
        const tagHUESTAGEINFO* stage = data().fnGetHueStageInfo(1);
        ASSERT_NE(stage, nullptr);
        // The size keeps its fraction; 4.5 is not cut to 4.
        EXPECT_EQ(stage->m_Size, eng::Size(4.5f, 3.f));
        EXPECT_EQ(stage->m_nLockIndex, 7);
        EXPECT_EQ(stage->m_Color[0], eng::Color3B(1, 1, 1));
        EXPECT_EQ(stage->m_Color[1], eng::Color3B(2, 2, 2));
        EXPECT_EQ(stage->m_Color[2], c.color);
        EXPECT_EQ(stage->m_Color[3], eng::Color3B(3, 3, 3));
    }
    // Colour columns the file lacks are white.
    GameData::fnClassDestroy();
    writeStage("data/HueData.csv", csv("stage,w,h,lock_index", {"1,2,2,0"}));
    for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(data().fnGetHueStageInfo(1)->m_Color[corner], eng::Color3B::white());
}

// Looking up a stage in an empty table reads the stage file and then the lock file, while looking
// up a lock reads nothing. The locks therefore depend on an earlier stage lookup, and they outlive
// the destroy of the stages. In both tables the first record with a given index wins.
TEST_F(TileStages, HueLocksComeWithTheStagesAndSurviveTheirDestroy) {
    writeStage("data/HueData.csv", csv(kHueHeader, {"1,3,3,7,-1,-1,-1,-1", "2,3,3,8,-1,-1,-1,-1", "1,9,9,0,,,,"}));
    writeStage("data/HueLockData.csv", csv(kHueLockHeader, {"7,3.5,2,0#4##5", "8,0,2,1", "7,2,2,0"}));
    // The lock lookup never reads by itself.
    EXPECT_EQ(data().fnGetHueLockInfo(7), nullptr);
    const tagHUESTAGEINFO* stage = data().fnGetHueStageInfo(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_Size, eng::Size(3.f, 3.f));  // the first of the duplicates
    EXPECT_EQ(data().fnGetHueStageInfo(3), nullptr);
    const tagHUELOCKINFO* lock = data().fnGetHueLockInfo(7);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->m_Size, eng::Size(3.5f, 2.f));
    // Cell 4 is (4 % 3, 4 / 3) = (1, 1) and cell 5 is (2, 1); 3.5 was cut to 3 for the division
    // but kept in the size. The double '#' adds no cell.
    EXPECT_EQ(lock->m_vecLockPos, (Points{{0, 0}, {1, 1}, {2, 1}}));  // width 3
    EXPECT_EQ(data().fnGetHueLockInfo(8), nullptr);                  // width 0: skipped
    // One line in the whole log means the locks were read once: the miss on stage 3 did not read
    // the files again.
    EXPECT_EQ(log(), (std::vector<std::string>{"### data/HueLockData.csv lock index 8: width 0, record skipped ###"}));

    // Leaving the puzzle frees the stages only; the locks stay until the next reading replaces them.
    data().fnHueGameDataDestroy();
    // Comparing the pointers shows that the very same record is still there, not an equal one read
    // anew.
    EXPECT_EQ(data().fnGetHueLockInfo(7), lock);
    writeStage("data/HueLockData.csv", csv(kHueLockHeader, {"7,2,2,3"}));
    // This lookup finds the stages empty and reads both files again, which frees the old locks.
    // The pointer lock must not be used from here on.
    ASSERT_NE(data().fnGetHueStageInfo(1), nullptr);
    ASSERT_NE(data().fnGetHueLockInfo(7), nullptr);
    // The first match wins, so an old lock 7 left in the table would still show its three cells.
    // Cell 3 at width 2 gives (1, 1).
    EXPECT_EQ(data().fnGetHueLockInfo(7)->m_vecLockPos, (Points{{1, 1}}));  // one copy: the new one

    // A stage file without stages reads no locks.
    GameData::fnClassDestroy();
    writeStage("data/HueData.csv", csv(kHueHeader, {}));
    EXPECT_EQ(data().fnGetHueStageInfo(1), nullptr);
    EXPECT_EQ(data().fnGetHueLockInfo(7), nullptr);
}

// '!' separates groups, '@' a group's colour from its tiles, '^' the tiles and '#' a tile's column
// and row. Tiles are given as coordinates, not as cell indices, so the width plays no part and -1
// is kept as a row. In "1#2#9" the third value is ignored.
TEST_F(TileStages, ColorTileGroupsAndTilesNeedBothParts) {
    writeStage("data/ColorTile.csv",
               csv(kColorTileHeader, {"1,5,6,3@1#2^4!5!@1#2!2@1#2#9^^3#4!7@^^!-2@0#-1", "2,1,1,-1", "1,2,2,1@0#0"}));
    const tagCOLORTILESTAGEDATA* stage = data().fnGetColorTileDataAtStage(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_Size, eng::Size(5.f, 6.f));
    struct Group {
        int color;
        Points tiles;
    };
    // "5" and "@1#2" lack a part and are skipped; "4" lacks its row; "7@^^" is a group without tiles.
    const std::vector<Group> groups = {{3, {{1, 2}}}, {2, {{1, 2}, {3, 4}}}, {7, {}}, {-2, {{0, -1}}}};
    ASSERT_EQ(stage->m_vecColorTile.size(), groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stage->m_vecColorTile[i]->m_nColor, groups[i].color);
        EXPECT_EQ(stage->m_vecColorTile[i]->m_vecMapPos, groups[i].tiles);
    }
    // Data of -1 gives a stage without groups here, whereas a Slide row with -1 is dropped.
    EXPECT_TRUE(data().fnGetColorTileDataAtStage(2)->m_vecColorTile.empty());
    EXPECT_EQ(data().fnGetColorTileDataAtStage(3), nullptr);
}

// The two tables differ in length: values repeat after 16 entries and complete colours after 17,
// so 33 gives entry 33 % 16 = 1 in one and 33 % 17 = 16 in the other. The remainder of a negative
// index is negative or 0. Thus -16 gives the first value colour but a white complete colour, and
// -17 the reverse.
TEST_F(TileStages, ColourTablesWrapAroundAndGoWhiteBelowZero) {
    struct Case {
        int index;
        eng::Color3B value, complete;
    };
    const Case cases[] = {
        {0, {255, 219, 38}, {122, 210, 232}},  {1, {175, 0, 0}, {173, 219, 219}},
        {15, {143, 134, 82}, {245, 64, 35}},   {16, {255, 219, 38}, {248, 172, 1}},
        {17, {175, 0, 0}, {122, 210, 232}},    {33, {175, 0, 0}, {248, 172, 1}},
        {-1, eng::Color3B::white(), eng::Color3B::white()}, {-16, {255, 219, 38}, eng::Color3B::white()},
        {-17, eng::Color3B::white(), {122, 210, 232}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(data().fnTileColor_ColorValueAtIndex(c.index), c.value);
        EXPECT_EQ(data().fnTileColor_CompleteColorAtIndex(c.index), c.complete);
    }
}

// Each cell is kind, x, y and number, with '!' between cells. "1#2#3" has three values and is
// skipped. "1##3#0#4" still has four, because a run of '#' counts as one, and gives kind 1 at (3,
// 0) with number 4. A fifth value is ignored.
TEST_F(TileStages, SudokuCellsNeedFourValues) {
    writeStage("data/SudokuMapData.csv",
               csv(kSudokuHeader, {"1,4,1#0#1#5!0#2#3#9!1#2#3!1##3#0#4!0#1#1#1#7", "2,9,-1", "1,6,0#0#0#1"}));
    const tagSUDOKUMAPDATA* stage = data().fnGetSudokuMapData(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_nMapSize, 4);
    struct Cell {
        int kind;
        eng::Vec2 pos;
        int number;
    };
    const std::vector<Cell> cells = {{1, {0, 1}, 5}, {0, {2, 3}, 9}, {1, {3, 0}, 4}, {0, {1, 1}, 1}};
    ASSERT_EQ(stage->m_vecCell.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stage->m_vecCell[i]->m_nKind, cells[i].kind);
        EXPECT_EQ(stage->m_vecCell[i]->m_MapPos, cells[i].pos);
        EXPECT_EQ(stage->m_vecCell[i]->m_nNumber, cells[i].number);
    }
    // The stage is found although its Data is -1; it just has no cells.
    EXPECT_TRUE(data().fnGetSudokuMapData(2)->m_vecCell.empty());
    EXPECT_EQ(data().fnGetSudokuMapData(3), nullptr);
    data().fnSudokuDataRead();  // frees before it reads
    EXPECT_EQ(data().fnGetSudokuMapData(1)->m_nMapSize, 4);
    EXPECT_TRUE(log().empty());
}

// All marks are scaled to give 33 for files written with 3 and 44 for files written with 4, so one
// expectation fits each kind. The files change after the first reading, so a table that was
// emptied shows 44 at its next lookup and an untouched one stays at 33.
TEST_F(TileStages, EachDestroyEmptiesExactlyItsOwnTable) {
    struct Kind {
        const char* name;
        std::function<void(int)> write;
        std::function<int(GameData&)> mark;
        std::function<void(GameData&)> destroy;
    };
    const std::vector<Kind> kinds = {
        {"Hue",
         [&](int v) {
             // The stage's lock index 5 and the lock row's index are the same, and both widths are
             // v, so one mark can cover the two files.
             writeStage("data/HueData.csv", csv(kHueHeader, {"1," + std::to_string(v) + ",2,5,,,,"}));
             writeStage("data/HueLockData.csv", csv(kHueLockHeader, {"5," + std::to_string(v) + ",1,0"}));
         },
         // The stage's width, and the lock's width in the tens.
         [](GameData& d) {
             // The stage lookup must come first, as it is what loads the locks. Within a single
             // sum the order of the two calls would be unspecified. Old locks beside new stages
             // would show as 4 + 10 * 3 = 34.
             const int stage = int(d.fnGetHueStageInfo(1)->m_Size.width);
             return stage + 10 * int(d.fnGetHueLockInfo(5)->m_Size.width);
         },
         [](GameData& d) { d.fnHueGameDataDestroy(); }},
        {"ColorTile", [&](int v) { writeStage("data/ColorTile.csv", csv(kColorTileHeader, {"1," + std::to_string(v) + ",1,"})); },
         [](GameData& d) { return 11 * int(d.fnGetColorTileDataAtStage(1)->m_Size.width); },
         [](GameData& d) { d.fnColorTileDataDestroy(); }},
        {"Sudoku", [&](int v) { writeStage("data/SudokuMapData.csv", csv(kSudokuHeader, {"1," + std::to_string(v) + ","})); },
         [](GameData& d) { return 11 * d.fnGetSudokuMapData(1)->m_nMapSize; },
         [](GameData& d) { d.fnSudokuMapDataDestroy(); }},
    };
    for (const Kind& destroyed : kinds) {
        SCOPED_TRACE(destroyed.name);
        GameData::fnClassDestroy();
        for (const Kind& kind : kinds) kind.write(3);
        // These marks also do the loading: the first lookup on each empty table reads its file, so
        // no explicit read is needed.
        for (const Kind& kind : kinds) ASSERT_EQ(kind.mark(data()), 33) << kind.name;
        for (const Kind& kind : kinds) kind.write(4);
        destroyed.destroy(data());
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            // Re-reading the Hue stages replaces the locks too.
            EXPECT_EQ(kind.mark(data()), &kind == &destroyed ? 44 : 33);
        }
    }
}

// Each content goes into all four files, so the readers also meet each other's columns. The calls
// without an expectation pass if they return.
TEST_F(TileStages, MalformedFilesGiveTheirFallbackWithoutHarm) {
    const std::string valid = csv(kSudokuHeader, {"1,4,1#0#1#5!0#2#3#9", "2,4,1#0#1#5!0#2#3#9"});
    const std::string cipher = encipher(valid);
    // Besides plain text, binary bytes and shortened data, the contents include widths that are
    // not finite or exceed a float's range, a negative width, integers at the limits of int, cells
    // made of separators alone and an open quote.
    const std::vector<std::string> cases = {
        valid,
        std::string("\x13\x88\xff\x00\x41,\r\n\x7f\x80\x90\x01\x02\x03\x04\x05\x06\x07", 17),
        cipher.substr(0, cipher.size() - 1),
        cipher.substr(0, 16),
        encipher(valid.substr(0, valid.size() - 5)),
        encipher(std::string(kHueHeader) + "\r\n1,nan,inf,1,###,#,2147483647#-2147483648,\r\n1\r\n"),
        encipher(std::string(kHueLockHeader) + "\r\n1,-5,1,0#1\r\n2,1e40,1,2147483647#-2147483648\r\n"),
        encipher(std::string(kColorTileHeader) + "\r\n1,1,1,@@@!!!1@^#^#1^\r\n\"\r\n"),
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        for (const char* file : {"data/HueData.csv", "data/HueLockData.csv", "data/ColorTile.csv", "data/SudokuMapData.csv"})
            world.writeContent(file, cases[i]);
        GameData::fnClassDestroy();
        // Stage 1 may be missing, depending on the content. If it is found, it can have at most
        // the two cells that the valid text gives it.
        if (const tagSUDOKUMAPDATA* sudoku = data().fnGetSudokuMapData(1)) {
            EXPECT_LE(sudoku->m_vecCell.size(), 2u);
        }
        // The stage lookup goes before the lock lookup, because the latter does not read a file by
        // itself.
        data().fnGetHueStageInfo(1);
        data().fnGetHueLockInfo(1);
        data().fnGetColorTileDataAtStage(1);
    }
}
