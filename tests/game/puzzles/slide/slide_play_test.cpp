// Slide played through the screen's drags: every sample stage won by the fewest one-cell moves, the lit line the
// stored solution, the clear's timeline and the hand-over to the result panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_ui_mgr.h"
#include "slide_fixture.h"

namespace {

using lumareef::Cell;
using slidetest::SlideTest;
namespace slide = lumareef::slide;

constexpr int kSampleStages = 6;

// SlideTest already brings in the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class SlideWinningPlay : public SlideTest, public ::testing::WithParamInterface<int> {};

TEST_P(SlideWinningPlay, TheFewestMovesLightTheStoredLineAndHandTheStageOver) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_EQ(screen->getCurrentStage(), stage);
    ASSERT_FALSE(board().tiles.empty()) << "stage " << stage << " was not built";
    EXPECT_FALSE(screen->cleared());
    // The search plays on copies, so the screen's board stays as entered. It gives nothing when no
    // reachable layout lights the end or its 500,000-layout cap is hit, and an empty list when the
    // entry layout is already lit.
    const std::optional<std::vector<slidetest::Step>> steps = slidetest::solve(board());
    ASSERT_TRUE(steps.has_value()) << "no layout lights the end";
    ASSERT_FALSE(steps->empty());
    if (stage == 1) {
        ASSERT_EQ(steps->size(), 1u);
        EXPECT_EQ(steps->front().from, screen->tutorialCell()) << "the hand shows the block to drag";
    }
    // Steps name cells, not blocks, so each holds only after the ones before it have been played.
    // The search is breadth first, so no layout before the last can be lit.
    for (size_t i = 0; i < steps->size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i + 1));
        ASSERT_FALSE(screen->cleared()) << "lit before the last move";
        // Copied by value: the drag exchanges the block's fields between the two tiles, and a
        // reference would then read what came back from the target cell.
        const slide::Tile before = rules((*steps)[i].from);
        // On the lighting move the drag returns without stepping the world, which keeps the
        // clear's time at 0 for the delay measured below.
        slideBlock((*steps)[i].from, (*steps)[i].to);
        EXPECT_EQ(rules((*steps)[i].to).line, before.line);
        EXPECT_EQ(rules((*steps)[i].to).block, before.block);
        if (!screen->cleared()) {
            EXPECT_EQ(screen->moves().moves().size(), i + 1);
        }
    }
    ASSERT_TRUE(screen->cleared());
    EXPECT_EQ(plays("sound/Win"), 2) << "the end bulb and the clear, in the same moment";
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_EQ(screen->tutorialHand(), nullptr);

    // The lit line covers exactly the stored solution cells, with their stored line kinds.
    const slide::Walk walk = slide::walkOf(board());
    ASSERT_TRUE(walk.reachesEnd);
    // The walk lists tiles from the start onwards, the stored cells come in board order, so the
    // walk's are sorted before comparing.
    std::vector<int> lit = walk.reached, stored;
    for (size_t i = 0; i < board().tiles.size(); ++i)
        if (board().tiles[i].solutionCell) stored.push_back(int(i));
    std::sort(lit.begin(), lit.end());
    EXPECT_EQ(lit, stored);
    for (int t : walk.reached) EXPECT_EQ(board().tiles[size_t(t)].line, board().tiles[size_t(t)].solutionLine);
    // Fills cover the pieces between start and end: a lit row of four reaches four tiles but has
    // two fills.
    for (const slide::Fill& fill : walk.fills) {
        EXPECT_TRUE(screen->tiles()[size_t(fill.tile)].m_bLight);
        ASSERT_NE(screen->tiles()[size_t(fill.tile)].m_pLineOn, nullptr);
        EXPECT_TRUE(screen->tiles()[size_t(fill.tile)].m_pLineOn->isVisible());
    }

    // The board starts moving at the end bulb's delay plus 0.5 s, 0.5 s later when blocks fly.
    bool flies = false;
    for (size_t i = 0; i < board().tiles.size(); ++i) {
        const slide::Tile& t = board().tiles[i];
        flies = flies || (t.block != slide::kNoBlock && !t.isStartCell() && !t.isEndCell() && !screen->tiles()[i].m_bLight);
    }
    // With two pieces between start and end, the end delay is 0.2 + 2 * 0.13 = 0.46 s, so d is
    // 0.96 s, or 1.46 s when blocks fly.
    const double d = double(walk.endDelay) + 0.5 + (flies ? 0.5 : 0.0);
    EXPECT_NEAR(screen->boardMoveDelay(), d, 1e-4);
    const double took = runToHandOver();
    EXPECT_NEAR(took, d, 0.04);
    // Taken before the board's move runs on, so the settled scale and height are held against a
    // prediction.
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
    world.runFor(0.55);
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), target.scale);
    EXPECT_FLOAT_EQ(screen->boardNode()->getPositionY(), target.centreY);
    // The start and end glows twinkle.
    for (size_t i = 0; i < board().tiles.size(); ++i)
        if (board().tiles[i].isStartCell() || board().tiles[i].isEndCell()) {
            const eng::Sprite* glow = screen->tiles()[i].m_pGlowB;
            ASSERT_NE(glow, nullptr);
            EXPECT_TRUE(glow->isVisible());
            // Visibility alone would also pass for a still glow; a running action shows it is
            // animated.
            EXPECT_GT(glow->getNumberOfRunningActions(), 0u);
        }
    world.runFor(0.6);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(plays("sound/Win"), 2) << "the clear runs once";
}

// Range leaves out its end, hence the + 1: Range(1, 7) gives Stage1 to Stage6.
INSTANTIATE_TEST_SUITE_P(SampleStages, SlideWinningPlay, ::testing::Range(1, kSampleStages + 1),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
