// Unblock rules: the framed board, the drag steps with their probe, half-cell test, exit test and shift, the
// settle, undo, hints, the tutorial's hand and step, and the clear's run out.
#include "puzzles/unblock/unblock_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "data/records/slide_stage_records.h"

namespace {

namespace rules = lumareef::unblock;
using lumareef::Cell;
using lumareef::PlanePoint;

// A stage record as a row of the stage file gives it: the goal cell and the blocks' cells as indices on the width;
// blocks "!", parts "@" (kind, axis, cells), cells "#".
tagUNBLOCKSTAGEINFO stageOf(int goal, int width, int height, const std::string& data) {
    tagUNBLOCKSTAGEINFO stage;
    stage.m_nStage = 4;
    stage.m_Size = {float(width), float(height)};
    stage.m_GoalPos = {float(goal % width), float(goal / width)};
    std::istringstream blocks(data);
    for (std::string text; std::getline(blocks, text, '!');) {
        auto block = std::make_unique<tagUNBLOCKONEBLOCKINFO>();
        std::istringstream parts(text);
        std::string kind, axis, cells;
        std::getline(parts, kind, '@');
        std::getline(parts, axis, '@');
        std::getline(parts, cells, '@');
        block->m_nKind = std::stoi(kind);
        block->m_nAxis = std::stoi(axis);
        std::istringstream list(cells);
        for (std::string cell; std::getline(list, cell, '#');)
            block->m_vecMapPos.push_back({float(std::stoi(cell) % width), float(std::stoi(cell) / width)});
        stage.m_vecBlock.push_back(std::move(block));
    }
    return stage;
}

// Cells of 144 units at scale 1.
constexpr rules::Geometry kGeometry{{144.f, 144.f}, 144.f};

rules::Board boardOf(int goal, int width, int height, const std::string& data, const std::vector<int>& hints = {}) {
    const tagUNBLOCKSTAGEINFO stage = stageOf(goal, width, height, data);
    return rules::boardOf(&stage, hints, kGeometry);
}

PlanePoint centreOf(Cell cell) { return {144.f * float(cell.column) + 72.f, 144.f * float(cell.row) + 72.f}; }

const rules::Tile& at(const rules::Board& board, Cell cell) { return board.tiles[size_t(board.tileAt(cell))]; }

// Holds the block on `cell` and drags it by `steps` displacements; the steps' results.
std::vector<rules::Step> drag(rules::Board& board, rules::Hold& hold, Cell cell, const std::vector<PlanePoint>& steps) {
    hold.begin(board, centreOf(cell));
    std::vector<rules::Step> results;
    for (PlanePoint d : steps) results.push_back(hold.step(board, d));
    return results;
}

// The goal block across (1,2)-(2,2) with the exit at (5,2); a vertical blocker on (3,2)-(3,3).
constexpr const char* kBlocked = "2@1@13#14!1@2@15#21";

TEST(UnblockBoardTest, TheFrameRingTheExitAndThePieces) {
    const rules::Board board = boardOf(17, 6, 6, kBlocked);
    ASSERT_EQ(board.result, rules::BuildResult::Built);
    ASSERT_EQ(board.tiles.size(), 36u);
    using P = rules::FrameLook::Picture;
    struct Case {
        Cell cell;
        P picture;
        float rotation;
    };
    const Case frames[] = {
        {{2, 3}, P::Floor, 0.f},      {{0, 5}, P::Curve, 0.f},     {{5, 5}, P::Curve, 90.f},
        {{5, 0}, P::Curve, 180.f},    {{0, 0}, P::Curve, 270.f},   {{5, 2}, P::Straight, 0.f},
        {{2, 0}, P::Straight, 90.f},  {{0, 3}, P::Straight, 180.f}, {{3, 5}, P::Straight, 270.f},
    };
    for (const Case& c : frames) {
        SCOPED_TRACE(std::to_string(c.cell.column) + "," + std::to_string(c.cell.row));
        const rules::FrameLook look = rules::frameOf(c.cell, board.size);
        EXPECT_EQ(look.picture, c.picture);
        EXPECT_FLOAT_EQ(look.rotation, c.rotation);
    }
    for (const rules::Tile& t : board.tiles) EXPECT_EQ(t.exit, t.cell == (Cell{5, 2}));
    EXPECT_EQ(at(board, {1, 2}).pos, (PlanePoint{216.f, 360.f}));

    // The goal block: its left end mirrored, its right end facing the exit with the circle.
    const rules::Tile& left = at(board, {1, 2});
    const rules::Tile& right = at(board, {2, 2});
    EXPECT_EQ(left.kind, rules::kGoal);
    EXPECT_EQ(left.piece, rules::kEndPiece);
    EXPECT_TRUE(left.look.mirrorX);
    EXPECT_FALSE(left.goalCircle);
    EXPECT_FALSE(right.look.mirrorX);
    EXPECT_TRUE(right.goalCircle);
    EXPECT_EQ(right.blockNumber, 1);
    // The vertical blocker: its upper end turned 270, its lower end 90 and mirrored top to bottom.
    const rules::Tile& low = at(board, {3, 2});
    const rules::Tile& high = at(board, {3, 3});
    EXPECT_FLOAT_EQ(high.look.rotation, 270.f);
    EXPECT_FLOAT_EQ(low.look.rotation, 90.f);
    EXPECT_TRUE(low.look.mirrorY);
    EXPECT_EQ(low.blockNumber, 2);
    EXPECT_EQ(low.colour, rules::kVertical);
    EXPECT_TRUE(at(board, {4, 4}).empty());
}

TEST(UnblockBoardTest, MiddlePiecesTheCircleOnAVerticalGoalBlockAndCellsOffTheGrid) {
    // A vertical goal block of three cells in column 2 with the exit in the top row; a block half off the grid.
    const rules::Board board = boardOf(32, 6, 6, "2@2@8#14#20!1@1@34#35#36");
    EXPECT_EQ(at(board, {2, 2}).piece, rules::kMiddlePiece);
    EXPECT_FLOAT_EQ(at(board, {2, 2}).look.rotation, 270.f);
    EXPECT_TRUE(at(board, {2, 3}).goalCircle) << "the upper end faces the exit";
    EXPECT_FALSE(at(board, {2, 1}).goalCircle);
    EXPECT_EQ(at(board, {4, 5}).blockNumber, 2);
    EXPECT_EQ(at(board, {5, 5}).piece, rules::kEndPiece);
}

TEST(UnblockBoardTest, ScaleSizesAndRefusedRecords) {
    EXPECT_FLOAT_EQ(rules::boardScale({6, 6}, {576.f, 576.f}), 576.f / 864.f);
    EXPECT_FLOAT_EQ(rules::boardScale({8, 8}, {576.f, 576.f}), 0.5f);
    EXPECT_FLOAT_EQ(rules::boardScale({8, 6}, {576.f, 576.f}), 0.5f);
    EXPECT_GT(rules::boardScale({1'000'000'000, 6}, {576.f, 576.f}), 0.f) << "a garbled side never overflows";
    EXPECT_EQ(rules::boardOf(nullptr, {}, kGeometry).result, rules::BuildResult::NoRecord);
    // No rows: an empty board.
    const rules::Board flat = boardOf(3, 6, 0, "");
    EXPECT_EQ(flat.result, rules::BuildResult::Built);
    EXPECT_TRUE(flat.tiles.empty());
    for (float side : {51.f, 1e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(side);
        tagUNBLOCKSTAGEINFO stage;
        stage.m_Size = {6.f, side};
        const rules::Board board = rules::boardOf(&stage, {}, kGeometry);
        EXPECT_EQ(board.result, rules::BuildResult::SizeRefused);
        EXPECT_TRUE(board.tiles.empty());
    }
    // A block a hint removed comes without pieces; the others stay.
    const rules::Board hinted = boardOf(17, 6, 6, kBlocked, {2});
    EXPECT_TRUE(at(hinted, {3, 2}).empty());
    EXPECT_EQ(at(hinted, {1, 2}).blockNumber, 1);
}

TEST(UnblockDragTest, ABlockInTheWaySnapsBackAndAFreeRunClearsAtHalfACell) {
    rules::Board board = boardOf(17, 6, 6, kBlocked);
    rules::Hold hold;
    EXPECT_EQ(drag(board, hold, {1, 2}, {{10.f, 0.f}}), (std::vector{rules::Step::SnappedBack}));
    EXPECT_EQ(at(board, {2, 2}).piecePos, at(board, {2, 2}).pos);
    hold.end(board);

    // The blocker pulled one cell up: half a cell's drag, then the shift.
    EXPECT_EQ(drag(board, hold, {3, 2}, {{0.f, 40.f}, {0.f, 40.f}}),
              (std::vector{rules::Step::Stopped, rules::Step::Shifted}));
    EXPECT_EQ(at(board, {3, 4}).blockNumber, 2);
    EXPECT_TRUE(at(board, {3, 2}).empty());
    EXPECT_FLOAT_EQ(at(board, {3, 4}).piecePos.y, centreOf({3, 3}).y + 80.f) << "pieces stay where the finger is";
    const rules::Hold::End end = hold.end(board);
    ASSERT_TRUE(end.record.has_value());
    EXPECT_EQ(*end.record, (rules::UndoRecord{{3, 2}, {3, 3}, 2}));

    // Now the goal block clears at half a cell, either way along its row, away from the exit too.
    for (float way : {72.f, -72.f}) {
        SCOPED_TRACE(way);
        rules::Board free = board;
        rules::Hold goal;
        EXPECT_EQ(drag(free, goal, {1, 2}, {{way, 0.f}}), (std::vector{rules::Step::Cleared}));
    }
    // An ordinary block never clears.
    rules::Board other = board;
    EXPECT_NE(drag(other, hold, {3, 3}, {{0.f, -72.f}}).back(), rules::Step::Cleared);
}

TEST(UnblockDragTest, TheExitTestOnEverySide) {
    struct Case {
        const char* name;
        int goal, width, height;
        const char* data;
        bool free;
    };
    const Case cases[] = {
        {"right, free", 17, 6, 6, "2@1@13#14", true},
        {"right, blocked at the exit", 17, 6, 6, "2@1@13#14!1@2@11#17", false},
        {"right, at the exit column", 17, 6, 6, "2@1@16#17", true},
        {"left, free", 12, 6, 6, "2@1@15#16", true},
        {"left, a block next to it", 12, 6, 6, "2@1@15#16!1@2@14#20", false},
        {"left, at the exit column", 12, 6, 6, "2@1@12#13", true},
        {"top, free", 32, 6, 6, "2@2@8#14", true},
        {"top, blocked", 32, 6, 6, "2@2@8#14!1@1@25#26", false},
        {"top, at the exit row", 32, 6, 6, "2@2@26#32", true},
        {"bottom, free", 2, 6, 6, "2@2@20#26", true},
        {"bottom, blocked", 2, 6, 6, "2@2@20#26!1@1@7#8", false},
        {"bottom, at the exit row", 2, 6, 6, "2@2@2#8", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rules::Board board = boardOf(c.goal, c.width, c.height, c.data);
        EXPECT_EQ(rules::exitIsFree(board, 1), c.free);
    }
    EXPECT_FALSE(rules::exitIsFree(boardOf(17, 6, 6, kBlocked), 2)) << "the held block is not the goal block";
}

TEST(UnblockDragTest, OneAndAHalfCellsEndTwoCellsOnAndSlideIn) {
    rules::Board board = boardOf(17, 6, 6, "1@1@13#14");
    rules::Hold hold;
    const std::vector<rules::Step> steps = drag(board, hold, {1, 2}, std::vector<PlanePoint>(6, {36.f, 0.f}));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), rules::Step::Shifted), 2);
    EXPECT_EQ(at(board, {3, 2}).blockNumber, 1);
    EXPECT_EQ(at(board, {4, 2}).blockNumber, 1);
    const rules::Hold::End end = hold.end(board);
    EXPECT_TRUE(end.moved);
    for (const rules::Hold::Settle& s : end.settles) {
        const bool held = board.tiles[size_t(s.tile)].blockNumber == 1;
        EXPECT_FLOAT_EQ(s.seconds, held ? 0.05f : 0.f);  // half a cell away, at 0.1 s a cell
    }
    EXPECT_EQ(at(board, {3, 2}).piecePos, at(board, {3, 2}).pos);
    EXPECT_EQ(end.record, (rules::UndoRecord{{1, 2}, {3, 2}, 1}));

    // A vertical block pulled into the bottom ring settles at once.
    rules::Board column = boardOf(17, 6, 6, "1@2@14#20");
    drag(column, hold, {2, 2}, std::vector<PlanePoint>(3, {0.f, -72.f}));
    EXPECT_EQ(at(column, {2, 0}).blockNumber, 1);
    for (const rules::Hold::Settle& s : hold.end(column).settles) EXPECT_FLOAT_EQ(s.seconds, 0.f);
}

TEST(UnblockDragTest, NothingMovesOffTheGridOrAcrossTheAxisAndABackAndForthLeavesNoRecord) {
    rules::Board board = boardOf(17, 6, 6, "1@1@16#17");
    rules::Hold hold;
    EXPECT_EQ(drag(board, hold, {4, 2}, {{30.f, 0.f}, {0.f, 50.f}}),
              (std::vector{rules::Step::Stopped, rules::Step::Stopped}));
    EXPECT_EQ(at(board, {5, 2}).piecePos, at(board, {5, 2}).pos);
    EXPECT_FALSE(hold.end(board).record.has_value());
    // On an empty cell nothing is held.
    hold.begin(board, centreOf({0, 0}));
    EXPECT_EQ(hold.block(), 0);
    EXPECT_EQ(hold.step(board, {-80.f, 0.f}), rules::Step::Stopped);
    // There and back in one touch: no record.
    drag(board, hold, {4, 2}, {{-80.f, 0.f}, {80.f, 0.f}});
    EXPECT_EQ(at(board, {4, 2}).blockNumber, 1);
    EXPECT_FALSE(hold.end(board).record.has_value());
}

TEST(UnblockUndoTest, AThreeCellMoveGoesBackInOneStepEitherWayAndTakenCellsStay) {
    struct Case {
        const char* name;
        Cell from, to;
    };
    const Case cases[] = {{"back left", {1, 2}, {4, 2}}, {"back right", {4, 2}, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block stands where the move took it; the record brings it back.
        const int first = c.to.row * 6 + c.to.column;
        rules::Board board = boardOf(17, 6, 6, "1@1@" + std::to_string(first) + "#" + std::to_string(first + 1));
        std::vector<rules::UndoRecord> records{{c.from, c.to, 1}};
        EXPECT_TRUE(rules::undo(board, records));
        EXPECT_TRUE(records.empty());
        EXPECT_EQ(at(board, c.from).blockNumber, 1);
        EXPECT_EQ(at(board, {c.from.column + 1, c.from.row}).blockNumber, 1);
        EXPECT_TRUE(at(board, c.to).empty() || c.to.column == c.from.column + 1);
        EXPECT_FALSE(rules::undo(board, records));
    }
    // The target cells taken by another block: the pieces that cannot go back stay.
    rules::Board board = boardOf(17, 6, 6, "1@1@16#17!1@2@14#20");
    std::vector<rules::UndoRecord> records{{{2, 2}, {4, 2}, 1}};
    rules::undo(board, records);
    EXPECT_EQ(at(board, {4, 2}).blockNumber, 1) << "its way back to (2, 2) is taken";
    EXPECT_EQ(at(board, {3, 2}).blockNumber, 1);
    EXPECT_TRUE(at(board, {5, 2}).empty());
    EXPECT_EQ(at(board, {2, 2}).blockNumber, 2);
}

TEST(UnblockHintTest, OrdinaryBlocksOnlyWithTheirRecords) {
    rules::Board board = boardOf(17, 6, 6, "2@1@13#14!1@2@15#21!1@1@0#1");
    EXPECT_EQ(rules::hintCandidates(board), (std::vector<int>{3, 2}));
    std::vector<rules::UndoRecord> records{{{3, 1}, {3, 2}, 2}, {{0, 1}, {0, 0}, 3}, {{3, 0}, {3, 1}, 2}};
    rules::removeBlock(board, 2, records);
    EXPECT_TRUE(at(board, {3, 2}).empty());
    EXPECT_TRUE(at(board, {3, 3}).empty());
    EXPECT_EQ(records, (std::vector<rules::UndoRecord>{{{0, 1}, {0, 0}, 3}}));
    rules::removeBlock(board, 3, records);
    EXPECT_TRUE(rules::hintCandidates(board).empty()) << "only the goal block is left";
}

TEST(UnblockTutorialTest, TheHandShowsBlockTwoDownThenTheGoalBlockOut) {
    // The tutorial stage: the goal block on (3,2)-(4,2), the exit at (0,2), block 2 on (2,2)-(2,3).
    rules::Board board = boardOf(12, 6, 6, "2@1@15#16!1@2@14#20");
    const std::optional<rules::HandPath> down = rules::tutorialHand(board, 2);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->from, (PlanePoint{360.f, 360.f + 72.f}));
    EXPECT_EQ(down->to, (PlanePoint{360.f, 72.f + 72.f}));
    EXPECT_EQ(rules::tutorialStepAfter(board, 2), 2);

    rules::Hold hold;
    drag(board, hold, {2, 2}, std::vector<PlanePoint>(3, {0.f, -72.f}));
    hold.end(board);
    EXPECT_EQ(rules::tutorialStepAfter(board, 2), 1);
    const std::optional<rules::HandPath> out = rules::tutorialHand(board, 1);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->from, (PlanePoint{576.f, 360.f}));
    EXPECT_EQ(out->to, (PlanePoint{504.f - 72.f, 360.f}));
    EXPECT_EQ(drag(board, hold, {3, 2}, {{-72.f, 0.f}}), (std::vector{rules::Step::Cleared}));
    EXPECT_FALSE(rules::tutorialHand(boardOf(12, 6, 6, "2@1@15#16"), 2).has_value());
}

TEST(UnblockClearTest, TheRunOutAndTheLoop) {
    EXPECT_EQ(rules::exitRun(boardOf(17, 6, 6, "2@1@13#14")), (PlanePoint{720.f, 0.f}));
    EXPECT_EQ(rules::exitRun(boardOf(12, 6, 6, "2@1@15#16")), (PlanePoint{-720.f, 0.f}));
    EXPECT_EQ(rules::exitRun(boardOf(32, 6, 6, "2@2@8#14")), (PlanePoint{0.f, 720.f}));
    EXPECT_EQ(rules::exitRun(boardOf(2, 6, 6, "2@2@20#26")), (PlanePoint{0.f, -720.f}));
    EXPECT_FLOAT_EQ(rules::exitLoopSeconds(boardOf(17, 8, 8, "2@1@1#2!1@1@4#5!1@1@9#10!1@1@12#13!1@1@17#18")), 2.2f);
    EXPECT_FLOAT_EQ(rules::exitLoopSeconds(rules::Board{}), 0.3f);
}

}  // namespace
