// The aquarium panel's buttons under the common guard, with the popup manager's request list as the spy: which
// handler opens its popup under which touch, tutorial step, guide, open popup and level-up lock, and what the
// daily-mission, feed, news and play buttons do besides.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_base.h"
#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "engine/progress_timer.h"
#include "engine/settings_store.h"
#include "game/aquarium/game_aquarium_ui_fixture.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;
// Presses a handler with no sender.
using Handler = void (*)(GameAquariumUI*, TouchEventType);
// The member pointer is a template argument, so each instantiation is an ordinary function whose
// address fits Handler and can stand in a table row. The sender is null in each press, so a
// handler listed in the table has to work without one.
template <void (GameAquariumUI::*H)(eng::Ref*, TouchEventType)>
void press(GameAquariumUI* panel, TouchEventType type) {
    (panel->*H)(nullptr, type);
}

// The state a press meets. The defaults describe the case in which nothing holds a button back:
// tutorial finished, no guide, no popup, no lock, touch released. A row therefore names only what
// it changes. Designated initialisers must follow the order of declaration, so moving a field here
// can stop rows such as the skip button's from compiling.
struct Facts {
    int tutorial = popuptest::kTutorialFinished;  // the stored step
    eGUIDE_KIND guide = eGUIDE_KIND_NONE;
    bool popup = false;
    bool lock = false;
    TouchEventType event = TouchEventType::ENDED;
};

struct GuardCase {
    const char* name;
    Handler handler;
    // Requests are counted for this kind alone, so the text popup that the test may open
    // beforehand is not taken for the handler's own.
    ePOPUP_NUMBER kind;  // the popup the handler opens
    Facts facts;
    bool opens;
};

class AquariumPanelGuardTest : public paneltest::PanelTest, public ::testing::WithParamInterface<GuardCase> {
protected:
    // The sheet is written before build(), because the panel leaves out a button whose picture is
    // missing.
    void SetUp() override {
        PanelTest::SetUp();
        paneltest::writePanelSheet(world);
    }
};

// Sets up one row's facts, presses once and compares the number of popup requests before and
// after. Guide, popup and lock are set after build(), so the press meets the row's values whatever
// the build did with them.
TEST_P(AquariumPanelGuardTest, TheHandlerOpensItsPopupExactlyWhenTheGuardPasses) {
    const GuardCase& c = GetParam();
    // The step goes straight into the settings store, so the tutorial manager is told of the
    // change before it is used or the panel is built.
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", c.facts.tutorial);
    GameTutorialMgr::fnStoredStepChanged();
    // The tutorial stands at the stored step, as in a running game.
    if (c.facts.tutorial > 0 && c.facts.tutorial < 10)
        GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM(c.facts.tutorial));
    build();
    GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = c.facts.guide;
    if (c.facts.popup) popups->fnGamePopupTextPopup("title", "text");
    popups->setLevelUpLock(c.facts.lock);
    // Counted after the facts are in place, so the difference belongs to the handler alone.
    const size_t before = requestsOf(c.kind);
    c.handler(panel, c.facts.event);
    // The difference must be exactly one for a passing guard: a handler that asked for its popup
    // twice would fail as well.
    EXPECT_EQ(requestsOf(c.kind) - before, c.opens ? 1u : 0u);
}

// Both steps lie between 1 and 9, so the test also moves the tutorial manager to them. Step 2 lets
// the aquarium list through and step 8 the play button; each serves as the wrong step for the
// other.
constexpr int kStep2 = 2;
constexpr int kStep8 = 8;

