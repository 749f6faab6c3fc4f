// GamePopupGooglePlay: the games-service sign-in and cloud popup; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupGooglePlay : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_GOOGLE_PLAY, lumareef::PopupGate::LevelUpLock);
    }
    // Shows the signed-in or signed-out state.
    void fnUpdate() {}

    const char* typeName() const override { return "GamePopupGooglePlay"; }
};
