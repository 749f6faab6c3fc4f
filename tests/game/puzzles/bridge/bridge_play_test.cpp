// Bridge played through the screen's touches: every sample stage won from its stored lines, and the clear's timeline.
#include <gtest/gtest.h>

#include <string>

#include "bridge_screen_fixture.h"
#include "play/game_play_base.h"

namespace {

using bridgescreen::BridgeTest;
using lumareef::Cell;

constexpr int kSampleStages = 5;

class BridgeWinningPlay : public BridgeTest, public ::testing::WithParamInterface<int> {};

TEST_P(BridgeWinningPlay, EachLineDrawnFromItsFirstBulbAlongItsSolutionClearsOnTheLast) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_NE(screen->game(), nullptr) << "stage " << stage << " was not built";
    EXPECT_EQ(screen->stageInfo()->m_nStage, stage);
    EXPECT_EQ(screen->fnIsTutorial(), stage == 1);

    const auto lines = game().board().lines;  // a copy: the clear hands the board on
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("colour " + std::to_string(lines[i].number));
        ASSERT_EQ(screen->clearState(), 0);
        draw(lines[i].cells);
        EXPECT_EQ(lineCells(lines[i].number), lines[i].cells);
        const bool last = i + 1 == lines.size();
        // Every join but the last rings the rising note, pitched by the lines drawn; the last one wins.
        EXPECT_EQ(risingNotes().size(), last ? i : i + 1);
        EXPECT_EQ(plays("sound/Win"), last ? 1 : 0);
    }
    EXPECT_EQ(screen->clearState(), 1);
    EXPECT_EQ(game().clearState(), 1);
    // This kind leaves the result-action flag alone.
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());

    // The glow flash on every joined bulb at once, gone after 0.87 s.
    const Cell firstBulb = lines.front().cells.front();
    const size_t withGlow = pics(firstBulb).m_pTile->getChildren().size();
    EXPECT_GE(withGlow, 2u);  // the bulb and its flash
    world.runFor(0.9);
    EXPECT_LT(pics(firstBulb).m_pTile->getChildren().size(), withGlow);

    // The board stays until 1 s, moves into the result layout until 1.5 s, then the panel takes the stage.
    const float scale = screen->boardNode()->getScale();
    EXPECT_FALSE(handedOver());
    world.runFor(0.2);
    EXPECT_NE(screen->boardNode()->getScale(), scale);
    EXPECT_EQ(screen->clearState(), 2);
    EXPECT_FALSE(handedOver());
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
    world.runFor(0.45);
    EXPECT_TRUE(handedOver());
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), target.scale);
    EXPECT_FLOAT_EQ(screen->boardNode()->getPositionY(), target.centreY);
    EXPECT_FALSE(screen->backdrop()->isVisible());
    EXPECT_EQ(plays("sound/Win"), 1);

    // Touches are ignored from the clear on.
    tap(lines.front().cells.front());
    EXPECT_EQ(lineCells(lines.front().number), lines.front().cells);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, BridgeWinningPlay, ::testing::Range(1, kSampleStages + 1),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
