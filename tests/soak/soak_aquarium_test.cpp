// The soak's aquarium checks: each holds on what the game does and fails on a broken input.
#include <gtest/gtest.h>

#include "data/coin_credit.h"
#include "data/game_user_data.h"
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

// Only the credits the game makes as a feeding's payment count, however late they come; a chest landing while the
// pellets lie eaten is not the feeding's.
TEST(SoakAquariumCheckTest, AFeedingPaysAtMostFiftyCoins) {
    int first = 0, second = 0;
    struct Step {
        const void* feeding;
        int64_t feedingCoins;
        int repeat = 1;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* failure;  // at the last step
    };
    const Case cases[] = {
        {"one payment", {{&first, 0}, {&first, 50}, {&first, 0, 300}}, ""},
        {"paid twice", {{&first, 0}, {&first, 50}, {&first, 50}}, "one feeding paid 100 coins"},
        {"paid twice long apart", {{&first, 50}, {&first, 0, 3000}, {&first, 50}}, "one feeding paid 100 coins"},
        {"paid 60 at once", {{&first, 60}}, "one feeding paid 60 coins"},
        {"a new feeding pays again", {{&first, 50}, {nullptr, 0, 10}, {&second, 0}, {&second, 50}}, ""},
        {"the next feeding at once", {{&first, 50}, {&second, 50}}, ""},
        {"paid twice with no pellets", {{nullptr, 50}, {nullptr, 0, 20}, {nullptr, 50}}, "one feeding paid 100 coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soak::FeedingPayCheck check;
        std::string failure;
        for (const Step& s : c.steps)
            for (int i = 0; i < s.repeat; ++i) failure = check.observe(s.feeding, s.feedingCoins);
        EXPECT_EQ(failure, c.failure);
    }
}

// The checks hear the game's credits: a chest, the offline coins, a stage or a mission paying is never a feeding's
// payment; a second credit made as a feeding's is.
TEST(SoakAquariumCheckTest, OnlyCreditsMadeAsAFeedingsCount) {
    soak::AquariumChecks checks;
    GameUserData* user = GameUserData::getShareGameUserData();
    for (lumareef::CoinSource source : {lumareef::CoinSource::Chest, lumareef::CoinSource::Offline,
                                        lumareef::CoinSource::Stage, lumareef::CoinSource::Mission,
                                        lumareef::CoinSource::Other}) {
        user->fnCoinUpdate(270, true, source);
        EXPECT_EQ(checks.check(), "") << int(source);
    }
    user->fnCoinUpdate(soak::FeedingPayCheck::kMostCoins, true, lumareef::CoinSource::Feeding);
    EXPECT_EQ(checks.check(), "");
    user->fnCoinUpdate(soak::FeedingPayCheck::kMostCoins, true, lumareef::CoinSource::Feeding);
    EXPECT_EQ(checks.check(), "one feeding paid 100 coins");
}

}  // namespace
