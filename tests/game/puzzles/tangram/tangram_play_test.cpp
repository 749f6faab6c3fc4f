// Tangram played through the screen's touches: every sample stage won piece by piece, the clear's timeline and the
// hand-over to the result panel.
#include <gtest/gtest.h>

#include "core/game_ui_mgr.h"
#include "data/records/placement_stage_records.h"
#include "engine/director.h"
#include "tangram_fixture.h"

namespace {

using lumareef::Cell;
using tangramtest::TangramTest;

constexpr int kSampleStages = 6;

class TangramWinningPlay : public TangramTest, public ::testing::WithParamInterface<int> {};

TEST_P(TangramWinningPlay, EveryPieceCarriedOntoItsAnswerClearsTheStageAndHandsItOver) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_NE(screen->stageInfo(), nullptr) << "stage " << stage << " was not built";
    EXPECT_EQ(screen->stageData()->m_nStage, stage);
    std::vector<size_t> order;
    for (size_t i = 0; i < pieces().size(); ++i)
        if (!piece(i).m_bSpare) order.push_back(i);
    ASSERT_FALSE(order.empty());
    int drops = 0;
    for (size_t n = 0; n < order.size(); ++n) {
        const size_t i = order[n];
        SCOPED_TRACE(::testing::Message() << "piece " << piece(i).m_nID);
        if (stage == 1) {
            EXPECT_EQ(screen->tutorialObjectID(), piece(i).m_nID);
        }
        ASSERT_FALSE(screen->complete()) << "cleared before the last piece";
        place(i, {3.f, -4.f});  // a little off: the hit boxes take it
        ++drops;
        EXPECT_EQ(plays("sound/Bulb"), drops);
        ASSERT_TRUE(screen->onBoard(piece(i)));
        EXPECT_EQ(piece(i).m_vecCurrent, piece(i).m_vecAnswer);
        // The drawing sits on the lattice.
        const std::vector<eng::Vec2> drawn = drawnVertices(piece(i));
        for (size_t v = 0; v < drawn.size(); ++v) {
            const lumareef::PlanePoint p = lattices().board.realOf(piece(i).m_vecAnswer[v]);
            EXPECT_NEAR(drawn[v].x, p.x, 0.01f);
            EXPECT_NEAR(drawn[v].y, p.y, 0.01f);
        }
    }
    // The clear at time 0 of the last drop.
    ASSERT_TRUE(screen->complete());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_FALSE(screen->trayNode()->isVisible());
    EXPECT_EQ(screen->tutorialHand(), nullptr);
    EXPECT_FALSE(handedOver());
    const eng::Sprite* flash = piece(order.back()).m_pScreen;
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isVisible());
    // Touches are ignored from the win on.
    const std::vector<Cell> before = piece(order.front()).m_vecCurrent;
    world.touchDown(grabPoint(piece(order.front())));
    world.step();
    EXPECT_EQ(screen->selectObject(), nullptr);
    world.touchUp(grabPoint(piece(order.front())));
    world.step();
    EXPECT_EQ(piece(order.front()).m_vecCurrent, before);
    // The flash peaks at 0.3 s, holds, and is out at 1.3 s.
    world.runFor(0.35);
    EXPECT_NEAR(flash->getOpacity(), 178, 3);
    world.runFor(1.0);
    EXPECT_EQ(flash->getOpacity(), 0);
    EXPECT_EQ(screen->trayBand()->getOpacity(), 0);
    EXPECT_FALSE(handedOver());
    const eng::Vec2 home = screen->boardNode()->getPosition();
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), 1.f);
    const double took = runToHandOver();
    EXPECT_NEAR(took, 2.1 - 1.35 - 1.0 / 60.0 * 2, 0.06) << "the hand-over at 2.1 s";
    // The shimmer runs from 1.6 s; the board moves into the result layout over 0.5 s from 2.1 s.
    EXPECT_GT(flash->getNumberOfRunningActions(), 0u);
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
    world.runFor(0.6);
    EXPECT_NEAR(screen->boardNode()->getScale(), target.scale, 1e-3);
    EXPECT_NEAR(screen->boardNode()->getPositionY(), target.centreY, 0.5);
    EXPECT_FLOAT_EQ(screen->boardNode()->getPositionX(), home.x);
    EXPECT_EQ(plays("sound/Win"), 1);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, TangramWinningPlay, ::testing::Range(1, kSampleStages + 1));

}  // namespace
