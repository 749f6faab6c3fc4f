// The aquarium panel buttons' common guard.
#include "aquarium/panel/aquarium_panel_guard_rules.h"

#include <array>
#include <cstddef>

namespace lumareef::aquarium_panel {

namespace {

// Decides whether a touch on a panel button may act. Each button has one row of settings, fetched
// by its enum value, and the guard puts the caller's queries in a fixed order, stopping at the
// first refusal. It keeps no state between calls; the row's sound and pressed look are for the
// caller, not for the decision.
constexpr const char* kButtonSound = "sound/Button";
constexpr const char* kTapSound = "sound/Tap";
// Tutorial steps that point at a button.
constexpr int32_t kAquariumListStep = 2;
constexpr int32_t kPlayStep = 8;

constexpr std::array<ButtonRule, std::size_t(PanelButton::Count)> kButtonRules{{
    {PanelButton::Theme, true, kButtonSound, false, 0, false},
    {PanelButton::Option, true, kButtonSound, false, 0, false},
    {PanelButton::LevelGuide, false, kButtonSound, true, 0, false},
    {PanelButton::News, true, kTapSound, false, 0, false},
    {PanelButton::Achievement, true, kTapSound, false, 0, false},
    {PanelButton::Roulette, false, kButtonSound, false, 0, false},
    {PanelButton::DailyMission, false, kButtonSound, false, 0, false},
    {PanelButton::Feed, true, kButtonSound, false, 0, false},
    {PanelButton::AquariumList, true, kTapSound, false, kAquariumListStep, false},
    {PanelButton::Play, true, kTapSound, false, kPlayStep, false},
    {PanelButton::TutorialSkip, true, kButtonSound, false, 0, true},
}};

// Rows are fetched by position, so a row out of enum order stops the build. A forgotten row does
// too: the last element is then zero-filled and reads as Theme.
static_assert([] {
    for (std::size_t i = 0; i < kButtonRules.size(); ++i) {
        if (kButtonRules[i].button != PanelButton(i)) return false;
    }
    return true;
}());

}  // namespace

// Not range-checked: Count or a larger value would read past the table.
const ButtonRule& buttonRule(PanelButton button) { return kButtonRules[std::size_t(button)]; }

GuardResult panelGuard(PanelButton button, bool touchEnded, GuardQueries& queries) {
    const ButtonRule& rule = buttonRule(button);
    if (!touchEnded && !rule.anyEvent) return GuardResult::Refused;
    if (queries.screenChanging()) return GuardResult::Refused;
    // Leaves before the tutorial, guide and level-up queries, so the skip button works during the
    // tutorial and sets off none of their effects.
    if (rule.shortGuard) return queries.popupOpen() ? GuardResult::Refused : GuardResult::Acts;
    GuardResult passed = GuardResult::Acts;
    if (!queries.tutorialAllows(0)) {
        // Play, for instance, is refused at step 0 while the tutorial runs, then asked again with
        // step 8.
        if (rule.tutorialStep == 0 || !queries.tutorialAllows(rule.tutorialStep)) return GuardResult::Refused;
        passed = GuardResult::ActsAtTutorialStep;
    }
    if (!queries.guideAllowsTouch()) return GuardResult::Refused;
    if (queries.popupOpen()) return GuardResult::Refused;
    if (queries.levelUpLock()) return GuardResult::Refused;
    return passed;
}

}  // namespace lumareef::aquarium_panel
