// GamePopupTreasureBox: the offer to open the treasure chest; for now a frame with its close button and
// its open bar.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupTreasureBox : public GamePopupBase {
public:
    // Builds the frame and the open bar.
    void fnInit();
    // Declines: closes, restarts the chest wait without counting an opening, and the chest crumbles.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Opens: pays the chest and shows the result, then closes.
    void fnADSBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Pays the chest's coins and restarts the wait in one write, then opens the result popup.
    void fnCompleteWatchRewardADS() override;

    const char* typeName() const override { return "GamePopupTreasureBox"; }
};
