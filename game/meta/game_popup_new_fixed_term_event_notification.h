// GamePopupNewFixedTermEventNotifiCation: a new fixed-term event's announcement in its skin's pictures and texts.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagEVENTINFO;

class GamePopupNewFixedTermEventNotifiCation : public GamePopupBase {
public:
    // Curtain, the frame and the OK bar.
    GamePopupNewFixedTermEventNotifiCation();
    // The frame's look and the OK button's caption and tap.
    void fnInit();
    // The skin's title, pictures and body; nothing for a null event or a skin outside 1 to 11.
    void fnUpdate(tagEVENTINFO* event);
    // The usual guard, without a sound: closes the popup.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupNewFixedTermEventNotifiCation"; }
};
