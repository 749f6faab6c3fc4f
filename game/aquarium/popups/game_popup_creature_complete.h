// GamePopupCreatureComplete: the collection medal for a creature the player has come to own in every variant.
#pragma once

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GamePopupCreatureComplete : public GamePopupBase {
public:
    GamePopupCreatureComplete();
    void fnInit();
    // Names the creature and shows its medal; exactly one of the two is given, else nothing changes.
    void fnCreatureNameSetting(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco);

    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Label* getNameLabel() const { return m_pNameLB; }
    eng::Sprite* getMedal() const { return m_pMedal; }

    const char* typeName() const override { return "GamePopupCreatureComplete"; }

private:
    eng::Label* m_pNameLB = nullptr;  // children of the frame
    eng::Sprite* m_pMedal = nullptr;
};
