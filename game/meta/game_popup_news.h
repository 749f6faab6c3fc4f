// GamePopupNews: the news board.
#pragma once

#include "popup/game_popup_base.h"

class GamePopupNews : public GamePopupBase {
public:
    // Builds the board; false when there is no news to show. No news row is read yet, so there never is.
    bool fnInit() { return false; }

    const char* typeName() const override { return "GamePopupNews"; }
};
