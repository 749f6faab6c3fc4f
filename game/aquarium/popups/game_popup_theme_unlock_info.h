// GamePopupThemeUnlockInfo: the notice over the theme picker that names the level a locked theme needs, with
// its picture, and offers the creature shop, where experience is earned.
#pragma once

#include "engine/ref.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagAQUARIUMBGDATA;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GamePopupThemeUnlockInfo : public GamePopupBase {
public:
    // The curtain, the titled frame and the two half buttons.
    GamePopupThemeUnlockInfo();

    // Binds the buttons, titles them and adds the message.
    void fnInit();
    // The theme's name as the title, its picture in place of the last one, and the level it needs.
    void fnUpdate(tagAQUARIUMBGDATA* theme);

    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBGoCreatureShop(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Sprite* getThemeImg() const { return m_pThemeImg; }
    eng::Label* getMessageLB() const { return m_pMessageLB; }

    const char* typeName() const override { return "GamePopupThemeUnlockInfo"; }

private:
    // Plain references into the frame, which owns them.
    eng::Sprite* m_pThemeImg = nullptr;
    eng::Label* m_pMessageLB = nullptr;
};
