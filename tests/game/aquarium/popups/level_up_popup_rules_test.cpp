// The level-up popup's and the level guide's decisions: the picture's fit on its card, the OK button, the
// guide's line.
#include "aquarium/popups/level_up_popup_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumareef::level_up;

// The scale is the smallest of 0.9 * card width / picture width, 0.9 * card height / picture
// height and 1. For 400 x 300 on this card the ratios are 156.6 / 400 = 0.3915 and 183.6 / 300 =
// 0.612, so the width decides. A side of zero takes no part, as dividing by it would give no
// usable ratio.
TEST(LevelUpPopupRules, APictureFitsNineTenthsOfItsBoxAndIsNeverEnlarged) {
    struct Case {
        const char* name;
        Box picture;
        float scale;
    };
    const Box card{174.f, 204.f};
    const Case cases[] = {
        {"wider than the card: its width decides", {400.f, 300.f}, 174.f * 0.9f / 400.f},
        {"taller than the card: its height decides", {100.f, 400.f}, 204.f * 0.9f / 400.f},
        {"smaller than the card: kept at its own size", {60.f, 50.f}, 1.f},
        {"exactly nine tenths of the card", {174.f * 0.9f, 204.f * 0.9f}, 1.f},
        {"no size at all", {0.f, 0.f}, 1.f},
        {"no height: only the width decides", {348.f, 0.f}, 174.f * 0.9f / 348.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(fitScale(card, c.picture), c.scale);
    }
}

TEST(LevelUpPopupRules, TheOkButtonActsOnAnEndedTouchOnTopAndLiftsEvenASetLock) {
    struct Case {
        const char* name;
        // Filled by position: touch ended, popup on top, tutorial allows, level-up lock set. The
        // first three must all hold; the fourth has no say in whether the button acts.
        CloseFacts facts;
        bool acts;
    };
    const Case cases[] = {
        {"ended, on top, the tutorial done", {true, true, true, false}, true},
        {"the level-up lock set: it acts and lifts it", {true, true, true, true}, true},
        {"a touch that has not ended", {false, true, true, false}, false},
        {"another popup over it", {true, false, true, false}, false},
        {"the tutorial gate refuses", {true, true, false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CloseSteps steps = closeSteps(c.facts);
        EXPECT_EQ(steps.acts, c.acts);
        // The steps go together or not at all: in the last row the tutorial refuses, so a lock
        // that is set has to stay set.
        EXPECT_EQ(steps.clearLock, c.acts);
        EXPECT_EQ(steps.closeLevelUp, c.acts);
        EXPECT_EQ(steps.openThemePicker, c.acts);
    }
}

TEST(LevelUpPopupRules, TheGuideLineFillsTheMissingExperienceThroughTheSafeFormatter) {
    struct Case {
        const char* name;
        std::string pattern;
        int missing;
        std::string line;
    };
    // The pattern comes from a translation, so a stray %s must not consume an argument: only %d is
    // replaced. A negative amount is raised to 0 before it is written.
    const Case cases[] = {
        {"a number", "%d EXP to go", 50, "50 EXP to go"},
        {"a text placeholder is kept as it stands", "%s and %d", 7, "%s and 7"},
        {"no placeholder", "Almost there", 12, "Almost there"},
        {"a negative amount at the last level reads 0", "%d left", -30, "0 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(guideText(c.pattern, c.missing), c.line);
    }
}
