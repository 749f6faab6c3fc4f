// GamePopupAquariumOverLimit: the notice that the current theme holds all the creatures it can; its button leads
// to the theme picker.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupAquariumOverLimit : public GamePopupBase {
public:
    GamePopupAquariumOverLimit();
    void fnInit();

    // Closes only the notice.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Closes every popup, the shop too, and opens the theme picker.
    void CBGoThemePopupBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupAquariumOverLimit"; }
};
