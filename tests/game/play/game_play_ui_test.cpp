// The in-puzzle panel: its layout, the buttons' gates and acts, the stage caption and what a stage start asks
// for, the counters, the hint button's idle jump, the tutorial captions and the stage-clear hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/game_math.h"
#include "core/game_sound.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "guide/game_guide_mgr.h"
#include "panel_fixture.h"
#include "popup/game_popup_mgr.h"

namespace {

using paneltest::PanelTest;
using TouchEventType = eng::ui::Widget::TouchEventType;

// Counts what has been asked for since the list began, whether or not the popup ever opened or has
// closed again. Tests therefore take a count first and compare against it, never against a bare
// number.
size_t requests(ePOPUP_NUMBER kind) {
    const auto& asked = GamePopupMgr::getShareGamePopupMgr()->fnGetRequestedPopups();
    return size_t(std::count(asked.begin(), asked.end(), kind));
}

class GamePlayUITest : public PanelTest {};

TEST_F(GamePlayUITest, TheBottomBarHoldsSixButtonsWithUndoAndFiveWithout) {
    struct Place {
        const char* button;
        float x;
        float y;
    };
    // One case per bar layout. The Pipe panel has the undo button; the other has none, so its
    // remaining buttons stand further apart and its hint button sits 7 units higher.
    struct Case {
        eGAME_STATE state;
        std::vector<Place> places;  // in the 720 by 140 bar
    };
    const std::vector<Case> cases = {
        {eGAME_STATE_PIPE,
         {{"home", 87.f, 70.f}, {"option", 223.f, 70.f}, {"reset", 360.f, 70.f}, {"undo", 497.f, 70.f},
          {"hint", 633.f, 70.f}}},
        {eGAME_STATE_HEXA_GLOW,
         {{"home", 111.f, 70.f}, {"option", 278.f, 70.f}, {"reset", 442.f, 70.f}, {"hint", 602.f, 77.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        GamePlayUI* panel = enter(c.state);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getBottomBG(), nullptr);
        EXPECT_EQ(panel->getBottomBG()->getPosition(), eng::Vec2(360.f, 150.f));
        // Turns a place's name into the panel's button. Any name not tested for falls through to
        // the hint button, so a misspelt name would be checked against the hint button's place.
        const auto button = [&](const std::string& name) -> eng::Node* {
            if (name == "home") return panel->getHomeBtn();
            if (name == "option") return panel->getOptionBtn();
            if (name == "reset") return panel->getResetBtn();
            if (name == "undo") return panel->getUndoBtn();
            return panel->getHintBtn();
        };
        for (const Place& p : c.places) {
            SCOPED_TRACE(p.button);
            eng::Node* node = button(p.button);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getParent(), panel->getBottomBG());
            EXPECT_FLOAT_EQ(node->getPositionX(), p.x);
            EXPECT_FLOAT_EQ(node->getPositionY(), p.y);
        }
        // The number of places stands in for the layout: five mean that an undo button must exist,
        // four that the getter must return null.
        EXPECT_EQ(panel->getUndoBtn() != nullptr, c.places.size() == 5);
        EXPECT_EQ(panel->getHintBtn()->getContentSize(), eng::Size(100.f, 100.f)) << "the hint picture's size";
        EXPECT_EQ(panel->getResetBtn()->getColor(), eng::Color3B(94, 146, 221));
        // The panel has to go before the next case, because the other puzzle needs a bar built
        // with its own set of buttons.
        goThrough({eGAME_STATE_AQUARIUM});
        ui->fnGamePlayUIDestroy();
    }
}

TEST_F(GamePlayUITest, TheTopBarHoldsCoinsStageLevelAndHelp) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    ASSERT_NE(panel->getCoinBG(), nullptr);
    ASSERT_NE(panel->getTopBG(), nullptr);
    EXPECT_EQ(panel->getCoinBG()->getPosition(), eng::Vec2(360.f, 1190.f));
    EXPECT_EQ(panel->getTopBG()->getPosition(), eng::Vec2(360.f, 1190.f));
    // Both bars share one position, so only the z-order keeps the coins in front of the top bar.
    EXPECT_GT(panel->getCoinBG()->getLocalZOrder(), panel->getTopBG()->getLocalZOrder());
    EXPECT_EQ(text(panel->getCoinLabel()), "0");
    EXPECT_EQ(panel->getHelpBtn()->getPosition(), eng::Vec2(26.f, 50.f));
    EXPECT_FLOAT_EQ(panel->getHelpBtn()->getScale(), 1.2f);
    ASSERT_NE(panel->getStageLabel(), nullptr);
    EXPECT_EQ(panel->getStageLabel()->getPosition(), eng::Vec2(114.f, 50.f));
    EXPECT_EQ(text(panel->getStageLabel()), "Stage 1");
    EXPECT_EQ(text(panel->getLevelLabel()), "1") << "the level replaces the placeholder on every showing";
    ASSERT_NE(panel->getExpBar(), nullptr);
    EXPECT_FLOAT_EQ(panel->getExpBar()->getPercentage(), 0.f);
    // Flying coins land where the result panels land them: the icon's right edge at 49 in the bar, less half
    // its 38 units.
    const eng::Vec2 landing = panel->fnCoinUpdateActionPosition();
    // Worked out in design units: 360 - 90 + 49 - 19 = 300. The manager must hand on the same
    // point, as the last line checks.
    EXPECT_NEAR(landing.x, 360.f - 90.f + 49.f - 19.f, 1e-3f);
    EXPECT_NEAR(landing.y, 1190.f, 1e-3f);
    EXPECT_EQ(ui->fnCoinUpdateActionPosition(), landing);
}

TEST_F(GamePlayUITest, TheSpaceBetweenTheBarsAndTheManagersShareOfIt) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    // The space below takes 153 + 106 = 259, which leaves 1280 - 140 - 259 = 881 between the bars;
    // the manager gives 100 less, 781.
    const auto [free, lower] = panel->fnTopBottomGap();
    EXPECT_FLOAT_EQ(lower, 153.f + 106.f);
    EXPECT_FLOAT_EQ(free, 1280.f - 140.f - lower);
    EXPECT_FLOAT_EQ(ui->fnTopBottomGap(), free - 100.f);
    // The play height is measured with other margins than the gap above: from 150 + 140 + 150 =
    // 440 up to 1190 - 50 - 150 = 990, so 550 high with its centre at 715.
    const auto [height, centre] = panel->fnGamePlayHeight();
    const float top = 1190.f - 50.f - 150.f;
    const float bottom = 150.f + 140.f + 150.f;
    EXPECT_FLOAT_EQ(height, top - bottom);
    EXPECT_FLOAT_EQ(centre, bottom + (top - bottom) / 2.f);
    // Without a panel the manager still answers with the same 781, so a caller gets a usable gap
    // before the panel is made or after it has gone.
    ui->fnGamePlayUIDestroy();
    EXPECT_FLOAT_EQ(ui->fnTopBottomGap(), 881.f - 100.f);
}

