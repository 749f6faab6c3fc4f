// The whole game on the sample content, built, played into the puzzle list and a stage, and torn down as a host
// that outlives its game does (the scene ended, the library kept), three times in one process.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_ads_mgr.h"
#include "core/game_base.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "core/stand_in_host/shortcuts.h"
#include "core/stand_in_host/stand_in_host.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "guide/tutorial_numbers.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/all_light/all_light_screen.h"
#include "support/world.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

constexpr int kFramesToAquarium = 5000;  // a first start waits 15 s for the games service, the title 3 s
constexpr int kFramesToPuzzle = 600;

testkit::WorldOptions hostOptions() {
    testkit::WorldOptions options;
    options.runScene = false;  // the game's launch runs its own scene
    return options;
}

GamePopupMgr* popups() { return GamePopupMgr::sm_pGamePopupMgr; }

GamePopupPuzzleList* puzzleList() {
    if (popups() == nullptr) return nullptr;
    return dynamic_cast<GamePopupPuzzleList*>(popups()->fnGetPopup(ePOPUP_NUMBER_PUZZLE_LIST));
}

// The cell of a kind in the list; null when it has none.
std::pair<GamePopupPuzzleListItem*, tagPUZZLEITEMUI*> cellOf(GamePopupPuzzleList* list, eGAME_NAME kind) {
    for (GamePopupPuzzleListItem* row : list->getRows())
        for (tagPUZZLEITEMUI* cell : row->getCells())
            if (cell->Btn != nullptr && cell->Btn->getTag() == int(kind)) return {row, cell};
    return {nullptr, nullptr};
}

class GameTeardownTest : public ::testing::Test {
protected:
    GameTeardownTest() : world(hostOptions()) {
        eng::LogCapture::instance().setEchoToStderr(false);
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        // A player past the tutorial, so that the aquarium panel's buttons answer.
        eng::SettingsStore::instance().setIntegerForKey("Tutorial", eTUTORIAL_NUM_END);
        GameTutorialMgr::fnStoredStepChanged();
        eng::SettingsStore::instance().flush();
    }

    // The host's start: the native entry and the launch, then frames until the aquarium.
    void startGame() {
        host.install();
        eng_native_entry();
        ASSERT_TRUE(eng::Application::hostLaunch());
        ASSERT_TRUE(runUntilState(eGAME_STATE_AQUARIUM, kFramesToAquarium));
        // The day's entry popups: each back key closes one and may let the next come.
        for (int i = 0; i < 40 && popups() != nullptr && !popups()->getPopupStack().empty(); ++i) {
            world.backKey();
            world.step(60);
        }
        ASSERT_TRUE(popups()->getPopupStack().empty());
        // The chain's last guide walks in; the panel's buttons wait until it stands.
        world.step(150);
    }

    // The host tears its game down and keeps the library: the scene ends, nothing else is reset.
    void tearDownGame() {
        eng::Director::getInstance()->end();
        eng::SettingsStore::instance().flush();
        host.uninstall();
    }

    bool runUntilState(eGAME_STATE state, int maxFrames) {
        for (int i = 0; i < maxFrames && stateNow() != state; ++i) {
            host.deliverDue();
            world.step();
        }
        return stateNow() == state;
    }
    static eGAME_STATE stateNow() {
        return GameBase::sm_pGameBase != nullptr ? GameBase::sm_pGameBase->getGameState() : eGAME_STATE_START;
    }

    // The aquarium panel's play button, tapped through the touch routing: the list comes on top.
    GamePopupPuzzleList* openListFromThePlayButton() {
        GameAquariumUI* panel = GameUIMgr::sm_pGameUIMgr->getGameAquariumUI();
        if (panel == nullptr || panel->getGameBtn() == nullptr) return nullptr;
        world.tap(panel->getGameBtn());
        world.step(30);
        if (popups()->fnGetTopPopupNumber() != ePOPUP_NUMBER_PUZZLE_LIST) return nullptr;
        return puzzleList();
    }

