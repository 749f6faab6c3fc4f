// The choice of the day's puzzle kinds through its real cells and Next: ticking, the grid with a kind not in
// use, the board Next makes (also over yesterday's board still held), and the tutorial's slot on destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"
#include "data/records/puzzle_records.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "game/core/hub_flow_fixture.h"
#include "game/core/sheet_fixture.h"
#include "game/popup/popup_fixture.h"
#include "guide/game_tutorial_mgr.h"
#include "meta/game_popup_daily_mission_puzzle_list.h"
#include "popup/game_popup_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Sort index 2 has no kind in use (kind 3 is listed but not in use); kinds 0, 1, 2, 4 and 5 are offered.
const char* const kPuzzles =
    "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,limitPuzzle,puzzleicon\r\n"
    "0,1,30,5000,0,0,0,1,999,ico_a\r\n"
    "3,2,30,5003,0,0,0,0,999,ico_d\r\n"
    "1,3,30,5001,0,0,0,1,999,ico_b\r\n"
    "2,4,30,5002,0,0,0,1,999,ico_c\r\n"
    "4,5,30,5004,0,0,0,1,999,ico_e\r\n"
    "5,6,30,5005,0,0,0,1,999,ico_f\r\n";

// One row for each of the 20 stages, with a level range of 1 to 1. It has to agree with
// stageTable(), whose stages are level 1 throughout; otherwise a step would find no stage to draw.
std::string boardTable() {
    std::string text = "rewardType,eventType,stage,stageLevelMin,stageLevelMax,rewardCount,eventCount\r\n";
    for (int stage = 1; stage <= 20; ++stage) text += "0,1," + std::to_string(stage) + ",1,1,0,0\r\n";
    return text;
}

// Twenty level-1 stages of each kind 0 to 5.
std::string stageTable() {
    // Stage numbers start at 1000 * (kind + 1), so kind 2 has 3000 to 3019 and no two kinds share
    // a number.
    std::string text = "gameindex,index,stage,level\r\n";
    for (int kind = 0; kind <= 5; ++kind)
        for (int i = 0; i < 20; ++i)
            text += std::to_string(kind) + "," + std::to_string(1000 * (kind + 1) + i) + "," + std::to_string(i + 1) +
                    ",1\r\n";
    return text;
}

