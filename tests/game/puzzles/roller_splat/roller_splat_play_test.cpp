// RollerSplat played through the screen's touch handlers: every sample stage won by its stored rolls, the clear's
// timeline and the hand-over to the result panel.
#include <gtest/gtest.h>

#include <string>

#include "core/game_ui_mgr.h"
#include "roller_splat_fixture.h"

namespace {

using lumareef::Cell;
using rollersplattest::RollerSplatTest;
namespace rs = lumareef::roller_splat;

constexpr int kSampleStages = 6;

class RollerSplatWinningPlay : public RollerSplatTest, public ::testing::WithParamInterface<int> {};

TEST_P(RollerSplatWinningPlay, TheStoredRollsPaintEveryTileAndTheClearHandsOver) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_TRUE(game().built()) << "stage " << stage << " was not built";
    EXPECT_EQ(screen->getCurrentStage(), stage);
    ASSERT_NE(screen->ball(), nullptr);
    EXPECT_FALSE(screen->cleared());
    const std::vector<rs::Move> moves = game().board().moves();
    ASSERT_FALSE(moves.empty());
    for (size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        ASSERT_FALSE(screen->cleared()) << "cleared before the last roll";
        ASSERT_EQ(ballCell(), moves[i].start);
        swipe(moves[i].code);
        untilIdle();
        if (stage == 1 && i + 1 < moves.size()) {
            // The hands show the next roll (right, down) and are gone once the ball reaches (row 0, column 4).
            EXPECT_EQ(game().tutorialStep(), int(i) + 1);
            for (const eng::Sprite* hand : screen->hands()) {
                ASSERT_NE(hand, nullptr);
                EXPECT_EQ(hand->getNumberOfRunningActions() > 0u, i < 2);
                if (i == 2) {
                    EXPECT_EQ(hand->getOpacity(), 0);
                }
            }
        }
    }
    // The last roll clears by its paint, or the idle check finds every tile painted.
    for (int frame = 0; frame < 60 && !screen->cleared(); ++frame) world.step();
    ASSERT_TRUE(screen->cleared());
    EXPECT_TRUE(game().complete());
    for (const eng::Sprite* hand : screen->hands()) EXPECT_EQ(hand, nullptr);
    for (int frame = 0; frame < 10 && plays("sound/Win") == 0; ++frame) world.step();
    ASSERT_EQ(plays("sound/Win"), 1);
    EXPECT_EQ(game().direction(), rs::kCleared);
    EXPECT_FALSE(screen->ball()->isVisible());
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    const rs::ClearTimes times = rs::clearTimes(int(screen->splats().size()));
    EXPECT_GE(screen->splats().size(), moves.size() - 1);
    EXPECT_FALSE(handedOver());
    const double took = runToHandOver();
    EXPECT_NEAR(took, double(times.boardWait), 0.04);
    world.runFor(0.6);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(plays("sound/Win"), 1) << "the clear runs once";
    // Touches after the clear do nothing.
    EXPECT_FALSE(screen->onTouchBegan(nullptr, nullptr));
}

INSTANTIATE_TEST_SUITE_P(SampleStages, RollerSplatWinningPlay, ::testing::Range(1, kSampleStages + 1),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
