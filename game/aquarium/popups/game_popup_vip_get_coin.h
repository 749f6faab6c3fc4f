// GamePopupVIPGetCoin: the daily coin gift at aquarium entry; the gift's pictures, the coins with their amount,
// the fireworks and the OK button with the pulsing VIP icon. OK pays the gift once, flies the coins and stores
// today; the entry chain goes on as it closes.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
class Node;
class ParticleSystem;
}  // namespace eng

class GamePopupVIPGetCoin : public GamePopupBase {
public:
    // The curtain, the untitled frame and the bottom bar.
    GamePopupVIPGetCoin();

    // Binds the OK button and adds the pictures, the reward line and the fireworks.
    void fnInit();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Node* getButtonContent() const { return m_pButtonContent; }
    eng::Node* getRewardLine() const { return m_pRewardLine; }
    eng::Label* getAmountLabel() const { return m_pAmountLB; }
    eng::ParticleSystem* getFireworks() const { return m_pFireworks; }

    const char* typeName() const override { return "GamePopupVIPGetCoin"; }

private:
    bool m_bTaken = false;
    eng::Node* m_pButtonContent = nullptr;       // child of the OK button
    eng::Node* m_pRewardLine = nullptr;          // child of the frame
    eng::Label* m_pAmountLB = nullptr;           // child of the reward line
    eng::ParticleSystem* m_pFireworks = nullptr; // child of the frame
};
