// Easing curves and the ease actions built on them.
#include "engine/action_ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace easing {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots further so each half looks like a full back ease.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
}  // namespace

// A quarter turn of a cosine: t = 0.5 gives about 0.29, so the first half of the time covers under
// a third of the way. sineOut is its mirror, 1 - sineIn(1 - t), and gives about 0.71 there.
float sineIn(float t) { return 1.f - std::cos(t * kPi / 2.f); }
float sineOut(float t) { return std::sin(t * kPi / 2.f); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.f); }

float in(float t, float rate) { return std::pow(t, rate); }
// The same curve as in() with 1 / rate: for a rate of 2, t = 0.5 gives about 0.71 where in() gives
// 0.25.
float out(float t, float rate) { return std::pow(t, 1.f / rate); }
float inOut(float t, float rate) {
    // Doubling t gives each half its own run, the second one mirrored. With a rate of 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    t *= 2.f;
    return t < 1.f ? 0.5f * std::pow(t, rate) : 1.f - 0.5f * std::pow(2.f - t, rate);
}

float backIn(float t) {
    const float o = kBackOvershoot;
    // Negative until t reaches o / (o + 1), about 0.63, so the value first backs away from the
    // start: t = 0.5 gives about -0.088.
    return t * t * ((o + 1.f) * t - o);
}
float backOut(float t) {
    const float o = kBackOvershoot;
    // Shifting t to -1..0 makes this 1 - backIn(1 - t): it passes 1 and comes back, with about
    // 1.088 at t = 0.5.
    t -= 1.f;
    return t * t * ((o + 1.f) * t + o) + 1.f;
}
float backInOut(float t) {
    const float o = kBackInOutOvershoot;
    t *= 2.f;
    if (t < 1.f) return t * t * ((o + 1.f) * t - o) / 2.f;
    // The second half runs over -1..0, so at the middle it gives -1 / 2 + 1 = 0.5, the value the
    // first half ends on.
    t -= 2.f;
    return t * t * ((o + 1.f) * t + o) / 2.f + 1.f;
}

float elasticIn(float t, float period) {
    t -= 1.f;
    // The sine swings under an envelope that grows from 2^-10 to 1. Taking off a quarter period
    // puts the sine at -1 when the shifted t is 0, so the curve lands on 1. At the start it can be
    // off by about 0.001.
    return -std::pow(2.f, 10.f * t) * std::sin((t - period / 4.f) * 2.f * kPi / period);
}
float elasticOut(float t, float period) {
    return std::pow(2.f, -10.f * t) * std::sin((t - period / 4.f) * 2.f * kPi / period) + 1.f;
}
float elasticInOut(float t, float period) {
    // With t moved to -1..1 the envelope peaks at the middle, where the wave is -1 and both
    // branches give 0.5.
    t = t * 2.f - 1.f;
    const float wave = std::sin((t - period / 4.f) * 2.f * kPi / period);
    if (t < 0.f) return -0.5f * std::pow(2.f, 10.f * t) * wave;
    return std::pow(2.f, -10.f * t) * wave * 0.5f + 1.f;
}

// Starts at 2^-10, about 0.001, rather than 0; exponentialOut likewise ends at about 0.999.
// ActionEase::update supplies the exact end points.
float exponentialIn(float t) { return std::pow(2.f, 10.f * (t - 1.f)); }
float exponentialOut(float t) { return 1.f - std::pow(2.f, -10.f * t); }

}  // namespace easing

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (inner == nullptr) {
        logActionError("an ease was given a null action");
        return false;
    }
    inner_.reset(inner);
    // The length is read once, here, so that the ease and its inner action cover the same time.
    setExactDuration(inner->getExactDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Comes before the base stop, which forgets the target. The test keeps an ease that is not
    // running from stopping its inner action.
    if (getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!getTarget()) return;
    // The end points bypass the curve, since some curves only come near 0 and 1 there; the inner
    // action thus gets an exact start and finish. In between, back and elastic curves may hand it
    // values outside 0..1.
    inner_->update((t == 0.f || t == 1.f) ? t : ease(t));
}

bool EaseRateAction::initWithAction(ActionInterval* inner, float rate) {
    // Written as !(rate > 0) so that NaN, for which the comparison is false, is refused along with
    // 0 and negatives; isfinite catches infinity.
    if (!(rate > 0.f) || !std::isfinite(rate)) {
        logActionError("an ease rate must be above 0");
        return false;
    }
    rate_ = rate;
    return ActionEase::initWithAction(inner);
}

