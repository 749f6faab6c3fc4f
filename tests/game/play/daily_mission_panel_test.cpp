// The daily-mission result panel on a running hub: the board of the played step, the box's payout, the
// indicator and the way on, on a stepped clock from the take-coins press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/game_base_managers.h"
#include "core/game_jni_helper.h"
#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/daily_mission_records.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "game/play/daily_mission_fixture.h"
#include "play/daily_mission_countdown.h"
#include "play/game_result_daily_mission.h"
#include "play/game_result_daily_mission_item.h"
#include "popup/game_popup_mgr.h"
#include "skeleton/skeleton_animation.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using missiontest::DailyMissionPanelTest;
using TouchEventType = eng::ui::Widget::TouchEventType;

TEST_F(DailyMissionPanelTest, ShowingMarksThePlayedStepClearedStoresItAndCountsDownToMidnight) {
    const int roulette = hub->getDelayResultRoulettePuzzleClearCount();
    tagDAILYMISSIONINFO* played = data->fnFindCurrentDailyMissionData();
    ASSERT_NE(played, nullptr);
    ASSERT_EQ(played->stage, 1);
    GameResultDailyMission* panel = takeCoins();
    EXPECT_TRUE(played->cleared);
    EXPECT_EQ(hub->getDelayResultRoulettePuzzleClearCount(), roulette + 1);
    EXPECT_EQ(panel->getItems().size(), 20u);
    ASSERT_NE(panel->getIndicator(), nullptr);
    EXPECT_TRUE(panel->getIndicator()->isVisible());
    EXPECT_EQ(panel->getIndicator()->getPosition(), cellOf(panel, 1)->getPosition());
    // Stored at once: the saved board has step 1 cleared ("stage#row#cleared#opened").
    const std::string stored = eng::SettingsStore::instance().getStringForKey("DailyMission");
    const size_t step1 = stored.find("!1#");
    ASSERT_NE(step1, std::string::npos) << stored;
    const size_t flags = stored.find('#', step1 + 3);
    EXPECT_EQ(stored.substr(flags, 5), "#1#0^") << stored;

    // The analytics event of the played step, with the attendance day.
    const tagHOSTCALL expectedEvent{"fnFirebaseLogJNI",
                                    {"D_event", "d_event", "1", "d_event_day",
                                     "1_" + std::to_string(user->getAttenceGift()), "Empty", "Empty"}};
    const auto& calls = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), expectedEvent), calls.end());

    const eng::LocalTime now = eng::localTime(eng::Clock::instance().now());
    const float expected = float(86400 - (now.hour * 3600 + now.minute * 60 + now.second));
    EXPECT_NEAR(panel->getSecondsLeft(), expected, 1.f / 60.f);
    world.step();
    const std::string countdown = panel->getCountdownLabel()->getString();
    EXPECT_EQ(countdown, lumareef::missionCountdownText("Next in ", panel->getSecondsLeft()));
    EXPECT_EQ(countdown.size(), std::string("Next in 00:00:00").size()) << countdown;
}

