// Shared fixture of the mission board popups: a mission table of two boards (40 steps) over `Pipe` stages, the
// board sheet, the popup frames, the chest pictures and skeleton, the board's texts, and the hub in the aquarium.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_ads_mgr.h"
#include "core/game_base_managers.h"
#include "core/game_image_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "game/core/hub_flow_fixture.h"
#include "game/core/sheet_fixture.h"
#include "game/popup/popup_fixture.h"
#include "meta/daily_mission_board.h"
#include "meta/daily_mission_board_item.h"
#include "popup/game_popup_mgr.h"

namespace boardtest {

// Reward type of a step of the table; steps not listed carry none.
inline int rewardTypeOf(int stage) {
    // Steps 1, 3, 6 and 20 give the first board four chests, and steps 21 and 40 give the second
    // board two. The step checks call this function for their expected chests, so a change here
    // moves the table and those expectations together, while tests that name steps 1 and 3
    // directly still need both to carry a reward.
    switch (stage) {
        case 1: case 6: case 21: return 1;
        case 3: case 20: case 40: return 2;
        default: return 0;
    }
}

// A row differs from the others in its step number and reward type alone. Step 3, for example,
// becomes "2,3,3,1,1,50,7": reward type 2, event type 3, stage 3, level range 1 to 1, reward count
// 50 and event count 7.
inline std::string missionTable() {
    std::string text = "rewardType,eventType,stage,stageLevelMin,stageLevelMax,rewardCount,eventCount\r\n";
    for (int stage = 1; stage <= 40; ++stage)
        text += std::to_string(rewardTypeOf(stage)) + ",3," + std::to_string(stage) + ",1,1,50,7\r\n";
    return text;
}

// SetUp writes the tables and pictures first, lets a derived class add its event, and then takes
// the manager pointers and enters the aquarium. Derived tests shape the state through makeBoard
// and the clock before they open a board.
class MissionBoardTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        world.writeContent("data/DailyMissionLevelData.csv", missionTable());
        std::string stages = "gameindex,index,stage,level\r\n";
        // Sixty stages, indices 101 to 160, stand behind the forty steps, all at level 1 to match
        // the table's level range of 1 to 1.
        for (int i = 0; i < 60; ++i) stages += "7," + std::to_string(101 + i) + "," + std::to_string(i + 1) + ",1\r\n";
        world.writeContent("data/GameStageLevelData.csv", stages);
        world.writeContent("language/Language_en.csv",
                           "Index,Text\r\n401,Missions\r\n641,Ends in \r\n642,Clear the path\r\n643,Start\r\n"
                           "644,New board\r\n9001,Winter fair\r\n");
        world.writeContent("fonts/BMJUA_ttf.ttf", "font");
        world.writePng("img/aquarium/treasurebox/chest_lock_hide.png", 100, 90);
        world.writePng("img/aquarium/treasurebox/chest_empty.png", 100, 90);
        // The skeleton's bounds are centred on its origin: x is -150 / 2 = -75 and y is -130 / 2 =
        // -65.
        world.writeContent("img/aquarium/treasurebox/chest.json",
                           "{\"animations\": {\"normal\": {\"duration\": 1.0}},"
                           " \"skeleton\": {\"width\": 150.0, \"height\": 130.0, \"x\": -75.0, \"y\": -65.0},"
                           " \"skins\": [\"normal\"]}");
        world.writeContent("img/aquarium/treasurebox/chest.atlas", "page chest.png\nregion body 0 0 150 130\n");
        testkit::writeSheet(world, "img/ui/daily_mission.plist", "img/ui/daily_mission.png", 1024, 1024,
                            {{"daily_back02.png", {0, 0, 510, 560}},
                             {"daily_lo.png", {0, 600, 40, 50}},
                             {"daily_block.png", {40, 600, 60, 60}},
                             {"daily_startend.png", {100, 600, 60, 60}},
                             {"daily_startend_02.png", {160, 600, 60, 60}},
                             {"daily_speech bubble.png", {220, 600, 90, 60}},
                             {"popup_coin_35.png", {310, 600, 35, 35}},
                             {"next_btn.png", {0, 700, 300, 90}},
                             {"ico_vip.png", {300, 700, 80, 60}}});
        popuptest::writePopupSheet(world);
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(popuptest::sheetName(1, ".plist"),
                                                                   popuptest::sheetName(1, ".png"));
        flowtest::setTutorialFinished(true);
        // This has to come before the next lines fetch the instance: a pointer taken earlier would
        // dangle once the content data is destroyed.
        if (writeEvent()) GameData::fnClassDestroy();  // the content instance reads the running events when built
        user = GameUserData::getShareGameUserData();
        data = GameData::getShareGameData();
        popups = lumareef::hubPopupMgr();
        goThrough({eGAME_STATE_AQUARIUM});
    }

    // Writes the event table of a test that runs under an event; true when it wrote one.
    virtual bool writeEvent() { return false; }

    // The day's board made from `Pipe` stages now, on board `allClearCount`, with the steps up to `cleared`
    // of that board cleared.
    void makeBoard(int cleared = 0, int allClearCount = 0) {
        data->fnSetDailyMissionChoisePuzzle({eGAME_NAME_PIPE});
        user->setDailyMissionAllClearCount(allClearCount);
        // `cleared` is compared with the table's own step number, which runs on across both
        // boards. makeBoard(25, 1) therefore clears 1 to 25, which leaves 26 as the first open
        // step of the second board.
        for (tagDAILYMISSIONINFO* step : data->fnGetDailyMissionData()) step->cleared = step->stage <= cleared;
    }

    DailyMissionBoardPopup* board(ePOPUP_NUMBER kind) const {
        // The cast gives null both when no popup of that kind exists and when it is of another
        // class, so callers assert on the result before using it.
        return dynamic_cast<DailyMissionBoardPopup*>(popups->fnGetPopup(kind));
    }
    DailyMissionBoardPopup* openDay() {
        popups->fnGamePopupDailyMission();
        // One second of frames passes here, so a test that looks at the first frame must open the
        // popup itself instead.
        world.runFor(1.0);
        return board(ePOPUP_NUMBER_DAILY_MISSION);
    }
    bool onStack(ePOPUP_NUMBER kind) const {
        const std::vector<ePOPUP_NUMBER>& stack = popups->getPopupStack();
        return std::find(stack.begin(), stack.end(), kind) != stack.end();
    }
    static GamePopupDailyMissionItem* itemOf(const DailyMissionBoardPopup* popup, int stage) {
        // The search goes by the step's number, not by its place: on the first board step 21 has
        // no item and the result is null.
        for (GamePopupDailyMissionItem* item : popup->getItems())
            if (item->getStep()->stage == stage) return item;
        return nullptr;
    }
    static int indicatorStage(const DailyMissionBoardPopup* popup) {
        // -1 means that no indicator is visible and -2 that several are, so neither can be
        // mistaken for a step number. An item may own an indicator that is hidden, hence the two
        // conditions.
        int stage = -1;
        for (GamePopupDailyMissionItem* item : popup->getItems())
            if (item->getIndicator() != nullptr && item->getIndicator()->isVisible()) {
                if (stage != -1) return -2;  // more than one shown
                stage = item->getStep()->stage;
            }
        return stage;
    }

    // Borrowed pointers, filled in by SetUp. A test that destroys the content data must fetch
    // `data` again.
    GameUserData* user = nullptr;
    GameData* data = nullptr;
    GamePopupMgr* popups = nullptr;
};

}  // namespace boardtest
