// GamePopupThemeUnlockInfo: the notice of what opens a theme; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagAQUARIUMBGDATA;

class GamePopupThemeUnlockInfo : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_THEME_UNLOCK_INFO, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup for the theme right after it is shown.
    void fnUpdate(tagAQUARIUMBGDATA* /*theme*/) {}

    const char* typeName() const override { return "GamePopupThemeUnlockInfo"; }
};
