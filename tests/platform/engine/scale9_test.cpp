// Nine-slice sprites: the nine pieces for each content size, default insets, sources and null results.
#include "engine/scale9_sprite.h"

#include <gtest/gtest.h>

#include "support/world.h"

using namespace eng;
using testkit::World;

// Checks how a Scale9Sprite cuts its picture into nine pieces and lays them out for a given
// content size, and how it comes by its insets and size from a file, a sheet frame or no picture
// at all. Insets are given from the top-left of the picture, while getSliceRects fills an array of
// nine from the bottom-left, row by row, so piece 0 is the bottom-left corner and piece 8 the
// top-right. Corners keep their size and the middle takes the rest, until the content is smaller
// than the corners together.
TEST(Scale9Test, SliceRectsForContentSizes) {
    World world;
    world.writePng("img/common_bg.png", 124, 124);
    // Insets from the top-left: left 30, right 124 - 97 = 27, top 36, bottom 124 - 96 = 28.
    Scale9Sprite* frame = Scale9Sprite::create("img/common_bg.png", Rect(0, 0, 124, 124), Rect(30, 36, 67, 60));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getOriginalSize(), Size(124, 124));
    EXPECT_EQ(frame->getContentSize(), Size(124, 124));

    // For 630x500 the middle is 630 - 30 - 27 = 573 wide and 500 - 28 - 36 = 436 high. Each axis
    // shrinks on its own: at 100x10 the width still fits, but the height is scaled by 10 / 64, so
    // the bottom row is 28 * 0.15625 = 4.375 and the top row 5.625.
    const struct {
        Size content;
        float cols[3];
        float rows[3];  // bottom, middle, top
    } cases[] = {
        {{124, 124}, {30, 67, 27}, {28, 60, 36}},
        {{630, 500}, {30, 573, 27}, {28, 436, 36}},
        {{57, 64}, {30, 0, 27}, {28, 0, 36}},         // exactly the corners
        {{28.5f, 32}, {15, 0, 13.5f}, {14, 0, 18}},   // smaller: corners shrink in proportion
        {{100, 10}, {30, 43, 27}, {4.375f, 0, 5.625f}},
        {{0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content.width << "x" << c.content.height);
        frame->setContentSize(c.content);
        Rect slices[9];
        frame->getSliceRects(slices);
        // The running x and y make each piece start exactly where its neighbour ends, so a gap or
        // an overlap fails as well as a wrong size.
        float y = 0;
        for (int row = 0; row < 3; ++row) {
            float x = 0;
            for (int col = 0; col < 3; ++col) {
                EXPECT_EQ(slices[row * 3 + col], Rect(x, y, c.cols[col], c.rows[row])) << "piece " << row * 3 + col;
                x += c.cols[col];
            }
            y += c.rows[row];
        }
        EXPECT_FLOAT_EQ(slices[8].getMaxX(), c.content.width);
        EXPECT_FLOAT_EQ(slices[8].getMaxY(), c.content.height);
    }
}

TEST(Scale9Test, ZeroInsetsMeanTheMiddleThird) {
    World world;
    world.writePng("img/s.png", 90, 60);
    Scale9Sprite* s = Scale9Sprite::create("img/s.png", Rect(), Rect());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size(90, 60));
    // An empty source rect takes the whole 90x60 picture, so a third is 30x20.
    EXPECT_EQ(s->getCapInsets(), Rect(30, 20, 30, 20));
    s->setContentSize(Size(150, 100));
    Rect slices[9];
    s->getSliceRects(slices);
    EXPECT_EQ(slices[0], Rect(0, 0, 30, 20));
    // The middle gets what the corners leave: 150 - 2 * 30 = 90 and 100 - 2 * 20 = 60.
    EXPECT_EQ(slices[4], Rect(30, 20, 90, 60));
    EXPECT_EQ(slices[8], Rect(120, 80, 30, 20));

    // Insets reaching past the picture are kept inside it.
    s->setCapInsets(Rect(80, -5, 40, 30));
    // The two axes are corrected differently. Across, 80 + 40 passes the width of 90, so the width
    // is cut to 10; down, the start of -5 moves to 0 and the height of 30 stays.
    EXPECT_EQ(s->getCapInsets(), Rect(80, 0, 10, 30));
}

TEST(Scale9Test, FromSheetFramesAndNullResults) {
    World world;
    world.writePng("img/ui.png", 256, 256);
    world.writeContent("img/ui.plist", R"(<plist version="1.0"><dict><key>frames</key><dict>
<key>bg.png</key><dict><key>frame</key><string>{{10,10},{106,106}}</string></dict>
<key>trim.png</key><dict><key>frame</key><string>{{120,0},{20,20}}</string><key>sourceSize</key><string>{24,30}</string></dict>
</dict></dict></plist>)");
    // The frames have to be in the cache before a sprite can be made by frame name.
    SpriteFrameCache::instance().addSpriteFramesWithFile("img/ui.plist", "img/ui.png");

    Scale9Sprite* bg = Scale9Sprite::createWithSpriteFrameName("bg.png", Rect(33, 36, 40, 36));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getSpriteFrame(), SpriteFrameCache::instance().getSpriteFrameByName("bg.png"));
    EXPECT_EQ(bg->getContentSize(), Size(106, 106));
    EXPECT_EQ(bg->getCapInsets(), Rect(33, 36, 40, 36));
    Scale9Sprite* trimmed = Scale9Sprite::createWithSpriteFrameName("trim.png");
    ASSERT_NE(trimmed, nullptr);
    // The size comes from sourceSize, 24x30, and not from the 20x20 area in the sheet; the default
    // thirds, 8 and 10, follow from it.
    EXPECT_EQ(trimmed->getOriginalSize(), Size(24, 30));
    EXPECT_EQ(trimmed->getCapInsets(), Rect(8, 10, 8, 10));

    // The properties the game sets.
    bg->setColor(Color3B(229, 252, 255));
    bg->setOpacity(178);
    bg->setBlendFunc({GL_SRC_COLOR, GL_ONE});
    bg->setAnchorPoint(Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg->getColor(), Color3B(229, 252, 255));
    EXPECT_EQ(bg->getOpacity(), 178);
    EXPECT_EQ(bg->getBlendFunc(), (BlendFunc{GL_SRC_COLOR, GL_ONE}));
    // A new sprite still has the default blend function, so setting it on one sprite does not leak
    // into others.
    EXPECT_EQ(Scale9Sprite::create("img/ui.png", Rect(), Rect())->getBlendFunc(), BlendFunc());

    // Drops lines logged while the sheet was loaded, because the null results below must come
    // without any message.
    world.clearLog();
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName(""), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Scale9Sprite::create("", Rect(), Rect()), nullptr);
    EXPECT_EQ(Scale9Sprite::create("img/none.png", Rect(0, 0, 124, 124), Rect(30, 36, 67, 60)), nullptr);
    EXPECT_TRUE(world.logLines().empty());
}
