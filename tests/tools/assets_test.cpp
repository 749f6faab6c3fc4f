// Tests that generated placeholder assets load through the platform's own readers.
#include "contentpack/assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/plist.h"
#include "engine/sprite.h"
#include "engine/sprite3d.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "skeleton/skeleton_animation.h"
#include "support/world.h"

using namespace contentpack;

namespace {

// Generates the manifest's files into the world's content root.
void generateInto(const testkit::World& world, const char* manifestText) {
    Manifest manifest;
    std::string error;
    // A failed ASSERT leaves this helper only, not the test that called it; the failure is still
    // recorded.
    ASSERT_TRUE(parseManifest(manifestText, manifest, error)) << error;
    std::vector<OutputFile> files;
    ASSERT_TRUE(generateAssets(manifest, files, error)) << error;
    // Manifest paths are relative to the content root, so the tests load each file by the path
    // they listed.
    for (const OutputFile& f : files) world.writeContent(f.path, f.bytes);
}

eng::Image decode(const std::string& bytes) {
    eng::Image image;
    std::string error;
    // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failure
    // the caller gets the image as the decoder left it.
    EXPECT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &error)) << error;
    return image;
}

}  // namespace

TEST(PackAssets, PngHasTheListedSizeColourAndShape) {
    struct Case {
        int width, height;
        Rgba colour;
        AlphaShape shape;
    };
    const Case cases[] = {
        {1, 1, {255, 255, 255, 255}, AlphaShape::Rect},
        {720, 1280, {27, 108, 168, 255}, AlphaShape::Rect},
        {33, 17, {10, 20, 30, 128}, AlphaShape::Rect},
        {64, 40, {200, 100, 50, 255}, AlphaShape::Ellipse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The manifest is filled in directly, so this test covers the generator without the JSON
        // parser.
        Manifest m;
        m.pngs.push_back({"img/p.png", c.width, c.height, c.colour, c.shape, {}});
        std::vector<OutputFile> files;
        std::string error;
        ASSERT_TRUE(generateAssets(m, files, error)) << error;
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].path, "img/p.png");
        const eng::Image image = decode(files[0].bytes);
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
        const eng::Color4B solid{c.colour.r, c.colour.g, c.colour.b, c.colour.a};
        // Integer halves: 33x17 is sampled at (16, 8), and 1x1 at (0, 0), which is its corner as
        // well.
        EXPECT_EQ(image.pixel(c.width / 2, c.height / 2), solid);
        // The corner tells the shapes apart. For the 64x40 ellipse it is (0, 39), outside the
        // curve, while (0, 20) in the middle of the left edge is inside.
        const eng::Color4B corner = image.pixel(0, c.height - 1);
        if (c.shape == AlphaShape::Ellipse) {
            EXPECT_EQ(corner.a, 0);
            EXPECT_EQ(image.pixel(0, c.height / 2), solid);  // the ellipse touches the edges
        } else {
            EXPECT_EQ(corner, solid);
        }
    }
}

TEST(PackAssets, EllipseGivesAPolygonOutlineToTrace) {
    // Both images share one size and differ only in shape, so the difference in traced area comes
    // from the alpha. at(0) throws if nothing was generated, which fails the test instead of
    // reading past the end.
    const eng::Image rect = decode([] {
        Manifest m;
        m.pngs.push_back({"a.png", 80, 60, {}, AlphaShape::Rect, {}});
        std::vector<OutputFile> f;
        std::string e;
        generateAssets(m, f, e);
        return f.at(0).bytes;
    }());
    const eng::Image ellipse = decode([] {
        Manifest m;
        m.pngs.push_back({"a.png", 80, 60, {}, AlphaShape::Ellipse, {}});
        std::vector<OutputFile> f;
        std::string e;
        generateAssets(m, f, e);
        return f.at(0).bytes;
    }());
    const float full = eng::PolygonInfo::autoPolygon(rect).area();
    const float traced = eng::PolygonInfo::autoPolygon(ellipse).area();
    EXPECT_NEAR(full, 80.f * 60.f, 1.f);
    // Between the ellipse (pi/4 of the box) and the box: the outline follows the curve.
    EXPECT_GT(traced, 0.75f * full);
    // The box is 4800, so the limits are 3600 and 4560, and the exact ellipse covers about 3770.
    // The upper limit fails a trace that just returns the box.
    EXPECT_LT(traced, 0.95f * full);
}

