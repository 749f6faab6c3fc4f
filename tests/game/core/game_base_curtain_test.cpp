// GameBase screen-change curtain: its nodes and timeline, the three change kinds, a pending change, the fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aquarium/aquarium.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "game/data/stage_file_fixture.h"
#include "guide/game_guide_mgr.h"
#include "hub_flow_fixture.h"
#include "support/stand_in_stages.h"

namespace {

using Calls = std::vector<std::string>;
using flowtest::soundPlays;

class GameBaseCurtainTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        testkit::writeStandInPuzzleStages(world);
    }

protected:
    // The calls taken, without the in-puzzle panel's question after each showing whether this is a tutorial stage.
    std::vector<std::string> stageCalls() {
        std::vector<std::string> out = takeCalls();
        // The in-puzzle panel's questions to the screen it shows over are not stage calls.
        const auto question = [](const std::string& call) {
            return call.ends_with("::getCurrentStage()") || call.ends_with("::fnIsTutorial()");
        };
        out.erase(std::remove_if(out.begin(), out.end(), question), out.end());
        return out;
    }
    // Game time since the change started, in whole frames of 1/64 s.
    void runTo(double seconds) {
        const long frame = long(seconds * 64.0 + 0.5);
        world.step(int(frame - framesRun));
        framesRun = frame;
    }
    void start(eGAME_STATE target, eCHANGE_SCREEN kind) {
        changes.clear();
        calls.clear();
        framesRun = 0;
        hub->fnViewChangeCreate(target, kind);
    }
    long framesRun = 0;
};

TEST_F(GameBaseCurtainTest, FromAPuzzleToTheAquarium) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_NUMBER_LINK});
    start(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);

    // 0 s: the closed-curtain state, the old screen under it, the nodes made and fading in.
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_VIEW_CHANGE);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
    EXPECT_NE(hub->getNumberLinkGamePlay(), nullptr);
    EXPECT_EQ(soundPlays(world, "sound/Wave"), 1);
    eng::Sprite* picture = hub->getViewChange();
    eng::Sprite* logo = hub->getViewChangeLogo();
    eng::ParticleSystem* particle = hub->getViewChangeParticle();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(picture->getContentSize(), hub->getContentSize());
    EXPECT_EQ(picture->getPosition(), eng::Vec2(360.f, 640.f));
    EXPECT_EQ(picture->getLocalZOrder(), 10000);
    EXPECT_FLOAT_EQ(picture->getGlobalZOrder(), 100.f);
    EXPECT_EQ(logo->getLocalZOrder(), 10001);
    EXPECT_FLOAT_EQ(logo->getGlobalZOrder(), 101.f);
    EXPECT_EQ(particle->getLocalZOrder(), 9999);
    EXPECT_EQ(particle->getPosition(), eng::Vec2(360.f, -10.f));
    EXPECT_EQ(particle->getTotalParticles(), 800);
    EXPECT_FLOAT_EQ(particle->getEmissionRate(), 800.f);
    for (eng::Sprite* node : {picture, logo}) {
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->getOpacity(), 0);
    }

    runTo(0.28);  // still waiting to fade in
    EXPECT_EQ(picture->getOpacity(), 0);
    runTo(1.28);  // almost covered
    EXPECT_GT(picture->getOpacity(), 200);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_VIEW_CHANGE);
    runTo(1.33);  // covered: the change is applied once
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hub->getNumberLinkGamePlay(), nullptr);
    EXPECT_TRUE(hub->isViewChangeApplied());
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_START);
    runTo(2.28);  // fading out
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(hub->getViewChangeParticle(), particle);
    runTo(2.36);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(logo->isVisible());
    EXPECT_EQ(hub->getViewChangeParticle(), nullptr);
    for (const eng::Node* child : hub->getChildren()) EXPECT_NE(child, particle);  // the finished burst is gone
    runTo(4.0);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].from, eGAME_STATE_NUMBER_LINK);
    EXPECT_EQ(changes[0].to, eGAME_STATE_VIEW_CHANGE);
    EXPECT_EQ(changes[1].to, eGAME_STATE_AQUARIUM);
    // The picture and the logo stay on the hub, hidden, for the next change.
    EXPECT_EQ(hub->getViewChange(), picture);
    EXPECT_EQ(picture->getParent(), hub);
}

// The curtain bursts in the hub's tree; one that has run out has removed itself.
std::vector<eng::ParticleSystem*> burstsOn(const GameBase* hub) {
    std::vector<eng::ParticleSystem*> bursts;
    for (eng::Node* child : hub->getChildren())
        if (auto* burst = dynamic_cast<eng::ParticleSystem*>(child)) bursts.push_back(burst);
    return bursts;
}

