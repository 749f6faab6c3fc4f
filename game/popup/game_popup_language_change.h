// GamePopupLanguageChange: the fourteen languages with the current one checked; a pick switches the whole game.
#pragma once

#include <array>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GamePopupLanguageChange : public GamePopupBase {
public:
    static constexpr int kLanguageCount = 14;
    // The code each row selects, by row.
    static const std::array<const char*, kLanguageCount> kLanguageCodes;

    // One row: its button (its tag is the row), the language's own name, the check mark and the diamond.
    struct tagLANGUAGEROW {
        eng::ui::Button* button = nullptr;
        eng::Label* name = nullptr;
        eng::Sprite* check = nullptr;
        eng::Sprite* diamond = nullptr;
    };

    // Curtain, the frame with its bottom panel, and the empty list.
    GamePopupLanguageChange();
    // Binds the close button and builds the fourteen rows.
    void fnInit();
    // Checks the current language's row; every other row shows its diamond.
    void fnUpdate();
    // A pick changes the language and rebuilds everything that shows text; this popup is destroyed with
    // every other one.
    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    // Empty for a row out of range.
    tagLANGUAGEROW getRow(int row) const;

    const char* typeName() const override { return "GamePopupLanguageChange"; }

private:
    void fnCreateRow(int row);

    std::array<tagLANGUAGEROW, kLanguageCount> m_arrRow{};
};
