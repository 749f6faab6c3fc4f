// Tests of GameImageMgr: the popup redirect, sprite creation and its null results, sheets and effect nodes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_image_mgr.h"
#include "sheet_fixture.h"
#include "data/game_data.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite_batch_node.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "support/png_fixture.h"
#include "support/world.h"

using eng::BlendFunc;
using eng::Node;
using eng::Rect;
using eng::Size;

namespace {

// The two blends differ only in the first member: 0x0300 for the colour flag, 0x0302 for the alpha
// flag, with 1 as the second member of both. When a sprite is asked for with both flags,
// BlendFunctions expects this one.
constexpr BlendFunc kAdditiveColour{0x0300, 1};
constexpr BlendFunc kAdditiveAlpha{0x0302, 1};

// Fetches the shared manager on each call, so the lambdas in the case tables below need not
// capture it.
GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }

// The popup sheet the tests load: close.png is 40 x 30, unlike the file of the same name.
void loadPopupSheet(const testkit::World& world) {
    // The files must be written before the read that registers the frames. The two rectangles do
    // not overlap: close.png covers x 0 to 39 and info.png starts at x 40. Frame names carry no
    // folder, which is why any "popup/.../close.png" can lead to the first one.
    testkit::writeSheet(world, "img/popup/plist/popup_01.plist", "img/popup/plist/popup_01.png", 128, 64,
                        {{"close.png", Rect(0, 0, 40, 30)}, {"info.png", Rect(40, 0, 20, 20)}});
    images()->fnImageFileReadPlist("img/popup/plist/popup_01.plist", "img/popup/plist/popup_01.png");
}

// The image service's own lines, in order.
std::vector<std::string> serviceLines() {
    // Filters the captured log by prefix, so an empty result means none of these three kinds of
    // line was written, not that the log is empty. No prefix here begins another one, so a line is
    // added once at most. Lines about reading sheets are left out.
    std::vector<std::string> out;
    for (const std::string& line : eng::LogCapture::instance().lines())
        for (const char* prefix : {"### fnCreateImg", "### fnScale9SpriteCreateImg", "### img rect"})
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// Opaque inside the ellipse touching the edges, transparent outside.
std::string ellipsePng(int w, int h) {
    // Tests the centre of each pixel, scaled so that the edges lie at -1 and 1. For 64 x 48, pixel
    // (0, 0) gives dx = -31.5 / 32 and dy = -23.5 / 24; the squares add up to about 1.93, so the
    // corner is transparent. The opaque part is about 78.5 % of the rectangle, which the area
    // limits in OutlinedAndRectangleSprites rely on.
    return testkit::makePng(w, h, [w, h](int x, int y) {
        const float dx = (x + 0.5f - w / 2.f) / (w / 2.f);
        const float dy = (y + 0.5f - h / 2.f) / (h / 2.f);
        return dx * dx + dy * dy <= 1.f ? eng::Color4B(255, 255, 255, 255) : eng::Color4B(0, 0, 0, 0);
    });
}

}  // namespace

// The check works on the name alone, so no world or sheet is set up. An empty answer means "no
// redirect"; any other answer is the frame name to look up.
TEST(GameImageMgrTest, PopupRedirectNames) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // The name must contain "popup/", and the first slash-separated part holding ".png" is the
    // answer. "popup/a.png.old/b.png" splits into popup, a.png.old and b.png, so the search ends
    // at the second part and b.png is not reached.
    const Case cases[] = {
        {"popup/common/close.png", "close.png"},
        {"popup/creature_info/info.png", "info.png"},
        {"common/bg_color.png", ""},
        {"popup/common/close", ""},                    // no part holds ".png"
        {"popup//common//x.png", "x.png"},             // empty parts are dropped
        {"popup/a.png.old/b.png", "a.png.old"},        // ".png" anywhere in the part
        {"ui/popup/icon.png", "icon.png"},             // "popup/" need not lead
        {"popups/icon.png", ""},                       // "popups/" is not "popup/"
        {"popup", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Puts the case's name into a failure message. With EXPECT rather than ASSERT, the
        // remaining names are still checked after a failure.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(images()->fnPopupFolderImgCreateCheck(c.name), c.expected);
    }
}

