// GamePopupTutorialSkip: the question whether to end the tutorial.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupTutorialSkip : public GamePopupBase {
public:
    // Curtain, frame and the two half buttons.
    GamePopupTutorialSkip();
    // Cancel and close buttons close it, the right button ends the tutorial; captions and the question.
    void fnInit();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBExitBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    eng::Label* getBodyLabel() const { return m_pBodyLB; }

    const char* typeName() const override { return "GamePopupTutorialSkip"; }

private:
    eng::Label* m_pBodyLB = nullptr;
};