// On a phone taller than the design the bars shrink; with 500 coins waiting the home button is drawn at its own
// screen scale inside the scaled bar.
class TallPhonePanelTest : public PanelTest {
protected:
    TallPhonePanelTest() : PanelTest(tall()) {}
    // Static because it supplies the argument of the base class constructor, which runs before
    // this object's own part exists.
    static testkit::WorldOptions tall() {
        testkit::WorldOptions options;
        options.frameSize = {720.f, 1440.f};
        return options;
    }
};

TEST_F(TallPhonePanelTest, WithFiveHundredCoinsWaitingTheHomeButtonTakesItsOwnScale) {
    const float scale = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    // The design height over the frame height at equal width: 1280 / 1440 = 8 / 9.
    ASSERT_NEAR(scale, 8.f / 9.f, 1e-5f);
    GameUserData* user = GameUserData::getShareGameUserData();
    // One coin below the threshold. The home button then has a scale of 1 inside the bar and
    // shrinks only with it; at 500 it takes 8 / 9 of its own on top of the bar's 8 / 9, about 0.79
    // on the screen.
    user->setCumulativeCoins(499);
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    EXPECT_FLOAT_EQ(panel->getBottomBG()->getScale(), scale);
    EXPECT_FLOAT_EQ(panel->getTopBG()->getScale(), scale);
    EXPECT_FLOAT_EQ(panel->getHomeBtn()->getScale(), 1.f);
    user->setCumulativeCoins(500);
    // The button is scaled again when the panel is shown, not when the coins change, so a new
    // stage has to start before the 500 take effect.
    hub->fnNextStage();
    EXPECT_FLOAT_EQ(panel->getHomeBtn()->getScale(), scale);
    EXPECT_TRUE(panel->getHomeBtn()->isVisible());
    EXPECT_EQ(panel->getHomeBtn()->getNumberOfRunningActions(), 0u);
}

