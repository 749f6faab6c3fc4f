// Interval actions: moves, scales, rotations, fades, tints, jumps, curves, delays, progress, and their composition.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/action.h"
#include "engine/slab.h"

namespace eng {

// Moves by a delta. Moves, jumps and curves stack: each applies its own change on top of wherever the other
// actions running on the node have put it this frame.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

    // Each rising bubble runs one: moves come from a slab, as sprites do (a move-to, larger, from the heap).
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size);
    static const Slab& storage();

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

// Moves to a point: a move by the distance measured when it starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveBy* reverse() const override;

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;

protected:
    float endX_ = 1.f, endY_ = 1.f;
    float startX_ = 1.f, startY_ = 1.f;
    float deltaX_ = 0.f, deltaY_ = 0.f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
};

// Degrees, clockwise. Takes the short way from the current angle (normalised into (-360, 360)) to the
// target; a half turn goes clockwise when the target is +180 and counter-clockwise when it is -180.
// The 3D form turns each axis of Node::setRotation3D that way.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    static RotateTo* create(float duration, const Vec3& degrees);
    bool init(float duration, const Vec3& degrees, bool is3D);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    Vec3 end_;
    Vec3 start_;
    Vec3 delta_;
    bool is3D_ = false;
};

// Turns by an angle in degrees, clockwise; the 3D form adds to each axis of the 3D rotation.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    static RotateBy* create(float duration, const Vec3& degrees);
    bool init(float duration, const Vec3& degrees, bool is3D);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    Vec3 delta_;
    Vec3 start_;
    bool is3D_ = false;
};

// Opacity from its value at the start to a target, truncated to a whole number each frame.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

// Colour from its value at the start to a target, each channel truncated each frame.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool init(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B to_;
    Color3B from_;
};

// Adds signed amounts to each colour channel; results are kept within 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    bool init(float duration, int16_t dr, int16_t dg, int16_t db);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// Parabolic hops while moving by a delta: each hop peaks `height` above the straight path.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 delta_;
    float height_ = 0.f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpBy* reverse() const override;

private:
    Vec2 end_;
};

// A cubic curve from the start through two control points to the end.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The point at t of the cubic curve a, b, c, d.
float bezierAt(float a, float b, float c, float d, float t);

// Control points and end relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    BezierConfig config_;
    Vec2 start_;
    Vec2 previous_;
};

// Control points and end in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierBy* reverse() const override;

private:
    BezierConfig absolute_;
};

// Final: composites skip driving a wait, so no kind may add an update to it.
class DelayTime final : public ActionInterval {
public:
    DelayTime() { setWait(); }
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// What progress actions drive: a node that shows a percentage (0..100).
class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

// Percentage from its value at the start to a target; does nothing on a node that shows no percentage.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

private:
    float to_ = 0.f;
    float from_ = 0.f;
    PercentageTarget* gauge_ = nullptr;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float from_ = 0.f;
    float to_ = 0.f;
    PercentageTarget* gauge_ = nullptr;
};

// Members one after another, driven by the sequence's own elapsed time: a member that ends within a frame
// gets update(1) and stops, and the next starts with the rest of that frame. The length is the sum of the
// members'. A zero-length member (an instant, a 0 s delay) acts once, when the sequence's time reaches it.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Any number of members; trailing nulls are ignored, so the engine's null-terminated lists work.
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    Sequence() : ActionInterval(SplitsTime{}) {}
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateProgress(t); }
    void updateProgress(double t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

    size_t getActionCount() const { return members_.size(); }

private:
    void startMember(size_t index);
    void driveCurrent(double local);
    // The frames on which a member ends (and the first): members finish and the next ones start.
    void moveOn(double t, double time);

    std::vector<RefPtr<FiniteTimeAction>> members_;
    std::vector<double> ends_;  // end time of each member, seconds from the sequence's start
    long current_ = -1;         // started member, -1 before the first update
    bool currentFired_ = false; // a zero-length current member has acted
    FiniteTimeAction* member_ = nullptr;  // members_[current_] once started
    double begin_ = 0.0;                  // its start and end, seconds from the sequence's start
    double end_ = 0.0;
    double endsAt_ = 0.0;   // end_ less the rounding slack
    bool onLast_ = false;   // the current member is the last
    bool waiting_ = false;  // the current member is a wait: nothing to drive until it ends
};

// Members side by side from the same start. The length is the longest member's; a shorter member gets
// update(1) and stops when its own time is up.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    Spawn() : ActionInterval(SplitsTime{}) {}
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateProgress(t); }
    void updateProgress(double t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    // What each frame reads of a member, worked out when the spawn starts.
    struct Part {
        FiniteTimeAction* action;
        double length;
        double endsAt;  // length less the rounding slack
        bool shorter;   // ends before the spawn
        bool mayEnd;    // shorter, or of no length: it may end before the spawn does
        bool wait;      // nothing to drive
        bool finished;  // a shorter member that has ended
    };

    std::vector<RefPtr<FiniteTimeAction>> members_;
    std::vector<Part> parts_;
};

// Runs its action `times` times in all, restarting it (so "by" actions go on from where they ended).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat() : ActionInterval(SplitsTime{}) {}
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateProgress(t); }
    void updateProgress(double t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned run_ = 0;          // index of the current run
    bool runFired_ = false;     // a zero-length inner action has acted in this run
};

// Never finishes. When its action ends it restarts it at once, carrying over the time past the end; a
// zero-length action runs once per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    double elapsed_ = 0.0;  // seconds into the current run
};

}  // namespace eng
