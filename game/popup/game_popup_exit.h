// GamePopupExit: the question whether to quit the app.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupExit : public GamePopupBase {
public:
    // Curtain, frame and the two half buttons.
    GamePopupExit();
    // Cancel and close buttons close it, the right button quits; captions and the question.
    void fnInit();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBExitBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    eng::Label* getBodyLabel() const { return m_pBodyLB; }

    const char* typeName() const override { return "GamePopupExit"; }

private:
    eng::Label* m_pBodyLB = nullptr;
};
