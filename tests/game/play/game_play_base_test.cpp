// The puzzle-screen base's contract: the stage-build prologue, the play-area touch check, one screen per state,
// and the way out of a stage the kind's table does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/puzzle_kind_table.h"
#include "data/game_user_data.h"
#include "engine/ref.h"
#include "panel_fixture.h"
#include "support/test_play_screen.h"

namespace {

using testkit::TestPlayScreen;

class GamePlayBaseTest : public paneltest::PanelTest {
protected:
    // A test screen on the hub, as the running kind's screen would be; built as the hub builds one.
    TestPlayScreen* addScreen() {
        auto* screen = new TestPlayScreen(eGAME_NAME_PIPE);  // autoreleased by its base
        hub->addChild(screen, GameBase::kPuzzleScreenZOrder);
        screen->fnInit();
        return screen;
    }

    eng::RefPtr<eng::Touch> touchAt(eng::Vec2 design) const {
        return eng::RefPtr<eng::Touch>(eng::Touch::create(1, world.designToWorld(design)));
    }

    size_t stageStarts() const { return analytics("start_stage").size(); }
};

TEST_F(GamePlayBaseTest, EveryBuildRunsThePrologueOnceWithResetOnlyOnARestart) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    ASSERT_NE(panel, nullptr);
    size_t starts = stageStarts();
    TestPlayScreen* screen = addScreen();
    EXPECT_EQ(stageStarts(), starts + 1) << "the first build shows the panel once";
    EXPECT_TRUE(panel->getNewProgressAction()) << "a build that is no restart animates the gauge";

    struct Case {
        const char* name;
        bool reset;
        bool animates;
    };
    const Case cases[] = {{"restart", true, false}, {"next stage", false, true}, {"restart again", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The undo button, left on and the panel hidden, comes back off: the panel is shown before the undo is
        // switched off, which acts only on a shown panel.
        ui->fnGamePlayUiView(false, false);
        panel->fnUndoBtnOnOff(true);
        ASSERT_TRUE(panel->getUndoBtn()->isEnabled());
        starts = stageStarts();
        screen->fnStageCreate(c.reset);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(stageStarts(), starts + 1);
        EXPECT_EQ(panel->getNewProgressAction(), c.animates);
        EXPECT_FALSE(panel->getUndoBtn()->isEnabled());
    }
}

TEST_F(GamePlayBaseTest, TheHubsRestartAndNextStageReachTheBuildWithTheirResetFlag) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    hub->fnStageReset();
    EXPECT_FALSE(panel->getNewProgressAction());
    hub->fnNextStage();
    EXPECT_TRUE(panel->getNewProgressAction());
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"PipeGamePlay::fnStageCreate(true)",
                                                     "PipeGamePlay::fnStageCreate(false)"}));
}

TEST_F(GamePlayBaseTest, ATouchInThePlayAreaOrTheTrayRestartsTheHintButtonsIdleCount) {
    pastTheTutorialStage();
    struct Case {
        const char* name;
        bool playArea;
        bool tray;
        bool nullTouch;
        eng::Vec2 at;  // design point
        bool restarts;
    };
    const Case cases[] = {
        {"a null touch", true, true, true, {360.f, 700.f}, false},
        {"no areas set", false, false, false, {360.f, 700.f}, false},
        {"in the play area", true, true, false, {360.f, 700.f}, true},
        {"in the tray only", true, true, false, {360.f, 350.f}, true},
        {"in both (counted twice, harmlessly)", true, true, false, {360.f, 450.f}, true},
        {"outside both", true, true, false, {360.f, 1100.f}, false},
        {"left of both", true, true, false, {30.f, 450.f}, false},
        {"in the tray, no tray set", true, false, false, {360.f, 350.f}, false},
        {"in the play area, only a tray set", false, true, false, {360.f, 700.f}, false},
    };
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    TestPlayScreen* screen = addScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->setAreas(c.playArea, c.tray);
        ui->fnTick(2.f);
        ASSERT_FLOAT_EQ(panel->getHintIdleTime(), 2.f);
        const auto touch = touchAt(c.at);
        screen->fnGamePlayTouchCheck(c.nullTouch ? nullptr : touch.get());
        EXPECT_FLOAT_EQ(panel->getHintIdleTime(), c.restarts ? 0.f : 2.f);
        panel->fnHintBtnJumpInit();
    }
}

