// Shared fixture of the daily-mission panel tests: a board of twenty steps of `Pipe` stages, the panel's sheets
// and box pictures, the hub in the pipe state in mission play, and the stage result panel's hand-over.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base_managers.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"
#include "engine/clock.h"
#include "game/core/hub_flow_fixture.h"
#include "game/core/sheet_fixture.h"
#include "play/game_result_daily_mission.h"
#include "play/game_result_daily_mission_item.h"
#include "support/stand_in_stages.h"

namespace missiontest {

// One step's reward columns; steps not listed pay nothing.
struct StepReward {
    int stage = 0;
    int rewardType = 0;
    int eventType = 1;
    int rewardCount = 0;
    int eventCount = 0;
};

// Steps 1..20 of one board: step 1 pays 50 coins, step 3 and 6 five event coins, the others nothing.
inline std::vector<StepReward> standardRewards() { return {{1, 1, 1, 50, 9}, {3, 2, 1, 5, 9}, {6, 2, 1, 5, 9}}; }

inline std::string boardTable(const std::vector<StepReward>& rewards) {
    std::string text = "rewardType,eventType,stage,stageLevelMin,stageLevelMax,rewardCount,eventCount\r\n";
    for (int stage = 1; stage <= 20; ++stage) {
        StepReward step{stage, 0, 1, 5, 9};
        for (const StepReward& reward : rewards)
            if (reward.stage == stage) step = reward;
        text += std::to_string(step.rewardType) + "," + std::to_string(step.eventType) + "," + std::to_string(stage) +
                ",1,1," + std::to_string(step.rewardCount) + "," + std::to_string(step.eventCount) + "\r\n";
    }
    return text;
}

class DailyMissionPanelTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        testkit::writeStandInPuzzleStages(world);
        world.writeContent("data/DailyMissionLevelData.csv", boardTable(rewards()));
        std::string stages = "gameindex,index,stage,level\r\n";
        for (int i = 0; i < 30; ++i) stages += "7," + std::to_string(101 + i) + "," + std::to_string(i + 1) + ",1\r\n";
        world.writeContent("data/GameStageLevelData.csv", stages);
        world.writeContent("language/Language_en.csv", "Index,Text\r\n641,Next in \r\n");
        world.writeContent("fonts/BMJUA_ttf.ttf", "font");
        world.writePng("img/aquarium/treasurebox/chest_lock_hide.png", 100, 90);
        world.writePng("img/aquarium/treasurebox/chest_empty.png", 100, 90);
        world.writeContent("img/aquarium/treasurebox/chest.json",
                           "{\"animations\": {\"normal\": {\"duration\": 1.0}, \"open\": {\"duration\": 3.5}},"
                           " \"skeleton\": {\"width\": 150.0, \"height\": 130.0, \"x\": -75.0, \"y\": -65.0},"
                           " \"skins\": [\"normal\"]}");
        world.writeContent("img/aquarium/treasurebox/chest.atlas", "page chest.png\nregion body 0 0 150 130\n");
        world.writePng("img/common/event_coin.png", 30, 30);
        std::vector<testkit::SheetFrame> frames = {{"ui_coin_35.png", {0, 124, 35, 35}},
                                                   {"aquarium_coin_bg.png", {35, 124, 180, 50}}};
        if (backgroundPicture()) frames.push_back({"ui_bg.png", {0, 0, 124, 124}});
        testkit::writeSheet(world, "img/ui/ui.plist", "img/ui/ui.png", 256, 256, frames);
        writeSheet(true);
        flowtest::setTutorialFinished(true);
        if (writeEvent()) GameData::fnClassDestroy();  // the content instance reads the running events when built
        ui = GameUIMgr::getShareGameUIMgr();
        user = GameUserData::getShareGameUserData();
        data = GameData::getShareGameData();
        data->fnSetDailyMissionChoisePuzzle({eGAME_NAME_PIPE});
        data->fnNewDailyMissionSetting();
        user->setDailyMissionUpdateTime(eng::Clock::instance().now());
        goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
        hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
    }

    virtual std::vector<StepReward> rewards() const { return standardRewards(); }
    virtual bool backgroundPicture() const { return true; }
    // Writes the event tables of a test that plays under a running event; true when it wrote any.
    virtual bool writeEvent() { return false; }

    void writeSheet(bool board) {
        testkit::writeSheet(world, "img/ui/game_result.plist", "img/ui/game_result.png", 256, 64,
                            {{"Completed.png", {0, 0, 200, 60}}});
        std::vector<testkit::SheetFrame> frames = {
            {"daily_lo.png", {0, 60, 40, 50}},
            {"daily_block.png", {40, 60, 60, 60}},    {"daily_startend.png", {100, 60, 60, 60}},
            {"daily_startend_02.png", {160, 60, 60, 60}}, {"daily_speech bubble.png", {220, 60, 90, 60}},
            {"popup_coin_35.png", {310, 60, 35, 35}}};
        if (board) frames.push_back({"daily_back.png", {0, 128, 510, 600}});
        testkit::writeSheet(world, "img/ui/daily_mission.plist", "img/ui/daily_mission.png", 512, 1024, frames);
    }

    // Marks the steps before `stage` cleared, so that `stage` is the one played.
    void play(int stage) {
        for (tagDAILYMISSIONINFO* step : data->fnGetDailyMissionData())
            if (step->stage < stage) step->cleared = true;
    }

    // The stage result panel's hand-over: prepared hidden at the clear, shown by the take-coins press.
    GameResultDailyMission* takeCoins() {
        ui->fnGameResultDailyMissionUIView(true);
        GameResultDailyMission* panel = ui->getGameResultDailyMission();
        panel->setVisible(false);
        world.step();
        ui->fnDailyMissionVisible(true);
        ui->fnDailyMissionAction();
        return panel;
    }

    static GameResultDailyMissionItem* cellOf(GameResultDailyMission* panel, int stage) {
        for (GameResultDailyMissionItem* item : panel->getItems())
            if (item->getStep()->stage == stage) return item;
        return nullptr;
    }

    GameUIMgr* ui = nullptr;
    GameUserData* user = nullptr;
    GameData* data = nullptr;
};

}  // namespace missiontest
