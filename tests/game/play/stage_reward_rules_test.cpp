// The stage reward's arithmetic and the choice of what follows a paid stage.
#include <gtest/gtest.h>

#include "play/stage_reward_rules.h"

namespace {

using lumareef::AfterStage;
using lumareef::AfterStageFacts;
using lumareef::StageRewardFacts;

// Each row goes through stageRewardOf alone, so the expected number is the whole product after the
// mode check and the cap.
TEST(StageReward, MultipliesTheBandByEveryFactorThatApplies) {
    struct Case {
        const char* name;
        StageRewardFacts facts;
        int reward;
    };
    // The facts are the mode, the band's coins, the fivefold flag, then the event, hard-stage and
    // VIP factors. The first row is 30 * 3 * 2 * 2 = 360, and five times that is 1800. A factor of
    // 0 means it does not apply and counts as 1, so 30 with 0, 0 and 2 pays 60, whereas a band of
    // 0 does make the reward 0. The last row would reach 2000000000 * 5 * 2, far beyond an int,
    // and must stop at 2147483647 instead of wrapping.
    const Case cases[] = {
        {"band, event, hard stage and VIP", {ePUZZLE_IN_STATE_NORMAL, 30, false, 3, 2, 2}, 360},
        {"the same, fivefold", {ePUZZLE_IN_STATE_NORMAL, 30, true, 3, 2, 2}, 1800},
        {"no event, no hard row", {ePUZZLE_IN_STATE_NORMAL, 30, false, 0, 0, 2}, 60},
        {"mission play pays as normal play", {ePUZZLE_IN_STATE_DAILY_MISSION, 30, false, 0, 2, 1}, 60},
        {"trial play pays nothing", {ePUZZLE_IN_STATE_EXPERIENCE, 30, false, 3, 2, 2}, 0},
        {"a stage no band holds", {ePUZZLE_IN_STATE_NORMAL, 0, false, 3, 2, 2}, 0},
        {"a damaged table cannot pay past the largest balance", {ePUZZLE_IN_STATE_NORMAL, 2000000000, true, 0, 0, 2},
         2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(lumareef::stageRewardOf(c.facts), c.reward) << c.name;
}

// The same facts go through both functions, because a stage that paid nothing takes its own path
// to the next step.
TEST(StageReward, WhatComesNextFollowsModeProgressAndTheKindsStageCount) {
    struct Case {
        const char* name;
        AfterStageFacts facts;
        AfterStage after;
        // Differs from the column before it in one row only: the fifth trial clear, which ends the
        // trial when the reward is 0.
        AfterStage afterZero;  // the same facts with a reward of 0
    };
    // The last three numbers are the clears, the trial clears and the kind's stage count. A count
    // of 0 falls back to 300, so 299 clears still lead to a next stage and 300 do not.
    const Case cases[] = {
        {"normal play, stages left", {ePUZZLE_IN_STATE_NORMAL, true, true, 7, 0, 120}, AfterStage::NextStage,
         AfterStage::NextStage},
        {"the kind's last stage", {ePUZZLE_IN_STATE_NORMAL, true, true, 120, 0, 120}, AfterStage::Congratulations,
         AfterStage::Congratulations},
        {"a kind without a row ends at 300", {ePUZZLE_IN_STATE_NORMAL, true, true, 299, 0, 0}, AfterStage::NextStage,
         AfterStage::NextStage},
        {"... and at 300 it is done", {ePUZZLE_IN_STATE_NORMAL, true, true, 300, 0, 0}, AfterStage::Congratulations,
         AfterStage::Congratulations},
        {"tutorial unfinished", {ePUZZLE_IN_STATE_NORMAL, false, true, 1, 0, 120}, AfterStage::Aquarium,
         AfterStage::Aquarium},
        {"mission play", {ePUZZLE_IN_STATE_DAILY_MISSION, true, true, 7, 0, 120}, AfterStage::DailyMissionPanel,
         AfterStage::DailyMissionPanel},
        {"trial clear 4", {ePUZZLE_IN_STATE_EXPERIENCE, true, true, 0, 4, 120}, AfterStage::NextStage,
         AfterStage::NextStage},
        {"trial clear 5 ends the trial", {ePUZZLE_IN_STATE_EXPERIENCE, true, true, 0, 5, 120}, AfterStage::NextStage,
         AfterStage::EndOfTrial},
        // A kind once tried and later opened: its old trial clears do not end a normal stage without coins.
        {"normal play after a trial", {ePUZZLE_IN_STATE_NORMAL, true, true, 7, 5, 120}, AfterStage::NextStage,
         AfterStage::NextStage},
        {"mission play after a trial", {ePUZZLE_IN_STATE_DAILY_MISSION, true, true, 7, 5, 120},
         AfterStage::DailyMissionPanel, AfterStage::DailyMissionPanel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lumareef::afterStageOf(c.facts), c.after) << c.name;
        EXPECT_EQ(lumareef::afterZeroRewardOf(c.facts), c.afterZero) << c.name;
    }
}

}  // namespace
