// Node tree, z-order and transform math.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"

using namespace eng;

namespace {

// Compares within a tolerance, because rotation goes through floating-point sine and cosine and
// rarely gives exact values.
void expectNear(Vec2 actual, Vec2 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

// Builds a node from everything that enters its transform. The anchor is a fraction of the size,
// and the rotation is in degrees, positive being clockwise.
Node* makeNode(Vec2 pos, Size size, Vec2 anchor, float sx = 1.f, float sy = 1.f, float rot = 0.f) {
    Node* n = Node::create();
    n->setPosition(pos);
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setScaleX(sx);
    n->setScaleY(sy);
    n->setRotation(rot);
    return n;
}

}  // namespace

// A local point maps to position + rotation(scale * (local - anchor * size)). For the scaled row,
// (20,40) less the anchor (10,20) is (10,20), times (2,3) is (20,60), plus (100,50) is (120,110).
// The nodes have no parent, so parent space and world space are the same here.
TEST(NodeTransform, SingleNodeCases) {
    struct Case {
        const char* name;
        Vec2 pos;
        Size size;
        Vec2 anchor;
        float sx, sy, rot;
        Vec2 local, world;
    };
    const Case cases[] = {
        {"identity", {0, 0}, {10, 10}, {0, 0}, 1, 1, 0, {3, 4}, {3, 4}},
        {"translate", {100, 50}, {10, 10}, {0, 0}, 1, 1, 0, {3, 4}, {103, 54}},
        {"anchor centre puts the middle at the position", {100, 50}, {20, 40}, {0.5f, 0.5f}, 1, 1, 0, {10, 20}, {100, 50}},
        {"scale about the anchor", {100, 50}, {20, 40}, {0.5f, 0.5f}, 2, 3, 0, {20, 40}, {120, 110}},
        {"negative x scale flips", {0, 0}, {20, 20}, {0.5f, 0.5f}, -1, 1, 0, {20, 10}, {-10, 0}},
        // Clockwise in a y-up space: the local +x axis turns to -y.
        {"rotate 90 clockwise", {0, 0}, {20, 20}, {0.5f, 0.5f}, 1, 1, 90, {20, 10}, {0, -10}},
        {"rotate 45 with scale", {10, 10}, {0, 0}, {0, 0}, 2, 2, 45, {1, 0}, {10 + 1.41421f, 10 - 1.41421f}},
        {"pixel anchor", {0, 0}, {100, 50}, {0.25f, 1.f}, 1, 1, 0, {25, 50}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = makeNode(c.pos, c.size, c.anchor, c.sx, c.sy, c.rot);
        expectNear(n->convertToWorldSpace(c.local), c.world);
        // The same pair is checked backwards, which tests the inverse transform, also for the
        // flipped and rotated rows.
        expectNear(n->convertToNodeSpace(c.world), c.local);
    }
}

TEST(NodeTransform, NestedChainAndRoundTrip) {
    Node* root = makeNode({360, 640}, {720, 1280}, {0.5f, 0.5f}, 0.5f, 0.5f, 0);
    Node* mid = makeNode({100, 200}, {50, 50}, {0.5f, 0.5f}, 2.f, 1.f, 90);
    // The leaf's anchor is its origin, so its rotation of -30 leaves the origin at (10,0) in mid.
    // It matters for the probes below, which lie away from the origin.
    Node* leaf = makeNode({10, 0}, {4, 4}, {0, 0}, 1.f, 1.f, -30);
    root->addChild(mid);
    mid->addChild(leaf);

    // By hand: leaf origin in mid = (10,0); mid's anchor (25,25) sits at (100,200) in root,
    // mid scales x by 2 then turns 90 clockwise: (10-25, 0-25) -> scale (-30,-25) -> rotate (-25, 30).
    const Vec2 inRoot = Vec2(100, 200) + Vec2(-25, 30);
    // root: anchor (360,640) at (360,640), scale 0.5.
    const Vec2 expectedWorld = Vec2(360, 640) + (inRoot - Vec2(360, 640)) * 0.5f;
    expectNear(leaf->convertToWorldSpace({0, 0}), expectedWorld);

    // The probes include negative points and points far beyond the leaf's 4 x 4 size: conversion
    // is plain geometry and does not stop at a node's edges.
    const Vec2 probes[] = {{0, 0}, {3.5f, -2}, {100, 100}, {-7, 13}};
    for (Vec2 p : probes) {
        expectNear(leaf->convertToNodeSpace(leaf->convertToWorldSpace(p)), p);
        // Applying the parent transforms one link at a time, leaf first and then mid, must agree
        // with the direct conversion. Swapping the two would give a different point.
        expectNear(root->convertToWorldSpace(mid->getNodeToParentTransform().apply(
                       leaf->getNodeToParentTransform().apply(p))),
                   leaf->convertToWorldSpace(p));
    }
    // AR variants are relative to the anchor point.
    expectNear(mid->convertToWorldSpaceAR({0, 0}), root->convertToWorldSpace({100, 200}));
    expectNear(mid->convertToNodeSpaceAR(root->convertToWorldSpace({100, 200})), {0, 0});
}

// A quarter turn swaps the sides: the 20 x 10 node covers 10 x 20 around its centre (50,50), so x
// runs from 45 to 55 and y from 40 to 60.
TEST(NodeTransform, BoundingBoxIsTheAxisAlignedHullInParentSpace) {
    Node* n = makeNode({50, 50}, {20, 10}, {0.5f, 0.5f}, 1, 1, 90);
    const Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 45, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 55, 1e-3);
    EXPECT_NEAR(box.getMinY(), 40, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 60, 1e-3);
    Node* scaled = makeNode({0, 0}, {10, 10}, {0, 0}, 2, 3, 0);
    EXPECT_EQ(scaled->getBoundingBox(), Rect(0, 0, 20, 30));
}

// getChildren() is sorted by z, and equal z keeps the order of adding, so a comes before c at z 5
// although d and b arrived between or after them.
TEST(NodeTree, ChildrenStayInDrawOrderByZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 5);
    parent->addChild(b, -1);
    parent->addChild(c, 5);
    parent->addChild(d, 0);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, a, c}));
    // Reordering to an equal z makes the child the latest arrival.
    parent->reorderChild(a, 5);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, d, c, a}));
    // Setting z on the child itself must reach the parent's list as well, moving d from second
    // place to the end.
    d->setLocalZOrder(100);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a, d}));
    EXPECT_EQ(d->getLocalZOrder(), 100);
}

