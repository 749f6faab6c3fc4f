// ColorTile rules: the stage record as a board, the tap's selection, the move test, the repair, the penalty.
#include "puzzles/color_tile/color_tile_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/tile_stage_records.h"

namespace {

using namespace lumareef::color_tile;
using lumareef::BoardSize;
using lumareef::Cell;

// Letters of the board pictures: R 1, B 2, G 3, Y 4; '.' and 'x' are empty cells ('x' the tapped one).
int colourOfLetter(char letter) {
    switch (letter) {
        case 'R': return 1;
        case 'B': return 2;
        case 'G': return 3;
        case 'Y': return 4;
        default: return kEmpty;
    }
}

// A board from rows written top row first, cells separated by spaces; the groups in board order.
Board boardFrom(const std::vector<std::string>& rowsTopFirst, Cell* tapped = nullptr) {
    std::vector<std::vector<char>> rows;
    for (const std::string& text : rowsTopFirst) {
        std::vector<char> row;
        for (char ch : text)
            if (ch != ' ') row.push_back(ch);
        rows.push_back(row);
    }
    Board board = emptyBoard({int(rows.front().size()), int(rows.size())});
    for (int y = 0; y < board.size.rows; ++y)
        for (int x = 0; x < board.size.columns; ++x) {
            const char letter = rows[size_t(board.size.rows - 1 - y)][size_t(x)];
            if (letter == 'x' && tapped != nullptr) *tapped = {x, y};
            const int colour = colourOfLetter(letter);
            if (colour == kEmpty) continue;
            board.colours[size_t(board.indexOf({x, y}))] = colour;
            if (Group* group = board.groupOf(colour))
                group->cells.push_back({x, y});
            else
                board.groups.push_back({colour, {{x, y}}});
        }
    return board;
}

// The board as rows top first, for failure messages and comparisons.
std::string picture(const Board& board) {
    std::string out;
    for (int y = board.size.rows - 1; y >= 0; --y) {
        for (int x = 0; x < board.size.columns; ++x) {
            const int c = board.colourAt({x, y});
            out += c == kEmpty ? '.' : "?RBGY"[std::min(c, 4)];
        }
        out += '\n';
    }
    return out;
}

// The groups agree with the cells: each coloured cell in exactly one group of its colour, no empty group.
void expectGroupsMatch(const Board& board) {
    int listed = 0;
    for (const Group& group : board.groups) {
        EXPECT_FALSE(group.cells.empty());
        for (Cell c : group.cells) EXPECT_EQ(board.colourAt(c), group.colour) << picture(board);
        listed += int(group.cells.size());
    }
    EXPECT_EQ(listed, board.tileCount()) << picture(board);
}

// Draws and orders from a script; a draw past the script gives its minimum, an order past it the plain order.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(std::deque<int> draws = {}, std::deque<std::vector<int>> orders = {})
        : draws_(std::move(draws)), orders_(std::move(orders)) {}
    int draw(int min, int max) override {
        ++drawCount;
        EXPECT_LE(min, max);
        if (draws_.empty()) return min;
        const int value = draws_.front();
        draws_.pop_front();
        EXPECT_GE(value, min);
        EXPECT_LE(value, max);
        return value;
    }
    std::vector<int> order(int n) override {
        ++orderCount;
        std::vector<int> out;
        if (!orders_.empty()) {
            out = orders_.front();
            orders_.pop_front();
        } else {
            for (int i = 0; i < n; ++i) out.push_back(i);
        }
        EXPECT_EQ(int(out.size()), n);
        return out;
    }
    int drawCount = 0;
    int orderCount = 0;

private:
    std::deque<int> draws_;
    std::deque<std::vector<int>> orders_;
};

std::vector<Cell> cellsOf(const std::vector<Removal>& removals) {
    std::vector<Cell> cells;
    for (const Removal& r : removals) cells.push_back(r.cell);
    std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    return cells;
}

