// The water effects: specks, the wave grid, the rays and the glow; the reduced-effects switch; the rays'
// restarts with scripted draws.
#include <gtest/gtest.h>

#include "aquarium/aquarium_light_ray_draws.h"
#include "game/aquarium/aquarium_fixture.h"
#include "engine/action_interval.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/random.h"

namespace {

using aquatest::AquariumTest;

// The grid's first child, or null for an empty grid, so a caller can assert on the result before
// reading it.
eng::Node* waveSprite(eng::Node* grid) { return grid->getChildren().empty() ? nullptr : grid->getChildren()[0]; }

}  // namespace

// The nine effects are 1 speck system + 4 rays of list A + 3 rays of list B + 1 glow. The order
// matters: the specks are read at index 0 and the glow as the last entry.
TEST_F(AquariumTest, TheEffectsAreTheSpecksSevenRaysAndTheGlowOverTheBackdrop) {
    Aquarium* aquarium = enter(1);
    const std::vector<eng::Node*>& effects = aquarium->getWaterEffects();
    ASSERT_EQ(effects.size(), 9u);
    EXPECT_NE(dynamic_cast<eng::ParticleSystem*>(effects[0]), nullptr);
    for (eng::Node* node : effects) {
        EXPECT_EQ(node->getParent(), aquarium);
        EXPECT_EQ(node->getLocalZOrder(), Aquarium::kEffectZOrder);
    }
    ASSERT_EQ(aquarium->getRaysA().size(), 4u);
    ASSERT_EQ(aquarium->getRaysB().size(), 3u);
    for (eng::Sprite* ray : aquarium->getRaysA()) {
        // Anchored at the middle of its top edge, a ray hangs down from its position, and its
        // rotation and scale pivot there.
        EXPECT_EQ(ray->getAnchorPoint(), eng::Vec2(0.5f, 1.f));
        EXPECT_FLOAT_EQ(ray->getRotation(), 25.f);
        // A ray rests at opacity 0, so it stays unseen until an action fades it in.
        EXPECT_EQ(ray->getOpacity(), 0);
        EXPECT_EQ(ray->getBlendFunc(), (eng::BlendFunc{0x0300, 1}));
    }
    eng::Node* glow = effects.back();
    EXPECT_EQ(glow->getAnchorPoint(), eng::Vec2(1.f, 1.f));
    EXPECT_EQ(glow->getPosition(), eng::Vec2(1100.f, 1419.f));
    EXPECT_EQ(glow->getOpacity(), 204);
    EXPECT_FLOAT_EQ(glow->getScale(), 2.f);
    EXPECT_EQ(glow->getNumberOfRunningActions(), 1u);
}

// The grid's height is the backdrop's height times the share, plus the lift. On a backdrop 1000
// high, theme 2 would give 268 + 100 = 368 and theme 1 would give 386.
TEST_F(AquariumTest, TheWaveGridSitsOnTheBackdropByTheme) {
    struct Case {
        int theme;
        float share, lift;
        uint8_t opacity;
        const char* picture;
    } const cases[] = {
        {1, 0.386f, 0.f, 153, "01_theme"},
        {2, 0.268f, 100.f, 255, "02_theme"},
        {5, 0.386f, 0.f, 153, "04_theme"},  // themes 5 and 6 borrow theme 4's picture
        {6, 0.386f, 0.f, 153, "04_theme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        // Written before entering, because themes 5 and 6 need theme 4's picture.
        aquatest::writeTheme(world, 4);
        Aquarium* aquarium = enter(c.theme);
        auto* grid = dynamic_cast<eng::NodeGrid*>(aquarium->getWaveGrid());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getParent(), aquarium->getEffectContainer());
        const eng::Size backdrop = aquarium->getEffectContainer()->getContentSize();
        EXPECT_FLOAT_EQ(grid->getPositionX(), backdrop.width * 0.5f);
        EXPECT_FLOAT_EQ(grid->getPositionY(), backdrop.height * c.share + c.lift);
        EXPECT_FLOAT_EQ(grid->getScale(), 2.f);
        EXPECT_EQ(grid->getContentSize(), eng::Size(60.f, 20.f));
        EXPECT_EQ(grid->getNumberOfRunningActions(), 1u);
        eng::Node* wave = waveSprite(grid);
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->getOpacity(), c.opacity);
        // The middle of the 60 by 20 grid.
        EXPECT_EQ(wave->getPosition(), eng::Vec2(30.f, 10.f));
        // Leaves the aquarium and steps once, so the next case enters afresh with its own theme.
        hub->fnChangeState(eGAME_STATE_DATA_LOAD);
        world.step();
    }
}

