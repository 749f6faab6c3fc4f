// GamePopupAchievement: the achievement board: one row per achievement kind, and a claim-all button that pulses
// while some row can claim.
#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupAchievementItem;
namespace eng::ui {
class Button;
}

class GamePopupAchievement : public GamePopupBase {
public:
    // The curtain, the titled frame with its bottom panel, and the list.
    GamePopupAchievement();

    // Binds the close button and builds the rows and the claim-all button.
    void fnInit();
    // Refreshes every row, then the claim-all button.
    void fnUpdate();
    // The claim-all button enabled and pulsing exactly while a row can claim; the pulse follows the screen scale.
    void fnAllBtnStateChange();
    // Keeps the claim-all button's title within the button.
    void fnTick(float dt);

    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBAllBtnBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    // Credits the coins with the counter's count-up and flies them from that node to the counter.
    static void fnPayCoins(int64_t coins, const eng::Node* from);

    const std::vector<GamePopupAchievementItem*>& getItems() const { return m_vecItem; }
    eng::ui::Button* getAllBtn() const { return m_pAllBtn; }

    const char* typeName() const override { return "GamePopupAchievement"; }

private:
    bool fnAnyClaimable() const;
    void fnAllBtnPulse(float scale);

    std::vector<GamePopupAchievementItem*> m_vecItem;  // held by the list
    eng::ui::Button* m_pAllBtn = nullptr;
};
