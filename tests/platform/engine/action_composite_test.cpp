// Sequences, spawns and repeats: timing, zero-length members, durations, clones and reverses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"

using namespace eng;

namespace {

// Tests step the director by hand, so time is the sum of the dt values given to frames() and never
// the clock. Each test gets its own scene, and TearDown ends the director even when a test leaves
// an action running.
class ActionCompositeTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture::instance().setEchoToStderr(false);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::getInstance()->end(); }
    // The default of 1/64 s is exact in binary, so sums of frames carry no rounding and the tests
    // can compare positions for equality. The counter goes up before the step, so a call-back in
    // the first step notes frame 1.
    void frames(int n, double dt = 1.0 / 64) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            Director::getInstance()->step(dt);
        }
    }
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // A call-back that notes its name and the frame it ran on.
    CallFunc* mark(const std::string& name) {
        return CallFunc::create([this, name] { events.push_back(name + "@" + std::to_string(frame)); });
    }
    // Steps until the node runs no action; the frame that happened on, or -1 within `limit`.
    int framesUntilIdle(Node* n, double dt, int limit = 1000) {
        // Counts its own steps from 1, whatever the frame counter stands at, though that counter
        // moves on too. An action still running after the last allowed step gives -1.
        for (int i = 1; i <= limit; ++i) {
            frames(1, dt);
            if (n->getNumberOfRunningActions() == 0) return i;
        }
        return -1;
    }

    Scene* scene = nullptr;
    // Tests that run several cases set this back to 0 and clear the events before each case, so
    // that every case can state its frames from 1.
    int frame = 0;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(ActionCompositeTest, SequenceRunsMembersInTurn) {
    Node* n = addNode();
    // Each move covers 64 units in 64 frames, one unit a frame, and the second must not start
    // before the first is done. The whole takes 2 s: after 127 frames it still runs, and frame 128
    // ends it.
    n->runAction(Sequence::create(MoveBy::create(1, {64, 0}), MoveBy::create(1, {0, 64})));
    frames(32);
    EXPECT_EQ(n->getPosition(), Vec2(32, 0));
    frames(32);
    EXPECT_EQ(n->getPosition(), Vec2(64, 0));
    frames(32);
    EXPECT_EQ(n->getPosition(), Vec2(64, 32));
    frames(31);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->getPosition(), Vec2(64, 64));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, AMemberEndingInsideAFrameHandsTheRestOfTheFrameToTheNext) {
    Node* n = addNode();
    n->runAction(Sequence::create(MoveBy::create(0.25f, {16, 0}), MoveBy::create(0.5f, {0, 32})));
    frames(1, 0.375);
    // The first move is complete and the second has had 0.125 s of its 0.5 s.
    EXPECT_EQ(n->getPosition(), Vec2(16, 8));
    // The second frame brings the total to 0.75 s, the exact length of the sequence, so the time
    // carried over from the first frame lets it end here and not one frame later.
    frames(1, 0.375);
    EXPECT_EQ(n->getPosition(), Vec2(16, 32));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, InstantsInASequenceActWhenItsTimeReachesThem) {
    Node* n = addNode();
    // The zero delay between b and c takes no frame of its own, so both run on frame 4. The last
    // call-back stands at the very end of the sequence and must still run before the action is
    // dropped.
    n->runAction(Sequence::create({mark("a"), DelayTime::create(0.5f), mark("b"), DelayTime::create(0), mark("c"),
                                   DelayTime::create(0.25f), mark("d")}));
    EXPECT_TRUE(events.empty()) << "nothing runs inside runAction";
    frames(8, 0.125);
    // At 1/8 s a frame: 0 s is reached on the first step, 0.5 s on the 4th, 0.75 s on the 6th.
    EXPECT_EQ(events, (Events{"a@1", "b@4", "c@4", "d@6"}));
}

