// GamePopupDailyMission: the daily mission board; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupDailyMission : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_DAILY_MISSION, lumareef::PopupGate::LevelUpLock);
    }
    void fnTick(float /*dt*/) {}
    // Pays an accepted reward offer; the board stays open.
    void fnCompleteWatchRewardADS() override {}

    const char* typeName() const override { return "GamePopupDailyMission"; }
};
