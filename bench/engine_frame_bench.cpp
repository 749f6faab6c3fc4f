// Frame cost of the engine stand-in: 1,000 nodes each running a sequence, nodes that stop and start an action,
// replace a timer or are asked their action count every frame, and touch dispatch over 200 listeners. Target: a full
// frame of the 1,000-node scene well under 1 ms.
//
// Bench BM_FrameWith1000SequencedNodes: a frame of 1,000 nodes running action sequences. Target: well under 1 ms.
// Bench BM_FrameStopAndRunPerNode: N nodes with three actions each; every frame each node stops one by its tag and
//     runs a new one, then the frame steps them (N = 300, 1,000, 2,000; `BigO` is the fitted cost per node). Target:
//     1,000 nodes under 0.2 ms; a straight line.
// Bench BM_FrameRescheduleTimerPerNode: N nodes with a per-frame callback each; every frame each node replaces a
//     one-shot timer. Target: a straight line.
// Bench BM_TouchDispatchOver200Listeners: touch dispatch over 200 listeners.
// Bench BM_FrameAskingEachNodesActionCount: N nodes with three actions each; every frame each node is asked its
//     action count, then the frame steps them (N = 300, 1,000, 2,000). Target: a straight line.
// Bench BM_AttachDetach1000NodeSubtree: attaching and detaching a 1,000-node subtree.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action_ease.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/scene.h"

using namespace eng;