TEST_F(GamePlayBaseTest, EnteringAStateWhoseScreenExistsBuildsNoSecondScreen) {
    enter(eGAME_STATE_PIPE);
    const size_t starts = stageStarts();
    const lumareef::PuzzleKindEntry* entry = lumareef::puzzleKindEntry(eGAME_STATE_PIPE);
    ASSERT_NE(entry, nullptr);
    eng::Node* first = entry->screen(*hub);
    entry->enter(*hub);
    EXPECT_EQ(entry->screen(*hub), first);
    EXPECT_EQ(std::count_if(hub->getChildren().begin(), hub->getChildren().end(),
                            [](const eng::Node* n) { return std::string(n->typeName()) == "PipeGamePlay"; }),
              1);
    EXPECT_EQ(stageStarts(), starts) << "no second build";
}

// A restart whose stage the kind's table lacks: the panel of the stage before must lead nowhere, the hub logs
// once and goes back to the aquarium through the curtain, and nothing is counted, charged or paid.
TEST_F(GamePlayBaseTest, AStageTheTableLacksLeadsBackToTheAquariumAndNothingElse) {
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(500);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    TestPlayScreen* screen = addScreen();
    world.runFor(1.0);  // the first stage's gauge and banner have come
    screen->setStages({});
    // The test screen plays the part of the restart's build, as the running screen's own build would.
    bool restarted = false;
    hub->setPuzzleCallObserver([&](const std::string& call) {
        calls.push_back(call);
        if (call == "PipeGamePlay::fnStageCreate(true)") {
            restarted = true;
            screen->fnStageCreate(true);
        }
    });
    world.clearLog();
    const size_t popupsBefore = GamePopupMgr::getShareGamePopupMgr()->fnGetRequestedPopups().size();
    press(panel->getResetBtn());
    for (int frame = 0; frame < 300 && !restarted; ++frame) world.step();
    ASSERT_TRUE(restarted);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_PIPE);

    // Before the way out starts, the stale panel offers nothing.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(ui->fnGameResultVisible());
    takeCalls();
    pressNow(panel->getHintBtn());
    const std::vector<std::string> reached = takeCalls();
    EXPECT_TRUE(std::none_of(reached.begin(), reached.end(),
                             [](const std::string& call) { return call.find("fnHint") != std::string::npos; }))
        << "the hint button gives no hint";
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_PIPE);
    world.backKey();
    EXPECT_FALSE(flowtest::popupOpen()) << "the back key opens no go-home popup";

    world.runFor(5.0);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    const auto& lines = world.logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "### no stage 1 of PipeGamePlay: back to the aquarium ###"), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("### no stage") != std::string::npos; }),
              1);
    EXPECT_EQ(user->getCoinCount(), 500);
    EXPECT_EQ(user->fnGetGameClearCount(eGAME_NAME_PIPE), 0);
    EXPECT_EQ(user->fnGetGameClearAllCount(), 0);
    EXPECT_EQ(ui->getGameResult(), nullptr) << "no result panel was shown";
    EXPECT_EQ(ui->getComeBackAquarium(), 0);
    const auto& asked = GamePopupMgr::getShareGamePopupMgr()->fnGetRequestedPopups();
    EXPECT_EQ(std::vector<ePOPUP_NUMBER>(asked.begin() + std::ptrdiff_t(popupsBefore), asked.end()),
              std::vector<ePOPUP_NUMBER>{});
    EXPECT_EQ(ui->getGamePlayUI(), nullptr) << "the curtain's end takes the panel away with the screen";
}

}  // namespace