// Most rows change one fact from the passing state, so a failure points at one condition. For
// AquariumListAtTutorialStep2 the store holds 2, the manager is moved to step 2 and one request
// must follow; the same press at step 8 must add none. The level guide differs from the others in
// opening on BEGAN.
const GuardCase kGuardCases[] = {
    {"ThemeOnRelease", &press<&GameAquariumUI::CBThemeBtn>, ePOPUP_NUMBER_THEME, {}, true},
    {"ThemeOnPress", &press<&GameAquariumUI::CBThemeBtn>, ePOPUP_NUMBER_THEME, {.event = TouchEventType::BEGAN}, false},
    {"OptionUnderAPopup", &press<&GameAquariumUI::CBOptionBtn>, ePOPUP_NUMBER_OPTION, {.popup = true}, false},
    {"NewsUnderTheLevelUpLock", &press<&GameAquariumUI::fnNewsBtn>, ePOPUP_NUMBER_NEWS, {.lock = true}, false},
    {"AchievementWhileTheThemeGuideRuns", &press<&GameAquariumUI::fnAchievementBtn>, ePOPUP_NUMBER_ACHIEVEMENT,
     {.guide = eGUIDE_KIND_THEME}, false},
    {"AchievementEndsTheShopGuide", &press<&GameAquariumUI::fnAchievementBtn>, ePOPUP_NUMBER_ACHIEVEMENT,
     {.guide = eGUIDE_KIND_SHOP}, true},
    {"RouletteDuringTheTutorial", &press<&GameAquariumUI::CBRouletteBtn>, ePOPUP_NUMBER_ROULETTE, {.tutorial = kStep2}, false},
    {"LevelGuideOnThePress", &press<&GameAquariumUI::CBLevelGuideBtn>, ePOPUP_NUMBER_LEVEL_GUIDE,
     {.event = TouchEventType::BEGAN}, true},
    {"LevelGuideLaterEventsFindAPopup", &press<&GameAquariumUI::CBLevelGuideBtn>, ePOPUP_NUMBER_LEVEL_GUIDE,
     {.popup = true, .event = TouchEventType::MOVED}, false},
    {"AquariumListAtTutorialStep2", &press<&GameAquariumUI::fnAquariumBtn>, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST,
     {.tutorial = kStep2}, true},
    {"AquariumListAtAnotherStep", &press<&GameAquariumUI::fnAquariumBtn>, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST,
     {.tutorial = kStep8}, false},
    {"AquariumListUnderTheLock", &press<&GameAquariumUI::fnAquariumBtn>, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST,
     {.lock = true}, false},
    {"PlayAtTutorialStep8", &press<&GameAquariumUI::fnGameBtn>, ePOPUP_NUMBER_PUZZLE_LIST, {.tutorial = kStep8}, true},
    {"PlayAtStep8UnderAPopup", &press<&GameAquariumUI::fnGameBtn>, ePOPUP_NUMBER_PUZZLE_LIST,
     {.tutorial = kStep8, .popup = true}, false},
    {"PlayAtStep2", &press<&GameAquariumUI::fnGameBtn>, ePOPUP_NUMBER_PUZZLE_LIST, {.tutorial = kStep2}, false},
    {"PlayDuringThePlayGuide", &press<&GameAquariumUI::fnGameBtn>, ePOPUP_NUMBER_PUZZLE_LIST, {.guide = eGUIDE_KIND_PLAY},
     true},
    // The skip button's short guard: touch-ended and no popup, whatever the tutorial, guide or lock.
    {"SkipDuringTheTutorialUnderTheLock", &press<&GameAquariumUI::fnTutorialSkipBtn>, ePOPUP_NUMBER_TUTORIAL_SKIP,
     {.tutorial = kStep2, .guide = eGUIDE_KIND_THEME, .lock = true}, true},
    {"SkipUnderAPopup", &press<&GameAquariumUI::fnTutorialSkipBtn>, ePOPUP_NUMBER_TUTORIAL_SKIP,
     {.tutorial = kStep2, .popup = true}, false},
    {"SkipOnPress", &press<&GameAquariumUI::fnTutorialSkipBtn>, ePOPUP_NUMBER_TUTORIAL_SKIP,
     {.tutorial = kStep2, .event = TouchEventType::BEGAN}, false},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Buttons, AquariumPanelGuardTest, ::testing::ValuesIn(kGuardCases),
                         [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

// The same set-up without a parameter, because GetParam() has no value in a TEST_F.
class AquariumPanelButtonTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        paneltest::writePanelSheet(world);
    }
};

TEST_F(AquariumPanelButtonTest, PlayAtTheTutorialStepMovesTheTutorialOnAndEndsARemainingPlayGuide) {
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", kStep8);
    GameTutorialMgr::fnStoredStepChanged();
    build();
    // At step 8 this one press opens the puzzle list and also moves the tutorial on to the game
    // slot step, with a single tap sound.
    panel->fnGameBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(GameTutorialMgr::getShareGameTutorialMgr()->getTutorialNum(), eTUTORIAL_NUM_GAME_SLOT);
    EXPECT_EQ(popuptest::plays(world, "sound/Tap.ogg"), 1u);

    popuptest::setTutorialFinished(true);
    // From here the guide manager is tested directly: the kind is set by hand and fnMoveingTurn()
    // called without a press, so the panel plays no part in the result.
    GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = eGUIDE_KIND_PLAY;
    GameGuideMgr::getShareGameGuideMgr()->fnMoveingTurn();
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind, eGUIDE_KIND_NONE);
    // Only the play guide is ended that way.
    GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind = eGUIDE_KIND_THEME;
    GameGuideMgr::getShareGameGuideMgr()->fnMoveingTurn();
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind, eGUIDE_KIND_THEME);
}

TEST_F(AquariumPanelButtonTest, TheUIManagersGameTapPressesPlayWithNoSender) {
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    // The panel is made through the UI manager instead of build(), since fnAquariumGameTapOpen()
    // presses the play button of the manager's own panel.
    ui->fnGameAquariumUIVIew(true);
    ui->fnAquariumGameTapOpen();
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_PUZZLE_LIST), 1u);
    ui->fnGameAquariumUIDestroy();
    ui->fnAquariumGameTapOpen();  // no panel: nothing
    // The count is still the one request of the first tap.
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_PUZZLE_LIST), 1u);
}

