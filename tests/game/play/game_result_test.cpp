// The stage result panel on a running hub: counting the clear, paying once, and leading on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game_base_managers.h"
#include "core/game_ui_mgr.h"
#include "base/text_format.h"
#include "data/game_user_data.h"
#include "data/game_data.h"
#include "data/user_settings.h"
#include "data/records/daily_mission_records.h"
#include "data/records/event_records.h"
#include "data/records/puzzle_records.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "game/core/hub_flow_fixture.h"
#include "game/core/sheet_fixture.h"
#include "play/game_play_congrats_ui.h"
#include "play/game_play_ui.h"
#include "play/game_popup_hard_puzzle.h"
#include "play/game_result.h"
#include "play/game_result_daily_mission.h"
#include "play/new_item_icons.h"
#include "play/puzzle_stage_rule.h"
#include "play/reward_settings.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_numbers.h"
#include "support/stand_in_stages.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

class GameResultTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        testkit::writeStandInPuzzleStages(world);
        world.writeContent("data/puzzle_clear_coin.csv", "stagemin,stagemax,counvalue\r\n1,10,30\r\n11,20,40\r\n");
        world.writeContent("data/PuzzleHardStage.csv", "game,stage,value\r\n7,7,2\r\n");
        // The pipe kind has 12 stages; no other kind opens by a total.
        world.writeContent("data/PuzzleGameInfo.csv",
                           "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,"
                           "limitPuzzle,puzzleicon\r\n"
                           "7,1,12,5007,0,0,0,1,999,ico_pipe\r\n"
                           "3,2,40,5003,0,0,0,1,999,ico_alllight\r\n"
                           "4,3,40,5004,0,0,0,1,999,ico_slide\r\n");
        world.writeContent("fonts/BMJUA_ttf.ttf", "font");
        world.writePng("img/common/coin_35.png", 8, 8);
        testkit::writeSheet(world, "img/ui/ui.plist", "img/ui/ui.png", 256, 256,
                            {{"ui_bg.png", {0, 0, 124, 124}}, {"ui_bottom_bg.png", {124, 0, 124, 76}},
                             {"ui_coin_35.png", {0, 124, 35, 35}}, {"aquarium_coin_bg.png", {35, 124, 180, 50}}});
        writeResultSheet(true);
        flowtest::setTutorialFinished(true);
        ui = GameUIMgr::getShareGameUIMgr();
        user = GameUserData::getShareGameUserData();
        lumareef::setVipRewardMultiplierForTests(2);
    }

    void writeResultSheet(bool board) {
        std::vector<testkit::SheetFrame> frames = {{"Completed.png", {0, 0, 200, 60}}, {"ico_vip.png", {0, 60, 40, 40}},
                                                   {"ui_new.png", {40, 60, 80, 30}}, {"tap_choise.png", {0, 100, 136, 44}},
                                                   {"ico_congrats.png", {136, 100, 100, 100}}};
        if (board) frames.push_back({"LevelUpBG.png", {200, 0, 68, 68}});
        testkit::writeSheet(world, "img/ui/game_result.plist", "img/ui/game_result.png", 512, 256, frames);
    }

    // The analytics events sent from `from` on, by name.
    static std::vector<std::string> analyticsFrom(size_t from) {
        std::vector<std::string> names;
        const auto& calls = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].method == "fnFirebaseLogJNI" && !calls[i].args.empty()) names.push_back(calls[i].args[0]);
        return names;
    }

    void clearsOf(eGAME_NAME kind, int n) {
        const lumareef::UserDataBatch batch;  // one flush for them all
        for (int i = 0; i < n; ++i) user->fnGameClearCountUpdate(kind);
    }

    GameResult* show() {
        ui->fnGameResultUIView(true);
        world.step();  // the take-coins button is built by the first tick
        return ui->getGameResult();
    }

    // The amount label on the coin plate.
    static std::string plateText(const GameResult* result) {
        std::string text;
        std::function<void(const eng::Node*)> visit = [&](const eng::Node* node) {
            if (const auto* label = dynamic_cast<const eng::Label*>(node)) text = label->getString();
            for (const eng::Node* child : node->getChildren()) visit(child);
        };
        if (result->getCoinPlate() != nullptr) visit(result->getCoinPlate());
        return text;
    }

    void take(GameResult* result) { result->CBGetCoinBtn(result->getGetCoinBtn(), TouchEventType::ENDED); }

    static int successEvents() {
        const std::vector<std::string> names = analyticsFrom(0);
        return int(std::count(names.begin(), names.end(), "success_stage"));
    }

    GameUIMgr* ui = nullptr;
    GameUserData* user = nullptr;
};

TEST_F(GameResultTest, ShowingCountsTheClearAndTheTakePaysTheHardStageWithTheVipFactorOnce) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    clearsOf(eGAME_NAME_PIPE, 6);
    user->setCoinCount(1000);
    GameResult* result = show();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(user->fnGetGameClearCount(eGAME_NAME_PIPE), 7);
    EXPECT_EQ(result->getShownAmount(), 30);
    EXPECT_EQ(successEvents(), 1);
    ASSERT_NE(result->getCoinPlate(), nullptr);

    EXPECT_EQ(plateText(result), "30 X 2");  // stage 7 of the pipe kind is a hard one
    take(result);
    EXPECT_EQ(user->getCoinCount(), 1000 + 30 * 2 * 2);
    // A second tap, the back key and a delivered fivefold offer pay nothing more.
    take(result);
    ui->fnResultBackApply();
    ui->fnResultUIWatchADS();
    EXPECT_EQ(user->getCoinCount(), 1120);
    EXPECT_TRUE(result->isTaken());
    EXPECT_EQ(user->fnGetGameClearCount(eGAME_NAME_PIPE), 7);
}

TEST_F(GameResultTest, AFivefoldDeliveryBeforeTheTakeIsTheOnePayment) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    user->setCoinCount(0);
    GameResult* result = show();
    ui->fnResultUIWatchADS();
    EXPECT_EQ(user->getCoinCount(), 30 * 5 * 2);
    take(result);
    EXPECT_EQ(user->getCoinCount(), 300);
}

