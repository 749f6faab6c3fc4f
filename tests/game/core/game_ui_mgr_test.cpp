// GameUIMgr: panel slots, its own touch listener, the per-frame tick, the idle hide, the review prompt, the result
// hand-over and the rebuild after a language change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_ui_base.h"
#include "engine/event.h"
#include "hub_flow_fixture.h"
#include "play/game_play_congrats_ui.h"
#include "play/game_play_ui.h"
#include "play/game_result.h"
#include "play/game_result_daily_mission.h"
#include "puzzles/all_light/all_light_screen.h"
#include "support/stand_in_stages.h"

namespace {

using flowtest::setTutorialFinished;

// A point in design coordinates. touchAt runs it through designToWorld before it makes a touch, so
// a test must not convert it a second time.
const eng::Vec2 kMiddle(360.f, 640.f);

// A panel that notes the touches handed to it.
class ProbePanel : public GameUiBase {
public:
    // Holds the log by reference: the vector has to outlive every touch the panel gets. In these
    // tests it is the fixture's touches member, shared by all probes so that one list shows the
    // order between panels.
    ProbePanel(std::vector<std::string>& log, std::string name, bool claims)
        : m_log(log), m_strName(std::move(name)), m_bClaims(claims) {}
    // Logs before it answers, so a panel that lets the touch pass still leaves a trace. The
    // returned value is the claim: true stops the manager from asking the panels after it.
    bool fnTouchBegan(eng::Touch*) override {
        m_log.push_back(m_strName + " began");
        return m_bClaims;
    }
    // Logs whether or not this panel claimed the touch, which lets a test see an end that arrives
    // without a began.
    void fnTouchEnded(eng::Touch*) override { m_log.push_back(m_strName + " ended"); }

private:
    std::vector<std::string>& m_log;
    std::string m_strName;
    bool m_bClaims;
};

class GameUIMgrTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        testkit::writeStandInPuzzleStages(world);
        setTutorialFinished(true);
        ui = lumareef::hubUIMgr();
    }

    // Probes join the manager's children in the order of the calls, and that order decides who is
    // asked first. One added after a state was entered stands behind the panels which that state
    // has built.
    ProbePanel* addProbe(const std::string& name, bool claims) {
        auto* probe = new ProbePanel(touches, name, claims);  // autoreleased; the manager's child link keeps it
        ui->addChild(probe);
        return probe;
    }

    // The RefPtr keeps the touch alive while a test passes the same object to onTouchBegan and
    // then to onTouchEnded.
    eng::RefPtr<eng::Touch> touchAt(eng::Vec2 design) const {
        return eng::RefPtr<eng::Touch>(eng::Touch::create(1, world.designToWorld(design)));
    }

    // A result shown and taken down again, as one cleared stage.
    void showOneResult() {
        // Hiding alone leaves the panel in its slot, so the tick is needed to drop it; the next
        // call then builds a new panel and counts a new clear. A tick of 0 seconds does this
        // without using up idle time.
        ui->fnGameResultUIView(true);
        ui->fnGameResultUIView(false);
        ui->fnTick(0.f);
    }

    // Raises the clear count without showing a result, so no review prompt can come from it. With
    // n at 0 the loop does not run, which runSteps relies on for consecutive totals.
    void addClears(int n) {
        for (int i = 0; i < n; ++i) GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_PIPE);
    }

    // Counts lines that equal the text exactly, markers included. Tests use it where a second
    // entry would mean that a clear was counted twice.
    size_t logCount(const std::string& line) const {
        return size_t(std::count(world.logLines().begin(), world.logLines().end(), line));
    }

    // Null gives false, so one assertion covers both an empty slot and a panel that hangs under
    // another parent.
    bool childOfManager(const eng::Node* node) const { return node != nullptr && node->getParent() == ui; }

    GameUIMgr* ui = nullptr;
    // Shared by all probes of a test. Loops with several cases clear it, or entries of the case
    // before would be counted again.
    std::vector<std::string> touches;
};

