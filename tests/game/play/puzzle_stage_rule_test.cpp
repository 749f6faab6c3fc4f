// The stage rule and the hint charge every puzzle screen shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_jni_helper.h"
#include "data/game_user_data.h"
#include "play/puzzle_hint_charge.h"
#include "play/puzzle_stage_rule.h"
#include "support/world.h"

namespace {

using lumareef::StageRuleFacts;

// Calls stageNumberOf with hand-built facts, so no player data or world is involved.
TEST(PuzzleStageRule, ChoosesByTheWayThePuzzleWasEntered) {
    struct Case {
        const char* name;
        StageRuleFacts facts;
        int stage;
    };
    // The facts are the entry state, the clears, the trial clears, three mission flags and the
    // chosen stage. The counts differ within a row so that a wrong source shows: 4 clears beside 9
    // trial clears must give 5, not 10. A chosen stage of 17 is passed over while the kind is open
    // (4 + 1 = 5) and used once it is fully cleared, where 300 clears would otherwise give 301.
    const Case cases[] = {
        {"normal: clears + 1", {ePUZZLE_IN_STATE_NORMAL, 4, 9, false, false, false, 0}, 5},
        {"trial: trial clears + 1", {ePUZZLE_IN_STATE_EXPERIENCE, 4, 2, false, false, false, 0}, 3},
        {"mission without a step", {ePUZZLE_IN_STATE_DAILY_MISSION, 4, 0, false, false, false, 0}, 0},
        {"mission step without a chosen stage", {ePUZZLE_IN_STATE_DAILY_MISSION, 4, 0, true, false, false, 0}, 0},
        {"mission on a kind still open", {ePUZZLE_IN_STATE_DAILY_MISSION, 4, 0, true, true, false, 17}, 5},
        {"mission on a fully cleared kind", {ePUZZLE_IN_STATE_DAILY_MISSION, 300, 0, true, true, true, 17}, 17},
    };
    for (const Case& c : cases) EXPECT_EQ(lumareef::stageNumberOf(c.facts), c.stage) << c.name;
}

// Two clears recorded for one kind give stage 3 there, while the other kind, without clears, stays
// at stage 1.
TEST(PuzzleStageRule, ReadsThePlayersClearsOfTheKind) {
    testkit::World world;
    GameUserData* user = GameUserData::getShareGameUserData();
    user->fnGameClearCountUpdate(eGAME_NAME_SUDOKU);
    user->fnGameClearCountUpdate(eGAME_NAME_SUDOKU);
    EXPECT_EQ(lumareef::puzzleStageNumber(eGAME_NAME_SUDOKU), 3);
    EXPECT_EQ(lumareef::puzzleStageNumber(eGAME_NAME_HUE), 1);
}

TEST(PuzzleHintCharge, RefusesShortCoinsAndReportsWhatWasTaken) {
    testkit::World world;
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(99);
    EXPECT_FALSE(lumareef::hintAffordable(100));
    EXPECT_TRUE(lumareef::hintAffordable(0));
    user->setCoinCount(0);
    EXPECT_TRUE(lumareef::hintAffordable(0)) << "the free hint needs no coins";

    user->setCoinCount(250);
    HostCallRecorder recorder;
    lumareef::chargeHint(100);
    lumareef::chargeHint(0);
    EXPECT_EQ(user->getCoinCount(), 150);
    std::vector<std::string> reported;
    // Other host calls are passed over; the size check must come first because args[2] is read.
    for (const tagHOSTCALL& call : recorder.calls())
        if (call.args.size() > 2 && call.args[1] == "coin_change") reported.push_back(call.args[2]);
    // The free hint leaves the balance at 250 - 100 = 150 but is still reported, after the paid
    // one.
    EXPECT_EQ(reported, (std::vector<std::string>{"use_hint_100", "use_hint_0"}));
}

}  // namespace
