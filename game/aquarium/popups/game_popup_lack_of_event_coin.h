// GamePopupLackOfEventCoin: the notice that the player has too few event coins; for now a frame with a close button.
#pragma once

#include "base/aquarium_enums.h"
#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

class GamePopupLackOfEventCoin : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_LACK_OF_EVENT_COIN, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup for the creature right after it is shown.
    void fnShow(tagAQUARIUMFISHDATA* /*fish*/, tagAQUARIUMDECODATA* /*deco*/, eAQUARIUM_COLOR_KIND /*colour*/,
                eAQUARIUM_FISH_SIZE_KIND /*size*/) {}

    const char* typeName() const override { return "GamePopupLackOfEventCoin"; }
};
