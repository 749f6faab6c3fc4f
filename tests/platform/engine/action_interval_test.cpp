// Property actions sampled frame by frame: moves, scales, rotations, fades, tints, jumps, curves, progress.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"

using namespace eng;

namespace {

// Sums of this step stay exact, so a one-second action ends on frame 64 and not one frame later
// through rounding.
constexpr double kDt = 1.0 / 64;  // exactly representable: frame k is at k/64 s

// A node that shows a percentage, as a progress timer does.
class Gauge : public Node, public PercentageTarget {
public:
    static Gauge* create() { return createAutoreleased<Gauge>(); }
    float getPercentage() const override { return percentage_; }
    void setPercentage(float p) override { percentage_ = p; }

private:
    float percentage_ = 0.f;
};

class ActionIntervalTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture::instance().setEchoToStderr(false);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::getInstance()->end(); }
    // With n = 0 nothing is stepped, which lets a sample at frame 0 read the node right after
    // runAction.
    static void frames(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i) Director::getInstance()->step(dt);
    }
    // Puts the given node, or a new plain one when the argument is null, into the running scene.
    Node* addNode(Node* n = nullptr) {
        if (n == nullptr) n = Node::create();
        scene->addChild(n);
        return n;
    }
    Scene* scene = nullptr;
};

using Values = std::vector<float>;

Values position(Node* n) { return {n->getPositionX(), n->getPositionY()}; }
Values scale(Node* n) { return {n->getScaleX(), n->getScaleY()}; }
// The angle is read as stored, not folded into one turn, so results such as 370 or -10 show which
// way a rotation went.
Values rotation(Node* n) { return {n->getRotation()}; }
Values rotation3D(Node* n) { return {n->getRotation3D().x, n->getRotation3D().y, n->getRotation3D().z}; }
Values opacity(Node* n) { return {float(n->getOpacity())}; }
Values color(Node* n) { return {float(n->getColor().r), float(n->getColor().g), float(n->getColor().b)}; }
// The cast is not checked, so this reader may only be used in rows that set gauge to true.
Values percentage(Node* n) { return {dynamic_cast<Gauge*>(n)->getPercentage()}; }

struct Sample {
    // Counted from the start of the action, not from the previous sample, so the samples of a row
    // must be in ascending order.
    int frame;  // after this many frames of 1/64 s
    Values expected;
};

// One row of the property table: prepare sets the starting state, make builds the action, and read
// extracts the values that are compared with each sample.
struct PropertyCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<Action*()> make;
    std::function<Values(Node*)> read;
    std::vector<Sample> samples;
    // Must be true when prepare or read casts the node to Gauge; other rows leave it out and get a
    // plain Node.
    bool gauge = false;
};

}  // namespace