// --- the buttons' gates ---

enum class Gate { None, NotEnded, Tutorial, Popup, ClearAnimation, OtherGuide, PlayGuide };
// Only `Home` and `Reset` start a screen change, which is why the test expects the stage-change
// lock after these two alone.
enum class Which { Help, Home, Option, Reset, Undo, Hint };

// One button with one gate closed, and whether the press should still act. `name` is a bare
// pointer, so its text must live as long as the registered tests; `gateCases` sees to that.
struct GateCase {
    const char* name;
    Which button;
    Gate gate;
    bool acts;
};

// googletest builds the test's name from this, so each must be unique and made of letters and
// digits, like HomePopupOpen.
std::string gateName(const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; }

class PanelButtonGateTest : public PanelTest, public ::testing::WithParamInterface<GateCase> {
protected:
    // The tutorial gate has to be open by default; otherwise it would block the presses and hide
    // what the other gates do. The case for it sets the tutorial back to unfinished.
    void SetUp() override {
        PanelTest::SetUp();
        pastTheTutorialStage();
    }
};

// Closes at most one gate, calls the button's callback directly and looks for that button's own
// effect. The direct call goes past the touch handling, so the undo button can be tried here
// although it is disabled at a stage start.
TEST_P(PanelButtonGateTest, AButtonActsOnlyWhenEveryGateIsOpen) {
    const GateCase& c = GetParam();
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    // Drops the calls recorded while entering, since the undo and hint checks compare the whole
    // list of calls and not just one entry.
    takeCalls();
    TouchEventType type = TouchEventType::ENDED;
    switch (c.gate) {
        case Gate::NotEnded: type = TouchEventType::BEGAN; break;
        case Gate::Tutorial: flowtest::setTutorialFinished(false); break;
        case Gate::Popup:
            GamePopupMgr::getShareGamePopupMgr()->fnGamePopupTextPopup("title", "text");
            ASSERT_TRUE(flowtest::popupOpen());
            break;
        case Gate::ClearAnimation: ui->setResultAction(true); break;
        // The kind is set by hand with no guide started, so nothing but the value itself can hold
        // the button back. The same goes for the play guide below.
        case Gate::OtherGuide: GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = eGUIDE_KIND_RESULT; break;
        case Gate::PlayGuide: GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = eGUIDE_KIND_PLAY; break;
        case Gate::None: break;
    }
    // Taken after the gate has been set up, so that a popup opened as a gate can't be mistaken for
    // the button's effect.
    const size_t helps = requests(ePOPUP_NUMBER_HELP);
    const size_t options = requests(ePOPUP_NUMBER_OPTION);
    bool acted = false;
    switch (c.button) {
        case Which::Help:
            panel->CBHelpBtn(panel->getHelpBtn(), type);
            acted = requests(ePOPUP_NUMBER_HELP) > helps;
            break;
        case Which::Home:
            panel->CBHomeBtn(panel->getHomeBtn(), type);
            // Both parts are visible at once, without running a frame: the hub is in its change
            // state and the panel is hidden.
            acted = hub->getGameState() == eGAME_STATE_VIEW_CHANGE && !panel->isVisible();
            break;
        case Which::Option:
            panel->CBOptionBtn(panel->getOptionBtn(), type);
            acted = requests(ePOPUP_NUMBER_OPTION) > options;
            break;
        case Which::Reset:
            panel->CBResetBtn(panel->getResetBtn(), type);
            acted = hub->getViewChangeKind() == eCHANGE_SCREEN_RESET;
            break;
        case Which::Undo:
            panel->CBUndoBtn(panel->getUndoBtn(), type);
            acted = takeCalls() == std::vector<std::string>{"PipeGamePlay::fnUndo()"};
            break;
        case Which::Hint:
            panel->CBHintBtn(panel->getHintBtn(), type);
            // The order matters: the puzzle is first asked whether it is in its tutorial and only
            // then given the hint, with the price of 100 that the button shows.
            acted = takeCalls() == std::vector<std::string>{"PipeGamePlay::fnIsTutorial()", "PipeGamePlay::fnHint(100)"};
            break;
    }
    EXPECT_EQ(acted, c.acts);
    // A press that was held back must leave the lock alone, or the button would stay dead after
    // the gate opens.
    EXPECT_EQ(panel->m_bStageChangeLock, c.acts && (c.button == Which::Home || c.button == Which::Reset));
}

