// The checks of owned copies and of the level-up lock, on plain values.
#include <gtest/gtest.h>

#include <vector>

#include "soak/shop_check.h"

namespace {

// Hands the owned-copy comparison and the level-up lock check plain values, with no game running,
// and compares the text they return: empty when the check holds, the failure otherwise. The
// comparison takes two snapshots as arguments. The lock check counts between calls, so its tests
// call observe once per pretend frame and the order of the calls matters.
TEST(SoakShopCheckTest, OwnedCopiesMayRiseOrMoveButNeverFall) {
    const soak::OwnedCopies before{{2, 0, 1}, {}};
    struct Case {
        const char* name;
        soak::OwnedCopies now;
        const char* failure;  // "" when it holds
    };
    // A fallen variant is named from the later snapshot's list, or by its index when that list is
    // empty. The last case has two counts against three, so nothing is compared although 2 became
    // 0.
    const Case cases[] = {
        {"the same copies", {{2, 0, 1}, {}}, ""},
        {"a copy bought", {{2, 1, 1}, {}}, ""},
        {"a copy lost", {{2, 0, 0}, {"fish 1 1 1", "fish 1 2 1", "deco 9 1"}},
         "the copies owned of deco 9 1 fell from 1 to 0"},
        {"one lost while another is bought", {{1, 3, 1}, {}}, "the copies owned of variant 0 fell from 2 to 1"},
        {"tables read afresh", {{0, 0}, {}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(soak::compareOwnedCopies(before, c.now), c.failure);
    }
}

TEST(SoakShopCheckTest, TheLevelUpLockFailsOnlyWhenItStandsAloneTooLong) {
    struct Frame {
        bool locked, flying, levelUpOpen;
    };
    struct Case {
        const char* name;
        Frame frame;   // every frame alike
        int frames;    // how many of them
        bool fails;    // on the last
    };
    constexpr int kLimit = soak::LevelUpLockCheck::kLimitFrames;
    // The last two cases pin the limit: kLimit - 1 frames alone hold, and one more fails.
    const Case cases[] = {
        {"no lock", {false, false, false}, 2 * kLimit, false},
        {"the lock while the experience flies", {true, true, false}, 2 * kLimit, false},
        {"the lock while the level-up popup is open", {true, false, true}, 2 * kLimit, false},
        {"the lock alone, as long as the bar may climb", {true, false, false}, kLimit - 1, false},
        {"the lock alone, longer", {true, false, false}, kLimit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soak::LevelUpLockCheck check;
        std::string failed;
        for (int i = 0; i < c.frames && failed.empty(); ++i)
            failed = check.observe(c.frame.locked, c.frame.flying, c.frame.levelUpOpen);
        EXPECT_EQ(!failed.empty(), c.fails) << failed;
    }
}

// The frames alone must follow one another: a flight or the popup in between starts the count again.
TEST(SoakShopCheckTest, AFlightBetweenStartsTheLockCountAgain) {
    constexpr int kLimit = soak::LevelUpLockCheck::kLimitFrames;
    soak::LevelUpLockCheck check;
    // The first round breaks the run with a flight, the second with the popup.
    for (bool levelUpBetween : {false, true}) {
        SCOPED_TRACE(levelUpBetween);
        for (int i = 0; i < kLimit - 1; ++i) EXPECT_EQ(check.observe(true, false, false), "");
        EXPECT_EQ(check.observe(true, !levelUpBetween, levelUpBetween), "");
    }
    // The same check is still in use, so a count left from the rounds above would fail too early
    // here.
    for (int i = 0; i < kLimit - 1; ++i) EXPECT_EQ(check.observe(true, false, false), "");
    EXPECT_NE(check.observe(true, false, false), "");
}

}  // namespace
