// GamePopupCreatureOverLimit: a creature kind has reached its limit; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupCreatureOverLimit : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_CREATURE_OVER_LIMIT, lumareef::PopupGate::LevelUpLock);
    }

    const char* typeName() const override { return "GamePopupCreatureOverLimit"; }
};