// Crosses the six buttons with the seven gates, which makes 42 cases, and works out for each
// whether the press should act.
std::vector<GateCase> gateCases() {
    struct Named {
        const char* name;
        Which which;
        bool guideGated;
    };
    const Named buttons[] = {{"Help", Which::Help, false},     {"Home", Which::Home, true},
                             {"Option", Which::Option, false}, {"Reset", Which::Reset, false},
                             {"Undo", Which::Undo, false},     {"Hint", Which::Hint, true}};
    struct NamedGate {
        const char* name;
        Gate gate;
    };
    const NamedGate gates[] = {{"Open", Gate::None},
                               {"NotTouchEnded", Gate::NotEnded},
                               {"TutorialRunning", Gate::Tutorial},
                               {"PopupOpen", Gate::Popup},
                               {"ClearAnimation", Gate::ClearAnimation},
                               {"OtherGuide", Gate::OtherGuide},
                               {"PlayGuide", Gate::PlayGuide}};
    // Owns the names that the cases point to. It is static so that the pointers outlive this
    // function, and it is reserved in full because a growing vector would move the strings, and
    // with short ones the characters are stored inside the string itself.
    static std::vector<std::string> names;
    std::vector<GateCase> cases;
    names.reserve(std::size(buttons) * std::size(gates));
    for (const Named& b : buttons) {
        for (const NamedGate& g : gates) {
            // A running play guide blocks nothing, while any other guide blocks just the buttons
            // marked `guideGated`. So HelpOtherGuide acts and HomeOtherGuide does not; the
            // remaining gates stop all six.
            const bool open = g.gate == Gate::None || g.gate == Gate::PlayGuide ||
                              (g.gate == Gate::OtherGuide && !b.guideGated);
            names.push_back(std::string(b.name) + g.name);
            cases.push_back({names.back().c_str(), b.which, g.gate, open});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanelButtonGateTest, ::testing::ValuesIn(gateCases()), gateName);

TEST_F(GamePlayUITest, ADoubleHomeOrHomeThenResetStartsOneChangeUntilTheNextShowing) {
    struct Case {
        const char* name;
        bool thenReset;
    };
    for (const Case& c : {Case{"home twice", false}, Case{"home then reset", true}}) {
        SCOPED_TRACE(c.name);
        GamePlayUI* panel = enter(eGAME_STATE_PIPE);
        // One wave sound goes with one curtain, so the difference in plays shows how many screen
        // changes were started.
        const int waves = flowtest::soundPlays(world, "sound/Wave");
        // Turned on by hand so that the check below can see the press turn it off.
        hub->setHomeBtnVIsible(true);
        panel->CBHomeBtn(panel->getHomeBtn(), TouchEventType::ENDED);
        if (c.thenReset) panel->CBResetBtn(panel->getResetBtn(), TouchEventType::ENDED);
        else panel->CBHomeBtn(panel->getHomeBtn(), TouchEventType::ENDED);
        EXPECT_EQ(flowtest::soundPlays(world, "sound/Wave"), waves + 1) << "one curtain";
        // In the second case this also proves that the reset press did not replace the change
        // already under way.
        EXPECT_EQ(hub->getViewChangeKind(), eCHANGE_SCREEN_STATE);
        EXPECT_EQ(hub->getViewChangeTargetState(), eGAME_STATE_AQUARIUM);
        EXPECT_FALSE(hub->getHomeBtnVIsible());
        EXPECT_FALSE(panel->isVisible());
        world.runFor(3.0);
        EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    }
    // The next puzzle's panel is a new one with the flag clear.
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    EXPECT_FALSE(panel->m_bStageChangeLock);
    // Stands in for a press whose change left the same panel alive; if the next showing kept the
    // flag, home and reset would do nothing for that whole stage.
    panel->m_bStageChangeLock = true;
    hub->fnNextStage();
    EXPECT_FALSE(panel->m_bStageChangeLock) << "showing the panel for the next stage clears it";
}

TEST_F(GamePlayUITest, ThePressedLookRunsForEveryEventAndARealTapReachesTheButton) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    // The pressed look scales the picture, the button's first child, and not the button node, so
    // that is where it has to be measured.
    eng::Node* picture = panel->getHintBtn()->getChildren().front();
    panel->CBHintBtn(panel->getHintBtn(), TouchEventType::BEGAN);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.1f);
    panel->CBHintBtn(panel->getHintBtn(), TouchEventType::CANCELED);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.f);
    // The undo button starts each stage disabled: a tap does nothing until the puzzle turns it on.
    takeCalls();
    press(panel->getUndoBtn());
    // Searches the calls instead of comparing the whole list, because a real tap runs through the
    // world, where other calls may be recorded as well.
    std::vector<std::string> after = takeCalls();
    EXPECT_EQ(std::find(after.begin(), after.end(), "PipeGamePlay::fnUndo()"), after.end());
    ui->fnUndoBtnOnOff(true);
    press(panel->getUndoBtn());
    after = takeCalls();
    EXPECT_NE(std::find(after.begin(), after.end(), "PipeGamePlay::fnUndo()"), after.end());
}