TEST(ColorTileRulesTest, ATapRemovesEveryCandidateWhoseColourOccursTwice) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<Cell> removed;  // bottom row first
    };
    const Case cases[] = {
        {"two pairs: all four", {". B .", "R x R", ". B ."}, {{1, 0}, {0, 1}, {2, 1}, {1, 2}}},
        {"one pair: the two reds", {". G .", "B x R", ". R ."}, {{1, 0}, {2, 1}}},
        {"four colours: none", {". Y .", "G x R", ". B ."}, {}},
        {"three reds; the blue stays", {". R .", "R x R", ". B ."}, {{0, 1}, {2, 1}, {1, 2}}},
        {"four of one colour", {". R .", "R x R", ". R ."}, {{1, 0}, {0, 1}, {2, 1}, {1, 2}}},
        {"empty cells do not stop the scan", {"R . x . R"}, {{0, 0}, {4, 0}}},
        {"an edge without a tile has no candidate", {"x . R", ". . .", "R . ."}, {{0, 0}, {2, 2}}},
        {"only the nearest tile of a direction", {"R x B R"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cell tapped;
        Board board = boardFrom(c.rows, &tapped);
        const int before = board.tileCount();
        EXPECT_EQ(cellsOf(selectionAt(board, tapped)), c.removed);
        const std::vector<Removal> removed = tap(board, tapped);
        EXPECT_EQ(cellsOf(removed), c.removed);
        EXPECT_EQ(board.tileCount(), before - int(c.removed.size()));
        for (const Removal& r : removed) {
            EXPECT_EQ(board.colourAt(r.cell), kEmpty);
            // The direction code leads from the tapped cell to the removed tile.
            const Cell step = kStep[size_t(r.direction)];
            const int distance = std::abs(r.cell.column - tapped.column) + std::abs(r.cell.row - tapped.row);
            EXPECT_EQ(r.cell, (Cell{tapped.column + step.column * distance, tapped.row + step.row * distance}));
        }
        expectGroupsMatch(board);
    }
}

TEST(ColorTileRulesTest, ATapOnATileOrOffTheBoardSelectsNothing) {
    Board board = boardFrom({"R . R"});
    for (Cell c : {Cell{0, 0}, Cell{-1, 0}, Cell{3, 0}, Cell{1, 1}}) {
        SCOPED_TRACE(c.column * 10 + c.row);
        EXPECT_TRUE(tap(board, c).empty());
    }
    EXPECT_EQ(board.tileCount(), 2);
}

TEST(ColorTileRulesTest, AGroupThatEmptiesIsDeletedAndTheOthersKeepTheirOrder) {
    Board board = boardFrom({"B . B", "R x R"});
    Cell tapped{1, 0};
    ASSERT_EQ(board.groups.size(), 2u);
    EXPECT_EQ(tap(board, tapped).size(), 2u);
    ASSERT_EQ(board.groups.size(), 1u);
    EXPECT_EQ(board.groups[0].colour, 2);
}

std::unique_ptr<tagCOLORTILEPOS> group(int colour, std::vector<eng::Vec2> positions) {
    auto g = std::make_unique<tagCOLORTILEPOS>();
    g->m_nColor = colour;
    g->m_vecMapPos = std::move(positions);
    return g;
}

TEST(ColorTileRulesTest, TheStageRecordBecomesABoardLeavingOutWhatCannotStand) {
    tagCOLORTILESTAGEDATA stage;
    stage.m_Size = {3.f, 2.f};
    stage.m_vecColorTile.push_back(group(5, {{0.f, 0.f}, {2.f, 1.f}, {3.f, 0.f}, {0.f, -1.f}}));
    stage.m_vecColorTile.push_back(nullptr);
    stage.m_vecColorTile.push_back(group(kEmpty, {{1.f, 0.f}}));       // never removable
    stage.m_vecColorTile.push_back(group(7, {{0.f, 0.f}, {1.f, 1.f}}));  // (0, 0) given twice
    stage.m_vecColorTile.push_back(group(5, {{1.f, 0.f}}));              // a second group of 5 joins the first

    const StageBoard read = boardOf(stage);
    ASSERT_TRUE(read.sizeValid);
    EXPECT_EQ(read.board.size, (BoardSize{3, 2}));
    EXPECT_EQ(read.emptyColourGroups, 1);
    EXPECT_EQ(read.skippedPositions, 3);
    EXPECT_EQ(read.board.colourAt({0, 0}), 5);
    EXPECT_EQ(read.board.colourAt({1, 0}), 5);
    EXPECT_EQ(read.board.colourAt({2, 1}), 5);
    EXPECT_EQ(read.board.colourAt({1, 1}), 7);
    EXPECT_EQ(read.board.tileCount(), 4);
    ASSERT_EQ(read.board.groups.size(), 2u);
    EXPECT_EQ(read.board.groups[0].colour, 5);
    EXPECT_EQ(read.board.groups[0].cells, (std::vector<Cell>{{0, 0}, {2, 1}, {1, 0}}));
    EXPECT_EQ(read.board.groups[1].colour, 7);
}

TEST(ColorTileRulesTest, ASizeThatCannotBeLaidOutIsRefused) {
    struct Case {
        const char* name;
        eng::Size size;
        bool valid;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"both below 1", {0.f, 0.f}, false},     {"w below 1", {0.5f, 4.f}, false},
        {"negative h", {4.f, -3.f}, false},      {"not a number", {nan, 4.f}, false},
        {"wider than a cell per unit", {631.f, 1.f}, false},
        {"one cell", {1.f, 1.f}, true},          {"the largest sample", {12.f, 12.f}, true},
        {"a fraction is cut off", {4.6f, 2.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagCOLORTILESTAGEDATA stage;
        stage.m_Size = c.size;
        stage.m_vecColorTile.push_back(group(1, {{0.f, 0.f}}));
        const StageBoard read = boardOf(stage);
        EXPECT_EQ(read.sizeValid, c.valid);
        if (!c.valid) {
            EXPECT_TRUE(read.board.colours.empty());
        }
    }
    tagCOLORTILESTAGEDATA stage;
    stage.m_Size = {4.6f, 2.f};
    EXPECT_EQ(boardOf(stage).board.size, (BoardSize{4, 2}));
}

TEST(ColorTileRulesTest, TheCellSizeFillsTheBoardSide) {
    EXPECT_EQ(cellSizeOf(1.f, {4, 4}), 157);
    EXPECT_EQ(cellSizeOf(1.f, {12, 12}), 52);
    EXPECT_EQ(cellSizeOf(1.f, {3, 5}), 126);
    EXPECT_EQ(cellSizeOf(0.5f, {4, 4}), 78);
    EXPECT_EQ(cellSizeOf(1.f, {0, 0}), 0);
    EXPECT_EQ(cellSizeOf(1.f, {631, 1}), 0);
}

TEST(ColorTileRulesTest, TheMoveTestLooksForAnyEmptyCellWithAMove) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool stuck;
    };
    const Case cases[] = {
        {"a pair in line", {"R . R"}, false},
        {"a pair round a corner", {"R .", ". R"}, false},
        {"one red, one blue", {". . .", ". R .", ". . B"}, true},
        {"no empty cell", {"R R", "R R"}, true},
        {"no tile", {". .", ". ."}, true},
        {"blocked by another colour", {"R B R"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stuck(boardFrom(c.rows)), c.stuck);
    }
}

TEST(ColorTileRulesTest, ALoneCentreTileOfAThreeByThreeBoardGetsNoPartner) {
    Board board = boardFrom({". . .", ". R .", ". . ."});
    ScriptedRandom random;
    EXPECT_TRUE(addPartners(board, random).empty());
    EXPECT_EQ(random.drawCount, 0);  // every cell in line lies on the outer ring
    EXPECT_EQ(board.tileCount(), 1);
}

TEST(ColorTileRulesTest, EachLoneColourGetsAPartnerSoThatOneTapTakesBoth) {
    Board board = boardFrom({
        ". . . . .",
        ". . . . .",
        ". R . . .",
        ". . . B .",
        ". . . . .",
    });
    ASSERT_TRUE(stuck(board));
    // Blue (3, 1) comes first in board order. In line with it, off the outer ring: left (2, 1), (1, 1), up (3, 2),
    // (3, 3). Draws: (2, 1), onwards the first of the left side's (left, down, up): (1, 1), the only target.
    // Red (1, 2) then: right (2, 2), (3, 2), down (1, 1) is blue now, up (1, 3). Draws: (1, 3), onwards the
    // second of the upper side's (left, right, up): right, targets (2, 3), (3, 3): the second.
    ScriptedRandom random({0, 0, 0, 2, 1, 1});
    const std::vector<NewTile> added = addPartners(board, random);
    ASSERT_EQ(added.size(), 2u) << picture(board);
    EXPECT_EQ(added[0].cell, (Cell{1, 1}));
    EXPECT_EQ(added[0].colour, 2);
    EXPECT_EQ(added[1].cell, (Cell{3, 3}));
    EXPECT_EQ(added[1].colour, 1);
    EXPECT_EQ(random.drawCount, 6);
    expectGroupsMatch(board);
    EXPECT_FALSE(stuck(board)) << picture(board);
    // A tap on each chosen cell takes the pair.
    EXPECT_EQ(cellsOf(selectionAt(board, {2, 1})), (std::vector<Cell>{{1, 1}, {3, 1}}));
    EXPECT_EQ(cellsOf(selectionAt(board, {1, 3})), (std::vector<Cell>{{1, 2}, {3, 3}}));
}

TEST(ColorTileRulesTest, AnExchangeMovesALoneCandidateIntoAnEmptyLine) {
    Board board = boardFrom({
        "B . .",
        ". . .",
        ". . R",
    });
    ASSERT_TRUE(stuck(board));
    // Empty cells in board order: (0,0) (1,0) (0,1) (1,1) (2,1) (1,2) (2,2). The first pick, (1, 1), sees nothing;
    // the second, (2, 1), sees the red below it only. Free cells to the left, then up: (1, 1), (0, 1), (2, 2).
    ScriptedRandom random({3, 4, 2});
    const std::optional<Exchange> exchange = exchangeOnce(board, random);
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->first, (Cell{2, 0}));
    EXPECT_EQ(exchange->second, (Cell{2, 2}));
    EXPECT_EQ(picture(board), "B.R\n...\n...\n");
    expectGroupsMatch(board);
}

