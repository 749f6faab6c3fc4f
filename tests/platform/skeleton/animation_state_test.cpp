// Track timing: queue switches with carried time, loop completions, delays, time scales, mixes, listener order.
#include "skeleton/animation_state.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "skeleton_fixture.h"

using namespace skel;
using skeltest::kFrame;

namespace {

SkeletonData fixtureData() {
    std::string error;
    std::optional<SkeletonData> data = SkeletonData::parse(skeltest::kSkeletonJson, 1.f, error);
    EXPECT_TRUE(data.has_value()) << error;
    return data.value_or(SkeletonData());
}

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() : data(fixtureData()), state(data) { events.attach(state); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) state.update(kFrame);
    }
    std::string currentName(int track = 0) const {
        const TrackEntry* e = state.getCurrent(track);
        return e ? e->getAnimationName() : "(none)";
    }

    SkeletonData data;
    AnimationState state;
    skeltest::EventLog events;
};

TEST_F(AnimationStateTest, QueuedEntryTakesOverOnTheFrameTheCurrentEnds) {
    struct Case {
        const char* name;
        const char* first;
        float firstScale;
        float nextScale;
        int framesBefore;  // frames still on the first entry
        float carried;     // track time of the queued entry on the switching frame
    };
    const Case cases[] = {
        // 0.50390625 s ends between frames 32 and 33: 33/64 - 0.50390625 is carried.
        {"ends between frames", "normal2", 1.f, 1.f, 32, 0.01171875f},
        {"ends on a frame", "normal", 1.f, 1.f, 15, 0.f},
        // 17 frames at ×2 run 0.53125 s of track time: 0.02734375 past the end, 0.013671875 s, ×0.5.
        {"carried through both time scales", "normal2", 2.f, 0.5f, 16, 0.0068359375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.clearTracks();
        state.setAnimation(0, c.first, false)->setTimeScale(c.firstScale);
        TrackEntry* next = state.addAnimation(0, "normal", true, 0.f);
        ASSERT_NE(next, nullptr);
        next->setTimeScale(c.nextScale);
        frames(c.framesBefore);
        EXPECT_EQ(currentName(), c.first);
        frames(1);
        EXPECT_EQ(state.getCurrent(0), next);
        EXPECT_EQ(next->getTrackTime(), c.carried);
        EXPECT_TRUE(next->isLooping());
    }
}

TEST_F(AnimationStateTest, MixReportsABlendButDoesNotDelayTheSwitch) {
    struct Case {
        const char* name;
        float pairMix;     // < 0: no mix set for the pair
        float defaultMix;  // < 0: no default set
        float expected;
    };
    const Case cases[] = {
        {"no mix", -1.f, -1.f, 0.f},
        {"pair mix", 0.4f, -1.f, 0.4f},
        {"default mix", -1.f, 0.2f, 0.2f},
        {"pair mix wins over the default", 0.4f, 0.2f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState fresh(data);
        if (c.pairMix >= 0.f) fresh.setMix("normal2", "normal", c.pairMix);
        if (c.defaultMix >= 0.f) fresh.setDefaultMix(c.defaultMix);
        fresh.setAnimation(0, "normal2", false);
        TrackEntry* next = fresh.addAnimation(0, "normal", true, 0.f);
        for (int i = 0; i < 32; ++i) fresh.update(kFrame);
        EXPECT_EQ(fresh.getCurrent(0)->getAnimationName(), "normal2");
        fresh.update(kFrame);
        ASSERT_EQ(fresh.getCurrent(0), next);
        EXPECT_EQ(next->getTrackTime(), 0.01171875f);
        EXPECT_FLOAT_EQ(next->getMixDuration(), c.expected);
        EXPECT_EQ(next->isMixing(), c.expected > 0.01171875f);
    }
    // Replacing by hand takes the pair's mix too.
    state.setMix("normal", "turn", 0.4f);
    state.setAnimation(0, "normal", true);
    EXPECT_FLOAT_EQ(state.setAnimation(0, "turn", false)->getMixDuration(), 0.4f);
}

TEST_F(AnimationStateTest, QueuedAfterALoopStartsAtTheEndOfTheRunningLoop) {
    // The current loop's speed may change after queueing, as when a swim is hurried to its end.
    for (const float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        state.setAnimation(0, "normal", true);
        frames(24);  // 0.375 s: in the second loop
        TrackEntry* next = state.addAnimation(0, "normal_end", false, 0.f);
        EXPECT_EQ(next->getDelay(), 0.5f);
        state.getCurrent(0)->setTimeScale(speed);
        const int framesToEnd = static_cast<int>(8 / speed);
        frames(framesToEnd - 1);
        EXPECT_EQ(currentName(), "normal");
        frames(1);
        EXPECT_EQ(state.getCurrent(0), next);
        EXPECT_EQ(next->getTrackTime(), 0.f);
    }
}

TEST_F(AnimationStateTest, QueueStartPoints) {
    // After an entry that already ran past its end: the next update.
    state.setAnimation(0, "normal", false);
    frames(20);
    TrackEntry* late = state.addAnimation(0, "turn", false, 0.f);
    EXPECT_EQ(late->getDelay(), 20 * kFrame);
    frames(1);
    EXPECT_EQ(state.getCurrent(0), late);
    EXPECT_EQ(late->getTrackTime(), kFrame);

    // A positive delay counts from the end; an entry queued behind a queued one counts from its end.
    state.setAnimation(0, "normal", false);
    TrackEntry* delayed = state.addAnimation(0, "normal_end", false, 0.125f);
    TrackEntry* third = state.addAnimation(0, "turn", false, 0.f);
    EXPECT_EQ(delayed->getDelay(), 0.375f);
    EXPECT_EQ(third->getDelay(), 0.375f);
    frames(23);
    EXPECT_EQ(currentName(), "normal");
    frames(1);
    EXPECT_EQ(state.getCurrent(0), delayed);
    frames(24);
    EXPECT_EQ(state.getCurrent(0), third);

    // On an empty track the entry is current at once but waits out its delay.
    TrackEntry* waiting = state.addAnimation(1, "turn", false, 0.125f);
    EXPECT_EQ(state.getCurrent(1), waiting);
    frames(8);
    EXPECT_EQ(waiting->getTrackTime(), 0.f);
    frames(1);
    EXPECT_EQ(waiting->getTrackTime(), kFrame);
}

TEST_F(AnimationStateTest, CompleteFiresOnTheFrameEachLoopEnds) {
    int completes = 0;
    state.setCompleteListener([&](TrackEntry*) { ++completes; });
    state.setAnimation(0, "normal", true);  // 0.25 s = 16 frames
    frames(15);
    EXPECT_EQ(completes, 0);
    frames(1);
    EXPECT_EQ(completes, 1);
    frames(48);
    EXPECT_EQ(completes, 4);
    EXPECT_EQ(state.getCurrent(0)->getTrackTime(), 1.f);

    // A single entry completes once and stays on its last frame.
    completes = 0;
    TrackEntry* once = state.setAnimation(0, "normal2", false);
    frames(32);
    EXPECT_FALSE(once->isComplete());
    frames(1);
    EXPECT_TRUE(once->isComplete());
    frames(100);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(state.getCurrent(0), once);

    // An empty animation completes on its first update.
    completes = 0;
    state.setAnimation(0, "end", false);
    state.update(0.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(AnimationStateTest, ListenersRunInTheOrderOfTheChanges) {
    state.setAnimation(0, "normal", true);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"start:normal"}));
    state.setAnimation(0, "normal2", false);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"end:normal", "start:normal2"}));
    state.addAnimation(0, "normal", true, 0.f);
    EXPECT_TRUE(events.take().empty());
    frames(33);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"complete:normal2", "end:normal2", "start:normal"}));

    // Entries still queued are dropped without calls; tracks end in ascending order.
    state.setAnimation(1, "turn", false);
    state.addAnimation(0, "open", false, 0.f);
    events.take();
    state.clearTracks();
    EXPECT_EQ(events.take(), (std::vector<std::string>{"end:normal", "end:turn"}));
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(state.getCurrent(1), nullptr);
    frames(64);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(AnimationStateTest, ListenerMayReplaceTheAnimation) {
    state.setCompleteListener([&](TrackEntry* e) {
        events.lines.push_back("complete:" + e->getAnimationName());
        state.setAnimation(0, "turn", false);
    });
    state.setAnimation(0, "normal", false);
    events.take();
    frames(16);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"complete:normal", "end:normal", "start:turn"}));
    EXPECT_EQ(currentName(), "turn");
    EXPECT_EQ(state.getCurrent(0)->getTrackTime(), 0.f);
}