TEST_F(GameResultTest, TheTakeWaitsForTheTutorialAPopupAndTheNewItemBoard) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    user->setCoinCount(0);
    GameResult* result = show();
    ASSERT_TRUE(openPopup());
    take(result);
    EXPECT_FALSE(result->isTaken());
    lumareef::hubPopupMgr()->fnClosePopup(lumareef::hubPopupMgr()->fnGetTopPopupNumber());
    world.step(30);
    result->CBGetCoinBtn(nullptr, TouchEventType::BEGAN);
    EXPECT_FALSE(result->isTaken()) << "only touch-ended takes";
    take(result);
    EXPECT_TRUE(result->isTaken());
}

TEST_F(GameResultTest, TheLabelCountsTheCoinsInAsTheyLandThenTheNextStageFollows) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    clearsOf(eGAME_NAME_PIPE, 3);
    user->setCoinCount(100);
    GameResult* result = show();
    take(result);  // 30 coins times the VIP 2
    std::vector<int> shown;
    for (int frame = 0; frame < 4 * 64 && ui->getGameResult() != nullptr; ++frame) {
        if (ui->getGameResult()->getCoinLabel() != nullptr)
            shown.push_back(std::stoi(ui->getGameResult()->getCoinLabel()->getString()));
        world.step();
    }
    EXPECT_EQ(ui->getGameResult(), nullptr);
    EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_NEXT);
    world.runFor(3.0);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PipeGamePlay::fnStageCreate(false)"), calls.end());
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GE(shown.front(), 100);
    EXPECT_GE(shown.back(), 157);  // the frame of the last landing shows 160 and hides the panel
    // Steps of (160 - 100) / 20 = 3 per landed coin.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end() - 1, [](int v) { return (v - 100) % 3 == 0; }));
}

TEST_F(GameResultTest, ATouchDuringTheFlightLandsEveryCoinAtOnce) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    take(show());
    EXPECT_EQ(hub->getNextStageActionTouch(), 1);
    hub->setNextStageActionTouch(2);  // what a touch on the result screen does
    world.step(2);
    EXPECT_EQ(ui->getGameResult(), nullptr);
    EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_NEXT);
}

// The last stage's payment enters the congratulations at once; the panel that did it is removed by that change
// while its own operation still runs (a sanitizer run shows any use after the removal).
TEST_F(GameResultTest, TheLastStageEntersTheCongratulationsWithoutTheCurtain) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    clearsOf(eGAME_NAME_PIPE, 11);
    take(show());
    for (int frame = 0; frame < 4 * 64 && hub->getGameState() != eGAME_STATE_CONGRATS; ++frame) world.step();
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_CONGRATS);
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
    world.step();
    EXPECT_EQ(ui->getGameResult(), nullptr);
    ASSERT_NE(ui->getGamePlayCongratsUI(), nullptr);
    EXPECT_EQ(ui->getGamePlayCongratsUI()->getShownState(), eGAME_STATE_PIPE);
}

TEST_F(GameResultTest, TrialClearsMoveToTheNextTrialStageUntilTheFifthEndsTheTrial) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_EXPERIENCE);
    for (int i = 0; i < 3; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME_PIPE);
    user->setCoinCount(50);
    GameResult* result = show();
    EXPECT_EQ(user->fnGetGameClearADSCount(eGAME_NAME_PIPE), 4);
    EXPECT_EQ(user->fnGetGameClearCount(eGAME_NAME_PIPE), 0);
    EXPECT_FALSE(result->getCoinPlate() != nullptr && result->getCoinPlate()->isVisible());
    take(result);
    EXPECT_EQ(user->getCoinCount(), 50);
    EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_NEXT);

    world.runFor(4.0);  // through the curtain into the next trial stage
    ASSERT_EQ(hub->getGameState(), eGAME_STATE_PIPE);
    take(show());
    EXPECT_EQ(user->fnGetGameClearADSCount(eGAME_NAME_PIPE), 5);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hub->getEndOfExperience(), eGAME_NAME_PIPE);
    world.runFor(4.0);  // through the curtain: the end-of-trial popup opens in the aquarium
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(lumareef::hubPopupMgr()->fnGetTopPopupNumber(), ePOPUP_NUMBER_END_OF_EXPERIENCE);
}

// A kind tried five times and opened later: a normal clear that no coin band holds still moves on.
TEST_F(GameResultTest, AZeroRewardOutsideTrialPlayMovesOn) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    for (int i = 0; i < 5; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME_PIPE);
    clearsOf(eGAME_NAME_PIPE, 10);  // stage 11 lies in the 40-coin band; stage 21 in none
    clearsOf(eGAME_NAME_PIPE, 0);
    world.writeContent("data/puzzle_clear_coin.csv", "stagemin,stagemax,counvalue\r\n1,10,30\r\n");
    GameData::fnClassDestroy();
    take(show());
    EXPECT_EQ(hub->getEndOfExperience(), eGAME_NAME_NONE);
    EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_NEXT);
}

// A world box of a node.
eng::Rect worldBox(const eng::Node* node) {
    return node->getParent()->getNodeToWorldTransform().applyToRect(node->getBoundingBox());
}