// --- the stage caption and what a stage start asks for ---

TEST_F(GamePlayUITest, TheStageCaptionAndTheAnalyticsOfAStageStartByPlayMode) {
    struct Case {
        const char* name;
        ePUZZLE_IN_STATE mode;
        std::string caption;
        bool started;
    };
    // Four normal and two trial clears make the two counters tell apart: the caption reads 4 + 1 =
    // 5 in normal play and 2 + 1 = 3 in trial play, while the analytics say 005 both times.
    GameUserData* user = GameUserData::getShareGameUserData();
    for (int i = 0; i < 4; ++i) user->fnGameClearCountUpdate(eGAME_NAME_PIPE);
    for (int i = 0; i < 2; ++i) user->fnGameClearADSCountUpdate(eGAME_NAME_PIPE);
    const Case cases[] = {
        {"normal play: clears + 1", ePUZZLE_IN_STATE_NORMAL, "Stage 5", true},
        {"trial play: trial clears + 1", ePUZZLE_IN_STATE_EXPERIENCE, "Stage 3", true},
        {"mission play without a current mission", ePUZZLE_IN_STATE_DAILY_MISSION, "<none>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t starts = analytics("start_stage").size();
        const size_t banners = requests(ePOPUP_NUMBER_HARD_PUZZLE);
        GamePlayUI* panel = enter(eGAME_STATE_PIPE, c.mode);
        if (panel == nullptr) {
            // Without a mission the screen builds nothing, and nothing shows the panel.
            EXPECT_FALSE(c.started);
            EXPECT_EQ(analytics("start_stage").size(), starts);
            goThrough({eGAME_STATE_AQUARIUM});
            continue;
        }
        EXPECT_EQ(text(panel->getStageLabel()), c.caption);
        const std::vector<std::string> sent = analytics("start_stage");
        ASSERT_EQ(sent.size(), starts + (c.started ? 1 : 0));
        if (c.started) {
            // The analytics count the normal clears in every mode.
            EXPECT_EQ(sent.back(), GameJniHelper::getShareGameJniHelper()->fnFirebaseLogGameName() + "_stage_005");
        }
        // Longer than the half second the banner waits, so a request that is going to come has
        // come by now.
        world.runFor(1.0);
        EXPECT_EQ(requests(ePOPUP_NUMBER_HARD_PUZZLE), banners + (c.mode == ePUZZLE_IN_STATE_NORMAL ? 1 : 0))
            << "the banner: never in trial play, not without a mission";
        goThrough({eGAME_STATE_AQUARIUM});
        ui->fnGamePlayUIDestroy();
    }
}

TEST_F(GamePlayUITest, TheBannerIsAskedHalfASecondLaterUnlessItsLockSkipsItOnce) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    const size_t banners = requests(ePOPUP_NUMBER_HARD_PUZZLE);
    world.runFor(0.45);
    EXPECT_EQ(requests(ePOPUP_NUMBER_HARD_PUZZLE), banners);
    world.runFor(0.1);
    EXPECT_EQ(requests(ePOPUP_NUMBER_HARD_PUZZLE), banners + 1);

    // Set before the stage it is meant for: the next showing skips its banner and clears the lock
    // in the same step, so the showing after it asks again.
    ui->fnHardPopupLock(true);
    hub->fnNextStage();
    EXPECT_FALSE(panel->getHardPopupLock()) << "the lock is used up by this stage";
    world.runFor(1.0);
    EXPECT_EQ(requests(ePOPUP_NUMBER_HARD_PUZZLE), banners + 1);
    hub->fnNextStage();
    world.runFor(1.0);
    EXPECT_EQ(requests(ePOPUP_NUMBER_HARD_PUZZLE), banners + 2);

    // Showings close together ask once.
    hub->fnNextStage();
    // Half of the banner's delay. The second showing comes while the first request is still
    // waiting, and the two together must yield a single one.
    world.runFor(0.25);
    hub->fnNextStage();
    world.runFor(1.0);
    EXPECT_EQ(requests(ePOPUP_NUMBER_HARD_PUZZLE), banners + 3);

    // Going home before the half second is up asks nothing more.
    hub->fnNextStage();
    world.runFor(0.25);
    panel->CBHomeBtn(panel->getHomeBtn(), eng::ui::Widget::TouchEventType::ENDED);
    world.runFor(1.0);
    EXPECT_EQ(requests(ePOPUP_NUMBER_HARD_PUZZLE), banners + 3);
}

