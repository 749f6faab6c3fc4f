// GamePopupReview: the invitation to rate the app on the store.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
}

class GamePopupReview : public GamePopupBase {
public:
    GamePopupReview() = default;
    // Builds the frame without its close button, the two-button bar and the message.
    void fnInit();
    // Called once the popup is shown; there is nothing more to fill.
    void fnShow() {}

    // Rate: records the review and opens the store's review page.
    void CBStarBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Label* getMessageLB() const { return m_pMessageLB; }

    const char* typeName() const override { return "GamePopupReview"; }

private:
    eng::Label* m_pMessageLB = nullptr;
};