TEST_F(ActionCompositeTest, AnInstantRunAloneActsOnTheNextUpdate) {
    struct Case {
        const char* name;
        std::function<Action*(CallFunc*)> make;  // given the call-back
    };
    // All three shapes last 0 s and must behave alike: nothing happens in runAction, the call-back
    // runs on the first step, and the action is gone afterwards.
    const Case cases[] = {
        {"call-back", [](CallFunc* call) { return call; }},
        {"sequence of one call-back", [](CallFunc* call) { return Sequence::create(call); }},
        {"0 s delay then a call-back", [](CallFunc* call) { return Sequence::create(DelayTime::create(0), call); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        frame = 0;
        Node* n = addNode();
        n->runAction(c.make(mark("x")));
        EXPECT_TRUE(events.empty());
        // One step would be enough; the second shows that the call-back does not run again.
        frames(2);
        EXPECT_EQ(events, (Events{"x@1"}));
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionCompositeTest, InstantKindsActOnTheirTarget) {
    Node* n = addNode();
    auto* note = CallFuncN::create([this](Node* t) { events.push_back(t->isVisible() ? "shown" : "hidden"); });
    n->runAction(Sequence::create({Place::create({7, 8}), Hide::create(), DelayTime::create(0.25f),
                                   ToggleVisibility::create(), DelayTime::create(0.25f), ToggleVisibility::create(),
                                   note, Show::create()}));
    // Place and Hide stand before the first delay, so one step does both.
    frames(1);
    EXPECT_EQ(n->getPosition(), Vec2(7, 8));
    EXPECT_FALSE(n->isVisible());
    // With the first frame this makes 16 frames, or 0.25 s, where the first toggle turns hidden
    // into shown.
    frames(15);
    EXPECT_TRUE(n->isVisible());
    // Frame 32 is 0.5 s. The second toggle, the note and Show all fall in that one step and must
    // run in list order.
    frames(16);
    // The second toggle hid it again just before the call-back; then it was shown.
    EXPECT_EQ(events, (Events{"hidden"}));
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, ASingleZeroDelayWaitsOneUpdate) {
    Node* n = addNode();
    // Even with no length the delay counts as running until an update has seen it; it is not
    // finished inside runAction.
    n->runAction(DelayTime::create(0));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, SplitCompositesEndOnTheSameFrameAsOneDelayOfTheirLength) {
    struct Shape {
        const char* name;
        std::function<Action*()> make;
    };
    // Each shape adds up to 3 s by another route: nesting, zero-length members, a spawn, a repeat
    // or an ease. Time handed from member to member must not gather so much rounding that a split
    // shape ends a frame later than the plain delay.
    const Shape shapes[] = {
        {"3 s delay", [] { return DelayTime::create(3); }},
        {"2 s + 1 s", [] { return Sequence::create(DelayTime::create(2), DelayTime::create(1)); }},
        {"0.5 s + 1.5 s, then 1 s",
         [] {
             // The outer sequence sees a first member of 0.5 + 1.5 = 2 s and a second of 1 s.
             return Sequence::create(Sequence::create(DelayTime::create(0.5f), DelayTime::create(1.5f)),
                                     DelayTime::create(1));
         }},
        {"1 s + 0 s + 2 s + call", [] {
             // The zero delay and the call-back without a function add members but no time, so the
             // end stays at 3 s.
             return Sequence::create(DelayTime::create(1), DelayTime::create(0), DelayTime::create(2),
                                     CallFunc::create(nullptr));
         }},
        {"spawn of 3 s and 1 s + 1 s",
         [] {
             // The second member is done after 2 s; the 3 s delay decides when the spawn ends.
             return Spawn::create(DelayTime::create(3), Sequence::create(DelayTime::create(1), DelayTime::create(1)));
         }},
        {"1 s three times", [] { return Repeat::create(DelayTime::create(1), 3); }},
        {"eased 2 s + 1 s",
         [] { return EaseSineInOut::create(Sequence::create(DelayTime::create(2), DelayTime::create(1))); }},
    };
    struct Step {
        double dt;
        int expectedFrame;
    };
    // 1/50 and 0.12 round to floats a hair below their value: the rounding slack still ends on the frame.
    const Step steps[] = {{1.0 / 64, 192}, {1.0 / 60, 180}, {0.125, 24}, {0.1, 30},
                          {1.0 / 30, 90},  {1.0 / 50, 150}, {0.12, 25}, {0.3, 10}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dt);
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(shape.name);
            Node* n = addNode();
            n->runAction(shape.make());
            // The expected frame is 3 s divided by the step: 3 * 64 = 192 frames, 3 * 60 = 180, or
            // 3 / 0.12 = 25.
            EXPECT_EQ(framesUntilIdle(n, s.dt), s.expectedFrame);
            n->removeFromParent();
        }
    }
}

TEST_F(ActionCompositeTest, ACallBetweenMembersRunsOnTheFrameAStandaloneDelayEnds) {
    const double steps[] = {1.0 / 64, 1.0 / 60, 0.1, 1.0 / 50, 0.12};
    for (double dt : steps) {
        SCOPED_TRACE(dt);
        events.clear();
        frame = 0;
        Node* a = addNode();
        Node* b = addNode();
        // The call-back on this node is followed by another wait, while on the other node it ends
        // the sequence. Both stand at 2 s and must run on the same frame for every step length.
        a->runAction(Sequence::create(DelayTime::create(2), mark("call"), DelayTime::create(1)));
        b->runAction(Sequence::create(DelayTime::create(2), mark("delay")));
        // Even the shortest step, 1/64 s, makes 200 frames last 3.125 s, which is enough for the 3
        // s sequence.
        frames(200, dt);
        // An assertion that stops the test, because the next line reads both entries.
        ASSERT_EQ(events.size(), 2u);
        // Compares from the @ on, so the names drop out and just the frame numbers have to agree.
        EXPECT_EQ(events[0].substr(events[0].find('@')), events[1].substr(events[1].find('@')));
        a->removeFromParent();
        b->removeFromParent();
    }
}

TEST_F(ActionCompositeTest, SpawnLastsAsLongAsItsLongestMember) {
    Node* n = addNode();
    // The members last 1 s, 0.25 s and 0.5 s, so they finish on frames 64, 16 and 32, and the
    // spawn goes on until the longest is done.
    n->runAction(Spawn::create(MoveBy::create(1, {64, 0}), Sequence::create(DelayTime::create(0.25f), mark("x")),
                               FadeOut::create(0.5f)));
    frames(16);
    EXPECT_EQ(events, (Events{"x@16"}));
    frames(16);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(n->getPositionX(), 32);
    n->setOpacity(200);  // the finished fade no longer touches the node
    // Now at frame 63, one short of 1 s: the spawn still runs for the sake of the move alone.
    frames(31);
    EXPECT_EQ(n->getOpacity(), 200);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->getPositionX(), 64);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, RepeatRunsTheActionNTimesInAll) {
    Node* n = addNode();
    // Three runs of 0.25 s take 48 frames. The call-back is the last member of each run, so it
    // notes frames 16, 32 and 48, the last of them on the step that ends the repeat.
    n->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {8, 0}), mark("r")), 3));
    frames(8);
    EXPECT_EQ(n->getPositionX(), 4);
    frames(40);
    // By-actions go on from where the previous run ended.
    EXPECT_EQ(n->getPositionX(), 24);
    EXPECT_EQ(events, (Events{"r@16", "r@32", "r@48"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, ZeroLengthRepeatsAllActOnTheFirstStep) {
    Node* n = addNode();
    // With no length there is no time to spread the runs over, so all of them happen in one step.
    // The zero delay in the second repeat does not hold its runs apart either.
    n->runAction(Repeat::create(mark("r"), 3));
    n->runAction(Repeat::create(Sequence::create(mark("s"), DelayTime::create(0)), 2));
    // The two further steps show that neither repeat acts again.
    frames(3);
    EXPECT_EQ(events, (Events{"r@1", "r@1", "r@1", "s@1", "s@1"}));
}

TEST_F(ActionCompositeTest, RepeatForeverCarriesTheTimePastEachEnd) {
    Node* n = addNode();
    // Frame 3 reaches 0.375 s, so 0.075 s goes over to the next run. If each run started from
    // zero, the call-back would come every third frame.
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.3f), mark("t"))));
    frames(10, 0.125);
    // Ends at 0.3, 0.6, 0.9 and 1.2 s: frames 3, 5, 8 and 10 (not every third frame).
    EXPECT_EQ(events, (Events{"t@3", "t@5", "t@8", "t@10"}));
    // In all 1010 frames of 0.125 s make 126.25 s, in which 420 runs of 0.3 s end; 4 of them were
    // counted above.
    frames(1000, 0.125);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(events.size(), 4u + 416u);  // 126.25 s / 0.3 s
}

