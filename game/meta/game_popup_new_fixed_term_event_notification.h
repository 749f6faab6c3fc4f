// GamePopupNewFixedTermEventNotifiCation: a new fixed-term event's announcement; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagEVENTINFO;

class GamePopupNewFixedTermEventNotifiCation : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION,
                                   lumareef::PopupGate::LevelUpLock);
    }
    // Fills the announcement for the event before it is shown.
    void fnUpdate(tagEVENTINFO* /*event*/) {}

    const char* typeName() const override { return "GamePopupNewFixedTermEventNotifiCation"; }
};
