// Interval actions on node properties, delays, progress, and sequences, spawns and repeats of them.
#include "engine/action_interval.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace eng {

namespace {

// Float progress to a whole channel value, truncated as the engine does and kept within 0..255
// (eases may overshoot).
uint8_t channel(float from, float delta, float t) {
    // The clamp has to come before the cast, as converting an out-of-range float to uint8_t is
    // undefined. From 200 with a delta of 55, t = 1.1 gives 260.5 and so 255; 127.5 becomes 127.
    const float value = std::clamp(from + delta * t, 0.f, 255.f);
    return static_cast<uint8_t>(value);
}

// The short way from `from` to `to`, in degrees; the start is normalised into (-360, 360).
void shortTurn(float from, float to, float& start, float& delta) {
    start = std::fmod(from, 360.f);
    // From 350 to 10 the plain difference is -340, which the correction below turns into +20. A
    // difference of exactly 180 either way is left as it is.
    delta = std::fmod(to - start, 360.f);
    if (delta > 180.f)
        delta -= 360.f;
    else if (delta < -180.f)
        delta += 360.f;
}

}  // namespace

// ---- MoveBy / MoveTo ----

namespace {
ObjectSlab& moveSlab() {
    static ObjectSlab* slab = new ObjectSlab(sizeof(MoveBy), 256);  // never destroyed: actions may outlive statics
    return *slab;
}
}  // namespace

// MoveTo derives from MoveBy and inherits these operators, so the size passed on may be larger
// than the sizeof(MoveBy) the slab was set up with. Both operators forward the real size for that
// reason.
void* MoveBy::operator new(size_t size) { return moveSlab().allocate(size); }
void MoveBy::operator delete(void* p, size_t size) { moveSlab().deallocate(p, size); }
const Slab& MoveBy::storage() { return moveSlab().slab(); }

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both values start equal, so the first update finds no outside movement to add.
    if (target) start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since our last frame is kept: start from there.
    start_ += target_->getPosition() - previous_;
    // With a delta of 100 from 0, t = 0.5 puts the node at 50. If something else then pushes it to
    // 60, the next update moves start_ to 10 and the move ends at 110. Two moves on one node
    // therefore add up instead of fighting.
    const Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

MoveBy* MoveBy::clone() const { return MoveBy::create(getDuration(), delta_); }
MoveBy* MoveBy::reverse() const { return MoveBy::create(getDuration(), -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The goal is absolute, so the delta can only be measured once the node is known, and is
    // measured afresh on each start. MoveBy::update then does the work.
    if (target) delta_ = end_ - target->getPosition();
}

// Copies the goal rather than delta_, which depends on where the node stood at the last start.
MoveTo* MoveTo::clone() const { return MoveTo::create(getDuration(), end_); }

// The starting point is unknown until the action starts, so there is nothing to reverse to.
// Callers must handle the null, as Sequence::reverse and Spawn::reverse do.
MoveBy* MoveTo::reverse() const {
    logActionError("a move-to has no reverse");
    return nullptr;
}

// ---- ScaleTo / ScaleBy ----

ScaleTo* ScaleTo::create(float duration, float scale) { return createAutoreleased<ScaleTo>(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // The deltas belong to this start: running the same action again from another scale still ends
    // on endX_ and endY_.
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + deltaX_ * t);
    target_->setScaleY(startY_ + deltaY_ * t);
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(getDuration(), endX_, endY_); }

ScaleTo* ScaleTo::reverse() const {
    logActionError("a scale-to has no reverse");
    return nullptr;
}

// endX_/endY_ hold the factors here.
ScaleBy* ScaleBy::create(float duration, float factor) { return createAutoreleased<ScaleBy>(duration, factor, factor); }
ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base has just worked out deltas as if the factors were final scales; these lines replace
    // them. At a scale of 2 with a factor of 3, the base delta of 1 becomes 2 * 3 - 2 = 4, and the
    // node ends at 6.
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

ScaleBy* ScaleBy::clone() const { return ScaleBy::create(getDuration(), endX_, endY_); }

ScaleBy* ScaleBy::reverse() const {
    // The reverse uses 1 / factor, so a factor of 4 turns into 0.25, while 0 has no counterpart.
    // One zero axis is enough to refuse the whole action.
    if (endX_ == 0.f || endY_ == 0.f) {
        logActionError("a scale-by of factor 0 has no reverse");
        return nullptr;
    }
    return ScaleBy::create(getDuration(), 1.f / endX_, 1.f / endY_);
}

// ---- RotateTo / RotateBy ----

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, Vec3(0.f, 0.f, degrees), false);
}
RotateTo* RotateTo::create(float duration, const Vec3& degrees) {
    return createAutoreleased<RotateTo>(duration, degrees, true);
}

