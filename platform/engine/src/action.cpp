// Action bases: targets, durations and the stepping of interval and instant actions.
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace eng {

// Steps actions on a target: interval actions turn accumulated time into a progress from 0 to 1,
// while instant ones do all their work in a single step. Starting an action stores the target and
// clears the progress state, so it must come before stepping and lets a finished action run again.
void logActionError(const char* message) { log("### action: %s ###", message); }

// Callers must be ready for null: the base only logs.
Action* Action::reverse() const {
    logActionError("this action has no reverse");
    return nullptr;
}

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::update(float /*t*/) {}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    logActionError("this action has no reverse");
    return nullptr;
}

void FiniteTimeAction::setExactDuration(double seconds) {
    // NaN and infinity also become 0, so step() never divides by them.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        logActionError("negative or invalid duration, using 0");
        seconds = 0.0;
    }
    duration_ = seconds;
}

bool ActionInterval::initWithDuration(float seconds) {
    setExactDuration(seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += std::max(0.f, dt);
    const double duration = getExactDuration();
    const bool done = elapsed_ >= duration - kActionTimeEpsilon;
    // With duration 2 and 0.5 elapsed, t is 0.25. A zero duration is done on the first step, which
    // skips the division.
    const double t = done ? 1.0 : std::min(1.0, elapsed_ / duration);
    driveProgress(t);
    // Set after the update, so the action still counts as running inside its own last call-back.
    done_ = done;
}

ActionInterval* ActionInterval::reverse() const {
    logActionError("this action has no reverse");
    return nullptr;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    // Passes the end progress at once, whatever the frame time.
    update(1.f);
    done_ = true;
}

ActionInstant* ActionInstant::reverse() const {
    logActionError("this action has no reverse");
    return nullptr;
}

}  // namespace eng
