// GamePopupTreasureBoxResult: the coins found in the treasure box; for now a frame with its OK bar.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupTreasureBoxResult : public GamePopupBase {
public:
    // Builds the frame and the OK bar; both buttons take the coins.
    void fnInit();
    // The coins found, before it is shown.
    void fnUpDate(int coins) { m_nCoins = coins; }
    int getCoins() const { return m_nCoins; }
    // On touch ended, with the popup on top, the tutorial done and the level-up lock off: closes the popup and
    // opens the chest in the aquarium, or flies the coins to the counter. The back key calls it with no sender.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupTreasureBoxResult"; }

private:
    int m_nCoins = 0;
};