// The coin counter's text on the panel.
std::string coinCounter(GameResultDailyMission* panel) {
    for (eng::Node* child : panel->getBar(1)->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label->getString();
    return "";
}

// Step 1's item of the stored board: its stage, chosen row, cleared and box-opened flags.
std::string storedFirstStep() {
    const std::string text = eng::SettingsStore::instance().getStringForKey("DailyMission");
    const size_t from = text.find('!');
    if (from == std::string::npos) return "";
    return text.substr(from + 1, text.find('^', from) - from - 1);
}

TEST_F(DailyMissionPanelTest, ACoinBoxOpensPaysAndTheBoardMovesOnToTheNextMissionStage) {
    world.writePng("img/common/coin_35.png", 35, 35);  // the coins fly as pictures, landing one by one
    GameResultDailyMission* panel = takeCoins();
    const int coins = user->getCoinCount();
    // The board grows sideways from nothing after 0.7 s, in 0.2 s.
    const float scale = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    EXPECT_EQ(panel->getBoard()->getScaleX(), 0.f);
    EXPECT_EQ(panel->getBoard()->getScaleY(), scale);
    world.step();  // arrival
    GameResultDailyMissionItem* box = cellOf(panel, 1);
    ASSERT_NE(box->getBoxButton(), nullptr);
    EXPECT_TRUE(box->getStep()->boxOpened);
    ASSERT_NE(box->getBubble(), nullptr);
    EXPECT_TRUE(box->getBubble()->isVisible());
    // The reward and the opened box are stored together as the opening starts; the counter waits for the coins.
    EXPECT_EQ(user->getCoinCount(), coins + 50);
    EXPECT_EQ(eng::SettingsStore::instance().getIntegerForKey("CoinCount"), coins + 50);
    const std::string stored = storedFirstStep();
    EXPECT_EQ(stored.substr(0, 2), "1#") << stored;
    EXPECT_EQ(stored.substr(stored.size() - 4), "#1#1") << "cleared and opened: " << stored;
    // The counter, read every frame: it counts the coins in once, as they land.
    std::vector<int> shown;
    auto run = [&](double seconds) {
        for (long frame = std::lround(seconds / world.frameDt()); frame > 0; --frame) {
            world.step();
            shown.push_back(std::stoi(coinCounter(panel)));
        }
    };
    run(0.65);
    EXPECT_EQ(panel->getBoard()->getScaleX(), 0.f);
    run(0.25);
    EXPECT_FLOAT_EQ(panel->getBoard()->getScaleX(), scale) << "in by 0.9 s";
    run(1.9 - 0.9);
    EXPECT_EQ(hub->getCoinActionCount(), GameBase::kCoinSpriteCount) << "nothing flies before 2 s";
    EXPECT_EQ(shown.back(), coins) << "the counter keeps the credited coins back";
    run(0.1 + 2 * world.frameDt());
    EXPECT_LT(hub->getCoinActionCount(), GameBase::kCoinSpriteCount) << "the coins fly 2 s after the box opened";
    // 1 s on, then 0.5 s, the 0.3 s shrink, and the indicator's 1.75 s.
    run(3.4 - 2 * world.frameDt());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.front(), coins);
    EXPECT_EQ(shown.back(), coins + 50);
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [&](int v) { return v > coins && v < coins + 50; }), 0)
        << "counted up during the flight";
    EXPECT_FALSE(panel->getGoNext());
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    world.runFor(0.3);
    EXPECT_EQ(panel->getIndicator()->getPosition(), cellOf(panel, 2)->getPosition());
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_DAILY_MISSION);
    EXPECT_EQ(user->getCoinCount(), coins + 50) << "paid once";
}

TEST_F(DailyMissionPanelTest, EventCoinsFlyToTheirBarAndTheBoardGoesOnWhenTheyLand) {
    for (int i = 0; i < 2; ++i) data->fnGetDailyMissionData().at(i)->cleared = true;  // step 3 is played
    GameResultDailyMission* panel = takeCoins();
    const int coins = user->getCoinCount();
    const int eventCoins = user->getEventCoin();
    world.step();
    world.runFor(2.0);
    EXPECT_EQ(user->getEventCoin(), eventCoins + 5);
    EXPECT_EQ(user->getCoinCount(), coins);
    ASSERT_NE(panel->getBar(2), nullptr);
    EXPECT_TRUE(panel->getBar(2)->isVisible());
    EXPECT_FALSE(panel->getBar(1)->isVisible());
    // The 1.5 s flight, 0.5 s, the 0.3 s shrink and the indicator's 1.75 s: later than a coin box.
    world.runFor(3.9);
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    world.runFor(0.3);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
    EXPECT_EQ(user->getEventCoin(), eventCoins + 5) << "paid once";
}