// Whatever the plate shows, the background reaches below it and the take-coins button sits at its foot, clear of
// the "Completed" title: a paid stage, a stage that no coin band holds (shown amount 0) and a trial clear.
TEST_F(GameResultTest, TheTakeButtonSitsUnderThePlateWhetherThePlateShowsCoinsOrNot) {
    struct Case {
        const char* name;
        ePUZZLE_IN_STATE mode;
        int clearsBefore;
        int amount;
        bool plateShown;
    };
    const Case cases[] = {
        {"a paid stage", ePUZZLE_IN_STATE_NORMAL, 0, 30, true},
        {"a stage in no coin band", ePUZZLE_IN_STATE_NORMAL, 10, 0, false},
        {"a trial clear", ePUZZLE_IN_STATE_EXPERIENCE, 0, 0, false},
    };
    world.writeContent("data/puzzle_clear_coin.csv", "stagemin,stagemax,counvalue\r\n1,10,30\r\n");
    GameData::fnClassDestroy();
    std::vector<float> buttonYs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
        hub->setPuzzleGameInState(c.mode);
        clearsOf(eGAME_NAME_PIPE, c.clearsBefore - user->fnGetGameClearCount(eGAME_NAME_PIPE));
        GameResult* result = show();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getShownAmount(), c.amount);
        ASSERT_NE(result->getGetCoinBtn(), nullptr);
        ASSERT_NE(result->getTitle(), nullptr);
        ASSERT_NE(result->m_pBG, nullptr);
        world.runFor(0.6);  // the title and the plate have grown to their size
        const eng::Rect button = worldBox(result->getGetCoinBtn());
        const eng::Rect title = worldBox(result->getTitle());
        const eng::Rect bg = worldBox(result->m_pBG);
        EXPECT_LT(button.getMaxY(), title.getMinY()) << "the button lies across the title";
        EXPECT_NEAR(button.getMinY(), bg.getMinY(), 0.01f) << "the button stands on the background's foot";
        buttonYs.push_back(button.getMidY());
        ASSERT_NE(result->getCoinPlate(), nullptr);
        EXPECT_EQ(result->getCoinPlate()->isVisible(), c.plateShown);
        EXPECT_LT(button.getMaxY(), worldBox(result->getCoinPlate()).getMinY());
        ui->fnGameResultUIView(false);
        world.step();
    }
    ASSERT_EQ(buttonYs.size(), 3u);
    EXPECT_FLOAT_EQ(buttonYs[1], buttonYs[0]);
    EXPECT_FLOAT_EQ(buttonYs[2], buttonYs[0]);
}

TEST_F(GameResultTest, MilestonesAreSentAtFiveTenFifteenAndTwentyClearsOnly) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    std::vector<int> sentAt;
    for (int total = 1; total <= 25; ++total) {
        const size_t from = hubtest::hostCallCount();
        ui->fnGameResultUIView(true);
        ui->fnGameResultUIView(false);
        world.step();
        for (const std::string& name : analyticsFrom(from))
            if (name.find("_clear") != std::string::npos) sentAt.push_back(total);
    }
    EXPECT_EQ(sentAt, (std::vector<int>{5, 10, 15, 20}));
}

// Mission boards for the running kind: 20 steps without a box, each drawn from that kind's rows of stages 1 to 5.
void writeMissionTables(const testkit::World& world) {
    std::string steps = "rewardType,eventType,stage,stageLevelMin,stageLevelMax,rewardCount,eventCount\r\n";
    for (int step = 1; step <= 20; ++step) steps += "0,1," + std::to_string(step) + ",1,1,0,0\r\n";
    world.writeContent("data/DailyMissionLevelData.csv", steps);
    std::string rows = "gameindex,index,stage,level\r\n";
    int index = 100;
    for (int kind : {2, 5, 7})
        for (int i = 0; i < 25; ++i)
            rows += std::to_string(kind) + "," + std::to_string(++index) + "," + std::to_string(i % 5 + 1) + ",1\r\n";
    world.writeContent("data/GameStageLevelData.csv", rows);
}

