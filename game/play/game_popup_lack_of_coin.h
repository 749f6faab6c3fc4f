// GamePopupLackOfCoin: the notice that the player has too few coins; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupLackOfCoin : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_LACK_OF_COIN, lumareef::PopupGate::LevelUpLock);
    }

    const char* typeName() const override { return "GamePopupLackOfCoin"; }
};