// Follows each slot from creation to removal, and checks the child list as well as the getters: a
// slot set to null while its panel stayed a child would still leave that panel on the screen.
TEST_F(GameUIMgrTest, TheManagerSitsOnTheHubAndEachPanelLivesInItsOwnSlot) {
    EXPECT_EQ(GameUIMgr::getShareGameUIMgr()->getParent(), hub);
    EXPECT_EQ(ui->getLocalZOrder(), GameBase::kUIMgrZOrder);
    EXPECT_FALSE(ui->isSwallowsTouches());

    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    ui->fnGameAquariumUIVIew(false);
    // Kept to compare after the second view call. The same pointer there shows that the call
    // changed the existing panel instead of adding another.
    GameAquariumUI* aquariumPanel = ui->getGameAquariumUI();
    ASSERT_TRUE(childOfManager(aquariumPanel));
    ui->fnGameAquariumUIVIew(true);
    EXPECT_EQ(ui->getGameAquariumUI(), aquariumPanel);  // at most one of each
    EXPECT_TRUE(aquariumPanel->isVisible());

    // Asked for its layout before any clear: made hidden, and dropped by the next tick.
    ui->fnResultUICenterValue();
    ASSERT_TRUE(childOfManager(ui->getGameResult()));
    EXPECT_FALSE(ui->getGameResult()->isVisible());
    // The hub is in normal play here, so the layout request makes the result panel alone, without
    // its daily-mission counterpart.
    EXPECT_EQ(ui->getGameResultDailyMission(), nullptr);
    ui->fnTick(0.f);
    EXPECT_EQ(ui->getGameResult(), nullptr);

    ui->fnGamePlayUiView(true, false);
    ui->fnGamePlayCongratsUIView(true, eGAME_STATE_MAZE_DASH);
    EXPECT_EQ(ui->getGamePlayCongratsUI()->getShownState(), eGAME_STATE_MAZE_DASH);
    // Children in the order of their creation.
    std::vector<std::string> types;
    for (eng::Node* child : ui->getChildren()) types.push_back(child->typeName());
    // The result panel is absent because the tick dropped it. The aquarium panel is still first
    // since it was reused; a rebuilt one would stand at the end.
    EXPECT_EQ(types, (std::vector<std::string>{"GameAquariumUI", "GamePlayUI", "GamePlayCongratsUI"}));

    // The congratulations panel leaves its slot within the call, unlike the result panel, which
    // waits hidden for the next tick.
    ui->fnGamePlayCongratsUIView(false, eGAME_STATE_MAZE_DASH);
    EXPECT_EQ(ui->getGamePlayCongratsUI(), nullptr);
    ui->fnGamePlayUIDestroy();
    ui->fnGameAquariumUIDestroy();
    EXPECT_EQ(ui->getGamePlayUI(), nullptr);
    EXPECT_EQ(ui->getGameAquariumUI(), nullptr);
    EXPECT_TRUE(ui->getChildren().empty());
}

// The layout request makes both panels hidden. They part at the tick: the result panel is dropped,
// the daily-mission panel stays until fnGameResultUIDestroy, which clears it even though the
// result slot is already empty by then.
TEST_F(GameUIMgrTest, InDailyMissionPlayTheLayoutComesFromTheDailyMissionPanel) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
    ui->fnResultUISpaceHeight();
    ASSERT_NE(ui->getGameResult(), nullptr);
    ASSERT_NE(ui->getGameResultDailyMission(), nullptr);
    EXPECT_FALSE(ui->getGameResultDailyMission()->isVisible());
    ui->fnTick(0.f);
    EXPECT_EQ(ui->getGameResult(), nullptr);
    EXPECT_NE(ui->getGameResultDailyMission(), nullptr);  // kept and ticked while hidden
    ui->fnGameResultUIDestroy();
    EXPECT_EQ(ui->getGameResultDailyMission(), nullptr);
}