TEST(ColorTileRulesTest, AnExchangeGivesBTheColourOfA) {
    const std::vector<std::string> rows = {
        "R . B .",
        ". . . .",
        "G . R .",
        ". . . .",
    };
    Board board = boardFrom(rows);
    ASSERT_TRUE(stuck(board));
    // Pick (1, 1) (the fifth empty cell): it sees green on the left and red on the right. Order (1, 0): A is the
    // red (2, 1), B the green (0, 1); the other red, (0, 3), is C.
    ScriptedRandom random({4, 0}, {{1, 0}});
    const std::optional<Exchange> exchange = exchangeOnce(board, random);
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->first, (Cell{0, 1}));
    EXPECT_EQ(exchange->second, (Cell{0, 3}));
    EXPECT_EQ(picture(board), "G.B.\n....\nR.R.\n....\n");
    expectGroupsMatch(board);
    // B took C's place in the red group, C B's in the green one.
    EXPECT_EQ(board.groupOf(1)->cells, (std::vector<Cell>{{2, 1}, {0, 1}}));
    EXPECT_EQ(board.groupOf(3)->cells, (std::vector<Cell>{{0, 3}}));
    EXPECT_EQ(cellsOf(selectionAt(board, {1, 1})), (std::vector<Cell>{{0, 1}, {2, 1}}));

    // Order (0, 1): A is the green, which has no other tile: the repair gives up, the board unchanged.
    Board alone = boardFrom(rows);
    ScriptedRandom giveUp({4}, {{0, 1}});
    EXPECT_FALSE(exchangeOnce(alone, giveUp));
    EXPECT_EQ(giveUp.drawCount, 1);
    EXPECT_EQ(picture(alone), picture(boardFrom(rows)));
}

