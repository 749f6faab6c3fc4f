// The skeleton node: loading from content files, frame-driven playback, skins, durations and bounds.
#include "skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include "engine/ref.h"
#include "skeleton_fixture.h"
#include "support/world.h"

using namespace skel;

namespace {

using skeltest::kAtlasFile;
using skeltest::kJsonFile;

// Runs skeleton nodes against a simulated world whose content folder the fixture fills with a
// valid skeleton and atlas before a test body starts. Time reaches a node in two ways:
// world.step() runs frames for nodes in the scene, while a direct update() call moves a node that
// has no parent. The bounding box is refreshed inside update(), so the bounds tests change
// something, update, then read. Stepping also drains the autorelease of a freshly created node, so
// a test that steps holds its node in a RefPtr or in the scene, and tests that never step can use
// the raw pointer.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() {
        world.writeContent(kJsonFile, skeltest::kSkeletonJson);
        world.writeContent(kAtlasFile, skeltest::kAtlas);
    }
    SkeletonAnimation* create(float scale = 1.f) const {
        return SkeletonAnimation::createWithJsonFile(kJsonFile, kAtlasFile, scale);
    }

    testkit::World world;
};

// Each failing case has one fault and a sound partner file, so the log text shows which check
// stopped the creation. The test does not settle which message wins when both files are bad.
TEST_F(SkeletonAnimationTest, CreationNeedsBothFilesWellFormed) {
    struct Case {
        const char* name;  // also the files' base name, so no case sees another's files
        const char* json;   // null: no file
        const char* atlas;  // null: no file
        float scale;
        const char* logged;  // null: created
    };
    const Case cases[] = {
        {"fine", skeltest::kSkeletonJson, skeltest::kAtlas, 1.f, nullptr},
        {"nojson", nullptr, skeltest::kAtlas, 1.f, "### skeleton img/nojson.json not found ###"},
        {"noatlas", skeltest::kSkeletonJson, nullptr, 1.f, "### skeleton atlas img/noatlas.atlas not found ###"},
        {"broken", "{\"skeleton\": {", skeltest::kAtlas, 1.f,
         "### skeleton img/broken.json is malformed: not valid JSON ###"},
        {"wrongtype", R"({"skeleton": {"width": "1", "height": 1}})", skeltest::kAtlas, 1.f,
         "### skeleton img/wrongtype.json is malformed: \"skeleton\": \"width\" is not a number ###"},
        {"emptyatlas", skeltest::kSkeletonJson, "", 1.f, "### skeleton atlas img/emptyatlas.atlas is malformed: no page ###"},
        {"nopage", skeltest::kSkeletonJson, "region body 0 0 1 1\n", 1.f,
         "### skeleton atlas img/nopage.atlas is malformed: line 1: a region before any page ###"},
        {"zeroscale", skeltest::kSkeletonJson, skeltest::kAtlas, 0.f,
         "### skeleton img/zeroscale.json: scale 0 is not positive ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = std::string("img/") + c.name + ".json";
        const std::string atlas = std::string("img/") + c.name + ".atlas";
        // The test is on the pointer, not the text: the "emptyatlas" case still writes a file, of
        // zero length, and so reaches the parser instead of the not-found path.
        if (c.json) world.writeContent(json, c.json);
        if (c.atlas) world.writeContent(atlas, c.atlas);
        // The comparison below is with the whole log, so lines left by an earlier case would fail
        // this one.
        world.clearLog();
        SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(json, atlas, c.scale);
        if (c.logged == nullptr) {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->getAtlas().pages.at(0).image, "fish.png");
            EXPECT_TRUE(world.logLines().empty());
        } else {
            EXPECT_EQ(node, nullptr);
            // Comparing the full list also proves that a failure is reported once, with no
            // follow-up line from a later stage of the creation.
            EXPECT_EQ(world.logLines(), (std::vector<std::string>{c.logged}));
        }
    }
}

