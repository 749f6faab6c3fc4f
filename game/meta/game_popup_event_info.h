// GamePopupEventInfo: the information on a running event; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagEVENTINFO;

class GamePopupEventInfo : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_EVENT_INFO, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup for the event before it is shown.
    void fnUpdate(tagEVENTINFO* /*event*/) {}

    const char* typeName() const override { return "GamePopupEventInfo"; }
};
