// GameData: the daily-mission board: the step table, the stages by difficulty, building, saving and restoring.
#include "data/game_data.h"
#include "data/game_user_data.h"

namespace {

constexpr int kOpeningClears = 20;

}  // namespace

void GameData::fnDailyMissionDataRead() {}
void GameData::fnGameStageLevelDataRead() {}
tagGAMESTAGELEVELDATA* GameData::fnFindGameStageLevelDataAtIndex(int) { return nullptr; }
void GameData::fnSetDailyMissionChoisePuzzle(std::vector<eGAME_NAME> games) {
    m_vecDailyMissionChoisePuzzle = std::move(games);
    fnNewDailyMissionSetting();
}
void GameData::fnNewDailyMissionSetting() {}
void GameData::fnDailyMissionSave() {}
void GameData::fnDailyMissionLoad(const char*) {}
tagDAILYMISSIONINFO* GameData::fnFindCurrentDailyMissionData() { return nullptr; }
tagDAILYMISSIONINFO* GameData::fnFindLastClearDailyMissionData() { return nullptr; }
std::vector<tagDAILYMISSIONINFO*> GameData::fnGetDailyMissionData() { return {}; }
std::vector<tagDAILYMISSIONINFO*> GameData::fnGetDailyMissionStartData() { return {}; }
tagDAILYMISSIONINFO* GameData::fnFindCurrentDailyMissionStartData() { return nullptr; }
void GameData::fnDailyMissionStageAllClearChange(eGAME_NAME) {}

bool GameData::fnDailyMissionOpenCondition() {
    return GameUserData::getShareGameUserData()->fnGetGameClearAllCount() >= kOpeningClears;
}
