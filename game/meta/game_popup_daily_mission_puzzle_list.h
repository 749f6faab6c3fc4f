// GamePopupDailyMissionPuzzleList: the choice of the day's mission puzzles; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupDailyMissionPuzzleList : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST,
                                   lumareef::PopupGate::LevelUpLock);
    }
    // Fills the choice right after it is shown.
    void fnUpdate() {}

    const char* typeName() const override { return "GamePopupDailyMissionPuzzleList"; }
};
