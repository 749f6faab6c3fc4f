// GamePopupLackOfWord: the notice that the player lacks letters; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupLackOfWord : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_LACK_OF_WORD, lumareef::PopupGate::LevelUpLock);
    }

    const char* typeName() const override { return "GamePopupLackOfWord"; }
};
