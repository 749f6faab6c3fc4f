// ProgressTimer: percentage driven by progress actions, clamping, bar geometry and the retained sprite.
#include "engine/progress_timer.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

// Each test drives a ProgressTimer inside a World: makeTimer writes a 40x10 picture, wraps a
// sprite of it in a timer and puts the timer into the scene, so that actions on it advance with
// the world's frames. The action tests then hand a list of samples to expectSamples, which steps
// the world and compares the percentage at chosen frames. The others set properties directly and
// read back the clamped percentage, the visible part of the bar, or the reference counts of timer
// and sprite. makeTimer returns null when either object can't be made, so callers assert on it
// first.
ProgressTimer* makeTimer(World& world) {
    world.writePng("img/gauge.png", 40, 10);
    Sprite* sprite = Sprite::create("img/gauge.png");
    if (sprite == nullptr) return nullptr;
    ProgressTimer* timer = ProgressTimer::create(sprite);
    if (timer != nullptr) world.scene()->addChild(timer);
    return timer;
}

struct Sample {
    int frame;  // frames of 1/64 s since the action started
    float percentage;
};

// Sample frames count from the call, not from the previous sample, so only the difference is
// stepped: {8, ..}, {16, ..} runs 8 frames and then 8 more. The list must therefore be in
// ascending order.
void expectSamples(World& world, ProgressTimer* timer, std::initializer_list<Sample> samples) {
    int at = 0;
    for (const Sample& s : samples) {
        world.step(s.frame - at);
        at = s.frame;
        SCOPED_TRACE(s.frame);
        EXPECT_NEAR(timer->getPercentage(), s.percentage, 1e-3);
    }
}

}  // namespace

TEST(ProgressTimerTest, ProgressToRunsFromTheCurrentPercentage) {
    World world;
    ProgressTimer* timer = makeTimer(world);
    ASSERT_NE(timer, nullptr);
    timer->setPercentage(50);
    timer->runAction(ProgressTo::create(0.5f, 100));
    // Half a second is 32 frames, so each frame adds 50 / 32 = 1.5625 and frame 8 reads 50 + 12.5
    // = 62.5. The sample at frame 40 shows that the value holds once the action is over.
    expectSamples(world, timer, {{1, 50 + 50.f / 32}, {8, 62.5f}, {16, 75}, {31, 50 + 50 * 31.f / 32}, {32, 100},
                                 {40, 100}});
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);

    // A zero-length progress lands on its first frame.
    timer->runAction(ProgressTo::create(0.f, 20));
    expectSamples(world, timer, {{1, 20}});
}

TEST(ProgressTimerTest, ProgressFromToStartsAtItsOwnValue) {
    World world;
    ProgressTimer* timer = makeTimer(world);
    ASSERT_NE(timer, nullptr);
    timer->setType(ProgressTimer::Type::Radial);
    timer->setMidpoint({0.9999f, 0.9999f});
    timer->setReverseDirection(true);
    timer->setPercentage(90);
    timer->runAction(ProgressFromTo::create(0.085f, 25, 50));
    // The duration is 5.44 frames, not a whole number. Each full frame adds about 4.6, so frame 5
    // reads about 48, and frame 6 passes the end and must stop at 50 instead of overshooting. The
    // 90 set before must leave no trace.
    const float perFrame = 25.f / (0.085f * 64);
    expectSamples(world, timer, {{1, 25 + perFrame}, {5, 25 + 5 * perFrame}, {6, 50}, {10, 50}});
    EXPECT_FLOAT_EQ(timer->getSweepDegrees(), 180);
    EXPECT_TRUE(timer->isReverseDirection());
}

TEST(ProgressTimerTest, PercentageIsClampedToTheGauge) {
    World world;
    ProgressTimer* timer = makeTimer(world);
    ASSERT_NE(timer, nullptr);
    timer->setPercentage(130);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-5);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    // The ramp itself runs unclamped from -20 to 140, and only the percentage shown is limited.
    // Frame 16 is a quarter of the way: -20 + 160 / 4 = 20. Clamping the end points first would
    // give 25 there.
    timer->runAction(ProgressFromTo::create(1.f, -20, 140));
    expectSamples(world, timer, {{1, 0}, {8, 0}, {16, 20}, {56, 100}, {64, 100}});
}

TEST(ProgressTimerTest, BarShowsTheFractionAroundItsMidpoint) {
    World world;
    ProgressTimer* timer = makeTimer(world);
    ASSERT_NE(timer, nullptr);
    timer->setType(ProgressTimer::Type::Bar);
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;
    };
    // The rate picks the axes that shrink; an axis with rate 0 stays full. The expected origin is
    // midpoint * (1 - size): from the right at 25 percent, 1 * (1 - 0.25) = 0.75.
    const Case cases[] = {
        {"from the left", {0, 0.5f}, {1, 0}, 25, {0, 0, 0.25f, 1}},
        {"from the bottom", {0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},
        {"from the right", {1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
        {"from the centre both ways", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {"empty", {0, 0}, {1, 0}, 0, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        const Rect shown = timer->getBarVisibleFraction();
        EXPECT_NEAR(shown.origin.x, c.shown.origin.x, 1e-6);
        EXPECT_NEAR(shown.origin.y, c.shown.origin.y, 1e-6);
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-6);
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-6);
    }
}

TEST(ProgressTimerTest, KeepsItsSpriteAlive) {
    World world;
    world.writePng("img/gauge.png", 40, 10);
    Sprite* sprite = Sprite::create("img/gauge.png");
    ASSERT_NE(sprite, nullptr);
    ProgressTimer* timer = ProgressTimer::create(sprite);
    ASSERT_NE(timer, nullptr);
    world.scene()->addChild(timer);
    world.step();
    EXPECT_EQ(timer->getSprite(), sprite);
    // After a frame the one reference left is the timer's own.
    EXPECT_EQ(sprite->getReferenceCount(), 1u);
    EXPECT_EQ(timer->getContentSize(), Size(40, 10));
    timer->setColor({10, 20, 30});
    EXPECT_EQ(sprite->getColor(), Color3B(10, 20, 30));

    const long alive = Ref::liveCount();
    timer->removeFromParent();
    // Leaving the scene frees the timer and, with it, the sprite, hence two objects fewer. Neither
    // pointer may be used after this.
    EXPECT_EQ(Ref::liveCount(), alive - 2);

    LogCapture::instance().setEchoToStderr(false);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_TRUE(world.logged("### ProgressTimer: no sprite ###"));
}
