// OneLine played through the screen's touches: every sample stage won along its line list, the clear's timeline
// and hand-over, and the sample stages' content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_ui_mgr.h"
#include "data/records/line_stage_records.h"
#include "engine/random.h"
#include "one_line_fixture.h"

namespace {

using lumareef::Cell;
using oltest::OneLineTest;
namespace ol = lumareef::one_line;

constexpr int kSampleStages = 7;

// The stroke the stage's line list writes: entry 0's starting bulb, then every entry's arriving bulb.
std::vector<Cell> solutionOf(const ol::Stage& stage) {
    std::vector<Cell> bulbs;
    if (stage.entries.empty()) return bulbs;
    bulbs.push_back(ol::startingEnd(stage.entries.front()));
    for (const ol::Entry& entry : stage.entries) bulbs.push_back(ol::arrivingEnd(entry));
    return bulbs;
}

class OneLineWinningPlay : public OneLineTest, public ::testing::WithParamInterface<int> {};

TEST_P(OneLineWinningPlay, TheLineListStrokedInOneTouchClearsTheStageAndHandsItOver) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_NE(screen->stageInfo(), nullptr);
    EXPECT_EQ(screen->fnIsTutorial(), stage == 1);
    const ol::Stage plain = ol::stageOf(*screen->stageInfo());
    const std::vector<Cell> bulbs = solutionOf(plain);
    ASSERT_GE(bulbs.size(), 2u);

    // The press once the opening has ended (0.6 s after the build, taken on the next frame).
    world.runFor(0.65);
    downAt(at(bulbs.front()));
    for (size_t i = 1; i < bulbs.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        moveAt(at(bulbs[i]));
        EXPECT_EQ(game().history().size(), i);
        const bool last = i + 1 == bulbs.size();
        EXPECT_EQ(screen->clear(), last);
        EXPECT_EQ(plays("sound/Win"), last ? 1 : 0);
    }
    upAt(at(bulbs.back()));
    ASSERT_TRUE(game().allLinesDrawn());
    EXPECT_EQ(screen->forwardSounds().size(), bulbs.size() - 1);
    EXPECT_TRUE(screen->completeAction());
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_FALSE(screen->dragLine()->isVisible());
    EXPECT_EQ(screen->tutorialHand(), nullptr);
    for (const tagBULBINFO& bulb : screen->bulbs()) {
        EXPECT_TRUE(bulb.m_pBulbAction->isVisible());
        EXPECT_TRUE(bulb.m_bAction);
    }

    // The hand-over at 0.3 s, the board's move at 1.2 s, in the result layout at 1.7 s.
    world.runFor(0.25);
    EXPECT_FALSE(handedOver());
    world.runFor(0.1);
    EXPECT_TRUE(handedOver());
    EXPECT_FALSE(screen->resultProduction());
    world.runFor(0.8);
    EXPECT_FALSE(screen->resultProduction());
    EXPECT_EQ(screen->boardNode()->getScale(), 1.f);
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
    world.runFor(0.1);
    EXPECT_TRUE(screen->resultProduction());
    EXPECT_TRUE(screen->productionEnd());
    for (const tagBULBINFO& bulb : screen->bulbs()) {
        EXPECT_TRUE(bulb.m_pGlowA->isVisible());
        EXPECT_TRUE(bulb.m_pGlowB->isVisible());
        EXPECT_EQ(bulb.m_pGlowB->getOpacity(), 180);
    }
    world.runFor(0.55);
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), target.scale);
    EXPECT_FLOAT_EQ(screen->boardNode()->getPositionY(), target.centreY);

    // Touches are ignored from the win on.
    const size_t drawn = game().history().size();
    drag({bulbs.back(), bulbs.front()});
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_EQ(game().history().size(), drawn);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, OneLineWinningPlay, ::testing::Range(1, kSampleStages + 1),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST_F(OneLineTest, TheClearStaggersThePulsesOnOddStagesAndEasesOneBurstOnEvenOnes) {
    struct Case {
        int stage;
        bool staggered;
    };
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        ASSERT_NE(enterPlaying(c.stage), nullptr);
        const std::vector<Cell> bulbs = solutionOf(ol::stageOf(*screen->stageInfo()));
        stroke(bulbs);
        ASSERT_TRUE(screen->clear());
        const eng::Sprite* first = screen->bulbs().front().m_pBulbAction;
        const eng::Sprite* last = screen->bulbs().back().m_pBulbAction;
        // Shown at 130: the last bulb's pulse still waits on odd stages, all fade at once on even ones.
        EXPECT_TRUE(last->isVisible());
        EXPECT_EQ(last->getOpacity() == 130, c.staggered);
        world.runFor(0.1);
        if (c.staggered) {
            // 0.05 s more wait per bulb: the later bulbs have grown less.
            EXPECT_GT(first->getScale(), last->getScale());
            world.runFor(1.4);
            EXPECT_FLOAT_EQ(first->getScale(), 4.5f);
        } else {
            EXPECT_FLOAT_EQ(first->getScale(), last->getScale());
            world.runFor(2.0);
            EXPECT_FLOAT_EQ(first->getScale(), 1.5f);
        }
        // The bursts of glow A go again after 1.2 s.
        const size_t children = screen->boardNode()->getChildren().size();
        world.runFor(0.1);
        EXPECT_EQ(screen->boardNode()->getChildren().size(), children);
    }
}