// The same popup name is asked for before and after the sheet is loaded, so the position of
// loadPopupSheet in this test matters. The sizes 90 x 90, 12 x 14 and 40 x 30 all differ, and the
// size alone tells which source a sprite came from.
TEST(GameImageMgrTest, PopupPicturesComeFromTheSheetsOnly) {
    testkit::World world;
    world.writePng("img/popup/common/close.png", 90, 90);
    world.writePng("img/popup/common/close", 12, 14);  // no ".png" part: an ordinary file

    // No sheet holds close.png yet: nothing, and the existing file is not tried.
    EXPECT_EQ(images()->fnCreateImg("popup/common/close.png", false, false, false, false), nullptr);
    // A frame that is not there is a silent miss: the null result comes without a line from the
    // service.
    EXPECT_TRUE(serviceLines().empty());
    // The last argument switches the redirect off: the same name that just gave null now gives the
    // 90 x 90 file.
    eng::Sprite* fromFile = images()->fnCreateImg("popup/common/close.png", false, false, false, true);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(90, 90));
    // The redirect check answers with an empty text for this name, so the ordinary route through
    // the "img/" folder is taken even though the name starts with "popup/".
    eng::Sprite* plain = images()->fnCreateImg("popup/common/close", false, false, false, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(12, 14));

    loadPopupSheet(world);
    // The folder "any/folder" does not exist. Only the part with ".png" counts once the redirect
    // applies.
    eng::Sprite* fromFrame = images()->fnCreateImg("popup/any/folder/close.png", false, false, false, false);
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), Size(40, 30));
    // The texture is that of the whole sheet, which proves the sprite was cut from it and not read
    // from a file of its own.
    EXPECT_EQ(fromFrame->getTexture()->getKey(), "img/popup/plist/popup_01.png");
    // The redirect keeps the additive colour but not the outline.
    eng::Sprite* additive = images()->fnCreateImg("popup/common/close.png", true, true, false, false);
    ASSERT_NE(additive, nullptr);
    EXPECT_EQ(additive->getBlendFunc(), kAdditiveColour);
    // Two triangles are the plain rectangle of the frame. A traced outline has more, as
    // OutlinedAndRectangleSprites checks.
    EXPECT_EQ(additive->getPolygonInfo().triangleCount(), 2u);
}

