// The Unblock screen: its layout and pictures, drags, the exit test through the touches, undo, hints, the tutorial
// and refused stages.
#include <gtest/gtest.h>

#include "core/game_ui_mgr.h"
#include "engine/draw_node.h"
#include "unblock_fixture.h"

namespace {

using lumareef::Cell;
using unblocktest::UnblockTest;
namespace ub = lumareef::unblock;

// The goal block across (1, 2)-(2, 2), the exit at (5, 2), a vertical blocker on (3, 2)-(3, 3).
constexpr const char* kBlocked = "17,2,6,6,2@1@13#14!1@2@15#21";
// Three blocks for the hints and undo: the goal block, a vertical one on (4, 1)-(4, 2) and a horizontal one on
// (1, 4)-(2, 4).
constexpr const char* kThree = "17,2,6,6,2@1@13#14!1@2@10#16!1@1@25#26";

// Gives a cell's rest position, not the spot a held piece was dragged to, so a picture that equals
// it has snapped back or settled.
eng::Vec2 posOf(const ub::Tile& t) { return {t.pos.x, t.pos.y}; }

TEST_F(UnblockTest, TheBoardFillsItsSquareWithFramePiecesExitAndGoalCircle) {
    // On a width of 8, index 39 is column 7, row 4, a cell on the right side. 33 and 34 are (1, 4)
    // and (2, 4); 28, 36 and 44 are (4, 3) to (4, 5), a vertical block with a middle piece.
    useStages({"39,2,8,8,2@1@33#34!1@2@28#36#44"});
    world.clearLog();
    enter(2);
    ASSERT_NE(screen->stageInfo(), nullptr);
    const float s = screen->boardNode()->getScale();
    // Eight cells of 144 units make 1152, so the board is scaled by 576 / 1152 = 0.5. The screen
    // node carries the inverse, 2, which is also the value in the log line.
    EXPECT_FLOAT_EQ(s, 576.f / (8.f * 144.f));
    EXPECT_FLOAT_EQ(screen->getScale(), 1.f / s);
    EXPECT_FLOAT_EQ(screen->clipNode()->getScale(), s);
    EXPECT_EQ(screen->clipNode()->getPosition(), screen->boardNode()->getPosition());
    EXPECT_TRUE(world.logged("### unblock scale = 2.000000"));
    // The grid spans 576 design units around (360, 54.6 % of the height).
    const eng::Vec2 low = pointOf({0, 0});
    const eng::Vec2 high = pointOf({7, 7});
    // The corner cells' centres are seven cells apart, not eight, and a cell measures 144 * 0.5 =
    // 72 units on the screen.
    EXPECT_NEAR(high.x - low.x, 7.f * 72.f, 0.5f);
    EXPECT_NEAR((low.x + high.x) / 2.f, 360.f, 0.5f);
    EXPECT_NEAR((low.y + high.y) / 2.f, 1280.f * 0.546f, 0.5f);
    ASSERT_EQ(screen->tiles().size(), 64u);
    // Counts the cells with a border picture: 64 cells less the 6 x 6 inside leaves 28.
    int ring = 0;
    for (const ub::Tile& t : board().tiles) {
        const tagUNBLOCKTILEINFO& p = pictures(t.cell);
        ASSERT_NE(p.m_pFloor, nullptr);
        ASSERT_NE(p.m_pBase, nullptr);
        EXPECT_FALSE(p.m_pBase->isVisible());
        EXPECT_EQ(p.m_pFloor->getPosition(), posOf(t));
        EXPECT_FLOAT_EQ(p.m_pFloor->getRotation(), ub::frameOf(t.cell, board().size).rotation);
        ring += ub::frameOf(t.cell, board().size).picture != ub::FrameLook::Picture::Floor ? 1 : 0;
        EXPECT_EQ(p.m_pExit != nullptr, (t.cell == Cell{7, 4}));
    }
    EXPECT_EQ(ring, 28);
    EXPECT_EQ(pictures({7, 4}).m_pExit->getLocalZOrder(), 2);
    // End pieces turned and mirrored; the circle on the end facing the right-side exit.
    const auto look = [&](Cell c) {
        const eng::Sprite* piece = pictures(c).m_pPiece;
        EXPECT_NE(piece, nullptr);
        return piece;
    };
    EXPECT_TRUE(look({1, 4})->isFlippedX());
    EXPECT_FALSE(look({2, 4})->isFlippedX());
    EXPECT_FLOAT_EQ(look({4, 5})->getRotation(), 270.f);
    EXPECT_FLOAT_EQ(look({4, 3})->getRotation(), 90.f);
    EXPECT_TRUE(look({4, 3})->isFlippedY());
    EXPECT_FLOAT_EQ(look({4, 4})->getRotation(), 270.f);
    // Pieces hang under the clip node, not the board node, so they line up with the floor only
    // while both nodes share one position and scale, as checked above.
    EXPECT_EQ(look({4, 4})->getParent(), screen->clipNode());
    EXPECT_NE(pictures({2, 4}).m_pGoalCircle, nullptr);
    EXPECT_EQ(pictures({1, 4}).m_pGoalCircle, nullptr);
}

TEST_F(UnblockTest, ABlockerSnapsTheGoalBlockBackUntilItIsPulledAwayThenHalfACellClears) {
    useStages({kBlocked});
    enter(2);
    ASSERT_NE(screen->stageInfo(), nullptr);
    // The last argument keeps the finger down, so the checks below see the snap back during the
    // drag itself and not the settle on release.
    pull({2, 2}, 0.6f, 6, false);
    EXPECT_FALSE(screen->cleared());
    for (const ub::Tile& t : board().tiles)
        if (pictures(t.cell).m_pPiece != nullptr) {
            EXPECT_EQ(pictures(t.cell).m_pPiece->getPosition(), posOf(t));
        }
    world.touchUp(along({2, 2}, 0.6f));
    world.step();
    EXPECT_TRUE(screen->undoRecords().empty());
    // 0.6 of a cell is past the half-cell mark, so block 2 shifts from rows 2-3 to rows 3-4 and
    // leaves the goal block's row free.
    pull({3, 2}, 0.6f);
    world.runFor(0.3);
    EXPECT_EQ(blockAt({3, 4}), 2);
    EXPECT_EQ(blockAt({3, 2}), 0);
    // Away from the exit: still clears.
    pull({1, 2}, -0.6f, 6, false);
    EXPECT_TRUE(screen->cleared());
    EXPECT_EQ(plays("sound/Win"), 1);
}

TEST_F(UnblockTest, DragsShiftByHalfCellsSettleAtATenthOfASecondACellAndRecordOneUndoPerTouch) {
    useStages({kThree});
    enter(2);
    // 1.5 cells in one touch: two cells on, then the slide home.
    pull({1, 4}, 1.5f);
    // The block shifts at half a cell and again at one and a half, so its cells are two on while
    // the finger is only 1.5 cells along. The picture is then half a cell short of its new place.
    EXPECT_EQ(blockAt({3, 4}), 3);
    EXPECT_EQ(blockAt({4, 4}), 3);
    EXPECT_EQ(blockAt({1, 4}), 0);
    const eng::Sprite* piece = pictures({3, 4}).m_pPiece;
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->getPosition(), posOf(at({3, 4})));
    // Half a cell takes 0.05 s at 0.1 s a cell, so the slide is over by now.
    world.runFor(0.1);
    EXPECT_EQ(piece->getPosition(), posOf(at({3, 4})));
    ASSERT_EQ(screen->undoRecords().size(), 1u);
    EXPECT_EQ(screen->undoRecords()[0], (ub::UndoRecord{{1, 4}, {3, 4}, 3}));
    // A vertical block pulled into the bottom ring settles at once.
    pull({4, 1}, -1.2f);
    // The block started on rows 1-2, so it can go down one cell only; the other 0.2 of the pull
    // has nowhere to go.
    EXPECT_EQ(blockAt({4, 0}), 2);
    EXPECT_EQ(pictures({4, 0}).m_pPiece->getPosition(), posOf(at({4, 0})));
    // No motion along the axis, or off the grid: nothing, and no record.
    pull({4, 0}, 0.f);
    // A sideways drag on a vertical block, held by its upper cell: 50 units across its axis must
    // not move it.
    world.touchDown(pointOf({4, 1}));
    world.touchMove(pointOf({4, 1}) + eng::Vec2(50.f, 0.f));
    world.touchUp(pointOf({4, 1}) + eng::Vec2(50.f, 0.f));
    world.step();
    EXPECT_EQ(blockAt({4, 0}), 2);
    EXPECT_EQ(screen->undoRecords().size(), 2u);
    // Undo: both records back, each in one step; the button off once the list is empty and undo asked again.
    screen->fnUndo();
    EXPECT_EQ(blockAt({4, 1}), 2);
    EXPECT_EQ(blockAt({4, 2}), 2);
    screen->fnUndo();
    EXPECT_EQ(blockAt({1, 4}), 3);
    EXPECT_EQ(blockAt({2, 4}), 3);
    EXPECT_EQ(pictures({1, 4}).m_pPiece->getPosition(), posOf(at({1, 4})));
    // The picture must fit the cell it returns to: (1, 4) is the block's left end again, hence
    // mirrored, and the cell it left holds no picture.
    EXPECT_TRUE(pictures({1, 4}).m_pPiece->isFlippedX());
    EXPECT_EQ(pictures({3, 4}).m_pPiece, nullptr);
    EXPECT_TRUE(screen->undoRecords().empty());
}