// A floor cell: opaque only in a band whose top is the polygon's upper edge (pixels from the top).
TEST(PackAssets, PolygonAlphaIsOpaqueInsideThePolygonAloneAndItsOutlineFollowsIt) {
    Manifest m;
    // The first three points are the floor's top edge, falling and rising across the width; the
    // last two close the shape along the bottom.
    m.pngs.push_back({"cell.png", 120, 200, {40, 120, 60, 255}, AlphaShape::Polygon,
                      {{0, 150}, {60, 140}, {120, 160}, {120, 200}, {0, 200}}});
    std::vector<OutputFile> files;
    std::string error;
    ASSERT_TRUE(generateAssets(m, files, error)) << error;
    const eng::Image image = decode(files.at(0).bytes);
    // At x 60 the edge is at 140, so 141 is inside and 138 outside. At x 119 it has sunk to about
    // 159.7 (140 + 59/3), so 158 is still clear and 199 is solid.
    EXPECT_EQ(image.pixel(60, 190).a, 255);
    EXPECT_EQ(image.pixel(60, 141).a, 255);
    EXPECT_EQ(image.pixel(60, 138).a, 0);
    EXPECT_EQ(image.pixel(5, 100).a, 0);
    EXPECT_EQ(image.pixel(119, 158).a, 0);
    EXPECT_EQ(image.pixel(119, 199).a, 255);
    // Traced in points with y up: the floor's top lies near 200 - 140 = 60.
    const eng::PolygonInfo outline = eng::PolygonInfo::autoPolygon(image);
    // An empty outline would leave the top at 0 and blur the cause, so it stops the test here.
    ASSERT_FALSE(outline.indices.empty());
    float top = 0.f;
    for (const eng::Vec2& v : outline.vertices) top = std::max(top, v.y);
    EXPECT_NEAR(top, 60.f, 2.5f);
    // The exact polygon is 6300: 60 x (50 + 60) / 2 = 3300 on the left and 60 x (60 + 40) / 2 =
    // 3000 on the right. That lies within the 480 allowed around 6000 and leaves 180 for a looser
    // trace.
    EXPECT_NEAR(outline.area(), 120.f * 50.f, 120.f * 4.f);
}

TEST(PackAssets, SheetLoadsThroughTheFrameCache) {
    struct Case {
        const char* plist;
        const char* texture;
    };
    // The second sheet keeps its texture in another folder, so it loads only if the texture path
    // comes from the sheet's contents and not from where the plist lies.
    for (const Case& c : {Case{"img/ui/ui.plist", "img/ui/ui.png"}, Case{"img/sheets/a.plist", "img/pictures/a.png"}}) {
        SCOPED_TRACE(c.plist);
        // A new world for each sheet: both use the same frame names, and the count of 2 below
        // needs a frame cache that starts empty.
        testkit::World world;
        const std::string manifest = std::string(R"({"sheet": [{"plist": ")") + c.plist + R"(", "texture": ")" +
                                     c.texture +
                                     R"(", "width": 128, "height": 64, "frames": [
            {"name": "ui_bg.png", "rect": [0, 0, 124, 60]}, {"name": "coin & <b>.png", "rect": [124, 4, 4, 8]}]}]})";
        generateInto(world, manifest.c_str());

        const auto plist = eng::loadPlistFile(c.plist);
        ASSERT_TRUE(plist.has_value());
        const eng::PlistValue* metadata = &plist->at("metadata");
        EXPECT_EQ(metadata->find("format")->asInt(), 2);
        // Sizes are stored as text in braces, not as numbers.
        EXPECT_EQ(metadata->find("size")->asString(), "{128,64}");

        eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
        cache.addSpriteFramesWithFile(c.plist);  // the texture as the sheet names it
        // The message after << is evaluated only when the check fails, and then the log has a
        // line, so front() is never called on an empty log.
        EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
        ASSERT_EQ(cache.size(), 2u);
        eng::SpriteFrame* bg = cache.getSpriteFrameByName("ui_bg.png");
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getRect(), eng::Rect(0, 0, 124, 60));
        // Original size equal to the rectangle, no rotation and no offset together mean an
        // untrimmed frame, drawn just as it was listed.
        EXPECT_EQ(bg->getOriginalSize(), eng::Size(124, 60));
        EXPECT_FALSE(bg->isRotated());
        EXPECT_EQ(bg->getOffset(), eng::Vec2(0, 0));
        ASSERT_NE(bg->getTexture(), nullptr);
        EXPECT_EQ(bg->getTexture()->getPixelsWide(), 128);
        EXPECT_EQ(bg->getTexture()->getPixelsHigh(), 64);
        // & and < have to be escaped in an XML plist; finding the frame by its plain name shows
        // that they survive the round trip.
        eng::SpriteFrame* coin = cache.getSpriteFrameByName("coin & <b>.png");
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->getRect(), eng::Rect(124, 4, 4, 8));
    }
}

