// GamePopupDailyMissionStart: the hand-over of its fixed-term event to the announcement.
#include "meta/game_popup_daily_mission_start.h"

#include "popup/game_popup_mgr.h"

void GamePopupDailyMissionStart::fnFixedTermEventNotification() {
    if (tagEVENTINFO* event = getEventInfo())
        GamePopupMgr::getShareGamePopupMgr()->fnGamePopupNewFixedTermEventNotifiCation(event);
}
