// GamePopupLanguageChange: the language choice; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupLanguageChange : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_LANGUAGE_CHANGE, lumareef::PopupGate::LevelUpLock);
    }
    // Marks the current language before the popup shows.
    void fnUpdate() {}

    const char* typeName() const override { return "GamePopupLanguageChange"; }
};
