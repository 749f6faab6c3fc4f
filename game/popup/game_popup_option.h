// GamePopupOption: the options popup: music, sound, notices, low-memory mode and colour-blind aid, and the ways to
// the language choice, the games service and the support mail.
#pragma once

#include <array>

#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GamePopupOption : public GamePopupBase {
public:
    // The rows by their number (a row's button carries it as its tag); the first five are switches.
    enum eOPTION_ROW : int {
        eOPTION_ROW_BGM = 0,
        eOPTION_ROW_SOUND = 1,
        eOPTION_ROW_NOTICE = 2,
        eOPTION_ROW_LOW_SPECIFICATION = 3,  // only on devices that pass the memory check
        eOPTION_ROW_COLOR_BLINDNESS = 4,
        eOPTION_ROW_LANGUAGE = 5,
        eOPTION_ROW_GOOGLE_PLAY = 6,
        eOPTION_ROW_EMAIL = 7,
        eOPTION_ROW_COUNT = 8,
    };
    static constexpr int kSwitchRowCount = 5;

    // Curtain, the frame with its bottom panel, and the empty list.
    GamePopupOption();
    // Binds the close button, builds the rows, the SBA mark and the version label.
    void fnInit();
    // Shows every switch's state and the SBA mark.
    void fnUpdate();
    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    // The row's button; null for a row that was not built.
    eng::ui::Button* getRowBtn(eOPTION_ROW row) const;
    eng::Sprite* getSwitchOn(eOPTION_ROW row) const;
    eng::Sprite* getSwitchOff(eOPTION_ROW row) const;
    eng::Sprite* getSBAMark() const { return m_pSBA; }
    eng::Label* getVersionLabel() const { return m_pVersionLB; }

    const char* typeName() const override { return "GamePopupOption"; }

private:
    void fnCreateRow(eOPTION_ROW row);
    // The switch's setting as the player records hold it.
    static bool fnSwitchState(eOPTION_ROW row);

    std::array<eng::ui::Button*, eOPTION_ROW_COUNT> m_pRowBtn{};
    std::array<eng::Sprite*, kSwitchRowCount> m_pSwitchOn{};
    std::array<eng::Sprite*, kSwitchRowCount> m_pSwitchOff{};
    eng::Sprite* m_pSBA = nullptr;
    eng::Label* m_pVersionLB = nullptr;
};
