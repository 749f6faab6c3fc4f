// Tests of the shared random numbers: pinned draws, ranges, scripting, recording, the rand() seam.
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

namespace eng {
namespace {

Random& rng() { return Random::instance(); }

// These values pin the engine and the range algorithms; a change of either shows here.
TEST(Random, DefaultSeedGivesPinnedDraws) {
    EXPECT_EQ(rng().rawNext(), 3499211612u);  // MT19937 seeded with 5489
    EXPECT_EQ(rng().rawNext(), 581869302u);
    rng().seed(Random::kDefaultSeed);
    const int dice[] = {3, 1, 3, 6, 5, 2, 6, 6};
    for (int expected : dice) EXPECT_EQ(rng().uniformInt(1, 6), expected);
    rng().seed(42);
    for (int expected : {2, 7, 6, 4, 6}) EXPECT_EQ(rng().uniformInt(0, 9), expected);
}

TEST(Random, UniformRealIsPinned) {
    EXPECT_EQ(rng().uniformReal(-1.5f, 2.5f), 1.7588948011398315f);
    EXPECT_EQ(rng().uniformReal(-1.5f, 2.5f), -0.9580919742584229f);
    EXPECT_EQ(rng().uniformReal(-1.5f, 2.5f), 2.1231677532196045f);
    EXPECT_EQ(rng().uniformReal(3.f, 3.f), 3.f);
}

TEST(Random, WideRangesAreExactAndUnbiased) {
    // The whole int range takes a draw as it is.
    EXPECT_EQ(rng().uniformInt(INT_MIN, INT_MAX), 1351727964);
    EXPECT_EQ(rng().uniformInt(INT_MIN, INT_MAX), -1565614346);
    // 2^31 + 1 values: draws of 2^31 + 1 and above are redrawn, so the first (3499211612)
    // is skipped and the second decides.
    rng().seed(Random::kDefaultSeed);
    EXPECT_EQ(rng().uniformInt(-1, INT_MAX), 581869301);
}

TEST(Random, BoundsAreInclusiveAndEveryValueAppears) {
    struct Case {
        int min;
        int max;
    };
    for (const Case c : {Case{0, 9}, Case{-3, 3}, Case{INT_MAX - 4, INT_MAX}, Case{INT_MIN, INT_MIN + 4}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = rng().uniformInt(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), size_t(int64_t(c.max) - c.min + 1));
    }
}

TEST(Random, EmptyOrSingleRangeGivesMinAndStillDraws) {
    EXPECT_EQ(rng().uniformInt(5, 5), 5);
    EXPECT_EQ(rng().uniformInt(5, 3), 5);
    EXPECT_EQ(rng().rawNext(), 3890346734u);  // the third draw of the default seed
}

TEST(Random, RealsStayInRange) {
    for (int i = 0; i < 2000; ++i) {
        const float value = rng().uniformReal(10.f, 20.f);
        ASSERT_GE(value, 10.f);
        ASSERT_LE(value, 20.f);
    }
}

TEST(Random, ScriptedResultsComeFirstWithoutDrawing) {
    rng().pushScripted({4, 1});
    rng().pushScripted({99});
    EXPECT_EQ(rng().uniformInt(1, 6), 4);
    EXPECT_EQ(rng().uniformInt(1, 6), 1);
    EXPECT_EQ(rng().uniformInt(1, 6), 6);  // out of range: clamped
    EXPECT_EQ(rng().uniformInt(1, 6), 3);  // the default seed's first draw
}

TEST(Random, RecordsDrawsOnlyWhenAsked) {
    rng().uniformInt(1, 6);
    EXPECT_TRUE(rng().draws().empty());
    rng().setRecording(true);
    rng().pushScripted({2});
    rng().uniformInt(1, 6);
    rng().uniformInt(1, 6);
    rng().uniformReal(0.f, 1.f);
    rng().rawNext();
    using Kind = RandomDraw::Kind;
    // Draws 2 to 4 of the default seed: 581869302 % 6 + 1, 3890346734 / 2^32, 3586334585.
    const std::vector<RandomDraw> expected = {
        {Kind::Int, 1, 6, 2, true},
        {Kind::Int, 1, 6, 1, false},
        {Kind::Real, 0, 1, double(0.9057919383049011f), false},
        {Kind::Raw, 0, 0, 3586334585.0, false},
    };
    EXPECT_EQ(rng().draws(), expected);
    rng().clearDraws();
    EXPECT_TRUE(rng().draws().empty());
}

TEST(Random, CRandIsSeededSeparately) {
    EXPECT_EQ(crand(), 1791095845);  // MT19937 seeded with 1, top of range RAND_MAX
    seedCRand(1);
    rng().seed(7);
    const int first = rng().uniformInt(0, 1000);
    const int c1 = crand();
    const int second = rng().uniformInt(0, 1000);
    EXPECT_EQ(c1, 1791095845);

    rng().seed(7);
    EXPECT_EQ(rng().uniformInt(0, 1000), first);
    EXPECT_EQ(rng().uniformInt(0, 1000), second);  // crand() took nothing from the shared engine
    for (int i = 0; i < 1000; ++i) {
        const int value = crand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, RAND_MAX);
    }
}

TEST(Random, ResetRestoresDefaults) {
    rng().seed(99);
    rng().pushScripted({1});
    rng().setRecording(true);
    rng().rawNext();
    crand();
    rng().reset();
    EXPECT_TRUE(rng().draws().empty());
    EXPECT_EQ(rng().uniformInt(1, 6), 3);
    EXPECT_TRUE(rng().draws().empty());
    EXPECT_EQ(crand(), 1791095845);
}

}  // namespace
}  // namespace eng
