// The stage reward and what follows a paid stage, as plain values.
#pragma once

#include "base/game_enums.h"

namespace lumareef {

// What the reward of a cleared stage is made of. A factor of 0 stands for none (no event, no hard row): the
// tables refuse factors below 1 as they load, so what the boards announce is what is paid.
struct StageRewardFacts {
    ePUZZLE_IN_STATE mode = ePUZZLE_IN_STATE_NORMAL;
    int base = 0;              // the coin band's value of the stage (trial play: ignored)
    bool fivefold = false;     // an accepted offer of five times the reward
    int eventMultiplier = 0;   // the running event's clear-coin factor
    int hardFactor = 0;        // the hard-stage row's factor
    int vipMultiplier = 1;
};

// Integer products in the order base, five, event, hard stage, VIP; trial play pays 0.
int stageRewardOf(const StageRewardFacts& facts);

// What comes once the reward is paid (or found to be 0).
enum class AfterStage {
    DailyMissionPanel,  // mission play: the daily-mission result panel takes over
    Aquarium,           // the tutorial is unfinished or no kind runs: the curtain to the aquarium
    Congratulations,    // the kind's last stage: the congratulation state, no curtain
    NextStage,          // the curtain to the next stage of the running state
    EndOfTrial,         // the fifth trial clear: the aquarium with the end-of-trial popup
};

struct AfterStageFacts {
    ePUZZLE_IN_STATE mode = ePUZZLE_IN_STATE_NORMAL;
    bool tutorialFinished = true;
    bool kindRuns = true;
    int clears = 0;        // the kind's clears in normal play, this clear counted
    int trialClears = 0;   // the kind's trial clears, this clear counted
    int stageCount = 0;    // the kind's stage count; 0 or below: the kind has no row (300)
};

// The move once the panel hands over (fnGoNextPuzzleStage).
AfterStage afterStageOf(const AfterStageFacts& facts);

// `clears` reach the kind's last stage; a stage count of 0 or below means the kind has no row (300).
bool kindFinished(int clears, int stageCount);

// The move right after the payment: trial play ends at its fifth clear, any other zero reward moves on as a
// paid one does.
AfterStage afterZeroRewardOf(const AfterStageFacts& facts);

// Stages a kind without a row in the kind table ends at.
inline constexpr int kStageCountWithoutRow = 300;
// Trial clears after which a trial ends.
inline constexpr int kTrialClears = 5;

}  // namespace lumareef