TEST(ColorTileRulesTest, AnExchangeGivesUpAfter302PicksThatSeeNothing) {
    Board board = emptyBoard({3, 3});
    ScriptedRandom random;
    EXPECT_FALSE(exchangeOnce(board, random));
    EXPECT_EQ(random.drawCount, kExchangePicks);
    EXPECT_EQ(kExchangePicks, 302);

    Board full = boardFrom({"R B", "B R"});
    ScriptedRandom none;
    EXPECT_FALSE(exchangeOnce(full, none));
    EXPECT_EQ(none.drawCount, 0);
}

TEST(ColorTileRulesTest, AWrongTapAddsTilesOddGroupsFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        size_t added;
        std::vector<int> colours;  // of the new tiles, in order
        bool now;
        bool later;
    };
    const Case cases[] = {
        // 4 empty cells: nothing is added and the clear test runs at once.
        {"four empty cells", {"R B", "G Y", ". .", ". ."}, 0, {}, true, false},
        // 6 empty cells, 6 tiles (even): the two odd groups R and B take one each.
        {"even total adds 2", {"R B G G", ". . . . ", ". . Y Y"}, 2, {1, 2}, false, false},
        // 7 empty cells, 5 tiles (odd): R, B and G are the odd groups.
        {"odd total adds 3", {"R B G Y", "Y . . .", ". . . ."}, 3, {1, 2, 3}, false, false},
        // One odd group (G), odd total: one G, then the even groups R and B.
        {"one odd group", {"R R B B", "G . . .", ". . . ."}, 3, {3, 1, 2}, false, false},
        // One odd group and nothing even: the groups run out, the clear test comes later.
        {"groups run out", {"R R R . .", ". . . . ."}, 1, {1}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = boardFrom(c.rows);
        const int before = board.tileCount();
        ScriptedRandom random;
        const Penalty penalty = wrongTapPenalty(board, random);
        ASSERT_EQ(penalty.added.size(), c.added) << picture(board);
        std::vector<int> colours;
        for (const NewTile& t : penalty.added) colours.push_back(t.colour);
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(penalty.clearTestNow, c.now);
        EXPECT_EQ(penalty.clearTestLater, c.later);
        EXPECT_EQ(board.tileCount(), before + int(c.added));
        expectGroupsMatch(board);
    }
}