// Showing and paying in every mode: what is counted, what is shown and sent, which mission stages become those of
// a fully cleared kind, and what the take pays (the VIP factor 2; pipe stage 7 is a hard one of factor 2).
TEST_F(GameResultTest, ShowingAndPayingPerMode) {
    enum class Mission { None, NoStep, Step, ChosenFullyCleared };
    struct Case {
        const char* name;
        eGAME_STATE state;
        eGAME_NAME kind;
        ePUZZLE_IN_STATE mode;
        Mission mission;
        int clearsBefore;  // the kind's clears before the showing (raised to it; the cases of a kind go upwards)
        int amount;        // shown
        const char* plate;
        int clearsAfter;
        int trialAfter;
        bool success;  // "success_stage" sent, with the stage just counted
        bool marked;   // the mission stages of the kind belong to a fully cleared kind afterwards
        int paid;
    };
    const Case cases[] = {
        {"normal", eGAME_STATE_PIPE, eGAME_NAME_PIPE, ePUZZLE_IN_STATE_NORMAL, Mission::None, 6, 30, "30 X 2", 7, 2,
         true, false, 120},
        {"mission without a current step", eGAME_STATE_PIPE, eGAME_NAME_PIPE, ePUZZLE_IN_STATE_DAILY_MISSION,
         Mission::NoStep, 7, 30, "30", 8, 2, true, false, 60},
        // The kind's last stage, far below 300: its next step must not ask for a 13th stage.
        {"mission at the stage count of 12", eGAME_STATE_PIPE, eGAME_NAME_PIPE, ePUZZLE_IN_STATE_DAILY_MISSION,
         Mission::Step, 11, 40, "40", 12, 2, true, true, 80},
        // Stage 13 would be of the 40 band; the chosen stage (1 to 5) is of the 30 band.
        {"mission on a fully cleared kind's chosen stage", eGAME_STATE_PIPE, eGAME_NAME_PIPE,
         ePUZZLE_IN_STATE_DAILY_MISSION, Mission::ChosenFullyCleared, 12, 30, "30", 12, 2, false, true, 60},
        // The finished board's last step is of the fully cleared kind: the stage counted is still the one paid.
        {"mission without a current step after the kind's last stage", eGAME_STATE_PIPE, eGAME_NAME_PIPE,
         ePUZZLE_IN_STATE_DAILY_MISSION, Mission::NoStep, 12, 40, "40", 13, 2, true, true, 80},
        {"mission above 299 clears at the stage count of 300", eGAME_STATE_ONE_LINE, eGAME_NAME_ONE_LINE,
         ePUZZLE_IN_STATE_DAILY_MISSION, Mission::Step, 299, 50, "50", 300, 0, true, true, 100},
        {"mission above 299 clears short of the stage count of 320", eGAME_STATE_SQUARE, eGAME_NAME_SQUARE,
         ePUZZLE_IN_STATE_DAILY_MISSION, Mission::Step, 299, 50, "50", 300, 0, true, false, 100},
        {"trial", eGAME_STATE_PIPE, eGAME_NAME_PIPE, ePUZZLE_IN_STATE_EXPERIENCE, Mission::None, 13, 0, "", 13, 3,
         false, false, 0},
    };
    world.writeContent("data/puzzle_clear_coin.csv",
                       "stagemin,stagemax,counvalue\r\n1,10,30\r\n11,20,40\r\n21,400,50\r\n");
    world.writeContent("data/PuzzleGameInfo.csv",
                       "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,"
                       "limitPuzzle,puzzleicon\r\n"
                       "7,1,12,5007,0,0,0,1,999,ico_pipe\r\n"
                       "2,2,300,5002,0,0,0,1,999,ico_oneline\r\n"
                       "5,3,320,5005,0,0,0,1,999,ico_square\r\n");
    writeMissionTables(world);
    GameData::fnClassDestroy();
    GameData* data = GameData::getShareGameData();
    for (int i = 0; i < 2; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME_PIPE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough({eGAME_STATE_AQUARIUM, c.state});
        hub->setPuzzleGameInState(c.mode);
        clearsOf(c.kind, c.clearsBefore - user->fnGetGameClearCount(c.kind));
        ASSERT_EQ(user->fnGetGameClearCount(c.kind), c.clearsBefore);
        tagGAMESTAGELEVELDATA* chosen = nullptr;
        if (c.mission != Mission::None) {
            data->fnSetDailyMissionChoisePuzzle({c.kind});
            data->fnNewDailyMissionSetting();
            user->setDailyMissionUpdateTime(eng::Clock::instance().now());
            tagDAILYMISSIONINFO* step = data->fnFindCurrentDailyMissionData();
            ASSERT_NE(step, nullptr);
            ASSERT_NE(step->pStageLevelData, nullptr);
            chosen = step->pStageLevelData;
            // Drawn for a kind cleared to its stage count, the stage belongs to a fully cleared kind from the start.
            if (c.mission != Mission::NoStep) {
                ASSERT_EQ(chosen->gameAllClear, c.mission == Mission::ChosenFullyCleared);
            }
            if (c.mission == Mission::NoStep)
                for (tagDAILYMISSIONINFO* s : data->fnGetDailyMissionData()) s->cleared = true;
        }
        const size_t from = hubtest::hostCallCount();
        user->setCoinCount(1000);
        GameResult* result = show();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getShownAmount(), c.amount);
        EXPECT_EQ(plateText(result), c.plate);
        EXPECT_EQ(result->getCoinPlate() != nullptr && result->getCoinPlate()->isVisible(), c.amount > 0);
        EXPECT_EQ(user->fnGetGameClearCount(c.kind), c.clearsAfter);
        EXPECT_EQ(user->fnGetGameClearADSCount(c.kind), c.trialAfter);
        std::vector<std::string> sent;
        const auto& hostCalls = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
        for (size_t i = from; i < hostCalls.size(); ++i)
            if (hostCalls[i].method == "fnFirebaseLogJNI" && hostCalls[i].args.size() > 2 &&
                hostCalls[i].args[0] == "success_stage")
                sent.push_back(hostCalls[i].args[2]);
        if (c.success) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], GameJniHelper::getShareGameJniHelper()->fnFirebaseLogGameName() +
                                   lumareef::formatText("_stage_%03d", {c.clearsAfter}));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        if (chosen != nullptr) {
            EXPECT_EQ(chosen->gameAllClear, c.marked);
        }
        // The board's next step (the mission panel counted this one) plays a stage the kind has.
        if (c.mission == Mission::Step) {
            const tagPUZZLEGAMEINFO* info = data->fnFindPuzzleGameInfoAtIndex(c.kind);
            ASSERT_NE(info, nullptr);
            const int next = lumareef::puzzleStageNumber(c.kind);
            EXPECT_GE(next, 1);
            EXPECT_LE(next, info->nStageTotalCount);
        }
        take(result);
        EXPECT_EQ(user->getCoinCount(), 1000 + c.paid);
        ui->fnGameResultUIView(false);
        if (ui->getGameResultDailyMission() != nullptr) ui->fnDailyMissionVisible(false);
        world.runFor(3.0);  // the coins land
    }
}

// The roulette is due once ten stages are cleared in all, two results were shown and its two-minute wait is over.
TEST_F(GameResultTest, ADueRouletteOpensAfterTheCoinFlightAndTheNextStageFollowsItsClosing) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    clearsOf(eGAME_NAME_PIPE, 9);
    user->setFirstRoulettePopupShow(true);
    hub->setDelayResultRoulettePuzzleClearCount(1);
    world.runFor(121.0);
    user->setCoinCount(0);
    GameResult* result = show();
    ASSERT_TRUE(hub->fnResultRouletteOpenCheck());
    take(result);
    auto rouletteOpen = [] {
        const std::vector<ePOPUP_NUMBER>& stack = lumareef::hubPopupMgr()->getPopupStack();
        return std::find(stack.begin(), stack.end(), ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE) != stack.end();
    };
    int frame = 0;
    for (; frame < 4 * 64 && !rouletteOpen(); ++frame) {
        EXPECT_EQ(ui->getGameResult(), result) << "the panel waits for the roulette";
        world.step();
    }
    ASSERT_TRUE(rouletteOpen());
    EXPECT_EQ(hub->getCoinActionCount(), GameBase::kCoinSpriteCount) << "opened once every coin had landed";
    EXPECT_EQ(user->getCoinCount(), 60);
    // Open for a while: the panel and its counter stay, drawn above the roulette, and nothing moves on.
    world.step(90);
    ASSERT_EQ(ui->getGameResult(), result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->getCoinLabel()->getGlobalZOrder(), 1.f);
    EXPECT_NE(hub->getViewChangeKind(), eCHANGE_SCREEN_NEXT);
    lumareef::hubPopupMgr()->fnClosePopup(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE);
    for (frame = 0; frame < 4 * 64 && ui->getGameResult() != nullptr; ++frame) {
        EXPECT_FALSE(rouletteOpen()) << "the roulette comes once per wait";
        world.step();
    }
    EXPECT_EQ(ui->getGameResult(), nullptr);
    EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_NEXT);
    EXPECT_FALSE(hub->fnResultRouletteOpenCheck()) << "its wait starts again";
    world.runFor(3.0);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PipeGamePlay::fnStageCreate(false)"), calls.end());
    EXPECT_EQ(user->getCoinCount(), 60);
}

