// GamePopupExit: the question whether to quit the app; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupExit : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, lumareef::popupText(87));
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_EXIT, lumareef::PopupGate::LevelUpLock);
    }

    const char* typeName() const override { return "GamePopupExit"; }
};
