// The action manager: start order, call-backs that change the tree or the actions, clean-up, counts, pausing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"

using namespace eng;

namespace {

using Events = std::vector<std::string>;

// Counts its destruction, so tests see exactly when the manager lets go of it.
class Tracked : public Node {
public:
    // The counter is set after construction, and the destructor writes through it without a null
    // check, so a node of this type must come from here. The int must outlive the node; the tests
    // pass the fixture's own `deaths`.
    static Tracked* create(int* deaths) {
        Tracked* t = createAutoreleased<Tracked>();
        t->deaths_ = deaths;
        return t;
    }
    ~Tracked() override { ++*deaths_; }

private:
    int* deaths_ = nullptr;
};

// An interval action of its own kind that notes its progress and its stop.
class Probe : public ActionInterval {
public:
    static Probe* create(const std::string& name, float duration, Events* events) {
        Probe* p = createAutoreleased<Probe>(duration);
        p->name_ = name;
        p->events_ = events;
        return p;
    }
    bool init(float duration) { return initWithDuration(duration); }
    // The comparison with 1.f is exact, so "end" is noted on the step that completes the action.
    // That step comes before stop(), which gives pairs such as "B end", "B stop" in the event
    // list.
    void update(float t) override {
        progress.push_back(t);
        if (t == 1.f) events_->push_back(name_ + " end");
    }
    void stop() override {
        events_->push_back(name_ + " stop");
        ActionInterval::stop();
    }
    // The copy shares the event list and takes the name and duration, but starts with an empty
    // progress record.
    Probe* clone() const override { return Probe::create(name_, getDuration(), events_); }

    // One entry per update, in step order. Reading it after the action has finished needs a RefPtr
    // held by the test, since the manager lets go of finished actions.
    std::vector<float> progress;

private:
    std::string name_;
    Events* events_ = nullptr;
};

// Notes its name on every step, so a test reads the order the frame stepped the actions in.
class Stepper : public ActionInterval {
public:
    // The default of 10 s is 640 frames of 1/64 s, far more than the tests here run, so a Stepper
    // with no given duration ends only when something stops it.
    static Stepper* create(const std::string& name, Events* steps, float duration = 10) {
        Stepper* s = createAutoreleased<Stepper>(duration);
        s->name_ = name;
        s->steps_ = steps;
        return s;
    }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float /*t*/) override { steps_->push_back(name_); }
    Stepper* clone() const override { return Stepper::create(name_, steps_, getDuration()); }

private:
    std::string name_;
    // update() writes through this pointer, so the list must last as long as frames are stepped. A
    // list local to the test is enough, because TearDown() steps no frame.
    Events* steps_ = nullptr;
};

// Shared set-up: a running scene, a frame counter that call-backs can read, and a count of live
// objects to compare with once a test has removed what it added.
class ActionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture::instance().setEchoToStderr(false);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        // Read after the scene is running, so the scene itself is part of the baseline. A later
        // match means that whatever the test added is gone while the scene still lives.
        baseline = Ref::liveCount();
    }
    void TearDown() override { Director::getInstance()->end(); }
    // 1/64 is exact in binary, so sums of steps carry no rounding: 16 frames make exactly 0.25 s.
    // The exact position checks and the frame numbers in the tests rely on this.
    void frames(int n, double dt = 1.0 / 64) {
        for (int i = 0; i < n; ++i) {
            // Raised before the step, so a call-back running in the first frame reads 1, not 0.
            ++frame;
            Director::getInstance()->step(dt);
        }
    }
    // The returned pointer holds no reference. A test that takes the node out of its parent and
    // still uses it must keep a RefPtr.
    Node* addNode(Node* parent = nullptr) {
        Node* n = Node::create();
        (parent ? parent : scene)->addChild(n);
        return n;
    }
    // The frame number is read when the call-back runs, not when it is made: a mark named "second"
    // that fires in frame 16 adds "second@16".
    CallFunc* mark(const std::string& name) {
        return CallFunc::create([this, name] { events.push_back(name + "@" + std::to_string(frame)); });
    }

    Scene* scene = nullptr;
    long baseline = 0;
    // Counts over the whole test and is not reset between the cases of a table, so the frame
    // numbers in marks differ from case to case.
    int frame = 0;
    int deaths = 0;
    Events events;
};

}  // namespace