TEST_F(GameUIMgrTest, AFreshInPuzzlePanelSetsItsGaugeAtOnceExceptInDailyMissionPlay) {
    // fresh says whether the panel is destroyed before the call, restart is the second argument of
    // fnGamePlayUiView, and animates is the value expected from getNewProgressAction afterwards.
    struct Case {
        const char* name;
        ePUZZLE_IN_STATE mode;
        bool fresh;
        bool restart;
        bool animates;
    };
    const std::vector<Case> cases = {
        {"fresh panel, normal play", ePUZZLE_IN_STATE_NORMAL, true, false, false},
        {"fresh panel, trial play", ePUZZLE_IN_STATE_EXPERIENCE, true, false, false},
        {"fresh panel, daily-mission play", ePUZZLE_IN_STATE_DAILY_MISSION, true, false, true},
        {"existing panel, next stage", ePUZZLE_IN_STATE_NORMAL, false, false, true},
        {"existing panel, restart", ePUZZLE_IN_STATE_NORMAL, false, true, false},
    };
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->setPuzzleGameInState(c.mode);
        // An existing panel is first shown as a restart, which turns the gauge animation off. The
        // daily-mission case before it leaves the flag true, so without this reset the next-stage
        // case could pass on an old value.
        if (c.fresh) ui->fnGamePlayUIDestroy();
        else ui->fnGamePlayUiView(true, true);
        // Set before each call, so the false read afterwards must come from showing the panel and
        // not from the case before.
        ui->setResultAction(true);
        ui->fnGamePlayUiView(true, c.restart);
        EXPECT_EQ(ui->getGamePlayUI()->getNewProgressAction(), c.animates);
        EXPECT_FALSE(ui->getResultAction());  // showing the panel ends the clear animation's hold
    }
    // The counterpart of the loop: hiding the panel leaves the hold in place, so only a show may
    // end it.
    ui->setResultAction(true);
    ui->fnGamePlayUiView(false, false);
    EXPECT_TRUE(ui->getResultAction());
}

TEST_F(GameUIMgrTest, ItsTouchListenerDoesNotSwallowTheTouchesOfTheHub) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    ui->fnGameAquariumUIVIew(false);
    // Starts at 1 so that a counted touch is visible as 2. The clear animation is not set here, so
    // the manager leaves the number alone and the step to 2 comes from the hub's own listener.
    hub->setNextStageActionTouch(1);
    // No frame between: the next puzzle frame would end the skipped coin flight and clear the flag.
    world.touchDown(kMiddle);
    world.touchUp(kMiddle);
    EXPECT_TRUE(ui->getGameAquariumUI()->isVisible());  // the manager's listener
    EXPECT_EQ(hub->getNextStageActionTouch(), 2);         // the hub's listener, under it
    // The puzzle gets the complete touch, began, check and ended in this order, although the
    // manager's listener has handled it too.
    EXPECT_EQ(calls, (std::vector<std::string>{"PipeGamePlay::onTouchBegan", "PipeGamePlay::fnGamePlayTouchCheck",
                                               "PipeGamePlay::onTouchEnded"}));
}

TEST_F(GameUIMgrTest, PanelsTakeTheTouchInChildOrderUntilOneClaimsItAndAllVisibleOnesSeeItsEnd) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    // The aquarium panel from the aquarium and the in-puzzle panel of the Pipe stage would claim every touch
    // first, as every panel does by default.
    ui->fnGameAquariumUIDestroy();
    ui->fnGamePlayUIDestroy();
    addProbe("a", false);
    addProbe("b", true);
    addProbe("c", true);
    // Would claim the touch if asked, so its absence from the log shows that invisible panels are
    // skipped for both began and ended.
    addProbe("hidden", true)->setVisible(false);
    world.tap(kMiddle);
    // a declines, so b is asked; b claims, so c gets no began. The end is not bound to the claim:
    // c receives it without having seen the start, and a panel must cope with that.
    EXPECT_EQ(touches, (std::vector<std::string>{"a began", "b began", "a ended", "b ended", "c ended"}));
}