TEST_F(UnblockTest, OnceClearedHintAndUndoLeaveTheBoardAndTheCoinsAlone) {
    useStages({"17,2,6,6,2@1@13#14!1@2@27#33!1@1@6#7"});
    enter(2);
    coins(1000);
    // This drag leaves undo something to take back, and 1000 coins would pay for the hint, so
    // after the clear neither call lacks what it needs. Block 2 goes from rows 4-5 to rows 3-4,
    // clear of the goal block's row 2.
    pull({3, 4}, -0.6f);
    world.runFor(0.3);
    ASSERT_EQ(screen->undoRecords().size(), 1u);
    ASSERT_EQ(blockAt({3, 3}), 2);
    pull({2, 2}, 0.6f, 6, false);
    ASSERT_TRUE(screen->cleared());
    screen->fnHint(100);
    screen->fnUndo();
    EXPECT_EQ(coins(), 1000);
    EXPECT_TRUE(screen->hintBlocks().empty());
    EXPECT_EQ(screen->undoRecords().size(), 1u);
    EXPECT_EQ(blockAt({3, 3}), 2);
    EXPECT_NE(pictures({0, 1}).m_pPiece, nullptr);
}

TEST_F(UnblockTest, AHintRemovesOneOrdinaryBlockWithItsRecordsAndARestartKeepsItAway) {
    useStages({kThree, "17,3,6,6,2@1@13#14!1@2@10#16!1@1@25#26"});
    enter(2);
    // Two touches move block 3 one cell each and a third moves block 2, so the records are two for
    // block 3 and one for block 2.
    pull({1, 4}, 0.6f);
    pull({2, 4}, 0.6f);
    pull({4, 1}, -0.6f);
    world.runFor(0.3);
    ASSERT_EQ(screen->undoRecords().size(), 3u);
    // One coin short of the price: no block goes and nothing is charged.
    coins(99);
    screen->fnHint(100);
    EXPECT_TRUE(screen->hintBlocks().empty());
    EXPECT_EQ(coins(), 99);
    coins(1000);
    screen->fnHint(100);
    ASSERT_EQ(screen->hintBlocks().size(), 1u);
    // Either ordinary block may be the one removed, so the expectations below are worked out from
    // the one that was.
    const int removed = screen->hintBlocks()[0];
    const int kept = removed == 2 ? 3 : 2;
    EXPECT_TRUE(board().tilesOf(removed).empty());
    EXPECT_EQ(board().tilesOf(kept).size(), 2u);
    for (const ub::UndoRecord& r : screen->undoRecords()) EXPECT_EQ(r.block, kept);
    EXPECT_EQ(screen->undoRecords().size(), kept == 3 ? 2u : 1u);
    EXPECT_EQ(coins(), 900);
    EXPECT_EQ(reports("use_hint_100"), 1);
    // Two blocks of two cells are left, the goal block and the kept one, so four pictures remain.
    int pieces = 0;
    for (const tagUNBLOCKTILEINFO& p : screen->tiles()) pieces += p.m_pPiece != nullptr ? 1 : 0;
    EXPECT_EQ(pieces, 4);
    // A restart rebuilds the stage and drops the undo records, but the hinted block stays out
    // because the hint list outlives it.
    lumareef::kUnblockKind.restart(*screen);
    EXPECT_TRUE(board().tilesOf(removed).empty());
    EXPECT_TRUE(screen->undoRecords().empty());
    // The second hint leaves only the goal block; a third finds nothing: the message, no charge.
    screen->fnHint(100);
    EXPECT_EQ(coins(), 800);
    EXPECT_TRUE(ub::hintCandidates(board()).empty());
    screen->fnHint(100);
    EXPECT_EQ(coins(), 800);
    EXPECT_EQ(reports("use_hint_100"), 2);
    // Stage 3 has the same blocks as stage 2, so seeing both again shows that the hint list does
    // not carry over to another stage.
    build(3);
    EXPECT_TRUE(screen->hintBlocks().empty());
    EXPECT_EQ(board().tilesOf(2).size(), 2u);
    EXPECT_EQ(board().tilesOf(3).size(), 2u);
}

