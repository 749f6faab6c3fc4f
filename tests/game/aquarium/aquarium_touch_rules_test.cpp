// The aquarium's touch decisions: hit tests, the knock's reach and the flee-point search, with scripted draws.
#include "aquarium/aquarium_touch_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "game/aquarium/scripted_draws.h"

using namespace lumareef::touch_rules;
using aquariumtest::ScriptedDraws;

namespace {

// An upright quad of its lower-left corner and size, as a fish's corners come out when it is not rotated.
FishShape fishAt(float x, float y, float w, float h, int z) {
    FishShape f;
    f.corners = {eng::Vec2(x, y), eng::Vec2(x, y + h), eng::Vec2(x + w, y + h), eng::Vec2(x + w, y)};
    f.zOrder = z;
    return f;
}

// Edges count as outside, as for the game's crossing test.
bool insideUpright(eng::Vec2 p, const std::array<eng::Vec2, 4>& q) {
    return p.x > q[0].x && p.x < q[2].x && p.y > q[0].y && p.y < q[2].y;
}

// The flee area of a 720 by 1280 cell around the screen's middle: (-72, 128) to (792, 1152).
const eng::Rect kArea = fleeArea({720.f, 1280.f}, {360.f, 640.f}, 0);

}  // namespace

TEST(AquariumTouchRules, FishUnderTheFinger) {
    struct Case {
        std::string name;
        std::vector<FishShape> fish;
        eng::Vec2 touch;
        int index;
        bool hit;
    };
    FishShape arriving = fishAt(0, 0, 100, 100, 50);
    arriving.arriving = true;
    FishShape turning = fishAt(0, 0, 100, 100, 60);
    turning.turning = true;
    FishShape turningSelected = turning;
    turningSelected.selected = true;
    FishShape turningNoRecord = turning;
    turningNoRecord.hasRecord = false;
    const Case cases[] = {
        {"nothing there", {fishAt(200, 200, 50, 50, 1)}, {10, 10}, -1, false},
        {"higher z-order wins", {fishAt(0, 0, 100, 100, 70), fishAt(20, 20, 100, 100, 90)}, {50, 50}, 1, true},
        {"equal z-order: the earlier", {fishAt(0, 0, 100, 100, 80), fishAt(20, 20, 100, 100, 80)}, {50, 50}, 0, true},
        {"an arriving fish is never found", {fishAt(0, 0, 100, 100, 10), arriving}, {50, 50}, 0, true},
        {"a turning winner gives none", {fishAt(0, 0, 100, 100, 10), turning}, {50, 50}, -1, true},
        {"a turning winner in select is found", {fishAt(0, 0, 100, 100, 10), turningSelected}, {50, 50}, 1, true},
        {"a turning fish without a record is found", {turningNoRecord}, {50, 50}, 0, true},
        {"a turning fish below the winner does not matter", {turning, fishAt(0, 0, 100, 100, 99)}, {50, 50}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FishPick pick = pickFish(c.fish, c.touch, insideUpright);
        EXPECT_EQ(pick.index, c.index);
        EXPECT_EQ(pick.hit, c.hit);
    }
}

TEST(AquariumTouchRules, DecorationUnderTheFinger) {
    const DecoShape plain{eng::Rect(100, 100, 200, 100), {}, 3, 70, false};
    const DecoShape halfBox{eng::Rect(100, 100, 200, 100), {}, kHalfBoxDecoKind, 70, false};
    // Kind 27 answers only on the lower half, shifted right by half its width.
    EXPECT_EQ(hitBox(halfBox), eng::Rect(200, 100, 200, 50));
    EXPECT_EQ(hitBox(plain), plain.box);
    const auto at = [](DecoShape d, eng::Vec2 touch) {
        d.touch = touch;
        return d;
    };
    DecoShape falling = plain;
    falling.falling = true;
    DecoShape front = plain;
    front.zOrder = 90;
    struct Case {
        std::string name;
        std::vector<DecoShape> decos;
        int index;
    };
    const Case cases[] = {
        {"inside the box, edges included", {at(plain, {300, 200})}, 0},
        {"outside", {at(plain, {301, 150})}, -1},
        {"kind 27: the upper half misses", {at(halfBox, {250, 170})}, -1},
        {"kind 27: the left half misses", {at(halfBox, {150, 120})}, -1},
        {"kind 27: beyond the box's old right edge hits", {at(halfBox, {380, 120})}, 0},
        {"a falling decoration is not found", {at(falling, {150, 150})}, -1},
        {"higher z-order wins", {at(plain, {150, 150}), at(front, {150, 150})}, 1},
        {"equal z-order: the earlier", {at(plain, {150, 150}), at(plain, {150, 150})}, 0},
        // Each decoration takes the finger in its own parent's space.
        {"the finger in each one's space", {at(front, {10, 10}), at(plain, {150, 150})}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pickDeco(c.decos), c.index);
    }
}

TEST(AquariumTouchRules, WhatATapDoesToTheSelectedFish) {
    struct Case {
        int emotion;
        bool selected, eating;
        TapOnFish result;
    };
    const Case cases[] = {
        {0, false, false, TapOnFish::kOpenPanel}, {1, false, false, TapOnFish::kOpenPanel},
        {2, false, false, TapOnFish::kOpenPanel}, {4, false, false, TapOnFish::kOpenPanel},
        {7, false, false, TapOnFish::kOpenPanel}, {0, true, false, TapOnFish::kKeep},
        // A fish on its way to a pellet keeps going; the selection is dropped.
        {0, false, true, TapOnFish::kClear},      {2, false, true, TapOnFish::kClear},
        {5, false, false, TapOnFish::kClear},     {6, true, false, TapOnFish::kClear},
        {3, false, false, TapOnFish::kWake},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "emotion " << c.emotion << " selected " << c.selected << " eating "
                                        << c.eating);
        EXPECT_EQ(tapOnFish(c.emotion, c.selected, c.eating), c.result);
    }
}

