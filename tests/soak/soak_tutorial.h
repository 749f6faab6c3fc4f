// The soak's new player in the tutorial: the touch each step waits for, made where the player would make it, and
// the watch that the stored step stays one the game writes and holds the aquarium's entry popups and guides back.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/types.h"

namespace soak {

// The stored "Tutorial" value, 0 without one.
int storedTutorialStep();
// Whether the store says the tutorial is not yet over: the player's menus are closed to the soak's shortcuts.
bool tutorialPending();

// The design point of the touch the current step waits for: its catcher once the step's animation is over, or the
// button or fish its arrow points at once the arrow shows. Nothing while the step plays or waits by itself, or
// when the touch cannot reach its target now.
std::optional<eng::Vec2> tutorialTouchPoint();

class GameSession;

// The player's way through the tutorial: a tap wherever a step waits for one (down, a frame, up, a frame), frames
// otherwise, until `reached` holds, asked before every touch or frame; whether it came within `frames` frames.
bool playTutorialUntil(GameSession& session, const std::function<bool()>& reached, long frames);

class TutorialCheck {
public:
    // "" while the stored step is one of 0-9 or 10000 and, before 10000, no entry-chain popup is open, the chain
    // does not run and no guide stands. Call after every frame.
    std::string check();
    // Every stored step seen, in order of value.
    const std::set<int>& steps() const { return steps_; }
    // Whether the aquarium was reached with the tutorial finished after a step of it was seen.
    bool playedOn() const { return playedOn_; }

private:
    std::set<int> steps_;
    bool stepSeen_ = false;
    bool playedOn_ = false;
};

}  // namespace soak
