// GamePopupAttendance: the seven-day attendance gift; for now a frame whose close takes a second, like the page turn.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupAttendance : public GamePopupBase {
public:
    static constexpr float kOpenDelay = 1.f;   // seconds before the frame pops in
    static constexpr float kCloseDelay = 1.f;  // seconds from the press to the close

    // Builds the frame (and drops the creature shop, which this popup replaces on screen).
    void fnInit();
    // On touch ended, with the popup on top and the level-up lock off: closes the popup a second later.
    // The back key calls it with no sender.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const char* typeName() const override { return "GamePopupAttendance"; }
};
