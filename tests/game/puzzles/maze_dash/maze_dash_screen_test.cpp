// The MazeDash screen: layout and turned boards, swipes and their steps, obstacles in pictures, hints and their
// charge, restarts, the tutorial's guidance and stages it cannot lay out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "engine/clipping_node.h"
#include "engine/random.h"
#include "engine/sprite_frame.h"
#include "maze_dash_fixture.h"
#include "puzzles/maze_dash/maze_dash_pictures.h"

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
    ASSERT_EQ(gate->getChildren().size(), size_t(md::kWarpRings));
    // Ring k first shows 0.75 k s after the build.
    std::vector<double> firstSeen(gate->getChildren().size(), -1.0);
    for (int frame = 0; frame < 260; ++frame) {
        for (size_t k = 0; k < firstSeen.size(); ++k)
            if (firstSeen[k] < 0.0 && gate->getChildren()[k]->getOpacity() > 0) firstSeen[k] = sinceBuilt();
        world.step();
    }
    for (size_t k = 0; k < firstSeen.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(firstSeen[k], 0.75 * double(k), 2.0 / 64);
    }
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
    EXPECT_TRUE(pictures({0, 0}).m_pStart->isVisible()) << "the face never left its start";
}

// A spark's state in one frame.
struct SparkSample {
    eng::Vec2 at;
    int opacity = 0;
};

// A gate pair on a corridor: (2, 0) stays off the trail, so the stage does not clear after the warp.
constexpr const char* kWarpPair = "5,1,5,0,0,1,0,0,2,0,1#2#2#2#2,0#1#2#3#4,0#50#0#51#0";

