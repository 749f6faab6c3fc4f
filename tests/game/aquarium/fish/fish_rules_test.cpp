// The fish's movement decisions with scripted draws.
#include "aquarium/fish/fish_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "game/aquarium/scripted_draws.h"

using namespace lumareef::fish_rules;

namespace {

using Script = aquariumtest::ScriptedDraws;

// Most expectations below are worked out from this 720 x 1280 parent, so a change here moves them.
// With y pointing up, the ordinary wander area spans x -72 to 792 and y 128 to 1152.
const eng::Size kParent{720.f, 1280.f};

// Times are in hundredths of a second and distances in percent of the wander area's width: 250
// means 2.5 s, and 10 means 86 of 864. Returned by value, so a test can alter its own record. The
// move type keeps its default.
MoveRecord ordinary() {
    MoveRecord r;
    r.kind = 5;
    r.stopPercent = 20;
    r.movePercent = 80;
    r.timeMin = 200;
    r.timeMax = 400;
    r.distanceMin = 10;
    r.distanceMax = 20;
    r.scale = 1.f;
    return r;
}

// Fields not set here, such as floorTop and currentScale, keep their defaults; the depth test sets
// them itself.
Swimmer at(float x, float y, bool facingRight = true, int turns = 0) {
    Swimmer s;
    s.position = {x, y};
    s.facingRight = facingRight;
    s.turnCount = turns;
    return s;
}

}  // namespace

TEST(FishRules, WanderAreaByMoveType) {
    const WanderArea ordinaryArea = wanderArea(0, kParent);
    EXPECT_FLOAT_EQ(ordinaryArea.origin.x, -72.f);
    EXPECT_FLOAT_EQ(ordinaryArea.origin.y, 128.f);
    EXPECT_FLOAT_EQ(ordinaryArea.size.width, 864.f);
    // The area's edges are also given as fractions of the parent: -72 / 720 = -0.1, and a top of
    // 0.9 lies at y 1152.
    EXPECT_NEAR(ordinaryArea.left, -0.1f, 1e-6);
    EXPECT_NEAR(ordinaryArea.top, 0.9f, 1e-6);
    // The large fish's area is twice as wide as the screen and centred at three quarters of its height.
    const WanderArea large = wanderArea(2, kParent);
    EXPECT_FLOAT_EQ(large.origin.x, -360.f);
    EXPECT_FLOAT_EQ(large.origin.y, 640.f);
    EXPECT_FLOAT_EQ(large.size.height, 640.f);
    // Points on the border count as inside: x runs from -360 to -360 + 1440 = 1080. One unit
    // further left is already out.
    EXPECT_TRUE(large.contains({-360.f, 1280.f}));
    EXPECT_TRUE(large.contains({1080.f, 640.f}));
    EXPECT_FALSE(large.contains({-361.f, 1000.f}));
}

TEST(FishRules, MoveStartDrawsStopOrMoveThenTime) {
    Script s{{37, 250}};
    const MoveStartDraws normal = drawMoveStart(ordinary(), false, s.draw());
    EXPECT_EQ(normal.stopOrMove, 37);
    EXPECT_FLOAT_EQ(normal.moveTime, 2.5f);
    // The order of the draws is part of the contract: the percentage comes first, then the time
    // from timeMin to timeMax. Swapped, 37 would be taken as the time.
    EXPECT_EQ(s.asked, (std::vector<std::pair<int, int>>{{0, 100}, {200, 400}}));

    // In a long move the second value is a divisor of 3 or 4 rather than a time.
    Script l{{0, 4}};
    const MoveStartDraws longMove = drawMoveStart(ordinary(), true, l.draw());
    EXPECT_FLOAT_EQ(longMove.moveTime, 0.5f);  // 200 hundredths over 4
    EXPECT_EQ(l.asked.back(), (std::pair<int, int>{3, 4}));
}

