// Decoration effects and tap reactions by kind: glows and the turning light that speed up for 20 s, the
// fast kind with its bubbles, the one-shot animation, the bubble column that blinks, and kinds that do
// nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/aquarium/aquarium_fixture.h"
#include "core/game_common_action_mgr.h"
#include "platform/skeleton/skeleton_fixture.h"

namespace {

using aquatest::AquariumTest;

class DecoEffectsTest : public AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        aquarium = enter(1);
        open();
        world.writePng("img/aquarium/theme/bubble.png", 12, 12);  // the rising bubbles
        for (const char* name : {"09_01", "09_02", "11", "12", "20"})
            world.writePng(std::string("img/aquarium/deco/effect/") + name + ".png", 16, 16);
    }

    // A decoration of the kind on the floor, as a still picture (spine 1) or a skeleton (spine 2).
    DecoBase* place(int kind, int spine) {
        char base[64];
        std::snprintf(base, sizeof base, "img/aquarium/deco/%02d_deco/deco_01/deco_01", kind);
        world.writePng(std::string(base) + ".png", 80, 60);
        world.writeContent(std::string(base) + ".json", skeltest::kSkeletonJson);
        world.writeContent(std::string(base) + ".atlas", skeltest::kAtlas);
        auto& r = records_[size_t(used_++)];
        r.eKind = eAQUARIUM_DECO_KIND(kind);
        r.nSpine = spine;
        r.fScale = 1.f;
        r.vecAnimation = {1};
        EXPECT_TRUE(aquarium->fnDecoLoading(&r, eAQUARIUM_COLOR_KIND_01, {200.f, 0.f}, eWHERE_ADD_CREATURE_LOAD));
        return aquarium->getDecoList().back();
    }

    static size_t bubbles() { return GameCommonActionMgr::getShareGameCommonActionMgr()->fnGetFastMoveBubbles().size(); }

    Aquarium* aquarium = nullptr;
    std::array<tagAQUARIUMDECODATA, 8> records_;
    int used_ = 0;
};

TEST_F(DecoEffectsTest, GlowsPulseFourTimesAsFastFromTheirNextCycleForTwentySeconds) {
    DecoBase* deco = place(9, 1);
    eng::Node* glow = deco->getSprite()->getChildByTag(10);
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(deco->getSprite()->getChildByTag(11), nullptr);
    EXPECT_EQ(glow->getOpacity(), 25);
    world.runFor(2.0);
    EXPECT_EQ(glow->getOpacity(), 178);
    deco->fnTouchObjectAction();
    EXPECT_EQ(deco->getEffectSpeed(), 0.25f);
    EXPECT_EQ(deco->getEffectTime(), 20.f);
    world.runFor(4.0);  // the slow cycle ends at 6 s; the next one rises in 0.5 s
    world.runFor(0.5);
    EXPECT_NEAR(glow->getOpacity(), 178, 12);
    world.runFor(16.0);
    EXPECT_EQ(deco->getEffectSpeed(), 1.f);
    EXPECT_EQ(deco->getEffectTime(), 0.f);
}

TEST_F(DecoEffectsTest, TheLightTurnsEveryPointNineSecondsForTwentySecondsThenEveryThree) {
    DecoBase* deco = place(12, 2);
    eng::Node* light = deco->getSkeleton()->getChildByTag(1);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getPosition(), eng::Vec2(0.f, 0.6f * 80.f));
    world.runFor(1.5);
    EXPECT_NEAR(std::fmod(light->getRotation(), 360.f), 180.f, 5.f);
    deco->fnTouchObjectAction();  // restarts the turn at once at 0.9 s
    const float from = light->getRotation();
    world.runFor(0.45);
    EXPECT_NEAR(light->getRotation() - from, 180.f, 10.f);
    world.runFor(20.0);
    EXPECT_EQ(deco->getEffectSpeed(), 1.f);
    world.runFor(0.9);  // the boost's last turn has ended; the next one takes 3 s
    const float slow = light->getRotation();
    world.runFor(0.75);
    EXPECT_NEAR(std::fmod(light->getRotation() - slow + 360.f, 360.f), 90.f, 12.f);
}

