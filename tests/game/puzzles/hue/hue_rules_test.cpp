// Hue rules: the gradient, the shuffle, drops, the win check, the row repair, the tutorial's pointer and the
// clear wave's diagonals.
#include "puzzles/hue/hue_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <set>

#include "data/records/tile_stage_records.h"

namespace {

using lumareef::BoardSize;
using lumareef::Cell;
using lumareef::Rgb;
namespace hue = lumareef::hue;

constexpr Rgb kRed0{0, 0, 0};
constexpr Rgb kRed255{255, 0, 0};

hue::Board boardOf(int w, int h, Rgb c0, Rgb c1, Rgb c2, Rgb c3) { return hue::Board{{w, h}, {c0, c1, c2, c3}, 0}; }

std::vector<uint8_t> reds(const hue::Grid& grid, int row) {
    std::vector<uint8_t> out;
    for (int x = 0; x < grid.size.columns; ++x) out.push_back(grid.tiles[size_t(grid.indexOf({x, row}))].colour.r);
    return out;
}

// A 4 x 2 board of eight distinct colours: red 0, 63, 126, 255 along both rows, green 0 below and 255 above.
hue::Grid eightColours() { return hue::gridOf(boardOf(4, 2, {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0})); }

TEST(HueRulesTest, TheRecordKeepsItsCornersAndLockPatternAndSidesFromOneToTheLargestLayOut) {
    struct Case {
        const char* name;
        float w, h;
        BoardSize expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"4 x 6", 4.f, 6.f, {4, 6}},          {"1 x 1", 1.f, 1.f, {1, 1}},
        {"truncated", 4.7f, 2.2f, {4, 2}},    {"largest", 64.f, 64.f, {64, 64}},
        {"a side of 0", 0.f, 5.f, {}},        {"below 1", 5.f, 0.9f, {}},
        {"negative", -3.f, 4.f, {}},          {"too wide", 65.f, 2.f, {}},
        {"huge", 1e30f, 2.f, {}},             {"not a number", nan, 3.f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagHUESTAGEINFO stage;
        stage.m_Size = {c.w, c.h};
        stage.m_Color[0] = {10, 20, 30};
        stage.m_Color[3] = {200, 100, 0};
        stage.m_nLockIndex = 9;
        const hue::Board board = hue::boardOf(stage);
        EXPECT_EQ(board.size, c.expected);
        EXPECT_EQ(hue::laysOut(board), c.expected.columns > 0);
        EXPECT_EQ(board.corners[0], (Rgb{10, 20, 30}));
        EXPECT_EQ(board.corners[1], (Rgb{255, 255, 255}));  // white where the file gives none
        EXPECT_EQ(board.corners[3], (Rgb{200, 100, 0}));
        EXPECT_EQ(board.lockPattern, 9);
        EXPECT_EQ(hue::gridOf(board).tiles.size(), size_t(c.expected.columns * c.expected.rows));
    }
}

TEST(HueRulesTest, ALineStepsByItsLengthAndTheEndKeepsItsOwnColour) {
    struct Case {
        const char* name;
        uint8_t first, last;
        int length;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"rising: step 51, one short of the end", 0, 255, 5, {0, 51, 102, 153, 255}},
        {"falling: a negative step", 255, 0, 5, {255, 204, 153, 102, 0}},
        {"truncated toward zero", 10, 0, 4, {10, 8, 6, 0}},
        {"truncated toward zero, falling by less than the length", 3, 0, 4, {3, 3, 3, 0}},
        {"a line of 2 has no inner tile", 0, 255, 2, {0, 255}},
        {"a line of 1 is one tile", 40, 90, 1, {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Rgb> line = hue::lineGradient({c.first, 7, 255}, {c.last, 7, 0}, c.length);
        ASSERT_EQ(line.size(), c.expected.size());
        for (size_t i = 0; i < line.size(); ++i) {
            EXPECT_EQ(line[i].r, c.expected[i]) << i;
            EXPECT_EQ(line[i].g, 7);
        }
    }
}

TEST(HueRulesTest, TheBoardFillsBothEndRowsFromTheCornersThenEveryColumn) {
    // The stage row 9,5,2,0,0#0#0,255#0#0,0#0#0,255#0#0.
    const hue::Grid red = hue::gridOf(boardOf(5, 2, kRed0, kRed255, kRed0, kRed255));
    EXPECT_EQ(reds(red, 0), (std::vector<uint8_t>{0, 51, 102, 153, 255}));
    EXPECT_EQ(reds(red, 1), (std::vector<uint8_t>{0, 51, 102, 153, 255}));
    EXPECT_EQ(red.answer.size(), 10u);
    EXPECT_TRUE(hue::solved(red));
    EXPECT_TRUE(hue::misplaced(red).empty());

    // Inner rows come from the columns: green 0 at the bottom to 250 at the top over five rows.
    const hue::Grid tall = hue::gridOf(boardOf(3, 5, {0, 0, 0}, {0, 0, 0}, {0, 250, 0}, {0, 250, 0}));
    for (int y = 0; y < 4; ++y) EXPECT_EQ(tall.tiles[size_t(tall.indexOf({1, y}))].colour.g, 50 * y) << y;
    EXPECT_EQ(tall.tiles[size_t(tall.indexOf({1, 4}))].colour.g, 250);
}

TEST(HueRulesTest, OneTileWideOrHighBoardsLetTheLaterCornerWin) {
    const Rgb c0{1, 0, 0}, c1{0, 100, 0}, c2{0, 0, 200}, c3{200, 200, 0};
    // 1 x 4: (0, 0) takes colour 1 after colour 0, the top takes colour 3; the column runs between them.
    const hue::Grid column = hue::gridOf(boardOf(1, 4, c0, c1, c2, c3));
    ASSERT_EQ(column.tiles.size(), 4u);
    EXPECT_EQ(column.tiles[0].colour, c1);
    EXPECT_EQ(column.tiles[1].colour, (Rgb{50, 125, 0}));
    EXPECT_EQ(column.tiles[2].colour, (Rgb{100, 150, 0}));
    EXPECT_EQ(column.tiles[3].colour, c3);
    // 4 x 1: the one row is both end rows; colours 2 and 3 come last.
    const hue::Grid row = hue::gridOf(boardOf(4, 1, c0, c1, c2, c3));
    EXPECT_EQ(row.tiles[0].colour, c2);
    EXPECT_EQ(row.tiles[1].colour, (Rgb{50, 50, 150}));
    EXPECT_EQ(row.tiles[3].colour, c3);
    // 1 x 1: the last corner.
    EXPECT_EQ(hue::gridOf(boardOf(1, 1, c0, c1, c2, c3)).tiles[0].colour, c3);
    // 2 x 2: four corners and nothing between.
    const hue::Grid square = hue::gridOf(boardOf(2, 2, c0, c1, c2, c3));
    EXPECT_EQ(square.answer, (std::vector<Rgb>{c0, c1, c2, c3}));
}

TEST(HueRulesTest, LocksAndHintsOffTheBoardAreSkipped) {
    hue::Grid grid = eightColours();
    hue::lockCells(grid, {{0, 0}, {3, 1}, {4, 0}, {-1, 0}, {0, 2}});
    hue::hintCells(grid, {{1, 0}, {9, 9}});
    EXPECT_EQ(hue::freeTiles(grid), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(hue::dump(grid), "...#\n#+..\n");
}

TEST(HueRulesTest, TheShuffleSwapsTheFirstTwoPlacesOfEachOrderAmongTheFreeTilesOnly) {
    hue::Grid grid = eightColours();
    hue::lockCells(grid, {{0, 0}, {3, 1}});
    hue::hintCells(grid, {{1, 1}});
    // Free tiles: 1, 2, 3, 4, 6 (five of them): fifteen orders.
    std::deque<std::vector<int>> orders;
    for (int n = 0; n < 15; ++n) orders.push_back({0, 4, 1, 2, 3});
    orders[0] = {1, 2, 0, 3, 4};  // swaps tiles 2 and 3
    orders[1] = {3, 0, 1, 2, 4};  // swaps tiles 4 and 1
    int draws = 0;
    const std::vector<int> free = hue::shuffle(grid, [&](int min, int max) {
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 4);
        ++draws;
        std::vector<int> order = orders.front();
        orders.pop_front();
        return order;
    });
    EXPECT_EQ(draws, 15);
    EXPECT_EQ(free, (std::vector<int>{1, 2, 3, 4, 6}));
    // Then thirteen swaps of tiles 1 and 6 leave them swapped once.
    const hue::Grid start = eightColours();
    EXPECT_EQ(grid.tiles[0].colour, start.answer[0]);  // locked
    EXPECT_EQ(grid.tiles[5].colour, start.answer[5]);  // hinted
    EXPECT_EQ(grid.tiles[7].colour, start.answer[7]);  // locked
    EXPECT_EQ(grid.tiles[1].colour, start.answer[6]);
    EXPECT_EQ(grid.tiles[4].colour, start.answer[1]);
    EXPECT_EQ(grid.tiles[6].colour, start.answer[4]);
    EXPECT_EQ(grid.tiles[2].colour, start.answer[3]);
    EXPECT_EQ(grid.tiles[3].colour, start.answer[2]);
    EXPECT_EQ(grid.answer, start.answer);  // the answer never moves
}

TEST(HueRulesTest, OneFreeTileStaysAndTwoEndWhereTheyBegan) {
    for (int freeCount : {0, 1, 2}) {
        SCOPED_TRACE(freeCount);
        hue::Grid grid = eightColours();
        std::vector<Cell> locks;
        for (int i = freeCount; i < 8; ++i) locks.push_back(grid.cellAt(i));
        hue::lockCells(grid, locks);
        int draws = 0;
        // A real permutation draw: every order swaps something once there are two places.
        hue::shuffle(grid, [&](int min, int max) {
            ++draws;
            std::vector<int> order;
            for (int v = max; v >= min; --v) order.push_back(v);
            return order;
        });
        EXPECT_EQ(draws, 3 * freeCount);
        EXPECT_TRUE(hue::solved(grid));  // six swaps of two tiles end where they began
    }
}

TEST(HueRulesTest, TheWinCheckWantsEveryAnswerColourAndNeverAnEmptyBoard) {
    EXPECT_FALSE(hue::solved(hue::Grid{}));
    EXPECT_TRUE(hue::misplaced(hue::Grid{}).empty());
    EXPECT_FALSE(hue::solved(hue::gridOf(boardOf(0, 0, kRed0, kRed0, kRed0, kRed0))));

    hue::Grid grid = eightColours();
    ASSERT_EQ(hue::drop(grid, 1, 2), hue::DropKind::Swapped);
    EXPECT_FALSE(hue::solved(grid));
    EXPECT_EQ(hue::misplaced(grid), (std::vector<int>{1, 2}));
    ASSERT_EQ(hue::drop(grid, 2, 1), hue::DropKind::Swapped);
    EXPECT_TRUE(hue::solved(grid));

    // Two equal colours: either arrangement wins.
    hue::Grid twins = hue::gridOf(boardOf(3, 1, kRed0, kRed0, kRed0, kRed0));
    ASSERT_EQ(hue::drop(twins, 0, 2), hue::DropKind::Swapped);
    EXPECT_TRUE(hue::solved(twins));
}

TEST(HueRulesTest, ADropSwapsFreeTilesOnlyAndLeavesTheBoardAsItWasOtherwise) {
    struct Case {
        const char* name;
        int picked, target;
        hue::DropKind expected;
    };
    const Case cases[] = {
        {"free on free", 1, 6, hue::DropKind::Swapped},
        {"onto a locked tile", 1, 0, hue::DropKind::Refused},
        {"onto a hinted tile", 1, 5, hue::DropKind::Refused},
        {"onto itself", 1, 1, hue::DropKind::Returned},
        {"off the board", 1, -1, hue::DropKind::Returned},
        {"past the last tile", 1, 8, hue::DropKind::Returned},
        {"a locked tile picked", 0, 1, hue::DropKind::Returned},
        {"a bad pick", -3, 1, hue::DropKind::Returned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hue::Grid grid = eightColours();
        hue::lockCells(grid, {{0, 0}});
        hue::hintCells(grid, {{1, 1}});
        const std::vector<Rgb> before = grid.answer;
        EXPECT_EQ(hue::drop(grid, c.picked, c.target), c.expected);
        for (size_t i = 0; i < grid.tiles.size(); ++i) {
            const bool swapped = c.expected == hue::DropKind::Swapped && (int(i) == c.picked || int(i) == c.target);
            EXPECT_EQ(grid.tiles[i].colour == before[i], !swapped) << i;
        }
    }
}

// A 4 x 2 board, locked at (1, 0), with row 0 scrambled: (0, 0) holds the colour of (3, 1), (2, 0) that of
// (0, 0), (3, 0) that of (2, 0), and (3, 1) that of (3, 0).
hue::Grid scrambledRowWithALock() {
    hue::Grid grid = eightColours();
    hue::lockCells(grid, {{1, 0}});
    const std::vector<Rgb> a = grid.answer;
    grid.tiles[0].colour = a[7];
    grid.tiles[2].colour = a[0];
    grid.tiles[3].colour = a[2];
    grid.tiles[7].colour = a[3];
    return grid;
}

TEST(HueRulesTest, TheRowRepairGoesLeftToRightPastTheLockAndMarksEveryFreeCell) {
    hue::Grid grid = scrambledRowWithALock();
    EXPECT_EQ(hue::misplaced(grid), (std::vector<int>{0, 2, 3, 7}));
    // The candidate picked (the second: tile 2) gives its row.
    EXPECT_EQ(hue::repairRow(grid, [](int min, int max) {
                  EXPECT_EQ(min, 0);
                  EXPECT_EQ(max, 3);
                  return 1;
              }),
              0);

    hue::RepairStep step = hue::repairStep(grid, 0);
    EXPECT_EQ(step.kind, hue::RepairStep::Swapped);
    EXPECT_EQ(step.target, 0);
    EXPECT_EQ(step.source, 2);  // the first wrong free tile holding (0, 0)'s colour
    EXPECT_FALSE(step.sourceMarked);
    EXPECT_EQ(hue::dump(grid), "...x\n+#xx\n");

    step = hue::repairStep(grid, 0);  // the lock is passed by; (2, 0) gets its colour from (3, 0)
    EXPECT_EQ(step.kind, hue::RepairStep::Swapped);
    EXPECT_EQ(step.target, 2);
    EXPECT_EQ(step.source, 3);
    EXPECT_FALSE(step.sourceMarked);  // (3, 0) now holds (3, 1)'s colour

    step = hue::repairStep(grid, 0);
    EXPECT_EQ(step.kind, hue::RepairStep::Swapped);
    EXPECT_EQ(step.target, 3);
    EXPECT_EQ(step.source, 7);
    EXPECT_EQ(hue::dump(grid), "....\n+#++\n");

    EXPECT_EQ(hue::repairStep(grid, 0).kind, hue::RepairStep::RowDone);
    EXPECT_TRUE(hue::solved(grid));
    EXPECT_EQ(hue::repairRow(grid, [](int, int) { return 0; }), -1);
}

TEST(HueRulesTest, TheRowRepairMarksRightCellsAndASourceThatLandsRightInTheRow) {
    hue::Grid grid = eightColours();
    // Row 1 with (1, 1) and (2, 1) swapped; (0, 1) already right.
    std::swap(grid.tiles[5].colour, grid.tiles[6].colour);
    hue::RepairStep step = hue::repairStep(grid, 1);
    EXPECT_EQ(step.kind, hue::RepairStep::Marked);
    EXPECT_EQ(step.target, 4);
    step = hue::repairStep(grid, 1);
    EXPECT_EQ(step.kind, hue::RepairStep::Swapped);
    EXPECT_EQ(step.target, 5);
    EXPECT_EQ(step.source, 6);
    EXPECT_TRUE(step.sourceMarked);
    EXPECT_EQ(hue::repairStep(grid, 1).target, 7);  // the next free tile, right already: marked
    EXPECT_EQ(hue::repairStep(grid, 1).kind, hue::RepairStep::RowDone);
    EXPECT_EQ(hue::dump(grid), "++++\n....\n");
    // A row off the board, or one without free tiles, is done at once.
    EXPECT_EQ(hue::repairStep(grid, 2).kind, hue::RepairStep::RowDone);
    EXPECT_EQ(hue::repairStep(grid, -1).kind, hue::RepairStep::RowDone);
}

TEST(HueRulesTest, TheTutorialPointsFromTheFirstUnlockedHolderToTheFirstWrongCell) {
    hue::Grid grid = eightColours();
    EXPECT_FALSE(hue::tutorialPointer(grid).has_value());

    std::swap(grid.tiles[1].colour, grid.tiles[6].colour);
    std::optional<hue::Pointer> pointer = hue::tutorialPointer(grid);
    ASSERT_TRUE(pointer.has_value());
    EXPECT_EQ(pointer->from, 6);
    EXPECT_EQ(pointer->to, 1);

    // A hinted holder still counts; a locked one does not, and a cell no tile can fill passes to the next.
    hue::Grid odd = eightColours();
    odd.tiles[0].colour = odd.answer[7];  // nobody else holds (0, 0)'s colour
    std::swap(odd.tiles[2].colour, odd.tiles[3].colour);
    odd.tiles[3].hinted = true;
    pointer = hue::tutorialPointer(odd);
    ASSERT_TRUE(pointer.has_value());
    EXPECT_EQ(pointer->to, 2);
    EXPECT_EQ(pointer->from, 3);
    odd.tiles[3].locked = true;
    EXPECT_EQ(hue::tutorialPointer(odd)->to, 3);  // (2, 0)'s holder is locked: on to (3, 0), filled from (2, 0)
    EXPECT_EQ(hue::tutorialPointer(odd)->from, 2);
}

TEST(HueRulesTest, TheWaveLightsDiagonalsFromTheTopLeftCornerToTheBottomRightOne) {
    const std::vector<std::vector<int>> four = hue::waveDiagonals({4, 4});
    ASSERT_EQ(four.size(), 7u);
    EXPECT_EQ(four[0], (std::vector<int>{12}));          // (0, 3)
    EXPECT_EQ(four[1], (std::vector<int>{8, 13}));       // (0, 2), (1, 3)
    EXPECT_EQ(four[3], (std::vector<int>{0, 5, 10, 15}));
    EXPECT_EQ(four[6], (std::vector<int>{3}));           // (3, 0)

    const std::vector<std::vector<int>> wide = hue::waveDiagonals({5, 2});
    ASSERT_EQ(wide.size(), 6u);
    EXPECT_EQ(wide[2], (std::vector<int>{1, 7}));

    // 8 x 10: every one of the 80 cells once.
    std::set<int> lit;
    for (const auto& d : hue::waveDiagonals({8, 10}))
        for (int i : d) EXPECT_TRUE(lit.insert(i).second) << i;
    EXPECT_EQ(lit.size(), 80u);

    // w + h - 1 = 39 diagonals wanted, 31 lit: the bottom-right cells stay dark.
    const std::vector<std::vector<int>> big = hue::waveDiagonals({20, 20});
    EXPECT_EQ(big.size(), size_t(hue::kMaxWaveDiagonals));
    size_t cells = 0;
    for (const auto& d : big) cells += d.size();
    EXPECT_EQ(cells, 400u - 36u);  // diagonals 31 to 38 hold 8 + 7 + ... + 1 cells
    EXPECT_TRUE(hue::waveDiagonals({}).empty());
}

}  // namespace
