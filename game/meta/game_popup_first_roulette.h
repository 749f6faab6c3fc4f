// GamePopupFirstRoulette: shown once, after the first daily spin: event coins buy event creatures; the right
// button leads to their shop tab, the left one back to the roulette.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupFirstRoulette : public GamePopupBase {
public:
    // The curtain, the titled frame and the two half-width buttons.
    GamePopupFirstRoulette();

    // Adds the coin and the line and binds the buttons.
    void fnInit();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Closes everything and opens the creature shop on its event tab.
    void CBEventCreatureShopBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupFirstRoulette"; }
};
