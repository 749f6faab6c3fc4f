// GamePopupLackOfEventCoin: the notice that the player has too few event coins for a creature; the creature in a
// bubble, and a button to where the coins are earned (the daily roulette, or the daily missions during an event).
#pragma once

#include "base/aquarium_enums.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GamePopupLackOfEventCoin : public GamePopupBase {
public:
    GamePopupLackOfEventCoin();
    void fnInit();
    // Fills the notice for the creature; with neither a fish nor a decoration only the frame stays.
    void fnShow(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour,
                eAQUARIUM_FISH_SIZE_KIND size);

    void CBRouletteBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    eng::Label* getMessageLabel() const { return m_pMessageLB; }
    eng::Sprite* getBubble() const { return m_pBubble; }
    tagAQUARIUMFISHDATA* getFishData() const { return m_pFishData; }

    const char* typeName() const override { return "GamePopupLackOfEventCoin"; }

private:
    tagAQUARIUMFISHDATA* m_pFishData = nullptr;  // not owned; null for a decoration
    eng::Label* m_pMessageLB = nullptr;          // children of the frame
    eng::Sprite* m_pBubble = nullptr;
};
