// Tests of GameImageMgr's outlined rectangles with an outline stored beside the picture: used when it matches,
// without decoding the picture; traced instead, with a log line, when it is damaged or stale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_image_mgr.h"
#include "data/outline_file.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "support/png_fixture.h"
#include "support/world.h"

using eng::Rect;
using lumareef::OutlineSource;

namespace {

// Each test writes a floor picture, with or without an outline file beside it, creates a sprite
// through GameImageMgr and compares the sprite's polygon with the expected one. The expected trace
// is computed separately with the same epsilon and threshold. Whether the picture was decoded and
// which "### stored outline" lines were logged tell which way was taken. An outline file names its
// picture, size, rectangle and tracing settings, and a difference in one of them makes the manager
// trace the picture instead.
constexpr const char* kName = "aquarium/theme/01_theme/01.png";
// The name with "img/" in front. The texture cache uses this path as its key, and the outline file
// records it as its picture.
constexpr const char* kPath = "img/aquarium/theme/01_theme/01.png";
constexpr const char* kOutlinePath = "img/aquarium/theme/01_theme/01.png.outline";
constexpr int kWidth = 72;
constexpr int kHeight = 128;
const Rect kWhole(0.f, 0.f, float(kWidth), float(kHeight));

// A floor: opaque below a slanted line, transparent above.
std::string floorPng() {
    // The edge moves up by one row every four columns: at x = 0 the pixels are opaque from y = 91,
    // at x = 71 from y = 74, since 71 / 4 is 17. The slant makes the trace differ from a plain
    // rectangle.
    return testkit::makePng(kWidth, kHeight, [](int x, int y) {
        return y > 90 - x / 4 ? eng::Color4B(200, 160, 100, 255) : eng::Color4B(0, 0, 0, 0);
    });
}

eng::PolygonInfo tracedFloor() {
    const std::string png = floorPng();
    eng::Image image;
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    return eng::PolygonInfo::autoPolygon(image, kWhole, lumareef::kOutlineEpsilon, lumareef::kOutlineThreshold);
}

// Describes the floor exactly as the manager will ask for it; the stale cases below start from
// this and change one field.
OutlineSource floorSource() {
    return {kPath, kWidth, kHeight, kWhole, lumareef::kOutlineEpsilon, lumareef::kOutlineThreshold};
}

void expectSameOutline(const eng::PolygonInfo& got, const eng::PolygonInfo& expected) {
    EXPECT_EQ(got.rect, expected.rect);
    EXPECT_EQ(got.vertices, expected.vertices);
    EXPECT_EQ(got.indices, expected.indices);
}

bool pictureDecoded() {
    const eng::Texture2D* texture = eng::TextureCache::instance().getTextureForKey(kPath);
    // A picture that is not in the cache counts as not decoded, and so does one that is cached
    // without its pixels.
    return texture != nullptr && texture->isDecoded();
}

// Collects only lines that begin with the prefix, so other log output, such as the line about the
// image rectangle, does not disturb the counts.
std::vector<std::string> outlineLines() {
    std::vector<std::string> out;
    for (const std::string& line : eng::LogCapture::instance().lines())
        if (line.rfind("### stored outline", 0) == 0) out.push_back(line);
    return out;
}

eng::Sprite* createFloor() { return GameImageMgr::getShareGameImageMgr()->fnCreateImgRect(kName, kWhole, true); }

}  // namespace

TEST(GameImageMgrOutlineTest, MatchingStoredOutlineIsUsedAndNothingIsDecoded) {
    testkit::World world;
    world.writeContent(kPath, floorPng());
    const eng::PolygonInfo traced = tracedFloor();
    // Two empty outlines would also compare equal, so the trace must contain something first.
    ASSERT_GT(traced.triangleCount(), 0u);
    world.writeContent(kOutlinePath, lumareef::writeOutlineFile(floorSource(), traced));

    // Taken just before the sprite is made, so that pixels loaded by the creation would show as
    // growth.
    const size_t pixelBytes = eng::TextureCache::instance().pixelBytes();
    world.clearLog();
    eng::Sprite* sprite = createFloor();
    ASSERT_NE(sprite, nullptr);
    expectSameOutline(sprite->getPolygonInfo(), traced);
    EXPECT_FALSE(pictureDecoded());
    EXPECT_EQ(eng::TextureCache::instance().pixelBytes(), pixelBytes);
    EXPECT_TRUE(world.logged("### img rect x = 0.000000, y = 0.000000, w = 72.000000, h = 128.000000 ###"));
    EXPECT_TRUE(outlineLines().empty());
}