// --- counters ---

TEST_F(GamePlayUITest, TheCoinLabelCountsUpWithTheFlightAndHoldsDuringTheClearAnimation) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    GameUserData* user = GameUserData::getShareGameUserData();
    // The stored count is already the final 130, but the label follows the flight: 100 before it
    // plus 10 gives 110.
    user->setCoinCount(130);
    hub->setBeforeCoin(100);
    hub->setCoinActionCount(10);
    ui->fnCoinUpdate();
    EXPECT_EQ(text(panel->getCoinLabel()), "110");
    // These 20 are not lost while the label is held. The first update after the clear animation
    // shows them, and 110 + 20 = 130 meets the stored count.
    hub->setCoinActionCount(20);
    ui->setResultAction(true);
    ui->fnCoinUpdate();
    EXPECT_EQ(text(panel->getCoinLabel()), "110") << "held while the clear animation runs";
    ui->setResultAction(false);
    ui->fnCoinUpdate();
    EXPECT_EQ(text(panel->getCoinLabel()), "130");
}

TEST_F(GamePlayUITest, TheHintPriceCountsOneAFrameTowardsItsTarget) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    ASSERT_NE(panel->getHintPriceLabel(), nullptr);
    EXPECT_EQ(text(panel->getHintPriceLabel()), "100");
    ui->fnHintValueChange(0);
    // Ticks of zero seconds are enough because the price moves by one per call and not by time;
    // going from 100 to 0 takes exactly these 100 calls.
    for (int frame = 0; frame < 100; ++frame) ui->fnTick(0.f);
    EXPECT_EQ(text(panel->getHintPriceLabel()), "0");
    ui->fnHintValueChange(100);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 3; ++frame) {
        ui->fnTick(0.f);
        shown.push_back(text(panel->getHintPriceLabel()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3"}));
    // More than the 97 steps still needed, which shows that the count stops at its target and does
    // not run past it.
    for (int frame = 0; frame < 200; ++frame) ui->fnTick(0.f);
    EXPECT_EQ(text(panel->getHintPriceLabel()), "100");
    // The price sits on the plate, the coin to its left.
    const eng::Node* box = panel->getHintPriceLabel()->getParent();
    // The label sits in a box, and the box on the plate of 70 by 30. Its x of 37 is just right of
    // the plate's middle, 35.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent()->getContentSize(), eng::Size(70.f, 30.f));
    EXPECT_EQ(box->getPosition(), eng::Vec2(37.f, 15.f));
}

// --- the hint button's idle jump ---

TEST_F(GamePlayUITest, TheHintButtonJumpsOnceAfterTenIdleSecondsWithoutAPopup) {
    pastTheTutorialStage();
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    eng::ui::Button* hint = panel->getHintBtn();
    ui->fnTick(10.f);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u) << "exactly 10 s is not past 10 s";
    ui->fnTick(0.5f);
    // 10.5 s have been fed in, but the count stays at 10: the tick that starts the jump does not
    // add to it.
    EXPECT_FLOAT_EQ(panel->getHintIdleTime(), 10.f);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 1u);
    world.runFor(2.0);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hint->getPosition(), eng::Vec2(633.f, 70.f)) << "back in its place";
    ui->fnTick(20.f);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u) << "once per showing";

    // Only a new showing gives the button another jump; waiting longer in the same stage does not,
    // as the 20 s above show.
    hub->fnNextStage();
    ui->fnTick(10.5f);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 1u) << "a new showing may jump again";
}