// While the tutorial runs the panel shows 500 coins and its button waits; a payment that reaches it all the same
// (a delivered offer) lets the coins land and goes no further, and a stage without coins goes to the aquarium.
TEST_F(GameResultTest, WithTheTutorialUnfinishedTheWayLeadsToTheAquarium) {
    world.writeContent("data/puzzle_clear_coin.csv", "stagemin,stagemax,counvalue\r\n1,20,30\r\n");
    GameData::fnClassDestroy();
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_SLIDE});
    flowtest::setTutorialFinished(false);
    user->setCoinCount(0);
    GameResult* result = show();
    EXPECT_EQ(result->getShownAmount(), 500);
    take(result);
    EXPECT_FALSE(result->isTaken());
    ui->fnResultUIWatchADS();
    EXPECT_EQ(user->getCoinCount(), 30 * 5 * 2);
    world.step(4 * 64);
    EXPECT_EQ(ui->getGameResult(), result) << "the tutorial leads on from here";
    EXPECT_FALSE(result->isPaying());
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);

    // The slide kind's last stage, 40, lies in no coin band; the tutorial comes before the congratulations.
    ui->fnGameResultUIView(false);
    world.step();
    clearsOf(eGAME_NAME_SLIDE, 40 - 1 - user->fnGetGameClearCount(eGAME_NAME_SLIDE));
    result = show();
    ASSERT_EQ(user->fnGetGameClearCount(eGAME_NAME_SLIDE), 40);
    ui->fnResultUIWatchADS();
    EXPECT_EQ(user->getCoinCount(), 300);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_STATE);
    EXPECT_NE(hub->getGameState(), eGAME_STATE_CONGRATS);
    world.runFor(3.0);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(ui->getGameResult(), nullptr);
}

TEST_F(GameResultTest, InMissionPlayTheResultStaysAndTheMissionPanelWaitsHidden) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
    GameResult* result = show();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    ASSERT_NE(ui->getGameResultDailyMission(), nullptr);
    EXPECT_FALSE(ui->getGameResultDailyMission()->isVisible());
    take(result);
    world.step();
    EXPECT_TRUE(ui->getGameResultDailyMission()->isVisible());
    EXPECT_EQ(ui->getGameResult(), nullptr);
}

TEST_F(GameResultTest, AClearedBoardTakesTheNewItemBoardsPlaceOrWithoutItTheDesignSpace) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    GameResult* result = show();
    ASSERT_NE(result->getNewItemBoard(), nullptr);
    EXPECT_FALSE(result->getNewItemBoard()->isVisible()) << "a clear that unlocks nothing";
    EXPECT_FLOAT_EQ(result->fnResultUISpaceHeight(), 0.9f * 418.f);
    EXPECT_EQ(result->fnResultUICenterValue(), 545 + 209);
}

TEST_F(GameResultTest, WithoutTheBoardPictureTheClearedBoardUsesTheDesignSpace) {
    writeResultSheet(false);
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    GameResult* result = show();
    EXPECT_EQ(result->getNewItemBoard(), nullptr);
    EXPECT_FLOAT_EQ(result->fnResultUISpaceHeight(), 435.f);
    EXPECT_EQ(result->fnResultUICenterValue(), 742);
}

// Fish of which the first `opening` open at pipe clear `at`, for the new-item board.
std::string fishTable(int opening, int at) {
    std::string table =
        "kind,MoveType,event,sortindex,nameindex,stop_percent,move_percent,nextActionTimeMin,nextActionTimeMax,"
        "DistanceMin,DistanceMax,exp,daily,scale,limitPuzzle,limitPuzzleCondition,PuzzleNext,price,priceType,"
        "wordPrice,eyeinfo,fishfilename,animation\r\n";
    for (int kind = 1; kind <= 4; ++kind) {
        const std::string rule = "7#" + std::to_string(kind <= opening ? at : at + 50) + "#0";
        table += std::to_string(kind) + ",1,0," + std::to_string(kind) + ",5200,20,60,2,5,100,300,2,0,0.6," + rule +
                 ",1,0,60@120@180,1,-1,1#20#4,fish_0" + std::to_string(kind) + ",1!2!3\r\n";
    }
    return table;
}

