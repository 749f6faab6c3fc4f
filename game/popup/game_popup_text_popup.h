// GamePopupTextPopup: a title-and-text notice (the cloud save and load results).
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupTextPopup : public GamePopupBase {
public:
    // Curtain, frame and the one-button bar.
    GamePopupTextPopup();
    // The close and OK buttons close the notice; the OK caption and the body label.
    void fnInit();
    void fnUpdate(std::string title, std::string text);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    eng::Label* getBodyLabel() const { return m_pBodyLB; }

    const char* typeName() const override { return "GamePopupTextPopup"; }

private:
    eng::Label* m_pBodyLB = nullptr;
};