TEST(PackAssets, AFrameOfItsOwnColourIsAPlainFillAndATransparentOneAnOutline) {
    Manifest m;
    std::string error;
    // Three 32-pixel frames side by side: x 0 to 31 has no colour of its own, 32 to 63 is
    // translucent white (hex 40 is alpha 64), and 64 to 95 has alpha 0. The samples below rely on
    // these ranges.
    ASSERT_TRUE(parseManifest(R"({"sheet": [{"plist": "img/s.plist", "texture": "img/s.png", "width": 96, "height": 32,
        "frames": [{"name": "named.png", "rect": [0, 0, 32, 32]},
                   {"name": "shine.png", "rect": [32, 0, 32, 32], "colour": "#FFFFFF40"},
                   {"name": "frame.png", "rect": [64, 0, 32, 32], "colour": "#10203000"}]}]})",
                              m, error))
        << error;
    // The last pair of hex digits is the alpha, so this colour keeps its red, green and blue
    // although it is fully transparent.
    ASSERT_EQ(m.sheets[0].frames[2].colour, (Rgba{0x10, 0x20, 0x30, 0}));
    std::vector<OutputFile> files;
    ASSERT_TRUE(generateAssets(m, files, error)) << error;
    // Looked up by path, so the test does not depend on the order of the generated files.
    const auto texture = std::find_if(files.begin(), files.end(), [](const OutputFile& f) { return f.path == "img/s.png"; });
    ASSERT_NE(texture, files.end());
    const eng::Image image = decode(texture->bytes);
    // Every pixel of the overlay, its edge and corner included: no caption, no edge line.
    const eng::Color4B shine{255, 255, 255, 64};
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) ASSERT_EQ(image.pixel(x, y), shine) << x << "," << y;
    EXPECT_NE(image.pixel(16, 16), shine);  // the named frame keeps its own look
    // The transparent frame: clear inside, its edge drawn.
    EXPECT_EQ(image.pixel(80, 16).a, 0);
    // (64, 16) is on the frame's left edge and (95, 31) is its corner; any alpha above 0 will do,
    // as the line's exact look is not fixed here.
    EXPECT_GT(image.pixel(64, 16).a, 0);
    EXPECT_GT(image.pixel(95, 31).a, 0);
}

TEST(PackAssets, ParticleLoadsWithTheListedSettings) {
    testkit::World world;
    // The texture is named without a folder and its PNG is written beside the plist, so the
    // texture check below also covers finding it from the plist's own folder.
    generateInto(world, R"({
      "png": [{"path": "img/Particles/spark.png", "width": 8, "height": 8}],
      "particle": [{"path": "img/Particles/burst.plist", "textureFileName": "spark.png", "maxParticles": 300,
                    "duration": 1.5, "particleLifespan": 0.75, "particleLifespanVariance": 0.25,
                    "startParticleSize": 20, "startParticleSizeVariance": 5, "finishParticleSize": 2,
                    "startColor": [1, 0.5, 0.25, 1], "finishColor": [0, 0.75, 1, 0]}]})");
    eng::ParticleSystem* p = eng::ParticleSystem::create("img/Particles/burst.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
    EXPECT_EQ(p->getTotalParticles(), 300);
    EXPECT_FLOAT_EQ(p->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(p->getLife(), 0.75f);
    EXPECT_FLOAT_EQ(p->getLifeVar(), 0.25f);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 400.f);  // derived: 300 / 0.75
    EXPECT_FLOAT_EQ(p->getStartSize(), 20.f);
    EXPECT_FLOAT_EQ(p->getStartSizeVar(), 5.f);
    EXPECT_FLOAT_EQ(p->getEndSize(), 2.f);
    EXPECT_EQ(p->getStartColor(), (eng::Color4F{1.f, 0.5f, 0.25f, 1.f}));
    EXPECT_EQ(p->getEndColor(), (eng::Color4F{0.f, 0.75f, 1.f, 0.f}));
    // The manifest lists no start colour variance, so this checks the default of zero.
    EXPECT_EQ(p->getStartColorVar(), (eng::Color4F{0.f, 0.f, 0.f, 0.f}));
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getTexture()->getPixelsWide(), 8);

    const auto dict = eng::loadPlistFile("img/Particles/burst.plist");
    ASSERT_TRUE(dict.has_value());
    EXPECT_EQ(dict->at("emitterType").asInt(), 0);
    // The file carries no rate, so the 400 read above was worked out on loading and not taken from
    // a stored key.
    EXPECT_EQ(dict->count("emissionRate"), 0u);
}