TEST_F(GameResultTest, TheNewItemBoardListsWhatTheClearOpenedAndSizesItsList) {
    struct Case {
        int fish;
        bool board;
        float listWidth;
        bool scrolls;
    };
    const Case cases[] = {{0, false, 528.f, false}, {1, true, 200.f, false}, {2, true, 400.f, false}, {3, true, 528.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fish);
        if (hub->getGameState() != eGAME_STATE_PIPE) goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
        world.writeContent("data/aquarium_fish.csv", fishTable(c.fish, user->fnGetGameClearCount(eGAME_NAME_PIPE) + 1));
        GameData::fnClassDestroy();
        hub->setAquariumOpenFishData(nullptr);
        hub->setHomeBtnVIsible(false);
        hub->setDailyMissionNewCreature(false);
        ui->setGetFishGuideView(false);
        const std::vector<tagAQUARIUMFISHDATA*> opening = GameData::getShareGameData()->fnFindAquariumFishDataAtLevel(
            eGAME_NAME_PIPE, user->fnGetGameClearCount(eGAME_NAME_PIPE) + 1);
        ASSERT_EQ(opening.size(), size_t(c.fish));
        for (const tagAQUARIUMFISHDATA* fish : opening) world.writePng("img/" + lumareef::fishIconPath(*fish), 100, 80);
        ui->fnGameResultUIView(true);
        EXPECT_EQ(ui->getGetFishGuideView(), c.fish > 0);  // for the in-puzzle panel's next tick
        EXPECT_EQ(hub->getHomeBtnVIsible(), c.board);
        EXPECT_EQ(hub->getDailyMissionNewCreature(), c.board);
        // One of the opened fish, drawn with the seeded random engine, is the one the aquarium greets.
        if (c.fish > 0) {
            EXPECT_NE(std::find(opening.begin(), opening.end(), hub->getAquariumOpenFishData()), opening.end());
        }
        world.step();
        GameResult* result = ui->getGameResult();
        ASSERT_NE(result->getNewItemBoard(), nullptr);
        EXPECT_EQ(result->getNewItemBoard()->isVisible(), c.board);
        EXPECT_EQ(result->getNewOpenItems().size(), size_t(c.fish));
        EXPECT_EQ(hub->getAquariumOpenFishData() != nullptr, c.fish > 0);
        ASSERT_NE(result->getNewItemList(), nullptr);
        EXPECT_EQ(result->getNewItemList()->isVisible(), c.board);
        if (c.board) {
            EXPECT_FLOAT_EQ(result->getNewItemList()->getContentSize().width, c.listWidth);
            EXPECT_EQ(result->getNewItemList()->isTouchEnabled(), c.scrolls);
            // The board waits 1 s and fades in over 0.5 s, holding the take; the entries pop in after 1.3 s.
            world.runFor(0.9);
            EXPECT_EQ(result->getNewItemBoard()->getOpacity(), 0);
            world.runFor(0.3);
            EXPECT_GT(result->getNewItemBoard()->getOpacity(), 0);
            EXPECT_LT(result->getNewItemBoard()->getOpacity(), 255);
            take(result);
            EXPECT_FALSE(result->isTaken());
            for (const GameResultNewOpenItem* item : result->getNewOpenItems()) {
                ASSERT_FALSE(item->getChildren().empty());
                EXPECT_EQ(item->getChildren().front()->getScale(), 0.f);
            }
            world.runFor(0.2);
            for (const GameResultNewOpenItem* item : result->getNewOpenItems())
                EXPECT_GT(item->getChildren().front()->getScale(), 0.f);
            world.runFor(0.2);
            EXPECT_EQ(result->getNewItemBoard()->getOpacity(), 255);
            take(result);
            EXPECT_TRUE(result->isTaken());
        }
        ui->fnGameResultUIView(false);
        world.runFor(3.0);  // the coins land
    }
}