// The expected order is B, A, C, D, the order of the runAction calls. The nodes were added to the
// scene as a, b, c, so an order taken from the scene tree would fail here.
TEST_F(ActionManagerTest, ActionsEndingOnOneFrameFinishInStartOrderAcrossTargets) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    b->runAction(Probe::create("B", 0.5f, &events));
    a->runAction(Probe::create("A", 0.5f, &events));
    // The inner Probe starts at frame 16, but its place in the order is that of the whole
    // sequence, so it still finishes ahead of D, which was started in between.
    c->runAction(Sequence::create(DelayTime::create(0.25f), Probe::create("C", 0.25f, &events)));
    // D lasts 31/64 s and is stepped from frame 2 to frame 32. The others last 32/64 s from frame
    // 1, so all four end on frame 32, and nothing may be noted after 1 + 30 = 31 frames.
    frames(1);
    // Started a frame later, but ends on the same frame as the others.
    a->runAction(Probe::create("D", 0.5f - 1.f / 64, &events));
    frames(30);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, (Events{"B end", "B stop", "A end", "A stop", "C end", "C stop", "D end", "D stop"}));
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, TheFirstStepCountsItsFrameAndComesAfterRunAction) {
    Node* n = addNode();
    // The RefPtr keeps the probe readable after its last step, when the manager has released it.
    RefPtr<Probe> p(Probe::create("p", 1, &events));
    n->runAction(p.get());
    EXPECT_TRUE(p->progress.empty());
    // The first frame after runAction counts in full: with 0.25 s steps over 1 s the first
    // progress value is 0.25, not 0, and the fourth step completes the action.
    for (int i = 0; i < 4; ++i) frames(1, 0.25);
    EXPECT_EQ(p->progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
}

TEST_F(ActionManagerTest, ACallBackMayRemoveItsOwnTarget) {
    struct Case {
        const char* name;
        // A factory rather than a finished action: an autoreleased action made with the table
        // would be let go by the pool during the first case's frames, before the second case could
        // run it.
        std::function<FiniteTimeAction*()> removal;
    };
    const Case cases[] = {
        {"call-back with the node", [] {
             return CallFuncN::create([](Node* n) {
                 n->removeFromParent();
                 n->setPosition(1, 2);  // still alive until the manager lets go after this frame's actions
             });
         }},
        {"remove-self", [] { return RemoveSelf::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deaths = 0;
        events.clear();
        Tracked* n = Tracked::create(&deaths);
        scene->addChild(n);
        Node* other = addNode();
        // The delay ends on the 16th frame and the removal runs in that same step. The mark behind
        // it takes no time either, so it would fire at once if the sequence went on after its
        // target was removed.
        n->runAction(Sequence::create(DelayTime::create(0.25f), c.removal(), mark("after")));
        // Started after the removing sequence and due on the same frame, so its turn comes when
        // the target is already out of the tree. It must not fire.
        n->runAction(Sequence::create(DelayTime::create(0.25f), mark("second")));
        other->runAction(Sequence::create(DelayTime::create(0.25f), mark("other")));
        frames(16);
        // The target's remaining actions ended with it; other targets went on.
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(events.size(), 1u);
        // Only the name is compared, because the frame number depends on the case: "other@16" in
        // the first, and "other@33" in the second, after 16 + 1 + 16 frames.
        EXPECT_EQ(events[0].substr(0, 6), "other@");
        EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 0u);
        other->removeFromParent();
        frames(1);
        EXPECT_EQ(Ref::liveCount(), baseline);
    }
}

// The middle node of a three-level tree removes the top one from inside its own step. All three
// nodes must die, including the target of the running call-back, and the actions of all three must
// end.
TEST_F(ActionManagerTest, ACallBackMayRemoveAnAncestorOfItsTarget) {
    Tracked* parent = Tracked::create(&deaths);
    Tracked* child = Tracked::create(&deaths);
    Tracked* grandchild = Tracked::create(&deaths);
    scene->addChild(parent);
    parent->addChild(child);
    child->addChild(grandchild);
    Node* sibling = addNode();
    parent->runAction(MoveBy::create(1, {64, 0}));
    auto* removeParent = CallFunc::create([parent] { parent->removeFromParent(); });
    child->runAction(Sequence::create(DelayTime::create(0.25f), removeParent, mark("after")));
    grandchild->runAction(MoveBy::create(1, {64, 0}));
    sibling->runAction(MoveBy::create(1, {64, 0}));
    frames(16);
    EXPECT_EQ(deaths, 3);
    EXPECT_TRUE(events.empty());
    // 64 units in 1 s is one unit a frame, so x equals the number of frames stepped. The sibling's
    // move comes last in the start order and must not lose the step of the frame in which the tree
    // changed.
    EXPECT_EQ(sibling->getPositionX(), 16);
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 1u);
    frames(48);
    EXPECT_EQ(sibling->getPositionX(), 64);
}

TEST_F(ActionManagerTest, AnActionStartedInACallBackFirstStepsOnTheNextFrame) {
    Node* n = addNode();
    // Held by the test and by the call-back, so the action outlives the pool until it is started
    // in frame 16.
    RefPtr<Probe> later(Probe::create("later", 0.5f, &events));
    n->runAction(Sequence::create(DelayTime::create(0.25f),
                                  CallFuncN::create([later](Node* target) { target->runAction(later.get()); })));
    frames(16);
    EXPECT_TRUE(later->progress.empty());
    // The finished sequence is no longer counted; the one action left is the probe it started.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    ASSERT_EQ(later->progress.size(), 1u);
    EXPECT_EQ(later->progress[0], 1.f / 32);  // counts the whole of frame 17
}

TEST_F(ActionManagerTest, ACallBackMayRestartTheActionsOfItsOwnTarget) {
    Node* n = addNode();
    std::function<void(Node*)> loop;
    // The call-back refers to itself by reference, so this local must outlive any run that can
    // still call it. The stop at the end of the test drops the last run.
    loop = [this, &loop](Node* target) {
        events.push_back("tick@" + std::to_string(frame));
        // This also stops the sequence that is making the call. The replacement takes its first
        // step a frame later, so its 16 frames are 17 to 32 and the next tick falls on 32.
        target->stopAllActions();
        target->runAction(Sequence::create(DelayTime::create(0.25f), CallFuncN::create(loop)));
    };
    n->runAction(Sequence::create(DelayTime::create(0.25f), CallFuncN::create(loop)));
    frames(48);
    EXPECT_EQ(events, (Events{"tick@16", "tick@32", "tick@48"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    n->stopAllActions();
}

TEST_F(ActionManagerTest, StoppingAllActionsInsideACallBackEndsTheRestAtOnce) {
    Node* n = addNode();
    Node* other = addNode();
    n->runAction(Sequence::create(CallFuncN::create([](Node* t) { t->stopAllActions(); }), mark("after")));
    // Started behind the call-back, so its turn in frame 1 comes after the stop. One step would
    // have moved the node to x = 1; the test wants 0.
    n->runAction(MoveBy::create(1, {64, 0}));
    other->runAction(MoveBy::create(1, {64, 0}));
    frames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getPositionX(), 1);
}

TEST_F(ActionManagerTest, StopAllActionsLeavesTheChildrenRunning) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    parent->runAction(MoveBy::create(1, {64, 0}));
    child->runAction(MoveBy::create(1, {64, 0}));
    frames(16);
    parent->stopAllActions();
    frames(16);
    EXPECT_EQ(parent->getPositionX(), 16);
    EXPECT_EQ(child->getPositionX(), 32);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, RemovalWithCleanUpDropsTheSubtreesActions) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    Node* grandchild = addNode(child);
    // These repeats never end by themselves, so a count of zero can come only from the clean-up.
    for (Node* n : {parent, child, grandchild}) n->runAction(RepeatForever::create(MoveBy::create(1, {64, 0})));
    // Keeps the parent, and through it the whole subtree, alive so that the counts can still be
    // asked after the removal.
    RefPtr<Node> keep(parent);
    parent->removeFromParent();
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 0u);
    for (Node* n : {parent, child, grandchild}) EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, RemovalWithoutCleanUpPausesTheActionsUntilTheNodeIsBack) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    // The action sits on the child while the parent is the node taken out, so pausing and resuming
    // must reach the descendants.
    child->runAction(MoveBy::create(1, {64, 0}));
    frames(16);
    RefPtr<Node> keep(parent);
    parent->removeFromParentAndCleanup(false);
    frames(16);
    EXPECT_EQ(child->getPositionX(), 16);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    scene->addChild(parent);
    frames(16);
    EXPECT_EQ(child->getPositionX(), 32);
}

