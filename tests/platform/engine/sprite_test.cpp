// Sprites: content size from each way of making one, rectangle and frame changes, blending, and the batch node.
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include "engine/sprite_batch_node.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

// Writes a 128 by 128 sheet and a plist with a plain, a trimmed and a rotated frame, then
// registers both. A test has to call it before it looks up any of these frame names or the sheet's
// texture.
void loadSheet(const World& world) {
    world.writePng("img/s.png", 128, 128);
    world.writeContent("img/s.plist", R"(<plist version="1.0"><dict><key>frames</key><dict>
<key>whole.png</key><dict><key>frame</key><string>{{0,0},{40,30}}</string></dict>
<key>trim.png</key><dict><key>frame</key><string>{{40,0},{20,10}}</string><key>offset</key><string>{3,-2}</string>
  <key>sourceSize</key><string>{32,24}</string></dict>
<key>turn.png</key><dict><key>frame</key><string>{{64,0},{50,12}}</string><key>rotated</key><true/></dict>
</dict></dict></plist>)");
    SpriteFrameCache::instance().addSpriteFramesWithFile("img/s.plist", "img/s.png");
}

}  // namespace

TEST(SpriteTest, ContentSizeFollowsHowTheSpriteWasMade) {
    World world;
    world.writePng("img/pic.png", 60, 20);
    loadSheet(world);
    // The sheet's texture is keyed by the image path passed with the plist, so this lookup relies
    // on loadSheet having run.
    Texture2D* sheet = TextureCache::instance().getTextureForKey("img/s.png");
    // The sprites are made while this array is initialised, so the files and frames must exist by
    // now. The checks after the loop pick rows 0, 4 and 7 by position, so a new row belongs at the
    // end.
    const struct {
        const char* name;
        Sprite* sprite;
        // Size and rectangle are separate columns because they can differ: the trimmed frame cuts
        // 20 by 10 pixels from the sheet but reports its sourceSize, 32 by 24.
        Size size;
        Rect rect;
    } cases[] = {
        {"whole file", Sprite::create("img/pic.png"), Size(60, 20), Rect(0, 0, 60, 20)},
        {"file rectangle", Sprite::create("img/pic.png", Rect(10, 5, 25, 8)), Size(25, 8), Rect(10, 5, 25, 8)},
        {"sheet frame", Sprite::createWithSpriteFrameName("whole.png"), Size(40, 30), Rect(0, 0, 40, 30)},
        {"trimmed frame: the untrimmed size", Sprite::createWithSpriteFrameName("trim.png"), Size(32, 24),
         Rect(40, 0, 20, 10)},
        {"rotated frame: the unrotated size", Sprite::createWithSpriteFrameName("turn.png"), Size(50, 12),
         Rect(64, 0, 50, 12)},
        {"texture", Sprite::createWithTexture(sheet), Size(128, 128), Rect(0, 0, 128, 128)},
        {"texture rectangle", Sprite::createWithTexture(sheet, Rect(0, 0, 210, 210)), Size(210, 210),
         Rect(0, 0, 210, 210)},
        {"empty", Sprite::create(), Size(0, 0), Rect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_EQ(c.sprite->getContentSize(), c.size);
        EXPECT_EQ(c.sprite->getTextureRect(), c.rect);
    }
    // The rectangle of turn.png stays 50 by 12 as the plist gives it; the quarter turn shows in
    // this flag alone.
    EXPECT_TRUE(cases[4].sprite->isTextureRectRotated());
    EXPECT_EQ(cases[7].sprite->getTexture(), nullptr);
    EXPECT_EQ(cases[7].sprite->getPolygonInfo().triangleCount(), 0u);
    // Without an outline of its own, a sprite covers its full rectangle: 60 * 20 = 1200.
    EXPECT_EQ(cases[0].sprite->getPolygonInfo().area(), 60.f * 20.f);
}

TEST(SpriteTest, AbsentSourcesGiveNull) {
    World world;
    loadSheet(world);
    // Drops whatever loading the sheet logged, so the log checks below see lines from the failed
    // creations alone.
    world.clearLog();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName(""), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::create("img/none.png", Rect(0, 0, 4, 4)), nullptr);
    // The four failures above are silent, while a null texture is logged. This check therefore has
    // to stay ahead of the createWithTexture call.
    EXPECT_TRUE(world.logLines().empty());
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_TRUE(world.logged("###"));
}

TEST(SpriteTest, SetTextureRectCutsTheShownPart) {
    World world;
    world.writePng("img/line.png", 200, 4, Color4B(128, 128, 128, 255));
    Sprite* line = Sprite::create("img/line.png", Rect(0, 0, 200, 4));
    ASSERT_NE(line, nullptr);
    // 37.5 shows that a fractional width is kept rather than rounded, with an area of 37.5 * 4 =
    // 150. Zero is accepted too and leaves an outline with no area.
    for (float d : {150.f, 37.5f, 0.f}) {
        SCOPED_TRACE(d);
        line->setTextureRect(Rect(0, 0, d, 4));
        EXPECT_EQ(line->getTextureRect(), Rect(0, 0, d, 4));
        EXPECT_EQ(line->getContentSize(), Size(d, 4));
        EXPECT_FLOAT_EQ(line->getPolygonInfo().area(), d * 4);
        // The frame it reports describes the new rectangle.
        EXPECT_EQ(line->getSpriteFrame()->getRect(), Rect(0, 0, d, 4));
    }
}