// A tap boost plays on the kind's picture: a glow kind without its sprite or a turning light without its
// skeleton does not react at all, while the fast kind boosts with or without a skeleton.
TEST_F(DecoEffectsTest, ATapBoostsOnlyAKindThatHasItsPicture) {
    struct Case {
        const char* name;
        int kind;
        int spine;    // 1 a still picture, 2 a skeleton
        float speed;  // the effect speed right after the tap (1: no boost)
        float time;   // the effect time right after it (0: as before the tap)
    };
    const Case cases[] = {
        {"glows on their sprite", 9, 1, 0.25f, 20.f},
        {"glows without a sprite", 9, 2, 1.f, 0.f},
        {"the turning light on its skeleton", 12, 2, 0.3f, 20.f},
        {"the turning light without a skeleton", 12, 1, 1.f, 0.f},
        {"the lamp without a sprite", 11, 2, 1.f, 0.f},
        {"the fast kind without a skeleton", 3, 1, 5.f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecoBase* deco = place(c.kind, c.spine);
        ASSERT_EQ(deco->getSprite() != nullptr, c.spine == 1);
        const float before = deco->getEffectTime();
        deco->fnTouchObjectAction();
        EXPECT_EQ(deco->getEffectSpeed(), c.speed);
        EXPECT_EQ(deco->getEffectTime(), c.time == 0.f ? before : c.time);
        aquarium->fnDecoGotoInven(deco);
    }
}

TEST_F(DecoEffectsTest, TheFastKindSpeedsUpItsSkeletonAndSendsBubblesAlongItsBase) {
    DecoBase* deco = place(3, 2);
    deco->fnTouchObjectAction();
    EXPECT_EQ(deco->getSkeleton()->getTimeScale(), 5.f);
    EXPECT_EQ(deco->getEffectTime(), 2.5f);
    world.runFor(1.0);
    deco->fnTouchObjectAction();  // a second tap starts the boost again from its full time
    EXPECT_EQ(deco->getEffectTime(), 2.5f);
    const size_t before = bubbles();
    world.runFor(1.0);
    EXPECT_GT(bubbles(), before);
    world.runFor(1.6);
    EXPECT_EQ(deco->getEffectSpeed(), 1.f);
    EXPECT_EQ(deco->getSkeleton()->getTimeScale(), 1.f);
}

TEST_F(DecoEffectsTest, TapAnimationsByKind) {
    struct Case {
        const char* name;
        int kind;
        const char* now;     // track 0 right after the tap
        bool queued;         // "normal" looping queued after it
    };
    const Case cases[] = {
        {"ordinary kind", 5, "normal2", true},
        {"kind 19 stays on its last frame", 19, "normal2", false},
        {"kind 61 does nothing", 61, "normal", false},
        {"kind 101 does nothing", 101, "normal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecoBase* deco = place(c.kind, 2);
        deco->fnTouchObjectAction();
        skel::TrackEntry* entry = deco->getSkeleton()->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimationName(), c.now);
        EXPECT_EQ(deco->getEffectSpeed(), 1.f);
        world.runFor(0.75);
        entry = deco->getSkeleton()->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimationName(), c.queued ? "normal" : c.now);
        aquarium->fnDecoGotoInven(deco);
    }
}

TEST_F(DecoEffectsTest, TheBubbleColumnShowsAfterFiveAndAHalfSecondsAndBlinksSevenTimesPerTap) {
    DecoBase* deco = place(20, 2);
    std::vector<eng::Node*> column;
    for (int tag = 1; tag <= 7; ++tag) {
        column.push_back(deco->getChildByTag(tag));
        ASSERT_NE(column.back(), nullptr);
        EXPECT_FALSE(column.back()->isVisible());
    }
    EXPECT_EQ(column[0]->getPosition(), eng::Vec2(20.f, 341.f));
    EXPECT_EQ(column[6]->getPosition(), eng::Vec2(20.f, 20.f));
    world.runFor(5.45);
    for (eng::Node* bubble : column) EXPECT_FALSE(bubble->isVisible());
    world.runFor(0.6);
    for (eng::Node* bubble : column) EXPECT_TRUE(bubble->isVisible());
    deco->fnTouchObjectAction();
    for (eng::Node* bubble : column) EXPECT_EQ(bubble->getNumberOfRunningActions(), 1u);
    world.runFor(7 * 1.5 + 0.1);  // seven blinks of at most 1.5 s each
    for (eng::Node* bubble : column) {
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(DecoEffectsTest, TheLampDimsAndSendsBubblePairs) {
    DecoBase* deco = place(11, 1);
    eng::Node* lamp = deco->getSprite()->getChildByTag(1);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getPosition(), eng::Vec2(40.f, 60.f * 0.93f));
    const size_t before = bubbles();
    deco->fnTouchObjectAction();
    world.runFor(0.5);
    EXPECT_EQ(lamp->getOpacity(), 0);
    EXPECT_GT(bubbles(), before);
    EXPECT_EQ((bubbles() - before) % 2, 0u);
    world.runFor(3.4);
    EXPECT_EQ(lamp->getOpacity(), 255);
}

}  // namespace
