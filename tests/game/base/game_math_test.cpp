// Tests of GameMath: geometry edge cases, random ranges and permutations, the screen mapping and the device facts.
#include "base/game_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "support/world.h"

using eng::Size;
using eng::Vec2;

namespace {

// The exact value, against which the rounded constants 57.29747 and 3.1415 in the expected angles
// show up as small offsets.
constexpr double kPi = std::numbers::pi;

// Fetched anew on each call because the device test deletes the singleton; a reference kept across
// that would dangle.
GameMath& math() { return *GameMath::getShareGameMath(); }

// These overloads turn a point or a list of points into alternating x and y values, so that one
// table can hold numbers, points and lists. {8, 2, 2, 8, 1, 9} therefore means three points, in
// that order.
std::vector<double> flat(Vec2 v) { return {v.x, v.y}; }
std::vector<double> flat(const std::vector<Vec2>& points) {
    std::vector<double> out;
    for (const Vec2& p : points) out.insert(out.end(), {p.x, p.y});
    return out;
}

// The call is wrapped in a function so that it runs inside the checking loop, under the trace that
// names its row. Yes and no answers are stored as 1 and 0.
struct GeometryCase {
    const char* what;
    std::function<std::vector<double>()> actual;
    std::vector<double> expected;
};

// The corners run round the square in order. A fan from the first one splits it into (0,0) (10,0)
// (10,10) and (0,0) (10,10) (0,10); that is why (8, 2) comes before (2, 8) and (1, 9) in the
// points-inside case, though it is listed later.
const std::vector<Vec2> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

}  // namespace

