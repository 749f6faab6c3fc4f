// Scheduler order, intervals, pause and removal during a frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

using namespace eng;

namespace {

// Runs callbacks through the Director frame by frame and compares what ran, and in which order,
// with a written-out list. SetUp starts a scene with one node in it, frames() steps the Director,
// and callbacks append their names to the shared log, which the tests compare or clear between
// frames. TearDown ends the Director so that no schedule carries over into the next test.
class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::getInstance()->end(); }
    // The default step of 1/64 s is exact in binary, so intervals such as 1/64 or 1/32 come due on
    // a definite frame without rounding.
    void frames(int n, double dt = 1.0 / 64) {
        for (int i = 0; i < n; ++i) Director::getInstance()->step(dt);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SchedulerTest, PerFrameInRegistrationOrderThenIntervalTimers) {
    Node* other = Node::create();
    scene->addChild(other);
    // Registered first and due in the very first frame, yet expected last: interval timers run in
    // a pass after the per-frame callbacks.
    node->schedule([this](float) { log.push_back("timer"); }, 1.0f / 64, "t");
    other->schedule([this](float) { log.push_back("b"); }, "b");
    node->schedule([this](float) { log.push_back("a"); }, "a");
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "timer"}));
}

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
    struct Case {
        const char* name;
        float interval;
        int repeat;
        float delay;
        std::vector<int> firingFrames;  // 1-based, over 16 frames of 1/8 s
    };
    // A frame is 0.125 s, so an interval of 0.25 fires every second frame. The repeat count
    // excludes the first firing: 2 gives three firings, 0 gives one and -1 has no end. A delay
    // replaces the first interval instead of adding to it: 1 s of delay fires at frame 8, then 10,
    // 12 and so on.
    const Case cases[] = {
        {"every frame", 0.f, -1, 0.f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"every half second", 0.5f, -1, 0.f, {4, 8, 12, 16}},
        {"twice more after the first", 0.25f, 2, 0.f, {2, 4, 6}},
        {"once after a second", 0.f, 0, 1.f, {8}},
        {"delay then every quarter", 0.25f, -1, 1.f, {8, 10, 12, 14, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> fired;
        int frame = 0;
        // The callback reads the loop's frame counter by reference, so it notes the frame in which
        // it fires.
        node->schedule([&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay, "k");
        for (frame = 1; frame <= 16; ++frame) Director::getInstance()->step(0.125);
        // Each case uses the same key, so the old entry must go before the next one is scheduled.
        node->unschedule("k");
        EXPECT_EQ(fired, c.firingFrames);
    }
}

TEST_F(SchedulerTest, SixtyFramesOfASixtiethReachOneSecond) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 1.0f, "s");
    // Adding a rounded 1/60 sixty times need not give exactly 1. The timer must still fire on
    // frame 60, neither one early nor one late.
    frames(59, 1.0 / 60);
    EXPECT_EQ(fired, 0);
    frames(1, 1.0 / 60);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, AddedDuringAFrameRunsNextFrameAndRemovedStopsAtOnce) {
    node->schedule(
        [this](float) {
            log.push_back("first");
            node->schedule([this](float) { log.push_back("late"); }, "late");
            // "second" would have had its turn later in this same frame; dropping it here must
            // already keep it from running.
            node->unschedule("second");
        },
        "first");
    node->schedule([this](float) { log.push_back("second"); }, "second");
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    frames(1);
    // "first" schedules "late" again in this frame under the same key, and it still runs just
    // once.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(SchedulerTest, PausedAndDetachedNodesDoNotRun) {
    int fired = 0;
    node->scheduleUpdate();
    node->schedule([&](float) { ++fired; }, "k");
    node->pause();
    frames(2);
    EXPECT_EQ(fired, 0);
    node->resume();
    frames(1);
    EXPECT_EQ(fired, 1);
    // Out of the running scene (kept without clean-up), schedules wait.
    node->retain();
    node->removeFromParentAndCleanup(false);
    frames(2);
    EXPECT_EQ(fired, 1);
    scene->addChild(node);
    // The test's own reference is given back only after the scene holds the node again; the other
    // way round the node could be destroyed in between.
    node->release();
    frames(1);
    EXPECT_EQ(fired, 2);
    // Clean-up on removal drops them.
    node->removeFromParent();
    EXPECT_FALSE(Scheduler::instance().isScheduled(node, "k"));
}

