// GamePopupOpinion: five answers about the game; four are logged as analytics, the fifth starts the support mail.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
}

class GamePopupOpinion : public GamePopupBase {
public:
    static constexpr int kRowCount = 5;

    GamePopupOpinion() = default;
    // Builds the frame without its close button, the message and the five answer rows.
    void fnInit();
    // Every row's callback: closes the popup, then logs the answer or starts the mail.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    // The answer row's button, by its row number; null when missing.
    eng::ui::Button* getRowBtn(int row) const;
    eng::Label* getMessageLB() const { return m_pMessageLB; }

    const char* typeName() const override { return "GamePopupOpinion"; }

private:
    eng::Label* m_pMessageLB = nullptr;
};
