// GamePopupGooglePlay: the games-service popup: sign in or out, cloud save and load, achievements, leaderboard.
#pragma once

#include <array>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GamePopupGooglePlay : public GamePopupBase {
public:
    static constexpr int kRowCount = 5;
    // The rows, by the row number each button carries as its tag.
    enum eROW : int { eROW_SIGN_IN_OUT = 0, eROW_CLOUD_SAVE, eROW_CLOUD_LOAD, eROW_ACHIEVEMENTS, eROW_LEADERBOARD };

    GamePopupGooglePlay() = default;
    // Builds the frame and the five rows.
    void fnInit();
    // Shows the sign-in state: row 0's text and icon colour, the other rows dark or greyed.
    void fnUpdate();

    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    // The row's button (an item of the list), its text and row 0's icon; each null until built.
    eng::ui::Button* getRowBtn(int row) const;
    eng::Label* getRowLB(int row) const;
    eng::Sprite* getSignInIcon() const { return m_pSignInIcon; }

    const char* typeName() const override { return "GamePopupGooglePlay"; }

private:
    void fnAddRow(int row);

    eng::Sprite* m_pSignInIcon = nullptr;
    std::array<eng::Label*, kRowCount> m_pRowLB{};
};