TEST(SpriteTest, SetSpriteFrameSwitchesTextureRectangleAndSize) {
    World world;
    loadSheet(world);
    world.writePng("img/pic.png", 60, 20);
    Sprite* sprite = Sprite::create("img/pic.png");
    ASSERT_NE(sprite, nullptr);
    SpriteFrame* trim = SpriteFrameCache::instance().getSpriteFrameByName("trim.png");
    sprite->setSpriteFrame(trim);
    // The pointers are compared: the sprite began on pic.png and must now draw from the sheet.
    EXPECT_EQ(sprite->getTexture(), trim->getTexture());
    EXPECT_EQ(sprite->getTextureRect(), Rect(40, 0, 20, 10));
    // The size comes from the frame's sourceSize, not from the 20 by 10 rectangle checked above.
    EXPECT_EQ(sprite->getContentSize(), Size(32, 24));
    // The sprite hands back the very frame it was given, not an equal copy.
    EXPECT_EQ(sprite->getSpriteFrame(), trim);
    EXPECT_TRUE(sprite->isFrameDisplayed(trim));

    sprite->setSpriteFrame("whole.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    // Both frames lie on the same sheet, so isFrameDisplayed has to tell them apart by more than
    // their texture.
    EXPECT_FALSE(sprite->isFrameDisplayed(trim));

    world.clearLog();
    sprite->setSpriteFrame("absent.png");  // kept as it was, and logged
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_TRUE(world.logged("absent.png"));

    // A frame of the empty sprite puts a sprite back to nothing.
    Sprite* empty = Sprite::create();
    SpriteFrame* nothing = empty->getSpriteFrame();
    ASSERT_NE(nothing, nullptr);
    // Asking twice returns the same object, so the frame is made once and then kept.
    EXPECT_EQ(empty->getSpriteFrame(), nothing);
    sprite->setSpriteFrame(nothing);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
}

TEST(SpriteTest, SpritesKeepTheirTexturesAndFrames) {
    World world;
    world.writePng("img/pic.png", 8, 8);
    Sprite* sprite = Sprite::create("img/pic.png");
    // A created sprite is autoreleased, and world.step() spends that reference. This one keeps the
    // sprite alive across the steps until it is reset below.
    RefPtr<Sprite> hold = sprite;
    Texture2D* texture = sprite->getTexture();
    // Takes away the cache's reference; the step after it spends the one left from creation. What
    // remains in the count is the sprite's own hold.
    TextureCache::instance().removeTextureForKey("img/pic.png");
    world.step();
    EXPECT_EQ(texture->getReferenceCount(), 1u);  // the sprite's
    EXPECT_EQ(texture->getPixelsWide(), 8);

    // A frame retained by the game survives the frame that made it and the sprite that showed it.
    RefPtr<SpriteFrame> paint = SpriteFrame::createWithTexture(texture, Rect(0, 0, 210, 210));
    // Releases the sprite. From here the frame in paint is what keeps the texture alive, and the
    // raw texture pointer is still usable for that reason.
    hold.reset();
    world.step();
    EXPECT_EQ(paint->getTexture(), texture);
    // The original size follows the rectangle as given: 210 by 210 is not cut down to the 8 by 8
    // texture.
    EXPECT_EQ(paint->getOriginalSize(), Size(210, 210));
}

TEST(SpriteTest, BlendFunctionAndFlips) {
    World world;
    world.writePng("img/pic.png", 8, 8);
    Sprite* sprite = Sprite::create("img/pic.png");
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    sprite->setBlendFunc({GL_SRC_COLOR, GL_ONE});
    // Checked as numbers so that the GL constants reach the getter unchanged: GL_SRC_COLOR is
    // 0x0300 and GL_ONE is 1.
    EXPECT_EQ(sprite->getBlendFunc().src, 0x0300u);
    EXPECT_EQ(sprite->getBlendFunc().dst, 1u);
    sprite->setBlendFunc(BlendFunc::additive());
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_FALSE(sprite->isFlippedX());
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    // Flipping mirrors the picture and leaves the content size alone.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
}

TEST(SpriteTest, BatchNodeLoadsItsTexture) {
    World world;
    world.writePng("img/aquarium/fish.png", 32, 16);
    SpriteBatchNode* batch = SpriteBatchNode::create("img/aquarium/fish.png", 29);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 29);
    // The batch shares the cached texture instead of loading a copy.
    EXPECT_EQ(batch->getTexture(), TextureCache::instance().getTextureForKey("img/aquarium/fish.png"));
    EXPECT_EQ(batch->getTexture()->getContentSize(), Size(32, 16));
    world.scene()->addChild(batch);
    world.step();
    // The node starts running through being added to the scene. Its capacity of 29 is room for
    // sprites, not children, so the child count is still 0.
    EXPECT_TRUE(batch->isRunning());
    EXPECT_EQ(batch->getChildrenCount(), 0u);

    // A missing file and a null texture both give null rather than a batch without a texture.
    EXPECT_EQ(SpriteBatchNode::create("img/none.png"), nullptr);
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
}