// The one-angle create() puts its value in z and clears is3D; the flag then decides which node
// accessors are used and which create() a clone goes through.
bool RotateTo::init(float duration, const Vec3& degrees, bool is3D) {
    end_ = degrees;
    is3D_ = is3D;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // For a flat turn x and y are 0 on both sides, so their short turns come out as 0 and only z
    // matters.
    const Vec3 from = is3D_ ? target->getRotation3D() : Vec3(0.f, 0.f, target->getRotation());
    shortTurn(from.x, end_.x, start_.x, delta_.x);
    shortTurn(from.y, end_.y, start_.y, delta_.y);
    shortTurn(from.z, end_.z, start_.z, delta_.z);
}

void RotateTo::update(float t) {
    if (!target_) return;
    if (is3D_)
        target_->setRotation3D(start_ + delta_ * t);
    else
        target_->setRotation(start_.z + delta_.z * t);
}

RotateTo* RotateTo::clone() const {
    return is3D_ ? RotateTo::create(getDuration(), end_) : RotateTo::create(getDuration(), end_.z);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, Vec3(0.f, 0.f, degrees), false);
}
RotateBy* RotateBy::create(float duration, const Vec3& degrees) {
    return createAutoreleased<RotateBy>(duration, degrees, true);
}

bool RotateBy::init(float duration, const Vec3& degrees, bool is3D) {
    // The turn is kept as given, with no search for the short way: 720 degrees means two full
    // turns, whereas RotateTo would drop whole turns.
    delta_ = degrees;
    is3D_ = is3D;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = is3D_ ? target->getRotation3D() : Vec3(0.f, 0.f, target->getRotation());
}

void RotateBy::update(float t) {
    if (!target_) return;
    if (is3D_)
        target_->setRotation3D(start_ + delta_ * t);
    else
        target_->setRotation(start_.z + delta_.z * t);
}

RotateBy* RotateBy::clone() const {
    return is3D_ ? RotateBy::create(getDuration(), delta_) : RotateBy::create(getDuration(), delta_.z);
}

RotateBy* RotateBy::reverse() const {
    const Vec3 back = delta_ * -1.f;
    // Picks the overload by is3D_, since the Vec3 one would make a flat turn into a 3D one.
    return is3D_ ? RotateBy::create(getDuration(), back) : RotateBy::create(getDuration(), back.z);
}

// ---- Fades ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The difference is signed, so fading down works: from 255 to 0 it is -255, and t = 0.5 gives
    // 127.5, stored as 127.
    if (target_) target_->setOpacity(channel(float(from_), float(int(to_) - int(from_)), t));
}

FadeTo* FadeTo::clone() const { return FadeTo::create(getDuration(), to_); }

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration, uint8_t(255)); }
FadeIn* FadeIn::clone() const { return FadeIn::create(getDuration()); }
// The reverse heads for opacity 0, not for the opacity the node had before the fade-in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration, uint8_t(0)); }
FadeOut* FadeOut::clone() const { return FadeOut::create(getDuration()); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

// ---- Tints ----

TintTo* TintTo::create(float duration, const Color3B& color) { return createAutoreleased<TintTo>(duration, color); }
TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return createAutoreleased<TintTo>(duration, Color3B(r, g, b));
}

bool TintTo::init(float duration, const Color3B& color) {
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // Each channel has its own signed difference, so one can rise while another falls; all three
    // reach to_ together at t = 1.
    target_->setColor({channel(from_.r, float(int(to_.r) - int(from_.r)), t),
                       channel(from_.g, float(int(to_.g) - int(from_.g)), t),
                       channel(from_.b, float(int(to_.b) - int(from_.b)), t)});
}

TintTo* TintTo::clone() const { return TintTo::create(getDuration(), to_); }

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return createAutoreleased<TintBy>(duration, dr, dg, db);
}

