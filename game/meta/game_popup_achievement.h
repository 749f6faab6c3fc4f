// GamePopupAchievement: the achievement board; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupAchievement : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_ACHIEVEMENT, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the board before it is shown.
    void fnUpdate() {}
    void fnTick(float /*dt*/) {}

    const char* typeName() const override { return "GamePopupAchievement"; }
};