// Runs every row on a fresh node through the director, so the values checked are those a node
// really has after a whole frame, including frames past the action's end.
TEST_F(ActionIntervalTest, PropertyValuesAtSampledFrames) {
    // Rotating from 350 to 10 takes the short way of +20 degrees, passing 360 and ending at 370
    // rather than 10. Bezier points are offsets from the start for "by" and positions for "to":
    // halfway, the curve adds (32, 48) to (10, 10), giving (42, 58) in both rows. Tint by clamps
    // each channel: 10 - 20 becomes 0 and 220 + 50 becomes 255.
    const PropertyCase cases[] = {
        {"move to", [](Node* n) { n->setPosition(100, 100); }, [] { return MoveTo::create(1, {164, 36}); }, position,
         {{0, {100, 100}}, {1, {101, 99}}, {16, {116, 84}}, {32, {132, 68}}, {64, {164, 36}}, {70, {164, 36}}}},
        {"move by", [](Node* n) { n->setPosition(100, 100); }, [] { return MoveBy::create(0.5f, {-32, 64}); },
         position, {{8, {92, 116}}, {32, {68, 164}}, {40, {68, 164}}}},
        {"scale to, uniform", [](Node*) {}, [] { return ScaleTo::create(1, 3); }, scale,
         {{32, {2, 2}}, {64, {3, 3}}}},
        {"scale to, x and y", [](Node*) {}, [] { return ScaleTo::create(1, 2, 0); }, scale,
         {{16, {1.25f, 0.75f}}, {64, {2, 0}}}},
        {"scale by multiplies the starting scale", [](Node* n) { n->setScale(1.5f, 2.f); },
         [] { return ScaleBy::create(1, 2, 0.5f); }, scale, {{32, {2.25f, 1.5f}}, {64, {3, 1}}}},
        {"rotate to", [](Node*) {}, [] { return RotateTo::create(1, 90); }, rotation, {{32, {45}}, {64, {90}}}},
        {"rotate to goes clockwise across 360", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); }, rotation, {{32, {360}}, {64, {370}}}},
        {"rotate to goes counter-clockwise across 0", [](Node* n) { n->setRotation(10); },
         [] { return RotateTo::create(1, 350); }, rotation, {{32, {0}}, {64, {-10}}}},
        {"rotate to starts from the angle within one turn", [](Node* n) { n->setRotation(720); },
         [] { return RotateTo::create(1, 90); }, rotation, {{32, {45}}, {64, {90}}}},
        {"rotate to -180 turns counter-clockwise", [](Node*) {}, [] { return RotateTo::create(1, -180); }, rotation,
         {{32, {-90}}, {64, {-180}}}},
        {"rotate to +180 turns clockwise", [](Node*) {}, [] { return RotateTo::create(1, 180); }, rotation,
         {{32, {90}}, {64, {180}}}},
        {"rotate by", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, 360); }, rotation,
         {{16, {120}}, {64, {390}}}},
        {"rotate to 3D, each axis the short way", [](Node* n) { n->setRotation3D({90, 0, 0}); },
         [] { return RotateTo::create(1, Vec3(0, 180, 0)); }, rotation3D, {{32, {45, 90, 0}}, {64, {0, 180, 0}}}},
        {"rotate by 3D", [](Node* n) { n->setRotation3D({10, 20, 30}); },
         [] { return RotateBy::create(1, Vec3(0, -40, 90)); }, rotation3D, {{32, {10, 0, 75}}, {64, {10, -20, 120}}}},
        // Opacity and colour are whole numbers: start + (end - start) * t, truncated.
        {"fade out", [](Node*) {}, [] { return FadeOut::create(1); }, opacity,
         {{1, {251}}, {32, {127}}, {63, {3}}, {64, {0}}}},
        {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity,
         {{1, {3}}, {32, {127}}, {64, {255}}}},
        {"fade to from the current opacity", [](Node* n) { n->setOpacity(204); },
         [] { return FadeTo::create(0.5f, 10); }, opacity, {{8, {155}}, {16, {107}}, {32, {10}}}},
        {"tint to", [](Node*) {}, [] { return TintTo::create(1, 0, 128, 255); }, color,
         {{32, {127, 191, 255}}, {64, {0, 128, 255}}}},
        {"tint by, kept within 0..255", [](Node* n) { n->setColor({200, 220, 10}); },
         [] { return TintBy::create(1, -100, 50, -20); }, color, {{32, {150, 245, 0}}, {64, {100, 255, 0}}}},
        // Hop: y = height * 4 * f * (1 - f) with f the fraction of the current hop.
        {"jump by, two hops", [](Node*) {}, [] { return JumpBy::create(1, {64, 0}, 40, 2); }, position,
         {{8, {8, 30}}, {16, {16, 40}}, {32, {32, 0}}, {48, {48, 40}}, {64, {64, 0}}}},
        {"jump to", [](Node* n) { n->setPosition(36, 10); }, [] { return JumpTo::create(0.5f, {100, 50}, 35, 1); },
         position, {{16, {68, 65}}, {32, {100, 50}}}},
        {"bezier by", [](Node* n) { n->setPosition(10, 10); },
         [] { return BezierBy::create(1, {{0, 64}, {64, 64}, {64, 0}}); }, position,
         {{16, {20, 46}}, {32, {42, 58}}, {64, {74, 10}}}},
        {"bezier to", [](Node* n) { n->setPosition(10, 10); },
         [] { return BezierTo::create(1, {{10, 74}, {74, 74}, {74, 10}}); }, position,
         {{32, {42, 58}}, {64, {74, 10}}}},
        {"progress to", [](Node* n) { dynamic_cast<Gauge*>(n)->setPercentage(20); },
         [] { return ProgressTo::create(1, 100); }, percentage, {{32, {60}}, {64, {100}}}, true},
        {"progress from-to", [](Node*) {}, [] { return ProgressFromTo::create(0.5f, 25, 50); }, percentage,
         {{1, {25.78125f}}, {16, {37.5f}}, {32, {50}}}, true},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode(c.gauge ? Gauge::create() : nullptr);
        // The starting state has to be set before the action runs, since "by" actions and fades
        // work from what the node has at that time.
        c.prepare(n);
        n->runAction(c.make());
        int done = 0;
        for (const Sample& s : c.samples) {
            // Only the difference is stepped: samples at 8 and 32 run 8 frames and then 24 more.
            frames(s.frame - done);
            done = s.frame;
            SCOPED_TRACE(s.frame);
            const Values actual = c.read(n);
            // Fatal on a mismatch, because the loop below indexes both vectors with the same i.
            ASSERT_EQ(actual.size(), s.expected.size());
            for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], s.expected[i], 1e-4f);
        }
        // Takes the finished row's node out of the scene, so it is not carried along into the next
        // rows.
        n->removeFromParent();
    }
}

