// Tests of the tutorial gate over (current step, asked step) and of how a stored step resumes.
#include "guide/tutorial_gate_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lumareef::TutorialGateEffect;
using lumareef::TutorialResume;

std::string label(const char* text) { return text != nullptr ? text : "<none>"; }

// The gate gets everything it needs as four arguments, so the table needs no manager, store or
// frames. A row passes when the permission, the side effect and the report agree together.
TEST(TutorialGateRules, AnswersAndEffectsByCurrentAndAskedStep) {
    struct Case {
        const char* name;
        int current;
        int asked;
        bool quiet;
        bool storedFinished;
        bool allowed;
        TutorialGateEffect effect;
        const char* analytics;
    };
    // The order runs from a finished tutorial, through step 0 and a current step of 0, to a
    // refused step and then to matching steps. The quiet flag is tried against both outcomes: it
    // suppresses EnterShop at step 2 and the reports "8" and "9", yet leaves the early fish tap as
    // it is. The reports are not always the step's own number: the purchase at step 5 gives "4"
    // and the bubble at step 6 gives "5".
    const Case cases[] = {
        {"finished: every question passes", 10000, 4, false, false, true, TutorialGateEffect::None, nullptr},
        {"finished: step 0 too, whatever the store", 10000, 0, false, false, true, TutorialGateEffect::None, nullptr},
        {"step 0 answers from the store: finished", 3, 0, false, true, true, TutorialGateEffect::None, nullptr},
        {"step 0 answers from the store: running", 3, 0, false, false, false, TutorialGateEffect::None, nullptr},
        {"nothing read yet: step 0 from the store", 0, 0, false, false, false, TutorialGateEffect::None, nullptr},
        {"nothing read yet: any own step passes", 0, 6, false, false, true, TutorialGateEffect::None, nullptr},
        {"another step is refused", 2, 8, false, false, false, TutorialGateEffect::None, nullptr},
        {"the shop button moves on to the walk out", 2, 2, false, false, true, TutorialGateEffect::EnterShop, nullptr},
        {"quietly asked, the shop button stays", 2, 2, true, false, true, TutorialGateEffect::None, nullptr},
        {"the fish tapped early", 4, 4, false, false, true, TutorialGateEffect::FishTappedEarly, "4"},
        {"the fish tapped early, even quietly", 4, 4, true, false, true, TutorialGateEffect::FishTappedEarly, "4"},
        {"the fish bought", 5, 5, false, false, true, TutorialGateEffect::None, "4"},
        {"the bubble burst drops the arrow", 6, 6, false, false, true, TutorialGateEffect::DropArrows, "5"},
        {"the play button reports", 8, 8, false, false, true, TutorialGateEffect::None, "8"},
        {"the play button quietly", 8, 8, true, false, true, TutorialGateEffect::None, nullptr},
        {"the first puzzle reports", 9, 9, false, false, true, TutorialGateEffect::None, "9"},
        {"the first puzzle quietly", 9, 9, true, false, true, TutorialGateEffect::None, nullptr},
        {"the greeting's own step", 1, 1, false, false, true, TutorialGateEffect::None, nullptr},
        {"the walk out's own step", 3, 3, false, false, true, TutorialGateEffect::None, nullptr},
        {"the zoom talk's own step", 7, 7, false, false, true, TutorialGateEffect::None, nullptr},
    };
    for (const Case& c : cases) {
        // Names the failing row, since the expectations below are shared by the whole table.
        SCOPED_TRACE(c.name);
        const lumareef::TutorialGateAnswer answer =
            lumareef::tutorialGate(c.current, c.asked, c.quiet, c.storedFinished);
        EXPECT_EQ(answer.allowed, c.allowed);
        EXPECT_EQ(answer.effect, c.effect);
        EXPECT_EQ(label(answer.analytics), label(c.analytics));
    }
}

TEST(TutorialGateRules, AStoredStepResumesByWhetherTheFishWasBought) {
    struct Case {
        int stored;
        TutorialResume resume;
        bool finished;
    };
    // The boundary lies between 5 and 6: up to 5 the tutorial starts over, from 6 to 10 it is
    // ended at once. 11, 9999 and 10001 stand just outside the accepted values and count as
    // damaged.
    const Case cases[] = {
        {0, TutorialResume::Restart, false},      {1, TutorialResume::Restart, false},
        {5, TutorialResume::Restart, false},      {6, TutorialResume::FinishNow, false},
        {9, TutorialResume::FinishNow, false},    {10, TutorialResume::FinishNow, false},
        {10000, TutorialResume::Finished, true},  {11, TutorialResume::Damaged, true},
        {-1, TutorialResume::Damaged, true},      {9999, TutorialResume::Damaged, true},
        {10001, TutorialResume::Damaged, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(lumareef::tutorialResume(c.stored), c.resume);
        // A damaged value reads as finished, so 11 gives true, while 6 to 10 still read as
        // unfinished although they resume by ending.
        EXPECT_EQ(lumareef::tutorialStoredFinished(c.stored), c.finished);
    }
}

}  // namespace
