// GamePopupGoHome: the question whether to leave the puzzle for the aquarium; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupGoHome : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, lumareef::popupText(346));
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_GO_HOME, lumareef::PopupGate::LevelUpLock);
    }

    const char* typeName() const override { return "GamePopupGoHome"; }
};
