// GamePopupEventFinishNotice: the running event ends soon; the time left counted down each frame, and the ways
// on to the event's shop tab or the daily missions.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
}

class GamePopupEventFinishNotice : public GamePopupBase {
public:
    // Curtain, the frame and the two half buttons.
    GamePopupEventFinishNotice();
    // The buttons' captions and taps, the message, the clock picture and its countdown; only with the frame.
    void fnInit();
    // Closes the notice once the event is over, else shows the time left.
    void fnTick(float dt);
    // The usual guard without the tutorial gate; each closes the notice first.
    // Close: the day's missions when new ones are due.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Left: the creature shop on the fixed-term event tab.
    void CBGoShopBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Right: the daily missions, or the congratulation with the reset countdown once the day's board is done.
    void CBGoEventBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Label* getCountdownLB() const { return m_pCountdownLB; }

    const char* typeName() const override { return "GamePopupEventFinishNotice"; }

private:
    // The guard, "sound/Button" and the notice's close; false when the tap does not act.
    bool fnLeave(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Label* m_pCountdownLB = nullptr;
};
