// The guard every aquarium panel button passes before it acts, and each button's press look and sound.
#pragma once

#include <cstdint>

namespace lumareef::aquarium_panel {

enum class PanelButton : int32_t {
    Theme,
    Option,
    LevelGuide,
    News,
    Achievement,
    Roulette,
    DailyMission,
    Feed,
    AquariumList,
    Play,
    TutorialSkip,
    Count,
};

// The questions the guard asks, in the order it asks them; each is asked only when the ones before passed.
// Some have effects (a tutorial check can advance the tutorial, the guide touch ends guides), so the guard
// never asks one it does not need.
class GuardQueries {
public:
    virtual ~GuardQueries() = default;
    // The curtain of a screen change is up: the panel is about to go, and a popup opened now would stand over
    // the next screen.
    virtual bool screenChanging() = 0;
    // The tutorial lets this touch through at that step (0: the tutorial is finished).
    virtual bool tutorialAllows(int32_t step) = 0;
    // Ends the guides a touch ends; true when the guide left running is none or the play guide.
    virtual bool guideAllowsTouch() = 0;
    virtual bool popupOpen() = 0;
    virtual bool levelUpLock() = 0;
};

enum class GuardResult {
    Refused,
    Acts,
    ActsAtTutorialStep,  // passed through the button's own tutorial step, not a finished tutorial
};

struct ButtonRule {
    PanelButton button;
    bool pressedLook;         // the pressed feedback runs for every touch event, before the guard
    const char* sound;
    bool anyEvent;            // acts on the first event that passes (touch-began), not only on touch-ended
    int32_t tutorialStep;     // 0, or the tutorial step at which the button works before the tutorial ends
    bool shortGuard;          // only touch-ended and an empty popup stack
};

const ButtonRule& buttonRule(PanelButton button);

GuardResult panelGuard(PanelButton button, bool touchEnded, GuardQueries& queries);

}  // namespace lumareef::aquarium_panel