void writeBurst(const testkit::World& world, double seconds) {
    world.writeContent("img/Particles/ViewChange2.plist",
                       "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>800</integer>"
                       "<key>particleLifespan</key><real>1</real><key>duration</key><real>" +
                           std::to_string(seconds) +
                           "</real><key>textureFileName</key><string>spark.png</string></dict></plist>");
}

TEST_F(GameBaseCurtainTest, ABurstLongerThanTheCurtainRunsOutAndThenRemovesItself) {
    writeBurst(world, 3.0);
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_NUMBER_LINK});
    start(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
    eng::ParticleSystem* burst = hub->getViewChangeParticle();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());

    runTo(2.4);  // the curtain is open and the hub has forgotten the burst, which goes on
    EXPECT_EQ(hub->getViewChangeParticle(), nullptr);
    ASSERT_EQ(burstsOn(hub), std::vector<eng::ParticleSystem*>{burst});
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 800);
    runTo(3.5);  // emission over, the last particles still alive
    ASSERT_EQ(burstsOn(hub), std::vector<eng::ParticleSystem*>{burst});
    EXPECT_GT(burst->getParticleCount(), 0);
    runTo(4.1);
    EXPECT_TRUE(burstsOn(hub).empty());

    // The next curtain has a burst of its own.
    start(eGAME_STATE_PIPE, eCHANGE_SCREEN_STATE);
    ASSERT_NE(hub->getViewChangeParticle(), nullptr);
    EXPECT_EQ(burstsOn(hub), std::vector<eng::ParticleSystem*>{hub->getViewChangeParticle()});
}

TEST_F(GameBaseCurtainTest, ACurtainStartedAfterTheLastBurstRanOutButBeforeItWasForgottenHasANewBurst) {
    goThrough({eGAME_STATE_AQUARIUM});
    start(eGAME_STATE_PIPE, eCHANGE_SCREEN_STATE);
    runTo(2.1);  // the 1 s burst has run out and removed itself; the hub forgets it at 2.3 s
    EXPECT_TRUE(burstsOn(hub).empty());
    start(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
    eng::ParticleSystem* burst = hub->getViewChangeParticle();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), hub);
    EXPECT_TRUE(burst->isActive());
    runTo(1.0);  // the first curtain's forgetting, due now, leaves the new burst alone
    EXPECT_EQ(burstsOn(hub), std::vector<eng::ParticleSystem*>{burst});
    EXPECT_GT(burst->getParticleCount(), 0);
}

