// GamePopupLackOfCoin: the notice that the player has too few coins for a hint.
#pragma once

#include "popup/game_popup_base.h"

class GamePopupLackOfCoin : public GamePopupBase {
public:
    GamePopupLackOfCoin() = default;
    // Builds the whole popup; its frame and buttons arrive with the popup base.
    void fnInit() override {}
    const char* typeName() const override { return "GamePopupLackOfCoin"; }
};