TEST(GameMathGeometry, EdgeCases) {
    GameMath& m = math();
    // This stops just the echo to stderr. Log lines are still captured, and the next test searches
    // them.
    eng::LogCapture::instance().setEchoToStderr(false);
    // Small constants matter in these rows. A point left of b gives 180 - pi * 57.29747, about
    // -0.0053 rather than 0. At 90 degrees the angle is about 1.57 radians, whose sine times 10 is
    // 9.999997, so y truncates to 9. Speeds, times and scales with a zero divisor are expected to
    // be 0 instead of infinity.
    const std::vector<GeometryCase> cases = {
        {"distance 3-4-5", [&] { return std::vector<double>{m.fnDistanceOfPointInPoint({0, 0}, {3, 4})}; }, {5}},
        // 57.29747, not 180 / pi: the angles are off by a little from whole degrees.
        {"degree a right of b", [&] { return std::vector<double>{m.fnDegreeOfPointInPoint({5, 0}, {0, 0})}; }, {180}},
        {"degree a above b", [&] { return std::vector<double>{m.fnDegreeOfPointInPoint({0, 5}, {0, 0})}; },
         {180 - kPi / 2 * 57.29747}},
        {"degree a below b", [&] { return std::vector<double>{m.fnDegreeOfPointInPoint({0, -5}, {0, 0})}; },
         {180 + kPi / 2 * 57.29747}},
        {"degree a left of b", [&] { return std::vector<double>{m.fnDegreeOfPointInPoint({-5, 0}, {0, 0})}; },
         {180 - kPi * 57.29747}},
        {"colour-glow degree above",
         [&] { return std::vector<double>{m.fnDegreeOfPointInPoint_ForColorGlow({0, 5}, {0, 0})}; },
         {kPi / 2 * 180 / -3.1415}},
        {"coordinates at 90 truncate to 9", [&] { return flat(m.fnGetCoordinates({0, 0}, 90, 10)); }, {0, 9}},
        {"coordinates at 0", [&] { return flat(m.fnGetCoordinates({0, 0}, 0, 10)); }, {10, 0}},
        // cos(180 * 0.017444445) is just above -1, and truncation goes toward zero.
        {"coordinates at 180 from (5, 5)", [&] { return flat(m.fnGetCoordinates({5, 5}, 180, 10)); }, {-4, 5}},
        {"speed", [&] { return std::vector<double>{m.fnSpeedCalculator(10, 4)}; }, {2.5}},
        {"speed over zero time", [&] { return std::vector<double>{m.fnSpeedCalculator(10, 0)}; }, {0}},
        {"move time", [&] { return std::vector<double>{m.fnMoveTimeCalculator({0, 0}, {3, 4}, 2)}; }, {2.5}},
        {"move time at zero speed", [&] { return std::vector<double>{m.fnMoveTimeCalculator({0, 0}, {3, 4}, 0)}; }, {0}},
        {"child scale", [&] { return std::vector<double>{m.fnChildScale(3, 4)}; }, {0.75}},
        {"child scale of zero", [&] { return std::vector<double>{m.fnChildScale(0, 4), m.fnChildScale(3, 0)}; }, {0, 0}},
        {"bottom margin", [&] { return std::vector<double>{m.fnDPIToPixel()}; }, {0}},
        {"segments crossing",
         [&] { return std::vector<double>{double(m.fnLinetoLineCollition({0, 0}, {2, 2}, {0, 2}, {2, 0}))}; }, {1}},
        {"segments touching at the first point of the first",
         [&] { return std::vector<double>{double(m.fnLinetoLineCollition({1, 1}, {3, 3}, {0, 2}, {2, 0}))}; }, {0}},
        {"segments touching at the first point of the second",
         [&] { return std::vector<double>{double(m.fnLinetoLineCollition({0, 0}, {2, 2}, {1, 1}, {1, 5}))}; }, {0}},
        {"segments touching at both end points",
         [&] { return std::vector<double>{double(m.fnLinetoLineCollition({0, 0}, {1, 1}, {2, 0}, {1, 1}))}; }, {1}},
        {"parallel segments",
         [&] { return std::vector<double>{double(m.fnLinetoLineCollition({0, 0}, {2, 0}, {0, 1}, {2, 1}))}; }, {0}},
        {"collinear overlapping segments",
         [&] { return std::vector<double>{double(m.fnLinetoLineCollition({0, 0}, {2, 0}, {1, 0}, {3, 0}))}; }, {0}},
        {"collision2 collinear overlap",
         [&] {
             // This function has three answers: 0 for apart, 1 for a crossing and 2 for an overlap
             // along the same line. Here the segments share the stretch from (1, 1) to (2, 2), and
             // their boxes overlap in both axes, so the inclusive flag makes no difference.
             return std::vector<double>{double(m.fnLinetoLineCollition2({0, 0}, {2, 2}, {1, 1}, {3, 3}, true)),
                                        double(m.fnLinetoLineCollition2({0, 0}, {2, 2}, {1, 1}, {3, 3}, false))};
         },
         {2, 2}},
        // Flat boxes only touch in y, which the exclusive test already counts as apart.
        {"collision2 horizontal collinear overlap",
         [&] {
             return std::vector<double>{double(m.fnLinetoLineCollition2({0, 0}, {2, 0}, {1, 0}, {3, 0}, true)),
                                        double(m.fnLinetoLineCollition2({0, 0}, {2, 0}, {1, 0}, {3, 0}, false))};
         },
         {2, 0}},
        {"collision2 collinear but apart",
         [&] { return std::vector<double>{double(m.fnLinetoLineCollition2({0, 0}, {1, 1}, {2, 2}, {3, 3}, true))}; },
         {0}},
        {"collision2 crossing",
         [&] { return std::vector<double>{double(m.fnLinetoLineCollition2({0, 0}, {2, 2}, {0, 2}, {2, 0}, false))}; },
         {1}},
        {"collision2 T touch counts only when inclusive",
         [&] {
             // The second segment starts at (1, 0), in the middle of the first, so they share one
             // point and neither passes through the other.
             return std::vector<double>{double(m.fnLinetoLineCollition2({0, 0}, {2, 0}, {1, 0}, {1, 2}, true)),
                                        double(m.fnLinetoLineCollition2({0, 0}, {2, 0}, {1, 0}, {1, 2}, false))};
         },
         {1, 0}},
        {"segment cutting the top-right corner of a centred node",
         [&] {
             // With its anchor in the middle, the node covers 40 to 60 on both axes. The segment
             // lies on x + y = 120 and meets the node at just the corner (60, 60), which is enough
             // to count.
             return std::vector<double>{
                 double(m.fnLineISPassingThroughTheRectangle({55, 65}, {65, 55}, {0.5f, 0.5f}, {50, 50}, {20, 20}))};
         },
         {1}},
        {"segment wholly inside the node",
         [&] {
             // Both ends lie within 40 to 60, so the segment meets no side. The answer is about
             // crossing the outline, not about being inside, and a caller that needs both must
             // test for containment separately.
             return std::vector<double>{
                 double(m.fnLineISPassingThroughTheRectangle({45, 45}, {55, 55}, {0.5f, 0.5f}, {50, 50}, {20, 20}))};
         },
         {0}},
        {"same segment inside a node anchored at its corner",
         [&] {
             // Moving the anchor to (0, 0) shifts the node to 50 to 70 on both axes. The segment
             // that met the corner before now lies wholly inside, so the answer turns from 1 to 0.
             return std::vector<double>{
                 double(m.fnLineISPassingThroughTheRectangle({55, 65}, {65, 55}, {0, 0}, {50, 50}, {20, 20}))};
         },
         {0}},
        {"point on the circle's rim, and just outside",
         [&] {
             // The distance is exactly 5, so a radius of 5 includes the rim while 4.99 leaves the
             // point out.
             return std::vector<double>{double(m.fnCheckPointsINCircles({3, 4}, 5, {0, 0})),
                                        double(m.fnCheckPointsINCircles({3, 4}, 4.99f, {0, 0}))};
         },
         {1, 0}},
        {"lines crossing", [&] { return flat(m.fnTheIntersectionOfTwoLines({0, 0}, {2, 2}, {0, 2}, {2, 0})); }, {1, 1}},
        {"lines crossing beyond the segments",
         [&] { return flat(m.fnTheIntersectionOfTwoLines({0, 0}, {1, 0}, {5, 1}, {5, 2})); }, {5, 0}},
        {"parallel lines", [&] { return flat(m.fnTheIntersectionOfTwoLines({1, 1}, {2, 1}, {1, 3}, {2, 3})); }, {0, 0}},
        {"polygon: vertex, centre, outside",
         [&] {
             return std::vector<double>{double(m.fnPolygonInOutCheck({10, 10}, kSquare, false)),
                                        double(m.fnPolygonInOutCheck({5, 5}, kSquare, false)),
                                        double(m.fnPolygonInOutCheck({15, 5}, kSquare, false))};
         },
         {0, 1, 0}},
        {"polygon: point on an edge's ray, without and with the line check",
         [&] {
             // (5, 0) lies on the bottom edge itself. It counts as inside unless the last argument
             // asks for the line check, which rejects points on an edge.
             return std::vector<double>{double(m.fnPolygonInOutCheck({5, 0}, kSquare, false)),
                                        double(m.fnPolygonInOutCheck({5, 0}, kSquare, true))};
         },
         {1, 0}},
        // The crossing's x is taken as an absolute value, so shapes left of x = 0 count wrongly.
        {"polygon left of the y axis",
         [&] {
             return std::vector<double>{
                 double(m.fnPolygonInOutCheck({-5, 5}, {{-10, 0}, {-2, 0}, {-2, 10}, {-10, 10}}, false))};
         },
         {0}},
        {"empty polygon", [&] { return std::vector<double>{double(m.fnPolygonInOutCheck({0, 0}, {}, false))}; }, {0}},
        {"area of a unit square in both windings",
         [&] {
             // The two lists go round the square in opposite directions, so the area must come out
             // without a sign.
             return std::vector<double>{m.fnGetPolygonArea({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                                        m.fnGetPolygonArea({{0, 0}, {0, 1}, {1, 1}, {1, 0}})};
         },
         {1, 1}},
        {"area of a triangle and of nothing",
         [&] { return std::vector<double>{m.fnGetPolygonArea({{0, 0}, {4, 0}, {0, 3}}), m.fnGetPolygonArea({})}; },
         {6, 0}},
        {"segment out of the square, inside it, through a vertex only",
         [&] {
             // The first segment leaves through the right edge at (10, 5) and the second stays
             // clear of the edges. The third enters through the vertex (0, 0), and passing through
             // a vertex alone doesn't count as a crossing.
             return std::vector<double>{double(m.fnCrossCheckofLinesAndArea(kSquare, {5, 5}, {15, 5}, false)),
                                        double(m.fnCrossCheckofLinesAndArea(kSquare, {2, 2}, {8, 8}, false)),
                                        double(m.fnCrossCheckofLinesAndArea(kSquare, {-5, -5}, {5, 5}, false))};
         },
         {1, 0, 0}},
        // Found triangle by triangle of the fan from the first vertex, not in the points' order.
        {"points inside the square",
         [&] { return flat(m.fnPolygonAreaInOutPointCheck(kSquare, {{2, 8}, {20, 20}, {8, 2}, {1, 9}}, false)); },
         {8, 2, 2, 8, 1, 9}},
        {"points inside a two-vertex polygon",
         [&] { return flat(m.fnPolygonAreaInOutPointCheck({{0, 0}, {10, 10}}, {{5, 5}}, false)); }, {}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> actual = c.actual();
        // The sizes must agree before the values are indexed. A mismatch ends the whole test, so
        // later rows don't run.
        ASSERT_EQ(actual.size(), c.expected.size());
        // The tolerance absorbs float rounding but is still tight enough to notice the 0.0053
        // degree offset of the angle constant.
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], c.expected[i], 1e-4) << "value " << i;
    }
}

TEST(GameMathGeometry, PolygonChecksLogWhyAPointIsOutside) {
    GameMath& m = math();
    // The returned false is the same for a point on an edge and a point outside, so the log line
    // is what tells the two reasons apart.
    EXPECT_FALSE(m.fnPolygonInOutCheck({5, 0}, kSquare, true));
    EXPECT_TRUE(eng::LogCapture::instance().contains("### fnPolygonInOutCheck islinecheck false ###"));
    // From (15, 5) a ray toward larger x meets no edge, hence 0 crossings. The centre (5, 5) would
    // meet one, at x = 10, and an odd count means inside.
    EXPECT_FALSE(m.fnPolygonInOutCheck({15, 5}, kSquare, false));
    EXPECT_TRUE(eng::LogCapture::instance().contains("### fnPolygonInOutCheck crosses 0 false ###"));
    EXPECT_FALSE(m.fnPolygonInOutCheck({-5, 5}, {{-10, 0}, {-2, 0}, {-2, 10}, {-10, 10}}, false));
    EXPECT_TRUE(eng::LogCapture::instance().contains("### fnPolygonInOutCheck crosses 2 false ###"));
}

TEST(GameMathRandom, RangesIncludeBothEndsAndCollapseWhenReversed) {
    // A fixed seed makes the 400 draws below the same on each run, so the check that each value
    // turns up can't fail by chance.
    eng::Random::instance().seed(2024);
    GameMath& m = math();
    EXPECT_EQ(m.fnRandom(5, 5), 5);
    // A reversed range gives back its first argument rather than swapping the two ends.
    EXPECT_EQ(m.fnRandom(5, 3), 5);
    std::vector<int> counts(4, 0);
    for (int i = 0; i < 400; ++i) {
        const int v = m.fnRandom(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 2);
        // Shifts -1..2 to the slots 0..3. The assertions above must come first, as a value out of
        // range would write outside the vector.
        ++counts[v + 1];
    }
    for (int c : counts) EXPECT_GT(c, 0);
}

TEST(GameMathRandom, PermutationsHoldEveryNumberOnce) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{1, 4}, Case{3, 3}, Case{-2, 2}, Case{0, 49}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // Seeding inside the loop keeps each range independent of how many draws the ranges before
        // it used.
        eng::Random::instance().seed(77);
        std::vector<int> numbers = math().fnRandomNumber(c.min, c.max);
        // Once sorted, the result must equal the full run from min to max, so a repeated, missing
        // or foreign number each shows up as a difference.
        std::sort(numbers.begin(), numbers.end());
        std::vector<int> expected;
        for (int v = c.min; v <= c.max; ++v) expected.push_back(v);
        EXPECT_EQ(numbers, expected);
    }
}

