// GamePopupCongrats: the congratulation notice; for now a frame with a close button.
#pragma once

#include <string>

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupCongrats : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_CONGRATS, lumareef::PopupGate::LevelUpLock);
    }
    // The text to show and whether a countdown to the next mission day runs.
    void fnGameNameSetting(std::string /*text*/, bool /*countdown*/) {}
    void fnTick(float /*dt*/) {}

    const char* typeName() const override { return "GamePopupCongrats"; }
};
