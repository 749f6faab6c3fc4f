// FillOneLine rules: the stage record as a board, the stroke rule, piece orientation, the solved test and the hint.
#include "puzzles/fill_one_line/fill_one_line_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/line_stage_records.h"

namespace {

using lumareef::Cell;
using Path = std::vector<Cell>;
namespace rules = lumareef::fill_one_line;
using rules::Piece;
using rules::PieceShape;

// Writes a path as "(column,row) " groups in path order, for the failure messages below; an empty
// path gives an empty string.
std::string text(const Path& path) {
    std::string out;
    for (const Cell& c : path) out += "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ") ";
    return out;
}

// Stage 1 of the sample pack, 3 x 3: 0#1#2#5#4#3#6#7#8, a snake from the bottom-left corner.
const Path kStageOne = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};

// A 3 x 4 snake of twelve cells.
const Path kSnake12 = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}, {1, 3}, {0, 3}};

// The stored path starts at (1,0) rather than the corner, so a board that sorted its cells or
// began at (0,0) would fail here. The record holds its size and positions as floats, and the board
// must give them back as whole cells in the same order.
TEST(FillOneLineRulesTest, TheBoardKeepsTheSizeAndTheSolutionPathFromTheStartCell) {
    tagFILLBASICDATA stage;
    stage.m_Size = {2.f, 2.f};
    stage.m_vecMapPos = {{1.f, 0.f}, {0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}};
    const rules::Board board = rules::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{2, 2}));
    EXPECT_EQ(board.path, (Path{{1, 0}, {0, 0}, {0, 1}, {1, 1}}));
}

// Two results are checked per row: the stage cells that remain, in their stored order, and the
// opening path, which holds the first stored cell or nothing. When that first cell is off the
// pool, no later cell takes its place: {2,0}, {1,0}, {0,0} keeps (1,0) and (0,0) as cells, yet the
// path stays empty.
TEST(FillOneLineRulesTest, TheStageOnThePoolStartsFromTheStoredStartCellOrFromNothing) {
    struct Case {
        const char* name;
        Path stage;
        Path cells;
        Path path;
    };
    // On a 2 x 2 pool columns and rows run from 0 to 1, so column 2 and row -1 each fall one step
    // outside.
    const lumareef::BoardSize pool{2, 2};
    const Case cases[] = {
        {"every cell on the pool", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{1, 0}}},
        {"a later cell off the pool is left out", {{1, 0}, {0, 0}, {0, 4}, {0, 1}}, {{1, 0}, {0, 0}, {0, 1}},
         {{1, 0}}},
        {"the start beyond the pool leaves the path empty", {{2, 0}, {1, 0}, {0, 0}}, {{1, 0}, {0, 0}}, {}},
        {"a start below the pool leaves the path empty", {{0, -1}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}}, {}},
        {"no cell on the pool", {{5, 5}, {-1, 0}}, {}, {}},
        {"no cells", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rules::StageLayout layout = rules::layOut(c.stage, pool);
        EXPECT_EQ(layout.cells, c.cells) << text(layout.cells);
        EXPECT_EQ(layout.path, c.path) << text(layout.path);
    }
}

