// Opacity, colour and blend functions: each node with its own values, blended as GL would (within 1 of 255).
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "render_fixture.h"

using namespace rendertest;

namespace {

// A 10 x 10 square of a white picture at the origin, tinted.
eng::Sprite* square(const testkit::World& world, eng::Color3B colour) {
    eng::Sprite* s = eng::Sprite::create(plainPicture(world, "img/white.png", 10, 10, kWhite));
    s->setAnchorPoint({0, 0});
    s->setColor(colour);
    return s;
}

}  // namespace

TEST(RenderBlend, OpacityColourAndBlendFunctionCombineAsTheEngineDraws) {
    struct Case {
        const char* name;
        eng::Color3B below, above;
        uint8_t opacity;
        eng::BlendFunc blend;
        eng::Color4B expected;
    };
    const Case cases[] = {
        {"opaque covers", {255, 255, 255}, {255, 0, 0}, 255, eng::BlendFunc::alphaPremultiplied(), kRed},
        {"half opacity mixes", {255, 255, 255}, {255, 0, 0}, 128, eng::BlendFunc::alphaPremultiplied(), {255, 127, 127, 255}},
        {"zero opacity leaves", {0, 0, 255}, {255, 0, 0}, 0, eng::BlendFunc::alphaPremultiplied(), kBlue},
        {"tint multiplies", {0, 0, 0}, {255, 128, 0}, 255, eng::BlendFunc::alphaPremultiplied(), {255, 128, 0, 255}},
        {"additive adds", {0, 0, 255}, {255, 0, 0}, 255, eng::BlendFunc::additive(), {255, 0, 255, 255}},
        // Additive over a premultiplied source weighs it by alpha twice, as GL does.
        {"additive at half opacity", {0, 0, 255}, {255, 0, 0}, 128, eng::BlendFunc::additive(), {64, 0, 255, 255}},
        {"one, one saturates", {128, 128, 128}, {200, 100, 0}, 255, {eng::GL_ONE, eng::GL_ONE}, {255, 228, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::World world;
        eng::Node* root = eng::Node::create();
        root->addChild(square(world, c.below));
        eng::Sprite* above = square(world, c.above);
        above->setOpacity(c.opacity);
        above->setBlendFunc(c.blend);
        root->addChild(above);
        const render::Canvas canvas = render::renderTree(root, 10, 10);
        EXPECT_TRUE(near(cell(canvas, 5, 5), c.expected, 1)) << text(cell(canvas, 5, 5));
        EXPECT_EQ(countCells(canvas, {0, 0, 10, 10}, [&](eng::Color4B p) { return p == cell(canvas, 0, 0); }), 100);
    }
}

TEST(RenderBlend, NeitherOpacityNorColourCascadesToChildren) {
    testkit::World world;
    eng::Sprite* parent = square(world, {0, 0, 255});
    parent->setOpacity(0);
    parent->setColor({0, 0, 0});
    eng::Sprite* child = square(world, {255, 0, 0});
    child->setPosition(10, 0);
    parent->addChild(child);
    eng::Node* root = eng::Node::create();
    root->addChild(parent);
    const render::Canvas canvas = render::renderTree(root, 20, 10);
    EXPECT_TRUE(allCells(canvas, {0, 0, 10, 10}, kBlack));  // the faded parent itself
    EXPECT_TRUE(allCells(canvas, {10, 0, 10, 10}, kRed));   // its child, untouched
}

// A button cascades, as the engine's widgets do: its opacity and colour weigh on its picture (on top of the
// picture's own tint) and on its children; a plain picture under a set size covers the whole button.
TEST(RenderBlend, AButtonsOpacityAndColourReachItsPictureAndChildren) {
    struct Case {
        const char* name;
        uint8_t opacity;
        eng::Color3B colour;
        eng::Color4B picture, child;  // over a white floor
    };
    const Case cases[] = {
        {"as set", 255, {255, 255, 255}, {255, 0, 0, 255}, kGreen},
        {"half faded", 128, {255, 255, 255}, {255, 127, 127, 255}, {127, 255, 127, 255}},
        {"tinted", 255, {128, 255, 255}, {128, 0, 0, 255}, {0, 255, 0, 255}},
        {"faded out", 0, {255, 255, 255}, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::World world;
        eng::Node* root = eng::Node::create();
        eng::Sprite* floor = square(world, {255, 255, 255});
        floor->setScale(4.f, 1.f);
        root->addChild(floor);
        eng::ui::Button* button = eng::ui::Button::create(plainPicture(world, "img/white2.png", 2, 2, kWhite));
        ASSERT_NE(button, nullptr);
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize({30, 10});
        button->setAnchorPoint({0, 0});
        button->getRendererNormal()->setColor({255, 0, 0});
        eng::Sprite* child = square(world, {0, 255, 0});
        child->setPosition(30, 0);
        button->addChild(child);
        button->setOpacity(c.opacity);
        button->setColor(c.colour);
        root->addChild(button);
        const render::Canvas canvas = render::renderTree(root, 40, 10);
        EXPECT_TRUE(near(cell(canvas, 1, 5), c.picture, 1)) << text(cell(canvas, 1, 5));
        EXPECT_TRUE(near(cell(canvas, 28, 5), c.picture, 1)) << text(cell(canvas, 28, 5));
        EXPECT_TRUE(near(cell(canvas, 35, 5), c.child, 1)) << text(cell(canvas, 35, 5));
    }
}

TEST(RenderBlend, PictureAlphaIsStraightAndBlendsByItsOwnWeight) {
    testkit::World world;
    // Half-transparent green over red: the texel's straight alpha weighs it.
    const std::string file = plainPicture(world, "img/glass.png", 10, 10, {0, 255, 0, 128});
    eng::Node* root = eng::Node::create();
    root->addChild(square(world, {255, 0, 0}));
    eng::Sprite* glass = eng::Sprite::create(file);
    glass->setAnchorPoint({0, 0});
    root->addChild(glass);
    const render::Canvas canvas = render::renderTree(root, 10, 10);
    EXPECT_TRUE(near(cell(canvas, 3, 3), {127, 128, 0, 255}, 1)) << text(cell(canvas, 3, 3));
}