TEST(FishRules, EaseIsNoneForLargeFishWithoutADraw) {
    // Both calls share one script. The large fish must leave the 2 untouched, or the second call
    // could not return it.
    Script s{{2}};
    EXPECT_EQ(drawEase(2, s.draw()), 0);
    EXPECT_TRUE(s.asked.empty());
    EXPECT_EQ(drawEase(1, s.draw()), 2);
}

TEST(FishRules, WanderTargetRefusals) {
    struct Case {
        std::string name;
        std::deque<int> draws;  // (distance percent, angle) pairs
        Swimmer fish;
        int expectedAngle;  // 0: none within the script
        int expectedTries;
    };
    // The steep bands are closed at both ends: 65 and 115 are refused while 64 passes, and 245 and
    // 295 while 244 passes. From x -40, 20 % to the left is 172 and ends near -212, beyond the
    // edge at -72; the next try goes 86 right to 46.
    const std::vector<Case> cases = {
        {"first draw taken", {10, 30}, at(360, 640), 30, 1},
        {"steep up refused, 64 taken", {10, 65, 10, 115, 10, 64}, at(360, 640), 64, 3},
        {"steep down refused", {10, 245, 10, 295, 10, 244}, at(360, 640), 244, 3},
        {"outside the area refused", {20, 180, 10, 360}, at(-40, 640), 360, 2},
        {"three turns: a target behind is refused in the inner zone",
         {10, 180, 10, 360}, at(360, 640, true, 3), 360, 2},
        {"two turns: behind is fine", {10, 180}, at(360, 640, true, 2), 180, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script s{c.draws};
        // The two flags are the fast move and the long move, in that order.
        const std::optional<Target> t = drawWanderTarget(ordinary(), kParent, c.fish, false, false, s.draw());
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->angle, c.expectedAngle);
        // A try takes a distance and an angle, so two draws per try prove that no refusal was
        // skipped and no extra try was made.
        EXPECT_EQ(s.asked.size(), size_t(2 * c.expectedTries));
    }
}

TEST(FishRules, AFishOutsideItsAreaReturnsToTheNearestPointOfItsInnerZone) {
    MoveRecord large = ordinary();
    large.moveType = kLargeFishMoveType;
    struct Case {
        std::string name;
        MoveRecord record;
        Swimmer fish;
        // Empty when the fish needs no return; the angle of such a row is then not compared.
        std::optional<eng::Vec2> point;
        int angle;
    };
    // The expected points lie 72 in from the sides and 128 in from the top or bottom: 792 - 72 =
    // 720, 1152 - 128 = 1024, and 640 + 128 = 768 for the large fish. From (900, 1250) the way is
    // -180 by -226, about 231.46 degrees, given as 231. A large fish exactly on the lower edge is
    // sent back too, although contains() accepts edges.
    const std::vector<Case> cases = {
        {"inside: none", ordinary(), at(360, 640), std::nullopt, 0},
        {"large fish below its band: straight up", large, at(144, 128), eng::Vec2{144.f, 768.f}, 90},
        {"large fish on its band's lower edge", large, at(1000, 640), eng::Vec2{1000.f, 768.f}, 90},
        {"left of the area: straight right", ordinary(), at(-200, 640), eng::Vec2{0.f, 640.f}, 0},
        {"above and right: down and left", ordinary(), at(900, 1250), eng::Vec2{720.f, 1024.f}, 231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Target> t = returnIntoArea(c.record, kParent, c.fish);
        // Checked with ASSERT because the point is dereferenced below; a mismatch ends the test
        // rather than reading an empty optional.
        ASSERT_EQ(t.has_value(), c.point.has_value());
        if (!t) continue;
        EXPECT_NEAR(t->point.x, c.point->x, 0.01f);
        EXPECT_NEAR(t->point.y, c.point->y, 0.01f);
        EXPECT_EQ(t->angle, c.angle);
        EXPECT_TRUE(wanderArea(c.record.moveType, kParent).contains(t->point));
    }
    // With a parent of no size there is no area to return to, so the same fish that was sent up
    // above now gets no target.
    EXPECT_FALSE(returnIntoArea(large, eng::Size{0.f, 0.f}, at(144, 128)));
}

TEST(FishRules, WanderTargetAndOvershootGeometry) {
    // Angle 360 is straight right; the game's degree factor leaves cos just under 1, and offsets truncate.
    Script s{{10, 360}};
    const std::optional<Target> t = drawWanderTarget(ordinary(), kParent, at(360, 640), false, false, s.draw());
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->point.x, 360.f + 86.f);  // 864 x 10 %
    EXPECT_FLOAT_EQ(t->point.y, 640.f);
    // The overshoot continues in the same direction, 49 beyond the target at 446.
    EXPECT_FLOAT_EQ(t->overshoot.x, 446.f + 49.f);
    // A fast move measures on 0.75 of the width; a long one draws from 1.5 x the upper half.
    Script f{{10, 360}};
    // 864 x 0.75 = 648, and 10 % of that is 64.8, truncated to 64.
    EXPECT_FLOAT_EQ(drawWanderTarget(ordinary(), kParent, at(360, 640), true, false, f.draw())->point.x, 360.f + 64.f);
    Script l{{30, 360}};
    drawWanderTarget(ordinary(), kParent, at(360, 640), false, true, l.draw());
    // The upper half of 10 to 20 is 15 to 20; times 1.5 that gives 22.5 to 30, with the lower end
    // truncated to 22.
    EXPECT_EQ(l.asked.front(), (std::pair<int, int>{22, 30}));
}