TEST_F(ActionCompositeTest, RepeatForeverOfAZeroLengthActionRunsOncePerFrame) {
    Node* n = addNode();
    // A run without length uses up no time, so time can never end the loop inside a step. One run
    // a step is the rule that keeps the update finite, unlike Repeat, which does all its runs at
    // once.
    n->runAction(RepeatForever::create(mark("f")));
    frames(3);
    EXPECT_EQ(events, (Events{"f@1", "f@2", "f@3"}));
}

TEST_F(ActionCompositeTest, EasesReshapeCompositesAsAWhole) {
    Node* n = addNode();
    // Ease-in rate 2: at half time the whole sequence is a quarter through.
    n->runAction(EaseIn::create(Sequence::create(MoveBy::create(0.5f, {32, 0}), mark("mid"),
                                                 MoveBy::create(0.5f, {0, 32})),
                                2));
    // Half time squared is 0.25, so the inner sequence stands at 0.25 s and its first move is half
    // done.
    frames(32);
    EXPECT_EQ(n->getPosition(), Vec2(16, 0));
    // The call-back stands at 0.5 s of inner time, which the squared curve reaches at about 0.707
    // s, on frame 46.
    EXPECT_TRUE(events.empty());
    frames(16);
    // 0.75 eased to 0.5625: the second move is 1/8 through.
    EXPECT_EQ(n->getPosition(), Vec2(32, 4));
    EXPECT_EQ(events.size(), 1u);
    frames(16);
    EXPECT_EQ(n->getPosition(), Vec2(32, 32));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionCompositeTest, AnOvershootingEaseOverASequenceActsOnEachInstantOnce) {
    Node* n = addNode();
    // The ease first reaches the full value at about 0.37 s, which is frame 24, then goes beyond
    // it and comes back by 1 s. The end call-back runs at that first crossing and must not run
    // again on the way back, and the move must still finish on 100.
    n->runAction(EaseBackOut::create(Sequence::create(mark("start"), MoveBy::create(1, {100, 0}), mark("end"))));
    frames(64);
    EXPECT_EQ(n->getPositionX(), 100);
    EXPECT_EQ(events, (Events{"start@1", "end@24"}));
}