// Takes the hub to the aquarium with small tables and then drives the choice popup through its own
// callbacks. The helpers look the popup and its cells up again at each call, so they hold no
// pointer to a popup that has since been released.
class DailyPuzzleChoiceTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        popuptest::writePopupSheet(world);
        // The puzzle icons are popup pictures, read from the popup sheets by their file names.
        std::vector<testkit::SheetFrame> icons;
        const char* const names[] = {"ico_a", "ico_b", "ico_c", "ico_d", "ico_e", "ico_f"};
        // Icon i is a strip 300 wide and 100 high at y = 100 * i, so the sixth ends at 600 of the
        // sheet's 1024. The width of 300 is what the expected icon scale in the grid test is
        // worked out from.
        for (int i = 0; i < 6; ++i)
            icons.push_back({std::string(names[i]) + ".png", eng::Rect(0.f, 100.f * float(i), 300.f, 100.f)});
        testkit::writeSheet(world, popuptest::sheetName(2, ".plist"), popuptest::sheetName(2, ".png"), 512, 1024,
                            icons);
        // The popup sheets are written before the base set-up runs. The check box sheet, tables
        // and texts follow it, but must be in place before goThrough() walks the game states.
        FlowTest::SetUp();
        testkit::writeSheet(world, "img/ui/daily_mission.plist", "img/ui/daily_mission.png", 256, 128,
                            {{"daily_checkbox_back.png", eng::Rect(0, 0, 150, 100)},
                             {"daily_checkbox.png", eng::Rect(150, 0, 60, 60)}});
        world.writeContent("data/PuzzleGameInfo.csv", kPuzzles);
        world.writeContent("data/DailyMissionLevelData.csv", boardTable());
        world.writeContent("data/GameStageLevelData.csv", stageTable());
        world.writeContent("language/Language_en.csv", "Index,Text\r\n35,Next\r\n645,Choose three\r\n");
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        // Keeps the tutorial out of the ordinary tests; the slot test switches it back on for
        // itself.
        flowtest::setTutorialFinished(true);
        goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
        popups = GamePopupMgr::getShareGamePopupMgr();
        // Closes whatever entering the aquarium opened and gives it two seconds to go, because
        // several tests compare the whole popup stack.
        popups->fnAllClosePopup();
        world.runFor(2.0);
    }

    GamePopupDailyMissionPuzzleList* open() {
        popups->fnGamePopupDailyMissionPuzzleList();
        world.step();
        return choice();
    }
    // Null once the popup has been released, and also if another type of popup stands under that
    // number. Tests use the null to see that the popup is gone.
    GamePopupDailyMissionPuzzleList* choice() const {
        return dynamic_cast<GamePopupDailyMissionPuzzleList*>(
            popups->fnGetPopup(ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST));
    }
    // The row and cell of a kind; nulls when it has none.
    std::pair<GamePopupDailyMissionPuzzleListItem*, tagDAILYPUZZLECELL*> cellOf(int kind) const {
        // Searches by the kind in the cell's own record, not by position, so a gap in the grid
        // does not shift the result.
        if (GamePopupDailyMissionPuzzleList* list = choice())
            for (GamePopupDailyMissionPuzzleListItem* row : list->getRows())
                for (tagDAILYPUZZLECELL* cell : row->getCells())
                    if (int(cell->pInfo->eIndex) == kind) return {row, cell};
        return {nullptr, nullptr};
    }
    // Hands a press and a release straight to the row's callback, without hit testing. A failed
    // assertion leaves this helper only, and the calling test goes on.
    void tap(int kind) {
        auto [row, cell] = cellOf(kind);
        ASSERT_NE(cell, nullptr) << "kind " << kind;
        row->CBBtn(cell->Btn, TouchEventType::BEGAN);
        row->CBBtn(cell->Btn, TouchEventType::ENDED);
    }
    // False for a kind without a cell as well as for a hidden mark, so a false result alone does
    // not prove that the cell exists.
    bool checked(int kind) const {
        const tagDAILYPUZZLECELL* cell = cellOf(kind).second;
        return cell != nullptr && cell->Check != nullptr && cell->Check->isVisible();
    }
    // Uses the popup without a null check, so it may be called only while the choice is open.
    bool nextShown() const { return choice()->getOKBtn() != nullptr && choice()->getOKBtn()->isVisible(); }
    // Calls the callback even while the button is hidden. This lets a test press Next with too few
    // ticks, which a real tap could not do.
    void pressNext() {
        eng::ui::Button* next = choice()->getOKBtn();
        choice()->CBNextBtn(next, TouchEventType::BEGAN);
        choice()->CBNextBtn(next, TouchEventType::ENDED);
        world.step();
    }
    // The kinds the held board's steps were drawn from.
    static std::vector<int> boardKinds() {
        std::vector<int> kinds;
        for (const tagDAILYMISSIONINFO* step : GameData::getShareGameData()->fnGetDailyMissionData()) {
            // A step without stage data is counted as kind -1, so a failed draw shows up in the
            // comparison instead of being skipped.
            const int kind = step->pStageLevelData != nullptr ? int(step->pStageLevelData->gameindex) : -1;
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        }
        // Steps may be drawn in any order, so the kinds are sorted before tests compare them.
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    GamePopupMgr* popups = nullptr;
};

TEST_F(DailyPuzzleChoiceTest, CellsTickUpToThreeAndNextShowsOnlyWithThree) {
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(nextShown()) << "nothing is ticked at the opening";
    struct Step {
        int kind;
        std::vector<int> checked;  // kinds whose mark shows afterwards
        bool next;
    };
    const std::vector<Step> steps = {
        {0, {0}, false},
        {4, {0, 4}, false},
        {5, {0, 4, 5}, true},
        {2, {0, 4, 5}, true},   // a fourth is refused
        {4, {0, 5}, false},             // an untick hides Next
        {2, {0, 5, 2}, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i + 1) + " on kind " + std::to_string(steps[i].kind));
        tap(steps[i].kind);
        // Looks at the five offered kinds after every tap, not just the tapped one, so a tap that
        // changed another cell's mark would be caught.
        for (int kind : {0, 1, 2, 4, 5}) {
            const bool want = std::find(steps[i].checked.begin(), steps[i].checked.end(), kind) !=
                              steps[i].checked.end();
            EXPECT_EQ(checked(kind), want) << "kind " << kind;
        }
        EXPECT_EQ(nextShown(), steps[i].next);
    }
    // The list keeps the ticking order. Removing 4 from 0, 4, 5 leaves 0, 5, and 2 then goes to
    // the end; its earlier refusal left nothing behind.
    EXPECT_EQ(choice()->getTicks().kinds(), (std::vector<int32_t>{0, 5, 2}));
}

