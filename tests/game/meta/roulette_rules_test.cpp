// The roulette arithmetic: where spins stop, the frame steps of pointer, lights and parade, buttons and charges.
#include "meta/roulette_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace lumareef::roulette {
namespace {

// In these rows delta is (m - 1) * 45 plus the jitter, less how far the start already lies inside
// its 45 degree sector, and k is that sector counted from 0. The turn adds three whole turns,
// 1080, and the duration is 4.5 s plus delta / 240. First row: 0 + 10 - 22 = -12, so the turn is
// 1068, the duration 4.45, and 22 + 1068 = 1090 ends at 10 once whole turns are taken off.
TEST(RouletteSpin, PlansFromKnownRotations) {
    struct Case {
        const char* name;
        float rotation;
        int32_t sector;
        int32_t jitter;
        int32_t k;
        int32_t m;
        float delta;
        float turn;
        float duration;
        // From 350 the wheel is 35 degrees into sector 8, with k = 7. Drawing sector 8 again gives
        // m = 9 and delta 360 + 10 - 35 = 335, so the wheel goes almost a full extra turn forward
        // instead of 25 degrees back.
        float end;
    } const cases[] = {
        {"first spin to sector 1", 22.f, 1, 10, 0, 1, -12.f, 1068.f, 4.45f, 10.f},
        {"first spin to sector 8", 22.f, 8, 35, 0, 8, 328.f, 1408.f, 4.5f + 328.f / 240.f, 350.f},
        {"from the last sector to sector 8", 350.f, 8, 10, 7, 9, 315.f - 350.f + 405.f + 10.f - 45.f, 1415.f,
         4.5f + 335.f / 240.f, 325.f},
        {"several turns on, fraction kept", 740.5f, 3, 20, 0, 3, -20.5f + 110.f, 1169.5f, 4.5f + 89.5f / 240.f,
         109.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpinPlan plan = spinPlan(c.rotation, c.sector, c.jitter);
        EXPECT_EQ(plan.k, c.k);
        EXPECT_EQ(plan.m, c.m);
        EXPECT_FLOAT_EQ(plan.delta, c.delta);
        EXPECT_FLOAT_EQ(plan.turn, c.turn);
        EXPECT_NEAR(plan.duration, c.duration, 1e-5);
        EXPECT_NEAR(plan.endRotation, c.end, 1e-3);
    }
}

// Checks both ends of the jitter range, because these are the stops nearest to the sector's edges,
// where a small error would show the neighbouring reward.
TEST(RouletteSpin, EveryJitterEndsInTheDrawnSector) {
    // A spin starts where the last one stopped, so a chain of spins covers many start rotations.
    const float starts[] = {22.f, 0.f, 44.9f, 45.f, 359.5f, 1090.f, 2500.25f};
    // The starts include both sides of an edge (44.9 and 45), the end of the first turn, and
    // rotations several turns on. 1090 is where the first spin of the plan table stops.
    for (float start : starts) {
        for (int32_t sector = 1; sector <= kSectorCount; ++sector) {
            for (int32_t jitter : {kJitterMin, kJitterMax}) {
                SCOPED_TRACE("start " + std::to_string(start) + " sector " + std::to_string(sector) + " jitter " +
                             std::to_string(jitter));
                SpinPlan plan = spinPlan(start, sector, jitter);
                // Takes the sector from the start plus the turn, so it tests the movement itself
                // and not just the end rotation the plan reports.
                EXPECT_EQ(sectorUnderPointer(plan.startRotation + plan.turn), sector);
                // These bounds fix the spin's length as well: 4.5 - 35 / 240 is about 4.354 s and
                // 4.5 + 665 / 240 about 7.271 s. The 7.3 s in the fixture's runThroughSpin relies
                // on the upper one, so a longer spin needs a longer wait there.
                EXPECT_GE(plan.delta, -35.f);
                EXPECT_LE(plan.delta, 665.f);
                EXPECT_GE(plan.duration, 4.35f - 1e-4f);
                EXPECT_LE(plan.duration, 7.275f);
            }
        }
    }
}

// The spin of this plan takes 4.45 s. The reward shows 1 s after the stop (5.45), the reward step
// follows 2.3 s later (7.75) and the experience flight another 0.5 s later (8.25).
TEST(RouletteSpin, TimelineFollowsTheStop) {
    SpinTimeline line = spinTimeline(spinPlan(22.f, 1, 10));
    EXPECT_NEAR(line.rewardShow, 5.45f, 1e-5);
    EXPECT_NEAR(line.rewardStep, 7.75f, 1e-5);
    EXPECT_NEAR(line.expFlight, 8.25f, 1e-5);
}

// Angles count from 90, where divider 0 stands. Sector 1 has its middle half a sector on, at 90 +
// 22.5 = 112.5, and light 0 shares that angle. Light 14 is 14 * 22.5 = 315 further, at 427.5, so
// light angles are not wrapped at 360.
TEST(RouletteWheel, GeometryOfSectorsAndLights) {
    EXPECT_FLOAT_EQ(sectorAngle(1), 112.5f);
    EXPECT_FLOAT_EQ(dividerAngle(0), 90.f);
    EXPECT_FLOAT_EQ(lightAngle(0), 112.5f);
    EXPECT_FLOAT_EQ(lightAngle(14), 427.5f);  // the last light stands just right of the top
    EXPECT_EQ(sectorUnderPointer(kStartRotation), 1);
    // A negative rotation has to wrap: -10 is the same as 350, which lies in the eighth sector.
    EXPECT_EQ(sectorUnderPointer(-10.f), 8);
}

// The stored sector is the raw rotation / 45 rounded down, counted from 0 and not wrapped: 91
// gives 2 and 400 gives 8, unlike the 1 to 8 of sectorUnderPointer. A passage during a swing
// leaves the stored value alone, so the pointer can still react to it once the swing is over.
TEST(RouletteFrame, PointerSwingsOnSectorPassagesAtRest) {
    struct Case {
        const char* name;
        float rotation;
        int32_t last;
        bool turning;
        bool swinging;
        int32_t expectLast;
        bool expectSwing;
    } const cases[] = {
        {"new sector while turning", 91.f, 1, true, false, 2, true},
        {"same sector", 80.f, 1, true, false, 1, false},
        {"raw rotation past a turn", 400.f, 7, true, false, 8, true},
        {"passage during a swing is not counted", 91.f, 1, true, true, 1, false},
        {"wheel at rest", 91.f, 1, false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerStep step = pointerStep(c.rotation, c.last, c.turning, c.swinging);
        EXPECT_EQ(step.lastSector, c.expectLast);
        EXPECT_EQ(step.swing, c.expectSwing);
    }
}

// While turning, a light step is 22.5 degrees, so 23 and 44 both fall in step 1, and the blink
// timer is held at 0. Once stopped but still locked, time adds up and toggles only past half a
// second: 0.4 + 0.1 does not, 0.45 + 0.1 does and resets the timer. With neither, nothing changes,
// although 90 degrees would be step 4.
TEST(RouletteFrame, LightsToggleByStepWhileTurningAndByTimeWhenStopped) {
    struct Case {
        const char* name;
        float rotation;
        int32_t last;
        float timer;
        float dt;
        bool turning;
        bool locked;
        int32_t expectLast;
        float expectTimer;
        bool expectToggle;
    } const cases[] = {
        {"next light step", 23.f, 0, 0.3f, 1 / 60.f, true, true, 1, 0.f, true},
        {"same light step keeps the timer at 0", 44.f, 1, 0.3f, 1 / 60.f, true, true, 1, 0.f, false},
        {"stopped, not yet half a second", 23.f, 1, 0.4f, 0.1f, false, true, 1, 0.5f, false},
        {"stopped, past half a second", 23.f, 1, 0.45f, 0.1f, false, true, 1, 0.f, true},
        {"no spin, lights stand", 90.f, 0, 0.9f, 0.1f, false, false, 0, 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LightsStep step = lightsStep(c.rotation, c.last, c.timer, c.dt, c.turning, c.locked);
        EXPECT_EQ(step.lastStep, c.expectLast);
        EXPECT_NEAR(step.blinkTimer, c.expectTimer, 1e-5);
        EXPECT_EQ(step.toggle, c.expectToggle);
    }
    // A whole turn toggles sixteen times.
    int32_t toggles = 0;
    LightsStep step{0, 0.f, false};
    // The samples run from 0.5 to 359.5, one degree apart, so no 22.5 degree step is skipped.
    // Steps 0 to 15 are seen, and the sixteenth change would only come at 360.
    for (float rotation = 0.f; rotation < 360.f; rotation += 1.f) {
        // Feeds the returned step and timer back in, as a frame loop has to; with a constant last
        // step nearly every sample would toggle.
        step = lightsStep(rotation + 0.5f, step.lastStep, step.blinkTimer, 1 / 60.f, true, true);
        toggles += step.toggle ? 1 : 0;
    }
    EXPECT_EQ(toggles, 15);  // the first step was already the one stored
}

// A fish is given as x of its centre, unscaled width and scale. The first starts at -10 less half
// its drawn width, 25, so at -35. The next keeps 100 between the edges: -35 - 25 - 100 - 40 =
// -200.
TEST(RouletteParade, StartsLeftOfTheBannerAndReentersBehindItsLeader) {
    std::vector<ParadeFish> fish = {{0.f, 100.f, 0.5f}, {0.f, 80.f, 1.f}};
    std::vector<float> xs = paradeStartX(fish);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_FLOAT_EQ(xs[0], -35.f);         // right edge at -10
    EXPECT_FLOAT_EQ(xs[1], -35.f - 25.f - 100.f - 40.f);

    struct Case {
        const char* name;
        std::vector<ParadeFish> fish;
        std::vector<float> expect;
    } const cases[] = {
        {"all move 1.6 a frame", {{10.f, 100.f, 1.f}, {-200.f, 100.f, 1.f}}, {11.6f, -198.4f}},
        {"first goes behind the last",
         {{629.f, 100.f, 0.5f}, {100.f, 80.f, 1.f}},
         {std::trunc(101.6f - 40.f - 100.f) - 25.f, 101.6f}},
        {"a later one goes behind the one before it",
         {{100.f, 100.f, 1.f}, {629.f, 100.f, 1.f}},
         {101.6f, std::trunc(101.6f - 50.f - 100.f) - 50.f}},
        {"a lone fish returns to its start", {{629.f, 100.f, 0.5f}}, {-35.f}},
        {"a lone fish inside the banner moves on", {{500.f, 100.f, 0.5f}}, {501.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ParadeFish> moved = c.fish;
        // The 50 in the exit limit is half the unscaled width, so the half-size and the full-size
        // fish of width 100 leave at the same x. 629 + 1.6 is past 628, while 501.6 is not.
        paradeStep(moved, 548.f);  // exit past 548 + 50 + 30 = 628
        ASSERT_EQ(moved.size(), c.expect.size());
        for (size_t i = 0; i < moved.size(); ++i) EXPECT_NEAR(moved[i].x, c.expect[i], 1e-4) << i;
    }
}

// A free spin still left hides the offer even when one is available. The spin button moves from
// 315 to 465 only while the offer button is shown beside it.
TEST(RouletteButtons, LayoutsOfTheFreeAndOfferStates) {
    struct Case {
        const char* name;
        bool freeUsed;
        bool offer;
        float spinX;
        bool price;
        bool free;
        bool offerVisible;
    } const cases[] = {
        {"free spin left", false, true, 315.f, false, true, false},
        {"free used, offer left", true, true, 465.f, true, false, true},
        {"both used", true, false, 315.f, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonLayout layout = buttonLayout(c.freeUsed, c.offer);
        EXPECT_FLOAT_EQ(layout.spinX, c.spinX);
        EXPECT_EQ(layout.priceVisible, c.price);
        EXPECT_EQ(layout.freeVisible, c.free);
        EXPECT_EQ(layout.offerVisible, c.offerVisible);
    }
}

// The free spin is looked at before the coins, so an empty purse still spins. The price of 500 is
// inclusive: exactly 500 pays and 499 is short.
TEST(RouletteCharge, FreeThenPriceThenShort) {
    struct Case {
        const char* name;
        bool freeUsed;
        int32_t coins;
        Charge expect;
    } const cases[] = {
        {"free spin left, no coins", false, 0, Charge::Free},
        {"price exactly", true, 500, Charge::Pay},
        {"one coin short", true, 499, Charge::LackOfCoin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spinCharge(c.freeUsed, c.coins), c.expect);
    }
}

// Only event coins get the "X " in their sector and hold the result for 2.5 s before closing.
// Types outside 1 to 3 become None, with a plain number and no delay, so a bad table row still has
// defined results.
TEST(RouletteRewards, KindsLabelsAndCloseDelays) {
    struct Case {
        int32_t type;
        RewardKind kind;
        const char* label;
        float closeDelay;
    } const cases[] = {
        {1, RewardKind::EventCoin, "X 5", 2.5f},
        {2, RewardKind::DecoExp, "5", 0.f},
        {3, RewardKind::Coin, "5", 0.f},
        {0, RewardKind::None, "5", 0.f},
        {9, RewardKind::None, "5", 0.f},
        {-1, RewardKind::None, "5", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(rewardKind(c.type), c.kind);
        EXPECT_EQ(sectorLabel(c.type, 5), c.label);
        EXPECT_FLOAT_EQ(resultCloseDelay(rewardKind(c.type)), c.closeDelay);
    }
    EXPECT_EQ(rewardShowLabel(200), "X 200");
}

// One request allows one spin. deliver() uses the request up, which is why a repeated delivery is
// refused, and clear() withdraws a request that is still waiting.
TEST(RouletteOffer, OnlyAnAskingPopupSpinsAndOnlyOnce) {
    OfferSpinGate gate;
    EXPECT_FALSE(gate.deliver());  // a delivery nobody asked for
    gate.request();
    EXPECT_TRUE(gate.pending());
    EXPECT_TRUE(gate.deliver());
    EXPECT_FALSE(gate.deliver());  // a second delivery of the same request
    gate.request();
    gate.clear();
    EXPECT_FALSE(gate.deliver());
}

}  // namespace
}  // namespace lumareef::roulette
