// GamePopupAttendance: the week of seven daily gifts at aquarium entry. Built, it grants today's gift at once
// (in the opener's flush, with the day it records); a tap on today's or a later cell, or the back key, turns
// today's cell away like a page, closes the popup and flies the gift to the aquarium panel.
#pragma once

#include <string>
#include <vector>

#include "base/aquarium_enums.h"
#include "engine/types.h"
#include "engine/ui/widget.h"
#include "meta/attendance_rules.h"
#include "popup/game_popup_base.h"

struct tagATTENDANCEDATA;
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagTHEMEFIXINGDECO;
namespace eng {
class Node;
class NodeGrid;
namespace ui {
class Button;
}
}  // namespace eng

class GamePopupAttendance : public GamePopupBase {
public:
    static constexpr float kOpenDelay = lumareef::attendance::kOpenDelay;
    static constexpr float kCloseDelay = lumareef::attendance::kCloseAfterTap;
    static constexpr int kPageTurnTag = 0x1301;  // the page turn's action on the page-turn node

    // The curtain and the attendance frame (the plain frame, with a "###" line, when its picture is missing).
    GamePopupAttendance();

    // Lays out the week with the gift count before today's gift and grants today's gift.
    void fnInit();
    // Each draws one gift into a cell; nothing for a null cell.
    void fnSettingFish(eng::Node* cell, tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour,
                       eAQUARIUM_FISH_SIZE_KIND size, int dayInWeek);
    void fnSettingDeco(eng::Node* cell, tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, int dayInWeek);
    void fnSettingThemeFixingDeco(eng::Node* cell, tagTHEMEFIXINGDECO* deco, int dayInWeek);
    void fnSettingCoin(eng::Node* cell, int dayInWeek, int coins, const std::string& icon);
    // Every cell button and the back key (with no sender): on touch ended, with 13 on top and no level-up lock.
    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnCloseWindow();

    const std::vector<tagATTENDANCEDATA*>& getWeek() const { return m_vecData; }
    eng::NodeGrid* getPageTurnNode() const { return m_pPageTurn; }
    // Today's cell button and the glow on it; null when not built.
    eng::ui::Button* getTodayButton() const { return m_pTodayBtn; }
    eng::Node* getTodayGlow() const { return m_pTodayGlow; }
    // The cell buttons and grey bases by place in the week (0 to 6); null where none was built.
    eng::ui::Button* getCellButton(int place) const;
    eng::Node* getGreyBase(int place) const;
    eng::Vec2 getFishStart() const { return m_FishStart; }
    eng::Vec2 getDecoStart() const { return m_DecoStart; }

    const char* typeName() const override { return "GamePopupAttendance"; }

private:
    void fnBuildSmallCell(int place, int today);
    void fnBuildSeventhCell(int today);
    // Draws the row's gift into a cell (its ribbon too); `today` marks the cell whose copy starts the flight.
    void fnDrawGift(eng::Node* cell, const tagATTENDANCEDATA& row, const std::string& coinIcon, bool today);
    void fnAddRibbon(eng::Node* cell, int dayInWeek);
    eng::ui::Button* fnCellButton(const std::string& picture, eng::Vec2 at, bool glow);
    void fnGrantToday();
    void fnFlyGift(const tagATTENDANCEDATA& row);

    std::vector<tagATTENDANCEDATA*> m_vecData;  // not owned
    eng::NodeGrid* m_pPageTurn = nullptr;       // child of the frame; holds today's cell button
    eng::Vec2 m_FishStart;
    eng::Vec2 m_DecoStart;
    eng::ui::Button* m_pTodayBtn = nullptr;
    eng::Node* m_pTodayGlow = nullptr;
    eng::ui::Button* m_pCellBtn[lumareef::attendance::kDaysInWeek] = {};
    eng::Node* m_pGreyBase[lumareef::attendance::kSmallCells] = {};
    int m_nToday = 0;              // today's place in the week
    bool m_bDrawingToday = false;  // the cell being drawn is today's button: its copy starts the flight
    bool m_bClosing = false;       // a second tap while the page turns changes nothing
};
