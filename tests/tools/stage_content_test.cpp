// Tests of the built content root's stage files: every kind loads through GameData, tutorials first, and
// the stages whose rules are plain from their records are solvable as stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "engine/file_utils.h"
#include "support/world.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

using Cell = std::pair<int, int>;

// Map positions are stored as floating-point vectors; whole numbers let them serve as keys in sets
// and maps.
Cell cell(eng::Vec2 p) { return {int(p.x), int(p.y)}; }
// True for cells that share a side: 2,3 and 3,3 are at distance 1. Diagonal cells are at 2 and a
// cell is at 0 from itself, so both are refused.
bool neighbours(Cell a, Cell b) { return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1; }

// Sets the content root before a test asks for any stage, and clears the log so that its lines can
// be checked against what the test itself loads.
class BuiltStages : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        data = GameData::getShareGameData();
        world.clearLog();
    }
    testkit::World world;
    GameData* data = nullptr;
};

template <class Lookup>
std::vector<int> stagesFound(Lookup lookup) {
    // Walks the stage numbers from 1 to the first null, so a gap ends the list: stages 1, 2 and 4
    // count as two. The lookup must return null at some point or the loop would not end.
    std::vector<int> found;
    for (int stage = 1; lookup(stage) != nullptr; ++stage) found.push_back(stage);
    return found;
}

}  // namespace

