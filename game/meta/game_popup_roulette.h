// GamePopupRoulette: the daily roulette: one free spin a day, then spins for coins, and one spin a day by
// reward offer; below the wheel a banner with the parade of event creatures that leads to their shop tab.
#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "meta/roulette_wheel.h"

class FishBase;

class GamePopupRoulette : public RouletteWheelPopup {
public:
    // The curtain and the untitled frame.
    GamePopupRoulette();
    ~GamePopupRoulette() override;

    // Builds the wheel, the buttons, the caption, the event-coin box and the parade from the stored state.
    void fnInit();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // The free spin, or a spin for coins.
    void CBRouletteStart(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBRouletteADSStart(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBGoCreatureShop(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnTick(float dt) override;

    eng::ui::Button* getOfferBtn() const { return m_pOfferBtn; }
    eng::Node* getPriceGroup() const { return m_pPriceGroup; }
    eng::Label* getFreeLabel() const { return m_pFreeLB; }
    eng::ui::Button* getBanner() const { return m_pBanner; }
    const std::vector<FishBase*>& getParade() const { return m_vecParade; }

    const char* typeName() const override { return "GamePopupRoulette"; }

protected:
    void fnHideSpinButtons() override;
    void fnBeforeRewardStep() override;

private:
    // The spin button's guard: the usual one, and an idle, unlocked wheel.
    bool fnSpinButtonActs(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnBuildButtons(eng::Node* frame);
    // The caption strip's top, or 0 without a spin button.
    float fnBuildCaption(eng::Node* frame);
    void fnBuildBanner(eng::Node* frame, float top);
    void fnBuildParade(float roomHeight);
    void fnLayButtons();

    eng::ui::Button* m_pOfferBtn = nullptr;
    eng::Node* m_pPriceGroup = nullptr;
    eng::Label* m_pFreeLB = nullptr;
    eng::ui::Button* m_pBanner = nullptr;
    float m_fCaptionBottom = 0.f;
    std::vector<FishBase*> m_vecParade;  // the fish are the banner's children
};
