// The soak's aquarium checks: each holds on what the game does and fails on a broken input.
#include <gtest/gtest.h>

#include "soak/soak_aquarium.h"

namespace {

TEST(SoakAquariumCheckTest, PlacementsDifferOnAnyCopyMissingOnEitherSide) {
    const soak::Placements both = {{"fish 1 1 1", 2}, {"deco 28 1", 1}};
    struct Case {
        const char* name;
        soak::Placements stored, scene;
        const char* failure;  // "" when they match
    };
    const Case cases[] = {
        {"the same copies", both, both, ""},
        {"nothing on either side", {}, {}, ""},
        {"a stored copy the scene lacks", both, {{"fish 1 1 1", 1}, {"deco 28 1", 1}},
         "the records place 2 of fish 1 1 1 but the scene shows 1"},
        {"a scene copy never stored", {{"fish 1 1 1", 2}}, both, "the records place 0 of deco 28 1 but the scene shows 1"},
        {"a variant of another colour", {{"fish 1 2 1", 2}, {"deco 28 1", 1}}, both,
         "the records place 2 of fish 1 2 1 but the scene shows 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(soak::comparePlacements(c.stored, c.scene), c.failure);
    }
}

TEST(SoakAquariumCheckTest, AFishWithoutAnActionFailsAfterASecond) {
    int a = 0, b = 0;
    soak::IdleFishCheck check;
    // Idle for most of a second, then moving again: fine, and the count starts over.
    for (int frame = 1; frame < soak::IdleFishCheck::kLimitFrames; ++frame)
        ASSERT_EQ(check.observe({{&a, false}, {&b, true}}), "") << frame;
    EXPECT_EQ(check.observe({{&a, true}, {&b, true}}), "");
    for (int frame = 1; frame < soak::IdleFishCheck::kLimitFrames; ++frame)
        ASSERT_EQ(check.observe({{&a, false}}), "") << frame;
    // A fish that left the list is forgotten; one idle for the whole second fails.
    EXPECT_EQ(check.observe({{&b, false}}), "");
    EXPECT_EQ(check.observe({{&a, false}}), "");
    for (int frame = 2; frame < soak::IdleFishCheck::kLimitFrames; ++frame)
        ASSERT_EQ(check.observe({{&a, false}}), "") << frame;
    EXPECT_EQ(check.observe({{&a, false}}), "a listed fish has run no action for a second");
    EXPECT_EQ(check.stalled(), &a);
}

TEST(SoakAquariumCheckTest, AFeedingPaysAtMostFiftyCoins) {
    int first = 0, second = 0;
    struct Step {
        const void* feeding;
        bool eaten;
        int64_t coins;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* failure;  // at the last step
    };
    const Case cases[] = {
        {"one payment", {{&first, false, 100}, {&first, true, 100}, {&first, true, 150}, {&first, true, 150}}, ""},
        {"paid twice", {{&first, false, 100}, {&first, true, 150}, {&first, true, 200}}, "one feeding paid 100 coins"},
        {"paid 60 at once", {{&first, true, 100}, {&first, true, 160}}, "one feeding paid 60 coins"},
        {"a new feeding pays again",
         {{&first, true, 100}, {&first, true, 150}, {&second, false, 150}, {&second, true, 150}, {&second, true, 200}},
         ""},
        {"coins while pellets still fall are another's", {{&first, false, 100}, {&first, false, 500}, {&first, true, 550}},
         ""},
        {"no feeding", {{nullptr, false, 100}, {nullptr, false, 900}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soak::FeedingPayCheck check;
        std::string failure;
        for (const Step& s : c.steps) failure = check.observe(s.feeding, s.eaten, s.coins);
        EXPECT_EQ(failure, c.failure);
    }
}

// Long after its pellets were eaten, coins that come in belong to something else.
TEST(SoakAquariumCheckTest, CoinsLongAfterTheFeedingAreNotItsPayment) {
    int feeding = 0;
    soak::FeedingPayCheck check;
    EXPECT_EQ(check.observe(&feeding, true, 100), "");
    EXPECT_EQ(check.observe(&feeding, true, 150), "");
    for (int frame = 0; frame < soak::FeedingPayCheck::kWindowFrames; ++frame) check.observe(&feeding, true, 150);
    EXPECT_EQ(check.observe(&feeding, true, 400), "");
}

}  // namespace
