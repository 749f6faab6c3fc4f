// GamePopupBuyCreature: the confirmation of buying a creature; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class FishBase;
class DecoBase;

class GamePopupBuyCreature : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_BUY_CREATURE, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup for one creature before it is shown.
    void fnBuyFish(FishBase* /*fish*/) {}
    void fnBuyDeco(DecoBase* /*deco*/) {}

    const char* typeName() const override { return "GamePopupBuyCreature"; }
};
