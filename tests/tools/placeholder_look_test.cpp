// The placeholder look: names written into pictures without touching their alpha or middle row, frames in
// colours of their names, and fonts that are the build's label font.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "contentpack/assets.h"
#include "render/font.h"

using namespace contentpack;

namespace {

// Without a fallback font no letters can be drawn, so the caption test is skipped.
bool haveFont() { return render::FontLibrary::instance().fallback() != nullptr; }

// Compares red, green and blue and ignores alpha, four bytes to a pixel. Both buffers must have
// the same length, because the loop is bounded by the first one alone.
size_t changedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
    return n;
}

}  // namespace

TEST(PlaceholderLook, NamesChangeColoursOnlyAndLeaveTheMiddleRowPlain) {
    if (!haveFont()) GTEST_SKIP() << "no label font in this build";
    struct Case {
        const char* name;
        int width, height;
        AlphaShape shape;
        bool captioned;
    };
    const Case cases[] = {
        {"backdrop", 720, 1280, AlphaShape::Rect, true},
        {"logo", 560, 300, AlphaShape::Ellipse, true},
        {"button", 150, 90, AlphaShape::Rect, true},
        {"spark", 32, 32, AlphaShape::Ellipse, false},  // too small for readable letters
        {"pixel", 1, 1, AlphaShape::Rect, false},
    };
    const Rgba colour{242, 201, 76, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> plain = shapePixels(c.width, c.height, colour, c.shape);
        const std::vector<uint8_t> named = placeholderPixels(c.width, c.height, colour, c.shape, "some_picture.png");
        // This has to hold before the comparisons below, which read the named picture by the plain
        // one's length.
        ASSERT_EQ(named.size(), plain.size());
        for (size_t i = 3; i < plain.size(); i += 4) ASSERT_EQ(named[i], plain[i]) << "alpha changed at " << i / 4;
        // Pictures big enough for letters must differ somewhere; the two smallest must come out
        // identical to the plain shape.
        EXPECT_EQ(changedPixels(plain, named) > 0, c.captioned);
        // Byte offset of the row at half height: for the 150 by 90 button that is 45 * 150 * 4 =
        // 27000, and the row ends at 27600. The 1 by 1 picture has just row 0.
        const size_t middle = size_t(c.height / 2) * size_t(c.width) * 4;
        EXPECT_TRUE(std::equal(plain.begin() + long(middle), plain.begin() + long(middle + size_t(c.width) * 4),
                               named.begin() + long(middle)));
    }
}

TEST(PlaceholderLook, FramesTakeColoursOfTheirNames) {
    SheetAsset sheet;
    sheet.plist = "s.plist";
    sheet.texture = "s.png";
    sheet.width = 128;
    sheet.height = 64;
    sheet.colour = {10, 20, 30, 255};
    // Each frame is a name, then left, top, width and height. The second covers x 64 to 103 and y
    // 0 to 39, which leaves 110,50 on bare sheet.
    sheet.frames = {{"close.png", 0, 0, 64, 64, {}}, {"ok.png", 64, 0, 40, 40, {}}, {"1px.png", 120, 0, 4, 4, {}}};
    const std::vector<uint8_t> rgba = sheetPixels(sheet);
    const auto at = [&](int x, int y) {
        // The 128 is the sheet width set above, so pixel 60,60 starts at byte (60 * 128 + 60) * 4
        // = 30960.
        const uint8_t* p = &rgba[(size_t(y) * 128 + size_t(x)) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    // Bottom-right insides: the names sit at the top-left corners.
    EXPECT_EQ(at(60, 60), nameColour("close.png", 255));
    // Two pixels in from the frame's far corner at 103,39, which keeps clear of both the darker
    // edge and the name.
    EXPECT_EQ(at(101, 37), nameColour("ok.png", 255));
    EXPECT_NE(nameColour("close.png", 255), nameColour("ok.png", 255));
    EXPECT_EQ(at(121, 1), sheet.colour);  // small frames stay plain for their users' tint
    EXPECT_EQ(at(110, 50), sheet.colour);  // outside every frame
    EXPECT_NE(at(0, 0), nameColour("close.png", 255));  // the edge is a shade darker
}

TEST(PlaceholderLook, FontsAreTheBuildsLabelFont) {
    Manifest m;
    m.fonts = {"fonts/BMJUA_ttf.ttf"};
    std::vector<OutputFile> files;
    std::string error;
    ASSERT_TRUE(generateAssets(m, files, error)) << error;
    // One font in the manifest gives one output file, which also makes the index below valid.
    ASSERT_EQ(files.size(), 1u);
    // If the font file cannot be opened, the stream adds nothing and the expected bytes are empty,
    // which matches the last check for a build without a font.
    std::ifstream in(render::fallbackFontPath(), std::ios::binary);
    std::ostringstream font;
    font << in.rdbuf();
    EXPECT_EQ(files[0].bytes, font.str());
    EXPECT_EQ(files[0].bytes.empty(), !haveFont());
}
