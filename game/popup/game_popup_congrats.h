// GamePopupCongrats: a short congratulation with a festive picture, optionally counting down to the daily reset.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
}

class GamePopupCongrats : public GamePopupBase {
public:
    GamePopupCongrats() = default;
    // Builds the frame, the OK bar, the picture and the three labels.
    void fnInit();
    // Shows the text alone, large, or small above the time left until local midnight of the missions' day.
    void fnGameNameSetting(std::string text, bool countdown);
    // While the countdown runs: counts down by the frame time and closes the popup once it has run out.
    void fnTick(float dt);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Label* getLargeMessageLB() const { return m_pLargeLB; }
    eng::Label* getSmallMessageLB() const { return m_pSmallLB; }
    eng::Label* getCountdownLB() const { return m_pTimeLB; }
    // Seconds left until the daily reset.
    float getCountdown() const { return m_fCountdown; }

    const char* typeName() const override { return "GamePopupCongrats"; }

private:
    eng::Label* fnAddMessage(const std::string& text, float size, eng::Vec2 at, bool ownColour);

    eng::Label* m_pLargeLB = nullptr;
    eng::Label* m_pSmallLB = nullptr;
    eng::Label* m_pTimeLB = nullptr;  // visible exactly while the countdown runs
    float m_fCountdown = 0.f;
};