TEST(GameImageMgrOutlineTest, AnEmptyRectIsTheWholePicture) {
    testkit::World world;
    world.writeContent(kPath, floorPng());
    const eng::PolygonInfo traced = tracedFloor();
    world.writeContent(kOutlinePath, lumareef::writeOutlineFile(floorSource(), traced));
    world.clearLog();
    // The stored file describes the whole rectangle, so the empty one must be replaced by the
    // picture's full size before the two are compared.
    eng::Sprite* sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImgRect(kName, Rect(), true);
    ASSERT_NE(sprite, nullptr);
    expectSameOutline(sprite->getPolygonInfo(), traced);
    EXPECT_FALSE(pictureDecoded());
    EXPECT_TRUE(outlineLines().empty());
}

TEST(GameImageMgrOutlineTest, TheStoredOutlineIsTakenAsItStands) {
    // An outline unlike the picture's trace shows that the stored one, not a new trace, reaches the sprite.
    testkit::World world;
    world.writeContent(kPath, floorPng());
    const eng::PolygonInfo stored = eng::PolygonInfo::rectangle(kWhole);
    world.writeContent(kOutlinePath, lumareef::writeOutlineFile(floorSource(), stored));
    eng::Sprite* sprite = createFloor();
    ASSERT_NE(sprite, nullptr);
    expectSameOutline(sprite->getPolygonInfo(), stored);
}

TEST(GameImageMgrOutlineTest, WithoutStoredOutlineThePictureIsTraced) {
    testkit::World world;
    world.writeContent(kPath, floorPng());
    world.clearLog();
    eng::Sprite* sprite = createFloor();
    ASSERT_NE(sprite, nullptr);
    // This trace comes from the same PNG bytes, so vertices and indices must agree exactly.
    expectSameOutline(sprite->getPolygonInfo(), tracedFloor());
    EXPECT_TRUE(pictureDecoded());
    EXPECT_TRUE(outlineLines().empty());
}

TEST(GameImageMgrOutlineTest, DamagedOrStaleOutlinesAreLoggedAndTraced) {
    const eng::PolygonInfo traced = tracedFloor();
    // Each stored outline is the rectangle, so a fallback that took it would show.
    const eng::PolygonInfo wrong = eng::PolygonInfo::rectangle(kWhole);
    // Writes a well-formed file around the wrong outline. Only the source differs, so such a file
    // is readable but stale.
    const auto withSource = [&wrong](OutlineSource source) { return lumareef::writeOutlineFile(source, wrong); };
    // Each copy differs from the floor in a single field, so each comparison is tested alone.
    OutlineSource otherPicture = floorSource(), otherSize = floorSource(), otherRect = floorSource(),
                  otherEpsilon = floorSource(), otherThreshold = floorSource();
    otherPicture.picture = "img/aquarium/theme/02_theme/01.png";
    otherSize.width = kWidth * 2;
    otherRect.rect = Rect(0.f, 0.f, float(kWidth), float(kHeight) - 1.f);
    otherEpsilon.epsilon = 1.f;
    otherThreshold.threshold = 0.5f;
    const std::string good = withSource(floorSource());
    const std::string unreadable = "### stored outline " + std::string(kOutlinePath) + " unreadable";
    const std::string stale = "### stored outline " + std::string(kOutlinePath) + " does not match the picture";
    struct Case {
        const char* name;
        std::string file;
        std::string line;  // how the logged line begins
    };
    // For the index case, the search starts before the line break in front of "end" and so finds
    // the one before the last triangle. That triangle is replaced by 0 1 9, and a rectangle has no
    // vertex 9.
    const Case cases[] = {
        {"empty", "", unreadable},
        {"not an outline", floorPng(), unreadable},
        {"truncated", good.substr(0, good.size() / 2), unreadable},
        {"index out of range", good.substr(0, good.rfind('\n', good.size() - 6)) + "\n0 1 9\nend\n", unreadable},
        {"of another picture", withSource(otherPicture), stale},
        {"of another size", withSource(otherSize), stale},
        {"of another rect", withSource(otherRect), stale},
        {"of another epsilon", withSource(otherEpsilon), stale},
        {"of another threshold", withSource(otherThreshold), stale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that an earlier case's files do not serve the next one.
        testkit::World world;
        world.writeContent(kPath, floorPng());
        world.writeContent(kOutlinePath, c.file);
        world.clearLog();
        eng::Sprite* sprite = createFloor();
        ASSERT_NE(sprite, nullptr);
        // Must be the trace and not the rectangle that the stale files hold.
        expectSameOutline(sprite->getPolygonInfo(), traced);
        EXPECT_TRUE(pictureDecoded());
        const std::vector<std::string> lines = outlineLines();
        // One line for each rejected file, neither silent nor repeated.
        ASSERT_EQ(lines.size(), 1u);
        // Only the beginning and the closing marks are compared, which leaves room for details
        // between them.
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].substr(lines[0].size() - 4), " ###");
    }
}
