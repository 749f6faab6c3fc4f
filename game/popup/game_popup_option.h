// GamePopupOption: the options popup (sound, music, notices, language and more); for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupOption : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_OPTION, lumareef::PopupGate::LevelUpLock);
    }
    // Refreshes the switches on every opening.
    void fnUpdate() {}

    const char* typeName() const override { return "GamePopupOption"; }
};