TEST_F(MazeDashTest, AWarpLeavesATailWithTwentySparksOnEachGateUntilTheBoardIsBuiltAgain) {
    useStages({kWarpPair});
    enter(5);
    settle();
    eng::Random& random = eng::Random::instance();
    random.clearDraws();
    random.setRecording(true);
    swipeBy(mazedashtest::swipeVector(md::kRight));
    for (int frame = 0; frame < 30 && pictures({1, 0}).m_pWarpTail == nullptr; ++frame) world.step();
    const tagMAZEDASHTILEINFO& gate = pictures({1, 0});
    const tagMAZEDASHTILEINFO& exit = pictures({3, 0});
    ASSERT_NE(gate.m_pWarpTail, nullptr);
    ASSERT_NE(exit.m_pWarpTail, nullptr);
    eng::SpriteFrame* tailFrame = eng::SpriteFrameCache::instance().getSpriteFrameByName("mazed_spe_warp_tail.png");
    eng::SpriteFrame* sparkFrame = eng::SpriteFrameCache::instance().getSpriteFrameByName("mazed_spe_warp_particle_texture.png");
    ASSERT_NE(sparkFrame, nullptr);
    struct Tail {
        const char* name;
        eng::Sprite* sprite;
        eng::Vec2 at;
        float rotation;
    };
    const Tail tails[] = {{"entered", gate.m_pWarpTail, gate.m_Pos, 180.f}, {"exit", exit.m_pWarpTail, exit.m_Pos, 0.f}};
    for (const Tail& t : tails) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.sprite->getSpriteFrame(), tailFrame);
        EXPECT_EQ(t.sprite->getParent(), screen->boardNode());
        EXPECT_EQ(t.sprite->getLocalZOrder(), 10);
        EXPECT_EQ(t.sprite->getPosition(), t.at);
        EXPECT_EQ(t.sprite->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(t.sprite->getRotation(), t.rotation);
        ASSERT_EQ(t.sprite->getChildren().size(), 20u);
        for (eng::Node* child : t.sprite->getChildren()) {
            auto* spark = dynamic_cast<eng::Sprite*>(child);
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->getSpriteFrame(), sparkFrame);
            EXPECT_FLOAT_EQ(spark->getScale(), 0.2f);
            EXPECT_EQ(spark->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        }
    }
    // The exit's tail comes up as the face lands, before the 0.05 s step is over.
    EXPECT_TRUE(gate.m_pWarpTail->isVisible());
    EXPECT_FALSE(exit.m_pWarpTail->isVisible());

    // Each entering spark draws its height, time, reach, fade-in and hold; each exit spark a scatter after its reach.
    std::vector<eng::RandomDraw> reals;
    for (const eng::RandomDraw& draw : random.draws())
        if (draw.kind == eng::RandomDraw::Kind::Real) reals.push_back(draw);
    const std::vector<std::pair<double, double>> entering = {{0.1, 0.9}, {0.5, 1.0}, {0.5, 0.7}, {0.15, 0.2}, {0.65, 0.8}};
    const std::vector<std::pair<double, double>> leaving = {{0.1, 0.9}, {0.5, 1.0}, {0.3, 0.4}, {-7, 7}, {0.15, 0.2}, {0.65, 0.8}};
    ASSERT_EQ(reals.size(), 20 * entering.size() + 20 * leaving.size());
    for (size_t i = 0; i < reals.size(); ++i) {
        const bool first = i < 20 * entering.size();
        const std::vector<std::pair<double, double>>& ranges = first ? entering : leaving;
        const size_t k = first ? i % entering.size() : (i - 20 * entering.size()) % leaving.size();
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(float(reals[i].low), float(ranges[k].first));
        EXPECT_FLOAT_EQ(float(reals[i].high), float(ranges[k].second));
    }

    // Every frame for 3.2 s: the sparks of both tails.
    std::vector<eng::Sprite*> sparks;
    for (const Tail& t : tails)
        for (eng::Node* child : t.sprite->getChildren()) sparks.push_back(static_cast<eng::Sprite*>(child));
    std::vector<std::vector<SparkSample>> seen(sparks.size());
    for (size_t s = 0; s < sparks.size(); ++s) seen[s].push_back({sparks[s]->getPosition(), sparks[s]->getOpacity()});
    const size_t drawsAtWarp = random.draws().size();
    for (int frame = 0; frame < 205; ++frame) {
        world.step();
        if (frame == 3) {
            EXPECT_TRUE(exit.m_pWarpTail->isVisible());
        }
        for (size_t s = 0; s < sparks.size(); ++s) seen[s].push_back({sparks[s]->getPosition(), sparks[s]->getOpacity()});
    }

    // Later runs start at once with new heights, each drawn as an exit spark's run with the first tile's sizes.
    std::vector<float> laterHeights;
    std::vector<eng::RandomDraw> later;
    for (size_t i = drawsAtWarp; i < random.draws().size(); ++i)
        if (random.draws()[i].kind == eng::RandomDraw::Kind::Real) later.push_back(random.draws()[i]);
    ASSERT_FALSE(later.empty());
    ASSERT_EQ(later.size() % leaving.size(), 0u);
    for (size_t i = 0; i < later.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(float(later[i].low), float(leaving[i % leaving.size()].first));
        EXPECT_FLOAT_EQ(float(later[i].high), float(leaving[i % leaving.size()].second));
        if (i % leaving.size() == 0) laterHeights.push_back(80.f * float(later[i].value));
    }

    const double frame = 1.0 / 64;
    std::vector<double> waits;
    for (size_t s = 0; s < sparks.size(); ++s) {
        SCOPED_TRACE(s);
        const bool enters = s < 20;
        const size_t base = enters ? s * entering.size() : 20 * entering.size() + (s - 20) * leaving.size();
        const float y = 80.f * float(reals[base].value);
        const double seconds = reals[base + 1].value;
        const float reach = enters ? 80.f * float(reals[base + 2].value) : 80.f * float(reals[base + 2].value) + float(reals[base + 3].value);
        const size_t fadeAt = base + (enters ? 3 : 4);
        const double fadeIn = seconds * reals[fadeAt].value;
        const double hold = (seconds - fadeIn) * reals[fadeAt + 1].value;
        const std::vector<SparkSample>& run = seen[s];
        EXPECT_EQ(run[0].at, eng::Vec2(0.f, y));
        EXPECT_EQ(run[0].opacity, 0);
        // It waits at the tail's edge, unseen, then runs along the tail.
        size_t start = 0;
        while (start < run.size() && run[start].at.x == 0.f) {
            EXPECT_EQ(run[start].opacity, 0);
            ++start;
        }
        ASSERT_LT(start, run.size());
        const double wait = double(start) * frame;
        EXPECT_LE(wait, 2.0 + 2 * frame);
        waits.push_back(wait);
        size_t end = start;
        while (end + 1 < run.size() && run[end + 1].at.x >= run[end].at.x) ++end;
        ASSERT_LT(end + 1, run.size()) << "the run starts again";
        for (size_t i = start; i <= end; ++i) EXPECT_FLOAT_EQ(run[i].at.y, y);
        // The last frame of a run is at most a frame short of its reach.
        EXPECT_NEAR(run[end].at.x, reach, reach * frame / seconds + 0.01);
        EXPECT_NEAR(double(end - start + 1) * frame, seconds, 2 * frame);
        // Seen while it holds; fading out towards its end.
        const size_t holding = start + size_t((fadeIn + hold / 2) / frame);
        EXPECT_EQ(run[holding].opacity, 255);
        EXPECT_LT(run[end].opacity, 255 / 2);
        // The next run starts from the edge at a new height, without a wait.
        const SparkSample& again = run[end + 1];
        EXPECT_LT(again.at.x, 5.f);
        EXPECT_NE(std::find_if(laterHeights.begin(), laterHeights.end(), [&](float h) { return std::fabs(h - again.at.y) < 1e-3f; }),
                  laterHeights.end());
    }
    // The sparks do not start together.
    EXPECT_GT(*std::max_element(waits.begin(), waits.end()) - *std::min_element(waits.begin(), waits.end()), 0.5);

    // The tails stand until the board is built again.
    const auto tailsOnBoard = [&] {
        int n = 0;
        for (eng::Node* child : screen->boardNode()->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            n += sprite != nullptr && sprite->getSpriteFrame() == tailFrame ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(tailsOnBoard(), 2);
    lumareef::kMazeDashKind.restart(*screen);
    EXPECT_EQ(tailsOnBoard(), 0);
    for (const tagMAZEDASHTILEINFO& t : screen->tiles()) EXPECT_EQ(t.m_pWarpTail, nullptr);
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
    EXPECT_EQ(reports("coin_Event"), 1);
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

TEST_F(MazeDashTest, StagesThatCannotBeLaidOutBuildAnEmptyBoard) {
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
}

TEST_F(MazeDashTest, WithoutTheTilePictureTheBoardIsLaidOutForTheArtsTiles) {
    // The frame goes before the screen reads its sheet.
    useStages({kCorridor});
    dropFrames([](const std::string& frame) { return frame == "mazed_block_back_a.png"; });
    ASSERT_NE(enter(5), nullptr);
    ASSERT_TRUE(game().built());
    EXPECT_EQ(pictures({0, 0}).m_pBack, nullptr);
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale() * 5.f * 80.f, 640.f * boardScaleK());
    ASSERT_NE(screen->face().m_pClip, nullptr);
    EXPECT_EQ(screen->face().m_pClip->getContentSize(), eng::Size(80.f, 80.f));
    settle();
    swipe(md::kRight);
    EXPECT_TRUE(screen->cleared());
}

TEST_F(MazeDashTest, TheSheetHoldsEveryFrameTheScreenNamesAndTheRootItsSounds) {
    ASSERT_NE(enter(5), nullptr);
    const auto numbered = [](const char* pattern, int number) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, number);
        return std::string(name);
    };
    struct Frames {
        const char* pattern;
        int first, last;  // the numbers the pattern takes; 0, 0 for a plain name
        bool tileSized;   // drawn as a whole cell: 80 x 80
    };
    const Frames frames[] = {
        {mdpic::kTileBack, 0, 0, true},   {mdpic::kTileLight, 0, 0, true}, {mdpic::kStartOff, 1, 5, true},
        {mdpic::kEndOff, 1, 5, true},     {mdpic::kMiddleOff, 1, 5, true}, {mdpic::kCurveOff, 1, 5, true},
        {mdpic::kStartOn, 1, 5, true},    {mdpic::kEndOn, 1, 5, true},     {mdpic::kMiddleOn, 1, 5, true},
        {mdpic::kCurveOn, 1, 5, true},    {mdpic::kStreak, 1, 5, true},    {mdpic::kMouth, 0, 0, false},
        {mdpic::kEyeBack, 0, 0, false},   {mdpic::kEye, 0, 0, false},      {mdpic::kSmile, 0, 0, false},
        {mdpic::kSmileEyes, 0, 0, false}, {mdpic::kBreakBack, 0, 0, true}, {mdpic::kBreakPiece, 0, 0, false},
        {mdpic::kWarpBack, 0, 0, true},   {mdpic::kWarpRing, 1, 2, false}, {mdpic::kWarpTail, 0, 0, false},
        {mdpic::kWarpParticle, 0, 0, false}, {mdpic::kKey, 0, 0, false},   {mdpic::kLockBack, 0, 0, true},
        {mdpic::kLockPiece, 1, 6, false}, {mdpic::kLock, 0, 0, false},     {mdpic::kLockOpen, 0, 0, false},
        {mdpic::kArrowBack, 0, 0, true},  {mdpic::kArrow, 0, 0, false},    {mdpic::kHand, 0, 0, false},
    };
    for (const Frames& f : frames) {
        for (int n = f.first; n <= f.last; ++n) {
            const std::string name = f.last == 0 ? std::string(f.pattern) : numbered(f.pattern, n);
            SCOPED_TRACE(name);
            const eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().getSpriteFrameByName(name);
            ASSERT_NE(frame, nullptr);
            if (f.tileSized) {
                EXPECT_EQ(frame->getOriginalSize(), eng::Size(80.f, 80.f));
            }
        }
    }
    for (const char* sound : {"Move", "Wall_Crash", "Arrow_Pass", "Key_Pass", "Gate_Pass"}) {
        SCOPED_TRACE(sound);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(LUMAREEF_CONTENT_ROOT) / "sound" / (std::string(sound) + ".ogg")));
    }
}

}  // namespace
