// Unblock played through the screen's drags: every sample stage won, the clear's timeline, the hand-over and the
// exit loop.
#include <gtest/gtest.h>

#include "core/game_ui_mgr.h"
#include "unblock_fixture.h"

namespace {

using lumareef::Cell;
using unblocktest::Move;
using unblocktest::UnblockTest;
namespace ub = lumareef::unblock;

constexpr int kSampleStages = 5;

class UnblockWinningPlay : public UnblockTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnblockWinningPlay, TheSearchedDragsClearTheStageAndHandItToTheResultPanel) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_NE(screen->stageInfo(), nullptr) << "stage " << stage << " was not built";
    EXPECT_EQ(screen->getCurrentStage(), stage);
    const std::vector<Move> moves = unblocktest::solve(board());
    ASSERT_FALSE(moves.empty()) << "stage " << stage << " cannot be won";
    for (size_t i = 0; i + 1 < moves.size(); ++i) {
        SCOPED_TRACE(i);
        const int block = blockAt(moves[i].cell);
        const Cell first = board().tiles[size_t(board().tilesOf(block).front())].cell;
        play(moves[i]);
        ASSERT_FALSE(screen->cleared()) << "cleared before the last drag";
        const Cell now = board().tiles[size_t(board().tilesOf(block).front())].cell;
        EXPECT_EQ(std::abs(now.column - first.column) + std::abs(now.row - first.row), 1) << "one cell a drag";
    }
    EXPECT_EQ(screen->undoRecords().size(), moves.size() - 1);
    EXPECT_EQ(plays("sound/Win"), 0);

    // The passing drag: the clear's time 0, the finger still down.
    const Move& last = moves.back();
    const int goal = blockAt(last.cell);
    EXPECT_EQ(at(last.cell).kind, ub::kGoal);
    pull(last.cell, 0.6f * float(last.sign), 6, false);
    ASSERT_TRUE(screen->cleared());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_EQ(screen->tutorialHand(), nullptr);
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    world.touchUp(pointOf(last.cell));
    EXPECT_EQ(screen->touchBlock(), goal) << "the held block stays for the exit loop";

    // The goal block runs 720 units out in 1 s; the result action follows at 1 s, the hand-over 0.175 s later.
    const ub::Board& b = board();
    const int piece = b.tilesOf(goal).front();
    eng::Sprite* sprite = screen->tiles()[size_t(piece)].m_pPiece;
    ASSERT_NE(sprite, nullptr);
    const eng::Vec2 start = sprite->getPosition();
    const lumareef::PlanePoint run = ub::exitRun(b);
    world.runFor(0.5);
    const eng::Vec2 half = sprite->getPosition() - start;
    EXPECT_NEAR(half.x, run.x / 2.f, 30.f);
    EXPECT_NEAR(half.y, run.y / 2.f, 30.f);
    world.runFor(0.45);
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_FALSE(handedOver());
    world.runFor(0.1);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(b.tiles[size_t(piece)].pos.x, b.tiles[size_t(piece)].pos.y));
    EXPECT_EQ(sprite->getOpacity(), 0);
    const double took = runToHandOver();
    EXPECT_NEAR(took, 0.125, 0.05);
    // The board shrinks into the result layout over 0.5 s.
    const float scale = screen->boardNode()->getScale();
    world.runFor(0.6);
    EXPECT_LT(screen->boardNode()->getScale(), scale);
    EXPECT_EQ(screen->clipNode()->getScale(), screen->boardNode()->getScale());
    // The exit loop: the goal block shown again and run out, once a period.
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(screen->cleared());
}

INSTANTIATE_TEST_SUITE_P(SampleStages, UnblockWinningPlay, ::testing::Range(1, kSampleStages + 1));

TEST_F(UnblockTest, AfterTheClearTheGoalBlockRunsOutAgainEveryLoopPeriod) {
    // Five blocks: a period of 2.2 s, each pass 2 s (fade in, run out).
    useStages({"17,2,6,6,2@1@13#14!1@2@27#33!1@2@28#34!1@2@6#12!1@2@24#30"});
    enter(2);
    ASSERT_NE(screen->stageInfo(), nullptr);
    EXPECT_FLOAT_EQ(ub::exitLoopSeconds(board()), 2.2f);
    pull({1, 2}, 0.6f, 6, false);
    ASSERT_TRUE(screen->cleared());
    eng::Sprite* sprite = pictures({2, 2}).m_pPiece;
    ASSERT_NE(sprite, nullptr);
    // The loop's first pass starts 0.25 s after the hand-over at 1.175 s.
    world.runFor(1.35);
    EXPECT_EQ(sprite->getOpacity(), 0);
    world.runFor(0.15);
    EXPECT_GT(sprite->getOpacity(), 0);
    world.runFor(1.8);  // 3.3 s: running out, shown
    EXPECT_EQ(sprite->getOpacity(), 255);
    world.runFor(0.2);  // 3.5 s: the pass is over
    EXPECT_EQ(sprite->getOpacity(), 0);
    world.runFor(0.25);  // 3.75 s: the next pass started at 1.425 + 2.2 s
    EXPECT_GT(sprite->getOpacity(), 0);
}

}  // namespace