TEST_F(SchedulerTest, UpdateOverrideIsCalledWithDt) {
    struct Ticker : Node {
        float total = 0;
        void update(float dt) override { total += dt; }
    };
    auto* t = new Ticker();
    // Hands over the reference from new, so the scene's hold is what keeps the ticker alive
    // through the frames.
    t->autorelease();
    scene->addChild(t);
    t->scheduleUpdate();
    frames(8, 0.125);
    EXPECT_FLOAT_EQ(t->total, 1.0f);
    t->unscheduleUpdate();
    frames(1, 0.125);
    EXPECT_FLOAT_EQ(t->total, 1.0f);
}

TEST_F(SchedulerTest, ManyRemovalsKeepTheRegistrationOrder) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 200; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->schedule([this, i](float) { log.push_back(std::to_string(i)); }, "tick");
        nodes.push_back(n);
    }
    // Enough removals between two frames that the dead entries are cleared away before the frame.
    for (int i = 0; i < 200; ++i)
        if (i % 4 != 0) nodes[size_t(i)]->unschedule("tick");
    nodes[8]->pause();
    nodes[0]->schedule([this](float) { log.push_back("late"); }, "late");
    // Every fourth of the 200 entries is left, which makes 50, plus "late". The paused one still
    // counts, since pausing does not unschedule.
    EXPECT_EQ(Scheduler::instance().size(), 51u);
    EXPECT_FALSE(Scheduler::instance().isScheduled(nodes[1], "tick"));
    EXPECT_TRUE(Scheduler::instance().isScheduled(nodes[4], "tick"));
    EXPECT_TRUE(Scheduler::instance().isTargetPaused(nodes[8]));
    EXPECT_FALSE(Scheduler::instance().isTargetPaused(nodes[4]));
    frames(1);
    std::vector<std::string> expected;
    for (int i = 0; i < 200; i += 4)
        if (i != 8) expected.push_back(std::to_string(i));
    // "late" belongs to the first node but was registered after all the others, so it runs last:
    // order follows registration, not the node.
    expected.push_back("late");
    EXPECT_EQ(log, expected);
}

TEST_F(SchedulerTest, ARemovedCallbackLetsGoAtOnceOrAfterTheFrameItRunsIn) {
    auto held = std::make_shared<int>(0);
    node->schedule([held](float) {}, "a");
    node->unschedule("a");
    // Outside a frame the callback and its captured copy are destroyed at once, leaving only the
    // test's own pointer.
    EXPECT_EQ(held.use_count(), 1);

    node->schedule([held](float) {}, "b");
    // Captures held by reference, so it adds nothing to the count. The 2 it logs are the test's
    // pointer and the copy inside "b", which is already unscheduled but not yet destroyed.
    node->schedule([this, &held](float) {
        node->unscheduleAllCallbacks();
        log.push_back(std::to_string(held.use_count()));
    }, "c");
    frames(1);
    // Still alive inside the frame that dropped it; gone after it.
    EXPECT_EQ(log, (std::vector<std::string>{"2"}));
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(Scheduler::instance().size(), 0u);
}

// The timer pass sees what the per-frame pass made of each entry, before or after the callback that changed it.
TEST_F(SchedulerTest, ACallbackTurningAnEntryIntoATimerHasItWaitForTheTimerPass) {
    struct Case {
        const char* name;
        bool changerFirst;  // the changing callback registered before the changed one
        float interval;     // the changed entry's new interval
        std::vector<std::string> log;
    };
    // A frame lasts 1/64 s, so 1/128 is due in the timer pass of the same frame and 1/32 is not.
    // When the changer runs first, the entry loses its per-frame turn and runs at most as a timer;
    // otherwise it has already run and may run a second time.
    const Case cases[] = {
        {"a later entry, already run this frame, due again", false, 1.0f / 128, {"changed", "changer", "changed"}},
        {"a later entry, already run this frame, not due", false, 1.0f / 32, {"changed", "changer"}},
        {"an earlier entry, not run yet, due", true, 1.0f / 128, {"changer", "changed"}},
        {"an earlier entry, not run yet, not due", true, 1.0f / 32, {"changer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Node* owner = Node::create();
        scene->addChild(owner);
        const auto changed = [this](float) { log.push_back("changed"); };
        bool once = false;
        const auto changer = [&, this, owner](float) {
            log.push_back("changer");
            if (std::exchange(once, true)) return;
            // Using the same key on the same node changes the existing entry from per-frame to
            // interval instead of adding a second one.
            owner->schedule(changed, c.interval, "changed");
        };
        if (c.changerFirst) node->schedule(changer, "changer");
        owner->schedule(changed, "changed");
        if (!c.changerFirst) node->schedule(changer, "changer");
        frames(1);
        EXPECT_EQ(log, c.log);
        // The changer refers to locals of this loop pass, so it must be unscheduled before they go
        // out of scope.
        node->unschedule("changer");
        owner->removeFromParent();
    }
}