TEST_F(GameUIMgrTest, TouchBeganFirstShowsThePanelAndRestartsTheIdleTimerThenTheHoldsApply) {
    // The three fields after the name are the conditions put in place before the touch; the last
    // two are what the touch must lead to. panelsReached stands for any entry in the probe log.
    struct Case {
        const char* name;
        ePUZZLE_IN_STATE mode;
        bool resultAction;
        bool lightVisited;
        bool panelsReached;
        int nextStageTouch;  // from 1
    };
    const std::vector<Case> cases = {
        {"nothing holds the touch back", ePUZZLE_IN_STATE_NORMAL, false, false, true, 1},
        {"stage-clear animation: the touch only skips the coin flight", ePUZZLE_IN_STATE_NORMAL, true, false, false,
         2},
        {"stage-clear animation in daily-mission play: the panels get it", ePUZZLE_IN_STATE_DAILY_MISSION, true,
         false, true, 1},
        {"the light puzzle was entered and left: elsewhere the panels get it", ePUZZLE_IN_STATE_NORMAL, false, true,
         true, 1},
    };
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    addProbe("panel", false);
    ui->fnGameAquariumUIVIew(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The light puzzle's manager exists once that puzzle has been entered, so the detour is
        // made only if no manager is there yet. The aquarium panel is shown again afterwards
        // because the detour passes through other states.
        if (c.lightVisited && AllLightGameManager::_sm_SharedAlllightGameManager == nullptr) {
            goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_ALL_LIGHT, eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
            ui->fnGameAquariumUIVIew(true);
        }
        ui->fnTick(5.f);
        // Shows that the timer stood at 120 before the tick, so the 120 read after the touch is a
        // real restart from 115 and not a timer that never moved.
        ASSERT_FLOAT_EQ(ui->getIdleTimer(), 115.f);
        // Hidden by hand, so that the touch has something to show again. This must happen in the
        // held case as well, because showing comes before the holds are looked at.
        ui->getGameAquariumUI()->setVisible(false);
        hub->setPuzzleGameInState(c.mode);
        ui->setResultAction(c.resultAction);
        hub->setNextStageActionTouch(1);
        touches.clear();
        const auto touch = touchAt(kMiddle);
        // True in all cases: the manager takes the touch even when it keeps it from its panels,
        // and so the end is delivered to it as well.
        EXPECT_TRUE(ui->onTouchBegan(touch.get(), nullptr));
        ui->onTouchEnded(touch.get(), nullptr);
        EXPECT_TRUE(ui->getGameAquariumUI()->isVisible());
        EXPECT_FLOAT_EQ(ui->getIdleTimer(), 120.f);
        // A panel ahead of the probe may claim the start, so any entry is enough: the end reaches
        // all visible panels. In the held case the log must be empty, which means that the end is
        // kept back too.
        EXPECT_EQ(!touches.empty(), c.panelsReached);
        EXPECT_EQ(hub->getNextStageActionTouch(), c.nextStageTouch);
    }
}

// The light puzzle holds the panels back while its board is not cleared, in its own state only: its manager
// outlives the state, and a panel elsewhere must still get its touches.
TEST_F(GameUIMgrTest, TheLightPuzzleHoldsThePanelsBackOnlyInItsOwnState) {
    // Added before any state is entered, so it is asked ahead of the panels that the states build.
    // Added later, it could miss the start of a touch to a panel that claims it.
    addProbe("panel", false);
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_ALL_LIGHT});
    ASSERT_NE(AllLightGameManager::_sm_SharedAlllightGameManager, nullptr);
    // The hold depends on the board not being cleared, so this is checked first; otherwise an
    // empty log would not tell which condition kept the touch back.
    ASSERT_FALSE(AllLightGameManager::_sm_SharedAlllightGameManager->getEndActionPlay());
    world.tap(kMiddle);
    EXPECT_EQ(touches, std::vector<std::string>{}) << "held while the light board is played";
    for (eGAME_STATE elsewhere : {eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE}) {
        SCOPED_TRACE(elsewhere);
        // The light puzzle has been left by now, yet its manager still exists. A hold that looked
        // at the manager alone, and not at the hub's state, would leave the probe's log empty
        // here.
        goThrough({eGAME_STATE_AQUARIUM, elsewhere});
        touches.clear();
        world.tap(kMiddle);
        EXPECT_EQ(touches, (std::vector<std::string>{"panel began", "panel ended"}));
    }
}

TEST_F(GameUIMgrTest, OutsideTheAquariumAndThePuzzlesATouchRestartsTheIdlePlayGuide) {
    // The last state of path is the one that counts, and restarts says whether a touch there sets
    // the guide timer back to 20.
    struct Case {
        std::vector<eGAME_STATE> path;
        bool restarts;
    };
    // The view change is reached through a puzzle and still restarts the guide, while the puzzle
    // itself does not. What matters is the current state, not the ones passed on the way.
    const std::vector<Case> cases = {
        {{eGAME_STATE_TITLE}, true},
        {{eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM}, false},
        {{eGAME_STATE_AQUARIUM, eGAME_STATE_HUE}, false},
        {{eGAME_STATE_AQUARIUM, eGAME_STATE_ALL_LIGHT}, false},
        {{eGAME_STATE_AQUARIUM, eGAME_STATE_HUE, eGAME_STATE_VIEW_CHANGE}, true},
        {{eGAME_STATE_AQUARIUM, eGAME_STATE_AQUARIUM_CHANGE}, true},
        {{eGAME_STATE_AQUARIUM, eGAME_STATE_CONGRATS}, true},
    };
    world.writePng("img/title/title2.png", 300, 200);
    for (const Case& c : cases) {
        goThrough(c.path);
        SCOPED_TRACE(hub->getGameState());
        // Any value well below 20 would do. No frame runs before the check, so a timer that was
        // not restarted reads exactly 3.
        hub->setGuideKind5View(3.f);
        const auto touch = touchAt(kMiddle);
        ui->onTouchBegan(touch.get(), nullptr);
        EXPECT_FLOAT_EQ(hub->getGuideKind5View(), c.restarts ? 20.f : 3.f);
        // Leaves the last state of this path, so that the next path does not begin inside it.
        hub->fnChangeState(eGAME_STATE_NOTIFICATION);
    }
}