// Reordering against a plain model of the rule: take the child out, put it back after every sibling of
// lower or equal z. Unchanged, raised and lowered z, ties, and children at either end.
TEST(NodeTree, ReorderingKeepsTheOrderOfAFreshInsertion) {
    Node* parent = Node::create();
    std::vector<Node*> model;
    // Walks past each sibling whose z is lower or equal, so a tie goes behind its equals. The
    // child being moved must already be out of the model, or it would be compared with itself.
    const auto insertModel = [&model](Node* child, int z) {
        auto at = model.begin();
        while (at != model.end() && (*at)->getLocalZOrder() <= z) ++at;
        model.insert(at, child);
    };
    // The values repeat on purpose: ties are where a wrong order would show.
    const int zs[] = {3, 1, 3, 0, 2, 3, 1, 5, 0, 3, 2, 1};
    for (int z : zs) {
        Node* child = Node::create();
        parent->addChild(child, z);
        insertModel(child, z);
    }
    ASSERT_EQ(parent->getChildren(), model);
    // A fixed walk over children and z values: each step is one setLocalZOrder or reorderChild.
    unsigned state = 7;
    for (int step = 0; step < 400; ++step) {
        // A simple generator with a fixed seed, so a failing step can be repeated. Unsigned
        // overflow wraps by definition, and the choices use shifted bits because the low bits of
        // such a generator repeat quickly.
        state = state * 1103515245u + 12345u;
        Node* child = model[(state >> 8) % model.size()];
        // About one step in three keeps the z the child has; the others pick from -1 to 5, so
        // children also land before and behind all others.
        const int z = (state >> 20) % 3 == 0 ? child->getLocalZOrder() : int((state >> 16) % 7) - 1;
        SCOPED_TRACE(testing::Message() << "step " << step << " z " << child->getLocalZOrder() << " to " << z);
        const unsigned long long arrivalBefore = child->getOrderOfArrival();
        // Taken out before the z changes, to match the rule of removing first and inserting again.
        std::erase(model, child);
        child->setLocalZOrder(z);  // stands for both: it asks the parent
        insertModel(child, z);
        ASSERT_EQ(parent->getChildren(), model);
        EXPECT_EQ(child->getLocalZOrder(), z);
        // Even an unchanged z makes the child a new arrival, which is why it moves behind its
        // equals.
        EXPECT_GT(child->getOrderOfArrival(), arrivalBefore);
    }
    // A protected child is not among the children: asking the parent for it changes nothing.
    Node* inner = Node::create();
    parent->addProtectedChild(inner, 4);
    inner->setLocalZOrder(-3);
    // The request goes through the parent, which does not find the node among its children, so the
    // stored z stays 4 as well.
    EXPECT_EQ(inner->getLocalZOrder(), 4);
    EXPECT_EQ(parent->getChildren(), model);
}

