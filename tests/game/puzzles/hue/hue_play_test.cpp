// The Hue screen in play: every sample stage won by drags, the start animation, the drag and drop, the tutorial
// hand and the clear with its waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "base/game_math.h"
#include "engine/log.h"
#include "hue_fixture.h"
#include "play/game_play_ui.h"
#include "play/game_result.h"

namespace {

using huetest::HueTest;
namespace hue = lumareef::hue;

constexpr double kFrame = 1.0 / 64;

// --- every sample stage, won by play ---

// The start animation shuffles the free tiles at random, so the drags are read off the board as it stands: each
// wrong cell in board order gets its colour from the tile that holds it.
struct SampleStage {
    int stage;
    int columns, rows, locked;
};

class HueSampleStageTest : public HueTest, public ::testing::WithParamInterface<SampleStage> {};

TEST_P(HueSampleStageTest, IsWonByDraggingEachWrongCellsColourOntoItAndHandsTheClearOver) {
    const SampleStage want = GetParam();
    enter(want.stage);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(grid().size, (lumareef::BoardSize{want.columns, want.rows}));
    EXPECT_EQ(int(grid().tiles.size() - hue::freeTiles(grid()).size()), want.locked);
    EXPECT_EQ(screen->getCurrentStage(), want.stage);
    EXPECT_EQ(screen->fnIsTutorial(), want.stage == 1);
    untilPlayable();
    ASSERT_FALSE(hue::solved(grid())) << hue::dump(grid());

    ASSERT_EQ(solveByDrags(true), 1);
    EXPECT_FALSE(ui()->getResultAction());
    EXPECT_EQ(screen->getClearState(), 0u);
    const int last = hue::misplaced(grid())[0];
    world.drag(at(holderOf(last)), at(last), 4);

    // The winning drop: the solved test is true, the result panel is told at once, nothing else yet.
    EXPECT_TRUE(hue::solved(grid()));
    EXPECT_TRUE(ui()->getResultAction());
    EXPECT_EQ(screen->getClearState(), 1u);
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->getBoard());
    double winAt = -1, waveAt = -1, handOverAt = -1;
    for (int frame = 1; frame <= 3 * 64; ++frame) {
        world.step();
        const double t = frame * kFrame;
        if (winAt < 0 && plays("sound/Win") == 1) winAt = t;
        if (waveAt < 0 && screen->getClearState() == 2) waveAt = t;
        if (handOverAt < 0 && !ui()->getGamePlayUI()->isVisible()) handOverAt = t;
    }
    EXPECT_NEAR(winAt, 0.2, 2.5 * kFrame);
    EXPECT_NEAR(waveAt, 1.7, 3.5 * kFrame);
    // The panel hides half a second after the hand-over and shows the result panel.
    EXPECT_NEAR(handOverAt, 1.7 + 0.5, 3.5 * kFrame);
    ASSERT_NE(ui()->getGameResult(), nullptr);
    EXPECT_TRUE(ui()->getGameResult()->isVisible());
    // The board has moved into the result layout.
    EXPECT_FLOAT_EQ(screen->getBoard()->getScale(), target.scale);
    EXPECT_FLOAT_EQ(screen->getBoard()->getPositionY(), target.centreY);
    // The waves repeat; the win is played once.
    world.runFor(5);
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_EQ(screen->getClearState(), 2u);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, HueSampleStageTest,
                         ::testing::Values(SampleStage{1, 4, 4, 4}, SampleStage{2, 4, 5, 6}, SampleStage{3, 5, 6, 8},
                                           SampleStage{4, 6, 8, 7}, SampleStage{5, 8, 10, 9}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

// --- the start animation ---

TEST_F(HueTest, StageOneShrinksItsFreeTilesShufflesThemAndGrowsThemBackBeforeInputOpens) {
    enter(1);
    ASSERT_EQ(screen->getTiles().size(), 16u);
    const std::vector<lumareef::Rgb> answer = grid().answer;
    const std::vector<int> free = hue::freeTiles(grid());
    ASSERT_EQ(free, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}));
    const eng::Size cell = tile(0).m_CellSize;
    EXPECT_FLOAT_EQ(cell.width, 678.f / 4);
    EXPECT_FLOAT_EQ(cell.height, 816.f / 4);
    EXPECT_TRUE(screen->getInputLock());
    EXPECT_TRUE(hue::solved(grid()));  // the player sees the solved board first
    for (int corner : {0, 3, 12, 15}) EXPECT_NE(tile(corner).m_pLockDot, nullptr) << corner;
    EXPECT_EQ(tile(1).m_pLockDot, nullptr);