// The changes are signed and wider than a channel, so they can darken as well as brighten, and may
// reach past 0..255.
bool TintBy::init(float duration, int16_t dr, int16_t dg, int16_t db) {
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    // Works from the colour read at the start, so a clamped frame does not affect later ones. From
    // 200 with a change of 100, t = 0.5 gives 250 and t = 1 stops at 255; the reverse run from
    // there ends at 155, not 200.
    target_->setColor({channel(from_.r, dr_, t), channel(from_.g, dg_, t), channel(from_.b, db_, t)});
}

TintBy* TintBy::clone() const { return TintBy::create(getDuration(), dr_, dg_, db_); }
TintBy* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts back.
    return TintBy::create(getDuration(), int16_t(-dr_), int16_t(-dg_), int16_t(-db_));
}

// ---- Jumps ----

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    // A count of 0 is allowed: the hop fraction in update() is then 0 throughout and the node
    // moves in a straight line.
    if (jumps < 0) {
        logActionError("a jump needs a jump count of 0 or more");
        return false;
    }
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Each hop is a parabola over its share of the time.
    const float frac = std::fmod(t * float(jumps_), 1.f);
    // 4 * f * (1 - f) is 0 at both ends of a hop and 1 in its middle, so height_ is the peak. With
    // two jumps, t = 0.25 gives a fraction of 0.5 and the full height; at t = 1 the fraction is
    // back to 0, so the node lands on the end point.
    const float y = height_ * 4.f * frac * (1.f - frac) + delta_.y * t;
    const float x = delta_.x * t;
    // As in MoveBy::update, movement by others since the last frame is added to the start before
    // the new position is set.
    start_ += target_->getPosition() - previous_;
    const Vec2 next = start_ + Vec2(x, y);
    target_->setPosition(next);
    previous_ = next;
}

JumpBy* JumpBy::clone() const { return JumpBy::create(getDuration(), delta_, height_, jumps_); }
// Only the travel is negated; the hops still go the same way up.
JumpBy* JumpBy::reverse() const { return JumpBy::create(getDuration(), -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    // The empty delta is a placeholder that startWithTarget fills in once the node's position is
    // known. The base also checks the jump count.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // The target has not moved since the base read start_, so start_ plus this delta is end_.
    if (target) delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return JumpTo::create(getDuration(), end_, height_, jumps_); }

JumpBy* JumpTo::reverse() const {
    logActionError("a jump-to has no reverse");
    return nullptr;
}

// ---- Bezier curves ----

float bezierAt(float a, float b, float c, float d, float t) {
    const float u = 1.f - t;
    // The four weights add up to 1, so t = 0 gives a and t = 1 gives d. At t = 0.5 they are 1/8,
    // 3/8, 3/8 and 1/8.
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_) return;
    // The configured points are offsets from the start, which is why the first point of the curve
    // is 0 and the result is added to start_.
    const Vec2 offset(bezierAt(0.f, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t),
                      bezierAt(0.f, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t));
    start_ += target_->getPosition() - previous_;
    const Vec2 next = start_ + offset;
    target_->setPosition(next);
    previous_ = next;
}

BezierBy* BezierBy::clone() const { return BezierBy::create(getDuration(), config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end: points relative to the end, in the opposite order.
    const BezierConfig back{config_.controlPoint2 - config_.endPosition, config_.controlPoint1 - config_.endPosition,
                            -config_.endPosition};
    // With controls (20, 50) and (80, 50) and the end at (100, 0), the way back has controls (-20,
    // 50) and (-80, 50) and ends at (-100, 0).
    return BezierBy::create(getDuration(), back);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    // The absolute points are kept apart because each start overwrites config_ with offsets.
    // Without this copy, a second start or a clone would work from the offsets of the first run.
    absolute_ = config;
    return BezierBy::init(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    if (!target) return;
    const Vec2 from = target->getPosition();
    // From here on BezierBy::update sees ordinary offsets, so the curve ends on the absolute end
    // position wherever the node began.
    config_ = {absolute_.controlPoint1 - from, absolute_.controlPoint2 - from, absolute_.endPosition - from};
}

BezierTo* BezierTo::clone() const { return BezierTo::create(getDuration(), absolute_); }

BezierBy* BezierTo::reverse() const {
    logActionError("a bezier-to has no reverse");
    return nullptr;
}

// ---- Delay ----

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return DelayTime::create(getDuration()); }
// A wait is the same in both directions; keeping its length preserves the timing of a reversed
// sequence.
DelayTime* DelayTime::reverse() const { return DelayTime::create(getDuration()); }

// ---- Progress ----

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createAutoreleased<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
    to_ = percentage;
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast gives null for a null target or for a node that is not a PercentageTarget. The
    // action then runs its full time without effect.
    gauge_ = dynamic_cast<PercentageTarget*>(target);
    from_ = gauge_ ? gauge_->getPercentage() : 0.f;
}