// Pins the exact end: 31 frames are 31/64 s, just short of 0.5 s, and the 32nd reaches it. The
// action must be gone from the node after that same frame, not one frame later.
TEST_F(ActionIntervalTest, ActionsEndOnTheFrameTheirTimeIsUp) {
    Node* n = addNode();
    n->runAction(MoveBy::create(0.5f, {32, 0}));
    frames(31);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(n->getPositionX(), 32);
}

// A length of 0 leaves no fraction of time to compute, so these actions must jump straight to
// their end state. That happens on the first step and not inside runAction, which keeps the moment
// of change the same as for longer actions.
TEST_F(ActionIntervalTest, ZeroLengthActionsFinishOnTheirFirstStep) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        // Tells whether the action has taken effect. A delay changes no property, so its row looks
        // at the number of running actions instead.
        std::function<bool(Node*)> applied;
    };
    const Case cases[] = {
        {"move to", [] { return MoveTo::create(0, {5, 6}); }, [](Node* n) { return n->getPosition() == Vec2(5, 6); }},
        {"scale to", [] { return ScaleTo::create(0, 3); }, [](Node* n) { return n->getScale() == 3; }},
        {"fade out", [] { return FadeOut::create(0); }, [](Node* n) { return n->getOpacity() == 0; }},
        {"tint to", [] { return TintTo::create(0, 1, 2, 3); },
         [](Node* n) { return n->getColor() == Color3B(1, 2, 3); }},
        {"delay", [] { return DelayTime::create(0); }, [](Node* n) { return n->getNumberOfRunningActions() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->runAction(c.make());
        // Each target differs from a new node's state, so this fails if runAction itself already
        // applied the end value.
        EXPECT_FALSE(c.applied(n)) << "applied inside runAction";
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
        frames(1);
        EXPECT_TRUE(c.applied(n));
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

// Position actions running together must add up, which works only if each one contributes its own
// change instead of overwriting the position with a value computed from its own start.
TEST_F(ActionIntervalTest, MovesJumpsAndCurvesStackOnOneNode) {
    struct Case {
        const char* name;
        // Starts all the actions of the row on the same node before any frame is stepped.
        std::function<void(Node*)> run;
        std::vector<Sample> samples;
    };
    // In the first row the shorter move is over at frame 32, and its 64 units in y must stay while
    // the other goes on. For the hop, frame 16 is a quarter of the way: 40 * 4 * 0.25 * 0.75 = 30.
    // In the last row, halfway, the curve gives (32, 48) and the move (0, -32), together (32, 16).
    const Case cases[] = {
        {"two moves at once add up",
         [](Node* n) {
             n->runAction(MoveBy::create(1, {64, 0}));
             n->runAction(MoveBy::create(0.5f, {0, 64}));
         },
         {{16, {16, 32}}, {32, {32, 64}}, {64, {64, 64}}}},
        {"a hop in place over a move to makes an arc that lands on the target",
         [](Node* n) {
             n->runAction(MoveTo::create(1, {64, 0}));
             n->runAction(JumpBy::create(1, {0, 0}, 40, 1));
         },
         {{16, {16, 30}}, {32, {32, 40}}, {64, {64, 0}}}},
        {"a curve and a move",
         [](Node* n) {
             n->runAction(BezierBy::create(1, {{0, 64}, {64, 64}, {64, 0}}));
             n->runAction(MoveBy::create(1, {0, -64}));
         },
         {{32, {32, 16}}, {64, {64, -64}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        c.run(n);
        int done = 0;
        for (const Sample& s : c.samples) {
            frames(s.frame - done);
            done = s.frame;
            SCOPED_TRACE(s.frame);
            // Samples in this table must hold x and y, as both are read by index without a size
            // check.
            EXPECT_NEAR(n->getPositionX(), s.expected[0], 1e-4f);
            EXPECT_NEAR(n->getPositionY(), s.expected[1], 1e-4f);
        }
        n->removeFromParent();
    }
}

// A position set from outside shifts the rest of the move instead of being undone by it.
TEST_F(ActionIntervalTest, AMoveByKeepsAPositionSetWhileItRuns) {
    Node* n = addNode();
    n->runAction(MoveBy::create(1, {64, 0}));
    frames(32);
    // The node goes from (32, 0) to (132, 10), and the remaining half adds 32 in x, ending at
    // (164, 10). A move that computed its place from the starting point alone would jump back and
    // end at (64, 0).
    n->setPosition(n->getPosition() + Vec2(100, 10));
    frames(32);
    EXPECT_EQ(n->getPosition(), Vec2(164, 10));
}

// A plain Node does not implement PercentageTarget, so the action finds nothing to set; it must
// still run out its time and end normally.
TEST_F(ActionIntervalTest, ProgressActionsLeaveANodeWithoutAPercentageAlone) {
    Node* n = addNode();
    n->setPosition(3, 4);
    n->runAction(ProgressTo::create(0.25f, 100));
    // 16 frames are exactly the action's 0.25 s.
    frames(16);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(n->getPosition(), Vec2(3, 4));
}

// Two kinds of bad input are handled differently: a negative number of hops yields no action at
// all, while a negative length still yields a usable one.
TEST_F(ActionIntervalTest, BadArgumentsAreLoggedAndHandled) {
    LogCapture::instance().clear();
    // The caller gets null here, so code that passes on a computed hop count has to check the
    // result.
    EXPECT_EQ(JumpBy::create(1, {0, 0}, 10, -1), nullptr);
    EXPECT_EQ(LogCapture::instance().count("### action:"), 1u);
    // A negative length is logged and taken as 0.
    DelayTime* d = DelayTime::create(-2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getDuration(), 0.f);
    // The count runs on from the clear at the top, so 2 means that the delay added exactly one
    // message.
    EXPECT_EQ(LogCapture::instance().count("### action:"), 2u);
}