TEST_F(ActionManagerTest, ANodeOutsideTheRunningSceneWaitsUntilItIsAdded) {
    RefPtr<Node> n(Node::create());
    n->runAction(MoveBy::create(0.25f, {16, 0}));
    frames(10);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    scene->addChild(n.get());
    frames(1);
    // Waiting time is not made up: after 10 frames outside the scene and one inside, x is 1, not
    // 11.
    EXPECT_EQ(n->getPositionX(), 1);
    frames(15);
    EXPECT_EQ(n->getPositionX(), 16);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, APausedNodeKeepsLaterActionsWaitingUntilResumed) {
    Node* n = addNode();
    n->pause();
    n->runAction(MoveBy::create(1, {64, 0}));
    frames(8);
    // The pause belongs to the node and not to its actions: stopping them all does not lift it,
    // and the move started next still waits for resume().
    n->stopAllActions();
    n->runAction(MoveBy::create(0.25f, {16, 0}));
    frames(8);
    EXPECT_EQ(n->getPositionX(), 0);
    n->resume();
    frames(16);
    EXPECT_EQ(n->getPositionX(), 16);
}

TEST_F(ActionManagerTest, CountsAndTags) {
    Node* n = addNode();
    Node* other = addNode();
    auto tagged = [](Action* a, int tag) {
        a->setTag(tag);
        return a;
    };
    // The returned pointer is the action passed in, kept to check identity: two actions on this
    // node share tag 5, so a count alone could not tell which one a lookup finds.
    Action* first = n->runAction(tagged(DelayTime::create(1), 5));
    Action* second = n->runAction(tagged(DelayTime::create(1), 5));
    n->runAction(tagged(DelayTime::create(1), 6));
    n->runAction(DelayTime::create(0.25f));
    other->runAction(tagged(DelayTime::create(1), 5));
    EXPECT_EQ(n->getNumberOfRunningActions(), 4u);
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 5u);
    EXPECT_EQ(n->getActionByTag(5), first);
    EXPECT_EQ(n->getActionByTag(7), nullptr);

    n->stopActionByTag(5);  // the first match only
    EXPECT_EQ(n->getActionByTag(5), second);
    frames(16);  // the untagged 0.25 s delay has ended
    // Four were started, one was stopped by tag and one has ended. The second action with tag 5
    // and the one with tag 6 remain.
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    n->stopAllActionsByTag(5);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_NE(other->getActionByTag(5), nullptr);

    Action* six = n->getActionByTag(6);
    n->stopAction(six);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 1u);

    // Cleared so that the single line counted below comes from the lookup with the invalid tag.
    LogCapture::instance().clear();
    EXPECT_EQ(n->getActionByTag(kInvalidTag), nullptr);
    EXPECT_EQ(LogCapture::instance().count("### action:"), 1u);
}