TEST(GameMathRandom, PermutationIsTheOrderOfFirstDraws) {
    eng::Random::instance().seed(99);
    const std::vector<int> shuffled = math().fnRandomNumber(0, 9);

    // The same draws made directly, keeping each number at its first appearance.
    eng::Random::instance().seed(99);
    std::vector<int> expected;
    while (expected.size() < 10) {
        // Repeats are drawn and thrown away, so the number of draws varies. Any other shuffle
        // would still give a valid permutation but would change the order a given seed produces,
        // and fail here.
        const int v = eng::Random::instance().uniformInt(0, 9);
        if (std::find(expected.begin(), expected.end(), v) == expected.end()) expected.push_back(v);
    }
    EXPECT_EQ(shuffled, expected);

    // The script traces the rule by hand: 2 is kept, the second 2 dropped, 1 kept, the third 2
    // dropped and 3 kept, which gives 2, 1, 3 from five draws.
    eng::Random::instance().pushScripted({2, 2, 1, 2, 3});
    EXPECT_EQ(math().fnRandomNumber(1, 3), (std::vector<int>{2, 1, 3}));
}

TEST(GameMathRandom, ReversedPermutationRangeIsEmpty) {
    // Unlike fnRandom(5, 3), which still returns 5, a reversed range here yields no numbers, so a
    // caller mustn't index the result unchecked.
    EXPECT_TRUE(math().fnRandomNumber(5, 3).empty());
}