// A closed box is its chest skeleton over an invisible button; the bubble on it is seen whole. The opened box's
// empty chest shows once the "open" animation is 3 s from its end.
TEST_F(DailyMissionPanelTest, TheChestShowsOverAnInvisibleButtonUntilItsOpenAnimationEnds) {
    GameResultDailyMission* panel = takeCoins();
    GameResultDailyMissionItem* closed = cellOf(panel, 3);
    ASSERT_NE(closed->getBoxButton(), nullptr);
    ASSERT_NE(closed->getBoxSpine(), nullptr);
    EXPECT_EQ(closed->getBoxButton()->getRendererNormal()->getDisplayedOpacity(), 0);
    EXPECT_EQ(closed->getBoxSpine()->getDisplayedOpacity(), 255);
    EXPECT_EQ(closed->getBoxSpine()->getCurrent()->getAnimationName(), "normal");
    closed->CBPresentBoxBtn(closed->getBoxButton(), TouchEventType::ENDED);
    ASSERT_TRUE(closed->getBubble()->isVisible());
    EXPECT_EQ(closed->getBubble()->getDisplayedOpacity(), 255);

    world.step();  // arrival: step 1's box opens
    GameResultDailyMissionItem* box = cellOf(panel, 1);
    ASSERT_NE(box->getBoxSpine(), nullptr);
    EXPECT_EQ(box->getBoxButton()->getRendererNormal()->getDisplayedOpacity(), 0);
    EXPECT_EQ(box->getBubble()->getDisplayedOpacity(), 255);
    world.runFor(2.0);
    ASSERT_NE(box->getBoxSpine(), nullptr);
    EXPECT_EQ(box->getBoxSpine()->getCurrent()->getAnimationName(), "open");
    world.runFor(0.45);
    EXPECT_NE(box->getBoxSpine(), nullptr);
    world.runFor(0.1);  // 3.5 s of "open" less 3 s
    EXPECT_EQ(box->getBoxSpine(), nullptr);
    EXPECT_EQ(box->getBoxButton()->getRendererNormal()->getDisplayedOpacity(), 255);
}

// After the indicator's 0.75 s hop the background and the countdown fade out in 0.5 s and the board is hidden.
TEST_F(DailyMissionPanelTest, AnOpenedBoxGoesStraightOnAndTheBoardFadesAfterTheIndicator) {
    data->fnGetDailyMissionData().front()->boxOpened = true;  // step 1's box was opened before
    GameResultDailyMission* panel = takeCoins();
    const int coins = user->getCoinCount();
    world.step();
    world.runFor(0.5 + 0.3);  // on at once, then the completion's shrink; a box starts the indicator at once
    EXPECT_EQ(user->getCoinCount(), coins) << "nothing is paid again";
    EXPECT_TRUE(panel->getBoard()->isVisible());
    world.runFor(0.78);
    EXPECT_FALSE(panel->getBoard()->isVisible());
    EXPECT_EQ(panel->getIndicator()->getPosition(), cellOf(panel, 2)->getPosition());
    world.runFor(0.25);
    EXPECT_GT(panel->getBackground()->getOpacity(), 0);
    EXPECT_LT(panel->getBackground()->getOpacity(), 229);
    EXPECT_LT(panel->getCountdownLabel()->getOpacity(), 255);
    world.runFor(0.3);
    EXPECT_EQ(panel->getBackground()->getOpacity(), 0);
    EXPECT_EQ(panel->getCountdownLabel()->getOpacity(), 0);
    world.runFor(0.5);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE) << "go-next 1.75 s after the hop began";
}