void ProgressTo::update(float t) {
    // Testing target_ as well keeps gauge_ from being used after a stop, which clears the target.
    if (target_ && gauge_) gauge_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::clone() const { return ProgressTo::create(getDuration(), to_); }

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    from_ = fromPercentage;
    to_ = toPercentage;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Unlike in ProgressTo, from_ is not read from the gauge: the first update jumps to the
    // configured start whatever the gauge showed. Both ends are known, so this action can be
    // reversed.
    gauge_ = dynamic_cast<PercentageTarget*>(target);
}

void ProgressFromTo::update(float t) {
    if (target_ && gauge_) gauge_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return ProgressFromTo::create(getDuration(), from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return ProgressFromTo::create(getDuration(), to_, from_); }

// ---- Composition ----

namespace {

// Copies a member list: trailing nulls end it (the engine's null-terminated lists); any other null, or an
// empty list, is refused.
bool collectMembers(const std::vector<FiniteTimeAction*>& actions, std::vector<RefPtr<FiniteTimeAction>>& members,
                    const char* kind) {
    size_t count = actions.size();
    while (count > 0 && actions[count - 1] == nullptr) --count;
    // A list of nothing but nulls ends up here as well. With two actions followed by two nulls,
    // count is 2; a null between two actions is caught by the loop below.
    if (count == 0) {
        log("### action: a %s needs at least one action ###", kind);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (actions[i] == nullptr) {
            log("### action: a %s was given a null action ###", kind);
            return false;
        }
    }
    // Filled only after the checks have passed, so a refused list leaves members as it was. The
    // RefPtrs keep the actions alive for as long as the group holds them.
    members.assign(actions.begin(), actions.begin() + long(count));
    return true;
}

// Gives a member its progress. A zero-length member acts once per start, however often it is driven.
void drive(FiniteTimeAction* member, double local, bool& fired) {
    if (member->getExactDuration() == 0.0) {
        if (fired) return;
        // Set before the call, because a call-back may restart the group, which clears this flag;
        // setting it afterwards would make the new run skip its member.
        fired = true;
        member->driveProgress(1.0);
        return;
    }
    member->driveProgress(local);
}

// Progress within a part of [begin, begin + length) seconds; not below 0 unless an ease pulls the whole
// action back before its start.
double localProgress(double time, double begin, double length, double t) {
    // A part without length counts as complete, which also avoids dividing by 0.
    if (length <= 0.0) return 1.0;
    const double local = (time - begin) / length;
    // With begin 2 and length 4, a time of 3 gives 0.25. A member may be started slightly before
    // its begin because of the time tolerance, and that small negative is raised to 0. Values
    // above 1 pass through, so an overshooting ease still reaches the member.
    return (t >= 0.0 && local < 0.0) ? 0.0 : local;
}

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!collectMembers(actions, members_, "sequence")) return false;
    double end = 0.0;
    ends_.clear();
    for (const auto& member : members_) {
        end += member->getExactDuration();
        // Running totals: lengths 1, 0 and 2 give ends 1, 1 and 3. A zero-length member shares the
        // end of the one before it, so both finish in the same frame.
        ends_.push_back(end);
    }
    setExactDuration(end);
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 means that no member has started yet. The first one starts with the first progress
    // update, not here.
    current_ = -1;
    currentFired_ = false;
}

void Sequence::startMember(size_t index) {
    current_ = long(index);
    currentFired_ = false;
    // The member's place in time is kept at hand: the frame path reads it every update.
    member_ = members_[index].get();
    begin_ = index == 0 ? 0.0 : ends_[index - 1];
    end_ = ends_[index];
    // The small tolerance keeps rounding in t * duration from delaying the end of a member by a
    // frame.
    endsAt_ = end_ - kActionTimeEpsilon;
    onLast_ = index + 1 == members_.size();
    waiting_ = member_->isWait();
    // Each member starts only after the one before has finished, so a move-to, for example,
    // measures its way from where the previous member left the node.
    member_->startWithTarget(target_);
}