TEST_F(ActionManagerTest, AnActionStillCountsAsRunningInsideItsOwnLastCallBack) {
    Node* n = addNode();
    // 99 is no count this test could give, so a call-back that never ran would show as a failure.
    size_t seen = 99;
    n->runAction(Sequence::create(DelayTime::create(0.25f),
                                  CallFuncN::create([&seen](Node* t) { seen = t->getNumberOfRunningActions(); })));
    frames(16);
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, OneActionObjectCannotRunTwiceAtOnce) {
    Node* a = addNode();
    Node* b = addNode();
    // Held by the test because the same object is run again on another node after the manager has
    // released it.
    RefPtr<Action> move(MoveBy::create(1, {64, 0}));
    LogCapture::instance().clear();
    a->runAction(move.get());
    b->runAction(move.get());
    EXPECT_EQ(LogCapture::instance().count("### action: this action is already running ###"), 1u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    frames(64);
    EXPECT_EQ(a->getPositionX(), 64);
    // Once it has finished it may run again.
    b->runAction(move.get());
    frames(64);
    EXPECT_EQ(b->getPositionX(), 64);
}

TEST_F(ActionManagerTest, TheManagerHoldsActionAndTargetWhileTheActionIsListed) {
    Tracked* n = Tracked::create(&deaths);
    scene->addChild(n);
    n->runAction(DelayTime::create(1));
    // This frame matters for the counts below: until the pool is drained it would hold the node as
    // well, and stopping the action would not be what frees it.
    frames(1);  // the pool has let go of the action
    n->removeFromParentAndCleanup(false);
    EXPECT_EQ(deaths, 0);
    // The node has left the scene, so the listed action holds its last reference. It dies inside
    // this call, and n must not be used afterwards.
    n->stopAllActions();
    EXPECT_EQ(deaths, 1);
    frames(1);
    EXPECT_EQ(Ref::liveCount(), baseline);
}

TEST_F(ActionManagerTest, FinishedActionsAreReleased) {
    Node* n = addNode();
    n->runAction(Sequence::create(MoveBy::create(0.25f, {1, 0}), mark("m"), DelayTime::create(0.5f)));
    n->runAction(Spawn::create(FadeOut::create(0.25f), ScaleTo::create(0.125f, 2)));
    n->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), Show::create()), 2));
    // 80 frames are 1.25 s, longer than the longest of the three: the sequence takes 0.75 s, the
    // spawn 0.25 s and the repeat 0.5 s.
    frames(80);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    n->removeFromParent();
    frames(1);
    EXPECT_EQ(Ref::liveCount(), baseline);
}

