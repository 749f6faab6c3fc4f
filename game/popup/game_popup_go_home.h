// GamePopupGoHome: the question whether to leave the puzzle for the aquarium.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupGoHome : public GamePopupBase {
public:
    // Curtain, frame and the two half buttons.
    GamePopupGoHome();
    // Cancel and close buttons close it, the right button leaves the puzzle; captions and the question.
    void fnInit();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBGoHomeBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    eng::Label* getBodyLabel() const { return m_pBodyLB; }

    const char* typeName() const override { return "GamePopupGoHome"; }

private:
    eng::Label* m_pBodyLB = nullptr;
};