TEST_F(GameUIMgrTest, AHiddenResultPanelGoesOnTheFirstTickWhileTheDailyMissionPanelIsKept) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    ui->fnGameResultUIView(true);
    GameResult* result = ui->getGameResult();
    ASSERT_NE(result, nullptr);
    // Three frames with the panel visible show that the tick removes it because it is hidden, not
    // because of its age.
    world.step(3);
    EXPECT_EQ(ui->getGameResult(), result);
    ui->fnGameResultUIView(false);
    EXPECT_EQ(ui->getGameResult(), result);  // until the next tick
    world.step();
    EXPECT_EQ(ui->getGameResult(), nullptr);
    // The null slot alone is not enough: the panel must also be gone from the children, where it
    // would still be drawn and touched.
    for (eng::Node* child : ui->getChildren()) EXPECT_STRNE(child->typeName(), "GameResult");

    // Daily-mission play: the result panel is shown and its daily-mission counterpart readied hidden behind it,
    // kept while the result panel shows and after it has gone.
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
    ui->fnGameResultUIView(true);
    ASSERT_NE(ui->getGameResultDailyMission(), nullptr);
    EXPECT_FALSE(ui->getGameResultDailyMission()->isVisible());
    EXPECT_TRUE(ui->getGameResult()->isVisible());
    EXPECT_TRUE(ui->fnResultStateBack());
    ui->fnGameResultUIView(false);
    world.step();
    EXPECT_EQ(ui->getGameResult(), nullptr);
    EXPECT_NE(ui->getGameResultDailyMission(), nullptr);
}

