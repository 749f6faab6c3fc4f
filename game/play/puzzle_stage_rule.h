// Which stage a puzzle screen builds, by how the puzzle was entered.
#pragma once

#include "base/game_enums.h"

namespace lumareef {

// What the choice reads, as plain values.
struct StageRuleFacts {
    ePUZZLE_IN_STATE mode = ePUZZLE_IN_STATE_NORMAL;
    int clears = 0;        // the kind's clears in normal play
    int trialClears = 0;   // the kind's clears in trial play
    bool missionStep = false;          // mission play: a current step exists
    bool missionChosen = false;        // ... and it has a chosen stage record
    bool chosenFullyCleared = false;   // ... whose kind was fully cleared when it was drawn
    int chosenStage = 0;               // ... and its stage number
    int missionStepNumber = 0;         // mission play: the current step's number, counted on across boards
};

// The stage number; 0 when nothing is to be built (mission play without a step or a chosen stage).
int stageNumberOf(const StageRuleFacts& facts);

// The facts of `kind` as the hub, the player's records and the mission board hold them now.
StageRuleFacts currentStageRuleFacts(eGAME_NAME kind);

// stageNumberOf(currentStageRuleFacts(kind)).
int puzzleStageNumber(eGAME_NAME kind);

}  // namespace lumareef