TEST_F(DailyPuzzleChoiceTest, AKindNotInUseLeavesAGapAndTheOthersKeepTheirColumns) {
    ASSERT_NE(open(), nullptr);
    // The popup builds six rows although the five kinds fill no more than two. The remaining four
    // must be there and empty.
    ASSERT_EQ(choice()->getRows().size(), 6u);
    struct Place {
        int kind;
        size_t row;
        float x;
    };
    // A sort index s lands in row (s - 1) / 3 and column (s - 1) % 3. Kind 1 has sort index 3, so
    // row 0, column 2, x 490.5; kind 2 has 4, so row 1, column 0, x 140.5. The middle of row 0
    // belongs to kind 3 and stays free.
    for (const Place& p : std::vector<Place>{{0, 0, 140.5f}, {1, 0, 490.5f}, {2, 1, 140.5f}, {4, 1, 315.5f},
                                              {5, 1, 490.5f}}) {
        SCOPED_TRACE("kind " + std::to_string(p.kind));
        auto [row, cell] = cellOf(p.kind);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(row, choice()->getRows()[p.row]);
        EXPECT_FLOAT_EQ(cell->Btn->getPosition().x, p.x);
        EXPECT_FLOAT_EQ(cell->Btn->getPosition().y, 62.f);
        EXPECT_EQ(cell->Btn->getTag(), p.kind);
        ASSERT_NE(cell->Icon, nullptr);
        // The room is 0.8 * 150 = 120, and 120 / 300 = 0.4. At that scale the height of 100
        // becomes 40.
        EXPECT_FLOAT_EQ(cell->Icon->getScale(), 0.4f) << "300 wide in a 150 wide box: 80 % of it";
    }
    EXPECT_EQ(cellOf(3).second, nullptr) << "kind 3 is not in use";
    // The gap is not an empty cell: row 0 holds two cells, for kinds 0 and 1, and nothing for sort
    // index 2.
    EXPECT_EQ(choice()->getRows()[0]->getCells().size(), 2u);
    for (size_t r = 2; r < 6; ++r) EXPECT_TRUE(choice()->getRows()[r]->getCells().empty());
}

