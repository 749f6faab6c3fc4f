// GamePopupDailyMissionStart: the hand-over of its fixed-term event to the announcement.
#include "meta/game_popup_daily_mission_start.h"

#include "data/game_data.h"
#include "popup/game_popup_mgr.h"

void GamePopupDailyMissionStart::fnInit() {
    lumareef::buildPlainPopup(this, "");
    lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_DAILY_MISSION_START, lumareef::PopupGate::LevelUpLock);
    m_pEventInfo = GameData::getShareGameData()->fnGetCurrentEventInfo();
}

void GamePopupDailyMissionStart::fnFixedTermEventNotification() {
    if (m_pEventInfo != nullptr)
        GamePopupMgr::getShareGamePopupMgr()->fnGamePopupNewFixedTermEventNotifiCation(m_pEventInfo);
}