TEST(FishRules, WanderDistanceCapShrinksWithRefusals) {
    MoveRecord far = ordinary();
    // 200 % of 864 is 1728, far above the cap, so the cap alone sets the distance.
    far.distanceMin = 200;
    far.distanceMax = 200;
    // Cap 725 (0.84 x 864); ten steep refusals lower it to 715.
    std::deque<int> draws;
    for (int i = 0; i < 10; ++i) { draws.push_back(200); draws.push_back(90); }
    draws.push_back(200);
    draws.push_back(360);
    Script s{draws};
    // Starting at -60, just inside the left edge, leaves room for the long move: -60 + 714 = 654,
    // still under 792. From the middle it would end outside and be refused.
    const std::optional<Target> t = drawWanderTarget(far, kParent, at(-60, 640), false, false, s.draw());
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->point.x, -60.f + 714.f);  // 715 x cos just under 1, truncated
}

// The target behind, at 360 - 86 = 274, is well inside the area, so only the turn rule refuses it.
// That rule gives way after ten refusals, and the eleventh identical pair is taken; otherwise a
// fish offered nothing but targets behind it would find none.
TEST(FishRules, TurnRefusalStopsAfterTen) {
    std::deque<int> draws;
    for (int i = 0; i < 11; ++i) { draws.push_back(10); draws.push_back(180); }
    Script s{draws};
    const std::optional<Target> t = drawWanderTarget(ordinary(), kParent, at(360, 640, true, 3), false, false, s.draw());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->angle, 180);
    EXPECT_EQ(s.asked.size(), 22u);
}

TEST(FishRules, DepthRefusalBelowTheFloorTop) {
    Swimmer fish = at(360, 300);
    // The fish swims at 300 below a floor top of 400, a depth ratio of 300 / 400 = 0.75. A target
    // there needs a minimum current scale, which 0.8 meets and 0.7 does not.
    fish.floorTop = 400.f;
    fish.currentScale = 0.8f;
    // Straight right stays at y 300: needs scale 1 x ((1 - 0.75) x 0.3 + 0.7) = 0.775; 0.8 is enough.
    Script ok{{10, 360}};
    EXPECT_TRUE(drawWanderTarget(ordinary(), kParent, fish, false, false, ok.draw()));
    fish.currentScale = 0.7f;
    Script refused{{10, 360, 10, 360}};
    Swimmer copy = fish;
    const auto none = drawWanderTarget(ordinary(), kParent, copy, false, false, refused.draw());
    EXPECT_FALSE(none);  // every draw past the script is the same refused one
    // The search is bounded: after kTargetTries refused pairs it returns no target, so callers
    // must handle an empty result.
    EXPECT_EQ(refused.asked.size(), size_t(2 * kTargetTries));
}

