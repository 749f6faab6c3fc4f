// The stage rule every puzzle screen shares.
#include "play/puzzle_stage_rule.h"

#include "core/game_base.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"

namespace lumareef {

// Picks the stage number to build from how the puzzle was entered. currentStageRuleFacts collects
// the mode, clear counts and mission step from the shared managers, and stageNumberOf chooses from
// those values alone, so the choice can be checked without the managers.
int stageNumberOf(const StageRuleFacts& facts) {
    switch (facts.mode) {
        case ePUZZLE_IN_STATE_EXPERIENCE:
            return facts.trialClears + 1;
        case ePUZZLE_IN_STATE_DAILY_MISSION:
            if (!facts.missionStep || !facts.missionChosen) return 0;
            // With 41 normal clears the mission plays stage 42, unless the kind was already fully
            // cleared when drawn; then the drawn stage number is used.
            return facts.chosenFullyCleared ? facts.chosenStage : facts.clears + 1;
        default:
            return facts.clears + 1;
    }
}

StageRuleFacts currentStageRuleFacts(eGAME_NAME kind) {
    StageRuleFacts facts;
    // Without a hub the mode stays at its normal default.
    if (GameBase* hub = GameBase::getShareGameBase()) facts.mode = hub->getPuzzleGameInState();
    GameUserData* user = GameUserData::getShareGameUserData();
    facts.clears = user->fnGetGameClearCount(kind);
    facts.trialClears = user->fnGetGameClearADSCount(kind);
    if (facts.mode == ePUZZLE_IN_STATE_DAILY_MISSION) {
        const tagDAILYMISSIONINFO* step = GameData::getShareGameData()->fnFindCurrentDailyMissionData();
        facts.missionStep = step != nullptr;
        // The step number is filled even when the step has no chosen stage, a case where
        // stageNumberOf still gives 0.
        if (step != nullptr) facts.missionStepNumber = step->stage;
        if (step != nullptr && step->pStageLevelData != nullptr) {
            facts.missionChosen = true;
            facts.chosenFullyCleared = step->pStageLevelData->gameAllClear;
            facts.chosenStage = step->pStageLevelData->stage;
        }
    }
    return facts;
}

int puzzleStageNumber(eGAME_NAME kind) { return stageNumberOf(currentStageRuleFacts(kind)); }

}  // namespace lumareef
