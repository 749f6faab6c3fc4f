// The MazeDash screen: layout and turned boards, swipes and their steps, obstacles in pictures, hints and their
// charge, restarts, the tutorial's guidance and stages it cannot lay out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "engine/clipping_node.h"
#include "maze_dash_fixture.h"

namespace {

using lumareef::Cell;
using mazedashtest::MazeDashTest;
namespace md = lumareef::maze_dash;

constexpr const char* kCorridor = "5,1,5,0,0,0,0,0,0,0,1#2#2#2#2,0#1#2#3#4,0#0#0#0#0";
// Right along the bottom, up one, left along the top: three slides.
constexpr const char* kThreeSlides = "3,2,5,0,0,3,0,0,0,0,1#2#2#4#4#3,0#1#2#2#1#1,0#0#0#0#0#0";

float boardScaleK() { return GameMath::getShareGameMath()->fnScreenViewSizeScale(); }

TEST_F(MazeDashTest, ABoardFillsTheAreaCentredAndATurnedBoardKeepsItsPicturesUpright) {
    struct Case {
        const char* row;
        int columns;
    };
    const Case cases[] = {
        {nullptr, 8},  // the sample 8 x 8 spiral
        {"3,3,5,0,0,2,0,0,0,0,1#2#2#0#0#3#0#0#3,1#1#2#0#0#1#0#0#2,0#0#0#0#0#0#0#0#0", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        // The sample stages first: a stage table of the test's own replaces them.
        if (c.row != nullptr) {
            useStages({c.row});
            build(5);
        } else {
            ASSERT_NE(enter(8), nullptr);
        }
        ASSERT_NE(screen->game(), nullptr);
        ASSERT_TRUE(game().built());
        const float side = 640.f * boardScaleK();
        EXPECT_FLOAT_EQ(screen->boardNode()->getContentSize().width, side);
        EXPECT_FLOAT_EQ(screen->boardNode()->getScale() * float(c.columns) * 80.f, side);
        float minX = 1e9f, maxX = -1e9f;
        for (const tagMAZEDASHTILEINFO& t : screen->tiles()) {
            minX = std::min(minX, t.m_Pos.x);
            maxX = std::max(maxX, t.m_Pos.x);
            EXPECT_EQ(t.m_Pos.x, std::floor(t.m_Pos.x)) << "integer centring";
        }
        EXPECT_NEAR((minX + maxX) / 2.f, float(int(side / 2.f)), 1.f);
        EXPECT_EQ(screen->boardNode()->getPosition(), screen->homePoint());
        ASSERT_NE(screen->face().m_pClip, nullptr);
        EXPECT_EQ(screen->face().m_pClip->getLocalZOrder(), 7);
        EXPECT_EQ(screen->face().m_pClip->getPosition(), screen->tiles()[size_t(tile(face()))].m_Pos);
        if (c.row != nullptr) continue;
        // Stage 7 is drawn turned by 90 degrees: backs and the face turned back, the board turned.
        build(7);
        ASSERT_TRUE(game().built());
        EXPECT_FLOAT_EQ(screen->boardNode()->getRotation(), 90.f);
        for (const tagMAZEDASHTILEINFO& t : screen->tiles()) EXPECT_FLOAT_EQ(t.m_pBack->getRotation(), 270.f);
        EXPECT_FLOAT_EQ(screen->face().m_pMouth->getRotation(), 270.f);
        // Stage 5's arrows point along the map; its break block's back stays upright.
        build(5);
        int arrows = 0;
        for (size_t t = 0; t < screen->tiles().size(); ++t) {
            if (!md::isArrow(game().tiles()[t].obstacle)) continue;
            ++arrows;
            ASSERT_NE(screen->tiles()[t].m_pObject, nullptr);
            EXPECT_FLOAT_EQ(screen->tiles()[t].m_pObject->getRotation(), 0.f);
        }
        EXPECT_EQ(arrows, 2);
    }
}

TEST_F(MazeDashTest, ASwipeSlidesTheFaceOneCellAStepUntilTheCorridorEnds) {
    useStages({kCorridor});
    enter(5);
    // Input waits 0.3 s after the build.
    swipe(md::kRight);
    EXPECT_EQ(game().trail().size(), 1u);
    settle();
    // Too short, or as long across as along: nothing.
    for (const eng::Vec2 by : {eng::Vec2(40.f, 10.f), eng::Vec2(-30.f, 45.f), eng::Vec2(70.f, 70.f)}) {
        SCOPED_TRACE(by.x);
        swipeBy(by);
        world.step();
        EXPECT_EQ(game().trail().size(), 1u);
        EXPECT_FALSE(game().sliding());
    }
    swipeBy(mazedashtest::swipeVector(md::kRight));
    EXPECT_EQ(plays("sound/Move"), 1);
    EXPECT_EQ(face(), (Cell{1, 0}));
    ASSERT_NE(screen->face().m_pClip, nullptr);
    EXPECT_GT(screen->face().m_pClip->getNumberOfRunningActions(), 0u) << "the face moves over the step";
    ASSERT_NE(pictures({1, 0}).m_pMove, nullptr) << "the streak comes in";
    EXPECT_TRUE(pictures({0, 0}).m_pEnd->isVisible()) << "the start shows its end cap once left";
    // Steps 0.05 s apart: each next cell within the frames of 0.05 s and the one the step lands in.
    for (int k = 2; k <= 4; ++k) {
        world.runFor(0.04);
        EXPECT_EQ(face(), (Cell{k - 1, 0}));
        for (int frame = 0; frame < 2 && face() != Cell{k, 0}; ++frame) world.step();
        EXPECT_EQ(face(), (Cell{k, 0}));
    }
    world.runFor(0.04);
    EXPECT_FALSE(screen->cleared());
    for (int frame = 0; frame < 2 && !screen->cleared(); ++frame) world.step();
    EXPECT_TRUE(screen->cleared());
    EXPECT_TRUE(pictures({4, 0}).m_pEnd->isVisible());
    EXPECT_TRUE(pictures({2, 0}).m_pMiddle->isVisible());
    EXPECT_EQ(plays("sound/Move"), 1);
}

TEST_F(MazeDashTest, BreakBlocksKeysAndGatesShowWhatTheRulesDid) {
    // A break block stops the face in front of it and is entered by the next swipe.
    useStages({"4,1,5,0,0,2,1,0,0,0,1#2#2#3,0#1#2#1,0#0#0#1"});
    enter(5);
    settle();
    ASSERT_NE(pictures({3, 0}).m_pBlock.m_pBack, nullptr);
    EXPECT_EQ(pictures({3, 0}).m_pBlock.m_vecPiece.size(), 9u);
    swipe(md::kRight);
    EXPECT_EQ(face(), (Cell{2, 0}));
    EXPECT_EQ(plays("sound/Wall_Crash"), 1);
    EXPECT_EQ(pictures({3, 0}).m_pBlock.m_pBack->getOpacity(), 0);
    swipe(md::kRight);
    EXPECT_TRUE(screen->cleared());

    // The key opens both lock boxes at once; the slide goes on through them.
    useStages({"4,2,5,0,0,3,0,0,0,2,1#2#2#2#4#4#4#3,0#1#2#3#3#2#1#1,0#60#0#61#0#0#0#61"});
    build(5);
    settle();
    ASSERT_NE(pictures({1, 0}).m_pObject, nullptr) << "the key's picture";
    ASSERT_NE(pictures({3, 0}).m_pBlock.m_pLock, nullptr);
    EXPECT_EQ(pictures({3, 0}).m_pBlock.m_vecPiece.size(), 6u);
    swipe(md::kRight);
    EXPECT_EQ(face(), (Cell{3, 0}));
    EXPECT_EQ(plays("sound/Key_Pass"), 1);
    EXPECT_EQ(pictures({1, 0}).m_pObject, nullptr);
    EXPECT_EQ(game().tiles()[size_t(tile({3, 1}))].obstacle, md::kPlain);

    // A warp pair: six rings on each gate, 0.75 s apart; the face comes out of the other gate at once.
    useStages({"5,1,5,0,0,1,0,0,2,0,1#2#2#2#2,0#1#2#3#4,0#50#0#51#0"});
    build(5);
    ASSERT_NE(pictures({1, 0}).m_pObject, nullptr);
    const eng::Node* gate = pictures({1, 0}).m_pObject->getChildren().empty() ? nullptr : pictures({1, 0}).m_pObject->getChildren().front();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getChildren().size(), size_t(md::kWarpRings));
    settle();
    swipe(md::kRight);
    EXPECT_EQ(plays("sound/Gate_Pass"), 2);
    EXPECT_NE(pictures({1, 0}).m_pWarpTail, nullptr);
    EXPECT_NE(pictures({3, 0}).m_pWarpTail, nullptr);
    EXPECT_EQ(face(), (Cell{4, 0}));
    EXPECT_EQ(game().tiles()[size_t(tile({1, 0}))].obstacle, md::kPlain);
    EXPECT_EQ(game().tiles()[size_t(tile({3, 0}))].obstacle, md::kPlain);

    // An arrow on the start tile swiped toward the edge: the slide ends there.
    useStages({"3,1,5,0,0,1,0,1,0,0,1#2#2,0#1#2,102#0#0"});
    build(5);
    settle();
    swipe(md::kLeft);
    EXPECT_EQ(game().trail().size(), 1u);
    EXPECT_FALSE(game().sliding());
}

TEST_F(MazeDashTest, HintsReplayTheSolutionSlidesAndChargeOnlyWhenTheyReveal) {
    useStages({kThreeSlides});
    enter(5);
    settle();
    coins(50);
    screen->fnHint(100);  // short of coins: refused, nothing opens
    EXPECT_EQ(game().hintLevel(), 0);
    EXPECT_EQ(coins(), 50);
    coins(1000);
    screen->fnHint(100);
    EXPECT_EQ(coins(), 900);
    EXPECT_EQ(reports("use_hint_100"), 1);
    EXPECT_EQ(game().hintLevel(), 1);
    EXPECT_TRUE(game().live()) << "a lone revealed slide runs live";
    EXPECT_EQ(face(), (Cell{1, 0}));
    world.runFor(0.2);
    EXPECT_EQ(face(), (Cell{2, 0}));
    // The second hint: the first slide silent (done at once), the second live.
    screen->fnHint(100);
    EXPECT_EQ(game().hintLevel(), 2);
    EXPECT_EQ(game().trail().size(), 4u) << "slide 1 at once, slide 2's first step";
    world.runFor(0.2);
    EXPECT_EQ(face(), (Cell{2, 1}));
    // A restart replays both.
    lumareef::kMazeDashKind.restart(*screen);
    EXPECT_EQ(game().hintLevel(), 2);
    world.runFor(0.3);
    EXPECT_EQ(face(), (Cell{2, 1}));
    EXPECT_EQ(coins(), 800);
    // The third reveals the last slide: the stage clears; a fourth is refused without a charge.
    screen->fnHint(100);
    EXPECT_EQ(coins(), 700);
    for (int frame = 0; frame < 60 && !screen->cleared(); ++frame) world.step();
    EXPECT_TRUE(screen->cleared());
    screen->fnHint(100);
    EXPECT_EQ(coins(), 700);

    // Off the solution onto the last group: the level stops one short of the groups, the last slide stays live.
    build(5);
    settle();
    swipe(md::kUp);
    ASSERT_EQ(face(), (Cell{0, 1}));
    screen->fnHint(100);
    EXPECT_EQ(game().hintLevel(), 3);
    EXPECT_FALSE(screen->cleared()) << "the last revealed slide runs at its speed";
    screen->fnHint(100);  // every slide is revealed: free
    EXPECT_EQ(coins(), 600);
    for (int frame = 0; frame < 60 && !screen->cleared(); ++frame) world.step();
    EXPECT_TRUE(screen->cleared());
    // The next stage starts without hints.
    useStages({kThreeSlides, "3,2,6,0,0,3,0,0,0,0,1#2#2#4#4#3,0#1#2#2#1#1,0#0#0#0#0#0"});
    build(6);
    EXPECT_EQ(game().hintLevel(), 0);
}

TEST_F(MazeDashTest, OnATurnedBoardTheReplayFollowsTheMap) {
    enter(7);
    coins(1000);
    screen->fnHint(100);
    world.runFor(0.5);
    std::vector<md::Group> groups = game().stage().groups;
    size_t covered = 0;
    for (const md::Group& g : groups)
        if (g.number <= 2) covered += g.cells.size();
    EXPECT_EQ(game().trail().size(), covered);
}

TEST_F(MazeDashTest, TutorialStagesMoveOnlyTheShownWayWithTheHandAndCaption) {
    enter(1);
    ASSERT_TRUE(screen->fnIsTutorial());
    ASSERT_NE(screen->tutorialHand(), nullptr);
    EXPECT_EQ(screen->tutorialHand()->getLocalZOrder(), 11);
    EXPECT_EQ(screen->tutorialHand()->getAnchorPoint(), eng::Vec2(0.16875f, 0.74375f));
    const eng::Size board = screen->boardNode()->getContentSize();
    EXPECT_EQ(game().tutorialDirect(), md::kRight);
    EXPECT_EQ(screen->tutorialHand()->getPosition(), eng::Vec2(0.3f * board.width, 0.1f * board.height));
    settle();
    coins(1000);
    hub->fnHint();
    EXPECT_EQ(coins(), 1000) << "no hint on a tutorial stage";
    swipe(md::kLeft);
    swipe(md::kUp);
    EXPECT_EQ(game().trail().size(), 1u);
    swipe(md::kRight);
    EXPECT_TRUE(screen->cleared());
    EXPECT_EQ(plays("sound/Move"), 0);
    EXPECT_EQ(screen->tutorialHand(), nullptr);
    // Stage 3 turns the hand with the next slide's direction.
    build(3);
    settle();
    ASSERT_EQ(game().tutorialDirect(), md::kRight);
    swipe(md::kRight);
    ASSERT_EQ(game().tutorialDirect(), md::kUp);
    world.step();
    EXPECT_EQ(screen->tutorialHand()->getPosition(), eng::Vec2(0.5f * board.width, 0.f));
    // Stage 4 plays without guidance.
    build(4);
    EXPECT_FALSE(screen->fnIsTutorial());
    EXPECT_EQ(screen->tutorialHand(), nullptr);
}

TEST_F(MazeDashTest, StagesThatCannotBeLaidOutBuildAnEmptyBoardAndAMissingTileSizeFallsBackToTheArt) {
    struct Case {
        const char* row;
        const char* line;
    };
    const Case cases[] = {
        {"3,1,5,0,0,0,0,0,0,0,0#0#0,0#0#0,0#0#0", "no tiles"},
        {"0,0,5,0,0,0,0,0,0,0,,,", "###"},
        {"3,1,5,0,0,1,0,0,0,0,2#2#2,0#1#2,0#0#0", "###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        useStages({c.row});
        ASSERT_NE(enter(5), nullptr);
        EXPECT_TRUE(world.logged(c.line));
        EXPECT_TRUE(screen->tiles().empty());
        EXPECT_EQ(screen->face().m_pClip, nullptr);
        swipeBy(mazedashtest::swipeVector(md::kRight));
        world.runFor(0.5);
        screen->fnHint(0);
        EXPECT_FALSE(screen->cleared());
    }
    // A stage the table does not hold: the board stays empty.
    useStages({kCorridor});
    build(6);
    EXPECT_EQ(screen->game(), nullptr);
    // Without the tile picture the board is laid out for 80-unit tiles.
    useStages({kCorridor});
    dropFrames([](const std::string& frame) { return frame == "mazed_block_back_a.png"; });
    build(5);
    ASSERT_TRUE(game().built());
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale() * 5.f * 80.f, 640.f * boardScaleK());
}

}  // namespace