// While a timed event doubles clear coins (here three times), the plate carries its tag and the take pays it.
TEST_F(GameResultTest, TheEventsClearCoinFactorShowsOnThePlatesTagAndIsPaid) {
    world.writeContent("data/event.csv",
                       "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                       "FolderName,eventwordkind\r\n2020,1,1,2099,12,31,1,1,1,9001,fest,0\r\n");
    world.writeContent("data/event_multiple.csv",
                       "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType,EventMuliple\r\n"
                       "2020,1,1,2099,12,31,1,3\r\n");
    world.writePng("img/common/event_tag.png", 90, 40);
    GameData::fnClassDestroy();
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    // The aquarium's entry chain opened the event's information.
    for (int i = 0; i < 10 && flowtest::popupOpen(); ++i) {
        lumareef::hubPopupMgr()->fnClosePopup(lumareef::hubPopupMgr()->fnGetTopPopupNumber());
        world.step(30);
    }
    ASSERT_FALSE(flowtest::popupOpen());
    user->setCoinCount(0);
    GameResult* result = show();
    ASSERT_NE(result->getCoinPlate(), nullptr);
    std::vector<std::string> labels;
    std::function<void(const eng::Node*)> visit = [&](const eng::Node* node) {
        if (const auto* label = dynamic_cast<const eng::Label*>(node)) labels.push_back(label->getString());
        for (const eng::Node* child : node->getChildren()) visit(child);
    };
    visit(result->getCoinPlate());
    EXPECT_EQ(labels, (std::vector<std::string>{"30", "x3"}));
    take(result);
    EXPECT_EQ(user->getCoinCount(), 30 * 3 * 2);
}

// With the popups' frame pictures, so that the hard-stage banner builds its factor label.
class GameResultWithPopupsTest : public GameResultTest {
protected:
    void SetUp() override {
        // The popup manager reads its sheets when the hub builds it.
        testkit::writeSheet(world, "img/popup/plist/popup_01.plist", "img/popup/plist/popup_01.png", 256, 128,
                            {{"bg_color.png", eng::Rect(0, 0, 4, 4)},
                             {"common_bg.png", eng::Rect(4, 0, 124, 124)},
                             {"close.png", eng::Rect(128, 0, 40, 40)}});
        GameResultTest::SetUp();
        world.writeContent("language/Language_en.csv", "Index,Text\r\n331,Hard\r\n");
    }
};

// A factor below 1, as a hard-stage row or as the event's clear-coin multiplier, is left out of its table with a
// line: banner, plate and payment then agree on a plain stage; from 1 on all three carry the factor.
TEST_F(GameResultWithPopupsTest, BannerPlateAndPaymentAgreeOnEveryFactor) {
    enum class Source { HardRow, Event };
    struct Case {
        Source source;
        int factor;
    };
    std::vector<Case> cases;
    for (Source source : {Source::HardRow, Source::Event})
        for (int factor : {-1, 0, 1, 2, 3}) cases.push_back({source, factor});
    const std::string multipleHeader = "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventType,EventMuliple\r\n";
    world.writeContent("data/event.csv",
                       "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                       "FolderName,eventwordkind\r\n2020,1,1,2099,12,31,1,1,1,9001,fest,0\r\n");
    world.writePng("img/common/event_tag.png", 90, 40);
    GamePopupMgr* popups = lumareef::hubPopupMgr();
    auto closeEveryPopup = [&] {
        for (int i = 0; i < 10 && flowtest::popupOpen(); ++i) {
            popups->fnClosePopup(popups->fnGetTopPopupNumber());
            world.step(30);
        }
    };
    for (const Case& c : cases) {
        const bool hard = c.source == Source::HardRow;
        SCOPED_TRACE(std::string(hard ? "hard row " : "event ") + std::to_string(c.factor));
        const int stage = user->fnGetGameClearCount(eGAME_NAME_PIPE) + 1;  // every case in the 30-coin band
        ASSERT_LE(stage, 10);
        const std::string factor = std::to_string(c.factor);
        world.writeContent("data/PuzzleHardStage.csv",
                           "game,stage,value\r\n" + (hard ? "7," + std::to_string(stage) + "," + factor + "\r\n" : ""));
        world.writeContent("data/event_multiple.csv",
                           multipleHeader + (hard ? "" : "2020,1,1,2099,12,31,1," + factor + "\r\n"));
        GameData::fnClassDestroy();
        eng::LogCapture::instance().clear();
        goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
        closeEveryPopup();  // the aquarium's entry chain shows the event
        ASSERT_FALSE(flowtest::popupOpen());
        const bool applies = c.factor >= 1;

        popups->fnGamePopupHardPuzzle(eGAME_NAME_PIPE, stage);
        auto* banner = dynamic_cast<GamePopupHardPuzzle*>(popups->fnGetPopup(ePOPUP_NUMBER_HARD_PUZZLE));
        const bool bannerShown = banner != nullptr && banner->isVisible() && flowtest::popupOpen();
        EXPECT_EQ(bannerShown, hard && applies);
        if (bannerShown) {
            ASSERT_NE(banner->getBonusLabel(), nullptr);
            EXPECT_EQ(banner->getBonusLabel()->getString(), factor);
        }
        closeEveryPopup();
        // What the puzzle list's and the aquarium's event boards go by.
        EXPECT_EQ(GameData::getShareGameData()->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN), !hard && applies);

        user->setCoinCount(0);
        GameResult* result = show();
        ASSERT_NE(result, nullptr);
        std::vector<std::string> labels;
        std::function<void(const eng::Node*)> visit = [&](const eng::Node* node) {
            if (const auto* label = dynamic_cast<const eng::Label*>(node)) labels.push_back(label->getString());
            for (const eng::Node* child : node->getChildren()) visit(child);
        };
        ASSERT_NE(result->getCoinPlate(), nullptr);
        visit(result->getCoinPlate());
        std::vector<std::string> expected = {hard && applies ? "30 X " + factor : "30"};
        if (!hard && applies) expected.push_back("x" + factor);
        EXPECT_EQ(labels, expected);
        EXPECT_EQ(eng::LogCapture::instance().contains("left out"), !applies);
        take(result);
        EXPECT_EQ(user->getCoinCount(), 30 * (applies ? c.factor : 1) * 2);
        ui->fnGameResultUIView(false);
        world.runFor(3.0);  // the coins land
    }
}

// The light puzzle's state counts and pays as kind 3, with kind 3's hard row.
TEST_F(GameResultTest, TheLightPuzzlesClearCountsAsKindThree) {
    world.writeContent("data/PuzzleHardStage.csv", "game,stage,value\r\n3,1,3\r\n");
    GameData::fnClassDestroy();
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_ALL_LIGHT});
    user->setCoinCount(0);
    GameResult* result = show();
    EXPECT_EQ(user->fnGetGameClearCount(eGAME_NAME_ALL_LIGHT), 1);
    EXPECT_EQ(plateText(result), "30 X 3");
    take(result);
    EXPECT_EQ(user->getCoinCount(), 30 * 3 * 2);
}

// The coins fly from the screen's centre to the counter's icon: its x less half its scaled width, its y (bar 180
// wide at (360, 1190), the icon 38 wide placed at 49 in the bar).
TEST_F(GameResultTest, TheCoinsFlyFromTheCentreToTheCountersIcon) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    GameResult* result = show();
    const eng::Vec2 target = result->fnCoinActionPosition();
    EXPECT_NEAR(target.x, 360.f - 90.f + 49.f - 19.f, 0.01f);
    EXPECT_NEAR(target.y, 1190.f, 0.01f);
    take(result);
    for (const eng::Sprite* coin : hub->getCoinSprites()) {
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->getPosition(), eng::Vec2(360.f, 640.f));
    }
    world.runFor(3.0);
    EXPECT_EQ(hub->getCoinActionCount(), GameBase::kCoinSpriteCount);
    for (const eng::Sprite* coin : hub->getCoinSprites()) {
        EXPECT_NEAR(coin->getPositionX(), target.x, 0.5f);
        EXPECT_NEAR(coin->getPositionY(), target.y, 0.5f);
    }
}

// The in-puzzle panel, the result panel and the daily-mission panel draw the same coin counter: coins land on
// the same point of it, whichever is shown.
TEST_F(GameResultTest, EveryPuzzlePanelLandsCoinsOnTheSamePointOfItsCounter) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
    GamePlayUI* play = ui->getGamePlayUI();
    ASSERT_NE(play, nullptr);
    GameResult* result = show();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(ui->getGameResultDailyMission(), nullptr);
    const eng::Vec2 expected(360.f - 90.f + 49.f - 19.f, 1190.f);
    const std::pair<const char*, eng::Vec2> points[] = {
        {"in-puzzle panel", play->fnCoinUpdateActionPosition()},
        {"result panel", result->fnCoinActionPosition()},
        {"daily-mission panel", ui->getGameResultDailyMission()->fnCoinActionPosition()},
    };
    for (const auto& [name, point] : points) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(point.x, expected.x, 0.01f);
        EXPECT_NEAR(point.y, expected.y, 0.01f);
    }
}

