// AllLight played through the screen's drags and taps: every sample level won, the clear's timeline and hand-over.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "all_light_fixture.h"
#include "core/game_ui_mgr.h"

namespace {

using alllighttest::AllLightTest;
using lumareef::Cell;
namespace al = lumareef::all_light;

constexpr int kSampleLevels = 8;

class AllLightWinningPlay : public AllLightTest, public ::testing::WithParamInterface<int> {};

TEST_P(AllLightWinningPlay, EachSolutionLineDraggedClearsTheLevel) {
    const int level = GetParam();
    ASSERT_NE(enter(level), nullptr);
    ASSERT_NE(screen->getLightMap(), nullptr);
    ASSERT_EQ(screen->getNowLevel(), level);
    ASSERT_GT(game().bulbCount(), 0) << "level " << level << " has no map";
    EXPECT_FALSE(screen->getEndActionPlay());
    if (level == 1 || level == 2) {
        // The opening: touches wait for the battery's show.
        EXPECT_TRUE(game().getNoTouch_For_Tuto());
        world.runFor(alllighttest::kOpening + 0.1);
        EXPECT_FALSE(game().getNoTouch_For_Tuto());
    }

    std::vector<std::pair<Cell, Cell>> drags = solutionDrags();
    bool tapFirst = false;
    if (level == 4) {
        // Taught order: double the laid wire, take a line off by a tap, lay the other.
        ASSERT_EQ(game().wires().size(), 1u);
        lay({2, 2}, {4, 2});
        ASSERT_EQ(game().wires().front().kind, al::kDouble);
        EXPECT_EQ(game().getTutoPlayCount(), 1);
        tap({3, 2});
        world.runFor(alllighttest::kTutorialCheck + 0.1);
        ASSERT_EQ(game().wires().front().kind, al::kSingle);
        EXPECT_EQ(game().getTutoPlayCount(), 2);
        drags = {{{0, 2}, {2, 2}}};
        tapFirst = true;
    }
    ASSERT_FALSE(drags.empty());
    for (size_t i = 0; i + 1 < drags.size(); ++i) {
        lay(drags[i].first, drags[i].second);
        ASSERT_FALSE(game().getbClear()) << "solved before the last line";
    }
    const size_t wiresBefore = game().wires().size();
    drag({drags.back().first, drags.back().second});
    EXPECT_GE(game().wires().size(), tapFirst ? 2u : wiresBefore);
    if (game().tutorialWiring()) {
        // The teaching check clears the board 1.5 s after the change.
        EXPECT_FALSE(game().getbClear());
        double waited = 0.0;
        for (; waited < 3.0 && !game().getbClear(); waited += world.frameDt()) world.step();
        EXPECT_NEAR(waited, alllighttest::kTutorialCheck, 0.05);
    }
    ASSERT_TRUE(game().getbClear()) << "level " << level;
    EXPECT_TRUE(screen->getEndActionPlay());
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_TRUE(handedOver()) << "the hand-over comes with the clear";
    EXPECT_EQ(plays("sound/Win"), 0) << "the light puzzle plays no sound of its own";

    // From 0.5 s the board moves in 0.3 s to the result layout; the result panel comes at 0.8 s.
    const eng::Vec2 before = board().getPosition();
    const al::ClearMove move = al::clearMoveOf(al::occupiedBounds(game()), board().getScale(), screen->getScale());
    world.runFor(0.45);
    EXPECT_EQ(board().getPosition(), before);
    EXPECT_FALSE(resultShown());
    world.runFor(0.4);
    EXPECT_NEAR(board().getScale(), move.scale, 1e-4f);
    EXPECT_NEAR(board().getPosition().x, move.position.x, 0.01f);
    EXPECT_NEAR(board().getPosition().y, move.position.y, 0.01f);
    EXPECT_TRUE(resultShown());
    // Lit bulbs pulse and sparkle; their labels hide; touches do nothing now.
    for (int index = 0; index < al::kCells; ++index) {
        const Cell c = al::cellAt(index);
        const int type = game().cell(c).type;
        if (type != al::kBulbOn && type != al::kQuestionOn) continue;
        EXPECT_NE(board().mapInfo(c).pParticle, nullptr);
        if (board().mapInfo(c).pLabel != nullptr) {
            EXPECT_FALSE(board().mapInfo(c).pLabel->isVisible());
        }
    }
    const size_t wires = game().wires().size();
    drag({drags.front().first, drags.front().second});
    EXPECT_EQ(game().wires().size(), wires);
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, AllLightWinningPlay, ::testing::Range(1, kSampleLevels + 1));

}  // namespace