TEST_F(ActionManagerTest, StopsAndRestartsBetweenFramesKeepTheStartOrder) {
    Node* a = addNode();
    Node* b = addNode();
    Events steps;
    Action* a1 = a->runAction(Stepper::create("a1", &steps));
    b->runAction(Stepper::create("b1", &steps));
    a->runAction(Stepper::create("a2", &steps));
    frames(1);
    EXPECT_EQ(steps, (Events{"a1", "b1", "a2"}));
    // A stopped action started again goes to the end, behind everything started before it.
    RefPtr<Action> keep(a1);
    a->stopAction(a1);
    b->runAction(Stepper::create("b2", &steps));
    a->runAction(a1);
    steps.clear();
    frames(1);
    EXPECT_EQ(steps, (Events{"b1", "a2", "b2", "a1"}));
    EXPECT_EQ(a->getNumberOfRunningActions(), 2u);
}

TEST_F(ActionManagerTest, ManyStopsBeforeAFrameKeepTheOrderAndTheCounts) {
    // Enough stops between two frames that the stopped ones are cleared away before the frame.
    std::vector<Node*> nodes;
    Events steps;
    for (int i = 0; i < 200; ++i) {
        Node* n = addNode();
        n->runAction(Stepper::create("x", &steps))->setTag(1);
        n->runAction(Stepper::create("y" + std::to_string(i), &steps))->setTag(2);
        nodes.push_back(n);
    }
    for (Node* n : nodes) n->stopActionByTag(1);
    for (int i = 0; i < 200; i += 2) nodes[size_t(i)]->runAction(Stepper::create("z" + std::to_string(i), &steps));
    // 400 started, 200 stopped and 100 added leaves 300. No frame has run yet, so the count must
    // already leave out stopped actions, whether or not they have been cleared away.
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 300u);
    frames(1);
    Events expected;
    for (int i = 0; i < 200; ++i) expected.push_back("y" + std::to_string(i));
    for (int i = 0; i < 200; i += 2) expected.push_back("z" + std::to_string(i));
    EXPECT_EQ(steps, expected);
    // Node 0 has y0 and z0. Node 1 has an odd index and got no z action, so it has y1 alone.
    EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(nodes[1]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(nodes[0]->getActionByTag(1), nullptr);
    EXPECT_NE(nodes[1]->getActionByTag(2), nullptr);
}