TEST_F(BuiltStages, EveryKindLoadsWithoutAFailureLine) {
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetCurrentBagicData(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetOneLineMapInfoAtStageNum(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnFillMapData(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetMapInfoAtStageNum_HexaGlow(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnFindDataAtIndexForSquare(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnFindDataAtIndexForSlide(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetMazeDashStageInfo(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetHueStageInfo(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetColorTileDataAtStage(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetSudokuMapData(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetFoldingMapData(s); }).size(), 3u);
    EXPECT_GE(stagesFound([&](int s) { return data->fnGetBridgeMapData(s); }).size(), 3u);
    // These five kinds are read by an explicit call before their lists are used, unlike the
    // lookups by stage number above.
    data->fnPipeReadData();
    data->fnUnblockDataRead();
    data->fnTangramDataRead();
    data->fnUncross_File_Load_Data();
    data->File_Load_Data_RollerSplat();
    ASSERT_GE(data->fnGetPipeData().size(), 3u);  // indexed below
    ASSERT_GE(data->fnGetUnblockData().size(), 3u);  // indexed below
    ASSERT_GE(data->fnGetTangramData().size(), 3u);  // indexed below
    EXPECT_GE(data->fnGetTangramColor().size(), 13u);
    EXPECT_GE(data->fnGetUnCrossLines().size(), 3u);
    EXPECT_GE(data->fnGetRollerSplatLines().size(), 3u);
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        // The tutorial stages come first in every file.
        EXPECT_EQ(data->fnGetPipeData()[size_t(stage - 1)]->m_nStage, stage);
        // The lists are indexed from 0 and the stages numbered from 1, so stage 3 must stand at
        // index 2.
        EXPECT_EQ(data->fnGetUnblockData()[size_t(stage - 1)]->m_nStage, stage);
        EXPECT_EQ(data->fnGetTangramData()[size_t(stage - 1)]->m_nStage, stage);
        EXPECT_NE(data->fnGetMazeDashStageInfo(stage), nullptr);
    }
    // Only the lines the readers always write: no skipped record, empty file or colour overflow.
    for (const std::string& line : world.logLines()) {
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The first two lines end in a changing value; the others must match completely.
        const bool expected = line.rfind("### number link data count = ", 0) == 0 || line.rfind("zudiRude name = ", 0) == 0 ||
                              line == "### fnLoadSquareMap ###" || line == "### fnSquareDestroy ###" ||
                              line == "### fnLoadSlideMap ###" || line == "### fnSlideDestroy ###";
        EXPECT_TRUE(expected) << line;
    }
}

// The loops that look stages up by number run until the lookup returns null. That there are enough
// stages at all is checked by the loading test, not here.
TEST_F(BuiltStages, StoredSolutionsKeepTheRulesOfTheirPuzzles) {
    // Sudoku: every row, column and box of the stored answers holds 1..N once.
    for (int stage = 1; const tagSUDOKUMAPDATA* sudoku = data->fnGetSudokuMapData(stage); ++stage) {
        SCOPED_TRACE("Sudoku " + std::to_string(stage));
        // The stored size is the side of a box: 2 means boxes of 2 by 2 on a board of 4 by 4, with
        // 16 cells.
        const int n = sudoku->m_nMapSize, size = n * n;
        ASSERT_EQ(int(sudoku->m_vecCell.size()), size * size);
        // Should two cells have the same position, another is missing, and reading it yields 0,
        // which breaks the check that the smallest number is 1.
        std::map<Cell, int> grid;
        int given = 0;
        for (const auto& c : sudoku->m_vecCell) {
            grid[cell(c->m_MapPos)] = c->m_nNumber;
            // A kind other than 1 counts as a given number. The board needs at least one given and
            // at least one cell left to fill.
            given += c->m_nKind != 1;
        }
        EXPECT_GT(given, 0);
        EXPECT_LT(given, size * size);
        for (int i = 0; i < size; ++i) {
            std::set<int> row, column, box;
            for (int j = 0; j < size; ++j) {
                row.insert(grid[{j, i}]);
                column.insert(grid[{i, j}]);
                // i picks the box and j the cell within it. With n = 3, i = 4 and j = 5, the
                // column is 1 * 3 + 2 = 5 and the row 1 * 3 + 1 = 4, inside the middle box.
                box.insert(grid[{(i % n) * n + j % n, (i / n) * n + j / n}]);
            }
            // As many distinct whole numbers as the side is long, with smallest 1 and largest that
            // side, can only be 1 to the side without a repeat.
            for (const auto* set : {&row, &column, &box}) {
                EXPECT_EQ(int(set->size()), size);
                EXPECT_EQ(*set->begin(), 1);
                EXPECT_EQ(*set->rbegin(), size);
            }
        }
    }
    // FillOneLine: one path of neighbouring cells through distinct cells of the board.
    for (int stage = 1; const tagFILLBASICDATA* fill = data->fnFillMapData(stage); ++stage) {
        SCOPED_TRACE("FillOneLine " + std::to_string(stage));
        std::set<Cell> seen;
        for (size_t i = 0; i < fill->m_vecMapPos.size(); ++i) {
            const Cell c = cell(fill->m_vecMapPos[i]);
            // The insertion reports false when the path comes back to a cell it has already used.
            EXPECT_TRUE(seen.insert(c).second);
            EXPECT_TRUE(c.first < fill->m_Size.width && c.second < fill->m_Size.height);
            if (i > 0) {
                EXPECT_TRUE(neighbours(cell(fill->m_vecMapPos[i - 1]), c));
            }
        }
    }
    // Bridge: lines of neighbouring cells; only bridge cells are shared, by one line across each way.
    for (int stage = 1; const tagBRIDGEINFO* bridge = data->fnGetBridgeMapData(stage); ++stage) {
        SCOPED_TRACE("Bridge " + std::to_string(stage));
        // Counts how often the lines pass through each cell, over all lines of the stage together.
        std::map<Cell, int> uses;
        for (const auto& line : bridge->m_vecLine) {
            for (size_t i = 0; i < line->m_vecMapPos.size(); ++i) {
                ++uses[cell(line->m_vecMapPos[i])];
                // The first cell of a line has no predecessor to be next to.
                if (i > 0) {
                    EXPECT_TRUE(neighbours(cell(line->m_vecMapPos[i - 1]), cell(line->m_vecMapPos[i])));
                }
            }
        }
        std::set<Cell> bridges;
        for (const eng::Vec2& b : bridge->m_vecBridge) bridges.insert(cell(b));
        // A crossing listed as a bridge must be used twice; any other used cell belongs to one
        // line, once.
        for (const auto& [c, count] : uses) EXPECT_EQ(count, bridges.count(c) ? 2 : 1);
    }
    // Folding: the solved cells of the blocks cover the board exactly once.
    for (int stage = 1; const tagFOLDINGMAPDATA* folding = data->fnGetFoldingMapData(stage); ++stage) {
        SCOPED_TRACE("Folding " + std::to_string(stage));
        // Multisets keep repeats, so a cell covered by two blocks makes the comparison fail, where
        // plain sets would hide it.
        std::multiset<Cell> covered, board;
        for (const auto& block : folding->m_vecObject)
            for (const eng::Vec2& p : block->m_vecSolutionPos) covered.insert(cell(p));
        for (const eng::Vec2& p : folding->m_vecMapPos) board.insert(cell(p));
        EXPECT_EQ(covered, board);
    }
    // MazeDash: sequence 1 is the start cell; the tiles of all sequences are distinct.
    for (int stage = 1; const tagMAZEDASHDATA* maze = data->fnGetMazeDashStageInfo(stage); ++stage) {
        SCOPED_TRACE("MazeDash " + std::to_string(stage));
        // Checked before the first sequence is indexed; a maze also needs something to go to after
        // its start.
        ASSERT_GE(maze->m_vecSequence.size(), 2u);
        EXPECT_EQ(maze->m_vecSequence[0]->m_vecOrder.size(), 1u);
        // Shared by the sequences of a stage, so a tile repeated in a later sequence is caught as
        // well.
        std::set<Cell> tiles;
        for (const auto& sequence : maze->m_vecSequence)
            for (const auto& order : sequence->m_vecOrder) EXPECT_TRUE(tiles.insert(cell(order->m_MapPos)).second);
    }
    // Hue: every stage's lock pattern exists and has the board's size.
    for (int stage = 1; const tagHUESTAGEINFO* hue = data->fnGetHueStageInfo(stage); ++stage) {
        SCOPED_TRACE("Hue " + std::to_string(stage));
        // The stage refers to its lock pattern by index, and the result must be non-null before
        // its size is read.
        const tagHUELOCKINFO* lock = data->fnGetHueLockInfo(hue->m_nLockIndex);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->m_Size, hue->m_Size);
    }
    // Unblock: one block to free, every block inside the ring, none overlapping.
    data->fnUnblockDataRead();
    for (const auto& stage : data->fnGetUnblockData()) {
        SCOPED_TRACE("Unblock " + std::to_string(stage->m_nStage));
        // One set for all blocks of the stage, so a second block on the same cell fails to insert.
        std::set<Cell> cells;
        int goalBlocks = 0;
        for (const auto& block : stage->m_vecBlock) {
            // Adds 1 for each block of kind 2, the one to free; exactly one is expected.
            goalBlocks += block->m_nKind == 2;
            for (const eng::Vec2& p : block->m_vecMapPos) {
                EXPECT_TRUE(cells.insert(cell(p)).second);
                // The outermost cells belong to the ring: on a board 8 wide, a block may use
                // columns 1 to 6.
                EXPECT_TRUE(p.x >= 1 && p.y >= 1 && p.x < stage->m_Size.width - 1 && p.y < stage->m_Size.height - 1);
            }
        }
        EXPECT_EQ(goalBlocks, 1);
    }
}
