// ClippingNode: the stencil is retained, runs with the clipping node and is released when replaced.
#include "engine/clipping_node.h"

#include <gtest/gtest.h>

#include "engine/action_interval.h"
#include "engine/draw_node.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

TEST(ClippingNodeTest, ReplacingTheStencilReleasesTheOldOne) {
    World world;
    DrawNode* first = DrawNode::create();
    const Vec2 square[] = {{1, 1}, {79, 1}, {79, 79}, {1, 79}};
    first->drawPolygon(square, 4, {0, 1, 0, 1}, 0, {0, 0, 0, 0});
    ClippingNode* clip = ClippingNode::create(first);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getStencil(), first);
    world.scene()->addChild(clip);
    EXPECT_TRUE(first->isRunning());

    // Once the frame's pool drains, only the clipping node keeps the stencil.
    RefPtr<DrawNode> watch = first;
    world.step();
    EXPECT_EQ(first->getReferenceCount(), 2u);

    DrawNode* second = DrawNode::create();
    clip->setStencil(second);
    EXPECT_EQ(clip->getStencil(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(first->getReferenceCount(), 1u);  // our watch only

    const long alive = Ref::liveCount();
    watch.reset();
    EXPECT_EQ(Ref::liveCount(), alive - 1);

    // The stencil stays alive past the frame that made it.
    world.step();
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(clip->getStencil(), second);
}

TEST(ClippingNodeTest, StencilActionsRunWhileTheClippingNodeRuns) {
    World world;
    DrawNode* stencil = DrawNode::create();
    stencil->runAction(MoveBy::create(1.f, {64, 0}));
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil);
    world.step(8);
    EXPECT_FLOAT_EQ(stencil->getPositionX(), 0);  // not running yet
    world.scene()->addChild(clip.get());
    world.step(8);
    EXPECT_FLOAT_EQ(stencil->getPositionX(), 8);
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(stencil->getNumberOfRunningActions(), 0u);  // cleaned up with its clipping node
}

TEST(ClippingNodeTest, KeepsItsSettings) {
    World world;
    ClippingNode* clip = ClippingNode::create();
    EXPECT_EQ(clip->getStencil(), nullptr);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.f);
    EXPECT_FALSE(clip->isInverted());
    clip->setAlphaThreshold(0.05f);
    clip->setInverted(true);
    clip->setContentSize({80, 80});
    clip->setAnchorPoint({0.5f, 0.5f});
    Node* child = Node::create();
    clip->addChild(child);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getAnchorPointInPoints(), Vec2(40, 40));
    EXPECT_EQ(child->getParent(), clip);
}
