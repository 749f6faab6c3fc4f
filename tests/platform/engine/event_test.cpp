// Touch and key dispatch through the real scene graph: priority, claims, swallowing and changes mid-dispatch.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

using namespace eng;

namespace {

enum class Claim { None, Keep, Swallow };  // declines; claims without swallowing; claims and swallows

// Counts destructions so a test can see exactly when a node dies.
class Tracked : public Node {
public:
    // The counter belongs to the caller and must outlive the node, because the destructor writes
    // through the pointer. It has to be set here: the destructor doesn't check for null.
    static Tracked* create(int* deaths) {
        auto* t = new Tracked();
        t->deaths_ = deaths;
        t->autorelease();
        return t;
    }
    ~Tracked() override { ++*deaths_; }

private:
    int* deaths_ = nullptr;
};

// Gives each test a running scene and one shared list of calls. Handlers made by listen() append
// to the list through record(), the static touch() and key() feed the dispatcher, and take()
// returns what was heard since the last take().
class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        // The director becomes an owner of the scene here. This must come before the first touch()
        // or key(), whose pool drain drops the reference left by create().
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        // The handlers capture the fixture and the dispatcher outlives it, so the listeners must
        // be dropped before the fixture goes.
        EventDispatcher::instance().reset();
        Director::getInstance()->end();
    }

    // The returned pointer owns nothing. Once the pool drains, the parent alone keeps the node, so
    // removing it from the parent destroys it unless the test holds a RefPtr.
    Node* addNode(Node* parent, int localZ = 0, float globalZ = 0.f) {
        Node* n = Node::create();
        n->setGlobalZOrder(globalZ);
        parent->addChild(n, localZ);
        return n;
    }

    // A listener that records every phase it sees as "name:phase".
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, Claim claim = Claim::None) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(claim == Claim::Swallow);
        // The name and the claim are captured by value because the handler runs long after
        // listen() has returned. Returning true claims the touch, and only claimers get the later
        // phases.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            record(name + ":began");
            return claim != Claim::None;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { record(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { record(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { record(name + ":cancelled"); };
        // With a null node the listener comes back unregistered, and the caller registers it in
        // another way, as the fixed priority test does.
        if (node) EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // A button-like listener: claims and swallows touches inside the node's content rect only.
    EventListenerTouchOneByOne* listenInside(Node* node, const std::string& name) {
        auto* l = listen(node, name, Claim::Swallow);
        // Replaces the handler of a listener that is already registered. This works because the
        // dispatcher uses the handler the listener holds when the touch arrives.
        l->onTouchBegan = [this, name, node](Touch* t, Event*) {
            const Size s = node->getContentSize();
            // The touch is converted to the node's own space first, so a node at (200, 0) with
            // size 100 by 100 claims x from 200 to 300. A touch outside returns false and goes on
            // to the listeners below, despite the swallow flag.
            const bool inside = Rect(0, 0, s.width, s.height).containsPoint(node->convertToNodeSpace(t->getLocation()));
            if (inside) record(name + ":began");
            return inside;
        };
        return l;
    }

    void record(const std::string& call) { calls.push_back(call); }
    // "a b" with "began" gives "a:began b:began".
    static std::string each(const std::string& names, const char* phase) {
        std::string out, word;
        // Runs one step past the end so that the last name is written out like one followed by a
        // space. Empty words are skipped, so an empty list gives an empty string, which some cases
        // expect.
        for (size_t i = 0; i <= names.size(); ++i) {
            if (i < names.size() && names[i] != ' ') {
                word += names[i];
                continue;
            }
            if (!word.empty()) out += (out.empty() ? "" : " ") + word + ":" + phase;
            word.clear();
        }
        return out;
    }
    std::string take() {
        std::string out;
        for (const std::string& c : calls) out += (out.empty() ? "" : " ") + c;
        // Emptying the list makes each check cover only the calls since the one before.
        calls.clear();
        return out;
    }

    // Input arrives between frames, when the pool has drained: nodes live by their owners alone.
    static void touch(TouchPhase phase, Vec2 p = {}, int id = 0) {
        AutoreleasePool::instance().drain();
        EventDispatcher::instance().dispatchTouch(phase, id, p);
    }
    static void key(KeyCode k, bool pressed) {
        AutoreleasePool::instance().drain();
        EventDispatcher::instance().dispatchKey(k, pressed);
    }
    static void tap(Vec2 p = {}, int id = 0) {
        // Both phases use the same id, so the end finds the claimers of its own began and the id
        // is free again afterwards.
        touch(TouchPhase::Began, p, id);
        touch(TouchPhase::Ended, p, id);
    }

    Scene* scene = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

// Every listener declines, so the began walks through all of them and the recorded calls show the
// full order.
TEST_F(EventTest, SceneGraphPriorityIsFrontMostFirst) {
    struct NodeDef {
        const char* name;
        const char* parent;  // null = the scene
        int localZ;
        float globalZ;
    };
    struct Case {
        const char* name;
        std::vector<NodeDef> nodes;  // added in this order, every one with a declining listener
        const char* expected;
    };
    // Local z ranks a node only among its siblings: c2 with 10 stays behind p1's subtree because
    // its parent p2 has 0. Global z moves single nodes: b with -1 goes last, while its child c
    // keeps global z 0 and its place in the tree, in front of a because b's local z is 9.
    const Case cases[] = {
        {"later sibling first", {{"a", nullptr, 0, 0}, {"b", nullptr, 0, 0}}, "b a"},
        {"higher local z first, whatever the arrival", {{"a", nullptr, 5, 0}, {"b", nullptr, 0, 0}}, "a b"},
        {"child above its parent", {{"p", nullptr, 0, 0}, {"c", "p", 0, 0}}, "c p"},
        {"negative local z child below its parent", {{"p", nullptr, 0, 0}, {"c", "p", -1, 0}}, "p c"},
        {"subtrees stay together",
         {{"p1", nullptr, 1, 0}, {"c1", "p1", -3, 0}, {"p2", nullptr, 0, 0}, {"c2", "p2", 10, 0}},
         "p1 c1 c2 p2"},
        {"higher global z beats tree order", {{"a", nullptr, 0, 1}, {"b", nullptr, 0, 0}}, "a b"},
        {"negative global z under everything",
         {{"a", nullptr, 0, 0}, {"b", nullptr, 9, -1}, {"c", "b", 0, 0}},
         "c a b"},
        {"global z applies to the node alone, not its subtree",
         {{"p", nullptr, 0, 2}, {"c", "p", 0, 0}, {"d", nullptr, 0, 0}},
         "p d c"},
        {"equal global z falls back to draw order",
         {{"a", nullptr, 0, 1}, {"b", nullptr, -1, 1}, {"c", nullptr, 0, 0}},
         "a b c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        std::map<std::string, Node*> nodes;
        for (const NodeDef& def : c.nodes) {
            // at() throws for an unknown name, so a row must list a parent before its children.
            Node* parent = def.parent ? nodes.at(def.parent) : scene;
            nodes[def.name] = addNode(parent, def.localZ, def.globalZ);
            listen(nodes[def.name], def.name);
        }
        touch(TouchPhase::Began);
        EXPECT_EQ(take(), each(c.expected, "began"));
        touch(TouchPhase::Ended);
    }
}

// The order's walk skips subtrees without listeners, so it must know where listeners are however the tree was
// built: listeners added on a subtree before it joins the scene, a subtree moved to another parent, a listener
// removed, a subtree taken out and put back, a protected child with a listener.
TEST_F(EventTest, ListenersAreReachedHoweverTheirSubtreesWereBuiltAndMoved) {
    // The holder starts outside the scene, so nothing else owns it. Without this reference the
    // pool drain in the first touch would destroy it and its subtree.
    RefPtr<Node> holder(Node::create());
    Node* inner = addNode(holder.get());
    // Local z -1 puts this node behind its parent, so "inner" is heard before "deep" throughout.
    Node* deep = addNode(inner, -1);
    EventListenerTouchOneByOne* innerListener = listen(inner, "inner");
    listen(deep, "deep");
    // Held here because the node is later taken out of the scene and put back; the scene's
    // reference alone would not last through that.
    RefPtr<Node> a(addNode(scene));
    listen(a.get(), "a");
    const auto began = [this](const char* expected) {
        touch(TouchPhase::Began);
        EXPECT_EQ(take(), each(expected, "began"));
        touch(TouchPhase::Ended);
        take();
    };
    {
        SCOPED_TRACE("a subtree with listeners not yet in the scene");
        began("a");
    }
    {
        SCOPED_TRACE("the subtree joins the scene");
        // The holder has no listener of its own, yet the walk must go through it to reach the two
        // below it. Added after a with the same local z, its subtree comes in front.
        scene->addChild(holder.get());
        began("inner deep a");
    }
    {
        SCOPED_TRACE("moved under another node");
        // Between removal and adoption inner has no parent, so this reference keeps it alive until
        // a takes it. Its listeners and its child must survive the move.
        RefPtr<Node> keep(inner);
        inner->removeFromParentAndCleanup(false);
        a->addChild(inner);
        began("inner deep a");
    }
    {
        SCOPED_TRACE("a listener removed");
        EventDispatcher::instance().removeEventListener(innerListener);
        began("deep a");
    }
    {
        SCOPED_TRACE("taken out of the scene and put back");
        a->removeFromParentAndCleanup(false);
        // Taking a out silences its own listener and also the one on deep, two levels further
        // down, though the nodes and listeners are still alive.
        began("");
        scene->addChild(a.get());
        began("deep a");
    }
    {
        SCOPED_TRACE("a protected child with a listener");
        Node* guarded = Node::create();
        a->addProtectedChild(guarded);
        listen(guarded, "guarded");
        // The protected child is also in front of its parent. At equal local z it comes after the
        // ordinary child's subtree, so deep is heard first.
        began("deep guarded a");
        a->removeProtectedChild(guarded);
        began("deep a");
    }
}

TEST_F(EventTest, ListenersOfOneNodeKeepRegistrationOrder) {
    Node* a = addNode(scene);
    Node* b = addNode(scene);
    std::string expected;
    for (Node* n : {a, b}) {
        // Twenty listeners per node are enough to show a sort that doesn't keep equal elements in
        // order; with a few the order could hold by chance.
        for (int i = 0; i < 20; ++i) listen(n, (n == a ? "a" : "b") + std::to_string(i));
    }
    // b was added later and is in front, so its twenty come first, each group counting up from 0.
    for (const char* n : {"b", "a"}) {
        for (int i = 0; i < 20; ++i) expected += std::string(expected.empty() ? "" : " ") + n + std::to_string(i);
    }
    touch(TouchPhase::Began);
    EXPECT_EQ(take(), each(expected, "began"));
}

TEST_F(EventTest, CatcherAboveButtonsTakesAllAndBelowTakesTheRest) {
    struct Case {
        const char* name;
        float catcherZ;
        Vec2 at;
        const char* expected;
    };
    // Global z alone decides here. At 1 the catcher takes touches even on the button. At -1 the
    // button is asked first, and the catcher gets only what the button declines, such as (500,
    // 500).
    const Case cases[] = {
        {"above, on the button", 1, {50, 50}, "catcher:began catcher:ended"},
        {"above, off the button", 1, {500, 500}, "catcher:began catcher:ended"},
        {"below, on the button", -1, {50, 50}, "button:began button:ended"},
        {"below, off the button", -1, {500, 500}, "catcher:began catcher:ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // The catcher is added first, so tree order alone would put the button above it.
        Node* catcher = addNode(scene, 0, c.catcherZ);
        catcher->setContentSize({720, 1280});
        catcher->setVisible(false);  // hidden nodes still get touches; widgets hit-test visibility themselves
        listen(catcher, "catcher", Claim::Swallow);
        Node* button = addNode(scene);
        button->setPosition(0, 0);
        button->setContentSize({100, 100});
        listenInside(button, "button");
        tap(c.at);
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(EventTest, SwallowingAndClaimsDecideWhoSeesEachPhase) {
    struct Case {
        const char* name;
        Claim top;
        const char* expected;  // began, moved, ended; the hub below always claims without swallowing
    };
    const Case cases[] = {
        {"swallowing claimer hides the touch", Claim::Swallow, "top:began top:moved top:ended"},
        {"non-swallowing claimer shares it", Claim::Keep,
         "top:began hub:began top:moved hub:moved top:ended hub:ended"},
        {"a declined touch is not swallowed", Claim::None, "top:began hub:began hub:moved hub:ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        listen(addNode(scene), "hub", Claim::Keep);
        auto* top = listen(addNode(scene), "top", c.top);
        // listen() leaves the flag off for a listener that declines. Setting it here shows that
        // the flag matters only after a claim: the hub still gets the touch.
        if (c.top == Claim::None) top->setSwallowTouches(true);
        touch(TouchPhase::Began, {1, 1});
        touch(TouchPhase::Moved, {2, 2});
        touch(TouchPhase::Ended, {3, 3});
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(EventTest, CancelledGoesToClaimersOnly) {
    listen(addNode(scene), "hub", Claim::Keep);
    listen(addNode(scene), "decliner");
    touch(TouchPhase::Began);
    touch(TouchPhase::Cancelled);
    touch(TouchPhase::Moved);  // the touch is over: nobody hears this
    // The decliner is in front and hears the began, but having returned false it gets no cancel.
    EXPECT_EQ(take(), "decliner:began hub:began hub:cancelled");
}

TEST_F(EventTest, ClaimerChangesBetweenBeganAndEnded) {
    struct Case {
        const char* name;
        std::function<void(Node* node, EventListener* listener)> change;  // applied to "x" after the began
        const char* expected;                                          // moved and ended
    };
    // The claimers are fixed at the began, but each is checked again before every later phase, so
    // one that is disabled, removed, destroyed or paused drops out while "ref" carries on. The
    // popup in the last row is in front but never claimed this touch, so it neither hears nor
    // swallows it.
    const Case cases[] = {
        {"nothing", [](Node*, EventListener*) {}, "x:moved ref:moved x:ended ref:ended"},
        {"listener disabled", [](Node*, EventListener* l) { l->setEnabled(false); }, "ref:moved ref:ended"},
        {"listener removed", [](Node*, EventListener* l) { EventDispatcher::instance().removeEventListener(l); },
         "ref:moved ref:ended"},
        {"node destroyed", [](Node* n, EventListener*) { n->removeFromParent(); }, "ref:moved ref:ended"},
        {"node paused", [](Node* n, EventListener*) { n->pause(); }, "ref:moved ref:ended"},
        {"a swallowing listener appears on top",
         [this](Node*, EventListener*) { listen(addNode(scene, 0, 5), "popup", Claim::Swallow); },
         "x:moved ref:moved x:ended ref:ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        listen(addNode(scene), "ref", Claim::Keep);
        Node* x = addNode(scene);
        auto* l = listen(x, "x", Claim::Keep);
        touch(TouchPhase::Began);
        EXPECT_EQ(take(), "x:began ref:began");
        // In the "node destroyed" row x and l are dead after this call, because the scene was the
        // node's only owner. They must not be used below.
        c.change(x, l);
        touch(TouchPhase::Moved);
        touch(TouchPhase::Ended);
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(EventTest, TouchThatBeganBeforeAPopupOpenedStillReachesTheHub) {
    listen(addNode(scene), "hub", Claim::Keep);
    touch(TouchPhase::Began);
    Node* popup = addNode(scene);
    listen(popup, "popup", Claim::Swallow);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(take(), "hub:began hub:moved hub:ended");
    // A new touch asks the listeners afresh, so now the popup swallows it and the hub hears
    // nothing.
    tap();
    EXPECT_EQ(take(), "popup:began popup:ended");
}

TEST_F(EventTest, ChangesMadeInsideABeganCallback) {
    // Tree: hub below a popup holding a sibling and, above it, the button whose began does the change.
    struct World {
        Node* popup;
        Node* sibling;
        Node* button;
        EventListener* siblingListener;
        EventListener* buttonListener;
    };
    // Holds the sibling for the row that takes it out alive. That row shows that leaving the scene
    // is enough to silence a listener, without its node being destroyed.
    std::vector<RefPtr<Node>> kept;
    struct Case {
        const char* name;
        std::function<void(const World&, Event*)> change;
        const char* began;
        const char* ended;
    };
    // The button's own began is recorded before the change, so it appears in each row. A listener
    // gets the ended only if it claimed and is still active: after "removes its own node" the
    // button claimed but is gone, and after "stops propagation" sibling and hub were never asked
    // and so have no claim.
    const Case cases[] = {
        {"nothing", [](const World&, Event*) {}, "button sibling hub", "button sibling hub"},
        {"removes the sibling's listener",
         [](const World& w, Event*) { EventDispatcher::instance().removeEventListener(w.siblingListener); },
         "button hub", "button hub"},
        {"removes the sibling's node", [](const World& w, Event*) { w.sibling->removeFromParent(); }, "button hub",
         "button hub"},
        {"disables the sibling's listener", [](const World& w, Event*) { w.siblingListener->setEnabled(false); },
         "button hub", "button hub"},
        {"takes the sibling out of the scene, alive",
         [&kept](const World& w, Event*) {
             kept.emplace_back(w.sibling);
             w.sibling->removeFromParent();
         },
         "button hub", "button hub"},
        {"removes its own listener",
         [](const World& w, Event*) { EventDispatcher::instance().removeEventListener(w.buttonListener); },
         "button sibling hub", "sibling hub"},
        {"removes its own node", [](const World& w, Event*) { w.button->removeFromParent(); }, "button sibling hub",
         "sibling hub"},
        {"destroys its popup", [](const World& w, Event*) { w.popup->removeFromParent(); }, "button hub", "hub"},
        {"removes every listener", [](const World&, Event*) { EventDispatcher::instance().removeAllEventListeners(); },
         "button", ""},
        {"stops propagation", [](const World&, Event* e) { e->stopPropagation(); }, "button", "button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        listen(addNode(scene), "hub", Claim::Keep);
        // The handler below reads this struct by reference, so its fields must be filled in before
        // the touch is sent.
        World w{};
        w.popup = addNode(scene);
        w.sibling = addNode(w.popup);
        w.siblingListener = listen(w.sibling, "sibling", Claim::Keep);
        int deaths = 0;
        Tracked* button = Tracked::create(&deaths);
        w.popup->addChild(button);
        w.button = button;
        auto* bl = listen(button, "button", Claim::Keep);
        w.buttonListener = bl;
        // Runs the change while the dispatcher is in the middle of calling this very listener. In
        // several rows the change removes the button's last owner in the tree, so the dispatch
        // itself must keep the node and the handler alive until the callback returns.
        bl->onTouchBegan = [&, change = c.change](Touch*, Event* e) {
            record("button:began");
            change(w, e);
            // Still alive, whatever the change did; the sanitizer watches this read.
            EXPECT_EQ(deaths, 0);
            EXPECT_EQ(w.button->getTag(), kInvalidTag);
            return true;
        };
        touch(TouchPhase::Began);
        EXPECT_EQ(take(), each(c.began, "began"));
        touch(TouchPhase::Ended);
        EXPECT_EQ(take(), each(c.ended, "ended"));
        // Destroys the button in the rows where it is still in the tree, and must come before
        // deaths goes out of scope. In each row the count must then be exactly 1; 0 would mean
        // that a reference was left behind.
        scene->removeAllChildren();
        EXPECT_EQ(deaths, 1);
    }
}

TEST_F(EventTest, RemovedListenerIsReleasedOnlyAfterTheDispatch) {
    // The sentinel lives in the removed listener's handler, so it dies with the listener.
    bool alive = true;
    struct Sentinel {
        explicit Sentinel(bool* a) : alive(a) {}
        bool* alive;
        ~Sentinel() { *alive = false; }
    };
    auto* doomed = listen(addNode(scene), "doomed");
    // The sentinel is held through a shared pointer because the handler may be copied. Captured by
    // value, the death of any temporary copy would already set alive to false.
    doomed->onTouchEnded = [s = std::make_shared<Sentinel>(&alive)](Touch*, Event*) {};
    auto* remover = listen(addNode(scene), "remover");
    remover->onTouchBegan = [&](Touch*, Event*) {
        // Removal takes effect at once, so isRegistered() is false on return, but the object stays
        // until the dispatch ends. The read through doomed two lines below depends on that delay.
        EventDispatcher::instance().removeEventListener(doomed);
        EXPECT_TRUE(alive);
        EXPECT_FALSE(doomed->isRegistered());
        return false;
    };
    touch(TouchPhase::Began);
    EXPECT_FALSE(alive);
    EXPECT_EQ(take(), "");  // the doomed listener, below the remover, never saw the began
    // The remover is the one left; it declined the touch but stays registered.
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), 1u);
}

TEST_F(EventTest, ListenerAddedDuringADispatchWaitsForTheNextTouch) {
    auto* adder = listen(addNode(scene), "adder", Claim::Keep);
    bool added = false;
    adder->onTouchBegan = [&](Touch*, Event*) {
        record("adder:began");
        // Without this flag the second touch would add two more listeners.
        if (!added) {
            added = true;
            listen(addNode(scene, 0, 1), "above", Claim::Keep);
            // This node is behind the adder, so the walk had not yet reached its place when it was
            // added. It is still left out: the first touch goes only to listeners present when its
            // dispatch began.
            listen(addNode(scene, 0, -1), "below", Claim::Keep);
        }
        return true;
    };
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    EXPECT_EQ(take(), "adder:began adder:ended");
    tap();
    EXPECT_EQ(take(), "above:began adder:began below:began above:ended adder:ended below:ended");
}

TEST_F(EventTest, InactiveListenersGetNothing) {
    std::vector<RefPtr<Node>> keep;  // nodes outside the running scene need an owner
    struct Case {
        const char* name;
        std::function<void()> setup;  // adds an "x" listener, above "ref", in some state
        const char* expected;
    };
    // Each row puts "x" in front of "ref", which always claims without swallowing. Hearing "ref"
    // proves that the touch was sent, so a missing "x" comes from its own state. Only the disabled
    // dispatcher silences both.
    const Case cases[] = {
        {"disabled listener", [&] { listen(addNode(scene), "x", Claim::Keep)->setEnabled(false); }, "ref"},
        {"node in no scene",
         [&] {
             keep.emplace_back(Node::create());
             listen(keep.back().get(), "x", Claim::Keep);
         },
         "ref"},
        {"node in a scene that is not running",
         [&] {
             keep.emplace_back(Scene::create());
             listen(addNode(keep.back().get()), "x", Claim::Keep);
         },
         "ref"},
        {"node taken out of the running scene",
         [&] {
             keep.emplace_back(addNode(scene));
             listen(keep.back().get(), "x", Claim::Keep);
             // The listener stays registered and its node stays alive through keep, so the silence
             // comes from the node having left the running scene.
             keep.back()->removeFromParent();
         },
         "ref"},
        {"paused node",
         [&] {
             Node* n = addNode(scene);
             listen(n, "x", Claim::Keep);
             n->pause();
         },
         "ref"},
        {"paused and resumed node",
         [&] {
             Node* n = addNode(scene);
             listen(n, "x", Claim::Keep);
             n->pause();
             n->resume();
         },
         "x ref"},
        {"node registered before it entered the scene",
         [&] {
             Node* n = Node::create();
             // Registered while the node has no parent. The listener must start to work when the
             // node enters the scene, without being registered again.
             listen(n, "x", Claim::Keep);
             scene->addChild(n);
         },
         "x ref"},
        {"hidden node still listens",
         [&] {
             Node* n = addNode(scene);
             listen(n, "x", Claim::Keep);
             n->setVisible(false);
         },
         "x ref"},
        {"stopped animation still gets input",
         [&] {
             listen(addNode(scene), "x", Claim::Keep);
             Director::getInstance()->stopAnimation();
         },
         "x ref"},
        {"dispatcher disabled",
         [&] {
             listen(addNode(scene), "x", Claim::Keep);
             EventDispatcher::instance().setEnabled(false);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // The last two rows change the dispatcher and the director, which outlive a row, so both
        // are set back before each one.
        EventDispatcher::instance().setEnabled(true);
        Director::getInstance()->startAnimation();
        listen(addNode(scene), "ref", Claim::Keep);
        c.setup();
        touch(TouchPhase::Began);
        EXPECT_EQ(take(), each(c.expected, "began"));
        touch(TouchPhase::Ended);
        // The ended calls are not checked here and would otherwise show up in the next row's
        // result.
        calls.clear();
    }
}

// Negative priorities run before the scene graph and positive ones after it, each from the lowest
// number up. Equal numbers keep registration order, so "f-1a" comes before "f-1b" although other
// listeners were added between them.
TEST_F(EventTest, FixedPrioritiesSurroundTheSceneGraph) {
    auto fixed = [this](const std::string& name, int priority) {
        auto* l = listen(nullptr, name);
        EventDispatcher::instance().addEventListenerWithFixedPriority(l, priority);
    };
    Node* a = addNode(scene);
    fixed("f3", 3);
    fixed("f-1a", -1);
    listen(a, "a");
    fixed("f1", 1);
    fixed("f-5", -5);
    listen(addNode(scene), "b");
    fixed("f-1b", -1);
    // Follows "a" directly, even though "b" was registered in between: node order comes first, and
    // registration order decides only within one node.
    listen(a, "a2");  // same node: registration order
    touch(TouchPhase::Began);
    EXPECT_EQ(take(), "f-5:began f-1a:began f-1b:began b:began a:began a2:began f1:began f3:began");
}

TEST_F(EventTest, BadRegistrationsAreLoggedAndChangeNothing) {
    auto* registered = listen(addNode(scene), "r");
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* logged;
    };
    EventDispatcher& d = EventDispatcher::instance();
    // Each call must log one message and leave the single registered listener as it was. Priority
    // 0 is refused, which keeps the fixed priorities apart from the scene graph between them. The
    // last row ends id 42, for which no touch ever began.
    const Case cases[] = {
        {"fixed priority 0", [&] { d.addEventListenerWithFixedPriority(EventListenerKeyboard::create(), 0); },
         "fixed priority 0"},
        {"null listener", [&] { d.addEventListenerWithSceneGraphPriority(nullptr, scene); }, "null listener"},
        {"no node", [&] { d.addEventListenerWithSceneGraphPriority(EventListenerKeyboard::create(), nullptr); },
         "without a node"},
        {"registered twice", [&] { d.addEventListenerWithFixedPriority(registered, 1); },
         "registered twice"},
        {"ended without began", [] { touch(TouchPhase::Ended, {}, 42); }, "without a began"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the count of 1 apply to this row alone.
        LogCapture::instance().clear();
        c.call();
        EXPECT_EQ(LogCapture::instance().count(c.logged), 1u);
        EXPECT_EQ(EventDispatcher::instance().listenerCount(), 1u);
    }
    tap();
    EXPECT_EQ(take(), "r:began");  // still a scene-graph listener, called once
}

TEST_F(EventTest, TouchCarriesLocationPreviousAndStart) {
    struct Seen {
        TouchPhase phase;
        int id;
        Vec2 location, previous, start;
    };
    std::vector<Seen> seen;
    auto* l = listen(addNode(scene), "x", Claim::Keep);
    // Builds a handler that stores the touch's values during the callback, tagged with the phase
    // it was built for.
    auto note = [&seen](TouchPhase phase) {
        return [&seen, phase](Touch* t, Event*) {
            seen.push_back({phase, t->getId(), t->getLocation(), t->getPreviousLocation(), t->getStartLocation()});
        };
    };
    // The built handler returns nothing, so it is wrapped to return true. Without the claim the
    // moved and ended phases would not arrive.
    l->onTouchBegan = [f = note(TouchPhase::Began)](Touch* t, Event* e) { f(t, e); return true; };
    l->onTouchMoved = note(TouchPhase::Moved);
    l->onTouchEnded = note(TouchPhase::Ended);
    EventDispatcher::instance().dispatchTouch(TouchPhase::Began, 7, {10, 20});
    EventDispatcher::instance().dispatchTouch(TouchPhase::Moved, 7, {15, 25});
    EventDispatcher::instance().dispatchTouch(TouchPhase::Moved, 7, {30, 40});
    EventDispatcher::instance().dispatchTouch(TouchPhase::Ended, 7, {31, 41});
    // The previous location is that of the event before: the second move to (30, 40) reports (15,
    // 25). The start stays at (10, 20) throughout, and at the began all three are equal.
    const Seen expected[] = {
        {TouchPhase::Began, 7, {10, 20}, {10, 20}, {10, 20}},
        {TouchPhase::Moved, 7, {15, 25}, {10, 20}, {10, 20}},
        {TouchPhase::Moved, 7, {30, 40}, {15, 25}, {10, 20}},
        {TouchPhase::Ended, 7, {31, 41}, {30, 40}, {10, 20}},
    };
    // The loop below indexes both lists by the same number, so a wrong length must stop the test
    // here.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].phase, expected[i].phase);
        EXPECT_EQ(seen[i].id, expected[i].id);
        EXPECT_EQ(seen[i].location, expected[i].location);
        EXPECT_EQ(seen[i].previous, expected[i].previous);
        EXPECT_EQ(seen[i].start, expected[i].start);
    }
}

// The touches overlap: id 2 begins and ends while id 1 is still down. Each phase must go to the
// claimer of its own id, so the end of touch 2 reaches only the right node and touch 1 can still
// finish on the left one.
TEST_F(EventTest, EachTouchIdKeepsItsOwnClaimers) {
    Node* left = addNode(scene);
    left->setContentSize({100, 100});
    listenInside(left, "left");
    Node* right = addNode(scene);
    right->setPosition(200, 0);
    right->setContentSize({100, 100});
    listenInside(right, "right");
    touch(TouchPhase::Began, {50, 50}, 1);
    touch(TouchPhase::Began, {250, 50}, 2);
    touch(TouchPhase::Moved, {60, 60}, 1);
    touch(TouchPhase::Ended, {260, 60}, 2);
    touch(TouchPhase::Ended, {60, 60}, 1);
    EXPECT_EQ(take(), "left:began right:began left:moved right:ended left:ended");
}

TEST_F(EventTest, BeganOnAnActiveIdReplacesThatTouch) {
    Node* n = addNode(scene);
    n->setContentSize({100, 100});
    listenInside(n, "button");
    listen(addNode(scene, 0, -1), "hub", Claim::Keep);
    touch(TouchPhase::Began, {50, 50});   // the button claims
    touch(TouchPhase::Began, {500, 500});  // same id, off the button: only the hub claims
    touch(TouchPhase::Ended, {500, 500});
    // The button gets neither an end nor a cancel for the touch that was replaced. The hub missed
    // the first began because the button swallowed it, and it claims the second.
    EXPECT_EQ(take(), "button:began hub:began hub:ended");
}

TEST_F(EventTest, MovedStopPropagationHidesItFromLaterClaimers) {
    listen(addNode(scene), "low", Claim::Keep);
    auto* high = listen(addNode(scene), "high", Claim::Keep);
    high->onTouchMoved = [this](Touch*, Event* e) {
        record("high:moved");
        e->stopPropagation();
    };
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    // Stopping applies to that one move. The low listener keeps its claim and still gets the
    // ended.
    EXPECT_EQ(take(), "high:began low:began high:moved high:ended low:ended");
}

TEST_F(EventTest, KeysGoToKeyboardListenersInPriorityOrder) {
    struct Case {
        const char* name;
        bool pressed;
        const char* stopper;  // listener that stops propagation, or ""
        const char* expected;
    };
    const Case cases[] = {
        {"released reaches everyone, front first", false, "", "top:r6 mid:r6 low:r6"},
        {"pressed uses the pressed handler", true, "", "top:p6 mid:p6 low:p6"},
        {"stop propagation", false, "mid", "top:r6 mid:r6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // "low" and "mid" share global z 0, and "mid" is added later, so it is in front of "low";
        // "top" leads through its global z of 1. The expected order is therefore top, mid, low.
        const std::pair<const char*, float> specs[] = {{"low", 0.f}, {"top", 1.f}, {"mid", 0.f}};
        for (auto [name, globalZ] : specs) {
            auto* l = EventListenerKeyboard::create();
            // Makes one handler for each kind, so the recorded letter shows whether the pressed or
            // the released one ran. The name is copied into a string because a structured binding
            // cannot be captured directly before C++20.
            auto handler = [this, name = std::string(name), stop = std::string(c.stopper) == name](char kind) {
                return [this, name, stop, kind](KeyCode key, Event* e) {
                    // The key is recorded as its number, so the back key gives "r6" or "p6".
                    record(name + ":" + kind + std::to_string(int(key)));
                    if (stop) e->stopPropagation();
                };
            };
            l->onKeyPressed = handler('p');
            l->onKeyReleased = handler('r');
            EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, addNode(scene, 0, globalZ));
        }
        listen(addNode(scene, 0, 5), "touch-only", Claim::Keep);  // touch listeners hear no keys
        key(KeyCode::Back, c.pressed);
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(EventTest, KeyHandlerThatClosesALowerPopupHidesTheKeyFromIt) {
    // Adds a keyboard listener that records its name and then runs an extra step; a null step
    // leaves the function empty, hence the test before the call.
    auto keyListener = [this](Node* node, const std::string& name, std::function<void()> also) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyReleased = [this, name, also](KeyCode, Event*) {
            record(name);
            if (also) also();
        };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, node);
    };
    keyListener(addNode(scene), "hub", nullptr);
    RefPtr<Node> popup(addNode(scene));  // a closed popup may stay alive for reuse
    keyListener(popup.get(), "popup", nullptr);
    // Added last, so it hears the key first and takes the popup out before the popup's turn. The
    // popup and its listener are still alive through the RefPtr, so the dispatcher must check
    // again, just before each call, whether the node is still in the running scene.
    keyListener(addNode(scene), "manager", [&popup] { popup->removeFromParent(); });
    key(KeyCode::Back, false);
    EXPECT_EQ(take(), "manager hub");
}

namespace {

// A layer that records which of its handlers the engine calls.
class RecordingLayer : public Layer {
public:
    // The list belongs to the caller and must outlive the layer. The tests pass the fixture's own
    // list, so layer calls and listener calls land in one order and are read with take().
    static RecordingLayer* create(std::vector<std::string>* out, const std::string& name) {
        auto* l = new RecordingLayer();
        l->out_ = out;
        l->name_ = name;
        l->init();
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch*, Event*) override {
        note("began");
        // Claims the touch; without this the moved and ended handlers would not be called.
        return true;
    }
    void onTouchMoved(Touch*, Event*) override { note("moved"); }
    void onTouchEnded(Touch*, Event*) override { note("ended"); }
    void onTouchCancelled(Touch*, Event*) override { note("cancelled"); }
    void onKeyPressed(KeyCode k, Event*) override { note("pressed" + std::to_string(int(k))); }
    void onKeyReleased(KeyCode k, Event*) override { note("released" + std::to_string(int(k))); }

private:
    void note(const std::string& what) { out_->push_back(name_ + ":" + what); }
    std::vector<std::string>* out_ = nullptr;
    std::string name_;
};

}  // namespace

TEST_F(EventTest, LayerHandlersFollowTouchAndSwallowSettings) {
    struct Case {
        const char* name;
        bool upperTouch;
        bool upperSwallows;
        const char* expected;
    };
    const Case cases[] = {
        {"upper layer swallows by default", true, true, "upper:began upper:moved upper:ended"},
        {"not swallowing shares the touch", true, false,
         "upper:began lower:began upper:moved lower:moved upper:ended lower:ended"},
        {"touch disabled", false, true, "lower:began lower:moved lower:ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        RecordingLayer* lower = RecordingLayer::create(&calls, "lower");
        RecordingLayer* upper = RecordingLayer::create(&calls, "upper");
        scene->addChild(lower);
        scene->addChild(upper);
        lower->setTouchEnabled(true);
        lower->setSwallowsTouches(false);
        upper->setTouchEnabled(true);  // on, then maybe off again: disabling must remove the listener
        // Set after touch was enabled, so the new value must reach a listener that already exists.
        upper->setSwallowsTouches(c.upperSwallows);
        // In the first two rows touch is already on. Enabling it again must not add a second
        // listener, or each "upper" call would be recorded twice.
        upper->setTouchEnabled(c.upperTouch);
        touch(TouchPhase::Began);
        touch(TouchPhase::Moved);
        touch(TouchPhase::Ended);
        EXPECT_EQ(take(), c.expected);
    }
}

TEST_F(EventTest, LayerKeypadGetsTheBackKeyWhileEnabled) {
    RecordingLayer* layer = RecordingLayer::create(&calls, "hub");
    scene->addChild(layer);
    layer->setKeypadEnabled(true);
    key(KeyCode::Back, true);
    key(KeyCode::Back, false);
    EXPECT_EQ(take(), "hub:pressed6 hub:released6");
    layer->setKeypadEnabled(false);
    key(KeyCode::Back, false);
    EXPECT_EQ(take(), "");
    // Switching the keypad off removes the listener from the dispatcher instead of only silencing
    // it.
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), 0u);
}

TEST_F(EventTest, DestroyedNodeTakesItsListenersAlong) {
    Node* n = addNode(scene);
    listen(n, "a", Claim::Keep);
    listen(n, "b", Claim::Keep);
    // Sits on a child, so the count of 0 below also covers listeners deeper in the destroyed
    // subtree.
    listen(addNode(n), "child", Claim::Keep);
    ASSERT_EQ(EventDispatcher::instance().listenerCount(), 3u);
    // Drops the pool's references, leaving the scene as the node's only owner. Without this the
    // node would outlive its removal and its listeners would still be counted.
    AutoreleasePool::instance().drain();
    n->removeFromParent();
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), 0u);
    tap();
    EXPECT_EQ(take(), "");
}
