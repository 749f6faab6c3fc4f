// Automatic outlines: the triangles cover every opaque pixel, hug the shape, and use the sprite's coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/png_fixture.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

using Opaque = std::function<bool(int x, int y)>;  // y = 0 is the image's top row

// Transparent pixels keep the colour of the opaque ones, so alpha is the one thing the outline can
// go by.
std::string pngOf(int w, int h, const Opaque& opaque) {
    return testkit::makePng(w, h, [&](int x, int y) {
        return opaque(x, y) ? Color4B(200, 100, 50, 255) : Color4B(200, 100, 50, 0);
    });
}

// Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise with y up:
// (0,0), (1,0), (0,1) gives 1. The coordinates are widened to double before subtracting, to keep
// rounding small.
double cross(Vec2 a, Vec2 b, Vec2 c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

// Which pixel centres of a w x h rectangle the triangles cover; pixel (x, y) has its centre at
// (x + 0.5, h - y - 0.5) in the sprite's coordinates.
struct Coverage {
    int w = 0;
    int h = 0;
    // Row by row from the image's top, like Opaque and unlike the vertices, whose y grows upwards.
    std::vector<bool> covered;
    bool at(int x, int y) const { return covered[size_t(y) * size_t(w) + size_t(x)]; }
    int count() const { return int(std::count(covered.begin(), covered.end(), true)); }
};

// A pixel is marked once however many triangles reach it, so count() measures the union of the
// triangles and not the sum of their areas.
Coverage rasterize(const PolygonInfo& info, int w, int h) {
    Coverage c{w, h, std::vector<bool>(size_t(w) * size_t(h), false)};
    for (size_t t = 0; t + 2 < info.indices.size(); t += 3) {
        Vec2 a = info.vertices[info.indices[t]], b = info.vertices[info.indices[t + 1]], d = info.vertices[info.indices[t + 2]];
        // The inside test below wants all three cross products to be positive, so a clockwise
        // triangle is turned round first. Either winding is accepted.
        if (cross(a, b, d) < 0) std::swap(b, d);
        const int minX = std::max(0, int(std::floor(std::min({a.x, b.x, d.x}))) - 1);
        const int maxX = std::min(w - 1, int(std::ceil(std::max({a.x, b.x, d.x}))) + 1);
        // Rows count down while y counts up, so the largest y gives the first row: with h = 40 and
        // a highest y of 15, the triangle starts at row 25. One extra pixel on each side covers
        // rounding, and the clamp keeps the indices inside the picture.
        const int minRow = std::max(0, int(std::floor(h - std::max({a.y, b.y, d.y}))) - 1);
        const int maxRow = std::min(h - 1, int(std::ceil(h - std::min({a.y, b.y, d.y}))) + 1);
        for (int y = minRow; y <= maxRow; ++y) {
            for (int x = minX; x <= maxX; ++x) {
                const Vec2 p(float(x) + 0.5f, float(h - y) - 0.5f);
                // Centres lying on an edge count as covered, even when rounding puts them slightly
                // outside. Without this, a diagonal shared by two triangles could leave uncovered
                // pixels along it.
                const double eps = 1e-4;
                if (cross(a, b, p) >= -eps && cross(b, d, p) >= -eps && cross(d, a, p) >= -eps)
                    c.covered[size_t(y) * size_t(w) + size_t(x)] = true;
            }
        }
    }
    return c;
}

// Well-formed triangles, every opaque centre covered; returns how many transparent centres are covered.
int checkOutline(const PolygonInfo& info, int w, int h, const Opaque& opaque) {
    EXPECT_EQ(info.indices.size() % 3, 0u);
    for (unsigned short i : info.indices) EXPECT_LT(i, info.vertices.size());
    for (size_t t = 0; t + 2 < info.indices.size(); t += 3) {
        const double area = std::abs(cross(info.vertices[info.indices[t]], info.vertices[info.indices[t + 1]],
                                           info.vertices[info.indices[t + 2]])) * 0.5;
        // A triangle with whole-pixel corners has an area of at least 0.5, so this limit catches
        // collapsed triangles and slivers.
        EXPECT_GE(area, 0.25) << "triangle " << t / 3;
    }
    const Coverage c = rasterize(info, w, h);
    int missed = 0, extra = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (opaque(x, y) && !c.at(x, y)) ++missed;
            // Extra pixels are counted but not judged here, because how many are acceptable
            // depends on the shape; the caller decides.
            if (!opaque(x, y) && c.at(x, y)) ++extra;
        }
    EXPECT_EQ(missed, 0);
    return extra;
}