TEST_F(DailyMissionPanelTest, AShortOpenAnimationShowsTheEmptyChestAtThePayout) {
    world.writeContent("img/aquarium/treasurebox/chest.json",
                       "{\"animations\": {\"normal\": {\"duration\": 1.0}, \"open\": {\"duration\": 2.0}},"
                       " \"skeleton\": {\"width\": 150.0, \"height\": 130.0}, \"skins\": [\"normal\"]}");
    world.writePng("img/common/coin_35.png", 35, 35);  // the coins' flight takes its time
    GameResultDailyMission* panel = takeCoins();
    const int coins = user->getCoinCount();
    world.step();
    GameResultDailyMissionItem* box = cellOf(panel, 1);
    ASSERT_NE(box->getBoxSpine(), nullptr);
    auto flying = [this] { return hub->getCoinActionCount() < GameBase::kCoinSpriteCount; };
    for (int i = 0; i < 400 && !flying(); ++i) {
        world.step();
        if (!flying()) {
            EXPECT_NE(box->getBoxSpine(), nullptr);
        }
    }
    ASSERT_TRUE(flying()) << "the payout's coins";
    EXPECT_EQ(user->getCoinCount(), coins + 50);
    EXPECT_EQ(box->getBoxSpine(), nullptr) << "no wait below zero";
    EXPECT_EQ(box->getBoxButton()->getRendererNormal()->getDisplayedOpacity(), 255);
}

TEST_F(DailyMissionPanelTest, ATileTurnsGreenAndTheIndicatorFollowsASecondLater) {
    data->fnGetDailyMissionData().at(0)->cleared = true;  // step 2, without reward, is played
    GameResultDailyMission* panel = takeCoins();
    GameResultDailyMissionItem* tile = cellOf(panel, 2);
    ASSERT_NE(tile->getTile(), nullptr);
    EXPECT_EQ(tile->getTile()->getColor(), eng::Color3B(0, 134, 169)) << "the colour when the board was built";
    world.step();
    world.runFor(0.9);  // 0.5 s on, then the 0.3 s shrink
    EXPECT_EQ(tile->getTile()->getColor(), eng::Color3B(156, 201, 58));
    const eng::Vec2 before = panel->getIndicator()->getPosition();
    world.runFor(0.8);
    EXPECT_EQ(panel->getIndicator()->getPosition(), before) << "the tile's pop runs first";
    world.runFor(1.0);
    EXPECT_EQ(panel->getIndicator()->getPosition(), cellOf(panel, 3)->getPosition());
    world.runFor(1.0);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
}

TEST_F(DailyMissionPanelTest, WithoutABoardPictureThePanelStillLeads) {
    writeSheet(false);
    GameResultDailyMission* panel = takeCoins();
    EXPECT_TRUE(panel->getItems().empty());
    world.runFor(1.7);  // step 1's coins paid at once, 1 s on, 0.5 s, and no indicator to move
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
}

class DailyMissionPanelWithoutBackground : public DailyMissionPanelTest {
protected:
    bool backgroundPicture() const override { return false; }
};

TEST_F(DailyMissionPanelWithoutBackground, TheBoxStillOpensAndTheBoardGoesOn) {
    GameResultDailyMission* panel = takeCoins();
    ASSERT_EQ(panel->getBackground(), nullptr);
    const int coins = user->getCoinCount();
    world.step();
    EXPECT_TRUE(panel->getArrived());
    EXPECT_TRUE(cellOf(panel, 1)->getStep()->boxOpened);
    world.runFor(2.0 + 1.0 + 0.5 + 0.3 + 1.75 + 0.1);
    EXPECT_EQ(user->getCoinCount(), coins + 50);
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_PIPE);
}