TEST_F(UnblockTest, TheTutorialHandShowsBlockTwoDownThenTheGoalBlockAndTheHubRefusesHints) {
    enter(1);
    ASSERT_NE(screen->stageInfo(), nullptr);
    // The step is the number of the block the hand points at: 2 first, then 1, the goal block.
    EXPECT_EQ(screen->tutorialStep(), 2);
    eng::Sprite* hand = screen->tutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getParent(), screen->clipNode());
    EXPECT_EQ(hand->getLocalZOrder(), 6);
    EXPECT_EQ(hand->getAnchorPoint(), eng::Vec2(0.16875f, 0.74375f));
    const std::optional<ub::HandPath> path = ub::tutorialHand(board(), 2);
    ASSERT_TRUE(path);
    EXPECT_EQ(hand->getPosition(), eng::Vec2(path->from.x, path->from.y));
    world.runFor(1.15);
    EXPECT_NEAR(hand->getPosition().x, path->to.x, 1.f);
    EXPECT_NEAR(hand->getPosition().y, path->to.y, 1.f);
    coins(1000);
    // Asked through the hub and not the screen; the coins would cover a hint, so an unchanged sum
    // means it was refused.
    hub->fnHint();
    EXPECT_EQ(coins(), 1000);
    // Any block moves; one cell down is not yet the step.
    pull({2, 2}, -0.6f);
    world.runFor(0.2);
    // Block 2 now covers rows 1-2 and still bars row 2, the goal block's way to the exit at (0,
    // 2).
    EXPECT_EQ(screen->tutorialStep(), 2);
    // The block is now taken by (2, 1), its lower cell after the first pull. This second cell down
    // puts it on rows 0-1 and frees row 2.
    pull({2, 1}, -0.6f);
    world.runFor(0.2);
    ASSERT_EQ(blockAt({2, 0}), 2);
    EXPECT_EQ(screen->tutorialStep(), 1);
    const std::optional<ub::HandPath> goal = ub::tutorialHand(board(), 1);
    ASSERT_TRUE(goal);
    // The same sprite is moved to the new path, so the pointer taken at step 2 still holds here.
    // It must not be used after the clear below, when the screen gives up its hand.
    EXPECT_EQ(hand->getPosition(), eng::Vec2(goal->from.x, goal->from.y));
    pull({3, 2}, -0.6f, 6, false);
    EXPECT_TRUE(screen->cleared());
    EXPECT_EQ(screen->tutorialHand(), nullptr);
}

