// GameAquariumUI: the aquarium panel (currencies, level, play, feed and shop buttons).
#pragma once

#include "aquarium/aquarium_enums.h"
#include "aquarium/aquarium_panel_guard.h"
#include "core/game_ui_base.h"
#include "data/aquarium_enums.h"
#include "engine/types.h"
#include "engine/ui/widget.h"

namespace eng::ui {
class Button;
}
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

class GameAquariumUI : public GameUiBase {
public:
    GameAquariumUI() = default;
    ~GameAquariumUI() override = default;

    // Builds the icon bar with the theme and option buttons, and the play button; the currency bars, the columns
    // and the aquarium-list button come with the rest of the panel.
    void fnInit() override;
    void fnDestroy() override {}
    void fnTopUICreate();
    // The play button, bottom right.
    void fnBottomUICreate();
    // The icon bar's buttons: each opens its popup on touch-ended, under the panel's common guard.
    void CBThemeBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBOptionBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    eng::ui::Button* getThemeBtn() const { return m_pThemeBtn; }
    eng::ui::Button* getOptionBtn() const { return m_pOptionBtn; }

    // Per-frame update while visible; true while the top popup wants the dimming curtain.
    bool fnTick(float dt);
    void fnExpUpdate(bool flag);
    // The touch lies on the top menu bar.
    bool fnTouchTopManuBarCheck(eng::Touch* touch) const;
    // The aquarium-list button; null while the panel has none.
    eng::ui::Button* fnAquariumBtnPosition() const { return nullptr; }
    // The play button in world coordinates; (360, 1280) while there is none.
    eng::Vec2 fnPuzzleGamePosition() const;
    eng::Vec2 fnExpUpdateActionPosition() const;
    eng::Vec2 fnCoinUpdateActionPosition() const;
    // Where a selected creature's info panel goes.
    eng::Vec2 fnCreatureChoiseUIPostion() const;
    // Flies a display copy of the attendance gift into the aquarium; false when none can be made.
    bool fnAttendenceFishAction(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                                eng::Vec2 from);
    bool fnAttendenceDecoAction(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eng::Vec2 from);
    // Shows the currency bar of that creature-shop tab.
    void fnCoinOrEventCoin(eCREATURE_SHOP_OPEN tab) { m_eCurrencyTab = tab; }
    eCREATURE_SHOP_OPEN getCurrencyTab() const { return m_eCurrencyTab; }
    // The play button's callback; opens the puzzle list on touch-ended.
    void fnGameBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    eng::ui::Button* getGameBtn() const { return m_pGameBtn; }
    void setGameBtn(eng::ui::Button* button) { m_pGameBtn = button; }
    void fnCoinUpdate();

    const char* typeName() const override { return "GameAquariumUI"; }

    // Set by the UI manager.
    bool m_bFeedTimerVisible = true;
    bool m_bFeedVisible = true;

private:
    // The pressed look, the common guard and, when the button acts, its sound.
    static aquarium_panel::GuardResult fnButtonGuard(aquarium_panel::PanelButton button, eng::Ref* sender,
                                                     eng::ui::Widget::TouchEventType type);

    eCREATURE_SHOP_OPEN m_eCurrencyTab = eCREATURE_SHOP_OPEN_NONE;
    eng::ui::Button* m_pThemeBtn = nullptr;   // owned by the node tree
    eng::ui::Button* m_pOptionBtn = nullptr;
    eng::ui::Button* m_pGameBtn = nullptr;
};