TEST_F(SkeletonAnimationTest, PlaysWhileRunningInTheScene) {
    // The RefPtr keeps the node alive through steps taken while it has no parent, both before it
    // is added and after it is removed.
    const eng::RefPtr<SkeletonAnimation> fish(create());
    fish->setAnimation(0, "normal2", false);
    // Queued behind "normal2", which does not loop, so it takes over once those 0.50390625 s have
    // run out. The returned entry stays valid while queued and is the one that later becomes
    // current.
    TrackEntry* swim = fish->addAnimation(0, "normal", true);
    world.step(8);
    EXPECT_EQ(fish->getCurrent(0)->getTrackTime(), 0.f);  // not in the scene yet

    world.scene()->addChild(fish.get());
    // 32 frames of 1/64 s make 0.5 s, just short of the 0.50390625 s of "normal2", so the first
    // entry is still current.
    world.step(32);
    EXPECT_EQ(fish->getCurrent(0)->getAnimationName(), "normal2");
    world.step(1);
    ASSERT_EQ(fish->getCurrent(0), swim);
    // The 33rd frame brings the track to 0.515625 s. The 0.01171875 s beyond the end of "normal2"
    // is handed to the next entry, so no time is lost at the change.
    EXPECT_EQ(swim->getTrackTime(), 0.01171875f);

    // Removal with clean-up stops the clock; adding it again restarts it.
    fish->removeFromParent();
    world.step(4);
    EXPECT_EQ(swim->getTrackTime(), 0.01171875f);
    world.scene()->addChild(fish.get());
    fish->setTimeScale(5.f);
    world.step(1);
    // The node resumes from the time it had when removed, and one frame now counts as five:
    // 0.01171875 + 0.078125 = 0.08984375 s. That is still inside the 0.25 s of "normal", so no
    // loop end interferes.
    EXPECT_EQ(swim->getTrackTime(), 0.01171875f + 5 * skeltest::kFrame);
    EXPECT_EQ(fish->getTimeScale(), 5.f);
}

TEST_F(SkeletonAnimationTest, SkinsAndMissingAnimations) {
    SkeletonAnimation* chest = create();
    EXPECT_EQ(chest->getSkin(), "");
    EXPECT_TRUE(chest->setSkin("normal"));
    // A refused skin must leave the earlier choice in place, which the next line checks.
    EXPECT_FALSE(chest->setSkin("gold"));
    EXPECT_EQ(chest->getSkin(), "normal");
    EXPECT_TRUE(world.logged("### skeleton setSkin: no skin \"gold\" ###"));

    TrackEntry* idle = chest->setAnimation(0, "normal", true);
    // An unknown name gives null and must not disturb the track: the entry set just before is
    // still current afterwards, compared by pointer.
    EXPECT_EQ(chest->setAnimation(0, "opening", false), nullptr);
    EXPECT_TRUE(world.logged("### skeleton setAnimation: no animation \"opening\" ###"));
    EXPECT_EQ(chest->getCurrent(0), idle);
}

TEST_F(SkeletonAnimationTest, DurationsByName) {
    // Created at scale 2 to show that the scale stretches lengths only; the durations come back as
    // written in the file.
    SkeletonAnimation* fish = create(2.f);
    EXPECT_EQ(fish->findAnimation("open"), 4.f);
    EXPECT_EQ(fish->findAnimation("turn"), 1.f);
    EXPECT_EQ(fish->findAnimation("normal_end"), 0.375f);
    // A missing animation is nullopt and not 0, because 0 is a duration an animation can have, as
    // "end" does in the shared skeleton.
    EXPECT_EQ(fish->findAnimation("swim"), std::nullopt);
    EXPECT_EQ(fish->setAnimation(0, "open", false)->getDuration(), 4.f);
}