TEST_F(GameBaseCurtainTest, EachChangeKindIsAppliedOnceUnderTheClosedCurtain) {
    struct Case {
        const char* name;
        std::vector<eGAME_STATE> path;
        eGAME_STATE target;
        eCHANGE_SCREEN kind;
        eGAME_STATE closed;  // the state while the curtain is closed
        eGAME_STATE after;
        Calls applied;  // what the change asks of the running screen
    };
    const std::vector<Case> cases = {
        {"aquarium to a puzzle", {eGAME_STATE_AQUARIUM}, eGAME_STATE_SLIDE, eCHANGE_SCREEN_STATE,
         eGAME_STATE_VIEW_CHANGE, eGAME_STATE_SLIDE, {}},
        {"aquarium to the aquarium", {eGAME_STATE_AQUARIUM}, eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE,
         eGAME_STATE_AQUARIUM_CHANGE, eGAME_STATE_AQUARIUM, {}},
        // Into a screen that stays without a stage record here (a missing stage leads back to the aquarium).
        {"one puzzle to another", {eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE}, eGAME_STATE_SLIDE, eCHANGE_SCREEN_STATE,
         eGAME_STATE_VIEW_CHANGE, eGAME_STATE_SLIDE, {}},
        {"restart of the stage", {eGAME_STATE_AQUARIUM, eGAME_STATE_SLIDE}, eGAME_STATE_SLIDE, eCHANGE_SCREEN_RESET,
         eGAME_STATE_SLIDE, eGAME_STATE_SLIDE, {"SlideGamePlay::fnStageCreate(true)"}},
        {"next stage", {eGAME_STATE_AQUARIUM, eGAME_STATE_SLIDE}, eGAME_STATE_SLIDE, eCHANGE_SCREEN_NEXT,
         eGAME_STATE_SLIDE, eGAME_STATE_SLIDE, {"SlideGamePlay::fnStageCreate(false)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough(c.path);
        world.runFor(3.0);  // any earlier curtain is over
        Aquarium* aquarium = hub->getAquarium();
        aquarium->setName("before");
        start(c.target, c.kind);
        EXPECT_EQ(hub->getGameState(), c.closed);
        // Restart and next stage leave the pending target alone.
        EXPECT_EQ(hub->getViewChangeTargetState(), c.kind == eCHANGE_SCREEN_STATE ? c.target : eGAME_STATE_START);
        runTo(1.28);
        EXPECT_EQ(hub->getGameState(), c.closed);
        EXPECT_TRUE(calls.empty());
        runTo(1.33);
        EXPECT_EQ(hub->getGameState(), c.after);
        runTo(3.0);
        EXPECT_EQ(stageCalls(), c.applied);
        // Only the aquarium change builds a new aquarium.
        ASSERT_NE(hub->getAquarium(), nullptr);
        EXPECT_EQ(hub->getAquarium()->getName() == "before", c.closed != eGAME_STATE_AQUARIUM_CHANGE);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

TEST_F(GameBaseCurtainTest, TheSameChangeAskedAgainWhileItIsPendingIsIgnored) {
    // A stage to build: a puzzle screen without one leads back to the aquarium.
    CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey);
    world.writeContent("data/Folding.csv", stagetest::encipher(stagetest::csv("stage,size_w,size_h,usetile,firsttile",
                                                                              {"1,2,2,0#1#2#3,2$2#3$0#1#2#3"})));
    goThrough({eGAME_STATE_AQUARIUM});
    start(eGAME_STATE_FOLDING, eCHANGE_SCREEN_STATE);
    runTo(0.7);
    hub->fnViewChangeCreate(eGAME_STATE_FOLDING, eCHANGE_SCREEN_STATE);
    EXPECT_EQ(soundPlays(world, "sound/Wave"), 1);
    runTo(1.33);  // timed from the first request, not restarted
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_FOLDING);
    runTo(3.0);
    EXPECT_EQ(changes.size(), 2u);
}

// The in-puzzle panel's reset stays pressable while the daily-mission panel's way home closes the curtain: had the
// restart taken the change's place, the hub would have stayed in the curtain state with nothing left to apply.
TEST_F(GameBaseCurtainTest, ARestartOrNextStageAskedWhileAScreenChangeIsPendingIsDropped) {
    for (const eCHANGE_SCREEN kind : {eCHANGE_SCREEN_RESET, eCHANGE_SCREEN_NEXT}) {
        SCOPED_TRACE(int(kind));
        goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_SLIDE});
        world.runFor(3.0);  // any earlier curtain is over
        const int waves = soundPlays(world, "sound/Wave");
        start(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
        runTo(0.7);
        hub->fnViewChangeCreate(hub->getGameState(), kind);
        EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_STATE);
        EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
        EXPECT_EQ(soundPlays(world, "sound/Wave"), waves + 1);
        runTo(1.33);  // timed from the first request, not restarted
        EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
        runTo(3.0);
        EXPECT_EQ(stageCalls(), Calls{});
    }
}

// A guide standing when the curtain starts points at a button of the screen being left: it goes at once, without
// its walk-out. A restart keeps the screen, and the guide on it.
TEST_F(GameBaseCurtainTest, AChangeOfScreenEndsTheRunningGuideAndARestartKeepsIt) {
    struct Case {
        const char* name;
        std::vector<eGAME_STATE> path;
        eGAME_STATE target;
        eCHANGE_SCREEN kind;
        eGUIDE_KIND running;
        eGUIDE_KIND after;
    };
    const Case cases[] = {
        {"aquarium to a puzzle", {eGAME_STATE_AQUARIUM}, eGAME_STATE_SLIDE, eCHANGE_SCREEN_STATE, eGUIDE_KIND_SHOP,
         eGUIDE_KIND_NONE},
        {"a puzzle to the aquarium", {eGAME_STATE_AQUARIUM, eGAME_STATE_SLIDE}, eGAME_STATE_AQUARIUM,
         eCHANGE_SCREEN_STATE, eGUIDE_KIND_GO_AQUARIUM, eGUIDE_KIND_NONE},
        {"a restart", {eGAME_STATE_AQUARIUM, eGAME_STATE_SLIDE}, eGAME_STATE_SLIDE, eCHANGE_SCREEN_RESET,
         eGUIDE_KIND_HINT, eGUIDE_KIND_HINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough(c.path);
        world.runFor(3.0);  // any earlier curtain is over
        GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
        guide->m_eGuideKind = c.running;
        start(c.target, c.kind);
        EXPECT_EQ(guide->m_eGuideKind, c.after);
        guide->fnGuildFinishNow();
        runTo(3.0);
    }
}

TEST_F(GameBaseCurtainTest, ClosingTheSameCurtainTwiceAppliesItOnce) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_SLIDE});
    start(eGAME_STATE_SLIDE, eCHANGE_SCREEN_NEXT);
    runTo(1.33);
    hub->fnViewChangeStateChange();  // the theme list may call it directly
    runTo(3.0);
    EXPECT_EQ(stageCalls(), Calls{"SlideGamePlay::fnStageCreate(false)"});
}