// Each factory has to answer bad input with null, and the log lines are part of the contract.
// Plain sprites stay silent about a missing file but report one that cannot be decoded; nine-slice
// sprites report a missing file or frame too. An empty name is silent everywhere.
TEST(GameImageMgrTest, NullResultsAndTheirLogLines) {
    testkit::World world;
    // The "%s" is deliberate: if a name were used as a format string, it would be replaced or
    // would read an argument that was not passed. The expected lines hold it unchanged.
    world.writeContent("img/bad%s.png", "not a picture");
    // A good picture for two uses: the missing-model case gets a valid texture, so its null is due
    // to the model file, and the last check of the test needs one sprite that succeeds.
    world.writePng("img/ok.png", 8, 8);
    struct Case {
        const char* what;
        // The factories return different node types; all convert to Node*, so one table can hold
        // them. The call runs only inside the loop, after the log was cleared.
        std::function<Node*()> make;
        std::vector<std::string> lines;  // the service's lines expected
    };
    const Rect box(0, 0, 4, 4);
    // Two details are easy to miss. The rectangle line comes before the failure line, yet neither
    // is written when the file is missing. And a nine-slice logs "img/" plus the name for a file,
    // but the requested name without that prefix for a redirect or a frame.
    const std::vector<Case> cases = {
        {"empty name", [] { return images()->fnCreateImg("", false, false, false, false); }, {}},
        {"missing file", [] { return images()->fnCreateImg("none/missing.png", false, false, false, false); }, {}},
        {"missing file, outline", [] { return images()->fnCreateImg("missing.png", false, true, false, false); }, {}},
        {"undecodable file",
         [] { return images()->fnCreateImg("bad%s.png", false, false, false, false); },
         {"### fnCreateImg nullptr file name = img/bad%s.png ###"}},
        {"undecodable file, outline",
         [] { return images()->fnCreateImg("bad%s.png", false, true, false, false); },
         {"### fnCreateImg nullptr file name = img/bad%s.png ###"}},
        {"missing frame", [] { return images()->fnCreateImgAtCash("nothing.png", false); }, {}},
        {"empty frame name", [] { return images()->fnCreateImgAtCash("", true); }, {}},
        {"redirect to a missing frame",
         [] { return images()->fnCreateImg("popup/common/none.png", false, false, false, false); }, {}},
        {"rect of an empty name", [box] { return images()->fnCreateImgRect("", box, false); }, {}},
        {"rect of a missing file", [box] { return images()->fnCreateImgRect("missing.png", box, true); }, {}},
        {"rect of an undecodable file",
         [box] { return images()->fnCreateImgRect("bad%s.png", box, false); },
         {"### img rect x = 0.000000, y = 0.000000, w = 4.000000, h = 4.000000 ###",
          "### fnCreateImg nullptr file name = img/bad%s.png ###"}},
        {"nine-slice of an empty name",
         [] { return images()->fnScale9SpriteCreateImg("", Rect(), Rect(), false); }, {}},
        {"nine-slice of a missing file",
         [] { return images()->fnScale9SpriteCreateImg("missing%d.png", Rect(), Rect(), false); },
         {"### fnScale9SpriteCreateImg nullptr file name = img/missing%d.png ###"}},
        {"nine-slice redirected to a missing frame",
         [] { return images()->fnScale9SpriteCreateImg("popup/common/none.png", Rect(), Rect(), false); },
         {"### fnScale9SpriteCreateImg nullptr file name = popup/common/none.png ###"}},
        {"nine-slice of a missing frame",
         [] { return images()->fnScale9SpriteCreateImgAtCash("none%s.png", Rect(), Rect(), false); },
         {"### fnScale9SpriteCreateImg nullptr file name = none%s.png ###"}},
        {"nine-slice of an empty frame name",
         [] { return images()->fnScale9SpriteCreateImgAtCash("", Rect(), Rect(), false); }, {}},
        {"missing particle file", [] { return images()->fnParticleCreateImg("fx/none.plist"); }, {}},
        {"missing skeleton", [] { return images()->fnCreateSpine("none.json", "none.atlas", 1.f); }, {}},
        {"missing model", [] { return images()->fnCreate3DSprite("none.obj", "ok.png"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the lines of earlier cases would be counted for the current one.
        world.clearLog();
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_EQ(serviceLines(), c.lines);
    }
    // Nothing was made, so the theme-ornament hook never ran and the content data was never needed.
    EXPECT_EQ(GameData::sm_pGameData, nullptr);
    // Has to stay after the null check on sm_pGameData, because a sprite that is really made sets
    // that pointer.
    ASSERT_NE(images()->fnCreateImg("ok.png", false, false, false, false), nullptr);
    EXPECT_NE(GameData::sm_pGameData, nullptr);
}

// Runs the colour and alpha flags through the file, outline, frame and nine-slice routes, which
// have to agree on the blend they set.
TEST(GameImageMgrTest, BlendFunctions) {
    testkit::World world;
    world.writePng("img/fx/glow.png", 16, 16);
    // The frame cases need close.png and info.png. Without the sheet their factories would return
    // null, and the lambdas use the result unchecked.
    loadPopupSheet(world);
    struct Case {
        const char* what;
        std::function<BlendFunc()> blend;
        BlendFunc expected;
    };
    // Leaves the outline and file-only flags off, so just the two blend flags vary. The result is
    // used without a null check, which holds because glow.png was written above.
    auto sprite = [](bool colour, bool alpha) {
        return images()->fnCreateImg("fx/glow.png", colour, false, alpha, false)->getBlendFunc();
    };
    // The [&] lambdas refer to the local "sprite" helper, so they must run before this test
    // returns, as the loop below does. The fourth case passes both flags and expects 0x0300, not
    // 0x0302.
    const std::vector<Case> cases = {
        {"default", [&] { return sprite(false, false); }, BlendFunc()},
        {"additive colour", [&] { return sprite(true, false); }, kAdditiveColour},
        {"additive alpha", [&] { return sprite(false, true); }, kAdditiveAlpha},
        {"colour wins over alpha", [&] { return sprite(true, true); }, kAdditiveColour},
        {"outlined, additive alpha",
         [] { return images()->fnCreateImg("fx/glow.png", false, true, true, false)->getBlendFunc(); },
         kAdditiveAlpha},
        {"frame, additive colour", [] { return images()->fnCreateImgAtCash("close.png", true)->getBlendFunc(); },
         kAdditiveColour},
        {"frame, default", [] { return images()->fnCreateImgAtCash("close.png", false)->getBlendFunc(); },
         BlendFunc()},
        {"nine-slice file",
         [] { return images()->fnScale9SpriteCreateImg("fx/glow.png", Rect(), Rect(), true)->getBlendFunc(); },
         kAdditiveColour},
        {"nine-slice frame",
         [] {
             return images()->fnScale9SpriteCreateImgAtCash("info.png", Rect(), Rect(), true)->getBlendFunc();
         },
         kAdditiveColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.blend(), c.expected);
    }
}

// Compares the drawn area of a picture with transparent corners in four forms: whole or cut, each
// as a plain rectangle and as a traced outline.
TEST(GameImageMgrTest, OutlinedAndRectangleSprites) {
    testkit::World world;
    world.writeContent("img/fish/round.png", ellipsePng(64, 48));

    eng::Sprite* plain = images()->fnCreateImg("fish/round.png", false, false, false, false);
    ASSERT_NE(plain, nullptr);
    // The plain sprite covers the full 3072 square pixels, transparent corners included.
    EXPECT_FLOAT_EQ(plain->getPolygonInfo().area(), 64.f * 48.f);

    eng::Sprite* outlined = images()->fnCreateImg("fish/round.png", false, true, false, false);
    ASSERT_NE(outlined, nullptr);
    // The outline changes what is drawn, not the size used for layout.
    EXPECT_EQ(outlined->getContentSize(), Size(64, 48));
    EXPECT_GT(outlined->getPolygonInfo().triangleCount(), 2u);
    // The ellipse covers about 2413 of 3072 and the limit is 2918.4. An outline may therefore be
    // somewhat loose and still pass, while a full rectangle fails.
    EXPECT_LT(outlined->getPolygonInfo().area(), 64.f * 48.f * 0.95f);

    // Only the lines of the two rectangle calls below should be left for the final comparison.
    world.clearLog();
    const Rect left(0, 0, 32, 48);
    eng::Sprite* cut = images()->fnCreateImgRect("fish/round.png", left, false);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getContentSize(), Size(32, 48));
    EXPECT_EQ(cut->getTextureRect(), left);
    eng::Sprite* cutOutline = images()->fnCreateImgRect("fish/round.png", left, true);
    ASSERT_NE(cutOutline, nullptr);
    EXPECT_EQ(cutOutline->getPolygonInfo().rect, left);
    // Guards the next check: a polygon without triangles has no area and would pass the upper
    // limit. Half the ellipse is about 1206, the limit 1459.2.
    EXPECT_GT(cutOutline->getPolygonInfo().triangleCount(), 0u);
    EXPECT_LT(cutOutline->getPolygonInfo().area(), 32.f * 48.f * 0.95f);
    const std::string rectLine = "### img rect x = 0.000000, y = 0.000000, w = 32.000000, h = 48.000000 ###";
    // The rectangle is logged on success as well, once per call and with six decimals.
    EXPECT_EQ(serviceLines(), (std::vector<std::string>{rectLine, rectLine}));
}

// The log counts are cumulative here, since the log is not cleared between steps; new reads of
// ui.plist shift the expected numbers.
TEST(GameImageMgrTest, SheetsLoadOnceAndDestroy) {
    testkit::World world;
    testkit::writeSheet(world, "img/ui/ui.plist", "img/ui/ui.png", 64, 64, {{"ui_bg.png", Rect(0, 0, 32, 32)}});
    testkit::writeSheet(world, "img/game/game.plist", "img/game/game.png", 64, 64,
                        {{"tile.png", Rect(0, 0, 16, 16)}});
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    const char loadLine[] = "### fnImageFileReadPlist load img/ui/ui.plist ###";
    // Expected when the sheet is already loaded. Such a read writes both lines, so the load line
    // counts attempts and this one counts refusals.
    const char failLine[] = "### fnImageFileReadPlist fail load img/ui/ui.plist ###";

    images()->fnImageFileReadPlist("img/ui/ui.plist", "img/ui/ui.png");
    EXPECT_TRUE(world.logged(loadLine));
    EXPECT_FALSE(world.logged(failLine));
    ASSERT_NE(images()->fnCreateImgAtCash("ui_bg.png", false), nullptr);

    // A second read must not load the sheet again: a frame dropped meanwhile stays dropped.
    cache.removeSpriteFrameByName("ui_bg.png");
    images()->fnImageFileReadPlist("img/ui/ui.plist", "img/ui/ui.png");
    // Two attempts, one of them refused. The missing frame below confirms that the refusal had an
    // effect and was not only logged.
    EXPECT_EQ(eng::LogCapture::instance().count(loadLine), 2u);
    EXPECT_EQ(eng::LogCapture::instance().count(failLine), 1u);
    EXPECT_EQ(cache.getSpriteFrameByName("ui_bg.png"), nullptr);

    // Destroying one sheet leaves the others; afterwards it loads afresh.
    images()->fnImageFileReadPlist("img/game/game.plist", "img/game/game.png");
    images()->fnImageFileDestroyPlist("img/ui/ui.plist");
    // Destroying a sheet that was never read has to be harmless to those that are loaded.
    images()->fnImageFileDestroyPlist("img/never/loaded.plist");
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("img/ui/ui.plist"));
    EXPECT_NE(images()->fnCreateImgAtCash("tile.png", false), nullptr);
    images()->fnImageFileReadPlist("img/ui/ui.plist", "img/ui/ui.png");
    // The refusal count stays at 1, so the destroy also cleared the mark that the sheet is loaded.
    // Otherwise this read would have been refused like the second one.
    EXPECT_EQ(eng::LogCapture::instance().count(failLine), 1u);
    EXPECT_NE(images()->fnCreateImgAtCash("ui_bg.png", false), nullptr);
}

// The tree is root > child > grandChild > greatGrandChild, with leaf as a second child of root.
// The depth catches an order that is passed on to direct children only.
TEST(GameImageMgrTest, GlobalZOrderReachesEveryDescendant) {
    testkit::World world;
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandChild = Node::create();
    Node* greatGrandChild = Node::create();
    Node* leaf = Node::create();
    root->addChild(child);
    root->addChild(leaf);
    child->addChild(grandChild);
    grandChild->addChild(greatGrandChild);

    images()->fnGlobalZOrder(root, 7);
    for (Node* n : {root, child, grandChild, greatGrandChild, leaf}) EXPECT_FLOAT_EQ(n->getGlobalZOrder(), 7.f);
    // Starting lower down changes that branch only; the parent keeps its 7.
    images()->fnGlobalZOrder(grandChild, -3);
    EXPECT_FLOAT_EQ(child->getGlobalZOrder(), 7.f);
    EXPECT_FLOAT_EQ(grandChild->getGlobalZOrder(), -3.f);
    EXPECT_FLOAT_EQ(greatGrandChild->getGlobalZOrder(), -3.f);
    // Has no check of its own: it passes if the call returns.
    images()->fnGlobalZOrder(nullptr, 1);
}

TEST(GameImageMgrTest, BatchNodeIsAddedToItsParent) {
    testkit::World world;
    world.writePng("img/game/tiles.png", 32, 32);
    Node* parent = Node::create();

    // The file exists, so only the missing parent can stop this call. The texture check below
    // shows that it stops before anything is loaded.
    images()->fnCreateBatchNode("game/tiles.png", nullptr);
    images()->fnCreateBatchNode("", parent);
    images()->fnCreateBatchNode("game/missing.png", parent);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(eng::TextureCache::instance().getTextureForKey("img/game/tiles.png"), nullptr);

    images()->fnCreateBatchNode("game/tiles.png", parent);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    // The batch node is not returned, so it has to be fetched from the parent's children, which
    // are plain Node pointers.
    auto* batch = dynamic_cast<eng::SpriteBatchNode*>(parent->getChildren()[0]);
    ASSERT_NE(batch, nullptr);
    // The capacity is not among the arguments, so callers depend on this fixed value.
    EXPECT_EQ(batch->getCapacity(), 29);
    // The same pointer, not an equal picture: the batch shares the cached texture, stored under
    // the name with "img/" in front.
    EXPECT_EQ(batch->getTexture(), eng::TextureCache::instance().getTextureForKey("img/game/tiles.png"));
}

TEST(GameImageMgrTest, ParticleSkeletonAndModel) {
    testkit::World world;
    world.writePng("img/fx/spark.png", 8, 8);
    world.writeContent("img/fx/sparks.plist",
                       "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>40</integer>"
                       "<key>particleLifespan</key><real>0.5</real><key>duration</key><real>-1</real>"
                       "<key>textureFileName</key><string>spark.png</string></dict></plist>");
    eng::ParticleSystem* particles = images()->fnParticleCreateImg("fx/sparks.plist");
    // dynamic_cast gives null for a null pointer and for another type, so this one check covers
    // both failures.
    ASSERT_NE(dynamic_cast<eng::ParticleSystemQuad*>(particles), nullptr);
    EXPECT_EQ(particles->getTotalParticles(), 40);

    world.writeContent("img/fx/fire.json",
                       R"({"skeleton": {"x": -60, "y": 0, "width": 120, "height": 160},
                           "animations": {"normal": {"duration": 1.0}}})");
    world.writeContent("img/fx/fire.atlas", "page fire.png\nregion body 0 0 120 160\n");
    // The scale applies to the bounds in the json: x -60, width 120 and height 160 become -30, 60
    // and 80 at 0.5.
    skel::SkeletonAnimation* fire = images()->fnCreateSpine("fx/fire.json", "fx/fire.atlas", 0.5f);
    ASSERT_NE(fire, nullptr);
    // Valid at once, before any frame ran.
    EXPECT_EQ(images()->fnSpineSize(fire), Rect(-30, 0, 60, 80));
    EXPECT_EQ(images()->fnSpineSize(nullptr), Rect());

    world.writeContent("img/fx/box.obj", "v -1 -1 -1\nv 1 1 1\n");
    world.writePng("img/fx/box.png", 4, 4);
    eng::Sprite3D* box = images()->fnCreate3DSprite("fx/box.obj", "fx/box.png");
    ASSERT_NE(box, nullptr);
    // Needed before the comparison, because two null pointers would be equal.
    ASSERT_NE(box->getTexture(), nullptr);
    EXPECT_EQ(box->getTexture(), eng::TextureCache::instance().getTextureForKey("img/fx/box.png"));
}