TEST_F(GamePlayUITest, APopupOrATouchOnTheBoardKeepsTheHintButtonStill) {
    pastTheTutorialStage();
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    eng::ui::Button* hint = panel->getHintBtn();
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupTextPopup("title", "text");
    ASSERT_TRUE(flowtest::popupOpen());
    // Three times the limit, and still nothing is counted: time under an open popup is left out
    // altogether and not saved up for later.
    ui->fnTick(30.f);
    EXPECT_FLOAT_EQ(panel->getHintIdleTime(), 0.f);
    GamePopupMgr::getShareGamePopupMgr()->fnAllClosePopup();
    world.runFor(1.0);
    // 9 s on each side of the reset make 18 in all, yet the button stays still because only the 9
    // after it count. The 2 s that follow bring these to 11 and start the jump.
    ui->fnTick(9.f);
    ui->fnGamePlayHintActionInit();
    ui->fnTick(9.f);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u);
    ui->fnTick(2.f);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 1u);
    // A press puts the jumping button back and stops it.
    panel->CBOptionBtn(panel->getOptionBtn(), TouchEventType::ENDED);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hint->getPosition(), eng::Vec2(633.f, 70.f));
}

TEST_F(GamePlayUITest, AGuideStartedDuringTheJumpStopsIt) {
    pastTheTutorialStage();
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    eng::ui::Button* hint = panel->getHintBtn();
    GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = eGUIDE_KIND_HINT;
    // The limit is passed while a guide runs. The showing's single jump counts as used although
    // the button never moved, so it can't start late when the guide ends.
    ui->fnTick(11.f);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u) << "no jump while a guide runs";
    EXPECT_TRUE(panel->isHintJumped());
    GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = eGUIDE_KIND_NONE;
    hub->fnNextStage();
    ui->fnTick(11.f);
    ASSERT_EQ(hint->getNumberOfRunningActions(), 1u);
    // Now the guide comes while the jump is already running, so the jump has to be stopped midway
    // and the idle count set back to 0.
    GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = eGUIDE_KIND_HINT;
    world.runFor(2.0);
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(panel->getHintIdleTime(), 0.f);
}

// --- tutorial captions ---

