// GamePopupBuyCreature: the confirmation that ends a purchase in the creature shop; the chosen variant's still
// preview in a bubble, the buy and cancel buttons. The buy button pays, stocks, saves and hands the creature to
// the aquarium as the purchase rule decides.
#pragma once

#include "engine/ref.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class FishBase;
class DecoBase;
namespace eng {
class Sprite;
}
namespace lumareef::creature_shop {
struct BuyTapDecision;
}

class GamePopupBuyCreature : public GamePopupBase {
public:
    // The curtain, the titled frame and the two half buttons.
    GamePopupBuyCreature();
    ~GamePopupBuyCreature() override;

    // Binds the buttons and adds the bubble.
    void fnInit();
    // Shows the preview in the bubble; the other preview is forgotten.
    void fnBuyFish(FishBase* preview);
    void fnBuyDeco(DecoBase* preview);

    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnBuyBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    FishBase* getFishPreview() const { return m_pFish.get(); }
    DecoBase* getDecoPreview() const { return m_pDeco.get(); }
    eng::Sprite* getBubble() const { return m_pBubble; }

    const char* typeName() const override { return "GamePopupBuyCreature"; }

private:
    // Pays, stocks, saves and places; false when the fish purchase stops with the confirmation open.
    bool fnBuyFishPurchase(const lumareef::creature_shop::BuyTapDecision& decision);
    void fnBuyDecoPurchase(const lumareef::creature_shop::BuyTapDecision& decision);

    // Held here as well: a preview without a bubble has no parent to keep it.
    eng::RefPtr<FishBase> m_pFish;
    eng::RefPtr<DecoBase> m_pDeco;
    eng::Sprite* m_pBubble = nullptr;  // child of the frame
};
