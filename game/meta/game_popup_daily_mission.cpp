// GamePopupDailyMission: the delivered refresh offer.
#include "meta/game_popup_daily_mission.h"

#include "data/game_data.h"
#include "data/game_user_data.h"
#include "popup/game_popup_mgr.h"

// The order matters: the board closes before its data is destroyed, and the mission load runs only
// after the old data is gone, so the puzzle list opens last.
void GamePopupDailyMission::fnCompleteWatchRewardADS() {
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    popups->fnClosePopup(ePOPUP_NUMBER_DAILY_MISSION);
    GameData::getShareGameData()->fnDailyMissionDataDestroy();
    GameUserData* user = GameUserData::getShareGameUserData();
    user->fnDailyMissionADSInit();
    user->fnDailyMissionLoad(true);
    popups->fnGamePopupDailyMissionPuzzleList();
}
