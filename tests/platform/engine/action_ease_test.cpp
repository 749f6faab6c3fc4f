// Easing curves at chosen points, and eased actions on a node.
#include <gtest/gtest.h>

#include <functional>

#include "engine/action_ease.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"

using namespace eng;

// Each row evaluates one curve at one point and compares it with a precomputed value, without
// building an action or a scene, so a failure here points at the formula and not at how actions
// are stepped.
TEST(EasingCurve, GoldenValues) {
    struct Case {
        const char* name;
        // Curves that take only t are stored directly, while those with a rate or period are
        // wrapped in a lambda that fixes it, so one loop can call them all.
        std::function<float(float)> curve;
        float t;
        float expected;
    };
    // The rate rows follow t^rate for "in" and t^(1/rate) for "out": 0.25^0.5 = 0.5 and 0.25^(1/2)
    // = 0.5. Elastic out at 0.1 with period 0.3 is 1 + 2^-1 * sin(30 degrees) = 1.25. Values below
    // 0 or above 1 are expected for the back and elastic curves, so nothing may clamp them.
    const Case cases[] = {
        {"sine in", easing::sineIn, 0.5f, 0.29289322f},
        {"sine out", easing::sineOut, 0.5f, 0.70710678f},
        {"sine in-out, first quarter", easing::sineInOut, 0.25f, 0.14644661f},
        {"sine in-out, middle", easing::sineInOut, 0.5f, 0.5f},
        {"in, rate 2", [](float t) { return easing::in(t, 2); }, 0.5f, 0.25f},
        {"in, rate 0.5", [](float t) { return easing::in(t, 0.5f); }, 0.25f, 0.5f},
        {"out, rate 2", [](float t) { return easing::out(t, 2); }, 0.25f, 0.5f},
        {"in-out, rate 2, first half", [](float t) { return easing::inOut(t, 2); }, 0.25f, 0.125f},
        {"in-out, rate 2, second half", [](float t) { return easing::inOut(t, 2); }, 0.75f, 0.875f},
        {"back in dips below 0", easing::backIn, 0.5f, -0.0876975f},
        {"back out overshoots 1", easing::backOut, 0.5f, 1.0876975f},
        {"back in-out", easing::backInOut, 0.25f, -0.09968184f},
        {"elastic out, period 0.3", [](float t) { return easing::elasticOut(t, 0.3f); }, 0.1f, 1.25f},
        {"elastic out, period 0.3, later", [](float t) { return easing::elasticOut(t, 0.3f); }, 0.5f, 1.015625f},
        {"elastic out, period 1", [](float t) { return easing::elasticOut(t, 1.f); }, 0.5f, 1.03125f},
        {"elastic in", [](float t) { return easing::elasticIn(t, 0.3f); }, 0.5f, -0.015625f},
        {"elastic in-out", [](float t) { return easing::elasticInOut(t, 0.3f); }, 0.25f, -0.0078125f},
        {"exponential in", easing::exponentialIn, 0.5f, 0.03125f},
        {"exponential out", easing::exponentialOut, 0.5f, 0.96875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The curves go through float powers and sines, so the last digits may differ between math
        // libraries; exact equality would be too strict.
        EXPECT_NEAR(c.curve(c.t), c.expected, 2e-6f);
    }
}

namespace {

class ActionEaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture::instance().setEchoToStderr(false);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::getInstance()->end(); }
    // 1/64 is exact in binary, so 16 calls add up to exactly 0.25 s and 64 to exactly 1 s, with no
    // drift that could move an action's end to another frame.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance()->step(1.0 / 64);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

}  // namespace