// The limit is approached from both sides: after 119.5 seconds the panel is still there, and after
// 0.6 more, 120.1 in total, it is hidden.
TEST_F(GameUIMgrTest, TheUntouchedAquariumPanelHidesAfter120SecondsOnceTheTutorialIsFinished) {
    goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
    GameAquariumUI* panel = ui->getGameAquariumUI();
    ASSERT_NE(panel, nullptr);
    world.runFor(119.5);
    EXPECT_TRUE(panel->isVisible());
    world.runFor(0.6);
    EXPECT_FALSE(panel->isVisible());
    // The timer stops at 0 instead of going below it, and it does not start again by itself; only
    // then can the panel stay hidden for the 5 seconds that follow.
    EXPECT_FLOAT_EQ(ui->getIdleTimer(), 0.f);
    world.runFor(5.0);
    EXPECT_FALSE(panel->isVisible());  // stays hidden until the next touch
    world.tap(kMiddle);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(ui->getIdleTimer(), 119.f);

    // While the tutorial runs the timer does not count.
    setTutorialFinished(false);
    // The tap has just set the timer close to 120, so 125 seconds would be enough to hide the
    // panel if the timer were counting.
    world.runFor(125.0);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(GameUIMgrTest, WithAPopupOpenTheIdleTimerNeverRunsOut) {
    goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
    ASSERT_TRUE(openPopup());
    world.runFor(130.0);
    EXPECT_TRUE(ui->getGameAquariumUI()->isVisible());
    // Checks the value as well as the visible panel: after 130 seconds the timer is still near its
    // start, so closing the popup leaves the player almost the full time. The play guide is held
    // in the same way, near its 20.
    EXPECT_GT(ui->getIdleTimer(), 119.f);
    EXPECT_GT(hub->getGuideKind5View(), 19.f);
}

struct ReviewStep {
    int clears;  // total after this step
    bool prompts;
};

// Adds a driver for the review prompt. A case is a list of clear totals at which a result is
// shown, so totals that lie between two steps are passed without a result.
class GameUIMgrReviewTest : public GameUIMgrTest {
protected:
    // One result per step, with the clears counted up to the step's total before it.
    void runSteps(const std::vector<ReviewStep>& steps) {
        goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
        int clears = 0;
        for (const ReviewStep& step : steps) {
            SCOPED_TRACE(step.clears);
            // For the steps 9 and 10: 9 - 0 - 1 = 8 clears are added and the result makes it 9;
            // then 10 - 9 - 1 = 0 are added and the result makes it 10. Totals must therefore rise
            // from step to step.
            addClears(step.clears - clears - 1);  // the result counts its own clear
            clears = step.clears;
            // Taken after the clears were added, so only host calls made by showing the result are
            // looked at.
            const size_t calls = hubtest::hostCallCount();
            showOneResult();
            const std::vector<std::string> asked = hubtest::hostCallsFrom(calls);
            EXPECT_EQ(std::count(asked.begin(), asked.end(), "fnReviewGoJNI()"), step.prompts ? 1 : 0);
            // These flags stay set after a prompt, so on a later step without one they would still
            // be true. For such steps the host call count is the only useful check.
            if (step.prompts) {
                EXPECT_TRUE(hub->getADSInAppPuase());  // the app leaves for the store's page
                EXPECT_TRUE(ui->isReviewAsked());
                EXPECT_TRUE(GameUserData::getShareGameUserData()->getReview());
            }
        }
    }
};

// The prompt at 10 marks the run as asked, and this keeps 20 and 30 silent although they are
// multiples of ten too.
TEST_F(GameUIMgrReviewTest, AtTheFirstResultWithTenClearsThenNeverAgainInTheRun) {
    runSteps({{9, false}, {10, true}, {20, false}, {30, false}});
}

// A total above ten is not enough: the result at 15 stays silent because it does not fall on a
// multiple of ten. As nothing was asked so far, 20 still prompts.
TEST_F(GameUIMgrReviewTest, AtTwentyWhenTenWasPassedWithoutAResult) {
    runSteps({{5, false}, {15, false}, {20, true}, {30, false}});
}

TEST_F(GameUIMgrReviewTest, NeverOnceStoredForTheInstallation) {
    // The flag is stored before the first result, as in a later run of an installation that has
    // already been asked. The run's own asked mark must then stay false, since no prompt takes
    // place.
    GameUserData::getShareGameUserData()->fnReviewView();
    runSteps({{10, false}, {20, false}});
    EXPECT_FALSE(ui->isReviewAsked());
    EXPECT_FALSE(hub->getADSInAppPuase());
}

// The popup suppresses the prompt at 9 + 1 = 10 without using it up. With the popup closed, 9 + 1
// more clears reach 20 and the prompt comes; the single call counted covers both results.
TEST_F(GameUIMgrTest, NoReviewPromptWhileAPopupIsOpen) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    addClears(9);
    ASSERT_TRUE(openPopup());
    const size_t calls = hubtest::hostCallCount();
    showOneResult();  // the tenth clear
    lumareef::hubPopupMgr()->fnAllClosePopup();
    addClears(9);
    showOneResult();
    const std::vector<std::string> asked = hubtest::hostCallsFrom(calls);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "fnReviewGoJNI()"), 1);  // at 20
}

TEST_F(GameUIMgrTest, TheClearHandOverHidesThePanelAndShowsTheResultHalfASecondLaterCountedOnce) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    ui->fnGamePlayUiView(true, false);
    EXPECT_TRUE(ui->fnGameResultVisible());
    ui->setResultAction(true);
    // The clear animation alone turns the answer to false; nothing else changed since the check
    // before.
    EXPECT_FALSE(ui->fnGameResultVisible());
    // Starts the delayed hand-over. The result slot is read 0.4 and 0.6 seconds later, on either
    // side of the half second, so the test does not depend on the exact frame.
    ui->fnGamePlayUIResultAction();
    world.runFor(0.4);
    EXPECT_EQ(ui->getGameResult(), nullptr);
    world.runFor(0.2);
    ASSERT_NE(ui->getGameResult(), nullptr);
    EXPECT_TRUE(ui->getGameResult()->isVisible());
    EXPECT_FALSE(ui->getGamePlayUI()->isVisible());
    EXPECT_TRUE(ui->fnResultStateBack());
    EXPECT_EQ(ui->getComeBackAquarium(), 1);
    EXPECT_EQ(logCount("### fnGameResultUIView 3 ###"), 1u);
    EXPECT_TRUE(world.logged("### fnGameResultUIView 4 1 ###"));
    // Shown again while visible: only the visibility is set.
    ui->fnGameResultUIView(true);
    EXPECT_EQ(logCount("### fnGameResultUIView 3 ###"), 1u);
    EXPECT_EQ(ui->getComeBackAquarium(), 1);
}