TEST_F(ActionManagerTest, ACallBackChangesTheActionsLaterInTheSameFrame) {
    struct Case {
        const char* name;
        std::function<void(Node* other)> change;  // run by the first action's call-back
        // The steps noted in the frame of the change, and then in the one after. The call-back is
        // started first, so it runs ahead of o1 and o2. An action it stops is skipped in that same
        // frame, and one it starts waits for the next.
        Events firstFrame;
        Events secondFrame;
    };
    Events steps;
    const Case cases[] = {
        {"stop a later action", [](Node* other) { other->stopActionByTag(1); }, {"o2"}, {"o2"}},
        {"stop all later", [](Node* other) { other->stopAllActions(); }, {}, {}},
        {"restart a later action", [&steps](Node* other) {
             other->stopActionByTag(1);
             other->runAction(Stepper::create("o3", &steps));
         }, {"o2"}, {"o2", "o3"}},
        {"pause the later target", [](Node* other) { other->pause(); }, {}, {}},
        {"remove the later target", [](Node* other) { other->removeFromParent(); }, {}, {}},
        {"start on the later target", [&steps](Node* other) { other->runAction(Stepper::create("o3", &steps)); },
         {"o1", "o2"}, {"o1", "o2", "o3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        // The removal case takes this node out of the scene, and the test still calls it
        // afterwards.
        RefPtr<Node> keep(addNode());
        Node* other = keep.get();
        n->runAction(CallFunc::create([&c, other] { c.change(other); }));
        other->runAction(Stepper::create("o1", &steps))->setTag(1);
        other->runAction(Stepper::create("o2", &steps));
        steps.clear();
        frames(1);
        EXPECT_EQ(steps, c.firstFrame);
        steps.clear();
        frames(1);
        EXPECT_EQ(steps, c.secondFrame);
        // Ends what a case left running or paused, so that the next case starts with an empty
        // manager.
        other->removeFromParent();
        n->removeFromParent();
        frames(1);
        EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionManagerTest, AnActionStoppedAndRestartedInsideItsOwnStepRunsOnceAFrame) {
    Node* n = addNode();
    Events steps;
    // Declared empty before the call-back and captured by reference, since the sequence does not
    // exist yet when the lambda is made. It also keeps the sequence alive while its own last part
    // stops it.
    RefPtr<Action> self;
    // Restarts itself from inside its own step, each frame.
    auto* restart = CallFuncN::create([&self](Node* target) {
        target->stopAction(self.get());
        target->runAction(self.get());
    });
    // The zero duration lets the Stepper and the restart behind it both run in a single frame.
    self.reset(Sequence::create(Stepper::create("s", &steps, 0), restart));
    n->runAction(Stepper::create("before", &steps));
    n->runAction(self.get());
    n->runAction(Stepper::create("after", &steps));
    frames(1);
    // The restart puts the action at the end of the list during frame 1, but it must not be
    // stepped again there. From frame 2 on it comes after "after".
    EXPECT_EQ(steps, (Events{"before", "s", "after"}));
    steps.clear();
    frames(1);
    EXPECT_EQ(steps, (Events{"before", "after", "s"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 3u);
    n->stopAllActions();
    self.reset();
}

TEST_F(ActionManagerTest, PausingKeepsTheTargetsPlaceInTheOrder) {
    Node* a = addNode();
    Node* b = addNode();
    Events steps;
    a->runAction(Stepper::create("a1", &steps));
    b->runAction(Stepper::create("b1", &steps));
    a->runAction(Stepper::create("a2", &steps));
    a->pause();
    b->runAction(Stepper::create("b2", &steps));
    a->runAction(Stepper::create("a3", &steps));  // waits with the others
    frames(1);
    EXPECT_EQ(steps, (Events{"b1", "b2"}));
    a->resume();
    steps.clear();
    frames(1);
    // a1 and a2 return to their old places between b's actions, and a3 is placed by its start,
    // although it was started while its node was paused.
    EXPECT_EQ(steps, (Events{"a1", "b1", "a2", "b2", "a3"}));
}

TEST_F(ActionManagerTest, RemovingAllActionsInsideAStepEndsEveryTargetsActions) {
    Node* a = addNode();
    Node* b = addNode();
    Events steps;
    // A paused target, so the removal is also checked on an action that is waiting and would not
    // be stepped anyway.
    b->pause();
    a->runAction(CallFunc::create([] { ActionManager::instance().removeAllActions(); }));
    a->runAction(Stepper::create("a", &steps));
    b->runAction(Stepper::create("b", &steps));
    frames(1);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 0u);
    // Nothing was lost in between: everything is released after the frame.
    a->removeFromParent();
    b->removeFromParent();
    frames(1);
    EXPECT_EQ(Ref::liveCount(), baseline);
}

TEST_F(ActionManagerTest, EachNodesCountFollowsEveryWayItsActionsEnd) {
    struct Nodes {
        Node* n;
        Node* child;
        Node* bystander;
        Action* first;  // tag 1, 1 s
    };
    struct Case {
        const char* name;
        std::function<void(const Nodes&)> act;
        // Expected counts after the change. Each case starts from 3, 1 and 1.
        size_t n;
        size_t child;
        size_t bystander;
    };
    const Case cases[] = {
        {"a frame", [this](const Nodes&) { frames(1); }, 3, 1, 1},
        {"one finishes", [this](const Nodes&) { frames(16); }, 2, 1, 1},
        {"stopped", [](const Nodes& s) { s.n->stopAction(s.first); }, 2, 1, 1},
        {"stopped twice", [](const Nodes& s) {
             s.n->stopAction(s.first);
             // No frame has passed since the action was made, so the pool still holds it and the
             // pointer is valid. The second stop finds nothing to end and must not lower the count
             // to 1.
             s.n->stopAction(s.first);
         }, 2, 1, 1},
        {"stopped by tag", [](const Nodes& s) { s.n->stopActionByTag(1); }, 2, 1, 1},
        {"all stopped by tag", [](const Nodes& s) { s.n->stopAllActionsByTag(1); }, 1, 1, 1},
        {"all stopped", [](const Nodes& s) { s.n->stopAllActions(); }, 0, 1, 1},
        {"paused over its finish", [this](const Nodes& s) {
             s.n->pause();
             // Long enough for the 0.25 s delay to finish, had it been running. Paused actions
             // keep their place in the count, so it stays 3.
             frames(16);
         }, 3, 1, 1},
        {"paused, resumed, finished", [this](const Nodes& s) {
             s.n->pause();
             s.n->resume();
             frames(16);
         }, 2, 1, 1},
        {"taken out without clean-up", [this](const Nodes& s) {
             s.n->removeFromParentAndCleanup(false);
             frames(16);
         }, 3, 1, 1},
        {"taken out with clean-up", [](const Nodes& s) { s.n->removeFromParent(); }, 0, 0, 1},
        {"a call-back stops its node's actions", [this](const Nodes& s) {
             s.n->runAction(CallFuncN::create([](Node* t) { t->stopAllActions(); }));
             frames(1);
         }, 0, 1, 1},
        {"a call-back starts one", [this](const Nodes& s) {
             // The call-back's own action ends in this frame and the delay it starts stays: 3 + 1
             // - 1 + 1 = 4.
             s.n->runAction(CallFuncN::create([](Node* t) { t->runAction(DelayTime::create(1)); }));
             frames(1);
         }, 4, 1, 1},
        {"moved to another node", [](const Nodes& s) {
             // Held across the stop, so the action does not depend on the pool while neither node
             // runs it.
             RefPtr<Action> keep(s.first);
             s.n->stopAction(s.first);
             s.bystander->runAction(s.first);
         }, 2, 1, 2},
        {"every action dropped", [](const Nodes&) { ActionManager::instance().removeAllActions(); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held because some cases take the node out of the scene before the counts are read.
        RefPtr<Node> n(addNode());
        RefPtr<Node> child(addNode(n.get()));
        RefPtr<Node> bystander(addNode());
        Action* first = n->runAction(DelayTime::create(1));
        first->setTag(1);
        n->runAction(DelayTime::create(0.25f))->setTag(2);
        n->runAction(RepeatForever::create(DelayTime::create(0.5f)))->setTag(1);
        child->runAction(DelayTime::create(1));
        bystander->runAction(DelayTime::create(1));
        c.act({n.get(), child.get(), bystander.get(), first});
        EXPECT_EQ(n->getNumberOfRunningActions(), c.n);
        EXPECT_EQ(child->getNumberOfRunningActions(), c.child);
        EXPECT_EQ(bystander->getNumberOfRunningActions(), c.bystander);
        EXPECT_EQ(ActionManager::instance().getNumberOfRunningActionsInTarget(n.get()), c.n);
        // The total must equal the sum over the three nodes, so an action dropped from a node's
        // count but still counted by the manager would show here.
        EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), c.n + c.child + c.bystander);
        // The child is not listed, because cleaning up n must reach its subtree. The zero below
        // depends on that.
        for (Node* node : {bystander.get(), n.get()}) {
            node->cleanup();  // also when the case took it out of the scene
            node->removeFromParent();
        }
        frames(1);
        EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 0u);
    }
}

namespace {

// Notes its name when it dies, so a test reads the order the manager let go of its targets in.
class Obituary : public Node {
public:
    static Obituary* create(const std::string& name, Events* deaths) {
        Obituary* o = createAutoreleased<Obituary>();
        o->name_ = name;
        o->deaths_ = deaths;
        return o;
    }
    ~Obituary() override { deaths_->push_back(name_); }

private:
    std::string name_;
    Events* deaths_ = nullptr;
};

}  // namespace

// Runs stopped inside a frame stay listed until many have piled up, but what they hold is let go at the end of
// that frame, in the order the runs were started (not the order they were stopped in).
TEST_F(ActionManagerTest, TargetsHeldOnlyByRunsStoppedInAFrameDieAtItsEndInStartOrder) {
    // The nodes write here from their destructors, so the list is declared before them and must
    // outlive them.
    Events dead;
    Obituary* a = Obituary::create("a", &dead);
    Obituary* b = Obituary::create("b", &dead);
    Obituary* c = Obituary::create("c", &dead);
    for (Node* n : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(c)}) scene->addChild(n);
    Events steps;
    // Removes the nodes in the order c, b, a, the reverse of the order they must die in, so an
    // order taken from the stops would fail. Node a is the target of this very call, and the
    // manager keeps it until the frame ends.
    a->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([a, b, c] {
                                      c->removeFromParent();
                                      b->removeFromParent();
                                      a->removeFromParent();
                                  })));
    b->runAction(Stepper::create("b", &steps));
    c->runAction(Stepper::create("c", &steps));
    // 15/64 s is just short of the delay. By now the pool has let go of the nodes, so the scene
    // and the listed runs are all that hold them.
    frames(15);
    EXPECT_TRUE(dead.empty());
    frames(1);
    EXPECT_EQ(dead, (Events{"a", "b", "c"}));
    EXPECT_EQ(ActionManager::instance().getNumberOfRunningActions(), 0u);
    frames(1);
    EXPECT_EQ(Ref::liveCount(), baseline);
}

