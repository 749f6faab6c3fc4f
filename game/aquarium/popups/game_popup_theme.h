// GamePopupTheme: the theme picker: every theme of the theme table two to a row, the locked ones marked; OK
// changes the aquarium to the chosen open theme under the curtain, or names the level a locked one needs.
#pragma once

#include <vector>

#include "base/aquarium_enums.h"
#include "engine/ref.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

class GamePopupThemeScrollItem;

class GamePopupTheme : public GamePopupBase {
public:
    // The curtain, the titled frame, the list and the OK bar.
    GamePopupTheme();
    // Deletes the items and lets the theme red dots forget their sprites.
    ~GamePopupTheme() override;

    // Binds the buttons and builds the rows from the theme table.
    void fnInit();
    // Refreshes the items for the player's level with that theme chosen; unless this is the hidden build for the
    // red dots, sets the markers' bubbles rising and starts the theme guide.
    void fnUpdate(eAQUARIUM_THEME theme);

    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBOkayBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    const std::vector<GamePopupThemeScrollItem*>& getItems() const { return m_vecItem; }
    eAQUARIUM_THEME getChosenTheme() const { return m_eChosenTheme; }

    const char* typeName() const override { return "GamePopupTheme"; }

private:
    std::vector<GamePopupThemeScrollItem*> m_vecItem;  // owned
    eAQUARIUM_THEME m_eChosenTheme = eAQUARIUM_THEME(0);
};