// Next draws the day's board from exactly the ticked kinds and opens it on step 1, whether the player comes
// fresh or after yesterday's board (all cleared, of other kinds) is still held in memory.
TEST_F(DailyPuzzleChoiceTest, NextMakesABoardOfTheTickedKindsOnStepOne) {
    struct Case {
        const char* name;
        std::vector<eGAME_NAME> yesterday;  // empty: no board held
    };
    for (const Case& c : std::vector<Case>{{"fresh", {}}, {"yesterday's board held", {eGAME_NAME(1), eGAME_NAME(4)}}}) {
        SCOPED_TRACE(c.name);
        GameData* data = GameData::getShareGameData();
        GameUserData* user = GameUserData::getShareGameUserData();
        // Drops the board left by the case before, so the fresh case really starts with none in
        // memory.
        data->fnDailyMissionDataDestroy();
        if (!c.yesterday.empty()) {
            // Kinds 1 and 4 share nothing with the 5, 0 and 2 ticked below, so a single step left
            // over from the old board would show in boardKinds().
            data->fnSetDailyMissionChoisePuzzle(c.yesterday);
            for (tagDAILYMISSIONINFO* step : data->fnGetDailyMissionData()) step->cleared = true;
            data->fnDailyMissionSave();
            user->fnDailyMissionAllClearCountUpdate();
            // The attendance's close empties the stored board; the one in memory stays.
            user->fnDailyMissionADSInit();
        }
        ASSERT_NE(open(), nullptr);
        // Ticked out of numeric order on purpose. The chosen list and the stored text must keep 5,
        // 0, 2, while boardKinds() returns them sorted as 0, 2, 5.
        tap(5);
        tap(0);
        tap(2);
        pressNext();
        // The choice leaves the stack in the same step that puts the board on it, but its object
        // lives until its close has run. That is why a second passes before the null check.
        EXPECT_EQ(popups->getPopupStack(), std::vector<ePOPUP_NUMBER>{ePOPUP_NUMBER_DAILY_MISSION});
        world.runFor(1.0);
        EXPECT_EQ(choice(), nullptr) << "released after its close";
        EXPECT_EQ(data->fnGetDailyMissionChoisePuzzle(),
                  (std::vector<eGAME_NAME>{eGAME_NAME(5), eGAME_NAME(0), eGAME_NAME(2)}));
        EXPECT_EQ(boardKinds(), (std::vector<int>{0, 2, 5}));
        const tagDAILYMISSIONINFO* current = data->fnFindCurrentDailyMissionData();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->stage, 1);
        EXPECT_EQ(user->getDailyMissionAllClearCount(), 0);
        const std::string stored = eng::SettingsStore::instance().getStringForKey("DailyMission");
        // A find from the end limited to position 0 is a test for the beginning: the stored board
        // starts with the kinds in ticking order.
        EXPECT_EQ(stored.rfind("5^0^2!", 0), 0u) << stored;
        // Clears the board and lets it finish closing, so the next case's check of the whole stack
        // does not meet it.
        popups->fnAllClosePopup();
        world.runFor(2.0);
    }
}

TEST_F(DailyPuzzleChoiceTest, NextWithFewerThanThreeAndTheCloseButtonMakeNoBoard) {
    // Puts a known value in the store first, so the comparison at the end catches a board written
    // by either Next or the close button.
    eng::SettingsStore::instance().setStringForKey("DailyMission", "");
    ASSERT_NE(open(), nullptr);
    tap(0);
    tap(1);
    pressNext();
    EXPECT_NE(choice(), nullptr) << "two ticked: Next does nothing";
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST);
    eng::ui::Button* close = choice()->getCloseBtn();
    ASSERT_NE(close, nullptr);
    choice()->CBCloseBtn(close, TouchEventType::ENDED);
    world.runFor(2.0);
    EXPECT_EQ(choice(), nullptr);
    EXPECT_TRUE(popups->getPopupStack().empty());
    EXPECT_EQ(eng::SettingsStore::instance().getStringForKey("DailyMission"), "");
}

// While the tutorial runs, the kind-0 cell is handed to the tutorial; destroying the popup clears that slot only
// while it is still this cell's, not after the game list registered its own.
TEST_F(DailyPuzzleChoiceTest, TheTutorialSlotIsClearedOnlyWhileItIsStillTheCellsOwn) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "the game list registered its cell since" : "still the cell's own");
        // Has to come before the popup opens, because the cell is handed to the tutorial while the
        // popup is being built.
        flowtest::setTutorialFinished(false);
        GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
        // The tutorial manager is shared, so the slot is emptied first. A button found in it later
        // must come from this opening.
        tutorial->setGameSlotBtn(nullptr);
        ASSERT_NE(open(), nullptr);
        tagDAILYPUZZLECELL* cell = cellOf(0).second;
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(tutorial->getGameSlotBtn(), cell->Btn);
        EXPECT_NE(tutorial->getGameSlotBtn(), cellOf(1).second->Btn);
        eng::ui::Button* other = eng::ui::Button::create();
        // The extra reference keeps the button alive through the world step below, so the pointer
        // in the slot can still be compared. The release at the end of the loop balances it.
        other->retain();
        if (replaced) tutorial->setGameSlotBtn(other);
        // Destroys the popup outright instead of closing it. In the first pass the slot still
        // holds the cell's button and must become null; in the second it holds the other button
        // and must be left alone.
        popups->fnPopupDestroy();
        world.step();
        EXPECT_EQ(tutorial->getGameSlotBtn(), replaced ? other : nullptr);
        // Emptied before the release, so the shared manager does not keep a pointer to a button
        // that may be gone.
        tutorial->setGameSlotBtn(nullptr);
        other->release();
    }
}

}  // namespace