TEST_F(AquariumTest, LowSpecificationRemovesEverythingAtOnceAndOffRebuildsAndRearmsTheCheck) {
    Aquarium* aquarium = enter(1);
    open();
    // Long enough to collect at least one sample; otherwise the later check that the samples are
    // empty would prove nothing.
    world.runFor(2.0);
    ASSERT_GT(aquarium->getFrameRateSampler().getSamples().size(), 0u);
    GameUserData* user = GameUserData::getShareGameUserData();
    // Each half of the test sets the switch first and then calls fnBackGroundEffect, which removes
    // or rebuilds the effects by it.
    user->fnLowSpecificationOnOff(true);
    aquarium->fnBackGroundEffect(eAQUARIUM_THEME_01);
    EXPECT_TRUE(aquarium->getWaterEffects().empty());
    EXPECT_TRUE(aquarium->getRaysA().empty());
    EXPECT_TRUE(aquarium->getRaysB().empty());
    EXPECT_EQ(aquarium->getWaveGrid(), nullptr);
    EXPECT_TRUE(aquarium->getEffectsMeasured());
    EXPECT_TRUE(aquarium->getFrameRateSampler().getSamples().empty());
    // Emptied lists alone would not show that the nodes left the scene, so the children are
    // searched by the effects' z order too.
    for (eng::Node* child : aquarium->getChildren()) EXPECT_NE(child->getLocalZOrder(), Aquarium::kEffectZOrder);
    world.runFor(1.0);
    // With the check marked as done, a whole second of ticks adds nothing to the accumulator.
    EXPECT_FLOAT_EQ(aquarium->getFrameRateSampler().getAccumulator(), 0.f);

    user->fnLowSpecificationOnOff(false);
    aquarium->fnBackGroundEffect(eAQUARIUM_THEME_01);
    EXPECT_EQ(aquarium->getWaterEffects().size(), 9u);
    EXPECT_NE(aquarium->getWaveGrid(), nullptr);
    EXPECT_FALSE(aquarium->getEffectsMeasured());
    // The rebuilt effects are measured from the start: 1.5 s gives exactly one new sample.
    world.runFor(1.5);
    EXPECT_EQ(aquarium->getFrameRateSampler().getSamples().size(), 1u);
}

TEST_F(AquariumTest, RaysRestartOnlyWhenIdleAndTheBaseXGrowsForEveryRay) {
    Aquarium* aquarium = enter(1);
    // Rays 0 and 1 of list A are still busy: ray 2 starts from base x 700 all the same.
    aquarium->getRaysA()[0]->runAction(eng::DelayTime::create(5.f));
    aquarium->getRaysA()[1]->runAction(eng::DelayTime::create(5.f));
    eng::Random& random = eng::Random::instance();
    // Ray 2's 16 draws in order: three for the shuffle, x and y offsets 10 and 20, right drift 30,
    // side 0, left drift 45, width 40, extras for fade-in, hold and fade-out, opacity, and three
    // for the tint. A value added or dropped shifts all those after it, ray 3's included.
    random.pushScripted({0, 1, 2, 10, 20, 30, /*side: left*/ 0, 45, 40, 0, 100, 0, 0, 1, 2, 3});
    // Ray 3 drifts right, yet runs at the halved pace its left-drifting neighbour set for the pass:
    // 1.5 s of delay, then 3 / 0.5 + 3 / 0.5 + 1 / 0.5 = 14 s (at 1.5 it would be 6.2 s).
    random.pushScripted({0, 1, 2, 0, 0, 20, /*side: right*/ 1, 0, 0, 100, 0, 0, 0, 0, 0});
    random.setRecording(true);
    aquarium->fnBackGroundLightEffectAction();
    eng::Sprite* ray = aquarium->getRaysA()[2];
    EXPECT_EQ(ray->getPosition(), eng::Vec2(700.f + 10.f, 1469.f + 20.f));
    // The width draw of 40 gives 0.4 + 1.8 = 2.2.
    EXPECT_FLOAT_EQ(ray->getScaleX(), 40.f / 100.f + 1.8f);
    EXPECT_FLOAT_EQ(ray->getScaleY(), 1.f);
    EXPECT_EQ(ray->getNumberOfRunningActions(), 1u);
    // Seven rays asked for; the two busy ones drew nothing.
    size_t uniformOver0to2 = 0;
    for (const eng::RandomDraw& d : random.draws())
        if (d.low == 0 && d.high == 2) ++uniformOver0to2;
    // Seven rays less two busy ones leave five, each shuffling its times with three draws from 0
    // to 2: at least 15.
    EXPECT_GE(uniformOver0to2, 5u * 3u);
    random.setRecording(false);
    eng::Sprite* next = aquarium->getRaysA()[3];
    // A popup over the opening keeps the scene's tick inert: no ray is restarted meanwhile.
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupTextPopup("title", "text");
    // Ray 3 ends 1.5 + 14 = 15.5 s after the call, so it still runs at 15 s and is idle at 16 s.
    // Without the popup it could be started again before the second count.
    world.runFor(15.0);
    EXPECT_EQ(next->getNumberOfRunningActions(), 1u);
    world.runFor(1.0);
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
}

