// GamePopupLevelGuide: the guide to what each level opens; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupLevelGuide : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_LEVEL_GUIDE, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the guide after it is shown.
    void fnUpdate() {}

    const char* typeName() const override { return "GamePopupLevelGuide"; }
};