    // d = 3 / 16 = 0.1875 s: free tile k starts shrinking at 0.5 + d k and is gone 0.3 s later.
    world.runFor(0.5 + 0.3 + 2 * kFrame);
    EXPECT_FLOAT_EQ(tile(1).m_pTile->getScaleX(), 0.f);
    EXPECT_GT(tile(2).m_pTile->getScaleX(), 0.f);
    world.runFor(0.1875 * 11);  // past the last free tile's shrink, before the shuffle at 3.05 s
    for (int i : free) EXPECT_FLOAT_EQ(tile(i).m_pTile->getScaleX(), 0.f) << i;
    EXPECT_EQ(grid().tiles[1].colour, answer[1]);
    for (int corner : {0, 3, 12, 15}) EXPECT_FLOAT_EQ(tile(corner).m_pTile->getScaleX(), cell.width);

    runUntil(3.1);
    // Shuffled among the free tiles: the same colours, in another order; locked tiles keep theirs.
    EXPECT_FALSE(hue::solved(grid()));
    std::vector<lumareef::Rgb> before, after;
    for (int i : free) {
        before.push_back(answer[size_t(i)]);
        after.push_back(grid().tiles[size_t(i)].colour);
        const eng::Color3B tint = tile(i).m_pTile->getColor();
        EXPECT_EQ((lumareef::Rgb{tint.r, tint.g, tint.b}), grid().tiles[size_t(i)].colour) << i;
    }
    const auto order = [](lumareef::Rgb a, lumareef::Rgb b) {
        return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
    };
    std::sort(before.begin(), before.end(), order);
    std::sort(after.begin(), after.end(), order);
    EXPECT_EQ(before, after);
    for (int corner : {0, 3, 12, 15}) EXPECT_EQ(grid().tiles[size_t(corner)].colour, answer[size_t(corner)]);

    // Input opens at 0.5 + (2.25 + 0.3) * 2 = 5.6 s, the tiles grown back to their cells.
    runUntil(5.55);
    EXPECT_TRUE(screen->getInputLock());
    runUntil(5.65);
    EXPECT_FALSE(screen->getInputLock());
    runUntil(5.7);
    for (int i : free) EXPECT_FLOAT_EQ(tile(i).m_pTile->getScaleX(), cell.width) << i;
    EXPECT_EQ(screen->getClearState(), 0u);
}

struct FewFree {
    const char* name;
    const char* lock;
};

class HueFewFreeTilesTest : public HueTest, public ::testing::WithParamInterface<FewFree> {};

TEST_P(HueFewFreeTilesTest, TheShuffleLeavesTheBoardSolvedAndTheFirstDropBackOntoItsCellWins) {
    useStages({"2,4,1,1,0#0#0,200#0#0,0#0#0,200#0#0"}, {GetParam().lock});
    enter(2);
    ASSERT_EQ(screen->getTiles().size(), 4u);
    untilPlayable();
    EXPECT_TRUE(hue::solved(grid()));
    EXPECT_EQ(screen->getClearState(), 0u);  // the start itself does not check
    // A drop back onto its own cell returns the tile and still runs the win check.
    world.touchDown(at(1));
    world.touchMove(at(1) + eng::Vec2(20.f, 30.f));
    world.touchMove(at(1));
    world.touchUp(at(1));
    EXPECT_EQ(screen->getClearState(), 1u);
    EXPECT_TRUE(ui()->getResultAction());
}

