// The harness itself: design-to-world mapping, scripted input through the real dispatcher, queries.
#include "support/world.h"

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/random.h"
#include "engine/settings_store.h"

using namespace eng;
using testkit::World;

// Checks the harness against the engine's own singletons, each test in a World of its own. Covered
// are the mapping of design points for several frame shapes, the fixed clock, seed and settings
// path, the order in which scripted input reaches listeners, and the frame count of timed runs
// across a pause.
TEST(WorldTest, DesignPointsMapOntoTheVisibleArea) {
    struct Case {
        const char* name;
        Size frame;
    };
    const Case cases[] = {{"design aspect", {720, 1280}}, {"tall phone", {1080, 2340}}, {"tablet", {1536, 2048}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::WorldOptions options;
        options.frameSize = c.frame;
        World world(options);
        const Vec2 origin = Director::getInstance()->getVisibleOrigin();
        const Size visible = Director::getInstance()->getVisibleSize();
        EXPECT_EQ(world.designToWorld({0, 0}), origin);
        const Vec2 topRight = world.designToWorld({720, 1280});
        EXPECT_NEAR(topRight.x, origin.x + visible.width, 1e-3);
        EXPECT_NEAR(topRight.y, origin.y + visible.height, 1e-3);
    }
}

TEST(WorldTest, FreshDeterministicState) {
    World world;
    EXPECT_EQ(Clock::instance().now(), testkit::kDefaultNow);
    // The first draw of a new world has to match the first draw after seeding by hand, which shows
    // that setting up the world leaves the sequence at its start.
    const int first = Random::instance().uniformInt(0, 1000000);
    Random::instance().seed(testkit::kDefaultSeed);
    EXPECT_EQ(Random::instance().uniformInt(0, 1000000), first);
    EXPECT_EQ(SettingsStore::instance().getIntegerForKey("anything"), 0);
    // rfind from position 0 can match only at the start, so 0 means the settings path begins with
    // the writable directory.
    EXPECT_EQ(SettingsStore::instance().filePath().rfind(world.writablePath().string(), 0), 0u);
}

TEST(WorldTest, InputReachesListenersInOrder) {
    World world;
    Node* target = Node::create();
    target->setName("target");
    target->setContentSize({100, 100});
    target->setPosition(world.designToWorld({300, 300}));
    world.scene()->addChild(target);
    std::vector<std::string> seen;
    auto* touch = EventListenerTouchOneByOne::create();
    // The call is noted before the hit test; returning false gives up the touch, so no move or end
    // follows for a miss.
    touch->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back("began");
        return Rect(0, 0, 100, 100).containsPoint(target->convertToNodeSpace(t->getLocation()));
    };
    touch->onTouchMoved = [&](Touch*, Event*) { seen.push_back("moved"); };
    touch->onTouchEnded = [&](Touch*, Event*) { seen.push_back("ended"); };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(touch, target);
    auto* keys = EventListenerKeyboard::create();
    // Only the release is listened for, so backKey(), which sends press and release, adds one
    // entry.
    keys->onKeyReleased = [&](KeyCode k, Event*) { seen.push_back(k == KeyCode::Back ? "back" : "key"); };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(keys, target);

    EXPECT_EQ(world.findByName("target"), target);
    world.tap(target);
    world.drag({310, 310}, {350, 350}, 2);
    world.tap({10, 10});  // misses: began only
    world.backKey();
    // In turn: the tap gives began and ended, the two-step drag began, two moves and ended, the
    // missed tap began alone, and the key back.
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended", "began", "moved", "moved", "ended", "began", "back"}));
    EXPECT_NE(world.dumpTree().find("Node 'target'"), std::string::npos);
}

TEST(WorldTest, RunForCountsWholeFrames) {
    World world;
    int frames = 0;
    world.scene()->schedule([&](float) { ++frames; }, "count");
    world.runFor(1.0);
    EXPECT_EQ(frames, 64);
    // Frames asked for while paused must not reach the schedule: the count stays at 64, and two
    // steps after resuming make it 66.
    world.pause();
    world.runFor(1.0);
    EXPECT_EQ(frames, 64);
    world.resume();
    world.step(2);
    EXPECT_EQ(frames, 66);
}
