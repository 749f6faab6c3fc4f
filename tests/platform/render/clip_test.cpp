// Clipping: stencils (shape or alpha), inverted clips, missing stencils, nesting and clipping layouts.
#include <gtest/gtest.h>

#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "engine/ui/layout.h"
#include "render_fixture.h"

using namespace rendertest;

namespace {

// A red 40 x 40 square at the origin of its parent.
eng::Sprite* bigSquare(const testkit::World& world) {
    // The 10 x 10 picture grows to 40 x 40 through the scale below. With its anchor at the corner
    // it extends up and right from the parent's origin and fills the whole test canvas.
    eng::Sprite* s = eng::Sprite::create(plainPicture(world, "img/red.png", 10, 10, kRed));
    s->setAnchorPoint({0, 0});
    s->setScale(4);
    return s;
}

// A filled square stencil from (x0, y0) to (x1, y1), as the game draws them.
eng::DrawNode* squareStencil(float x0, float y0, float x1, float y1) {
    eng::DrawNode* d = eng::DrawNode::create();
    const eng::Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // The border width is 0, so the stencil ends exactly at the given corners and the expected
    // rectangles need no margin.
    d->drawPolygon(corners, 4, {0, 1, 0, 1}, 0, {0, 0, 0, 0});
    return d;
}

// Gives only the bounds of what is lit, so a hole in the middle goes unnoticed; tests of inverted
// clips must count cells instead.
eng::Rect litOf(eng::Node* clipped, int size = 40) { return litBounds(render::renderTree(clipped, size, size)); }

}  // namespace

TEST(RenderClip, ChildrenShowOnlyInsideTheStencil) {
    testkit::World world;
    eng::ClippingNode* clip = eng::ClippingNode::create(squareStencil(10, 10, 30, 30));
    clip->addChild(bigSquare(world));
    EXPECT_EQ(litOf(clip), eng::Rect(10, 10, 20, 20));

    // The stencil moves with the clipping node; the children do too.
    clip->setPosition(5, 0);
    // The stencil now spans x from 15 to 35 and the square starts at 5, so the lit part keeps its
    // size and moves by 5.
    EXPECT_EQ(litOf(clip), eng::Rect(15, 10, 20, 20));
}

TEST(RenderClip, InvertedAndMissingStencils) {
    testkit::World world;
    struct Case {
        const char* name;
        bool stencil, stencilVisible, inverted;
        int litCells;  // of the 40 x 40 square
    };
    // The stencil covers 20 x 20 = 400 of the 1600 cells, which leaves 1200 when inverted. A
    // hidden stencil acts like a missing one, so without inversion nothing is drawn.
    const Case cases[] = {
        {"inverted: outside the stencil", true, true, true, 1600 - 400},
        {"no stencil: nothing", false, true, false, 0},
        {"no stencil, inverted: everything", false, true, true, 1600},
        {"hidden stencil: nothing", true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::ClippingNode* clip = c.stencil ? eng::ClippingNode::create(squareStencil(10, 10, 30, 30)) : eng::ClippingNode::create();
        // A clipping node created without a stencil has none to hide, hence the condition.
        if (c.stencil) clip->getStencil()->setVisible(c.stencilVisible);
        clip->setInverted(c.inverted);
        clip->addChild(bigSquare(world));
        eng::Node* root = eng::Node::create();
        root->addChild(clip);
        const render::Canvas canvas = render::renderTree(root, 40, 40);
        EXPECT_EQ(countCells(canvas, {0, 0, 40, 40}, [](eng::Color4B p) { return p == kRed; }), c.litCells);
    }
}

TEST(RenderClip, AlphaThresholdDecidesWhichStencilPixelsCount) {
    testkit::World world;
    // Left half transparent, right half opaque.
    const std::string half = picture(world, "img/half.png", 10, 10, [](int x, int) {
        // Scaled by 4, the edge between the transparent and opaque halves falls at x = 20. With a
        // threshold of 0.5 the left half's alpha of 0 fails and the right half's full alpha
        // passes, leaving 20 x 40.
        return x < 5 ? eng::Color4B(255, 255, 255, 0) : kWhite;
    });
    for (float threshold : {1.f, 0.5f}) {
        SCOPED_TRACE(threshold);
        eng::Sprite* stencil = eng::Sprite::create(half);
        stencil->setAnchorPoint({0, 0});
        stencil->setScale(4);
        eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
        clip->setAlphaThreshold(threshold);
        clip->addChild(bigSquare(world));
        // 1 counts the stencil's whole shape; below 1 only its pixels above the threshold.
        EXPECT_EQ(litOf(clip), threshold >= 1.f ? eng::Rect(0, 0, 40, 40) : eng::Rect(20, 0, 20, 40));
    }
}

TEST(RenderClip, NestedClipsIntersect) {
    testkit::World world;
    eng::ClippingNode* outer = eng::ClippingNode::create(squareStencil(0, 0, 25, 25));
    eng::ClippingNode* inner = eng::ClippingNode::create(squareStencil(15, 15, 40, 40));
    // The square alone would fill the canvas. The outer stencil ends at 25 and the inner one
    // begins at 15, so just the 10 x 10 overlap from 15 to 25 may stay lit.
    inner->addChild(bigSquare(world));
    outer->addChild(inner);
    EXPECT_EQ(litOf(outer), eng::Rect(15, 15, 10, 10));
}

TEST(RenderClip, ClippingLayoutsCutToTheirRectangle) {
    testkit::World world;
    for (bool clipping : {true, false}) {
        SCOPED_TRACE(clipping);
        eng::ui::Layout* layout = eng::ui::Layout::create();
        layout->setAnchorPoint({0, 0});
        layout->setContentSize({20, 20});
        layout->setPosition(10, 10);
        layout->setClippingEnabled(clipping);
        eng::Sprite* square = bigSquare(world);
        // Cancels the layout's own offset of 10, so the square covers the canvas from 0 to 40. It
        // thus sticks out on all four sides of the layout's rectangle, and every edge of the cut
        // is tested.
        square->setPosition(-10, -10);
        layout->addChild(square);
        EXPECT_EQ(litOf(layout), clipping ? eng::Rect(10, 10, 20, 20) : eng::Rect(0, 0, 40, 40));
    }
}
