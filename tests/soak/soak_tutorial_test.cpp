// The soak's new player in the tutorial: its touches where the steps wait take a new player through every step to
// the first puzzle; and the watch fails on a stored step the game never writes and on an entry popup or guide that
// stands before the end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/puzzle_kind_table.h"
#include "engine/settings_store.h"
#include "guide/game_guide_mgr.h"
#include "guide/tutorial_numbers.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/soak_tutorial.h"

namespace {

namespace fs = std::filesystem;

constexpr long kTutorialFrames = 60 * 120;  // two game minutes: far more than the steps' walks and waits

class SoakTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumareef-soak-tutorial-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        session_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void start(std::vector<std::pair<std::string, int32_t>> settings) {
        soak::SessionOptions options;
        options.dataDir = dir_.string();
        options.settings = std::move(settings);
        session_ = std::make_unique<soak::GameSession>(options);
        ASSERT_TRUE(session_->runUntilState(eGAME_STATE_AQUARIUM, 3000));
    }
    fs::path dir_;
    std::unique_ptr<soak::GameSession> session_;
};

TEST_F(SoakTutorialTest, TouchesWhereTheStepsWaitTakeANewPlayerThroughEveryStepToTheFirstPuzzle) {
    start({});
    soak::TutorialCheck check;
    std::vector<int> stored;
    std::string failed;
    soak::playTutorialUntil(
        *session_,
        [&] {
            if (failed.empty()) failed = check.check();
            const int step = soak::storedTutorialStep();
            if (stored.empty() || stored.back() != step) stored.push_back(step);
            return step == eTUTORIAL_NUM_END;
        },
        kTutorialFrames);
    EXPECT_EQ(failed, "");
    std::string seen;
    for (int step : stored) seen += " " + std::to_string(step);
    // The fish is tapped as soon as the arrow shows, so the buy step passes unstored.
    EXPECT_EQ(seen, " 1 2 3 4 6 7 8 9 10000");
    for (int i = 0; i < 120 && soak::GameSession::gameState() != int(lumareef::stateOfKind(0)); ++i) session_->frame();
    EXPECT_EQ(soak::GameSession::gameState(), int(lumareef::stateOfKind(0)));
}

// What stands beside the stored step as the watch looks.
enum class Beside { Nothing, Roulette, Guide };

TEST_F(SoakTutorialTest, TheWatchFailsOnAStepNeverWrittenAndOnWhatTheTutorialHoldsBack) {
    start({{"Tutorial", eTUTORIAL_NUM_END}});
    struct Case {
        const char* name;
        int stored;
        Beside beside;
        bool fails;
    };
    const Case cases[] = {
        {"a step", eTUTORIAL_NUM_SHOP_ENTER, Beside::Nothing, false},
        {"none stored yet", eTUTORIAL_NUM_NONE, Beside::Nothing, false},
        {"finished, the roulette open", eTUTORIAL_NUM_END, Beside::Roulette, false},
        {"finished, a guide", eTUTORIAL_NUM_END, Beside::Guide, false},
        {"ten, which the game never writes", 10, Beside::Nothing, true},
        {"below zero", -1, Beside::Nothing, true},
        {"past the end", eTUTORIAL_NUM_END + 1, Beside::Nothing, true},
        {"the roulette during a step", eTUTORIAL_NUM_FISH_SLOT, Beside::Roulette, true},
        {"the roulette before the first step", eTUTORIAL_NUM_NONE, Beside::Roulette, true},
        {"a guide during a step", eTUTORIAL_NUM_AQUARIUM_BTN, Beside::Guide, true},
    };
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    GameGuideMgr* guides = GameGuideMgr::getShareGameGuideMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever the last case or the entry left goes first.
        for (int i = 0; i < 120 && (!popups->getPopupStack().empty() || popups->getChainRunning()); ++i) {
            popups->fnAllClosePopup();
            session_->frame();
        }
        guides->fnGuildFinishNow();
        for (int i = 0; i < 60; ++i) session_->frame();  // a popup closed last case ends its close animation
        ASSERT_TRUE(popups->getPopupStack().empty());
        ASSERT_EQ(guides->m_eGuideKind, eGUIDE_KIND_NONE);

        if (c.beside == Beside::Roulette) {
            popups->fnGamePopupRoulette();
            ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_ROULETTE);
        }
        if (c.beside == Beside::Guide) {
            guides->m_bGuideShown[size_t(eGUIDE_KIND_SHOP)] = false;
            guides->fnGuideSetting(eGUIDE_KIND_SHOP);
        }
        eng::SettingsStore::instance().setIntegerForKey("Tutorial", c.stored);
        soak::TutorialCheck check;
        EXPECT_EQ(check.check().empty(), !c.fails) << check.check();
        eng::SettingsStore::instance().setIntegerForKey("Tutorial", eTUTORIAL_NUM_END);
    }
}

}  // namespace
