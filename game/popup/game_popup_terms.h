// GamePopupTerms: the Korean first-run agreement to the terms of service and the privacy policy.
#pragma once

#include <cstdint>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Sprite;
}

// On screen from its creation, without the opening animation; left only by ticking both boxes.
class GamePopupTerms : public GamePopupBase {
public:
    GamePopupTerms() = default;
    // Builds the frame without its close button, the two blocks with their page buttons and boxes, the SBA mark.
    void fnInit();

    // The page buttons: the terms-of-service page and the privacy page in the browser.
    void CBServiceShowBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBTermsShowBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // The boxes tick and untick until both are ticked.
    void CBServiceCheckBoxBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBTermsCheckBoxBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Both ticked: accepted, and the agreement follows 0.3 s later.
    void fnNextStep();
    // Stores the agreement, closes the popup and moves the start-up on to the sign-in.
    void CBNextStep();

    bool isAccepted() const { return m_nAccepted != 0; }
    eng::Sprite* getServiceTick() const { return m_pServiceTick; }
    eng::Sprite* getPrivacyTick() const { return m_pPrivacyTick; }
    eng::ui::Button* getServicePageBtn() const { return m_pServicePageBtn; }
    eng::ui::Button* getPrivacyPageBtn() const { return m_pPrivacyPageBtn; }
    eng::ui::Button* getServiceBoxBtn() const { return m_pServiceBoxBtn; }
    eng::ui::Button* getPrivacyBoxBtn() const { return m_pPrivacyBoxBtn; }

    const char* typeName() const override { return "GamePopupTerms"; }

private:
    // One block: its picture centred at the fraction of the frame, with its page button, box and hidden tick.
    struct Block {
        eng::ui::Button* page = nullptr;
        eng::ui::Button* box = nullptr;
        eng::Sprite* tick = nullptr;
    };
    Block fnAddBlock(const char* picture, float heightFraction, eng::ui::Widget::TouchCallback onPage,
                     eng::ui::Widget::TouchCallback onBox);
    void fnToggle(eng::Sprite* tick, eng::ui::Widget::TouchEventType event);

    eng::Sprite* m_pServiceTick = nullptr;
    eng::Sprite* m_pPrivacyTick = nullptr;
    int32_t m_nAccepted = 0;  // 1 once both boxes are ticked
    eng::ui::Button* m_pServicePageBtn = nullptr;
    eng::ui::Button* m_pPrivacyPageBtn = nullptr;
    eng::ui::Button* m_pServiceBoxBtn = nullptr;
    eng::ui::Button* m_pPrivacyBoxBtn = nullptr;
};