TEST(AquariumTouchRules, WriteBackGivesAFallingCopyItsLandingPoint) {
    const std::vector<PlacedDeco> decos = {
        {5, 1, {100, 100}, false, {}},
        {5, 2, {150, 120}, false, {}},    // another colour
        {5, 1, {200, 900}, true, {200, 140}},  // still falling
        {7, 1, {250, 100}, false, {}},    // another kind
        {5, 1, {300, 110}, false, {}},
    };
    EXPECT_EQ(writeBackPositions(decos, 5, 1),
              (std::vector<eng::Vec2>{{100, 100}, {200, 140}, {300, 110}}));
    EXPECT_TRUE(writeBackPositions(decos, 9, 1).empty());
}

TEST(AquariumTouchRules, KnockReachesFishCloserThan130) {
    const eng::Vec2 knock(300, 500);
    struct Case {
        std::string name;
        FishSpot fish;
        bool near;
        bool knocked;
    };
    const Case cases[] = {
        {"exactly 130 away stays", {{430, 500}, false, 0, 0}, false, false},
        {"129.9 away flees", {{429.9f, 500}, false, 0, 0}, true, true},
        {"an arriving fish is left out", {{310, 500}, true, 0, 0}, false, false},
        {"a treasure visitor blocks bubbles but does not flee", {{310, 500}, false, 6, 0}, true, false},
        {"a sleeper is reached", {{300, 560}, false, 3, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(anyFishNear({c.fish}, knock), c.near);
        EXPECT_EQ(knockedFish({c.fish}, knock).size(), c.knocked ? 1u : 0u);
    }
    const std::vector<FishSpot> school = {{{0, 0}, false, 0, 0}, {{300, 520}, false, 0, 0}, {{320, 500}, false, 1, 0}};
    EXPECT_EQ(knockedFish(school, knock), (std::vector<int>{1, 2}));
}

TEST(AquariumTouchRules, FleeAreaBySize) {
    EXPECT_NEAR(kArea.origin.x, -72.f, 1e-3);
    EXPECT_NEAR(kArea.origin.y, 128.f, 1e-3);
    EXPECT_NEAR(kArea.size.width, 864.f, 1e-3);
    EXPECT_NEAR(kArea.size.height, 1024.f, 1e-3);
    EXPECT_EQ(fleeArea({720.f, 1280.f}, {360.f, 640.f}, lumareef::fish_rules::kLargeFishMoveType), eng::Rect(0, 0, 720, 1280));
}

TEST(AquariumTouchRules, FleePointByRoomAndHeight) {
    struct Case {
        std::string name;
        eng::Vec2 fish;
        float touchX;
        std::deque<int> draws;
        std::vector<std::pair<int, int>> asked;
        eng::Vec2 point;
    };
    const Case cases[] = {
        // Room 492 ahead: half of it, plus a coin for the height whose result is halved for a right flee.
        {"flees right with room", {300, 640}, 250, {500, 0, 700},
         {{450, 550}, {0, 1}, {640, 1152}}, {546, 350}},
        // Room 122 behind: it turns back across the area; a left flee keeps the drawn height.
        {"flees left with little room", {50, 640}, 100, {500, 1, 600},
         {{450, 550}, {0, 1}, {128, 640}}, {421, 600}},
        // Near the bottom it draws upward, with no coin.
        {"near the bottom", {300, 200}, 350, {500, 230}, {{450, 550}, {200, 1152}}, {114, 230}},
        {"near the top", {300, 1100}, 350, {500, 1080}, {{450, 550}, {128, 1100}}, {114, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDraws s{c.draws};
        const std::optional<FleePoint> found = findFleePoint(c.fish, c.touchX, kArea, s.draw());
        ASSERT_TRUE(found.has_value());
        EXPECT_NEAR(found->point.x, c.point.x, 1e-3);
        EXPECT_NEAR(found->point.y, c.point.y, 1e-3);
        EXPECT_EQ(s.asked, c.asked);
    }
}

TEST(AquariumTouchRules, FleeRefusesOutsideSteepAndNear) {
    // 200 of room ahead of a right flee: below the area, then too steep, then 90 away, then taken.
    ScriptedDraws s{{500, 1, 128, 450, 1, 400, 450, 0, 800, 500, 0, 1000}};
    const std::optional<FleePoint> found = findFleePoint({592, 400}, 500, kArea, s.draw());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(s.asked.size(), 12u);
    EXPECT_NEAR(found->point.x, 692.f, 1e-3);
    EXPECT_NEAR(found->point.y, 500.f, 1e-3);
    EXPECT_NEAR(found->angle, 315.f, 0.05);
}

TEST(AquariumTouchRules, FleeTakesANearPointAfter400Refusals) {
    // Every candidate lies 90 left of the fish on its own level: refused 400 times, the 401st is taken.
    int candidates = 0;
    const lumareef::fish_rules::Draw near = [&](int lo, int hi) {
        if (lo == 450) ++candidates;
        if (lo == 450) return 450;
        return lo == 0 ? 1 : hi;
    };
    const std::optional<FleePoint> found = findFleePoint({128, 640}, 200, kArea, near);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(candidates, kFleeNearTries + 1);
    EXPECT_NEAR(found->point.x, 38.f, 1e-3);
    EXPECT_FLOAT_EQ(found->point.y, 640.f);
}

TEST(AquariumTouchRules, FleeSearchEndsWhenEveryCandidateIsTooSteep) {
    // High in the tank and fleeing right with little room: the halved height makes every point steep.
    ScriptedDraws lowest;
    const std::optional<FleePoint> found = findFleePoint({700, 1000}, 600, kArea, lowest.draw());
    EXPECT_FALSE(found.has_value());
    EXPECT_EQ(lowest.asked.size(), size_t(kFleeRefusalLimit) * 3);
}