TEST_F(OneLineTest, InTheResultLayoutEveryGlowTwinklesOnTheCLibrarysSeededDraws) {
    ASSERT_NE(enterPlaying(5), nullptr);
    stroke(solutionOf(ol::stageOf(*screen->stageInfo())));
    ASSERT_TRUE(screen->clear());
    world.runFor(1.1);
    ASSERT_FALSE(screen->productionEnd());
    // The draws the board's move takes at 1.2 s, three per bulb in bulb order.
    eng::seedCRand(4242);
    std::vector<int> draws;
    for (size_t i = 0; i < 3 * screen->bulbs().size(); ++i) draws.push_back(eng::crand());
    eng::seedCRand(4242);
    while (!screen->productionEnd()) world.step();
    for (size_t b = 0; b < screen->bulbs().size(); ++b) {
        SCOPED_TRACE("bulb " + std::to_string(b));
        const eng::Sprite* glow = screen->bulbs()[b].m_pGlowA;
        EXPECT_TRUE(glow->isVisible());
        EXPECT_EQ(glow->getOpacity(), 180);
    }
    // Bulb 0 waits (r1 mod 10) x 0.1 + 0.1 s at 180, then fades towards 10 over (r2 mod 5) x 0.1 + 0.5 s.
    const float wait = float(draws[0] % 10) * 0.1f + 0.1f;
    const float fade = float(draws[1] % 5) * 0.1f + 0.5f;
    const eng::Sprite* glow = screen->bulbs()[0].m_pGlowA;
    world.runFor(wait - 0.04);
    EXPECT_EQ(glow->getOpacity(), 180);
    world.runFor(0.04 + fade / 2.f);
    EXPECT_NEAR(glow->getOpacity(), 95, 12);
    world.runFor(fade / 2.f + 0.02);
    EXPECT_NEAR(glow->getOpacity(), 10, 8);
}

TEST_F(OneLineTest, EverySampleStageIsOneStrokeOfItsLineListWithTheKindsOfLinesTheTestsNeed) {
    bool doubleLine = false, firstToSecond = false, secondToFirst = false, fiveLines = false, spanning = false;
    for (int stage = 1; stage <= kSampleStages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const tagONELINEMAPINFO* record = GameData::getShareGameData()->fnGetOneLineMapInfoAtStageNum(stage);
        ASSERT_NE(record, nullptr);
        const ol::Stage plain = ol::stageOf(*record);
        EXPECT_EQ(ol::strokeFault(plain), "");
        const ol::Game built(plain);
        for (const ol::LineRecord& line : built.lines()) doubleLine |= line.pass == 2;
        for (const ol::Entry& entry : plain.entries) {
            firstToSecond |= entry.kind == ol::kFirstToSecond;
            secondToFirst |= entry.kind == ol::kSecondToFirst;
            if (stage == 1) {
                EXPECT_EQ(entry.kind, ol::kTwoWay);
            }
        }
        fiveLines |= plain.entries.size() == 5;
        spanning |= std::count(plain.bulbs.begin(), plain.bulbs.end(), Cell{0, 0}) == 1 &&
                    std::count(plain.bulbs.begin(), plain.bulbs.end(), Cell{32, 41}) == 1;
    }
    EXPECT_TRUE(doubleLine);
    EXPECT_TRUE(firstToSecond);
    EXPECT_TRUE(secondToFirst);
    EXPECT_TRUE(fiveLines);
    EXPECT_TRUE(spanning);
    EXPECT_EQ(GameData::getShareGameData()->fnGetOneLineMapInfoAtStageNum(kSampleStages + 1), nullptr);
    EXPECT_EQ(GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_ONE_LINE)->nStageTotalCount,
              kSampleStages);
}

}  // namespace