namespace {

Scene* freshScene() {
    Director* d = Director::getInstance();
    d->end();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    return scene;
}

void BM_FrameWith1000SequencedNodes(benchmark::State& state) {
    Scene* scene = freshScene();
    for (int i = 0; i < 1000; ++i) {
        Node* n = Node::create();
        n->setContentSize({40, 40});
        n->setPosition(float(i % 40) * 18.f, float(i / 40) * 50.f);
        scene->addChild(n, i % 7);
        auto* seq = Sequence::create(EaseSineOut::create(MoveBy::create(0.5f, {30, 0})), ScaleTo::create(0.25f, 1.2f),
                                     FadeTo::create(0.25f, 128), MoveBy::create(0.5f, {-30, 0}),
                                     ScaleTo::create(0.25f, 1.f), FadeTo::create(0.25f, 255));
        n->runAction(RepeatForever::create(seq));
    }
    Director* d = Director::getInstance();
    d->step(1.0 / 60);
    for (auto _ : state) d->step(1.0 / 60);
    freshScene();
}
BENCHMARK(BM_FrameWith1000SequencedNodes)->Unit(benchmark::kMicrosecond);

// The actions of tags 1 to 3: a move, a turn and a fade, each repeated for ever.
using OnceMaker = ActionInterval* (*)();
constexpr OnceMaker kTaggedOnce[] = {
    []() -> ActionInterval* { return MoveBy::create(1.f, {8, 0}); },
    []() -> ActionInterval* { return RotateBy::create(2.f, 90.f); },
    []() -> ActionInterval* { return FadeTo::create(0.5f, 128); },
};

Action* endlessAction(int tag) {
    Action* action = RepeatForever::create(kTaggedOnce[tag - 1]());
    action->setTag(tag);
    return action;
}

// A scene of state.range(0) nodes, each made ready by setUp(node). Each measured frame calls
// perNode(node, frame) on every node, then steps.
template <class SetUp, class PerNode>
void perNodeFrames(benchmark::State& state, const SetUp& setUp, const PerNode& perNode) {
    Scene* scene = freshScene();
    std::vector<Node*> nodes;
    for (int i = 0; i < int(state.range(0)); ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        setUp(n);
        nodes.push_back(n);
    }
    Director* d = Director::getInstance();
    d->step(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        for (Node* n : nodes) perNode(n, frame);
        d->step(1.0 / 60);
        ++frame;
    }
    state.SetComplexityN(state.range(0));
    freshScene();
}

// At 300, 1,000 and 2,000 nodes: the cost per node should not grow with the scene.
void scaling(benchmark::internal::Benchmark* b) {
    b->Arg(300)->Arg(1000)->Arg(2000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

// Each node runs three tagged actions; every frame each node stops one by its tag and starts a fresh
// one in its place, then the frame steps them all. Target: 1,000 nodes under 0.2 ms a frame.
void BM_FrameStopAndRunPerNode(benchmark::State& state) {
    perNodeFrames(
        state, [](Node* n) { for (int tag = 1; tag <= 3; ++tag) n->runAction(endlessAction(tag)); },
        [](Node* n, int frame) {
            const int tag = 1 + frame % 3;
            n->stopActionByTag(tag);
            n->runAction(endlessAction(tag));
        });
}
BENCHMARK(BM_FrameStopAndRunPerNode)->Apply(scaling);

// Each node has a per-frame callback; every frame each node replaces a one-shot timer, then the
// frame runs them.
void BM_FrameRescheduleTimerPerNode(benchmark::State& state) {
    perNodeFrames(
        state, [](Node* n) { n->schedule([n](float) { n->setPositionX(n->getPositionX() + 1.f); }, "swim"); },
        [](Node* n, int) {
            n->unschedule("turn");
            n->schedule([n](float) { n->setRotation(n->getRotation() + 1.f); }, 0.5f, 0, 0.f, "turn");
        });
}
BENCHMARK(BM_FrameRescheduleTimerPerNode)->Apply(scaling);

// Each node runs three actions; every frame the game asks each node how many it runs, as every screen's
// tick does for its bubbles and creatures, then the frame steps them all.
void BM_FrameAskingEachNodesActionCount(benchmark::State& state) {
    size_t seen = 0;
    perNodeFrames(
        state, [](Node* n) { for (int tag = 1; tag <= 3; ++tag) n->runAction(endlessAction(tag)); },
        [&seen](Node* n, int) { seen += n->getNumberOfRunningActions(); });
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_FrameAskingEachNodesActionCount)->Apply(scaling);

void BM_TouchDispatchOver200Listeners(benchmark::State& state) {
    Scene* scene = freshScene();
    for (int i = 0; i < 200; ++i) {
        Node* n = Node::create();
        n->setContentSize({36, 36});
        n->setPosition(float(i % 20) * 36.f, float(i / 20) * 36.f);
        scene->addChild(n, i % 5);
        if (i % 9 == 0) n->setGlobalZOrder(float(i % 3));
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [n](Touch* t, Event*) {
            const Vec2 p = n->convertToNodeSpace(t->getLocation());
            return Rect(0, 0, 36, 36).containsPoint(p);
        };
        l->onTouchEnded = [](Touch*, Event*) {};
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, n);
    }
    // A point no listener claims, so every listener is asked.
    const Vec2 miss(719, 1279);
    for (auto _ : state) {
        EventDispatcher::instance().dispatchTouch(TouchPhase::Began, 0, miss);
        EventDispatcher::instance().dispatchTouch(TouchPhase::Ended, 0, miss);
    }
    freshScene();
}
BENCHMARK(BM_TouchDispatchOver200Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Adding and removing a 1,000-node subtree while 1,000 other nodes run actions: enter and exit
// pause and resume every node's actions, schedules and listeners.
void BM_AttachDetach1000NodeSubtree(benchmark::State& state) {
    Scene* scene = freshScene();
    for (int i = 0; i < 1000; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(RepeatForever::create(MoveBy::create(1.f, {1, 0})));
    }
    RefPtr<Node> root(Node::create());
    for (int i = 0; i < 1000; ++i) root->addChild(Node::create());
    Director::getInstance()->step(1.0 / 60);
    for (auto _ : state) {
        scene->addChild(root.get());
        root->removeFromParentAndCleanup(false);
    }
    root.reset();
    freshScene();
}
BENCHMARK(BM_AttachDetach1000NodeSubtree)->Unit(benchmark::kMicrosecond);

}  // namespace