TEST(GameMathScreen, MappingFollowsTheVisibleArea) {
    struct Case {
        Size frame;
        Vec2 origin;   // of the visible part of the 720x1280 design screen
        float scale;   // visible width / 720, at most 1
    };
    // 1080x2340 is taller than the design: no-border scales by 2340/1280 and crops the sides.
    const float tallVisibleWidth = 1080.f * 1280.f / 2340.f;
    // For the tall frame the visible width is 1080 * 1280 / 2340, about 590.77. That puts the
    // origin at x = (720 - 590.77) / 2, about 64.6, and the scale at about 0.82.
    const std::vector<Case> cases = {
        {{720, 1280}, {0, 0}, 1.f},
        {{1080, 2340}, {(720.f - tallVisibleWidth) / 2.f, 0}, tallVisibleWidth / 720.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.frame.width)) + "x" + std::to_string(int(c.frame.height)));
        testkit::WorldOptions options;
        options.frameSize = c.frame;
        // The mapping depends on the frame, so the world must be built with this size before any
        // of the calls below, and anew for each case.
        testkit::World world(options);
        GameMath& m = math();

        EXPECT_NEAR(m.fnScreenViewSizeScale(), c.scale, 1e-5);
        // The second argument is a position on the design screen and the first is the size it is
        // stretched to. Using the design size itself leaves (360, 640) unchanged apart from the
        // added origin.
        const Vec2 centre = m.fnDisPlaySizeToPos({720, 1280}, {360, 640});
        EXPECT_NEAR(centre.x, c.origin.x + 360.f, 1e-3);
        EXPECT_NEAR(centre.y, c.origin.y + 640.f, 1e-3);
        // x = 720 is the right edge of the design, so it maps to the full width of 200; y = 0
        // stays at the origin.
        const Vec2 corner = m.fnDisPlaySizeToPos({200, 400}, {720, 0});
        EXPECT_NEAR(corner.x, c.origin.x + 200.f, 1e-3);
        EXPECT_NEAR(corner.y, c.origin.y, 1e-3);
        // Any other design size maps proportionally, without the origin.
        const Vec2 other = m.fnDisPlaySizeToPos({200, 400}, {50, 25}, {100, 100});
        // 50 / 100 * 200 and 25 / 100 * 400 both give 100. In the tall case an added origin would
        // show as about 164.6 in x.
        EXPECT_FLOAT_EQ(other.x, 100.f);
        EXPECT_FLOAT_EQ(other.y, 100.f);
    }
}

