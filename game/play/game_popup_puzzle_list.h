// GamePopupPuzzleList: the list of puzzle kinds; hidden at once on close and reused.
#pragma once

#include "popup/game_popup_base.h"

class GamePopupPuzzleList : public GamePopupBase {
public:
    GamePopupPuzzleList() = default;
    void fnInit() override {}
    // Refreshes the list of puzzle kinds; may run while hidden.
    void fnUpdate() {}
    void fnTick(float /*dt*/) {}
    // After each z-order placement of the list and when it is closed.
    void fnDrawCallDown() {}
    const char* typeName() const override { return "GamePopupPuzzleList"; }
};
