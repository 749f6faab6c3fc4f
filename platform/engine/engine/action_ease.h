// Eases: wrap any interval action and reshape its progress over time.
#pragma once

#include "engine/action.h"

namespace eng {

// The easing curves, for t in [0, 1]. Back and elastic curves leave [0, 1] on the way.
namespace easing {
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float in(float t, float rate);     // t^rate
float out(float t, float rate);    // t^(1/rate)
float inOut(float t, float rate);  // in for the first half, mirrored out for the second
float backIn(float t);             // dips below 0 first (overshoot 1.70158)
float backOut(float t);            // overshoots 1 before settling
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float exponentialIn(float t);
float exponentialOut(float t);
}  // namespace easing

// Drives the inner action with ease(t) instead of t; its length is the inner action's. Progress 0 and 1
// pass through unchanged, so an eased action starts and ends exactly where the plain one does.
class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return inner_.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    virtual float ease(float t) const = 0;

protected:
    ActionEase() = default;
    // Null is logged and refused.
    bool initWithAction(ActionInterval* inner);

    RefPtr<ActionInterval> inner_;
};

// Eases with a rate; the rate must be above 0.
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return rate_; }

protected:
    bool initWithAction(ActionInterval* inner, float rate);
    float rate_ = 1.f;
};

// Elastic eases with a period (fraction of the run per oscillation); the period must be above 0.
class EaseElastic : public ActionEase {
public:
    float getPeriod() const { return period_; }

protected:
    bool initWithAction(ActionInterval* inner, float period);
    float period_ = 0.3f;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    float ease(float t) const override { return easing::sineIn(t); }
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;  // sine out of the reversed action
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    float ease(float t) const override { return easing::sineOut(t); }
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;  // sine in of the reversed action
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    float ease(float t) const override { return easing::sineInOut(t); }
    EaseSineInOut* clone() const override;
    ActionEase* reverse() const override;
};

// As in the engine, the reverse of a rate ease keeps its kind and inverts the rate (in-out keeps it).
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }
    float ease(float t) const override { return easing::in(t, rate_); }
    EaseIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }
    float ease(float t) const override { return easing::out(t, rate_); }
    EaseOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate) { return initWithAction(action, rate); }
    float ease(float t) const override { return easing::inOut(t, rate_); }
    EaseInOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    float ease(float t) const override { return easing::backIn(t); }
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    float ease(float t) const override { return easing::backOut(t); }
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    float ease(float t) const override { return easing::backInOut(t); }
    EaseBackInOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    bool init(ActionInterval* action, float period) { return initWithAction(action, period); }
    float ease(float t) const override { return easing::elasticIn(t, period_); }
    EaseElasticIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    bool init(ActionInterval* action, float period) { return initWithAction(action, period); }
    float ease(float t) const override { return easing::elasticOut(t, period_); }
    EaseElasticOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
    bool init(ActionInterval* action, float period) { return initWithAction(action, period); }
    float ease(float t) const override { return easing::elasticInOut(t, period_); }
    EaseElasticInOut* clone() const override;
    ActionEase* reverse() const override;
};

class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    float ease(float t) const override { return easing::exponentialIn(t); }
    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;
};

class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    float ease(float t) const override { return easing::exponentialOut(t); }
    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;
};

}  // namespace eng