TEST(ColorTileRulesTest, PenaltyTilesGoToTheShuffledEmptyCellsOfTheShuffledGroups) {
    Board board = boardFrom({"R B G Y", "Y . . .", ". . . ."});
    // Empty cells: (0,0) (1,0) (2,0) (3,0) (1,1) (2,1) (3,1). Groups in board order: Y (two tiles), then R, B and G
    // (one each, the odd ones).
    ScriptedRandom random({}, {{6, 5, 4, 3, 2, 1, 0}, {2, 0, 1}});
    const Penalty penalty = wrongTapPenalty(board, random);
    ASSERT_EQ(penalty.added.size(), 3u);
    EXPECT_EQ(penalty.added[0].cell, (Cell{3, 1}));
    EXPECT_EQ(penalty.added[0].colour, 3);
    EXPECT_EQ(penalty.added[1].cell, (Cell{2, 1}));
    EXPECT_EQ(penalty.added[1].colour, 1);
    EXPECT_EQ(penalty.added[2].cell, (Cell{1, 1}));
    EXPECT_EQ(penalty.added[2].colour, 2);
    EXPECT_EQ(random.orderCount, 2);  // the even groups were not needed
}

TEST(ColorTileRulesTest, AHintEmptiesOneWholeColourGroup) {
    Board board = boardFrom({"R B R", "B . B"});
    ScriptedRandom random({0});  // the blues, first in board order
    const std::vector<Cell> cells = removeRandomGroup(board, random);
    EXPECT_EQ(cells, (std::vector<Cell>{{0, 0}, {2, 0}, {1, 1}}));
    EXPECT_EQ(picture(board), "R.R\n...\n");
    ASSERT_EQ(board.groups.size(), 1u);
    EXPECT_EQ(board.groups[0].colour, 1);

    Board empty = emptyBoard({2, 2});
    ScriptedRandom none;
    EXPECT_TRUE(removeRandomGroup(empty, none).empty());
    EXPECT_EQ(none.drawCount, 0);
}

TEST(ColorTileRulesTest, CompletionColoursAreNeighboursInTheTable) {
    struct Case {
        std::deque<int> draws;
        int a;
        int b;
    };
    const Case cases[] = {{{0}, 0, 1}, {{16}, 16, 15}, {{5, 1}, 5, 4}, {{5, 0}, 5, 6}, {{15, 0}, 15, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        ScriptedRandom random(c.draws);
        EXPECT_EQ(completionPair(random), std::make_pair(c.a, c.b));
        EXPECT_EQ(random.drawCount, int(c.draws.size()));
    }
}

TEST(ColorTileRulesTest, TheTutorialHandShowsThreeCellsInTurn) {
    EXPECT_EQ(tutorialCell(0), (Cell{1, 3}));
    EXPECT_EQ(tutorialCell(1), (Cell{3, 1}));
    EXPECT_EQ(tutorialCell(2), (Cell{2, 2}));
    EXPECT_FALSE(tutorialCell(3));
    EXPECT_FALSE(tutorialCell(-1));
}

}  // namespace