TEST_F(SkeletonAnimationTest, BoundsAreValidAfterTheFirstUpdate) {
    SkeletonAnimation* fish = create();
    fish->setPosition(30.f, 40.f);
    // Before any update the box has no size and sits at the node's position.
    EXPECT_EQ(fish->getBoundingBox(), eng::Rect(30, 40, 0, 0));
    fish->update(0.f);
    // The setup box starts at x -20, y 0, so the position (30, 40) moves it to (10, 40).
    EXPECT_EQ(fish->getBoundingBox(), eng::Rect(10, 40, 120, 80));
    // A new animation's box shows from the next update on.
    TrackEntry* open = fish->setAnimation(0, "open", false);
    // Setting the animation alone leaves the old box. After the update, the box of "open" at (-40,
    // -10) lands at (-10, 30).
    EXPECT_EQ(fish->getBoundingBox(), eng::Rect(10, 40, 120, 80));
    // A zero step is enough to refresh the box and leaves the track time at 0.
    fish->update(0.f);
    EXPECT_EQ(fish->getBoundingBox(), eng::Rect(-10, 30, 160, 140));
    EXPECT_EQ(open->getTrackTime(), 0.f);
    // Cleared tracks fall back to the setup box.
    fish->clearTracks();
    EXPECT_EQ(fish->getCurrent(0), nullptr);
    fish->update(skeltest::kFrame);
    EXPECT_EQ(fish->getBoundingBox(), eng::Rect(10, 40, 120, 80));
}

// The box is worked out again only when the current animations change; every way they change counts,
// including a queued entry taking over inside an update and calls made on the state itself.
TEST_F(SkeletonAnimationTest, BoundsFollowEveryChangeOfTheCurrentAnimations) {
    // One node goes through all the cases, so each starts from the tracks the one before left
    // behind. Reordering or removing a case changes what the later ones test.
    SkeletonAnimation* fish = create();
    const eng::Rect setup(-20, 0, 120, 80), open(-40, -10, 160, 140);
    struct Case {
        const char* name;
        void (*change)(SkeletonAnimation&);
        float dt;
        eng::Rect box;
    };
    // The queue cases depend on their times. "normal" has run 2/64 s when "open" is waiting; the
    // next 0.25 s brings it to 0.28125 s, past its loop end at 0.25 s, and "open" takes over
    // within that update. Animations without bounds of their own, such as "normal" and "turn",
    // give the setup box.
    const Case cases[] = {
        {"first update", [](SkeletonAnimation&) {}, 0.f, setup},
        {"normal set", [](SkeletonAnimation& f) { f.setAnimation(0, "normal", true); }, skeltest::kFrame, setup},
        {"open queued, not yet", [](SkeletonAnimation& f) { f.addAnimation(0, "open", false); }, skeltest::kFrame,
         setup},
        {"open takes over in the update", [](SkeletonAnimation&) {}, 0.25f, open},
        {"frames go by", [](SkeletonAnimation&) {}, skeltest::kFrame, open},
        {"open set and replaced between updates",
         [](SkeletonAnimation& f) {
             f.setAnimation(0, "open", false);
             f.setAnimation(0, "turn", false);
         },
         skeltest::kFrame, setup},
        {"open on track 1, on the state", [](SkeletonAnimation& f) { f.getState().setAnimation(1, "open", true); },
         skeltest::kFrame, open},
        {"track 1 cleared on the state", [](SkeletonAnimation& f) { f.getState().clearTrack(1); }, skeltest::kFrame,
         setup},
        {"open set on the state", [](SkeletonAnimation& f) { f.getState().setAnimation(0, "open", false); },
         skeltest::kFrame, open},
        {"normal set on the state", [](SkeletonAnimation& f) { f.getState().setAnimation(0, "normal", true); },
         skeltest::kFrame, setup},
        {"open set and cleared between updates",
         [](SkeletonAnimation& f) {
             f.setAnimation(0, "open", false);
             // This update makes the box of "open" the current one, so the clearing that follows
             // has something to undo. Without it the case would pass even if clearing went
             // unnoticed.
             f.update(0.f);
             f.clearTracks();
         },
         skeltest::kFrame, setup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*fish);
        fish->update(c.dt);
        // Pose bounds are in the skeleton's own space, so the node's position plays no part here.
        EXPECT_EQ(fish->getPoseBounds(), c.box);
    }
}