// A closed offer accepts the take again; whatever comes, the showing pays once.
TEST_F(GameResultTest, AfterAClosedOfferTheTakeIsAcceptedAgainAndPaysNothingMore) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    user->setCoinCount(0);
    GameResult* result = show();
    take(result);
    EXPECT_EQ(user->getCoinCount(), 60);
    world.runFor(0.6);  // the board's fade-out
    ASSERT_EQ(ui->getGameResult(), result);
    ui->fnResultUIRewardADSClose();
    EXPECT_FALSE(result->isTaken());
    take(result);
    EXPECT_TRUE(result->isTaken());
    ui->fnResultUIWatchADS();
    EXPECT_EQ(user->getCoinCount(), 60);
}

// Coins of another payment still in the air when the panel shows lead nowhere: the panel waits for its own take.
TEST_F(GameResultTest, AFlightFromElsewhereDoesNotMoveThePanelOn) {
    for (ePUZZLE_IN_STATE mode : {ePUZZLE_IN_STATE_NORMAL, ePUZZLE_IN_STATE_DAILY_MISSION}) {
        SCOPED_TRACE(mode);
        goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
        hub->setPuzzleGameInState(mode);
        user->setCoinCount(0);
        hub->fnCoinAction(eng::Vec2(100.f, 100.f), eng::Vec2(300.f, 1200.f), false);
        GameResult* result = show();
        world.runFor(3.0);
        ASSERT_EQ(ui->getGameResult(), result);
        EXPECT_TRUE(result->isVisible());
        if (ui->getGameResultDailyMission() != nullptr) {
            EXPECT_FALSE(ui->getGameResultDailyMission()->isVisible());
        }
        take(result);
        EXPECT_EQ(user->getCoinCount(), 60);
        ui->fnGameResultUIView(false);
        world.runFor(3.0);
    }
}

// The back button of the congratulations curtains to the aquarium, which removes the panel.
TEST_F(GameResultTest, TheCongratulationsButtonCurtainsToTheAquarium) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE, eGAME_STATE_CONGRATS});
    GamePlayCongratsUI* panel = ui->getGamePlayCongratsUI();
    ASSERT_NE(panel, nullptr);
    panel->fnCBClearBTN(panel->getBackBtn(), TouchEventType::BEGAN);
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
    panel->fnCBClearBTN(panel->getBackBtn(), TouchEventType::ENDED);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_STATE);
    world.runFor(3.0);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(ui->getGamePlayCongratsUI(), nullptr);
}

TEST_F(GameResultTest, TheCongratulationsEnterInTheirOrder) {
    world.writePng("img/ui/game/img_01.png", 72, 64);
    world.writePng("img/ui/game/text_02.png", 52, 14);
    const size_t fanfares = size_t(flowtest::soundPlays(world, "sound/Fanfare"));
    ui->fnGamePlayCongratsUIView(true, eGAME_STATE_SLIDE);
    GamePlayCongratsUI* panel = ui->getGamePlayCongratsUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(size_t(flowtest::soundPlays(world, "sound/Fanfare")), fanfares + 1);
    ASSERT_NE(panel->getIcon(), nullptr);
    ASSERT_NE(panel->getTitle(), nullptr);
    ASSERT_NE(panel->getNameLabel(), nullptr);
    ASSERT_NE(panel->getBackBtn(), nullptr);
    struct Sample {
        double at;
        int icon, title, name;  // opacities: 0 hidden, 255 in, -1 under way
    };
    const Sample samples[] = {{0.3, 0, 0, 0}, {0.6, -1, 0, 0}, {1.0, 255, -1, 0}, {1.5, 255, 255, -1}, {2.2, 255, 255, 255}};
    double now = 0;
    float largestName = 0.f;
    for (const Sample& sample : samples) {
        while (now < sample.at) {
            world.step();
            now += world.frameDt();
            largestName = std::max(largestName, panel->getNameLabel()->getScale());
        }
        SCOPED_TRACE(sample.at);
        auto check = [](int expected, int opacity) {
            if (expected >= 0) EXPECT_EQ(opacity, expected);
            else EXPECT_TRUE(opacity > 0 && opacity < 255) << opacity;
        };
        check(sample.icon, panel->getIcon()->getOpacity());
        check(sample.title, panel->getTitle()->getOpacity());
        check(sample.name, panel->getNameLabel()->getOpacity());
        EXPECT_EQ(panel->getBackBtn()->getOpacity(), panel->getNameLabel()->getOpacity());
    }
    EXPECT_NEAR(largestName, 1.1f, 0.02f);  // the pop overshoots to 1.1, then settles through 0.95 at 1
    EXPECT_FLOAT_EQ(panel->getNameLabel()->getScale(), 1.f);
}

TEST_F(GameResultTest, TheCongratulationsNameTheFinishedKind) {
    struct Case {
        eGAME_STATE state;
        const char* name;
    };
    world.writeContent("data/language_en.csv", "");
    const Case cases[] = {{eGAME_STATE_ALL_LIGHT, "5003"}, {eGAME_STATE_SLIDE, "5004"}, {eGAME_STATE_AQUARIUM, "NumberLink"}};
    for (const Case& c : cases) {
        ui->fnGamePlayCongratsUIView(true, c.state);
        GamePlayCongratsUI* panel = ui->getGamePlayCongratsUI();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getNameLabel(), nullptr);
        if (std::string(c.name) == "NumberLink") EXPECT_EQ(panel->getNameLabel()->getString(), "NumberLink");
        else EXPECT_NE(panel->getNameLabel()->getString(), "NumberLink") << c.state;
        ui->fnGamePlayCongratsUIDesyroy();
    }
}

}  // namespace