TEST_F(UnblockTest, OversizedAndMissingStagesBuildNoBoard) {
    struct Case {
        const char* row;
        const char* log;
    };
    // The first two rows break the limit of 50 cells a side, in width and in height. The third is
    // a sound record for stage 3, so stage 2 is not found.
    const Case cases[] = {
        {"17,2,51,6,2@1@13#14", "### unblock stage 2 refused: size 51.000000 x 6.000000 is above 50 a side ###"},
        {"17,2,6,1e9,2@1@13#14", "### unblock stage 2 refused"},
        {"17,3,6,6,2@1@13#14", "### no stage 2 of UnblockGamePlay: back to the aquarium ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Each case goes back to the start state and empties the log, so the screen and the
        // message checked belong to this row alone.
        goThrough({eGAME_STATE_START});
        useStages({c.row});
        world.clearLog();
        enter(2);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(world.logged(c.log));
        EXPECT_EQ(screen->stageInfo(), nullptr);
        EXPECT_TRUE(screen->tiles().empty());
        // Touches, undo and a hint on a screen without a board: there is nothing to compare, the
        // calls only have to return. The price of 0 keeps a lack of coins from stopping the hint
        // early.
        world.touchDown({360.f, 700.f});
        world.touchMove({460.f, 700.f});
        world.touchUp({460.f, 700.f});
        world.step();
        screen->fnUndo();
        screen->fnHint(0);
    }
    // Height 0: an empty board.
    goThrough({eGAME_STATE_START});
    // Unlike the sizes above, a height of 0 is not refused: 6 x 0 cells give no tiles, and the
    // block's cells 13 and 14 fall outside the grid.
    useStages({"0,2,6,0,2@1@13#14"});
    enter(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->tiles().empty());
}

}  // namespace
