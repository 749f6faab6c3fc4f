// GamePopupLackOfWord: the notice that the player holds too few letters of the word event; its button leads to
// the daily missions, where letters are earned.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupLackOfWord : public GamePopupBase {
public:
    GamePopupLackOfWord();
    void fnInit();

    void CBDailyMissionBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupLackOfWord"; }
};
