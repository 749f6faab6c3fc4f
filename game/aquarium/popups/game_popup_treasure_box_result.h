// GamePopupTreasureBoxResult: the coins found in the treasure chest, already credited; its OK button (the back
// key and an outside touch alike) opens the chest in the aquarium or flies the coins to the counter.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
}

class GamePopupTreasureBoxResult : public GamePopupBase {
public:
    // The curtain, the titled frame and the OK bar.
    GamePopupTreasureBoxResult();

    // Binds the OK button and adds the reward line.
    void fnInit();
    // The coins found, before it is shown.
    void fnUpDate(int coins);
    int getCoins() const { return m_nCoins; }
    eng::Label* getAmountLabel() const { return m_pAmountLB; }
    // On touch ended, with the popup on top, the tutorial done and the level-up lock off: closes the popup and
    // opens the chest in the aquarium, or flies the coins to the counter. The back key calls it with no sender.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupTreasureBoxResult"; }

private:
    int m_nCoins = 0;
    eng::Label* m_pAmountLB = nullptr;  // child of the reward line
};
