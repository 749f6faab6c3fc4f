// The soak's watch on the daily-mission panel: a panel that leads on passes, one that stands still fails 15 s
// after its arrival, and the time a popup is open is not counted.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "core/stand_in_host/shortcuts.h"
#include "data/game_user_data.h"
#include "play/game_result_daily_mission.h"
#include "play/game_result_daily_mission_item.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/mission_panel_check.h"

namespace {

namespace fs = std::filesystem;

// The board's first four steps cleared: step 5, with its coin box, is played in NumberLink.
const char kBoard[] = "0!1#1#1#0^2#1#1#0^3#1#1#0^4#1#1#0^5#1#0#0^6#1#0#0";

class MissionPanelCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumareef-mission-check-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        soak::SessionOptions options;
        options.dataDir = dir_.string();
        options.settings = {{"Tutorial", 10000}};
        options.textSettings = {{"DailyMission", kBoard}};
        session_ = std::make_unique<soak::GameSession>(options);
    }
    void TearDown() override {
        session_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static void closePopups() {
        if (GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr) popups->fnAllClosePopup();
    }

    // Frames with the check after each, popups closed as they come; "" or the check's failure.
    std::string run(double seconds, bool keepPopups = false, const std::function<bool()>& until = {}) {
        for (long i = 0; i < long(seconds * 60); ++i) {
            if (!keepPopups) closePopups();
            session_->frame();
            if (std::string failed = check_.check(); !failed.empty()) return failed;
            if (until && until()) return "";
        }
        return "";
    }

    static GameResultDailyMission* panel() { return GameUIMgr::sm_pGameUIMgr->getGameResultDailyMission(); }

    // From the aquarium into the mission stage, its clear and its coins, up to the panel's arrival.
    void arrive() {
        ASSERT_EQ(run(40, false, [] { return soak::GameSession::gameState() == eGAME_STATE_AQUARIUM; }), "");
        GameUserData::getShareGameUserData()->fnDailyMissionSettingTime();  // the board is today's
        ASSERT_TRUE(hostsim::enterDailyMissionStage());
        ASSERT_EQ(run(5, false, [] { return soak::GameSession::gameState() == eGAME_STATE_NUMBER_LINK; }), "");
        ASSERT_EQ(soak::GameSession::gameState(), eGAME_STATE_NUMBER_LINK);
        ASSERT_EQ(GameBase::sm_pGameBase->getPuzzleGameInState(), ePUZZLE_IN_STATE_DAILY_MISSION);
        ASSERT_EQ(run(1), "");
        ASSERT_TRUE(hostsim::clearStage());
        ASSERT_EQ(run(2.5), "");
        session_->touchDown({360.f, 290.f}, 0);  // the result panel's take-coins button
        session_->frame();
        session_->touchUp({360.f, 290.f}, 0);
        ASSERT_EQ(run(5, false, [] { return panel() != nullptr && panel()->getArrived(); }), "");
        ASSERT_NE(panel(), nullptr);
        ASSERT_TRUE(panel()->getArrived());
    }

    // Nothing more happens on the board.
    static void freeze() {
        panel()->stopAllActions();
        for (GameResultDailyMissionItem* item : panel()->getItems()) item->stopAllActions();
    }

    fs::path dir_;
    std::unique_ptr<soak::GameSession> session_;
    soak::MissionPanelCheck check_;
};

TEST_F(MissionPanelCheckTest, APanelThatLeadsOnPasses) {
    arrive();
    ASSERT_EQ(run(15, false, [] { return !panel()->isVisible(); }), "");
    EXPECT_FALSE(panel()->isVisible()) << "left for the next mission stage";
    EXPECT_EQ(run(3), "");
}

TEST_F(MissionPanelCheckTest, APanelThatStandsStillFailsFifteenSecondsAfterItsArrival) {
    arrive();
    freeze();
    EXPECT_EQ(run(14.9), "");
    EXPECT_EQ(run(0.2), "the daily-mission panel still stands 15 s after its arrival");
}

TEST_F(MissionPanelCheckTest, TheTimeAPopupIsOpenIsNotCounted) {
    arrive();
    freeze();
    EXPECT_EQ(run(10), "");
    GamePopupMgr::sm_pGamePopupMgr->fnGamePopupTextPopup("title", "text");
    EXPECT_EQ(run(20, true), "");
    closePopups();
    EXPECT_EQ(run(4.9), "");
    EXPECT_NE(run(0.2), "");
}

}  // namespace
