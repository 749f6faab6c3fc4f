// GamePopupAquariumCreatureList: the creature shop; for now a frame with a close button.
#pragma once

#include "base/aquarium_enums.h"
#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

class GamePopupAquariumCreatureList : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST,
                                   lumareef::PopupGate::LevelUpLock);
    }
    // Fills the shop on that tab; also while hidden.
    void fnUpdate(eCREATURE_SHOP_OPEN /*tab*/, bool /*flag*/) {}
    // Scrolls the open shop to one creature (the other pointer null).
    void fnMoveScroll(tagAQUARIUMFISHDATA* /*fish*/, tagAQUARIUMDECODATA* /*deco*/) {}
    void fnTick(float /*dt*/) {}

    const char* typeName() const override { return "GamePopupAquariumCreatureList"; }
};
