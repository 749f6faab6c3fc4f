// Shared fixture of the puzzle-list tests: the hub in the aquarium with a small kind table, the popup sheets and
// the texts the list and its popups show, and helpers that open the list and tap its cells.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_base.h"
#include "data/game_user_data.h"
#include "data/records/puzzle_records.h"
#include "engine/ui/button.h"
#include "game/core/hub_flow_fixture.h"
#include "game/core/sheet_fixture.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_mgr.h"

namespace listtest {

using Stack = std::vector<ePOPUP_NUMBER>;
using TouchEventType = eng::ui::Widget::TouchEventType;

// Kind 0 open from the start; kind 1 opened by 3 clears of kind 0; kind 2 by 4 clears of any kind; kind 4 (sort
// index 5) names a prerequisite without a record. Sort index 4 has no kind.
inline const char* kPuzzles =
    "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,limitPuzzle,puzzleicon\r\n"
    "0,1,5,5000,0,0,0,1,999,ico_numberlink\r\n"
    "1,2,5,5001,3,0,300,1,0,ico_hexaglow\r\n"
    "2,3,5,5002,4,0,0,1,999,ico_oneline\r\n"
    "4,5,5,5004,2,0,300,1,16,ico_slide\r\n";

inline const char* kTexts =
    "Index,Text\r\n6,Puzzles\r\n186,Trial over\r\n187,%d more to open\r\n188,Open\r\n189,Try\r\n193,Locked\r\n"
    "194,%d more clears\r\n196,%d left\r\n225,%d more of any\r\n226,%d more of any kind\r\n293,OK\r\n"
    "331,Hard\r\n5000,NumberLink\r\n5001,HexaGlow\r\n5002,OneLine\r\n5004,Slide\r\n";

class PuzzleListTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        // The popup manager reads its sheets when the hub builds it.
        testkit::writeSheet(world, "img/popup/plist/popup_01.plist", "img/popup/plist/popup_01.png", 512, 256,
                            {{"bg_color.png", eng::Rect(0, 0, 4, 4)},
                             {"common_bg.png", eng::Rect(4, 0, 124, 124)},
                             {"close.png", eng::Rect(128, 0, 40, 40)},
                             {"popup_bottom_bg.png", eng::Rect(168, 0, 124, 124)},
                             {"popup_bottom_left_half_btn.png", eng::Rect(292, 0, 60, 60)},
                             {"popup_bottom_right_half_btn.png", eng::Rect(352, 0, 60, 60)},
                             {"0.png", eng::Rect(412, 0, 20, 20)},
                             {"red_dot.png", eng::Rect(432, 0, 10, 10)},
                             {"ads_button.png", eng::Rect(442, 0, 20, 20)},
                             {"popup_coin_35.png", eng::Rect(462, 0, 35, 35)},
                             {"event_littleboard.png", eng::Rect(0, 128, 200, 80)},
                             // Popup pictures come from the sheets by their file name.
                             {"game_bg.png", eng::Rect(200, 96, 125, 160)},
                             {"bg_bottom.png", eng::Rect(325, 96, 125, 40)},
                             {"ico_numberlink.png", eng::Rect(450, 96, 50, 50)},
                             {"ico_hexaglow.png", eng::Rect(450, 146, 50, 50)},
                             {"ico_oneline.png", eng::Rect(450, 196, 50, 50)},
                             {"ico_slide.png", eng::Rect(325, 136, 50, 50)}});
        for (int sheet = 2; sheet <= 6; ++sheet) {
            const std::string base = "img/popup/plist/popup_0" + std::to_string(sheet);
            testkit::writeSheet(world, base + ".plist", base + ".png", 8, 8,
                                {{"sheet_" + std::to_string(sheet) + ".png", eng::Rect(0, 0, 8, 8)}});
        }
        FlowTest::SetUp();
        world.writeContent("data/PuzzleGameInfo.csv", puzzles);
        world.writeContent("data/PuzzleHardStage.csv", "game,stage,value\r\n0,3,2\r\n");
        world.writeContent("language/Language_en.csv", kTexts);
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        flowtest::setTutorialFinished(true);
        goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
        popups = GamePopupMgr::getShareGamePopupMgr();
        user = GameUserData::getShareGameUserData();
    }

    GamePopupPuzzleList* openList() {
        popups->fnGamePopupPuzzleList();
        world.step();
        return dynamic_cast<GamePopupPuzzleList*>(popups->fnGetPopup(ePOPUP_NUMBER_PUZZLE_LIST));
    }
    // The row and cell of a kind in the open list; nulls when it has none.
    std::pair<GamePopupPuzzleListItem*, tagPUZZLEITEMUI*> cellOf(GamePopupPuzzleList* list, int kind) {
        for (GamePopupPuzzleListItem* row : list->getRows())
            for (tagPUZZLEITEMUI* cell : row->getCells())
                if (int(cell->pInfo->eIndex) == kind) return {row, cell};
        return {nullptr, nullptr};
    }
    void tapCell(int kind) {
        GamePopupPuzzleList* list = dynamic_cast<GamePopupPuzzleList*>(popups->fnGetPopup(ePOPUP_NUMBER_PUZZLE_LIST));
        ASSERT_NE(list, nullptr);
        auto [row, cell] = cellOf(list, kind);
        ASSERT_NE(cell, nullptr);
        row->CBBtn(cell->Btn, TouchEventType::BEGAN);
        row->CBBtn(cell->Btn, TouchEventType::ENDED);
        world.step();
    }
    static void press(eng::ui::Button* button, const std::function<void(eng::Ref*, TouchEventType)>& handler) {
        handler(button, TouchEventType::BEGAN);
        handler(button, TouchEventType::ENDED);
    }
    void clears(int kind, int n) {
        for (int i = 0; i < n; ++i) user->fnGameClearCountUpdate(eGAME_NAME(kind));
    }
    const Stack& stack() const { return popups->getPopupStack(); }
    bool shown(ePOPUP_NUMBER kind) const {
        const GamePopupBase* popup = popups->fnGetPopup(kind);
        return popup != nullptr && popup->isVisible();
    }

    GamePopupMgr* popups = nullptr;
    GameUserData* user = nullptr;
    std::string puzzles = kPuzzles;  // the kind table; a test's fixture may set another in its constructor
};

}  // namespace listtest