INSTANTIATE_TEST_SUITE_P(FreeTiles, HueFewFreeTilesTest,
                         ::testing::Values(FewFree{"One", "1,4,1,0#2#3"}, FewFree{"Two", "1,4,1,0#3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the drag ---

TEST_F(HueTest, APickedTileGrowsFollowsTheFingerAndSwapsWithTheFreeTileItIsDroppedOn) {
    enter(1);
    untilPlayable();
    const eng::Size cell = tile(1).m_CellSize;
    eng::Sprite* first = tile(1).m_pTile;
    eng::Sprite* second = tile(2).m_pTile;
    const lumareef::Rgb firstColour = grid().tiles[1].colour, secondColour = grid().tiles[2].colour;

    world.touchDown(at(1));
    ASSERT_EQ(screen->getPickedTile(), &tile(1));
    EXPECT_EQ(first->getLocalZOrder(), 5);
    world.runFor(0.2);
    EXPECT_FLOAT_EQ(first->getScaleX(), 1.2f * cell.width);
    EXPECT_FLOAT_EQ(first->getScaleY(), 1.2f * cell.height);
    world.touchMove(at(1) + eng::Vec2(30.f, 40.f));
    EXPECT_EQ(first->getPosition(), tile(1).m_Centre + eng::Vec2(30.f, 40.f));
    world.touchMove(at(2));
    world.clearLog();
    world.touchUp(at(2));

    // The records keep their cells; sprites and colours changed places.
    EXPECT_EQ(tile(2).m_pTile, first);
    EXPECT_EQ(tile(1).m_pTile, second);
    EXPECT_EQ(grid().tiles[2].colour, firstColour);
    EXPECT_EQ(grid().tiles[1].colour, secondColour);
    EXPECT_EQ(screen->getPickedTile(), nullptr);
    EXPECT_EQ(plays("sound/Bulb"), 1);  // "sound/foward" in this state
    // The pushed-out tile starts a fifth of the way from its new cell toward the drop, under the others.
    const GameMath* math = GameMath::getShareGameMath();
    const float angle = 360.f - math->fnDegreeOfPointInPoint(tile(1).m_Centre, tile(2).m_Centre);
    EXPECT_EQ(second->getPosition(), math->fnGetCoordinates(tile(1).m_Centre, angle, 0.2f * cell.width));
    EXPECT_EQ(second->getPosition(), tile(1).m_Centre + eng::Vec2(33.f, 0.f));
    EXPECT_EQ(second->getLocalZOrder(), 0);
    char line[64];
    std::snprintf(line, sizeof line, "### %f ###", double(angle));
    EXPECT_TRUE(world.logged(line)) << line;

    world.runFor(0.2 + kFrame);
    EXPECT_EQ(first->getPosition(), tile(2).m_Centre);
    EXPECT_EQ(second->getPosition(), tile(1).m_Centre);
    EXPECT_FLOAT_EQ(first->getScaleX(), cell.width);
    EXPECT_EQ(first->getLocalZOrder(), 1);
    EXPECT_EQ(second->getLocalZOrder(), 1);
}

TEST_F(HueTest, ADropOnItselfOrOffTheBoardReturnsTheTileAndOnAFixedTileShakesThatTileTwice) {
    enter(1);
    untilPlayable();
    struct Case {
        const char* name;
        eng::Vec2 drop;
        int shaken;  // -1: none
    };
    const Case cases[] = {
        {"itself", at(5), -1},
        {"off the board", {360.f, 120.f}, -1},
        {"a locked corner", at(0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<hue::Tile> before = grid().tiles;
        eng::Sprite* sprite = tile(5).m_pTile;
        const int sounds = plays("sound/Bulb");
        world.drag(at(5), c.drop, 4);
        EXPECT_EQ(tile(5).m_pTile, sprite);
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(grid().tiles[i].colour, before[i].colour) << i;
        EXPECT_EQ(plays("sound/Bulb"), sounds + 1);
        if (c.shaken >= 0) {
            eng::Sprite* fixed = tile(c.shaken).m_pTile;
            // 10 degrees over 0.1 s, -20 over 0.2 s, 10 over 0.1 s; a frame of slack for the drag's last frame.
            world.runFor(0.1);
            EXPECT_NEAR(fixed->getRotation(), 10.f, 1.6f);
            world.runFor(0.2);
            EXPECT_NEAR(fixed->getRotation(), -10.f, 3.2f);
            world.runFor(0.1 + 0.4 + 2 * kFrame);  // the second of the two shakes ends back straight
            EXPECT_NEAR(fixed->getRotation(), 0.f, 0.01f);
            EXPECT_EQ(fixed->getNumberOfRunningActions(), 0u);
        }
        world.runFor(0.25);
        EXPECT_EQ(sprite->getPosition(), tile(5).m_Centre);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), tile(5).m_CellSize.width);
        EXPECT_EQ(sprite->getLocalZOrder(), 1);
        EXPECT_EQ(screen->getClearState(), 0u);
    }
    // A locked tile is never picked up.
    world.touchDown(at(3));
    EXPECT_EQ(screen->getPickedTile(), nullptr);
    world.touchUp(at(3));
}

TEST_F(HueTest, TouchesDoNothingWhileTheStartAnimationRuns) {
    enter(1);
    world.runFor(4);
    const std::vector<hue::Tile> before = grid().tiles;
    world.drag(at(1), at(2), 4);
    EXPECT_EQ(screen->getPickedTile(), nullptr);
    EXPECT_EQ(grid().tiles[1].colour, before[1].colour);
    EXPECT_EQ(plays("sound/Bulb"), 0);
}

// --- the tutorial hand ---

TEST_F(HueTest, OnStageOneTheHandShowsTheFirstWrongCellsSwapAndFollowsEachDrop) {
    enter(1);
    EXPECT_EQ(screen->getTutorialHand(), nullptr);
    untilPlayable();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        eng::Sprite* hand = screen->getTutorialHand();
        ASSERT_NE(hand, nullptr);
        const std::optional<hue::Pointer> pointer = hue::tutorialPointer(grid());
        ASSERT_TRUE(pointer.has_value());
        EXPECT_EQ(pointer->to, hue::misplaced(grid())[0]);  // the first wrong cell in board order
        EXPECT_EQ(hand->getParent(), screen->getBoard());
        EXPECT_EQ(hand->getLocalZOrder(), 6);
        EXPECT_EQ(hand->getAnchorPoint(), eng::Vec2(0.16875f, 0.74375f));
        EXPECT_TRUE(hand->isVisible());
        EXPECT_EQ(hand->getPosition(), tile(pointer->from).m_Centre);
        EXPECT_LE(hand->getOpacity(), 8);  // at most a frame into its fade-in (the drag ends with a frame)
        // 0.5 s in, 1 s to the wrong cell, 0.5 s out, then from the start again.
        world.runFor(0.5);
        EXPECT_EQ(hand->getOpacity(), 255);
        world.runFor(1.0);
        EXPECT_EQ(hand->getPosition(), tile(pointer->to).m_Centre);
        world.runFor(0.5 + 2 * kFrame);
        EXPECT_EQ(hand->getPosition(), tile(pointer->from).m_Centre);
        world.drag(at(pointer->from), at(pointer->to), 4);  // the hand starts over at the drop
    }
    solveByDrags();
    ASSERT_TRUE(hue::solved(grid()));
    EXPECT_FALSE(screen->getTutorialHand()->isVisible());
    EXPECT_EQ(screen->getTutorialHand()->getNumberOfRunningActions(), 0u);
}

TEST_F(HueTest, LaterStagesShowNoHand) {
    enter(2);
    untilPlayable();
    dragTile(hue::misplaced(grid())[0], hue::misplaced(grid())[1]);
    EXPECT_EQ(screen->getTutorialHand(), nullptr);
}

// --- the clear ---

TEST_F(HueTest, TheClearFlashesThenSweepsDiagonalWavesFromTheTopLeftEveryTwoPointOneSeconds) {
    enter(1);
    untilPlayable();
    ASSERT_EQ(solveByDrags(true), 1);
    const int last = hue::misplaced(grid())[0];
    world.drag(at(holderOf(last)), at(last), 4);
    ASSERT_EQ(screen->getClearState(), 1u);
    const double won = elapsed();
    const auto opacityAt = [&](int cell) { return int(tile(cell).m_pGlow->getOpacity()); };

    runUntil(won + 0.2 + 0.1 + 2 * kFrame);  // the flash at its height
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(tile(i).m_pFlash->isVisible()) << i;
        EXPECT_NEAR(tile(i).m_pFlash->getOpacity(), 178, 2) << i;
        EXPECT_FALSE(tile(i).m_pGlow->isVisible()) << i;
    }
    for (int corner : {0, 3, 12, 15}) EXPECT_FALSE(tile(corner).m_pLockDot->isVisible());

    // The first wave: the top-left cell (0, 3) at its height 0.2 s after 1.7 s, the bottom-right (3, 0) 0.6 s later.
    for (int sweep = 0; sweep < 2; ++sweep) {
        SCOPED_TRACE(sweep);
        const double start = won + 1.7 + 2.1 * sweep;
        runUntil(start + 0.2 + kFrame);
        EXPECT_EQ(screen->getClearState(), 2u);
        // Each delay waits for the frame after the one that started it: a frame or two of slack per sweep.
        EXPECT_NEAR(opacityAt(12), 178, 16);
        EXPECT_EQ(opacityAt(3), 0);
        EXPECT_GT(opacityAt(8), 0);  // one diagonal behind, on its way in
        EXPECT_LT(opacityAt(8), 150);
        runUntil(start + 0.6 + 0.2 + kFrame);
        EXPECT_NEAR(opacityAt(3), 178, 16);
        runUntil(start + 0.6 + 1.0 + 3 * kFrame);
        EXPECT_EQ(opacityAt(3), 0);
    }
    EXPECT_EQ(plays("sound/Win"), 1);
}

}  // namespace
