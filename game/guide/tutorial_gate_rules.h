// The tutorial's touch gate and how a stored step resumes, on plain values.
#pragma once

#include "guide/tutorial_numbers.h"

namespace lumareef {

// What the gate does besides answering, when the touch it lets through is the one the step waits for.
enum class TutorialGateEffect {
    None,
    EnterShop,         // the shop opens: the step moves on to the character's walk out
    FishTappedEarly,   // the fish bought before the wait ran out: the character leaves, the step becomes the buy
    DropArrows,        // the arrow over the fish goes before the fish reacts
};

struct TutorialGateRow {
    eTUTORIAL_NUM step;
    TutorialGateEffect effect;
    const char* analytics;  // label sent with the touch; null for none
    bool quietSkips;        // a quiet question neither moves on nor reports
};

inline constexpr TutorialGateRow kTutorialGateRows[] = {
    {eTUTORIAL_NUM_AQUARIUM_BTN, TutorialGateEffect::EnterShop, nullptr, true},
    {eTUTORIAL_NUM_FISH_SLOT, TutorialGateEffect::FishTappedEarly, "4", false},
    {eTUTORIAL_NUM_FISH_BUY, TutorialGateEffect::None, "4", false},
    {eTUTORIAL_NUM_FATHER_FISH, TutorialGateEffect::DropArrows, "5", false},
    {eTUTORIAL_NUM_GAME_BTN, TutorialGateEffect::None, "8", true},
    {eTUTORIAL_NUM_GAME_SLOT, TutorialGateEffect::None, "9", true},
};

struct TutorialGateAnswer {
    bool allowed = false;
    TutorialGateEffect effect = TutorialGateEffect::None;
    const char* analytics = nullptr;
};

// `current` is the manager's step (0 until the store is read); `storedFinished` what the store says of the end.
TutorialGateAnswer tutorialGate(int current, int asked, bool quiet, bool storedFinished);

// What a stored "Tutorial" value means at the first tick.
enum class TutorialResume {
    Finished,   // 10000
    Restart,    // 0 to 5: the purchase was not made, the greeting again
    FinishNow,  // 6 to 10: the fish is bought, the rest is skipped without a word
    Damaged,    // anything else: read as finished
};

TutorialResume tutorialResume(int stored);
// Whether the stored value counts as the end (10000, or a value this game never writes).
bool tutorialStoredFinished(int stored);

}  // namespace lumareef
