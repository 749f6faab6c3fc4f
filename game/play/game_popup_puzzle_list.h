// GamePopupPuzzleList: the puzzle kinds, hidden at once on close and reused; for now a frame with a close button.
#pragma once

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupPuzzleList : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_PUZZLE_LIST, lumareef::PopupGate::LevelUpLock);
    }
    // Refreshes the list of puzzle kinds; may run while hidden.
    void fnUpdate() {}
    void fnTick(float /*dt*/) {}
    // After each z-order placement of the list and when it is closed.
    void fnDrawCallDown() {}

    const char* typeName() const override { return "GamePopupPuzzleList"; }
};