TEST_F(DailyMissionPanelTest, TheWayOnFollowsTheNextStepsPuzzleOrEndsInTheAquarium) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        eGAME_STATE target;
        bool followUp;
    };
    const Case cases[] = {
        {"the next step's kind 3 (Unblock) gives state 29",
         [this] {
             play(2);
             data->fnGetDailyMissionData().at(2)->pStageLevelData->gameindex = eGAME_NAME(3);
         },
         eGAME_STATE(29), false},
        {"the next step without a chosen stage",
         [this] {
             play(2);
             data->fnGetDailyMissionData().at(2)->pStageLevelData = nullptr;
         },
         eGAME_STATE_AQUARIUM, true},
        {"the board complete after the last step", [this] { play(20); }, eGAME_STATE_AQUARIUM,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (tagDAILYMISSIONINFO* step : data->fnGetDailyMissionData()) step->cleared = step->boxOpened = false;
        hub->setDailyMissionCompletePopupOpen(false);
        c.arrange();
        GameResultDailyMission* panel = takeCoins();
        // The curtain starts at the go-next: 1.75 s after a tile step's indicator, at once on a complete board.
        for (int i = 0; i < 400 && hub->getViewChangeTargetState() == eGAME_STATE_START; ++i) world.step();
        EXPECT_EQ(hub->getViewChangeTargetState(), c.target);
        if (!c.followUp) {
            EXPECT_EQ(hub->getPuzzleGameInState(), ePUZZLE_IN_STATE_DAILY_MISSION);
        }
        EXPECT_EQ(hub->getDailyMissionCompletePopupOpen(), c.followUp);
        EXPECT_FALSE(panel->isVisible());
        // Back under the puzzle for the next case, as a new clear would find it.
        world.runFor(3.0);
        goThrough({eGAME_STATE_PIPE});
        hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
    }
}

TEST_F(DailyMissionPanelTest, MissionsOfAnEarlierDayKeepTheCountdownAndReturnToTheAquarium) {
    user->setDailyMissionUpdateTime(eng::Clock::instance().now() - 86400);
    GameResultDailyMission* panel = takeCoins();
    world.runFor(3.4);  // arrival, the payout's 2 s, 1 s on and 0.5 s
    EXPECT_NE(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
    world.runFor(0.2);
    EXPECT_EQ(panel->getCountdownLabel()->getString(), "00:00:00");
    EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
}

TEST_F(DailyMissionPanelTest, BoxTapsToggleTheirBubbleAndCloseTheOthers) {
    data->fnGetDailyMissionData().at(0)->cleared = true;  // step 2 is played; steps 3 and 6 hold boxes
    GameResultDailyMission* panel = takeCoins();
    GameResultDailyMissionItem* three = cellOf(panel, 3);
    GameResultDailyMissionItem* six = cellOf(panel, 6);
    ASSERT_NE(three->getBubble(), nullptr);
    ASSERT_NE(six->getBubble(), nullptr);
    auto tap = [](GameResultDailyMissionItem* item) {
        item->CBPresentBoxBtn(item->getBoxButton(), TouchEventType::BEGAN);
        item->CBPresentBoxBtn(item->getBoxButton(), TouchEventType::ENDED);
    };
    tap(three);
    EXPECT_TRUE(three->getBubble()->isVisible());
    tap(six);
    EXPECT_FALSE(three->getBubble()->isVisible());
    EXPECT_TRUE(six->getBubble()->isVisible());
    tap(six);
    EXPECT_FALSE(six->getBubble()->isVisible());

    // Gated: each gate alone keeps a tap from acting, and the tap acts again once it is lifted.
    struct Gate {
        const char* name;
        std::function<void(bool)> set;
    };
    GamePopupMgr* popups = lumareef::hubPopupMgr();
    const Gate gates[] = {
        {"a popup covers the board",
         [&](bool on) { on ? void(openPopup()) : popups->fnAllClosePopup(); }},
        {"the tutorial is not finished",
         [](bool on) {
             eng::SettingsStore::instance().setIntegerForKey("Tutorial", on ? 5 : eTUTORIAL_NUM_END);
             GameTutorialMgr::fnStoredStepChanged();
         }},
        {"the level-up lock", [&](bool on) { popups->setLevelUpLock(on); }},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        gate.set(true);
        tap(three);
        EXPECT_FALSE(three->getBubble()->isVisible());
        gate.set(false);
        world.step();
        tap(three);
        EXPECT_TRUE(three->getBubble()->isVisible());
        tap(three);
    }
}

}  // namespace
