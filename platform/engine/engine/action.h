// Action bases: an action changes its target over time; finite ones have a duration, interval ones run over it.
#pragma once

#include <cstddef>

#include "engine/node.h"
#include "engine/ref.h"

namespace eng {

// Rounding slack in seconds: n frames of dt finish an action of n*dt even when the sum of dt falls a hair short.
inline constexpr double kActionTimeEpsilon = 1e-7;

// Logs one "### action: ... ###" line; actions report bad arguments this way instead of failing.
void logActionError(const char* message);

class Action : public Ref {
public:
    // A deep copy, autoreleased, not running and without the tag.
    virtual Action* clone() const = 0;
    // The action played backwards, autoreleased; null (and logged) when the kind has no reverse.
    virtual Action* reverse() const;

    // Called once when the action starts on a target; resets all progress.
    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is removed; the target is forgotten.
    virtual void stop();
    // One frame of dt seconds.
    virtual void step(float dt) = 0;
    // Progress t, 0 at the start and 1 at the end; eases may pass values slightly outside [0, 1].
    virtual void update(float t);
    // Read for every running action each frame, so a flag rather than a virtual call.
    bool isDone() const { return done_; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;  // not retained: the action manager retains it while the action runs

private:
    friend class ActionManager;

    // 1 + the place of this action's run in the action manager's start order; 0 while not running.
    size_t run_ = 0;
    int tag_ = kInvalidTag;

protected:
    // Last, so that the kinds' first flags fill the space after it: a move is then 80 bytes.
    bool done_ = false;  // set by the kinds that finish; a repeat-forever never does
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return float(duration_); }
    // The duration without rounding to float; composites add and compare these.
    double getExactDuration() const { return duration_; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

    // Progress with full precision. Composites override it to split their time exactly; others use update().
    virtual void updateProgress(double t) { update(float(t)); }
    // What composites and steps call: the same as updateProgress, without the extra call for the
    // actions that do not split their time (most of what runs each frame).
    void driveProgress(double t) {
        if (splitsTime_)
            updateProgress(t);
        else
            update(float(t));
    }
    // A pure wait: driving it changes nothing, so composites may leave it alone until its end.
    bool isWait() const { return wait_; }

protected:
    FiniteTimeAction() = default;
    // For composites, whose updateProgress splits the exact time among their members.
    struct SplitsTime {};
    explicit FiniteTimeAction(SplitsTime) : splitsTime_(true) {}
    // Negative or non-finite lengths are logged and become 0.
    void setExactDuration(double seconds);
    void setWait() { wait_ = true; }

private:
    bool splitsTime_ = false;
    bool wait_ = false;
    double duration_ = 0.0;
};

// Runs over its duration. Elapsed time is kept as a double so n frames of dt reach exactly n*dt; the first
// step already counts its dt. A zero-length interval action finishes on its first step with update(1).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    ActionInterval() = default;
    explicit ActionInterval(SplitsTime splits) : FiniteTimeAction(splits) {}
    bool initWithDuration(float seconds);

private:
    double elapsed_ = 0.0;
};

// Takes no time: does its work in one update(1), on the first step after it starts.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

protected:
    ActionInstant() = default;
};

}  // namespace eng
