// GamePopupEventFinishNotice: the notice that the running event ends soon; for now a frame with a close button.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupEventFinishNotice : public GamePopupBase {
public:
    // Builds the frame; the close button closes the notice.
    void fnInit();
    void fnTick(float /*dt*/) {}
    // On touch ended, with the notice on top and the level-up lock off: "sound/Button", the close, and the
    // daily-mission start when new missions are due.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupEventFinishNotice"; }
};