void Sequence::driveCurrent(double local) {
    if (!waiting_) drive(member_, local, currentFired_);
}

void Sequence::updateProgress(double t) {
    if (!target_) return;
    const double time = t * getExactDuration();
    // Most frames no member ends: only the current one is driven (a wait not even that).
    if (current_ >= 0 && (onLast_ || !(t >= 1.0 || time >= endsAt_))) {
        if (!waiting_) drive(member_, t == 1.0 ? 1.0 : localProgress(time, begin_, end_ - begin_, t), currentFired_);
        return;
    }
    moveOn(t, time);
}

void Sequence::moveOn(double t, double time) {
    if (current_ < 0) startMember(0);
    // Finish every member whose end this frame has reached; the last one runs until the sequence stops.
    while (!onLast_ && (t >= 1.0 || time >= endsAt_)) {
        driveCurrent(1.0);
        // Going on would stop the member a second time and start the next one without a target.
        if (!target_) return;  // a call-back stopped the sequence
        member_->stop();
        startMember(size_t(current_) + 1);
    }
    // Progress of exactly 1 is passed on as 1 instead of being recalculated, so rounding cannot
    // leave the last member short of its end.
    driveCurrent(t == 1.0 ? 1.0 : localProgress(time, begin_, end_ - begin_, t));
}

void Sequence::stop() {
    // Only the current member can still be running: earlier ones were stopped in moveOn() and
    // later ones never started. Before the first update there is none. The base stop comes last
    // because it clears target_.
    if (target_ && current_ >= 0) member_->stop();
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // Members are cloned one by one, so that the copy does not share running state with this
    // sequence.
    for (const auto& member : members_) copies.push_back(member->clone());
    return Sequence::create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> backwards;
    // Both the order and each member are reversed: A, B, C becomes the reverse of C, then of B,
    // then of A. One member without a reverse makes the whole sequence irreversible.
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (back == nullptr) {
            logActionError("a sequence with a member that has no reverse has no reverse");
            return nullptr;
        }
        backwards.push_back(back);
    }
    return Sequence::create(backwards);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!collectMembers(actions, members_, "spawn")) return false;
    double longest = 0.0;
    for (size_t i = 0; i < members_.size(); ++i) {
        // Members run at once on one target, so one object cannot be two members.
        for (size_t j = 0; j < i; ++j) {
            if (members_[j].get() == members_[i].get()) {
                logActionError("a spawn was given the same action twice");
                // Drops the members already collected, so a refused spawn keeps no hold on them.
                members_.clear();
                return false;
            }
        }
        longest = std::max(longest, members_[i]->getExactDuration());
    }
    setExactDuration(longest);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const double total = getExactDuration();
    // Same size on a restart, so a restart from a member's call-back leaves the storage in place.
    parts_.resize(members_.size());
    for (size_t i = 0; i < members_.size(); ++i) {
        FiniteTimeAction* member = members_[i].get();
        const double length = member->getExactDuration();
        // With a total of 3, a member of length 3 is neither shorter nor allowed to end early and
        // runs until the spawn stops. One of length 1 is both. The test for 0 lets a zero-length
        // member end even when the whole spawn has no length.
        parts_[i] = {member, length, length - kActionTimeEpsilon, length < total,
                     length < total || length == 0.0, member->isWait(), false};
    }
    // A separate loop, so that all parts are filled in before any member starts; a stop that
    // arrives during a start then finds complete entries.
    for (const auto& member : members_) member->startWithTarget(target);
}

void Spawn::updateProgress(double t) {
    if (!target_) return;
    const double time = t * getExactDuration();
    // The storage stays put: a call-back that restarts the spawn keeps its size.
    for (Part *part = parts_.data(), *end = part + parts_.size(); part != end; ++part) {
        if (part->finished) continue;
        FiniteTimeAction* member = part->action;
        // A zero-length member ends on the first update whatever the time is, and so acts once per
        // start.
        if (part->mayEnd && (part->length == 0.0 || t >= 1.0 || time >= part->endsAt)) {
            if (!part->wait) {
                member->driveProgress(1.0);
                if (!target_) return;  // a call-back stopped the spawn, and with it this member
            }
            // Marked before the member is stopped, so that Spawn::stop does not stop it again.
            part->finished = true;
            member->stop();
            continue;
        }
        if (part->wait) continue;
        // A shorter member gets progress over its own length: one of length 1 in a spawn of 4 is
        // at 0.5 when t is 0.125. A member of full length takes t directly, without rounding from
        // a multiplication and a division.
        member->driveProgress(part->shorter ? time / part->length : t);
        if (!target_) return;
    }
}