// Each result is taken down before the next is shown, so both are counted; the number in the log
// line is the count after the step. Entering the aquarium sets it back to 0.
TEST_F(GameUIMgrTest, TheComeBackCountCountsResultsUntilTheAquariumIsEntered) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    showOneResult();
    showOneResult();
    EXPECT_EQ(ui->getComeBackAquarium(), 2);
    EXPECT_TRUE(world.logged("### fnGameResultUIView 4 2 ###"));
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    EXPECT_EQ(ui->getComeBackAquarium(), 0);
}

TEST_F(GameUIMgrTest, ALanguageRebuildRebuildsTheShownPanelsAndCountsNothingTwice) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    addClears(10);
    ui->fnGameAquariumUIVIew(true);
    ui->getGameAquariumUI()->m_bFeedVisible = false;  // a mark the rebuilt panel does not carry
    ui->fnGamePlayUiView(true, false);
    // Serves as a mark like the one on the aquarium panel. A comparison of pointers would not do
    // for a rebuilt panel, because a new object may be given the address of the deleted one.
    ui->getGamePlayUI()->m_bStageChangeLock = true;
    ui->getGamePlayUI()->setVisible(false);
    ui->fnGameResultUIView(true);
    GameResult* result = ui->getGameResult();
    // The three values are noted right before the rebuild, so a difference afterwards can only
    // come from fnReOpenUI.
    const int comeBack = ui->getComeBackAquarium();
    const size_t shows = logCount("### fnGameResultUIView 3 ###");
    const size_t calls = hubtest::hostCallCount();
    ui->fnReOpenUI();

    ASSERT_NE(ui->getGameAquariumUI(), nullptr);
    EXPECT_TRUE(ui->getGameAquariumUI()->isVisible());
    EXPECT_TRUE(ui->getGameAquariumUI()->m_bFeedVisible);
    EXPECT_EQ(ui->getGamePlayUI(), nullptr);  // it was hidden: dropped, not shown again
    // The shown result panel stays with its clear: no second count, come-back step or review prompt.
    EXPECT_EQ(ui->getGameResult(), result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(ui->getComeBackAquarium(), comeBack);
    EXPECT_EQ(logCount("### fnGameResultUIView 3 ###"), shows);
    EXPECT_EQ(hubtest::hostCallsFrom(calls), std::vector<std::string>{});

    // A shown in-puzzle panel comes back shown, built anew.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    hub->fnChangeState(eGAME_STATE_PIPE);
    ui->fnGamePlayUiView(true, false);
    ui->getGamePlayUI()->m_bStageChangeLock = true;
    ui->fnReOpenUI();
    ASSERT_NE(ui->getGamePlayUI(), nullptr);
    EXPECT_TRUE(ui->getGamePlayUI()->isVisible());
    EXPECT_FALSE(ui->getGamePlayUI()->m_bStageChangeLock);
}

TEST_F(GameUIMgrTest, ALanguageRebuildLeavesAShownDailyMissionResultWithItsClear) {
    goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE});
    hub->setPuzzleGameInState(ePUZZLE_IN_STATE_DAILY_MISSION);
    ui->fnGameResultUIView(true);
    world.step();
    GameResultDailyMission* board = ui->getGameResultDailyMission();
    ASSERT_NE(board, nullptr);
    // The panel is made hidden behind the result, so it has to be shown first; the rule under test
    // concerns a visible one.
    ui->fnDailyMissionVisible(true);  // as the take-coins press does
    const size_t shows = logCount("### fnGameResultUIView 1 ###");
    ui->fnReOpenUI();
    EXPECT_EQ(ui->getGameResultDailyMission(), board);
    EXPECT_TRUE(board->isVisible());
    // In daily-mission play this is the line to watch: a further entry would mean that the rebuild
    // went through the result display again.
    EXPECT_EQ(logCount("### fnGameResultUIView 1 ###"), shows);
}

}  // namespace
