// GamePopupCreatureOverLimit: the notice that a creature may be owned only once.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupCreatureOverLimit : public GamePopupBase {
public:
    GamePopupCreatureOverLimit();
    void fnInit();

    // Both buttons only close it.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupCreatureOverLimit"; }
};