// The loop count of a step's two ends decides a completion, backwards and far out too.
TEST_F(AnimationStateTest, LoopCompletionsOnLongBackwardAndFarSteps) {
    struct Step {
        float dt;
        float entryScale;
        int completes;  // completions after this step, in all
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // "normal" loops every 0.25 s.
    const Case cases[] = {
        {"four loops in one step complete once", {{1.f, 1.f, 1}}},
        {"backwards within the loop", {{0.1f, 1.f, 0}, {0.05f, -1.f, 0}}},
        {"backwards past the start, then forwards over it again",
         {{0.05f, 1.f, 0}, {0.1f, -1.f, 0}, {0.1f, 1.f, 1}}},
        {"backwards through a whole loop end", {{0.3f, 1.f, 1}, {0.1f, -1.f, 1}, {0.1f, 1.f, 2}}},
        {"far beyond any frame count", {{1.f, 1e9f, 1}, {1.f, 1e9f, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int completes = 0;
        state.setCompleteListener([&](TrackEntry*) { ++completes; });
        TrackEntry* swim = state.setAnimation(0, "normal", true);
        for (const Step& step : c.steps) {
            swim->setTimeScale(step.entryScale);
            state.update(step.dt);
            EXPECT_EQ(completes, step.completes) << "track time " << swim->getTrackTime();
        }
    }
}

TEST_F(AnimationStateTest, TimeScales) {
    TrackEntry* swim = state.setAnimation(0, "normal", true);
    state.setTimeScale(5.f);
    frames(8);
    EXPECT_EQ(swim->getTrackTime(), 0.625f);
    EXPECT_EQ(state.getTimeScale(), 5.f);
    state.setTimeScale(1.f);
    frames(8);
    EXPECT_EQ(swim->getTrackTime(), 0.75f);

    // An entry scale of duration / t plays the animation through in t seconds.
    int completes = 0;
    state.setCompleteListener([&](TrackEntry*) { ++completes; });
    TrackEntry* turn = state.setAnimation(0, "turn", false);
    turn->setTimeScale(turn->getDuration() / 0.5f);
    frames(31);
    EXPECT_EQ(completes, 0);
    frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(turn->getTrackTime(), 1.f);
}

TEST_F(AnimationStateTest, BadCallsChangeNothing) {
    struct Case {
        const char* name;
        TrackEntry* (*call)(AnimationState&);
    };
    const Case cases[] = {
        {"set a missing animation", [](AnimationState& s) { return s.setAnimation(0, "swim", true); }},
        {"queue a missing animation", [](AnimationState& s) { return s.addAnimation(0, "swim", true, 0.f); }},
        {"set on a negative track", [](AnimationState& s) { return s.setAnimation(-1, "normal", true); }},
        {"queue on a track past the last", [](AnimationState& s) {
             return s.addAnimation(AnimationState::kMaxTracks, "normal", true, 0.f);
         }},
    };
    TrackEntry* current = state.setAnimation(0, "normal2", false);
    TrackEntry* queued = state.addAnimation(0, "normal", true, 0.f);
    frames(4);
    events.take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture::instance().clear();
        EXPECT_EQ(c.call(state), nullptr);
        EXPECT_EQ(eng::LogCapture::instance().count("###"), 1u);
        EXPECT_EQ(state.getCurrent(0), current);
        EXPECT_EQ(current->getTrackTime(), 4 * kFrame);
        EXPECT_TRUE(events.take().empty());
    }
    // The queue is untouched too.
    frames(29);
    EXPECT_EQ(state.getCurrent(0), queued);

    // Mixes naming a missing animation or with a negative duration are refused.
    eng::LogCapture::instance().clear();
    state.setMix("normal", "swim", 0.4f);
    state.setMix("normal", "turn", -1.f);
    state.setDefaultMix(-0.5f);
    EXPECT_EQ(eng::LogCapture::instance().count("###"), 3u);
    EXPECT_EQ(state.getMix("normal", "turn"), 0.f);
}

TEST_F(AnimationStateTest, ClearTrackLeavesTheOthers) {
    state.setAnimation(0, "normal", true);
    state.setAnimation(1, "turn", true);
    events.take();
    state.clearTrack(0);
    state.clearTrack(7);  // never used: nothing happens
    EXPECT_EQ(events.take(), (std::vector<std::string>{"end:normal"}));
    EXPECT_EQ(state.getCurrent(0), nullptr);
    frames(2);
    EXPECT_EQ(state.getCurrent(1)->getTrackTime(), 2 * kFrame);
}

}  // namespace