TEST_F(AquariumPanelButtonTest, FeedActsOnlyOnAFullGaugeThenStartsTheCooldownAndAsksForAnAchievementCheck) {
    build();
    GameUserData* user = GameUserData::getShareGameUserData();
    // A new panel's food gauge stands at 50 percent. This tick reads the cooldown and fills it,
    // and without it the press below would not find a full gauge.
    panel->fnTick(1.f / 64);
    ASSERT_FLOAT_EQ(nodes().foodGauge->getPercentage(), 100.f);
    ASSERT_GT(nodes().feedBtn->getNumberOfRunningActions(), 0u) << "the full gauge pulses";
    // Moves the scale off its resting value, so the later check proves that the press restores it
    // and did not merely find it unchanged.
    nodes().feedBtn->setScale(1.3f);
    panel->CBFeedBtn(nullptr, TouchEventType::ENDED);
    // The whole cooldown of 600 seconds is left, so the feeding time was stored by this press.
    EXPECT_EQ(user->fnFoodBtnTimer(), 600);
    EXPECT_TRUE(hub->getAchievementUpdateCheck());
    EXPECT_EQ(nodes().feedBtn->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(nodes().feedBtn->getScale(), GameMath::getShareGameMath()->fnScreenViewSizeScale());
    EXPECT_EQ(popuptest::plays(world, "sound/Button.ogg"), 1u);

    // The gauge now reads the cooldown: a press does nothing, not even the sound.
    hub->setAchievementUpdateCheck(false);
    // With 600 of 600 seconds left the gauge falls to (1 - 600/600) * 100 = 0, which is what
    // refuses the second press.
    panel->fnTick(1.f / 64);
    panel->CBFeedBtn(nullptr, TouchEventType::ENDED);
    EXPECT_FALSE(hub->getAchievementUpdateCheck());
    EXPECT_EQ(popuptest::plays(world, "sound/Button.ogg"), 1u);
}

TEST_F(AquariumPanelButtonTest, DailyOpensTheCongratulationOnceThenTheBoardAndDropsItsDotForGood) {
    GameUserData* user = GameUserData::getShareGameUserData();
    // No mission is current: every mission of the board is cleared.
    ASSERT_EQ(GameData::getShareGameData()->fnFindCurrentDailyMissionData(), nullptr);
    // One completed clear with no current mission is what brings up the congratulation; the second
    // part of the test raises the count to 2 and gets the board.
    user->setDailyMissionAllClearCount(1);
    build();
    eng::ui::Button* daily = nodes().dailyBtn;
    // Whether the dot exists at build is left open. The test only requires that dot and pulse come
    // together, and remembers the answer for the refused press.
    const bool dotBuilt = nodes().dailyRedDot != nullptr;
    EXPECT_EQ(dotBuilt, daily->getNumberOfRunningActions() > 0);
    // Refused by the guard: the dot stays.
    popuptest::setTutorialFinished(false);
    panel->CBDailyMissionBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(nodes().dailyRedDot != nullptr, dotBuilt);
    popuptest::setTutorialFinished(true);
    panel->CBDailyMissionBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_CONGRATS), 1u);
    EXPECT_EQ(nodes().dailyRedDot, nullptr);
    EXPECT_EQ(daily->getNumberOfRunningActions(), 0u);

    // An open congratulation would make the guard refuse the next press.
    clearPopups();
    user->setDailyMissionAllClearCount(2);
    panel->CBDailyMissionBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_CONGRATS), 1u);
    // Either board can be right: fnDailyMissionInit() returning true means the start popup, false
    // the plain mission board.
    const ePOPUP_NUMBER board =
        user->fnDailyMissionInit() ? ePOPUP_NUMBER_DAILY_MISSION_START : ePOPUP_NUMBER_DAILY_MISSION;
    EXPECT_EQ(requestsOf(board), 1u);
    // The dot and the pulse do not come back while the panel lives.
    panel->fnTick(1.f / 64);
    EXPECT_EQ(nodes().dailyRedDot, nullptr);
    EXPECT_EQ(daily->getNumberOfRunningActions(), 0u);
}

TEST_F(AquariumPanelButtonTest, NewsStoresTheVersionItShows) {
    // A stored value set apart from the game data's version, so the match at the end shows that
    // the version was stored afterwards.
    GameUserData::getShareGameUserData()->setNewsVersion(-7);
    build();
    panel->fnNewsBtn(nullptr, TouchEventType::ENDED);
    EXPECT_EQ(requestsOf(ePOPUP_NUMBER_NEWS), 1u);
    EXPECT_EQ(GameUserData::getShareGameUserData()->getNewsVersion(), GameData::getShareGameData()->fnGetNewsVersion());
}

}  // namespace