// Quick moves allow steeper angles than a wander: 75, 105 and 255 are refused but 74 passes, where
// a wander goes no steeper than 64.
TEST(FishRules, QuickMoveRefusesNarrowerAnglesAndGivesUp) {
    Script s{{10, 75, 10, 105, 10, 255, 10, 74}};
    const std::optional<QuickMove> q = drawQuickMove(ordinary(), kParent, at(360, 640), s.draw());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->target.angle, 74);
    // The hop is 10 % of 864, about 86; at 432 per second it would last 0.2 s, which is raised to
    // 0.4 s.
    EXPECT_FLOAT_EQ(q->moveTime, 0.4f);  // a short hop is never quicker than 0.4 s
    MoveRecord far = ordinary();
    // 1000 % of the width leads far out of the area from the middle, so the tries run out and no
    // move is returned.
    far.distanceMin = far.distanceMax = 1000;
    Script never{{}};
    EXPECT_FALSE(drawQuickMove(far, kParent, at(360, 640), never.draw()));
    EXPECT_EQ(never.asked.size(), size_t(2 * kTargetTries));
    Script wide{{80, 360}};
    MoveRecord r = ordinary();
    r.distanceMax = 80;
    // From -60 the hop of 80 %, 691, ends at 631 inside the area. It lasts about 1.6 s, well over
    // the 0.4 s minimum, so the speed of 432 per second shows in the result.
    const auto longHop = drawQuickMove(r, kParent, at(-60, 640), wide.draw());
    ASSERT_TRUE(longHop);
    EXPECT_NEAR(longHop->moveTime, 691.f / 432.f, 1e-4);
}

