// GamePopupTheme: the theme picker; for now a frame with a close button.
#pragma once

#include "data/aquarium_enums.h"
#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupTheme : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_THEME, lumareef::PopupGate::LevelUpLock);
    }
    // Shows the theme list with that theme as the current one.
    void fnUpdate(eAQUARIUM_THEME /*theme*/) {}

    const char* typeName() const override { return "GamePopupTheme"; }
};