// Reorders are settled when the children are next read: batches of them, with children added and removed
// and looked up by tag between reads, give the order the rule gives one step at a time. Batches of 3 take
// the insertion pass, batches of 40 the full sort.
TEST(NodeTree, BatchedReordersGiveTheOrderOfSingleSteps) {
    for (int batch : {1, 3, 40}) {
        SCOPED_TRACE(testing::Message() << "batch " << batch);
        Node* parent = Node::create();
        std::vector<Node*> model;
        const auto insertModel = [&model](Node* child, int z) {
            auto at = model.begin();
            while (at != model.end() && (*at)->getLocalZOrder() <= z) ++at;
            model.insert(at, child);
        };
        for (int i = 0; i < 24; ++i) {
            Node* child = Node::create();
            // Starts with z from 0 to 3 and tags from 100 to 102, so eight of the 24 children
            // carry the tag 101 that is looked up below.
            parent->addChild(child, i % 4, 100 + i % 3);
            insertModel(child, i % 4);
        }
        unsigned state = 11;
        const auto next = [&state] { return state = state * 1103515245u + 12345u; };
        for (int round = 0; round < 30; ++round) {
            for (int step = 0; step < batch; ++step) {
                Node* child = model[(next() >> 8) % model.size()];
                const int z = int((next() >> 16) % 5) - 1;
                std::erase(model, child);
                // The child's own z must change at once, even though the parent sorts later: the
                // model compares siblings by getLocalZOrder() in the very next line.
                child->setLocalZOrder(z);
                insertModel(child, z);
                // One step in eight adds a child and one in eight removes one, so the parent has
                // to handle both while reorders are still waiting.
                const unsigned pick = (next() >> 12) % 8;
                if (pick == 0) {
                    Node* added = Node::create();
                    parent->addChild(added, int((next() >> 16) % 5) - 1, 100 + int(pick));
                    // The z was drawn from the generator inside the call above, so it is read back
                    // from the node. Drawing again would give another number.
                    insertModel(added, added->getLocalZOrder());
                } else if (pick == 1 && model.size() > 4) {
                    // The condition of more than four children keeps the model from running empty,
                    // which would make the remainder a division by zero.
                    Node* gone = model[(next() >> 8) % model.size()];
                    std::erase(model, gone);
                    parent->removeChild(gone);
                }
            }
            // The first of a tag in draw order, as a walk of the ordered list finds it.
            const auto firstTagged = std::find_if(model.begin(), model.end(),
                                                  [](const Node* n) { return n->getTag() == 101; });
            // Looked up before getChildren() is read, so the lookup itself must already see the
            // settled order. If each child tagged 101 has been removed, the answer is null.
            EXPECT_EQ(parent->getChildByTag(101), firstTagged == model.end() ? nullptr : *firstTagged);
            // Asserted, because later rounds build on this order and would only repeat the same
            // failure.
            ASSERT_EQ(parent->getChildren(), model) << "round " << round;
        }
    }
}

TEST(NodeTree, LookupAddAndRemove) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 0, 7);
    // The third argument is either an int tag or a string name, and its type chooses between the
    // two overloads.
    parent->addChild(b, 0, std::string("Glow1"));
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("Glow1"), b);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(a->getParent(), parent);

    // A node with a parent cannot be added twice; a node cannot be its own child.
    Node* other = Node::create();
    other->addChild(a);
    other->addChild(other);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);

    parent->removeChildByTag(7);
    // Reading a after its removal works because create() left it in the autorelease pool and no
    // frame runs in this test to drain it. The same lets both nodes be added again below.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    b->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // Removal clears the parent, so a node refused earlier for having one can now be added again.
    parent->addChild(a);
    parent->addChild(b);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// A node runs when its chain of parents reaches the running scene. Adding a to the scene therefore
// starts b too, and removing a stops both.
TEST(NodeTree, RunningFollowsTheRunningScene) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    EXPECT_FALSE(b->isRunning());
    scene->addChild(a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    // Keeps the subtree alive over the removal regardless of other owners, so b can still be asked
    // about its state.
    a->retain();
    // False leaves out the cleanup, yet the nodes must stop running all the same.
    a->removeFromParentAndCleanup(false);
    EXPECT_FALSE(b->isRunning());
    a->release();
    Director::getInstance()->end();
}

// Values set on a parent stay its own: the child's getters still return opacity 255, white and
// visible.
TEST(NodeProperties, AppearanceDoesNotCascade) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(10);
    parent->setColor({1, 2, 3});
    parent->setVisible(false);
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getColor(), Color3B::white());
    EXPECT_TRUE(child->isVisible());
    parent->setScale(1.3f, 0.7f);
    EXPECT_FLOAT_EQ(parent->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(parent->getScaleY(), 0.7f);
    parent->setRotation3D({90, 0, 180});
    EXPECT_EQ(parent->getRotation3D(), Vec3(90, 0, 180));
}