TEST(PackAssets, SkeletonLoadsWithItsSkinsAnimationsAndBounds) {
    testkit::World world;
    // An animation is given either as a bare duration or as an object with bounds of its own;
    // "normal" and "open" cover one form each. Bounds are x, y, width and height.
    generateInto(world, R"({"skeleton": [{"json": "img/common/chest.json", "atlas": "img/common/chest.atlas",
        "bounds": [-60, 0, 120, 80.5], "skins": ["default", "normal"],
        "animations": {"normal": 1.5, "open": {"duration": 4, "bounds": [-80, -10, 160, 140]}}}]})");
    skel::SkeletonAnimation* s =
        skel::SkeletonAnimation::createWithJsonFile("img/common/chest.json", "img/common/chest.atlas");
    // Here a null result need not come with a log line, so the message checks for one before
    // calling front().
    ASSERT_NE(s, nullptr) << (world.logLines().empty() ? "" : world.logLines().front());
    EXPECT_EQ(s->getSkeletonData().getSkins(), (std::vector<std::string>{"default", "normal"}));
    EXPECT_EQ(s->findAnimation("normal"), 1.5f);
    EXPECT_EQ(s->findAnimation("open"), 4.f);
    // An unlisted animation has no value at all, which keeps it apart from one with a duration of
    // 0.
    EXPECT_FALSE(s->findAnimation("turn").has_value());
    // Zero seconds poses the skeleton without moving time. No animation is set yet, so the bounds
    // are those listed for the skeleton itself.
    s->update(0);
    EXPECT_EQ(s->getPoseBounds(), eng::Rect(-60, 0, 120, 80.5f));
    s->setAnimation(0, "open", false);
    // The pose changes on update, so the new animation needs one before its own, larger bounds can
    // be read.
    s->update(0);
    EXPECT_EQ(s->getPoseBounds(), eng::Rect(-80, -10, 160, 140));
}

TEST(PackAssets, ModelIsABoxOfTheListedSize) {
    testkit::World world;
    generateInto(world, R"({"model": [{"path": "img/game/folding/box.obj", "width": 2, "height": 3, "depth": 0.5}]})");
    eng::Sprite3D* model = eng::Sprite3D::create("img/game/folding/box.obj");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getVertexCount(), 8u);
    // The box is centred on the origin, so each side reaches half its size either way: width 2
    // gives -1 to 1, height 3 gives -1.5 to 1.5, depth 0.5 gives -0.25 to 0.25. The 8 vertices are
    // its corners, shared between faces.
    EXPECT_EQ(model->getModelBounds(), (eng::AABB{{-1.f, -1.5f, -0.25f}, {1.f, 1.5f, 0.25f}}));
    EXPECT_EQ(model->getContentSize(), eng::Size(2, 3));
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
}

TEST(PackAssets, SoundAndFontPlaceholdersExist) {
    testkit::World world;
    generateInto(world, R"({"sound": ["sound/Button.ogg"], "font": ["fonts/BMJUA_ttf.ttf"]})");
    // The sound is only checked to be a file at its path; the font goes further and has to load,
    // since a label is made from it.
    EXPECT_TRUE(std::filesystem::is_regular_file(world.contentRoot() / "sound/Button.ogg"));
    EXPECT_NE(eng::Label::createWithTTF("Lumareef", "fonts/BMJUA_ttf.ttf", 30), nullptr);
}
