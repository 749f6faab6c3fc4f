// GamePopupReview: the request for a store review; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupReview : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_REVIEW, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup once it is shown.
    void fnShow() {}

    const char* typeName() const override { return "GamePopupReview"; }
};