TEST(GameMathDevice, FactsStartAtDefaultsAndLastUntilTheSingletonGoes) {
    GameMath* first = GameMath::getShareGameMath();
    EXPECT_EQ(GameMath::getShareGameMath(), first);
    // The defaults are seen here only if no earlier test in the same process left its own values
    // in the singleton.
    EXPECT_EQ(first->getPhoneDPI(), 0.f);
    EXPECT_EQ(first->getPhoneSize(), Size(720, 1280));
    first->setPhoneDPI(420.f);
    first->setPhoneSize({1080, 2340});
    EXPECT_EQ(GameMath::getShareGameMath()->getPhoneDPI(), 420.f);
    EXPECT_EQ(GameMath::getShareGameMath()->getPhoneSize(), Size(1080, 2340));

    // From here on `first` points to a deleted object, so the checks below fetch the instance
    // again. They find the defaults because the next fetch builds a new one.
    GameMath::destroyShareGameMath();
    GameMath::destroyShareGameMath();  // a second delete is harmless
    EXPECT_EQ(GameMath::getShareGameMath()->getPhoneDPI(), 0.f);
    EXPECT_EQ(GameMath::getShareGameMath()->getPhoneSize(), Size(720, 1280));
    // Leaves no instance behind, so a later test starts from the defaults too.
    GameMath::destroyShareGameMath();
}
