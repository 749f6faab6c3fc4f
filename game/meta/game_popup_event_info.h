// GamePopupEventInfo: the running event's bonus multipliers, each an icon on a turning light with its "x" tag.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagEVENTINFO;

class GamePopupEventInfo : public GamePopupBase {
public:
    // Curtain, the frame and the OK bar.
    GamePopupEventInfo();
    // The frame's look and the OK button's caption and tap.
    void fnInit();
    // The icons of the multipliers that run and the text under them; nothing for a null event or no frame.
    void fnUpdate(tagEVENTINFO* event);
    // The usual guard, without a sound: closes the popup, which lets the aquarium-entry chain go on.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupEventInfo"; }
};