void Spawn::stop() {
    if (target_) {
        for (const Part& part : parts_)
            if (!part.finished) part.action->stop();
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& member : members_) copies.push_back(member->clone());
    return Spawn::create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> backwards;
    // The order is kept, as all members start together anyway. A shorter member also starts at
    // once in the reverse and is not moved to the end.
    for (const auto& member : members_) {
        FiniteTimeAction* back = member->reverse();
        if (back == nullptr) {
            logActionError("a spawn with a member that has no reverse has no reverse");
            return nullptr;
        }
        backwards.push_back(back);
    }
    return Spawn::create(backwards);
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        logActionError("a repeat was given a null action");
        return false;
    }
    if (times == 0) {
        logActionError("a repeat needs at least one run");
        return false;
    }
    inner_.reset(action);
    times_ = times;
    // Fixed here from the inner length, which is read again during updates; the two must keep
    // matching for the runs to fall in the right place.
    setExactDuration(action->getExactDuration() * times);
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    run_ = 0;
    runFired_ = false;
    inner_->startWithTarget(target);
}

void Repeat::updateProgress(double t) {
    if (!target_) return;
    const double length = inner_->getExactDuration();
    const double time = t * getExactDuration();
    // The last run is left out, so it stays active until the repeat is stopped. With a length of 2
    // and three runs, a first update at 5 seconds finishes runs 0 and 1 and drives run 2 at 0.5. A
    // zero-length action fires once for every run, all in the first update.
    while (run_ + 1 < times_ && (t >= 1.0 || time >= (run_ + 1) * length - kActionTimeEpsilon)) {
        drive(inner_.get(), 1.0, runFired_);
        if (!target_) return;  // a call-back stopped the repeat
        inner_->stop();
        ++run_;
        runFired_ = false;
        // The restart makes the inner action read its start values again, so a repeated move-by
        // goes on from where the last run ended.
        inner_->startWithTarget(target_);
    }
    drive(inner_.get(), t == 1.0 ? 1.0 : localProgress(time, run_ * length, length, t), runFired_);
}

void Repeat::stop() {
    // The inner action is running whenever a target is set, since startWithTarget starts it at
    // once.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return Repeat::create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? Repeat::create(back, times_) : nullptr;
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(FiniteTimeAction* action) {
    if (action == nullptr) {
        logActionError("a repeat-forever was given a null action");
        return false;
    }
    inner_.reset(action);
    // Sets no duration: an endless action has no overall progress, so it is driven by frame time
    // in step() and keeps its own clock.
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    // A negative frame time counts as 0, so the clock does not run backwards.
    elapsed_ += std::max(0.f, dt);
    const double length = inner_->getExactDuration();
    // Too short to divide a frame: one run per frame.
    if (length < kActionTimeEpsilon) {
        inner_->driveProgress(1.0);
        if (!target_) return;
        inner_->stop();
        // Time is dropped here, not carried over: dividing it into runs of almost no length could
        // keep the loop below going for a very long time.
        elapsed_ = 0.0;
        inner_->startWithTarget(target_);
        return;
    }
    // With a length of 1 and 2.5 seconds on the clock, two runs are finished in this frame and the
    // third is driven at 0.5.
    while (elapsed_ >= length - kActionTimeEpsilon) {
        inner_->driveProgress(1.0);
        if (!target_) return;  // a call-back stopped it
        inner_->stop();
        elapsed_ -= length;  // the time past the end goes to the next run
        inner_->startWithTarget(target_);
    }
    // A run may end slightly before its full length, within the tolerance, which leaves elapsed_
    // just below 0 after the subtraction; the maximum turns that into 0.
    inner_->driveProgress(std::max(0.0, elapsed_ / length));
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

// The copy starts from the beginning, as the time already spent in the current run is not carried
// over.
RepeatForever* RepeatForever::clone() const { return RepeatForever::create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    // Each run is reversed on its own, and the result again repeats without end.
    return back ? RepeatForever::create(back) : nullptr;
}

}  // namespace eng
