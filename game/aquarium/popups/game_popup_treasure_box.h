// GamePopupTreasureBox: the offer to open the landed treasure chest; the closed chest, its line and the open
// button with the pulsing VIP icon. The open button or a delivered reward offer pays the chest once per
// opening; the close button declines it.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Node;
class Sprite;
class Label;
}  // namespace eng

class GamePopupTreasureBox : public GamePopupBase {
public:
    // The curtain, the titled frame and the bottom bar.
    GamePopupTreasureBox();

    // Binds the buttons and adds the chest, its line and the open button's content.
    void fnInit();
    // Declines: closes, restarts the chest wait without counting an opening, and the chest crumbles.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Opens: pays the chest and shows the result, then closes.
    void fnADSBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Pays the chest's coins and restarts the wait, then opens the result popup; once per opening.
    void fnCompleteWatchRewardADS() override;

    bool getPaid() const { return m_bPaid; }
    eng::Node* getButtonContent() const { return m_pButtonContent; }
    eng::Sprite* getChest() const { return m_pChest; }
    eng::Label* getLineLabel() const { return m_pLineLabel; }

    const char* typeName() const override { return "GamePopupTreasureBox"; }

private:
    void fnPay();

    bool m_bPaid = false;
    eng::Node* m_pButtonContent = nullptr;  // child of the open button
    eng::Sprite* m_pChest = nullptr;        // child of the frame
    eng::Label* m_pLineLabel = nullptr;     // child of the frame
};