TEST_F(ActionCompositeTest, DurationsOfBuiltActions) {
    struct Case {
        const char* name;
        FiniteTimeAction* action;
        float duration;
    };
    // Worked values: 0.5 + 1.5 + 0 = 2 s for the sequence, the longer of 0.5 s and 1 + 0.25 s for
    // the spawn, and 3 * (0.25 + 0.5) = 2.25 s for the repeat.
    const Case cases[] = {
        {"sequence sums", Sequence::create(DelayTime::create(0.5f), MoveBy::create(1.5f, {}), Hide::create()), 2.f},
        {"spawn takes the longest",
         Spawn::create(FadeIn::create(0.5f), Sequence::create(DelayTime::create(1), ScaleTo::create(0.25f, 2))),
         1.25f},
        {"repeat multiplies", Repeat::create(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.5f)), 3),
         2.25f},
        {"an ease lasts as its action", EaseSineIn::create(Spawn::create(DelayTime::create(0.4f))), 0.4f},
        {"instants take no time", Sequence::create(CallFunc::create(nullptr), Show::create()), 0.f},
        {"a clone keeps the length", Sequence::create(DelayTime::create(0.3f), DelayTime::create(0.6f))->clone(),
         0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.action, nullptr);
        // Compared with a float tolerance, since a sum such as 0.3 + 0.6 need not be the exact
        // float 0.9.
        EXPECT_FLOAT_EQ(c.action->getDuration(), c.duration);
    }
}