TEST(FishRules, MoveStartTurnTiltAndFastMoves) {
    struct Case {
        std::string name;
        int kind;
        bool facingRight;
        float targetX;
        int angle;
        bool fastArrival;
        bool turn;
        float moveTime, trailTime, tiltTo;
        bool flat;
    };
    // Facing right after the move, the tilt is 360 minus the angle: 30 gives 330. Facing left it
    // is 180 minus the angle: 150 gives 30, and 200 gives -20. The fast row takes 0.9 of the 1 s,
    // with a trail of 0.4 x 0.9 = 0.36 s.
    const std::vector<Case> cases = {
        {"up-right facing right tilts to 330", 5, true, 400, 30, false, false, 1.f, 0.f, 330.f, false},
        {"turn lasts at least 2 s and faces left", 5, true, 300, 150, false, true, 2.f, 0.f, 30.f, false},
        {"facing left, target left", 5, false, 300, 200, false, false, 1.f, 0.f, -20.f, false},
        {"fast arrival move is 90 % with a trail", 5, true, 400, 10, true, false, 0.9f, 0.36f, 350.f, false},
        {"flat kind straightens", 324, true, 400, 30, false, false, 1.f, 0.f, 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveRecord r = ordinary();
        r.kind = c.kind;
        // A draw in thousandths: 500 makes the tilt last half of the final move time, after the
        // turn or the fast move has changed it.
        Script s{{500}};
        const Target t{{c.targetX, 640}, {}, c.angle};
        const MovePlan p = planMoveStart(r, at(350, 640, c.facingRight), t, 1.f, 0.f, c.fastArrival, s.draw());
        EXPECT_EQ(p.turn, c.turn);
        EXPECT_FLOAT_EQ(p.moveTime, c.moveTime);
        EXPECT_FLOAT_EQ(p.trailTime, c.trailTime);
        EXPECT_EQ(p.flat, c.flat);
        // A flat kind uses a fixed 0.35 of the move time and draws nothing. Its tiltTo in the
        // table is not compared.
        if (c.flat) {
            EXPECT_FLOAT_EQ(p.tiltTime, 0.35f * c.moveTime);
            EXPECT_TRUE(s.asked.empty());
        } else {
            EXPECT_FLOAT_EQ(p.tiltTo, c.tiltTo);
            EXPECT_FLOAT_EQ(p.tiltTime, c.moveTime * 0.5f);
        }
    }
}

TEST(FishRules, HeadingBySideFacedAfter) {
    struct Case {
        std::string name;
        eng::Vec2 target;
        bool facesRightAfter;
        int expected;
    };
    // The diagonal rows are 140 by 140, so 45 degrees. Facing right, up is 360 - 45 = 315; facing
    // left, up is 45. Results are cut to whole degrees, so a value a hair too small drops by one:
    // 314 rather than 315 for down left.
    const std::vector<Case> cases = {
        {"level right", {500, 640}, true, 359},  // just under 0 with the game's degree factor
        {"up right", {500, 780}, true, 315},
        {"down right", {500, 500}, true, 44},  // the game's degree factor lands just under 135
        {"level left", {200, 640}, false, 0},
        {"up left", {220, 780}, false, 45},
        {"down left", {220, 500}, false, 314},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(heading({360, 640}, c.target, c.facesRightAfter), c.expected);
    }
}

TEST(FishRules, RunTimesAndCaps) {
    MoveRecord r = ordinary();
    r.timeMin = r.timeMax = 500;
    // A knock 150 away whose time comes out at 0.4 s (5 s / 5, x 0.4 under 200: 375 per s) runs in 150 / 340.
    Script knock{{45, 500, 5, 340, 0, 550}};
    // The flags are: already in progress, on a treasure visit, target behind the fish, and whether
    // to draw an ease rate.
    const RunPlan k = planRun(r, 150.f, false, false, false, true, knock.draw());
    EXPECT_EQ(k.burstTimer, 45);
    EXPECT_TRUE(k.slowedDown);
    EXPECT_FLOAT_EQ(k.time, 150.f / 340.f);
    EXPECT_FLOAT_EQ(k.completion, 0.6f);
    EXPECT_FLOAT_EQ(k.easeRate, k.time * 0.55f);
    // In order: burst timer, time, divisor, speed cap, start delay, ease rate. The start delay
    // ranges from 0 to the number of whole 200s in the distance; at 150 that is 0 to 0, yet the
    // draw is still made and must be scripted.
    EXPECT_EQ(knock.asked, (std::vector<std::pair<int, int>>{{30, 60}, {500, 500}, {5, 6}, {330, 350}, {0, 0}, {500, 600}}));

    // Behind the fish: at most 1 s. Completion 0.6 + 0.1 n.
    r.timeMin = r.timeMax = 2000;
    // 20 s / 5 = 4 s is cut to 1 s. The fourth value already is the start delay, 2 tenths, so no
    // speed cap is drawn although 700 in 1 s is far above it. 700 holds three whole 200s, hence
    // 0.9.
    Script behind{{30, 2000, 5, 2}};
    const RunPlan b = planRun(r, 700.f, false, false, true, false, behind.draw());
    EXPECT_FLOAT_EQ(b.time, 1.f);
    EXPECT_NEAR(b.completion, 0.9f, 1e-6);
    EXPECT_FLOAT_EQ(b.startDelay, 0.2f);
    EXPECT_FLOAT_EQ(b.easeRate, 0.f);

    // In progress and on a treasure visit: 2000 / 100 / (2 x 4) x 2.5.
    Script visit{{30, 2000, 4}};
    EXPECT_FLOAT_EQ(planRun(r, 400.f, true, true, false, false, visit.draw()).time, 6.25f);
    // The distances are 10, 210, 410 and 610, each just past a multiple of 200, giving 0.6, 0.7,
    // 0.8 and 0.9.
    for (int n = 0; n <= 3; ++n) EXPECT_NEAR(completionFraction(200.f * n + 10.f), 0.6f + 0.1f * n, 1e-6);
}

TEST(FishRules, FeedingTimes) {
    MoveRecord r = ordinary();
    r.timeMin = r.timeMax = 400;
    Script near{{30, 400, 4, 0}};
    const RunPlan n = planFeeding(r, 100.f, false, false, near.draw());
    EXPECT_FLOAT_EQ(n.time, 1.f / 3.f);  // 4 s / 4, a third when under 200
    // 4 s / 4 = 1 s is raised to 2 s, whereas a run toward a target behind is cut to 1 s. 250
    // holds one whole 200, hence 0.7, and the last draw gives a delay of one tenth.
    Script behind{{30, 400, 4, 1}};
    const RunPlan b = planFeeding(r, 250.f, false, true, behind.draw());
    EXPECT_FLOAT_EQ(b.time, 2.f);  // a turn toward food takes at least 2 s, with no speed cap
    EXPECT_NEAR(b.completion, 0.7f, 1e-6);
    EXPECT_FLOAT_EQ(b.startDelay, 0.1f);
}

TEST(FishRules, ApproachSlowsDownAbove200PerSecond) {
    MoveRecord r = ordinary();
    r.timeMin = r.timeMax = 500;
    // 5 s / 5 = 1 s for 500: 500 per s, so 500 / 200 = 2.5 s, then x 1.5.
    Script s{{30, 500, 5, 200, 1, 500}};
    const RunPlan p = planApproach(r, 500.f, false, s.draw());
    EXPECT_TRUE(p.slowedDown);
    // Keeps the speed from before the slowdown, although the final time of 3.75 s means only about
    // 133 per second.
    EXPECT_FLOAT_EQ(p.speedBeforeCap, 500.f);
    EXPECT_FLOAT_EQ(p.time, 3.75f);
    EXPECT_FLOAT_EQ(p.startDelay, 0.1f);
    // The fifth draw is the start delay, bounded by the two whole 200s in 500.
    EXPECT_EQ(s.asked[4], (std::pair<int, int>{0, 2}));
    // The capped speed is itself drawn: at 170 the time is 500 / 170 x 1.5, about 4.41 s.
    Script slow{{30, 500, 5, 170}};
    EXPECT_NEAR(planApproach(r, 500.f, false, slow.draw()).time, 500.f / 170.f * 1.5f, 1e-4);

    // The fish stays level when the way is short, whatever the angle, or when the angle is within
    // 5 degrees of horizontal. A long, slanted way keeps its heading.
    EXPECT_TRUE(approachTilt(45, 150.f).level);
    EXPECT_TRUE(approachTilt(185, 500.f).level);
    EXPECT_TRUE(approachTilt(355, 500.f).level);
    EXPECT_EQ(approachTilt(45, 500.f).headingTo, 45);
}

TEST(FishRules, WhaleCrossesOffScreen) {
    Script s{{500}};
    // The height is drawn in thousandths of the parent's: 500 gives 640, 200 gives 256. Direction
    // 1 puts x 400 past the right edge, and -1 puts it 400 before the left edge.
    const WhaleCrossing right = whaleCrossing(kParent, 300.f, 1, s.draw());
    EXPECT_FLOAT_EQ(right.y, 640.f);
    EXPECT_FLOAT_EQ(right.x, 720.f + 400.f);
    Script l{{200}};
    const WhaleCrossing left = whaleCrossing(kParent, 300.f, -1, l.draw());
    EXPECT_FLOAT_EQ(left.y, 256.f);
    EXPECT_FLOAT_EQ(left.x, -400.f);
}

TEST(FishRules, TreasureClaim) {
    // A claim that meets every condition. Most rows below change one thing, so a refusal points at
    // a single rule.
    TreasureClaim base;
    base.chestWaiting = true;
    base.distance = 300.f;
    base.fishX = 300.f;
    base.chestX = 400.f;
    base.skeletonScaleX = 1.f;
    struct Case {
        std::string name;
        TreasureClaim claim;
        bool expected;
    };
    std::vector<Case> cases = {{"facing the chest", base, true}};
    // Works on a copy of the base, so a change made for one row does not leak into the next.
    auto with = [&](std::string name, auto change, bool expected) {
        TreasureClaim c = base;
        change(c);
        cases.push_back({std::move(name), c, expected});
    };
    with("facing away", [](TreasureClaim& c) { c.skeletonScaleX = -1.f; }, false);
    // The reach is exclusive: 500 is refused and 499 accepted.
    with("at 500", [](TreasureClaim& c) { c.distance = 500.f; }, false);
    with("at 499", [](TreasureClaim& c) { c.distance = 499.f; }, true);
    with("in a burst", [](TreasureClaim& c) { c.continuousArrival = 2; }, false);
    with("claimed already", [](TreasureClaim& c) { c.chestWaiting = false; }, false);
    with("large fish", [](TreasureClaim& c) { c.moveType = 2; }, false);
    with("emotion lock", [](TreasureClaim& c) { c.emotionLock = 0.5f; }, false);
    with("chest at the same x needs facing right", [](TreasureClaim& c) { c.chestX = c.fishX; }, true);
    with("chest left, facing left", [](TreasureClaim& c) { c.chestX = 100.f; c.skeletonScaleX = -1.f; }, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(canClaimTreasure(c.claim), c.expected);
    }
}

TEST(FishRules, BalloonRaisesOnlyTheStepItWaitsFor) {
    // The first argument is the step the visit is at, the second the step the balloon was shown
    // for. The step rises only when they match, so a late balloon changes nothing.
    EXPECT_EQ(stepAfterBalloon(kTreasureTurn, kTreasureTurn), kTreasureApproach);
    // A turn balloon landing after a short move must not skip the surprise.
    EXPECT_EQ(stepAfterBalloon(kTreasureSurprise, kTreasureTurn), kTreasureSurprise);
    EXPECT_EQ(stepAfterBalloon(kTreasureWaiting, kTreasureWaiting), kTreasureCrossing);
    EXPECT_EQ(stepAfterBalloon(kTreasureEnd, kTreasureWaiting), kTreasureEnd);
}

TEST(FishRules, TreasurePoints) {
    // Far right of the chest: swims up beside it on its own side.
    EXPECT_FLOAT_EQ(treasureApproachPoint({300, 200}, 100.f, 1.f, 500.f).x, 400.f);
    // The mirrored case: 200 to the left gives a point one chest width to the left. At 420, only
    // 120 away, the fish swims up at the chest's own x.
    EXPECT_FLOAT_EQ(treasureApproachPoint({300, 200}, 100.f, 1.f, 100.f).x, 200.f);
    EXPECT_FLOAT_EQ(treasureApproachPoint({300, 200}, 100.f, 1.f, 420.f).x, 300.f);
    // Four crossings starting on the far side and ending on the side it came from.
    const std::vector<eng::Vec2> path = treasurePathPoints({300, 200}, {100, 80}, 400.f, 1);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_FLOAT_EQ(path[0].x, 200.f);
    EXPECT_FLOAT_EQ(path[1].x, 400.f);
    EXPECT_FLOAT_EQ(path[2].x, 200.f);
    EXPECT_FLOAT_EQ(path[3].x, 400.f);
    // Half the chest's height above its position: 200 + 80 / 2.
    EXPECT_FLOAT_EQ(path[0].y, 240.f);
    // Close to the chest the side it faces decides.
    EXPECT_FLOAT_EQ(treasurePathPoints({300, 200}, {100, 80}, 320.f, -1)[0].x, 400.f);
}

TEST(FishRules, WishTable) {
    struct Case {
        std::string name;
        int decos, fish, puzzles;
        std::deque<int> draws;
        WishKind expected;
        bool seaFishLarge;
    };
    // With one kind available the single draw is the index. With two or three, the first draw
    // picks the kind and the second the index, and what a coin of 1 means depends on the pair:
    // fish over puzzle, deco over puzzle, fish over deco.
    const std::vector<Case> cases = {
        {"nothing to wish for", 0, 0, 0, {}, WishKind::kNothing, false},
        {"fish only", 0, 3, 0, {2}, WishKind::kFish, false},
        {"puzzle only", 0, 0, 2, {1}, WishKind::kPuzzle, false},
        {"fish or puzzle, coin 1", 0, 3, 2, {1, 0}, WishKind::kFish, true},
        {"fish or puzzle, coin 0", 0, 3, 2, {0, 1}, WishKind::kPuzzle, false},
        {"deco only", 4, 0, 0, {3}, WishKind::kDeco, false},
        {"deco or puzzle, coin 1", 4, 0, 2, {1, 0}, WishKind::kDeco, false},
        {"deco or puzzle, coin 0", 4, 0, 2, {0, 0}, WishKind::kPuzzle, false},
        {"deco or fish, coin 1", 4, 3, 0, {1, 0}, WishKind::kFish, false},
        {"deco or fish, coin 0", 4, 3, 0, {0, 0}, WishKind::kDeco, false},
        {"all three, 0", 4, 3, 2, {0, 0}, WishKind::kFish, false},
        {"all three, 1", 4, 3, 2, {1, 0}, WishKind::kDeco, false},
        {"all three, 2", 4, 3, 2, {2, 0}, WishKind::kPuzzle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script s{c.draws};
        const Wish w = chooseWish(c.decos, c.fish, c.puzzles, s.draw());
        EXPECT_EQ(w.kind, c.expected);
        EXPECT_EQ(w.seaFishLarge, c.seaFishLarge);
        EXPECT_TRUE(s.values.empty()) << "every scripted draw is used";
        if (c.expected == WishKind::kNothing) {
            EXPECT_TRUE(s.asked.empty());
        }
    }
    Script pick{{2}};
    EXPECT_EQ(chooseWish(0, 3, 0, pick.draw()).index, 2);
    // The upper bound is inclusive, so it must be the count less one: three fish give 0 to 2.
    EXPECT_EQ(pick.asked.back(), (std::pair<int, int>{0, 2}));
}

TEST(FishRules, IconSizeAndBalloonPictureScale) {
    struct Case {
        int kind;
        bool seaFishLarge;
        std::string expected;
    };
    // The pairs 220 and 221, and 355 and 356, pin both sides of a size boundary. The flag changes
    // kind 302 but leaves 17 at medium.
    for (const Case& c : std::vector<Case>{{9, false, "m"}, {11, false, "l"}, {14, false, "m"}, {26, false, "m"},
                                           {31, false, "l"}, {220, false, "m"}, {221, false, "l"}, {302, false, "m"},
                                           {302, true, "l"}, {355, false, "m"}, {356, false, "l"}, {17, true, "m"}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(fishIconSize(c.kind, c.seaFishLarge), c.expected);
    }
    // The picture is shrunk to fit 86 x 79 by its tighter side: 86 / 172 and 79 / 158 both give
    // 0.5. A smaller picture is not enlarged.
    EXPECT_FLOAT_EQ(balloonPictureScale({172, 79}), 0.5f);
    EXPECT_FLOAT_EQ(balloonPictureScale({40, 40}), 1.f);
    EXPECT_FLOAT_EQ(balloonPictureScale({86, 158}), 0.5f);
}
