// GamePopupLevelGuide: how much experience the next aquarium level still needs.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
}

class GamePopupLevelGuide : public GamePopupBase {
public:
    // The curtain, the titled frame and the bottom bar.
    GamePopupLevelGuide();

    // Binds the buttons and adds the labels; once, after construction.
    void fnInit();
    // Shows the experience still missing; on every opening.
    void fnUpdate();
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Label* getExperienceLabel() const { return m_pExpLabel; }

    const char* typeName() const override { return "GamePopupLevelGuide"; }

private:
    eng::Label* m_pExpLabel = nullptr;  // child of the frame
};