TEST(GameImageMgrTest, TextureCacheAddAndRemove) {
    testkit::World world;
    world.writePng("img/aquarium/bg.png", 4, 4);
    eng::TextureCache& cache = eng::TextureCache::instance();

    images()->fnTextureCacheAdd("aquarium/bg.png");
    // Stops the test if nothing was cached; the check after the removal would then pass without
    // proving anything.
    ASSERT_NE(cache.getTextureForKey("img/aquarium/bg.png"), nullptr);
    images()->fnRemoveTextureCash("aquarium/bg.png");
    EXPECT_EQ(cache.getTextureForKey("img/aquarium/bg.png"), nullptr);
}

TEST(GameImageMgrTest, PathsHaveNoLengthLimit) {
    testkit::World world;
    EXPECT_EQ(images()->fnTransformToFitTheTheme("common/bg_color.png"), "img/common/bg_color.png");

    // Well past the 516 characters that once fitted a fixed path buffer.
    std::string name;
    // Six folders of 120 letters plus a slash make 726 characters, and "deep.png" brings the name
    // to 734. The length is spread over folders because common file systems limit a single name to
    // 255 characters.
    for (int i = 0; i < 6; ++i) name += std::string(120, char('a' + i)) + "/";
    name += "deep.png";
    ASSERT_GT(name.size(), 700u);
    EXPECT_EQ(images()->fnTransformToFitTheTheme(name), "img/" + name);

    world.writePng("img/" + name, 6, 5);
    eng::Sprite* sprite = images()->fnCreateImg(name, false, false, false, false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 5));
    // The rectangle route and the cache route below take the same long name, since each has to
    // build the path too.
    eng::Sprite* cut = images()->fnCreateImgRect(name, Rect(0, 0, 3, 5), false);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getContentSize(), Size(3, 5));
    images()->fnTextureCacheAdd(name);
    EXPECT_NE(eng::TextureCache::instance().getTextureForKey("img/" + name), nullptr);
}