// Wraps a one-second move in each ease, samples it after a quarter of its time and again at its
// end. All rows share the fixture's node, so each must leave it with no running action.
TEST_F(ActionEaseTest, EasedMoveFollowsTheCurveAndEndsExactly) {
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        // This is the curve's value at t = 0.25 times 1000; it may be negative, as for elastic
        // in-out, which first backs away from the target.
        float atQuarter;  // x after 1/4 of a 1000-unit move
    };
    // Ease out with rate 0.5 gives 0.25^(1/0.5) = 0.0625, hence 62.5 units. The elastic out row
    // passes no period, and its value is the one that a period of 0.3 yields, so changing the
    // default breaks this row.
    const Case cases[] = {
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 382.68343f},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 76.120467f},
        {"ease in 0.5", [](ActionInterval* a) { return EaseIn::create(a, 0.5f); }, 500.f},
        {"ease out 0.5", [](ActionInterval* a) { return EaseOut::create(a, 0.5f); }, 62.5f},
        {"ease in-out 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 125.f},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, 817.40969f},
        {"elastic out, default period", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 911.61165f},
        {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, -7.8125f},
        {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 823.22330f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // MoveBy is relative, so without this reset the second row would start from 1000, where
        // the first one ended.
        node->setPosition(0, 0);
        ActionInterval* eased = c.wrap(MoveBy::create(1, {1000, 0}));
        ASSERT_NE(eased, nullptr);
        // An ease changes the pace of the inner action, not its length.
        EXPECT_EQ(eased->getDuration(), 1.f);
        node->runAction(eased);
        frames(16);
        EXPECT_NEAR(node->getPositionX(), c.atQuarter, 2e-3f);
        frames(48);
        // Exact on purpose: the plain formula 1 - 2^(-10t) for exponential out reaches only about
        // 999.02 at t = 1, so the curve's end has to land on 1 itself.
        EXPECT_EQ(node->getPositionX(), 1000.f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionEaseTest, ClonesAndReversesKeepTheirParameters) {
    // A period of 1 differs from what the default gives, so a clone or reverse that dropped it
    // would be noticed.
    auto* eased = EaseElasticOut::create(MoveBy::create(1, {100, 0}), 1.f);
    auto* copy = eased->clone();
    EXPECT_EQ(copy->getPeriod(), 1.f);
    // A shared inner action would be driven by two eases at once, so the clone needs its own.
    EXPECT_NE(copy->getInnerAction(), eased->getInnerAction());
    auto* back = dynamic_cast<EaseElasticIn*>(eased->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPeriod(), 1.f);
    // Power eases reverse differently from elastic ones: the type stays EaseIn and the rate is
    // inverted, 4 becoming 1/4.
    auto* rate = dynamic_cast<EaseIn*>(EaseIn::create(MoveBy::create(1, {}), 4)->reverse());
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getRate(), 0.25f);
    EXPECT_NE(dynamic_cast<EaseSineIn*>(EaseSineOut::create(DelayTime::create(1))->reverse()), nullptr);
}

TEST_F(ActionEaseTest, BadArgumentsAreRefused) {
    // Clearing first makes the total below count only the messages from these four calls.
    LogCapture::instance().clear();
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(EaseOut::create(DelayTime::create(1), -2), nullptr);
    EXPECT_EQ(EaseElasticOut::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(LogCapture::instance().count("### action:"), 4u);
}

// An interval action from outside the engine's own kinds, as frame animation is: it only overrides
// update(), and eases and sequences drive it like any other.
namespace {
class Recorder : public ActionInterval {
public:
    static Recorder* create(float duration, std::vector<float>* seen) {
        auto* r = createAutoreleased<Recorder>(duration);
        // The vector is attached after creation because init takes only the duration; the check
        // covers a creation that returned null.
        if (r) r->seen_ = seen;
        return r;
    }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override { seen_->push_back(t); }
    // The clone writes to the same vector as the original, so values from both would end up in one
    // list.
    Recorder* clone() const override { return Recorder::create(getDuration(), seen_); }

private:
    // Not owned: the vector must outlive every update() of this action and of its clones.
    std::vector<float>* seen_ = nullptr;
};
}  // namespace

TEST_F(ActionEaseTest, EasesDriveActionsDefinedOutsideTheEngine) {
    std::vector<float> seen;
    node->runAction(EaseIn::create(Recorder::create(1, &seen), 2));
    for (int i = 0; i < 4; ++i) Director::getInstance()->step(0.25);
    // Steps of 0.25 give t = 0.25, 0.5, 0.75 and 1, which rate 2 squares. Comparing the whole
    // vector also proves that there is exactly one update per step, with no extra one at the start
    // or the end.
    EXPECT_EQ(seen, (std::vector<float>{0.0625f, 0.25f, 0.5625f, 1.f}));
}
