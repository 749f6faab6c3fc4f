// The aquarium panel buttons' common guard: which button acts under which touch, curtain, tutorial, guide, popup
// and level-up lock, and which questions it asks on the way.
#include <gtest/gtest.h>

#include <string>

#include "aquarium/panel/aquarium_panel_guard_rules.h"

namespace {

using namespace lumareef::aquarium_panel;

// Answers from fixed facts and records the questions in order: "c", "t0", "t2", "g", "p", "l".
struct SpyQueries : GuardQueries {
    // The defaults describe a screen where nothing stands in the way: no curtain, tutorial
    // finished, guide willing, no popup and no lock. A case therefore names only the facts that
    // differ from that.
    bool curtain = false;
    bool finished = true;
    // Matters only while finished is false. The default 0 matches no step, because a question
    // about step 0 is answered from finished instead.
    int32_t tutorialStep = 0;  // the step the running tutorial points at
    bool guideOk = true;
    bool popup = false;
    bool lock = false;
    // Each answer appends its letter and a space, so the string holds both which questions were
    // asked and their order. One exact comparison then catches a missing, extra or swapped
    // question.
    std::string asked;

    // Records the question before answering, as the other overrides do, so a question whose answer
    // leads to a refusal still shows up as the last entry.
    bool screenChanging() override {
        asked += "c ";
        return curtain;
    }
    // Step 0 asks whether the tutorial is over; any other step asks whether the running tutorial
    // stands exactly there. With finished false and tutorialStep 2, step 0 gives false, step 2
    // true and step 8 false. Once finished is true, step 2 gives false as well.
    bool tutorialAllows(int32_t step) override {
        asked += "t" + std::to_string(step) + " ";
        return step == 0 ? finished : !finished && step == tutorialStep;
    }
    bool guideAllowsTouch() override {
        asked += "g ";
        return guideOk;
    }
    bool popupOpen() override {
        asked += "p ";
        return popup;
    }
    bool levelUpLock() override {
        asked += "l ";
        return lock;
    }
};

// The inputs of one case, with the same permissive defaults as the spy plus the touch phase, which
// goes to the guard as an argument and is not a question. The rows use designated initializers,
// which must follow the declaration order here, so reordering these fields breaks the table.
struct Facts {
    bool ended = true;
    bool curtain = false;
    bool finished = true;
    int32_t step = 0;
    bool guideOk = true;
    bool popup = false;
    bool lock = false;
};

// Checks the result together with the trail of questions, so a guard that reaches the right answer
// by asking too much, or in another order, still fails.
TEST(AquariumPanelGuard, EachButtonActsOnlyWhenTheTouchTutorialGuidePopupAndLockAllowIt) {
    struct Case {
        const char* name;
        PanelButton button;
        Facts facts;
        // Acts and ActsAtTutorialStep are kept apart: the second is expected where the tutorial is
        // unfinished and points at the button's own step.
        GuardResult result;
        // The trail stops at the question that caused a refusal. An empty string means the touch
        // phase alone refused the button before any question was put.
        const char* asked;
    };
    // Take play at tutorial step 8: the curtain is down for nobody, t0 fails because the tutorial
    // is unfinished, t8 matches, and guide, popup and lock follow, giving ActsAtTutorialStep. At
    // step 2 the same button fails t8 and stops there. The skip button's trail holds only curtain
    // and popup, so its row with an unwilling guide and a lock still acts.
    const Case cases[] = {
        {"theme on release", PanelButton::Theme, {}, GuardResult::Acts, "c t0 g p l "},
        {"theme on press", PanelButton::Theme, {.ended = false}, GuardResult::Refused, ""},
        {"option under a popup", PanelButton::Option, {.popup = true}, GuardResult::Refused, "c t0 g p "},
        {"news under the level-up lock", PanelButton::News, {.lock = true}, GuardResult::Refused, "c t0 g p l "},
        {"achievement while another guide runs", PanelButton::Achievement, {.guideOk = false}, GuardResult::Refused,
         "c t0 g "},
        {"roulette during the tutorial", PanelButton::Roulette, {.finished = false, .step = 2}, GuardResult::Refused,
         "c t0 "},
        {"feed during the tutorial", PanelButton::Feed, {.finished = false}, GuardResult::Refused, "c t0 "},
        {"daily on release", PanelButton::DailyMission, {}, GuardResult::Acts, "c t0 g p l "},
        {"level guide on press", PanelButton::LevelGuide, {.ended = false}, GuardResult::Acts, "c t0 g p l "},
        {"level guide's later events find its popup", PanelButton::LevelGuide, {.ended = false, .popup = true},
         GuardResult::Refused, "c t0 g p "},
        {"aquarium list, tutorial finished: step 2 never asked", PanelButton::AquariumList, {}, GuardResult::Acts,
         "c t0 g p l "},
        {"aquarium list at tutorial step 2", PanelButton::AquariumList, {.finished = false, .step = 2},
         GuardResult::ActsAtTutorialStep, "c t0 t2 g p l "},
        {"aquarium list at another step", PanelButton::AquariumList, {.finished = false, .step = 8},
         GuardResult::Refused, "c t0 t2 "},
        {"aquarium list at step 2 under a popup", PanelButton::AquariumList,
         {.finished = false, .step = 2, .popup = true}, GuardResult::Refused, "c t0 t2 g p "},
        {"play, tutorial finished", PanelButton::Play, {}, GuardResult::Acts, "c t0 g p l "},
        {"play at tutorial step 8", PanelButton::Play, {.finished = false, .step = 8},
         GuardResult::ActsAtTutorialStep, "c t0 t8 g p l "},
        {"play at tutorial step 2", PanelButton::Play, {.finished = false, .step = 2}, GuardResult::Refused,
         "c t0 t8 "},
        {"play on press at step 8 asks nothing", PanelButton::Play, {.ended = false, .finished = false, .step = 8},
         GuardResult::Refused, ""},
        {"skip during the tutorial", PanelButton::TutorialSkip, {.finished = false, .guideOk = false, .lock = true},
         GuardResult::Acts, "c p "},
        {"skip under a popup", PanelButton::TutorialSkip, {.finished = false, .popup = true}, GuardResult::Refused,
         "c p "},
        {"skip on press", PanelButton::TutorialSkip, {.ended = false, .finished = false}, GuardResult::Refused, ""},
        // Under the curtain of a screen change nothing acts, nor asks the tutorial (its checks move it on).
        {"aquarium list under the curtain", PanelButton::AquariumList, {.curtain = true}, GuardResult::Refused, "c "},
        {"play at tutorial step 8 under the curtain", PanelButton::Play,
         {.curtain = true, .finished = false, .step = 8}, GuardResult::Refused, "c "},
        {"skip under the curtain", PanelButton::TutorialSkip, {.curtain = true, .finished = false},
         GuardResult::Refused, "c "},
        {"level guide on press under the curtain", PanelButton::LevelGuide, {.ended = false, .curtain = true},
         GuardResult::Refused, "c "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh spy for each row, since asked only ever grows and a shared one would carry the
        // trail of earlier rows along.
        SpyQueries spy;
        spy.curtain = c.facts.curtain;
        spy.finished = c.facts.finished;
        spy.tutorialStep = c.facts.step;
        spy.guideOk = c.facts.guideOk;
        spy.popup = c.facts.popup;
        spy.lock = c.facts.lock;
        // Must run before the trail is compared, because this call is what fills it.
        EXPECT_EQ(panelGuard(c.button, c.facts.ended, spy), c.result);
        EXPECT_EQ(spy.asked, c.asked);
    }
}

// Pins the fixed per-button data read through buttonRule, which needs no queries and no touch.
TEST(AquariumPanelGuard, PressedLookAndSoundFollowTheButton) {
    struct Case {
        PanelButton button;
        bool pressedLook;
        const char* sound;
    };
    // Look and sound are listed separately because one does not follow from the other: Theme and
    // News both have the pressed look but different sounds, while Theme and Roulette share a sound
    // and differ in look.
    const Case cases[] = {
        {PanelButton::Theme, true, "sound/Button"},        {PanelButton::Option, true, "sound/Button"},
        {PanelButton::LevelGuide, false, "sound/Button"},  {PanelButton::News, true, "sound/Tap"},
        {PanelButton::Achievement, true, "sound/Tap"},     {PanelButton::Roulette, false, "sound/Button"},
        {PanelButton::DailyMission, false, "sound/Button"}, {PanelButton::Feed, true, "sound/Button"},
        {PanelButton::AquariumList, true, "sound/Tap"},    {PanelButton::Play, true, "sound/Tap"},
        {PanelButton::TutorialSkip, true, "sound/Button"},
    };
    for (const Case& c : cases) {
        // The rows have no name, so the button's enum value identifies the failing one.
        SCOPED_TRACE(int(c.button));
        EXPECT_EQ(buttonRule(c.button).pressedLook, c.pressedLook);
        // Compares the characters; a plain equality check on two const char pointers would compare
        // addresses.
        EXPECT_STREQ(buttonRule(c.button).sound, c.sound);
    }
}

}  // namespace