TEST_F(ActionCompositeTest, ACloneRunsLikeTheOriginalAndIndependently) {
    Node* a = addNode();
    Node* b = addNode();
    auto* original = Sequence::create(MoveBy::create(0.5f, {32, 0}), mark("done"), JumpBy::create(0.5f, {0, 0}, 8, 1));
    original->setTag(7);
    a->runAction(original);
    frames(16);
    // The clone is taken 16 frames into the original's run and must still start from the
    // beginning, with none of the progress and without the tag.
    Action* copy = original->clone();
    EXPECT_EQ(copy->getTag(), kInvalidTag);
    b->runAction(copy);
    // The original has now had 32 frames and finished its first move; the clone has had 16 and is
    // halfway through its own.
    frames(16);
    EXPECT_EQ(a->getPosition(), Vec2(32, 0));
    EXPECT_EQ(b->getPosition(), Vec2(16, 0));
    // Frame 80 is 64 frames after the clone started, so both have ended. The jump has no distance
    // and lands where it began, which leaves both nodes at (32, 0).
    frames(48);
    EXPECT_EQ(a->getPosition(), Vec2(32, 0));
    EXPECT_EQ(b->getPosition(), Vec2(32, 0));
    // Both copies call the same function, so their notes land in one list, 16 frames apart.
    EXPECT_EQ(events, (Events{"done@32", "done@48"}));
}

TEST_F(ActionCompositeTest, ReversesPlayTheMotionBackwards) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        Vec2 halfway;  // of the reverse, run right after the action from (0, 0)
    };
    // Each action lasts 0.5 s. The reversed sequence also turns the order round: it takes back the
    // y move first, so halfway leaves (32, 0). The reversed spawn starts both members together, so
    // its short y move is already undone halfway while x is at 16.
    const Case cases[] = {
        {"move by", [] { return MoveBy::create(0.5f, {32, 16}); }, {16, 8}},
        {"jump by", [] { return JumpBy::create(0.5f, {32, 0}, 10, 1); }, {16, 10}},
        // The reversed curve passes through the same middle point.
        {"bezier by", [] { return BezierBy::create(0.5f, {{0, 64}, {64, 64}, {64, 0}}); }, {32, 48}},
        {"sequence", [] { return Sequence::create(MoveBy::create(0.25f, {32, 0}), MoveBy::create(0.25f, {0, 32})); },
         {32, 0}},
        {"spawn", [] { return Spawn::create(MoveBy::create(0.5f, {32, 0}), MoveBy::create(0.25f, {0, 32})); },
         {16, 0}},
        {"repeat", [] { return Repeat::create(MoveBy::create(0.125f, {8, 0}), 4); }, {16, 0}},
        {"eased move", [] { return EaseSineInOut::create(MoveBy::create(0.5f, {0, 20})); }, {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        ActionInterval* forward = c.make();
        // The reverse is made before the forward action has run, so it must come from how the
        // action was built and not from where the node ends up.
        ActionInterval* back = forward->reverse();
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->getDuration(), forward->getDuration());
        n->runAction(Sequence::create(forward, back));
        // The first 32 frames play the action and 16 more bring its reverse to the middle. The
        // last 16 frames below must bring the node back to where it started.
        frames(48);
        EXPECT_NEAR(n->getPositionX(), c.halfway.x, 1e-4f);
        EXPECT_NEAR(n->getPositionY(), c.halfway.y, 1e-4f);
        frames(16);
        EXPECT_NEAR(n->getPositionX(), 0, 1e-4f);
        EXPECT_NEAR(n->getPositionY(), 0, 1e-4f);
        n->removeFromParent();
    }
}

TEST_F(ActionCompositeTest, ReversesOfPropertyAndInstantKinds) {
    Node* n = addNode();
    n->setScale(2);
    n->setRotation(10);
    // The reverses scale by 1/4 (2 becomes 0.5), turn by -90 (10 becomes -80), fade out instead of
    // in, and hide instead of show.
    n->runAction(Spawn::create(ScaleBy::create(0.25f, 4)->reverse(), RotateBy::create(0.25f, 90)->reverse(),
                               FadeIn::create(0.25f)->reverse(), Show::create()->reverse()));
    frames(16);
    EXPECT_EQ(n->getScale(), 0.5f);
    EXPECT_EQ(n->getRotation(), -80);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_FALSE(n->isVisible());
}

