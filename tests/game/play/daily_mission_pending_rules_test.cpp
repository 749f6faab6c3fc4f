// A cleared mission step's pending reward over plain values: its stored text read back (damaged texts dropped),
// what the take leaves, and what the next aquarium entry pays for the step as the board holds it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "play/daily_mission_pending_rules.h"

namespace {

using lumareef::MissionPending;

// The text holds three fields split by '#': the step, the coins still owed and the box flag.
// "5#120#1" reads as step 5, 120 coins, box owed; a missing or extra field, a negative or
// non-numeric count, or a flag other than 0 or 1 drops the whole text.
TEST(DailyMissionPending, TextsReadBack) {
    struct Case {
        const char* text;
        std::optional<MissionPending> pending;
        // Tells an empty text, which simply means nothing is pending, from a broken one, since
        // both read back as nullopt.
        bool damaged;
    };
    const std::vector<Case> cases = {
        {"", std::nullopt, false},
        {"5#120#1", MissionPending{5, 120, true}, false},
        {"20#0#0", MissionPending{20, 0, false}, false},
        {"5#120", std::nullopt, true},
        {"5#120#1#9", std::nullopt, true},
        {"5#-3#1", std::nullopt, true},
        {"5#12x#1", std::nullopt, true},
        {"5#120#2", std::nullopt, true},
        {"##", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts false for each case, so a flag raised by one damaged text cannot carry over to
        // the next.
        bool damaged = false;
        EXPECT_EQ(lumareef::parseMissionPending(c.text, &damaged), c.pending);
        EXPECT_EQ(damaged, c.damaged);
        // Only a text that parsed has a value to write back, and it must return character for
        // character.
        if (c.pending) {
            EXPECT_EQ(lumareef::missionPendingText(c.pending), c.text);
        }
    }
    EXPECT_EQ(lumareef::missionPendingText(std::nullopt), "");
}

TEST(DailyMissionPending, TheTakeLeavesOnlyTheBox) {
    // The take zeroes the coins, so a later entry cannot pay them again; with no box owed either,
    // nothing stays pending.
    EXPECT_EQ(lumareef::afterTake({5, 120, true}), (MissionPending{5, 0, true}));
    EXPECT_EQ(lumareef::afterTake({5, 120, false}), std::nullopt);
}

TEST(DailyMissionPending, TheEntryPaysTheBoxOnlyWhileTheBoardStillOwesIt) {
    struct Case {
        const char* name;
        MissionPending pending;
        bool cleared, opened;
        int32_t rewardType;
        int32_t coins;
        // Expected only when the pending box, a cleared step, an unopened chest and a nonzero
        // reward type all coincide.
        bool box;
    };
    const std::vector<Case> cases = {
        {"killed before the take", {5, 120, true}, true, false, 1, 120, true},
        {"killed after the take", {5, 0, true}, true, false, 1, 0, true},
        {"a step without a chest", {2, 80, false}, true, false, 0, 80, false},
        {"the box opened before the kill", {5, 0, true}, true, true, 1, 0, false},
        {"the board no longer holds the step cleared", {5, 120, true}, false, false, 1, 120, false},
        {"a step whose chest holds nothing", {5, 120, true}, true, false, 0, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The coins do not depend on the board: {5, 120, true} on a step no longer cleared still
        // pays 120, but no box.
        const lumareef::PendingPayout payout = lumareef::pendingPayout(c.pending, c.cleared, c.opened, c.rewardType);
        EXPECT_EQ(payout.coins, c.coins);
        EXPECT_EQ(payout.box, c.box);
    }
}

}  // namespace
