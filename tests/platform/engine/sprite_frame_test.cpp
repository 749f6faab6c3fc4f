// Sprite sheets: the frame formats, loading once, removal by sheet, lookup by bare name and bad sheets.
#include "engine/sprite_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

// The three builders here nest: frame() makes one entry, entries are joined by plain string
// addition, and plist() wraps them with an optional metadata() block. Tests write the result as a
// sheet, load it through the shared SpriteFrameCache and look frames up by name. Nothing is
// escaped or checked, so a body must be well-formed key and value pairs. Leaving the metadata out
// gives a sheet that names neither its format nor its texture. The XML declaration must be the
// very first text of the file, so the raw string starts right at it.
std::string plist(const std::string& frames, const std::string& metadata = "") {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + "</dict>" + metadata + "</dict></plist>";
}

// The name becomes the key under which the cache finds the frame; the body goes in as it is, so
// each test picks the keys of the format it wants.
std::string frame(const std::string& name, const std::string& body) {
    return "<key>" + name + "</key><dict>" + body + "</dict>";
}

// The texture is given as a bare file name, without the directory of the sheet.
std::string metadata(int format, const std::string& texture) {
    return "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + texture + "</string></dict>";
}

}  // namespace

TEST(SpriteFrameTest, ReadsEveryCommonSheetFormat) {
    World world;
    world.writePng("img/sheet.png", 128, 64);
    // This format gives each number its own key instead of strings in braces. The original width
    // is written as -24 and expected as 24: its sign is dropped.
    const std::string format0 = plist(
        frame("zero.png", "<key>x</key><integer>4</integer><key>y</key><integer>6</integer>"
                          "<key>width</key><integer>20</integer><key>height</key><integer>10</integer>"
                          "<key>offsetX</key><real>1.5</real><key>offsetY</key><real>-2</real>"
                          "<key>originalWidth</key><integer>-24</integer><key>originalHeight</key><integer>14</integer>"),
        metadata(0, "sheet.png"));
    // For turned.png the expected offset is the (2, -1) of its offset key; the corner (3, 1) of
    // sourceColorRect does not enter into it. The rect keeps the width and height as written, 50
    // by 20, and the turn is only a flag.
    const std::string format2 = plist(
        frame("plain.png", "<key>frame</key><string>{{0,0},{30,40}}</string><key>offset</key><string>{0,0}</string>"
                           "<key>rotated</key><false/><key>sourceSize</key><string>{30,40}</string>") +
            frame("turned.png", "<key>frame</key><string>{{32,0},{50,20}}</string><key>offset</key><string>{2,-1}</string>"
                                "<key>rotated</key><true/><key>sourceColorRect</key><string>{{3,1},{50,20}}</string>"
                                "<key>sourceSize</key><string>{60,24}</string>"),
        metadata(2, "sheet.png"));
    // The alias makes a second name for the same picture, so this one entry accounts for two of
    // the five names expected.
    const std::string format3 = plist(
        frame("three.png", "<key>aliases</key><array><string>three_alias.png</string></array>"
                           "<key>spriteOffset</key><string>{-1,3}</string><key>spriteSize</key><string>{16,12}</string>"
                           "<key>spriteSourceSize</key><string>{18,20}</string>"
                           "<key>textureRect</key><string>{{90,40},{16,12}}</string><key>textureRotated</key><true/>"),
        metadata(3, "sheet.png"));
    world.writeContent("img/f0.plist", format0);
    world.writeContent("img/f2.plist", format2);
    world.writeContent("img/f3.plist", format3);

    SpriteFrameCache& cache = SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile("img/f0.plist", "img/sheet.png");
    cache.addSpriteFramesWithFile("img/f2.plist", "img/sheet.png");
    cache.addSpriteFramesWithFile("img/f3.plist", "img/sheet.png");
    // All three sheets name the same picture, so every frame below must point to this one cached
    // texture.
    Texture2D* sheet = TextureCache::instance().getTextureForKey("img/sheet.png");
    ASSERT_NE(sheet, nullptr);

    const struct {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    } expected[] = {
        {"zero.png", Rect(4, 6, 20, 10), false, Vec2(1.5f, -2), Size(24, 14)},
        {"plain.png", Rect(0, 0, 30, 40), false, Vec2(0, 0), Size(30, 40)},
        {"turned.png", Rect(32, 0, 50, 20), true, Vec2(2, -1), Size(60, 24)},
        {"three.png", Rect(90, 40, 16, 12), true, Vec2(-1, 3), Size(18, 20)},
        {"three_alias.png", Rect(90, 40, 16, 12), true, Vec2(-1, 3), Size(18, 20)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        SpriteFrame* f = cache.getSpriteFrameByName(e.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getTexture(), sheet);
        EXPECT_EQ(f->getRect(), e.rect);
        EXPECT_EQ(f->isRotated(), e.rotated);
        EXPECT_EQ(f->getOffset(), e.offset);
        EXPECT_EQ(f->getOriginalSize(), e.original);
    }
    // One frame from the first sheet, two from the second, and one with its alias from the third.
    EXPECT_EQ(cache.size(), 5u);
}

TEST(SpriteFrameTest, SheetLoadsOnceAndRemovalTakesExactlyItsFrames) {
    World world;
    world.writePng("img/ui/ui.png", 64, 64);
    world.writePng("img/popup/p.png", 64, 64);
    world.writeContent("img/ui/ui.plist",
                       plist(frame("close.png", "<key>frame</key><string>{{0,0},{10,10}}</string>") +
                             frame("ok.png", "<key>frame</key><string>{{10,0},{10,10}}</string>")));
    world.writeContent("img/popup/p.plist", plist(frame("bg.png", "<key>frame</key><string>{{0,0},{64,64}}</string>")));

    SpriteFrameCache& cache = SpriteFrameCache::instance();
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("img/ui/ui.plist"));
    cache.addSpriteFramesWithFile("img/ui/ui.plist", "img/ui/ui.png");
    cache.addSpriteFramesWithFile("img/popup/p.plist", "img/popup/p.png");
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("img/ui/ui.plist"));
    SpriteFrame* close = cache.getSpriteFrameByName("close.png");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("img/ui/close.png"), nullptr);  // bare names only

    // A second load of the same sheet changes nothing, even after the file changed.
    world.writeContent("img/ui/ui.plist", plist(frame("new.png", "<key>frame</key><string>{{0,0},{1,1}}</string>")));
    // The sheet's path decides whether it is loaded, so the rewritten file is not read: the old
    // frame keeps its address and new.png stays unknown.
    cache.addSpriteFramesWithFile("img/ui/ui.plist", "img/ui/ui.png");
    EXPECT_EQ(cache.getSpriteFrameByName("close.png"), close);
    EXPECT_EQ(cache.getSpriteFrameByName("new.png"), nullptr);
    // close.png and ok.png from the first sheet and bg.png from the second.
    EXPECT_EQ(cache.size(), 3u);

    // The cache holds the frames: they outlive the frame that loaded them.
    world.step();
    // After the step only the cache's own reference is left, so removing the sheet would destroy
    // the frame if nobody else held it.
    EXPECT_EQ(close->getReferenceCount(), 1u);

    RefPtr<SpriteFrame> kept = close;  // a game-held frame stays valid after its sheet goes
    cache.removeSpriteFramesFromFile("img/ui/ui.plist");
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("img/ui/ui.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("close.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("ok.png"), nullptr);
    EXPECT_NE(cache.getSpriteFrameByName("bg.png"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    // Read through the held reference: the cache has already let go of this frame.
    EXPECT_EQ(kept->getRect(), Rect(0, 0, 10, 10));
    cache.removeSpriteFramesFromFile("img/ui/ui.plist");  // not loaded: nothing happens
    EXPECT_EQ(cache.size(), 1u);

    // Removed sheets can be loaded again (now with the changed file).
    cache.addSpriteFramesWithFile("img/ui/ui.plist", "img/ui/ui.png");
    // Removal also forgets that the sheet was loaded; otherwise this second load would be skipped
    // like the one above.
    EXPECT_NE(cache.getSpriteFrameByName("new.png"), nullptr);
}

TEST(SpriteFrameTest, OneArgumentFormFindsTheTextureNextToTheSheet) {
    World world;
    world.writePng("img/game/atlas_tex.png", 32, 32);
    world.writePng("img/game/plain.png", 32, 32);
    // The texture's name differs from the sheet's and there is no atlas.png, so only the name in
    // the metadata, taken relative to the sheet's directory, can lead to it.
    world.writeContent("img/game/atlas.plist", plist(frame("a.png", "<key>frame</key><string>{{0,0},{8,8}}</string>"),
                                                     metadata(2, "atlas_tex.png")));
    // Without metadata the texture is looked for under the sheet's own path, with .png in place of
    // .plist.
    world.writeContent("img/game/plain.plist", plist(frame("b.png", "<key>frame</key><string>{{0,0},{8,8}}</string>")));
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile("img/game/atlas.plist");
    cache.addSpriteFramesWithFile("img/game/plain.plist");
    ASSERT_NE(cache.getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("a.png")->getTexture()->getKey(), "img/game/atlas_tex.png");
    ASSERT_NE(cache.getSpriteFrameByName("b.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("b.png")->getTexture()->getKey(), "img/game/plain.png");
}

TEST(SpriteFrameTest, BadSheetsAddNothingAndAreLogged) {
    World world;
    world.writePng("img/t.png", 16, 16);
    world.writeContent("img/text.plist", "not a property list");
    world.writeContent("img/noframes.plist", R"(<plist version="1.0"><dict><key>x</key><string>1</string></dict></plist>)");
    world.writeContent("img/ok.plist", plist(frame("a.png", "<key>frame</key><string>{{0,0},{8,8}}</string>")));
    world.writeContent("img/broken.png", "not a png");
    // Each case has one thing wrong and the other half good, so a failure points to a single
    // cause.
    const struct {
        const char* name;
        const char* plist;
        const char* texture;
    } cases[] = {
        {"missing sheet", "img/none.plist", "img/t.png"},
        {"not a property list", "img/text.plist", "img/t.png"},
        {"no frames", "img/noframes.plist", "img/t.png"},
        {"missing texture", "img/ok.plist", "img/none.png"},
    };
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since exactly one line is expected from each.
        world.clearLog();
        cache.addSpriteFramesWithFile(c.plist, c.texture);
        EXPECT_EQ(cache.size(), 0u);
        // A failed sheet must not count as loaded. The load of img/ok.plist with the broken
        // picture further down depends on it: it would be skipped without a log line if the try
        // with the missing texture had marked the sheet.
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(c.plist));
        ASSERT_EQ(world.logLines().size(), 1u);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(world.logLines()[0].rfind("### ", 0), 0u);
    }
    // An undecodable texture: the picture's own line and the sheet's.
    world.clearLog();
    cache.addSpriteFramesWithFile("img/ok.plist", "img/broken.png");
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_TRUE(world.logged("img/broken.png"));
    // One frame it cannot read is skipped; the others load.
    world.writeContent("img/mixed.plist", plist(frame("good.png", "<key>frame</key><string>{{0,0},{8,8}}</string>") +
                                                frame("odd.png", "<key>what</key><string>?</string>") +
                                                frame("empty.png", "<key>frame</key><string>{{0,0},{0,8}}</string>")));
    world.clearLog();
    // odd.png has no rectangle at all and empty.png has a width of 0.
    cache.addSpriteFramesWithFile("img/mixed.plist", "img/t.png");
    EXPECT_NE(cache.getSpriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("odd.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("empty.png"), nullptr);
    // One line for each of the two skipped frames, and none for the good one.
    EXPECT_EQ(world.logLines().size(), 2u);
}

TEST(SpriteFrameTest, FramesAddedByNameAndFirstSheetKeepsASharedName) {
    World world;
    world.writePng("img/a.png", 16, 16);
    world.writePng("img/b.png", 16, 16);
    // Both sheets use the same frame name with different rectangles, so the rectangle tells which
    // sheet's frame the cache holds.
    world.writeContent("img/a.plist", plist(frame("same.png", "<key>frame</key><string>{{0,0},{4,4}}</string>")));
    world.writeContent("img/b.plist", plist(frame("same.png", "<key>frame</key><string>{{8,8},{4,4}}</string>")));
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile("img/a.plist", "img/a.png");
    cache.addSpriteFramesWithFile("img/b.plist", "img/b.png");
    ASSERT_NE(cache.getSpriteFrameByName("same.png"), nullptr);
    // The frame at (0, 0) came first and stays; the one at (8, 8) from the second sheet does not
    // replace it.
    EXPECT_EQ(cache.getSpriteFrameByName("same.png")->getRect(), Rect(0, 0, 4, 4));
    cache.removeSpriteFramesFromFile("img/b.plist");  // b brought nothing under that name
    EXPECT_NE(cache.getSpriteFrameByName("same.png"), nullptr);

    Texture2D* texture = TextureCache::instance().getTextureForKey("img/a.png");
    cache.addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(1, 1, 2, 2)), "mine.png");
    // Only a rectangle was given, so the original size is that of the rectangle, with no trimmed
    // border.
    EXPECT_EQ(cache.getSpriteFrameByName("mine.png")->getOriginalSize(), Size(2, 2));
    // This takes same.png along, which is why removing mine.png by name leaves the cache empty.
    cache.removeSpriteFramesFromFile("img/a.plist");
    EXPECT_NE(cache.getSpriteFrameByName("mine.png"), nullptr);  // belongs to no sheet
    cache.removeSpriteFrameByName("mine.png");
    EXPECT_EQ(cache.size(), 0u);
}