TEST(AquariumLightRayDraws, TheFirstTwoRaysOfListADriftRightAndALeftDriftSlowsTheRestOfThePass) {
    testkit::World world;
    eng::Random& random = eng::Random::instance();
    // One divisor is passed through all the calls below. A left drift lowers it to 0.5 and the
    // later rays read it, so the order of the calls matters.
    float divisor = lumareef::kLightRayDivisor;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        random.setRecording(true);
        // Drops the previous ray's draws, so the search below sees this ray's alone.
        random.clearDraws();
        // Only 14 values: the first two rays draw neither a side nor a left drift, so the width
        // follows the right drift of 25 directly.
        random.pushScripted({2, 1, 0, 0, 0, 25, 0, 0, 100, 0, 0, 0, 0, 0});
        const lumareef::tagLIGHTRAYPLAN plan = lumareef::fnDrawLightRayA(k, divisor);
        EXPECT_FLOAT_EQ(plan.drift, 25.f);
        for (const eng::RandomDraw& d : random.draws()) EXPECT_FALSE(d.low == 0 && d.high == 1);  // no side draw
        EXPECT_FLOAT_EQ(divisor, 1.5f);
        EXPECT_FLOAT_EQ(plan.delay, 0.5f * float(k));
        // The base x grows by 150 a ray: 400, 550, then 700 for ray 2.
        EXPECT_EQ(plan.designPosition, eng::Vec2(400.f + 150.f * float(k), 1469.f));
    }
    random.setRecording(false);
    // Ray 2 draws its side: 0 turns it left by a second draw, and every later ray runs at divisor 0.5.
    random.pushScripted({0, 1, 2, 0, 0, 20, 0, 45, 40, 30, 150, 60, 10, 1, 2, 3});
    const lumareef::tagLIGHTRAYPLAN left = lumareef::fnDrawLightRayA(2, divisor);
    EXPECT_FLOAT_EQ(left.drift, -45.f);
    EXPECT_FLOAT_EQ(divisor, 0.5f);
    EXPECT_FLOAT_EQ(left.widthFactor, 2.2f);
    // The shuffled times 0, 1, 2 give fade-in T[2] = 3, hold T[1] = 2, fade-out T[0] = 1.
    EXPECT_FLOAT_EQ(left.fadeIn, (3.f + 0.3f) / 0.5f);
    EXPECT_FLOAT_EQ(left.hold, (2.f + 1.5f) / 0.5f);
    EXPECT_FLOAT_EQ(left.fadeOut, (1.f + 0.6f) / 0.5f);
    // 0.1 + 0.6 = 0.7 of 255 is 178.5, cut to 178.
    EXPECT_EQ(left.opacity, int((10.f / 100.f + 0.6f) * 255.f));
    EXPECT_EQ(left.tint, eng::Color3B(1, 2, 3));
    // A list B ray drifting right keeps the pass's divisor of 0.5.
    random.pushScripted({0, 1, 2, 6, 0, 0, 20, 1, 0, 0, 100, 0, 0});
    const lumareef::tagLIGHTRAYPLAN b = lumareef::fnDrawLightRayB(0, divisor);
    EXPECT_FLOAT_EQ(b.drift, 20.f);
    EXPECT_EQ(b.colour, eng::Color3B(253, 197, 198));
    EXPECT_FLOAT_EQ(b.fadeIn, 3.f / 0.5f);
    EXPECT_FALSE(b.tinted);
}
