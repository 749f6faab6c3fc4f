// GamePopupGoToInven: whether to put a placed creature back into the inventory; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class FishBase;
class DecoBase;

class GamePopupGoToInven : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_GO_TO_INVEN, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup for one placed creature before it is shown.
    void fnFishToTheInven(FishBase* /*fish*/) {}
    void fnDecoToTheInvev(DecoBase* /*deco*/) {}

    const char* typeName() const override { return "GamePopupGoToInven"; }
};
