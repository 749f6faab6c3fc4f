// GamePopupLackOfCoin: the coins are short of a price in the aquarium; one button leads to the puzzles to earn
// more.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupLackOfCoin : public GamePopupBase {
public:
    // Curtain, the titled frame and the one bottom-bar button.
    GamePopupLackOfCoin();

    // The coin with its balloon, the message and the buttons' handlers.
    void fnInit();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Closes every popup and presses the aquarium panel's play button, which opens the puzzle list.
    void CBPuzzleGameBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupLackOfCoin"; }
};