TEST_F(GamePlayUITest, TheTutorialCaptionShowsTheLightPuzzlesTextsByType) {
    // The order of the cases is part of the test: a type without a text leaves the caption as it
    // was, so every case after type 12 expects that type's text, Step 322.
    struct Case {
        int type;
        bool shown;
        std::string text;
        float y;
    };
    const Case cases[] = {
        {2, true, "Step 314", 1024.f},  {3, true, "Step 315", 1024.f},  {4, true, "Step 316", 1088.f},
        {6, true, "Step 317", 1024.f},  {7, true, "Step 318", 1024.f},  {8, true, "Step 319", 1024.f},
        {9, true, "Step 320", 1072.f},  {11, true, "Step 321", 1088.f}, {12, true, "Step 322", 1088.f},
        {0, false, "Step 322", 1088.f}, {5, false, "Step 322", 1088.f}, {1, false, "Step 322", 1088.f},
        {10, false, "Step 322", 1088.f}, {13, false, "Step 322", 1088.f},
    };
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    eng::Label* caption = panel->getTutorialCaption();
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->isVisible());
    EXPECT_EQ(caption->getString(), "Tutorial");
    EXPECT_EQ(caption->getDimensions(), eng::Size(720.f, 150.f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The other types without a text must not turn the caption on, so it is hidden first to
        // make that visible. Type 0 is left out because it has to do the hiding itself, and type
        // 12 has just left the caption showing.
        if (c.type != 0 && !c.shown) caption->setVisible(false);
        ui->Tutorial_LB_setting(c.type);
        EXPECT_EQ(caption->isVisible(), c.shown);
        EXPECT_EQ(caption->getString(), c.text);
        EXPECT_EQ(caption->getColor(), eng::Color3B(255, 202, 38));
        // The position is checked only for a type that shows the caption; a hidden one has no
        // place worth holding to.
        if (c.shown) {
            EXPECT_EQ(caption->getPosition(), eng::Vec2(360.f, c.y));
        }
    }
}

TEST_F(GamePlayUITest, TheTutorialTextIsMadeOnDemandAndRemoved) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    EXPECT_EQ(panel->getTutorialText(), nullptr);
    ui->fnSetStringTutorialText("Swipe");
    ASSERT_NE(panel->getTutorialText(), nullptr);
    EXPECT_EQ(panel->getTutorialText()->getString(), "Swipe");
    EXPECT_EQ(panel->getTutorialText()->getPosition(), eng::Vec2(360.f, 1040.f));
    // Despite its name this builds nothing new here: it puts the default text back into the
    // existing label. Only the destroy call below removes the label and makes the getter return
    // null again.
    ui->fnTutorialTextInit();
    EXPECT_EQ(panel->getTutorialText()->getString(), "Tutorial");
    ui->fnTutorialTextDestroy();
    EXPECT_EQ(panel->getTutorialText(), nullptr);
}

// --- the stage-clear hand-over ---

TEST_F(GamePlayUITest, TheHandOverTurnsTheBackKeyOffAtOnceFadesTheBarsAndShowsTheResultAtHalfASecond) {
    GamePlayUI* panel = enter(eGAME_STATE_PIPE);
    world.runFor(1.0);
    ASSERT_TRUE(ui->fnGameResultVisible());
    // The clear animation's flag is raised before the hand-over, so the bars fade in the state a
    // cleared stage has.
    ui->setResultAction(true);
    ui->fnGamePlayUIResultAction();
    // Checked before any frame has run: during the fade the panel is still visible, and a back key
    // accepted then could open the go-home popup over a finished stage.
    EXPECT_FALSE(panel->getBackBtnEnable());
    EXPECT_FALSE(ui->fnGameResultVisible());
    // The fade is over at 0.35 s while the result is due at 0.5 s, so this moment shows the gap
    // between them: bars gone, panel still visible, no result yet.
    world.runFor(0.35);
    EXPECT_EQ(panel->getBottomBG()->getOpacity(), 0);
    EXPECT_EQ(panel->getTopBG()->getOpacity(), 0);
    EXPECT_EQ(panel->getHomeBtn()->getOpacity(), 0) << "every descendant fades";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(ui->getGameResult(), nullptr);
    world.runFor(0.2);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_NE(ui->getGameResult(), nullptr);
    // Opacity is reset while the panel is hidden. Without that the next stage would show its panel
    // with invisible bars.
    EXPECT_EQ(panel->getBottomBG()->getOpacity(), 255) << "back at full opacity for the next showing";
    world.backKey();
    EXPECT_FALSE(flowtest::popupOpen()) << "no go-home popup over the result";
}

}  // namespace
