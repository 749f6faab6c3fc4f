// GamePopupCreatureComplete: the notice that a creature's collection is complete; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

class GamePopupCreatureComplete : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_CREATURE_COMPLETE, lumareef::PopupGate::LevelUpLock);
    }
    // Names the creature (exactly one of the two is set) before it is shown.
    void fnCreatureNameSetting(tagAQUARIUMFISHDATA* /*fish*/, tagAQUARIUMDECODATA* /*deco*/) {}

    const char* typeName() const override { return "GamePopupCreatureComplete"; }
};
