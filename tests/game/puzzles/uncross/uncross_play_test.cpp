// UnCross played through the screen's touches: every sample stage won by dragging its points to a solved layout,
// and again by free hints alone; the clear's timeline and the hand-over to the result panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_ui_mgr.h"
#include "engine/scale9_sprite.h"
#include "uncross_fixture.h"
#include "uncross_solved_layouts.h"

namespace {

using lumareef::Cell;
using uctest::UnCrossTest;

class UnCrossWinningPlay : public UnCrossTest, public ::testing::WithParamInterface<uctest::Solved> {
protected:
    // From the lift that cleared: the win sound 0.1 s later, the hand-over 2 s after it with the board's move,
    // the frame gone in 0.5 s; touches do nothing after.
    void seeTheClear() {
        EXPECT_TRUE(screen->complete());
        EXPECT_EQ(plays("sound/Win"), 0);
        world.runFor(0.12);
        EXPECT_EQ(plays("sound/Win"), 1);
        EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
        for (eng::Sprite* point : screen->points()) EXPECT_TRUE(point->getChildByName("Glow1")->isVisible());
        world.runFor(0.6);
        EXPECT_EQ(screen->boardFrame()->getOpacity(), 0);
        EXPECT_FALSE(handedOver());
        EXPECT_EQ(screen->boardNode()->getScale(), 1.f);
        const double handOver = runToHandOver(2.0);
        EXPECT_NEAR(0.72 + handOver, 2.1, 0.05);
        world.runFor(0.55);
        const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
        EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), std::min(target.scale - 0.1f, 0.85f));
        EXPECT_FLOAT_EQ(screen->boardNode()->getPositionY(), target.centreY);
        // Glow1 has run out; the other two pulse.
        for (eng::Sprite* point : screen->points()) {
            EXPECT_EQ(point->getChildByName("Glow1")->getOpacity(), 0);
            EXPECT_TRUE(point->getChildByName("Glow2")->isVisible());
            EXPECT_GT(point->getChildByName("Glow2")->getNumberOfRunningActions(), 0u);
        }
        if (board().points.empty()) return;
        const auto before = board().points;
        dragPoint(0, {339, 408});
        EXPECT_EQ(board().points, before);
        EXPECT_EQ(plays("sound/Win"), 1);
    }
};

TEST_P(UnCrossWinningPlay, DraggingEveryPointToItsTargetClearsOnTheLastLift) {
    const uctest::Solved& solved = GetParam();
    ASSERT_NE(enter(solved.stage), nullptr);
    ASSERT_TRUE(screen->game().built());
    EXPECT_EQ(screen->getCurrentStage(), solved.stage);
    ASSERT_EQ(board().points.size(), solved.targets.size());
    world.runFor(1.5);  // the fly-in
    for (size_t i = 0; i < solved.targets.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const Cell to{int(solved.targets[i].x), int(solved.targets[i].y)};
        ASSERT_EQ(screen->complete(), false);
        dragPoint(int(i), to);
        EXPECT_EQ(at(int(i)), to);
        EXPECT_EQ(plays("sound/Button"), int(i) + 1);
        EXPECT_EQ(screen->complete(), i + 1 == solved.targets.size());
    }
    seeTheClear();
}

TEST_P(UnCrossWinningPlay, FreeHintsAloneClearTheStageWithoutATouch) {
    const uctest::Solved& solved = GetParam();
    ASSERT_NE(enter(solved.stage), nullptr);
    GameUserData::getShareGameUserData()->setCoinCount(0);
    for (size_t hints = 0; !screen->complete() && hints < solved.targets.size(); ++hints) {
        const int before = screen->game().crossings().pairs;
        ASSERT_TRUE(screen->Use_Hint(0));
        EXPECT_LT(screen->game().crossings().pairs, before);
        EXPECT_EQ(redSprites(), screen->game().crossings().red);
    }
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), 0);
    seeTheClear();
}

INSTANTIATE_TEST_SUITE_P(SampleStages, UnCrossWinningPlay, ::testing::ValuesIn(uctest::solvedLayouts()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
