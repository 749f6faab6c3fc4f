// GamePopupVIPGetCoin: the daily coin gift; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupVIPGetCoin : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_VIP_GET_COIN, lumareef::PopupGate::LevelUpLock);
    }

    const char* typeName() const override { return "GamePopupVIPGetCoin"; }
};