bool EaseElastic::initWithAction(ActionInterval* inner, float period) {
    // The elastic curves divide by the period, so the same test as for a rate keeps 0 and NaN out
    // of them.
    if (!(period > 0.f) || !std::isfinite(period)) {
        logActionError("an elastic ease period must be above 0");
        return false;
    }
    period_ = period;
    return ActionEase::initWithAction(inner);
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return createAutoreleased<EaseSineIn>(action); }
// The inner action is cloned too, so that the copy and the original do not drive one shared
// action.
EaseSineIn* EaseSineIn::clone() const { return EaseSineIn::create(inner_->clone()); }
ActionEase* EaseSineIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    // An inner action without a reverse leaves the ease without one. Played backwards, a slow
    // start becomes a slow end, hence the change to the out curve.
    return back ? EaseSineOut::create(back) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createAutoreleased<EaseSineOut>(action); }
EaseSineOut* EaseSineOut::clone() const { return EaseSineOut::create(inner_->clone()); }
ActionEase* EaseSineOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseSineIn::create(back) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return createAutoreleased<EaseSineInOut>(action); }
EaseSineInOut* EaseSineInOut::clone() const { return EaseSineInOut::create(inner_->clone()); }
ActionEase* EaseSineInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    // The in-out curve is its own mirror, so only the inner action is reversed.
    return back ? EaseSineInOut::create(back) : nullptr;
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return createAutoreleased<EaseIn>(action, rate); }
EaseIn* EaseIn::clone() const { return EaseIn::create(inner_->clone(), rate_); }
ActionEase* EaseIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    // Stays an EaseIn but inverts the rate: a rate of 2 becomes 0.5, which is the curve out()
    // gives for 2. Reversing again brings back the first rate.
    return back ? EaseIn::create(back, 1.f / rate_) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return createAutoreleased<EaseOut>(action, rate); }
EaseOut* EaseOut::clone() const { return EaseOut::create(inner_->clone(), rate_); }
ActionEase* EaseOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseOut::create(back, 1.f / rate_) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}
EaseInOut* EaseInOut::clone() const { return EaseInOut::create(inner_->clone(), rate_); }
ActionEase* EaseInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    // The curve is symmetric about its middle, so the rate is kept, unlike in EaseIn and EaseOut.
    return back ? EaseInOut::create(back, rate_) : nullptr;
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return createAutoreleased<EaseBackIn>(action); }
EaseBackIn* EaseBackIn::clone() const { return EaseBackIn::create(inner_->clone()); }
ActionEase* EaseBackIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBackOut::create(back) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createAutoreleased<EaseBackOut>(action); }
EaseBackOut* EaseBackOut::clone() const { return EaseBackOut::create(inner_->clone()); }
ActionEase* EaseBackOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBackIn::create(back) : nullptr;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return createAutoreleased<EaseBackInOut>(action); }
EaseBackInOut* EaseBackInOut::clone() const { return EaseBackInOut::create(inner_->clone()); }
ActionEase* EaseBackInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBackInOut::create(back) : nullptr;
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticIn>(action, period);
}
EaseElasticIn* EaseElasticIn::clone() const { return EaseElasticIn::create(inner_->clone(), period_); }
ActionEase* EaseElasticIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    // The period carries over, so the swings keep their width in the mirrored curve.
    return back ? EaseElasticOut::create(back, period_) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticOut>(action, period);
}
EaseElasticOut* EaseElasticOut::clone() const { return EaseElasticOut::create(inner_->clone(), period_); }
ActionEase* EaseElasticOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseElasticIn::create(back, period_) : nullptr;
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticInOut>(action, period);
}
EaseElasticInOut* EaseElasticInOut::clone() const { return EaseElasticInOut::create(inner_->clone(), period_); }
ActionEase* EaseElasticInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseElasticInOut::create(back, period_) : nullptr;
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialIn>(action);
}
EaseExponentialIn* EaseExponentialIn::clone() const { return EaseExponentialIn::create(inner_->clone()); }
ActionEase* EaseExponentialIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseExponentialOut::create(back) : nullptr;
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialOut>(action);
}
EaseExponentialOut* EaseExponentialOut::clone() const { return EaseExponentialOut::create(inner_->clone()); }
ActionEase* EaseExponentialOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseExponentialIn::create(back) : nullptr;
}

}  // namespace eng