// Actions ending every frame, some stopped by tag between frames: the list is cleared of the stopped runs only
// now and then, and in between and after each clearing every run steps in start order and is found by its tag.
TEST_F(ActionManagerTest, RunsEndingEveryFrameKeepTheStartOrderAcrossClearings) {
    constexpr int kNodes = 200;
    std::vector<Node*> nodes;
    Events steps;
    for (int i = 0; i < kNodes; ++i) {
        Node* n = addNode();
        // Lasts 1 to 10 frames, depending on the last digit of i, so 20 of these end on each of
        // the first ten frames.
        n->runAction(Stepper::create("s" + std::to_string(i), &steps, float(i % 10 + 1) / 64));
        n->runAction(Stepper::create("L" + std::to_string(i), &steps))->setTag(5);
        nodes.push_back(n);
    }
    for (int f = 1; f <= 12; ++f) {
        SCOPED_TRACE(f);
        // Frame 4 stops the long runs of nodes 1, 4, 7 and so on; frame 8 those of nodes 2, 5, 8
        // and so on. The long runs of nodes 0, 3, 6 and so on last to the end.
        if (f == 4 || f == 8)
            for (int i = f / 4; i < kNodes; i += 3) nodes[size_t(i)]->stopActionByTag(5);
        steps.clear();
        frames(1);
        Events expected;
        size_t running = 0;
        for (int i = 0; i < kNodes; ++i) {
            // A run still steps on the frame it ends on, hence <=. For i = 13 the duration is 4
            // frames, so "s13" is expected on frame 4 and not on frame 5.
            const bool shortOne = f <= i % 10 + 1;
            const bool longOne = !((f >= 4 && i % 3 == 1) || (f >= 8 && i % 3 == 2));
            if (shortOne) expected.push_back("s" + std::to_string(i));
            if (longOne) expected.push_back("L" + std::to_string(i));
            // Counted after the frame, when a run that has just ended is gone, hence < here. On
            // frame 4 node 13 has stepped its short run for the last time and its long run was
            // stopped before the frame, so 0 are left.
            const size_t left = size_t(f < i % 10 + 1) + size_t(longOne);
            running += left;
            ASSERT_EQ(nodes[size_t(i)]->getNumberOfRunningActions(), left) << i;
            ASSERT_EQ(nodes[size_t(i)]->getActionByTag(5) != nullptr, longOne) << i;
        }
        ASSERT_EQ(steps, expected);
        // By frame 12 the short runs are gone and the long runs of the nodes divisible by 3
        // remain: 67 of 200.
        ASSERT_EQ(ActionManager::instance().getNumberOfRunningActions(), running);
    }
}