// The third value of a row tells a drag (true) from a touch that begins or ends (false). It
// matters for cells already on the path: at (1,0), second of the four, a drag changes nothing
// while a touch cuts the path back to two cells. That ignored drag is also the one row that asks
// for no hint refresh; even a rejected cell such as (0,1) asks for one.
TEST(FillOneLineRulesTest, StrokeRuleOnThePathOfFourCells) {
    const Path start = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    struct Case {
        const char* name;
        Cell cell;
        bool moved;
        Path after;
        bool appended;
        bool refreshHint;
    };
    const Case cases[] = {
        {"drag onto the second-to-last cell takes the last off", {2, 0}, true, {{0, 0}, {1, 0}, {2, 0}}, false, true},
        {"drag onto an older cell does nothing at all", {1, 0}, true, start, false, false},
        {"drag onto the last cell keeps the path", {2, 1}, true, start, false, true},
        {"touch-began on the start cell cuts back to it", {0, 0}, false, {{0, 0}}, false, true},
        {"touch-ended on an older cell cuts back to it", {1, 0}, false, {{0, 0}, {1, 0}}, false, true},
        {"drag onto a cell not next to the end", {0, 1}, true, start, false, true},
        {"a tap on the next cell appends it too", {2, 2}, false, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, true, true},
        {"drag onto the next cell appends it", {2, 2}, true, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, true, true},
        {"a diagonal cell is no neighbour", {1, 2}, true, start, false, true},
        {"a cell off the board next to the end is still a neighbour of it", {3, 1}, true,
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // applyStroke edits the path in place, so each row needs its own copy of the four cells; a
        // shared one would carry the previous row's change along.
        Path path = start;
        const rules::StrokeResult result = rules::applyStroke(path, c.cell, c.moved);
        EXPECT_EQ(path, c.after) << text(path);
        EXPECT_EQ(result.appended, c.appended);
        EXPECT_EQ(result.refreshHint, c.refreshHint);
    }
}

// With no last cell to be next to, the neighbour test cannot apply, so even (4,4) joins an empty
// path.
TEST(FillOneLineRulesTest, AnEmptyPathTakesAnyCellAndAPathOfTwoStepsBackByDrag) {
    Path path;
    EXPECT_TRUE(rules::applyStroke(path, {4, 4}, true).appended);
    EXPECT_EQ(path, (Path{{4, 4}}));
    // On a path of two cells both are among the last two: a drag onto the first steps back.
    path = {{0, 0}, {1, 0}};
    // (0,0) is both the start cell and the second-to-last one; the step back wins, and (1,0) comes
    // off.
    EXPECT_FALSE(rules::applyStroke(path, {0, 0}, true).appended);
    EXPECT_EQ(path, (Path{{0, 0}}));
}

// Rows grow upwards, so (1,1) lies above (1,0). The loop's first and last cells, (0,0) and (0,1),
// touch on the board but not along the path: each end must turn to its path neighbour on the
// right, 180, and not to the other end.
TEST(FillOneLineRulesTest, PiecesTurnBySidesAndSteps) {
    // Ends point at their one neighbour; curves by the sides they join.
    const Path loop = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(rules::pieceOf(loop, 0), (Piece{PieceShape::End, 180}));
    EXPECT_EQ(rules::pieceOf(loop, 1), (Piece{PieceShape::Curve, 0}));    // left and up
    EXPECT_EQ(rules::pieceOf(loop, 2), (Piece{PieceShape::Curve, 270}));  // down and left
    EXPECT_EQ(rules::pieceOf(loop, 3), (Piece{PieceShape::End, 180}));

    struct Case {
        const char* name;
        Path path;
        Piece middle;
    };
    // A straight piece turns with the direction of travel, so left to right gives 0 and right to
    // left 180. A curve depends just on the two sides it joins: up to right and right to up both
    // give 90. The reverses of the last two rows are in the loop above, at cells 2 and 1.
    const Case cases[] = {
        {"straight rightwards", {{0, 1}, {1, 1}, {2, 1}}, {PieceShape::Straight, 0}},
        {"straight downwards", {{1, 2}, {1, 1}, {1, 0}}, {PieceShape::Straight, 90}},
        {"straight leftwards", {{2, 1}, {1, 1}, {0, 1}}, {PieceShape::Straight, 180}},
        {"straight upwards", {{1, 0}, {1, 1}, {1, 2}}, {PieceShape::Straight, 270}},
        {"curve from up to right", {{1, 2}, {1, 1}, {2, 1}}, {PieceShape::Curve, 90}},
        {"curve from right to up", {{2, 1}, {1, 1}, {1, 2}}, {PieceShape::Curve, 90}},
        {"curve from right to down", {{2, 1}, {1, 1}, {1, 0}}, {PieceShape::Curve, 180}},
        {"curve from down to right", {{1, 0}, {1, 1}, {2, 1}}, {PieceShape::Curve, 180}},
        {"curve from left to down", {{0, 1}, {1, 1}, {1, 0}}, {PieceShape::Curve, 270}},
        {"curve from up to left", {{1, 2}, {1, 1}, {0, 1}}, {PieceShape::Curve, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 1 is the middle cell, (1,1) in each row, the one with a neighbour on both sides.
        EXPECT_EQ(rules::pieceOf(c.path, 1), c.middle);
    }
    // Ends by side: left 0, up 90, right 180, down 270.
    EXPECT_EQ(rules::endRotation({1, 1}, {0, 1}), 0);
    EXPECT_EQ(rules::endRotation({1, 1}, {1, 2}), 90);
    EXPECT_EQ(rules::endRotation({1, 1}, {2, 1}), 180);
    EXPECT_EQ(rules::endRotation({1, 1}, {1, 0}), 270);
    // A lone cell is the start block, never turned.
    EXPECT_EQ(rules::pieceOf(Path{{2, 2}}, 0), (Piece{PieceShape::Start, 0}));
}

// The first argument is the stage, the second the path. Comparing sizes alone would call two empty
// lists solved, so a stage without cells has to be refused outright.
TEST(FillOneLineRulesTest, SolvedWhenThePathCoversEveryCellInAnyOrderAndNeverWithoutCells) {
    EXPECT_TRUE(rules::solved(kStageOne, kStageOne));
    // Another covering path of stage 1: up the left column first.
    const Path other = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_TRUE(rules::solved(kStageOne, other));
    // Eight of the nine cells, in the right order, are still not a win.
    EXPECT_FALSE(rules::solved(kStageOne, Path(kStageOne.begin(), kStageOne.end() - 1)));
    EXPECT_FALSE(rules::solved({}, {}));
    EXPECT_FALSE(rules::solved({}, kStageOne));
}

// The two rules meet at twenty cells, since 20 x 0.075 s is 1.5 s. From 21 on the step shrinks
// instead, to about 0.071 s there and 0.01875 s at 80 cells.
TEST(FillOneLineRulesTest, ClearStepsAreShortUpToTwentyCellsThenTheWaveTakesOneAndAHalfSeconds) {
    EXPECT_FLOAT_EQ(rules::clearStepTime(2), 0.075f);
    EXPECT_FLOAT_EQ(rules::clearStepTime(20), 0.075f);
    EXPECT_FLOAT_EQ(rules::clearStepTime(21), 1.5f / 21.f);
    EXPECT_FLOAT_EQ(rules::clearStepTime(80), 1.5f / 80.f);
}

// The return value leaves the start cell out: the first call flags cells 0 to 5, six in all, but
// reports 5. The next goes on to 11 flags, the third finds one cell left and reports 1, and the
// fourth reports 0.
TEST(FillOneLineRulesTest, HintsRevealTheStartAndFiveCellsAtATime) {
    // The flags carry over from one call to the next, so the steps below must run in this order.
    std::vector<bool> hinted(12, false);
    struct Step {
        int marked;
        int revealed;
    };
    for (const Step want : {Step{5, 6}, Step{5, 11}, Step{1, 12}, Step{0, 12}}) {
        EXPECT_EQ(rules::reveal(hinted), want.marked);
        // The flagged cells must form an unbroken run from the start of the path, so the whole
        // vector is compared and not just the count.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(hinted[size_t(i)], i < want.revealed) << i;
    }
    std::vector<bool> none;
    EXPECT_EQ(rules::reveal(none), 0);
}

TEST(FillOneLineRulesTest, TheRevealedPathHidesWhileThePathFollowsItAndShowsWhenItLeaves) {
    std::vector<bool> hinted(12, false);
    rules::reveal(hinted);  // cells 0 to 5
    const Path revealed(kSnake12.begin(), kSnake12.begin() + 6);
    Path beyond = revealed;
    beyond.push_back(kSnake12[6]);
    struct Case {
        const char* name;
        Path path;
        bool shown;
    };
    // The last row visits the same six cells as the revealed part in another order, so holding
    // them all is not enough to hide the hint; each must stand at its own index.
    const Case cases[] = {
        {"only the start cell", {kSnake12[0]}, true},
        {"part of the revealed order", Path(kSnake12.begin(), kSnake12.begin() + 4), true},
        {"every revealed cell in order", revealed, false},
        {"the revealed cells and one more", beyond, false},
        // (0,0) (0,1): the revealed cell 5 at index 1.
        {"a revealed cell out of its order", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rules::HintView view = rules::hintView(kSnake12, hinted, c.path);
        EXPECT_EQ(view.shown, c.shown);
        // The cap depends on the flags and not on the drawn path, so it stays at 5 even in the
        // rows where the hint is hidden.
        EXPECT_EQ(view.endCap, 5);  // the last revealed cell caps the revealed part
    }
    // Two more calls take the flags from 6 to 11 and then to all 12, which the checks below rely
    // on.
    rules::reveal(hinted);
    rules::reveal(hinted);
    EXPECT_EQ(rules::hintView(kSnake12, hinted, {kSnake12[0]}).endCap, -1);  // all revealed: no cap
    EXPECT_FALSE(rules::hintView(kSnake12, hinted, kSnake12).shown);
    // Nothing revealed: nothing to show.
    EXPECT_FALSE(rules::hintView(kSnake12, std::vector<bool>(12, false), {kSnake12[0]}).shown);
}

}  // namespace
