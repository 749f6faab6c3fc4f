// Reference counting, the autorelease pool and objects kept alive through their own callbacks.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"

using namespace eng;

namespace {

// Counts destructions so tests can see exactly when a node dies.
class Tracked : public Node {
public:
    // The new node is handed to the autorelease pool, so unless something retains it, it dies at
    // the next drain. The counter is written from the destructor and must outlive the node.
    static Tracked* create(int* deaths) {
        auto* t = new Tracked();
        t->deaths_ = deaths;
        t->autorelease();
        return t;
    }
    ~Tracked() override { ++*deaths_; }

private:
    // The destructor writes through this pointer without a check, so a Tracked has to come from
    // create(), which sets it.
    int* deaths_ = nullptr;
};

// Runs each test inside a live scene, so that step() plays a whole frame including the drain of
// the autorelease pool.
class LifetimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::getInstance()->end(); }
    Scene* scene = nullptr;
    int deaths = 0;
};

}  // namespace

TEST_F(LifetimeTest, UnownedObjectDiesAtTheFrameDrain) {
    Tracked::create(&deaths);
    EXPECT_EQ(deaths, 0);
    Director::getInstance()->step(1.0 / 64);
    EXPECT_EQ(deaths, 1);
}

TEST_F(LifetimeTest, ParentLinkKeepsAChildAliveUntilRemoved) {
    Tracked* t = Tracked::create(&deaths);
    scene->addChild(t);
    Director::getInstance()->step(1.0 / 64);
    EXPECT_EQ(deaths, 0);
    // The frame's drain has given up the pool's reference, and the one left belongs to the parent.
    EXPECT_EQ(t->getReferenceCount(), 1u);
    // This gives up the last reference, so the node dies inside the call, without waiting for a
    // frame. The pointer must not be used afterwards.
    t->removeFromParent();
    EXPECT_EQ(deaths, 1);
}

TEST_F(LifetimeTest, RetainAcrossTheDrainAndReleaseLater) {
    Tracked* t = Tracked::create(&deaths);
    t->retain();
    Director::getInstance()->step(1.0 / 64);
    EXPECT_EQ(deaths, 0);
    t->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(LifetimeTest, ScheduleCallbackMayRemoveItsOwnNode) {
    Tracked* t = Tracked::create(&deaths);
    scene->addChild(t);
    int calls = 0;
    t->schedule(
        [t, &calls, this](float) {
            ++calls;
            t->removeFromParent();
            // Still alive while its own callback runs.
            EXPECT_EQ(deaths, 0);
            t->setPosition(1, 2);
        },
        "tick");
    Director::getInstance()->step(1.0 / 64);
    // The second frame shows that the schedule went away with its node: the callback does not run
    // again.
    Director::getInstance()->step(1.0 / 64);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(LifetimeTest, DestroyingATreeReleasesEveryDescendant) {
    // Taken before the tree is built, so that the final comparison also catches a leaked object of
    // another type that the deaths counter would not see.
    const long before = Ref::liveCount();
    Tracked* root = Tracked::create(&deaths);
    for (int i = 0; i < 3; ++i) {
        Tracked* child = Tracked::create(&deaths);
        root->addChild(child);
        child->addChild(Tracked::create(&deaths));
    }
    scene->addChild(root);
    // The drain leaves the parent links as the sole owners. Without this frame the pool would
    // still hold all seven nodes and removing the root would destroy none of them.
    Director::getInstance()->step(1.0 / 64);
    root->removeFromParent();
    // One root, three children and three grandchildren.
    EXPECT_EQ(deaths, 7);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(RefPtrTest, HoldsOneReference) {
    Node* n = Node::create();
    {
        RefPtr<Node> held(n);
        // One reference is the pool's, from create(), and one is held's. The copy adds a third,
        // and both go when the block ends.
        EXPECT_EQ(n->getReferenceCount(), 2u);
        RefPtr<Node> copy = held;
        EXPECT_EQ(n->getReferenceCount(), 3u);
    }
    EXPECT_EQ(n->getReferenceCount(), 1u);
    AutoreleasePool::instance().drain();
}

TEST_F(LifetimeTest, AnObjectAutoreleasedDuringTheDrainDiesAtTheNextOne) {
    // A node whose destruction autoreleases another: the newcomer waits for the next drain, however
    // the pool keeps its storage between frames.
    class Handover : public Node {
    public:
        explicit Handover(int* deaths) : deaths_(deaths) {}
        ~Handover() override { Tracked::create(deaths_); }

    private:
        int* deaths_;
    };
    AutoreleasePool& pool = AutoreleasePool::instance();
    // Empties the pool of whatever the fixture's set-up left in it, so that the sizes below count
    // just this test's objects.
    pool.drain();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        deaths = 0;
        (new Handover(&deaths))->autorelease();
        // Handover dies here and its destructor puts a Tracked into the pool while the pool is
        // being drained. That newcomer must survive this drain and be the single entry left.
        pool.drain();
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(pool.size(), 1u);
        pool.drain();
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(pool.size(), 0u);
    }
}