// Drawn opacity and colour pass down through cascading nodes only, each link multiplying (x * y / 255).
TEST(NodeProperties, DisplayedAppearanceFollowsTheCascadingAncestors) {
    Node* top = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    Node* guarded = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    middle->addProtectedChild(guarded);
    top->setOpacity(128);
    top->setColor({128, 255, 0});
    middle->setOpacity(128);
    middle->setColor({255, 128, 255});
    leaf->setOpacity(200);
    struct Case {
        const char* name;
        // Each flag says whether that node passes its displayed values on to its children. It does
        // not affect how the node itself is displayed.
        bool topCascades, middleCascades;
        uint8_t leafOpacity;
        Color3B leafColour;
        uint8_t guardedOpacity;
    };
    // Each link divides as whole numbers and drops the fraction. With both cascading, 128 * 128 /
    // 255 is 64 and 200 * 64 / 255 is 50; with the middle alone, 200 * 128 / 255 is 100. The
    // colours multiply channel by channel: (128,255,0) with (255,128,255) gives (128,128,0). When
    // the middle does not cascade, the top's values end there.
    const Case cases[] = {
        {"no cascade", false, false, 200, Color3B::white(), 255},
        {"middle only", false, true, 200 * 128 / 255, Color3B(255, 128, 255), 128},
        {"top only: stops at the middle", true, false, 200, Color3B::white(), 255},
        {"both", true, true, 200 * (128 * 128 / 255) / 255, Color3B(128, 128, 0), 128 * 128 / 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        top->setCascadeOpacityEnabled(c.topCascades);
        top->setCascadeColorEnabled(c.topCascades);
        middle->setCascadeOpacityEnabled(c.middleCascades);
        middle->setCascadeColorEnabled(c.middleCascades);
        EXPECT_EQ(leaf->getDisplayedOpacity(), c.leafOpacity);
        EXPECT_EQ(leaf->getDisplayedColor(), c.leafColour);
        EXPECT_EQ(guarded->getDisplayedOpacity(), c.guardedOpacity);
        // The plain getters keep returning what was set on the node; cascading affects the
        // displayed values alone.
        EXPECT_EQ(leaf->getOpacity(), 200);
        EXPECT_EQ(leaf->getColor(), Color3B::white());
    }
    // Colour and opacity cascade apart.
    middle->setCascadeColorEnabled(false);
    EXPECT_EQ(leaf->getDisplayedColor(), Color3B::white());
    // Turning the colour cascade off leaves the opacity chain at 50.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200 * (128 * 128 / 255) / 255);
}

TEST(NodeTree, ProtectedChildrenFollowTheNodeButStayOutOfItsChildren) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* widget = makeNode({100, 100}, {40, 40}, {0.5f, 0.5f}, 2, 2, 0);
    Node* picture = Node::create();
    Node* child = Node::create();
    Node* behind = Node::create();
    widget->addProtectedChild(picture);
    widget->addChild(child);
    widget->addChild(behind, -1);
    scene->addChild(widget);

    // The protected child has a list of its own and does not appear here, but its parent, running
    // state and transform work like any other child's.
    EXPECT_EQ(widget->getChildren(), (std::vector<Node*>{behind, child}));
    EXPECT_EQ(widget->getProtectedChildren(), (std::vector<Node*>{picture}));
    EXPECT_EQ(picture->getParent(), widget);
    EXPECT_TRUE(picture->isRunning());
    // The widget's anchor (20,20) sits at (100,100) and its scale is 2, so its local origin, where
    // the picture stands, is at 100 - 40 = 60 on both axes.
    expectNear(picture->convertToWorldSpace({0, 0}), {60, 60});

    // Drawn after the node's children below it and before the others.
    std::vector<Node*> order;
    // The widget is visited between its children of negative z and the rest, with its protected
    // children straight after it.
    widget->visitInDrawOrder([&](Node* n) { order.push_back(n); });
    EXPECT_EQ(order, (std::vector<Node*>{behind, widget, picture, child}));

    // Clearing the children must leave the protected ones in place: a widget keeps its own parts
    // when its content is emptied.
    widget->removeAllChildren();
    EXPECT_EQ(widget->getProtectedChildren().size(), 1u);
    // Guards the widget over its removal from the scene, since it is still used after that.
    widget->retain();
    widget->removeFromParent();
    EXPECT_FALSE(picture->isRunning());
    // Protected children are taken out through their own call, which clears the parent just as
    // removeChild does.
    widget->removeProtectedChild(picture);
    EXPECT_EQ(picture->getParent(), nullptr);
    widget->release();
    Director::getInstance()->end();
}