// Each pixel is a unit square, so this count is also the exact area of the shape.
int countOpaque(int w, int h, const Opaque& opaque) {
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += opaque(x, y) ? 1 : 0;
    return n;
}

}  // namespace

TEST(PolygonTest, OutlinesHugTheirShapes) {
    World world;
    const struct {
        const char* name;
        int w, h;
        Opaque opaque;
        double maxAreaRatio;  // union area over opaque area
        double maxBoxShare;   // union area over the opaque bounding box
    } cases[] = {
        {"L", 40, 40, [](int x, int y) { return x < 15 || y >= 25; }, 1.02, 0.8},
        {"circle", 41, 41, [](int x, int y) { return (x - 20) * (x - 20) + (y - 20) * (y - 20) <= 18 * 18; }, 1.12, 0.85},
        {"triangle", 50, 30, [](int x, int y) { return x <= y * 5 / 3; }, 1.12, 0.6},
        {"rectangle", 30, 20, [](int x, int y) { return x >= 3 && x < 27 && y >= 2 && y < 18; }, 1.0, 1.0},
        {"everything", 16, 16, [](int, int) { return true; }, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string("img/") + c.name + ".png";
        world.writeContent(file, pngOf(c.w, c.h, c.opaque));
        const PolygonInfo info = PolygonInfo::autoPolygon(file);
        // With no rectangle given, the whole picture is used, including its transparent margins.
        EXPECT_EQ(info.rect, Rect(0, 0, float(c.w), float(c.h)));
        ASSERT_GT(info.triangleCount(), 0u);
        checkOutline(info, c.w, c.h, c.opaque);
        const int opaque = countOpaque(c.w, c.h, c.opaque);
        const int covered = rasterize(info, c.w, c.h).count();
        EXPECT_LE(covered, opaque * c.maxAreaRatio);
        // The 0.5 x width is slack for shapes whose ratio is 1.0: the rectangle has 24 x 16 = 384
        // opaque pixels and may be off by 15.
        EXPECT_NEAR(info.area(), opaque, opaque * (c.maxAreaRatio - 1.0) + 0.5 * c.w);
        // The box is taken from the outline's own corners. An outline that merely boxed the shape
        // would fill it completely and fail wherever the share is below 1. The L fills 975 of
        // 1600, or 0.61, against a limit of 0.8.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const Vec2& v : info.vertices) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
        EXPECT_LE(info.area(), (maxX - minX) * (maxY - minY) * c.maxBoxShare + 1e-3);
    }
}

TEST(PolygonTest, LShapeLeavesItsMissingCornerUncovered) {
    World world;
    // Opaque: the left column and the bottom band, so the top-right quarter is empty.
    const Opaque l = [](int x, int y) { return x < 15 || y >= 25; };
    world.writeContent("img/l.png", pngOf(40, 40, l));
    const PolygonInfo info = PolygonInfo::autoPolygon("img/l.png");
    const Coverage c = rasterize(info, 40, 40);
    // The empty corner is columns 15 to 39 and rows 0 to 24. The check keeps three pixels away
    // from the L, so a slightly loose outline would pass here; the exact checks below are
    // stricter.
    for (int y = 0; y < 22; ++y)
        for (int x = 18; x < 40; ++x) EXPECT_FALSE(c.at(x, y)) << x << "," << y;
    // Straight edges stay exact: the outline is the six corners of the L, y up from the bottom.
    EXPECT_EQ(info.vertices.size(), 6u);
    // A simple polygon with n corners splits into n - 2 triangles, here 6 - 2 = 4.
    EXPECT_EQ(info.triangleCount(), 4u);
    EXPECT_FLOAT_EQ(info.area(), float(countOpaque(40, 40, l)));
}

TEST(PolygonTest, HardShapesStayCovered) {
    World world;
    const struct {
        const char* name;
        int w, h;
        Opaque opaque;
    } cases[] = {
        {"one pixel", 9, 9, [](int x, int y) { return x == 4 && y == 6; }},
        {"diagonal hairline", 30, 30, [](int x, int y) { return x == y; }},
        {"checkerboard", 8, 8, [](int x, int y) { return (x + y) % 2 == 0; }},
        {"ring", 41, 41,
         [](int x, int y) {
             // Squared distances avoid a root: the ring lies between radius 9 and radius 18 around
             // the centre.
             const int d = (x - 20) * (x - 20) + (y - 20) * (y - 20);
             return d <= 18 * 18 && d >= 9 * 9;
         }},
        {"comb", 40, 20, [](int x, int y) { return y >= 15 || x % 4 == 0; }},
        {"spiral of bars", 40, 40,
         [](int x, int y) {
             // Each bar is one pixel wide, so an outline simplified inwards by even a little would
             // lose opaque centres.
             return (y == 2 && x >= 2 && x <= 37) || (x == 37 && y >= 2 && y <= 37) || (y == 37 && x >= 5 && x <= 37) ||
                    (x == 5 && y >= 5 && y <= 37) || (y == 5 && x >= 5 && x <= 33) || (x == 33 && y >= 5 && y <= 33);
         }},
        {"edge pixels", 12, 12, [](int x, int y) { return x == 0 || y == 11 || (x == 11 && y == 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is named by the case's index, since the case names contain spaces.
        const std::string file = std::string("img/hard_") + std::to_string(&c - cases) + ".png";
        world.writeContent(file, pngOf(c.w, c.h, c.opaque));
        const PolygonInfo info = PolygonInfo::autoPolygon(file);
        ASSERT_GT(info.triangleCount(), 0u);
        // The extra count is ignored on purpose: with shapes this thin, or with a hole as in the
        // ring, covering transparent pixels is accepted and losing opaque ones is not.
        checkOutline(info, c.w, c.h, c.opaque);
    }
}

TEST(PolygonTest, RandomBlobsStayCoveredAndClose) {
    World world;
    // A fixed seed makes the blobs the same in each run. The raw generator with % is used because
    // the sequence of mt19937 is fixed by the standard, while the results of the library's
    // distributions are not.
    std::mt19937 rng(20260105);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        struct Disc {
            int x, y, r;
        };
        std::vector<Disc> discs;
        const int n = 1 + int(rng() % 5);
        // Centres fall anywhere in the 48 x 48 picture and radii run from 2 to 13, so discs
        // overlap and are cut off by the border.
        for (int i = 0; i < n; ++i) discs.push_back({int(rng() % 48), int(rng() % 48), 2 + int(rng() % 12)});
        std::vector<bool> noise(48 * 48);
        // About one pixel in 97, some 24 of the 2304, becomes a stray speck. Those away from the
        // discs are tiny islands that still have to be covered.
        for (size_t i = 0; i < noise.size(); ++i) noise[i] = rng() % 97 == 0;
        const Opaque opaque = [&](int x, int y) {
            if (noise[size_t(y) * 48 + size_t(x)]) return true;
            for (const Disc& d : discs)
                if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) <= d.r * d.r) return true;
            return false;
        };
        const std::string file = "img/blob" + std::to_string(round) + ".png";
        world.writeContent(file, pngOf(48, 48, opaque));
        const PolygonInfo info = PolygonInfo::autoPolygon(file);
        const int extra = checkOutline(info, 48, 48, opaque);
        // Outwards the outline strays by about epsilon along the edge at most, plus filled holes.
        EXPECT_LE(extra, countOpaque(48, 48, opaque) / 2 + 20);
    }
}

TEST(PolygonTest, SeparateIslandsGetSeparateOutlines) {
    World world;
    const Opaque two = [](int x, int y) { return (x >= 2 && x < 10 && y >= 2 && y < 10) || (x >= 25 && x < 35 && y >= 20 && y < 30); };
    world.writeContent("img/two.png", pngOf(40, 40, two));
    const PolygonInfo info = PolygonInfo::autoPolygon("img/two.png");
    EXPECT_EQ(checkOutline(info, 40, 40, two), 0);  // two squares: exact
    // Four corners for each square. One outline joining the two would need other corners and would
    // cover part of the gap between them.
    EXPECT_EQ(info.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(info.area(), 64.f + 100.f);
}

TEST(PolygonTest, AlphaThresholdDecidesWhatIsOpaque) {
    World world;
    // Left half alpha 12 (at most 5% of 255: transparent), right half 13.
    world.writeContent("img/faint.png", testkit::makePng(10, 10, [](int x, int) {
        return Color4B(255, 255, 255, uint8_t(x < 5 ? 12 : 13));
    }));
    // The default threshold applies here: 5% of 255 is 12.75, which falls between the two alphas
    // 12 and 13. The opaque half is therefore 5 columns x 10 rows = 50.
    const PolygonInfo info = PolygonInfo::autoPolygon("img/faint.png");
    EXPECT_FLOAT_EQ(info.area(), 50.f);
    const Coverage c = rasterize(info, 10, 10);
    EXPECT_FALSE(c.at(2, 5));
    EXPECT_TRUE(c.at(7, 5));
    // A higher threshold leaves nothing.
    EXPECT_EQ(PolygonInfo::autoPolygon("img/faint.png", Rect(), 2.f, 0.5f).triangleCount(), 0u);
}

TEST(PolygonTest, RectangleOfTheImageUsesItsOwnCoordinates) {
    World world;
    // An opaque 10 x 10 square at columns 40..49, rows 10..19 of a 64 x 64 picture.
    const Opaque square = [](int x, int y) { return x >= 40 && x < 50 && y >= 10 && y < 20; };
    world.writeContent("img/part.png", pngOf(64, 64, square));
    // Columns 32 to 63 and rows 0 to 31. Its bottom is not the picture's bottom, so using the
    // wrong height for the flip would show in y.
    const Rect rect(32, 0, 32, 32);
    const PolygonInfo info = PolygonInfo::autoPolygon("img/part.png", rect);
    EXPECT_EQ(info.rect, rect);
    // In the rectangle: columns 8..17, and rows 10..19 counted from its top, so y 12..22 from its bottom.
    ASSERT_EQ(info.vertices.size(), 4u);
    for (const Vec2& v : info.vertices) {
        // Corners lie on pixel edges, not centres: 40 - 32 = 8 on the left and 50 - 32 = 18 on the
        // right, one past the last column.
        EXPECT_TRUE(v.x == 8.f || v.x == 18.f) << v.x;
        // The flip uses the rectangle's height: 32 - 20 = 12 for the lower edge and 32 - 10 = 22
        // for the upper.
        EXPECT_TRUE(v.y == 12.f || v.y == 22.f) << v.y;
    }
    Sprite* sprite = Sprite::create(info, "img/part.png");
    ASSERT_NE(sprite, nullptr);
    // The size comes from the rectangle and not from the 10 x 10 outline, so trimming the
    // transparent part does not move or shrink the sprite.
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
    EXPECT_EQ(sprite->getTextureRect(), rect);
    EXPECT_EQ(sprite->getPolygonInfo().vertices, info.vertices);
    EXPECT_EQ(sprite->getPolygonInfo().indices, info.indices);
}

TEST(PolygonTest, TransparentOrMissingPictures) {
    World world;
    world.writePng("img/clear.png", 16, 12, Color4B(255, 255, 255, 0));
    const PolygonInfo clear = PolygonInfo::autoPolygon("img/clear.png");
    EXPECT_TRUE(clear.vertices.empty());
    EXPECT_TRUE(clear.indices.empty());
    // The rectangle is kept even with no triangles, as the sprite below takes its size from it.
    EXPECT_EQ(clear.rect, Rect(0, 0, 16, 12));
    // The sprite is still made, with no triangles: a floor with no area.
    Sprite* sprite = Sprite::create(clear, "img/clear.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 12));
    EXPECT_EQ(sprite->getPolygonInfo().triangleCount(), 0u);

    world.clearLog();
    const PolygonInfo missing = PolygonInfo::autoPolygon("img/none.png");
    EXPECT_TRUE(missing.vertices.empty());
    // An empty rectangle tells a picture that could not be read from one that is merely
    // transparent, which keeps its 16 x 12.
    EXPECT_EQ(missing.rect, Rect());
    EXPECT_EQ(Sprite::create(missing, "img/none.png"), nullptr);
    // Neither the failed outline nor the refused sprite logs anything, so a caller has to check
    // the results itself.
    EXPECT_TRUE(world.logLines().empty());
}

TEST(PolygonTest, ScreenSizedFloorHasItsTopWhereThePictureDoes) {
    World world;
    // A wavy floor in the lower third of a 720 x 1280 picture; its highest opaque row is 860.
    const Opaque floor = [](int x, int y) { return y >= 900 + int(std::lround(40 * std::sin(x / 50.0))); };
    world.writeContent("img/floor.png", pngOf(720, 1280, floor));
    const PolygonInfo info = PolygonInfo::autoPolygon("img/floor.png", Rect(0, 0, 720, 1280), 2.f, 0.05f);
    checkOutline(info, 720, 1280, floor);
    // Vertex y grows upwards, so the picture's highest opaque row corresponds to the largest y:
    // 1280 - 860 = 420.
    float top = 0.f;
    for (const Vec2& v : info.vertices) top = std::max(top, v.y);
    EXPECT_GE(top, 1280.f - 860.f);
    // The outline may rise above the floor by at most 2, the same value as the 2.f passed to
    // autoPolygon, and the check before it forbids cutting into the crest.
    EXPECT_LE(top, 1280.f - 860.f + 2.f);
    // Far fewer corners than the traced staircase has.
    EXPECT_LT(info.vertices.size(), 200u);
    // The slack of 720 is an average of one pixel per column over the picture's width.
    EXPECT_NEAR(info.area(), countOpaque(720, 1280, floor), 720.0);
}