    // A kind entered from its cell, a few strokes over the board, and the stage handed over as solved.
    void playAStage(GamePopupPuzzleList* list, eGAME_NAME kind, eGAME_STATE state) {
        auto [row, cell] = cellOf(list, kind);
        ASSERT_NE(cell, nullptr);
        row->CBBtn(cell->Btn, eng::ui::Widget::TouchEventType::BEGAN);
        row->CBBtn(cell->Btn, eng::ui::Widget::TouchEventType::ENDED);
        ASSERT_TRUE(runUntilState(state, kFramesToPuzzle));
        world.step(120);  // the curtain lifts
        world.drag({200.f, 640.f}, {520.f, 640.f}, 8);
        world.drag({360.f, 400.f}, {360.f, 880.f}, 8);
        ASSERT_TRUE(hostsim::clearStage());
        world.step(240);  // the result panel and its coin flight
    }

    // The next game builds each of these afresh: none may survive the hub, or be made again while it goes.
    static void expectNothingOfTheGameLeft() {
        EXPECT_EQ(GameBase::sm_pGameBase, nullptr);
        EXPECT_EQ(GamePopupMgr::sm_pGamePopupMgr, nullptr);
        EXPECT_EQ(GameUIMgr::sm_pGameUIMgr, nullptr);
        EXPECT_EQ(GameGuideMgr::sm_pGameGuideMgr, nullptr);
        EXPECT_EQ(GameTutorialMgr::sm_pGameTutorialMgr, nullptr);
        EXPECT_EQ(GameCommonActionMgr::sm_pGameCommonActionMgr, nullptr);
        EXPECT_EQ(GameImageMgr::sm_pImageMgr, nullptr);
        EXPECT_EQ(GameData::sm_pGameData, nullptr);
        EXPECT_EQ(GameUserData::sm_pGameUserData, nullptr);
        EXPECT_EQ(GameSound::sm_pSound, nullptr);
        EXPECT_EQ(GameADSMgr::sm_pGameADSMgr, nullptr);
        EXPECT_EQ(AllLightGameManager::_sm_SharedAlllightGameManager, nullptr);
    }

    testkit::World world;
    hostsim::StandInHost host;
};

TEST_F(GameTeardownTest, ThreeGamesInOneProcessEachPlayIntoThePuzzleListAndAStage) {
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        startGame();
        if (HasFatalFailure()) return;
        GamePopupPuzzleList* list = openListFromThePlayButton();
        ASSERT_NE(list, nullptr);
        const int clearsBefore = GameUserData::getShareGameUserData()->fnGetGameClearCount(eGAME_NAME_NUMBER_LINK);
        playAStage(list, eGAME_NAME_NUMBER_LINK, eGAME_STATE_NUMBER_LINK);
        if (HasFatalFailure()) return;
        // Each game plays on from the progress the one before it stored.
        EXPECT_EQ(clearsBefore, game - 1);
        EXPECT_EQ(GameUserData::getShareGameUserData()->fnGetGameClearCount(eGAME_NAME_NUMBER_LINK), game);
        // The list the tap closed stays, hidden, for the aquarium's red dots.
        ASSERT_NE(puzzleList(), nullptr);
        tearDownGame();
        expectNothingOfTheGameLeft();
    }
}

// Torn down with the list on top, its labels' rise to the upper draw order still waiting: the next game opens
// it afresh from its own play button.
TEST_F(GameTeardownTest, AGameTornDownWithTheListOnTopLeavesTheNextOneItsOwnList) {
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        startGame();
        if (HasFatalFailure()) return;
        GameAquariumUI* panel = GameUIMgr::sm_pGameUIMgr->getGameAquariumUI();
        ASSERT_NE(panel, nullptr);
        world.tap(panel->getGameBtn());
        ASSERT_EQ(popups()->getPopupStack(), std::vector<ePOPUP_NUMBER>{ePOPUP_NUMBER_PUZZLE_LIST});
        GamePopupPuzzleList* list = puzzleList();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->getTotalLabel()->getGlobalZOrder(), 0.f);
        tearDownGame();
        expectNothingOfTheGameLeft();
    }
}

}  // namespace