TEST_F(SkeletonAnimationTest, BoundsFollowTheScaleAndTheNodeTransform) {
    struct Case {
        const char* name;
        float createScale;
        eng::Vec2 position;
        float scaleX, scaleY;
        eng::Vec2 anchor;
        const char* animation;  // "": setup pose
        eng::Rect expected;
    };
    // Setup box: x -20..100, y 0..80. "open": x -40..120, y -10..130.
    const Case cases[] = {
        {"setup pose", 1.f, {0, 0}, 1.f, 1.f, {0, 0}, "", {-20, 0, 120, 80}},
        {"creation scale", 0.5f, {0, 0}, 1.f, 1.f, {0, 0}, "", {-10, 0, 60, 40}},
        {"moved and flipped", 0.5f, {100, 200}, -1.f, 2.f, {0, 0}, "", {50, 200, 60, 80}},
        {"anchor has no effect", 0.5f, {100, 200}, -1.f, 2.f, {0.5f, 0.5f}, "", {50, 200, 60, 80}},
        {"animation box", 1.f, {10, 0}, -1.f, 1.f, {0.5f, 0}, "open", {-110, -10, 160, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* fish = create(c.createScale);
        fish->setPosition(c.position);
        fish->setScale(c.scaleX, c.scaleY);
        fish->setAnchorPoint(c.anchor);
        if (*c.animation) fish->setAnimation(0, c.animation, true);
        fish->update(0.f);
        EXPECT_EQ(fish->getBoundingBox(), c.expected);
    }
}

TEST_F(SkeletonAnimationTest, ChildrenArePlacedFromTheRoot) {
    SkeletonAnimation* fish = create();
    eng::Node* eye = eng::Node::create();
    fish->addChild(eye);
    eye->setPosition(5.f, 6.f);
    fish->setPosition(100.f, 100.f);
    fish->setAnchorPoint({0.5f, 0.5f});
    fish->update(0.f);
    // The child's (5, 6) is added to the node's (100, 100) with no shift for the anchor of 0.5, so
    // attached nodes stay put relative to the skeleton's root.
    EXPECT_EQ(fish->convertToWorldSpace(eye->getPosition()), eng::Vec2(105, 106));
}

TEST_F(SkeletonAnimationTest, ListenerMayRemoveTheNode) {
    // The scene holds the only reference; each listener drops it in the middle of a call.
    struct Case {
        const char* name;
        void (*act)(testkit::World&, SkeletonAnimation*);
    };
    // The cases cover different callers of the listeners. "normal" lasts 0.25 s, or 16 frames, so
    // both the 20 frames and the manual 0.5 s pass its end; the other two end it early.
    const Case cases[] = {
        {"completion during a frame", [](testkit::World& w, SkeletonAnimation*) { w.step(20); }},
        {"end on a replacement", [](testkit::World&, SkeletonAnimation* s) { s->setAnimation(0, "turn", false); }},
        {"end on clearing", [](testkit::World&, SkeletonAnimation* s) { s->clearTracks(); }},
        {"completion in a manual update", [](testkit::World&, SkeletonAnimation* s) { s->update(0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation* fish = create();
        world.scene()->addChild(fish);
        // After this step the scene's reference is the last one. Without it the pending
        // autorelease would keep the node alive and hide a use after destruction.
        world.step(1);  // the creation's autorelease is drained
        fish->setAnimation(0, "normal", false);
        int calls = 0;
        const auto remove = [&calls, fish](TrackEntry*) {
            // One action can fire more than one listener call, so only the first removes the node.
            if (calls++ == 0) fish->removeFromParent();
            // Touches the node after its last outside reference has gone, so the running call must
            // itself keep the node alive until it returns.
            fish->getCurrent(0);  // still alive inside the listener
        };
        fish->setCompleteListener(remove);
        fish->setEndListener(remove);
        c.act(world, fish);
        EXPECT_GE(calls, 1);
        // The raw pointer may dangle by now, so the check goes through the world and not through
        // the node.
        EXPECT_TRUE(world.findAll<SkeletonAnimation>().empty());
    }
}

}  // namespace