TEST_F(GameBaseCurtainTest, WithoutARecordForTheThemeTheChangeIsAppliedAtOnceWithoutCurtain) {
    struct Case {
        const char* name;
        std::vector<eGAME_STATE> path;
        eGAME_STATE target;
        eCHANGE_SCREEN kind;
        eGAME_STATE after;
        Calls applied;
    };
    const std::vector<Case> cases = {
        {"state change", {eGAME_STATE_AQUARIUM}, eGAME_STATE_PIPE, eCHANGE_SCREEN_STATE, eGAME_STATE_PIPE, {}},
        {"restart", {eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE}, eGAME_STATE_PIPE, eCHANGE_SCREEN_RESET,
         eGAME_STATE_PIPE, {"PipeGamePlay::fnStageCreate(true)"}},
        {"next stage", {eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE}, eGAME_STATE_PIPE, eCHANGE_SCREEN_NEXT,
         eGAME_STATE_PIPE, {"PipeGamePlay::fnStageCreate(false)"}},
        {"no change kind", {eGAME_STATE_AQUARIUM}, eGAME_STATE_PIPE, eCHANGE_SCREEN_NONE, eGAME_STATE_AQUARIUM, {}},
    };
    GameUserData::getShareGameUserData()->setAquariumTheme(eAQUARIUM_THEME_05);  // not in the table
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough(c.path);
        start(c.target, c.kind);
        EXPECT_EQ(hub->getGameState(), c.after);
        EXPECT_EQ(takeCalls(), c.applied);
        for (const Change& change : changes) EXPECT_NE(change.to, eGAME_STATE_VIEW_CHANGE);
        EXPECT_EQ(hub->getViewChange(), nullptr);
        EXPECT_EQ(hub->getViewChangeParticle(), nullptr);
        EXPECT_EQ(soundPlays(world, "sound/Wave"), 0);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

TEST_F(GameBaseCurtainTest, LowSpecificationHalvesTheCurtainParticles) {
    GameUserData::getShareGameUserData()->fnLowSpecificationOnOff(true);
    goThrough({eGAME_STATE_AQUARIUM});
    start(eGAME_STATE_SUDOKU, eCHANGE_SCREEN_STATE);
    ASSERT_NE(hub->getViewChangeParticle(), nullptr);
    EXPECT_EQ(hub->getViewChangeParticle()->getTotalParticles(), 400);
    EXPECT_FLOAT_EQ(hub->getViewChangeParticle()->getEmissionRate(), 400.f);
}

TEST_F(GameBaseCurtainTest, AfterTheDestroyTheNextCurtainShowsTheNewThemeAndRunsOnTimeEvenWithoutItsPicture) {
    goThrough({eGAME_STATE_AQUARIUM});
    start(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
    runTo(3.0);
    ASSERT_NE(hub->getViewChange(), nullptr);
    hub->fnViewChangeDestroy();
    EXPECT_EQ(hub->getViewChange(), nullptr);
    EXPECT_EQ(hub->getViewChangeLogo(), nullptr);
    // Theme 2 has a record but its picture is missing.
    world.writeContent("img/title/2.png", "");
    GameUserData::getShareGameUserData()->fnAuariumThemeChange(eAQUARIUM_THEME_02);
    start(eGAME_STATE_PIPE, eCHANGE_SCREEN_STATE);
    EXPECT_EQ(hub->getViewChange(), nullptr);
    ASSERT_NE(hub->getViewChangeLogo(), nullptr);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_VIEW_CHANGE);
    runTo(1.28);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_VIEW_CHANGE);
    runTo(1.33);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_PIPE);
    runTo(2.36);
    EXPECT_FALSE(hub->getViewChangeLogo()->isVisible());
}

}  // namespace
