// GamePopupTutorialSkip: the question whether to end the tutorial; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupTutorialSkip : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, lumareef::popupText(156));
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_TUTORIAL_SKIP, lumareef::PopupGate::LevelUpLock);
    }

    const char* typeName() const override { return "GamePopupTutorialSkip"; }
};