TEST_F(ActionCompositeTest, KindsWithoutAReverseAreLoggedAndGiveNull) {
    LogCapture::instance().clear();
    EXPECT_EQ(MoveTo::create(1, {})->reverse(), nullptr);
    // One member without a reverse is enough to refuse the whole sequence, although MoveBy alone
    // has one.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {}), ScaleTo::create(1, 2))->reverse(), nullptr);
    EXPECT_EQ(EaseSineOut::create(TintTo::create(1, 0, 0, 0))->reverse(), nullptr);
    // At least three, not exactly three: a composite may log its own refusal besides that of the
    // member inside it.
    EXPECT_GE(LogCapture::instance().count("### action:"), 3u);
}

TEST_F(ActionCompositeTest, BadListsAreRefused) {
    LogCapture::instance().clear();
    DelayTime* d = DelayTime::create(1);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // A null with an action after it is an error, unlike the trailing null further down.
    EXPECT_EQ(Sequence::create(nullptr, d), nullptr);
    // The same action object may not stand twice in one spawn.
    EXPECT_EQ(Spawn::create(d, d), nullptr);
    EXPECT_EQ(Repeat::create(d, 0), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    // Exactly one message for each of the five refusals above. The delay they were given is still
    // good for use in the sequence below.
    EXPECT_EQ(LogCapture::instance().count("### action:"), 5u);
    // A trailing null ends the list, as in the engine's variadic create.
    Sequence* s = Sequence::create(d, DelayTime::create(2), nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getActionCount(), 2u);
    EXPECT_EQ(s->getDuration(), 3.f);
}

TEST_F(ActionCompositeTest, ASequenceStoppedAndRunAgainByItsOwnCallBackStartsOver) {
    // A call-back that restarts the very sequence it belongs to, on the same node, in that sequence's update.
    Node* n = addNode();
    // Keeps the sequence alive when stopAllActions lets go of it in the middle of its own update.
    // The call-back captures this variable by reference because it is filled after the call-back
    // has been made.
    RefPtr<Sequence> again;
    int calls = 0;
    again = RefPtr<Sequence>(Sequence::create({MoveBy::create(0.25f, {16, 0}), CallFunc::create([&] {
                                                  // Lets the second pass go on to its last move;
                                                  // without this the sequence would restart for ever.
                                                  if (++calls > 1) return;
                                                  // From here the first pass is over: its second move
                                                  // must not happen, although its update is still on
                                                  // the call stack.
                                                  n->stopAllActions();
                                                  n->runAction(again.get());
                                              }),
                                              MoveBy::create(0.25f, {0, 16})}));
    n->runAction(again.get());
    // More than 0 means that the node became idle within the step limit; the exact frame is left
    // open.
    EXPECT_GT(framesUntilIdle(n, 0.125), 0);
    EXPECT_EQ(calls, 2);
    // The first pass's move, then the whole sequence once more.
    EXPECT_EQ(n->getPosition(), Vec2(32, 16));
}

// Waits are left alone until they end; what comes after them must still happen on the right frame.
TEST_F(ActionCompositeTest, WaitsInCompositesKeepTheirPlaceInTime) {
    struct Run {
        int frames;
        double dt;
    };
    struct Case {
        const char* name;
        std::function<Action*()> make;
        std::vector<Run> runs;
        Events events;
        float x;       // the node's x at the end
        bool running;  // still running at the end
    };
    const Case cases[] = {
        {"a wait as the last member",
         [this] {
             // 31 frames are one short of the 0.5 s total, so the last wait must still hold the
             // sequence open although nothing is left to do in it.
             return Sequence::create(MoveBy::create(0.25f, {16, 0}), mark("moved"), DelayTime::create(0.25f));
         },
         {{31, 1.0 / 64}},
         {"moved@16"},
         16,
         true},
        {"a wait as the last member, to its end",
         [this] {
             // The same sequence with one frame more: the wait is over and the action is gone.
             return Sequence::create(MoveBy::create(0.25f, {16, 0}), mark("moved"), DelayTime::create(0.25f));
         },
         {{32, 1.0 / 64}},
         {"moved@16"},
         16,
         false},
        {"waits of zero length between calls and a move",
         [this] {
             // The call-back z comes at 0.125 s, frame 8, and the move runs from there to 0.25 s,
             // frame 16. The zero waits on both sides of z shift neither.
             return Sequence::create(DelayTime::create(0.125f), DelayTime::create(0), mark("z"),
                                     DelayTime::create(0), MoveBy::create(0.125f, {8, 0}), mark("m"));
         },
         {{20, 1.0 / 64}},
         {"z@8", "m@16"},
         8,
         false},
        {"a zero wait first",
         [this] { return Sequence::create(DelayTime::create(0), mark("first")); },
         {{2, 1.0 / 64}},
         {"first@1"},
         0,
         false},
        {"repeated waits around a call",
         [this] {
             // One run is 0.5 s, or 32 frames, with the call-back in its middle: frames 16, 48 and
             // 80. The wait that ends one run and the wait that starts the next lie between two
             // calls.
             return RepeatForever::create(
                 Sequence::create(DelayTime::create(0.25f), mark("w"), DelayTime::create(0.25f)));
         },
         {{96, 1.0 / 64}},
         {"w@16", "w@48", "w@80"},
         0,
         true},
        {"repeated waits only",
         [] {
             // Nothing in here can be seen from outside, yet the repeat must go on past the end of
             // each 0.5 s run.
             return RepeatForever::create(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.25f)));
         },
         {{96, 1.0 / 64}},
         {},
         0,
         true},
        {"a long frame across two waits",
         [this] {
             // Eight frames make 0.125 s and the long one brings the total to 1.375 s. That one
             // step passes both waits, runs both call-backs in order and gives the remaining 0.375
             // s to the move, which makes 24 of its 64 units.
             return Sequence::create(DelayTime::create(0.5f), mark("a"), DelayTime::create(0.5f), mark("b"),
                                     MoveBy::create(1, {64, 0}));
         },
         {{8, 1.0 / 64}, {1, 1.25}},
         {"a@9", "b@9"},
         24,
         true},
        {"frames of changing length in a wait before a move",
         [] {
             // The time is 4/32 + 0.25 + 2/16 = 0.5 s. The wait ends inside the 0.25 s frame,
             // whose second half already belongs to the move, so the move has had 0.25 s of its
             // 0.5 s and stands at 16.
             return Sequence::create(DelayTime::create(0.25f), MoveBy::create(0.5f, {32, 0}));
         },
         {{4, 1.0 / 32}, {1, 0.25}, {2, 1.0 / 16}},
         {},
         16,
         true},
        {"waits in a spawn",
         [this] {
             // The waits of 0.25 s and 0 s end early and must not end the spawn: after 16 frames
             // the move is half done and still running.
             return Spawn::create(DelayTime::create(0.25f), Sequence::create(DelayTime::create(0.125f), mark("s")),
                                  MoveBy::create(0.5f, {32, 0}), DelayTime::create(0));
         },
         {{16, 1.0 / 64}},
         {"s@8"},
         16,
         true},
        {"a spawn of waits in a sequence",
         [this] {
             // The spawn lasts as long as its longer wait, so the call-back comes on frame 16 and
             // not on frame 8. The move then has 8 of its 16 frames.
             return Sequence::create(Spawn::create(DelayTime::create(0.25f), DelayTime::create(0.125f)),
                                     mark("after"), MoveBy::create(0.25f, {16, 0}));
         },
         {{24, 1.0 / 64}},
         {"after@16"},
         8,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The events and the frame counter are shared by the whole test, so both start afresh for
        // each case.
        events.clear();
        frame = 0;
        Node* n = addNode();
        n->runAction(c.make());
        for (const Run& run : c.runs) frames(run.frames, run.dt);
        EXPECT_EQ(events, c.events);
        // Exact equality works because the times and distances in the table are exact binary
        // fractions.
        EXPECT_EQ(n->getPositionX(), c.x);
        EXPECT_EQ(n->getNumberOfRunningActions(), c.running ? 1u : 0u);
        n->removeFromParent();
    }
}
