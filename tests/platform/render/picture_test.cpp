// Sprites, nine-slice sprites and progress timers drawn to exact pixels, and pictures drawn again after the
// texture budget dropped their pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/progress_timer.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "render_fixture.h"

using namespace rendertest;

namespace {

// Draws sprites, nine-slice sprites and timers on canvases small enough to check cell by cell, and
// compares the result with rectangles worked out by hand. Tests with pictures first write them
// into the content root of a world, then create the node from the returned name, set it up and
// render it below a plain root. The budget test depends on the order of its frames, because two
// sprites share one texture cache and each draw changes whose pixels are held.
eng::Node* rootWith(eng::Node* child) {
    eng::Node* root = eng::Node::create();
    root->addChild(child);
    return root;
}

}  // namespace

TEST(RenderSprite, CoversItsTransformedRectangleExactly) {
    struct Case {
        const char* name;
        eng::Vec2 position, anchor;
        float scale, rotation;
        eng::Size content;  // zero: the picture's own size
        eng::Rect expected;
    };
    // The picture is 20 x 10. Anchored in its middle at (50, 50), it starts at (50 - 10, 50 - 5) =
    // (40, 45). In the clockwise quarter turn the width of 20 runs down from y 50 to 30 and the
    // height of 10 runs right from x 50 to 60, which gives {50, 30, 10, 20}.
    const Case cases[] = {
        {"plain", {30, 40}, {0, 0}, 1, 0, {}, {30, 40, 20, 10}},
        {"anchored middle", {50, 50}, {0.5f, 0.5f}, 1, 0, {}, {40, 45, 20, 10}},
        {"scaled", {10, 10}, {0, 0}, 2, 0, {}, {10, 10, 40, 20}},
        {"quarter turn clockwise", {50, 50}, {0, 0}, 1, 90, {}, {50, 30, 10, 20}},
        {"stretched content", {30, 40}, {0, 0}, 1, 0, {40, 10}, {30, 40, 40, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::World world;
        eng::Sprite* sprite = eng::Sprite::create(plainPicture(world, "img/red.png", 20, 10, kRed));
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(c.position);
        sprite->setScale(c.scale);
        sprite->setRotation(c.rotation);
        if (c.content.width > 0) sprite->setContentSize(c.content);
        const render::Canvas canvas = render::renderTree(rootWith(sprite), 100, 100);
        // Two checks make the match exact: the lit box shows that nothing is drawn outside the
        // rectangle, and the cell check that nothing inside is missing or blended at an edge.
        EXPECT_EQ(litBounds(canvas), c.expected);
        EXPECT_TRUE(allCells(canvas, c.expected, kRed));
    }
}

TEST(RenderSprite, FlipsAndSheetRotationMapTheRightTexels) {
    testkit::World world;
    // Left half red, right half blue.
    const std::string halves = picture(world, "img/halves.png", 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    struct Case {
        const char* name;
        bool flipX;
        eng::Color4B left, right;
    };
    for (const Case& c : {Case{"as stored", false, kRed, kBlue}, Case{"flipped", true, kBlue, kRed}}) {
        SCOPED_TRACE(c.name);
        eng::Sprite* sprite = eng::Sprite::create(halves);
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint({0, 0});
        // Each texel becomes a 10 x 10 block, so both can be checked whole, up to the border
        // between them.
        sprite->setScale(10);
        sprite->setFlippedX(c.flipX);
        const render::Canvas canvas = render::renderTree(rootWith(sprite), 40, 20);
        EXPECT_TRUE(allCells(canvas, {0, 0, 10, 10}, c.left));
        EXPECT_TRUE(allCells(canvas, {10, 0, 10, 10}, c.right));
    }

    // A sheet stores the 2x1 picture turned a quarter clockwise: its left column becomes the top row.
    const std::string turned = picture(world, "img/turned.png", 1, 2, [](int, int y) { return y == 0 ? kRed : kBlue; });
    eng::Texture2D* texture = eng::TextureCache::instance().addImage(turned);
    ASSERT_NE(texture, nullptr);
    // The rect gives the upright size, 2 x 1, although the stored texture is 1 x 2, and the flag
    // marks it as turned. Turned back, the stored top texel is the left one (red) and the bottom
    // texel the right one (blue).
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(eng::SpriteFrame::createWithTexture(texture, {0, 0, 2, 1}, true));
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(10);
    const render::Canvas canvas = render::renderTree(rootWith(sprite), 40, 20);
    EXPECT_TRUE(allCells(canvas, {0, 0, 10, 10}, kRed));
    EXPECT_TRUE(allCells(canvas, {10, 0, 10, 10}, kBlue));
}

TEST(RenderScale9, CornersKeepTheirSizeAndTheMiddleStretches) {
    testkit::World world;
    // Nine 10x10 bands, each its own colour: red grows with the column, green with the row from the top.
    const auto band = [](int col, int rowFromTop) {
        // Steps of 100 keep the nine colours apart and within a byte, the highest being 20 + 100 *
        // 2 = 220.
        return eng::Color4B(uint8_t(20 + 100 * col), uint8_t(20 + 100 * rowFromTop), 200, 255);
    };
    const std::string file = picture(world, "img/nine.png", 30, 30, [&](int x, int y) { return band(x / 10, y / 10); });
    eng::Scale9Sprite* nine = eng::Scale9Sprite::create(file, {}, {10, 10, 10, 10});
    ASSERT_NE(nine, nullptr);
    nine->setAnchorPoint({0, 0});
    nine->setPosition(5, 5);
    // The corners keep 10 at each end, so the middle stretches to 90 - 20 = 70 by 60 - 20 = 40.
    // Counted from (5, 5), the right column starts at 5 + 10 + 70 = 85 and the top row at 5 + 10 +
    // 40 = 55.
    nine->setContentSize({90, 60});
    const render::Canvas canvas = render::renderTree(rootWith(nine), 100, 70);
    struct Piece {
        const char* name;
        eng::Rect world;
        eng::Color4B colour;
    };
    // Picture rows count down from the top while world y goes up, so the bottom pieces expect row
    // 2 and the top ones row 0.
    const Piece pieces[] = {
        {"bottom left", {5, 5, 10, 10}, band(0, 2)},   {"bottom edge", {15, 5, 70, 10}, band(1, 2)},
        {"bottom right", {85, 5, 10, 10}, band(2, 2)}, {"left edge", {5, 15, 10, 40}, band(0, 1)},
        {"middle", {15, 15, 70, 40}, band(1, 1)},      {"right edge", {85, 15, 10, 40}, band(2, 1)},
        {"top left", {5, 55, 10, 10}, band(0, 0)},     {"top edge", {15, 55, 70, 10}, band(1, 0)},
        {"top right", {85, 55, 10, 10}, band(2, 0)},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(allCells(canvas, p.world, p.colour));
    }
    EXPECT_EQ(litBounds(canvas), eng::Rect(5, 5, 90, 60));
}

TEST(RenderProgressTimer, ShowsTheBarOrSweepOfItsPercentage) {
    struct Case {
        const char* name;
        eng::ProgressTimer::Type type;
        // For a bar, the midpoint is the side it grows from and the rate picks the axis: {1, 0}
        // changes the width, {0, 1} the height. For a sweep, the midpoint is the centre it turns
        // about.
        eng::Vec2 midpoint, rate;
        bool reverse;
        float percentage;
        eng::Rect shown;  // in the 40 x 20 sprite at the origin
    };
    // Half of the width of 40 is 20, and a quarter of the height of 20 is 5. A radial quarter from
    // twelve fills one quadrant around (20, 10): the top right when clockwise, the top left when
    // reversed.
    const Case cases[] = {
        {"bar from the left, half", eng::ProgressTimer::Type::Bar, {0, 0.5f}, {1, 0}, false, 50, {0, 0, 20, 20}},
        {"bar from the bottom, quarter", eng::ProgressTimer::Type::Bar, {0.5f, 0}, {0, 1}, false, 25, {0, 0, 40, 5}},
        {"bar full", eng::ProgressTimer::Type::Bar, {0, 0.5f}, {1, 0}, false, 100, {0, 0, 40, 20}},
        {"radial quarter, clockwise from twelve", eng::ProgressTimer::Type::Radial, {0.5f, 0.5f}, {1, 1}, false, 25,
         {20, 10, 20, 10}},
        {"radial quarter, counter-clockwise", eng::ProgressTimer::Type::Radial, {0.5f, 0.5f}, {1, 1}, true, 25,
         {0, 10, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::World world;
        eng::Sprite* sprite = eng::Sprite::create(plainPicture(world, "img/bar.png", 40, 20, kGreen));
        eng::ProgressTimer* timer = eng::ProgressTimer::create(sprite);
        ASSERT_NE(timer, nullptr);
        timer->setAnchorPoint({0, 0});
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        const render::Canvas canvas = render::renderTree(rootWith(timer), 40, 20);
        EXPECT_EQ(litBounds(canvas), c.shown);
        // A quarter sweep fills its quadrant completely, so the radial cases can pass the same
        // full-cell check as the bars.
        EXPECT_TRUE(allCells(canvas, c.shown, kGreen));
    }
}

TEST(RenderSprite, EmptySpriteAndMissingPicturesDrawNothing) {
    testkit::World world;
    eng::Node* root = eng::Node::create();
    eng::Sprite* empty = eng::Sprite::create();
    // A size alone gives nothing to draw: without a picture the 50 x 50 area has to stay black.
    empty->setContentSize({50, 50});
    root->addChild(empty);
    EXPECT_EQ(litBounds(render::renderTree(root, 60, 60)), eng::Rect());
    // A null root is accepted and yields an empty canvas.
    EXPECT_EQ(litBounds(render::renderTree(nullptr, 60, 60)), eng::Rect());
}

// Two pictures under a texture budget that holds only one: each draw pushes the other's pixels out, and the
// next frame decodes them again to the very same picture.
TEST(RenderSprite, PicturesDecodedAgainAfterTheBudgetDroppedThemDrawTheSame) {
    testkit::World world;
    const auto pattern = [](int seed) {
        // The seed shifts only red, so the two pictures differ in every pixel, while green and
        // blue follow the position and would reveal misplaced texels. Red may wrap: with seed 90
        // at x = 7 it is 7 * 25 + 90 = 265, stored as 9.
        return [seed](int x, int y) {
            return eng::Color4B(uint8_t(x * 25 + seed), uint8_t(y * 30), uint8_t((x ^ y) * 16), 255);
        };
    };
    eng::Sprite* left = eng::Sprite::create(picture(world, "img/left.png", 10, 8, pattern(3)));
    eng::Sprite* right = eng::Sprite::create(picture(world, "img/right.png", 10, 8, pattern(90)));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    left->setAnchorPoint({0, 0});
    right->setAnchorPoint({0, 0});
    right->setPosition({12, 0});
    eng::Node* root = rootWith(left);
    root->addChild(right);
    // The reference has to be drawn before the budget is lowered, while nothing has been dropped
    // for it yet.
    const std::vector<uint8_t> first = render::renderTree(root, 24, 8).rgba8();

    eng::TextureCache& cache = eng::TextureCache::instance();
    // A picture takes 10 x 8 pixels of 4 bytes, 320 bytes, so the budget has room for exactly one.
    cache.setPixelBudget(10 * 8 * 4);
    // The sum counts the decoded textures: one must remain, whichever it is.
    EXPECT_EQ(left->getTexture()->isDecoded() + right->getTexture()->isDecoded(), 1);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const uint64_t decodes = eng::Image::pngDecodeCount();
        EXPECT_EQ(render::renderTree(root, 24, 8).rgba8(), first);
        // A frame starts with the right picture held. Drawing the left one decodes it and pushes
        // the right one out, which must then be decoded in its turn: two decodes in each frame.
        EXPECT_EQ(eng::Image::pngDecodeCount(), decodes + 2);
        EXPECT_EQ(cache.pixelBytes(), 10u * 8 * 4);
    }
}
