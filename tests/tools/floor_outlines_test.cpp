// Tests of the floor outlines the packer stores: which pictures get one, and that each is the engine's own trace.
#include "contentpack/floor_outlines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "contentpack/pack.h"
#include "data/outline_file.h"
#include "engine/png_header.h"
#include "engine/texture.h"
#include "support/png_fixture.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// Sixteen characters and the terminating null. The packer asks for a key, but no test here reads
// an enciphered file.
constexpr char kTestKey[17] = "FloorTestKey-042";

using packtest::readFile;
using packtest::writeFile;

// Used both for the fresh trace and for the source record expected in the stored file, so the two
// cannot drift apart.
const eng::Rect kFloorRect(0.f, 0.f, 720.f, 1280.f);

// What the floor build would trace: the design screen's rectangle of the picture.
eng::PolygonInfo traceFloor(const std::string& png) {
    eng::Image image;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in
    // a function that returns one.
    EXPECT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    return eng::PolygonInfo::autoPolygon(image, kFloorRect, lumareef::kOutlineEpsilon, lumareef::kOutlineThreshold);
}

class FloorOutlines : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart. Tests within one
        // process share the path, which is why SetUp clears it first and TearDown removes it.
        dir_ = fs::temp_directory_path() / ("floor_outlines_test_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        source = dir_ / "content";
        // Only the source directory is created. The output is left to the packer, so a test can
        // tell from its absence that a failed pack wrote nothing.
        output = dir_ / "content-root";
        fs::create_directories(source);
    }
    void TearDown() override { fs::remove_all(dir_); }

    bool pack(std::string& error, contentpack::PackReport& report) const {
        return contentpack::buildContentRoot(source, output, kTestKey, 0, report, error);
    }

    fs::path dir_, source, output;
};

}  // namespace

TEST(FloorPictureRule, ByPathAlone) {
    struct Case {
        const char* path;
        bool floor;
    };
    // The whole path has to match: a prefix such as xx/, a further directory or a suffix after
    // .png is refused. The accepted names are all digits, 01 and 105 among them, while the
    // one-digit forms 1_theme and 1.png are not.
    const Case cases[] = {
        {"img/aquarium/theme/01_theme/01.png", true},
        {"img/aquarium/theme/06_theme/02.png", true},
        {"img/aquarium/theme/12_theme/105.png", true},
        {"img/aquarium/theme/01_theme/01_theme_02.png", false},  // a sheet's texture
        {"img/aquarium/theme/01_theme/01_theme_bg_01.png", false},
        {"img/aquarium/theme/01_theme/bg_wave_shadow.png", false},
        {"img/aquarium/theme/1_theme/01.png", false},
        {"img/aquarium/theme/01_theme/1.png", false},
        {"img/aquarium/theme/01_theme/01.png.outline", false},
        {"img/aquarium/theme/01_theme/01.plist", false},
        {"img/aquarium/theme/fixdeco/01.png", false},
        {"img/aquarium/theme/01_theme/sub/01.png", false},
        {"xx/img/aquarium/theme/01_theme/01.png", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(contentpack::isFloorPicture(c.path), c.floor);
    }
}

TEST_F(FloorOutlines, EveryFloorPictureGetsTheEnginesTraceOfTheDesignScreensRectangle) {
    // A generated floor and one copied from the sources (as real art is), both smaller than the screen; a
    // polygon picture elsewhere gets none.
    writeFile(source / "assets.json", R"({"png": [
        {"path": "img/aquarium/theme/01_theme/01.png", "width": 90, "height": 160, "colour": "#C9A86A",
         "alpha": "polygon", "polygon": [[0, 120], [45, 110], [90, 125], [90, 160], [0, 160]]},
        {"path": "img/tutorial/arrow.png", "width": 30, "height": 40, "alpha": "polygon",
         "polygon": [[0, 0], [30, 0], [15, 40]]}]})");
    // A disc of radius 40 around (32, 96), just below the last row, so what shows is a mound at
    // the bottom edge. In the middle column it is opaque from row 57 down, as 39 * 39 is below
    // 1600 and 40 * 40 is not.
    const std::string art = testkit::makePng(64, 96, [](int x, int y) {
        return (x - 32) * (x - 32) + (y - 96) * (y - 96) < 40 * 40 ? eng::Color4B(90, 120, 60, 255)
                                                                     : eng::Color4B(0, 0, 0, 0);
    });
    writeFile(source / "img/aquarium/theme/03_theme/02.png", art);

    std::string error;
    contentpack::PackReport report;
    ASSERT_TRUE(pack(error, report)) << error;
    // Three pictures are packed but two are counted: the arrow has a polygon shape too, yet its
    // path is not a floor's.
    EXPECT_EQ(report.outlined, 2u);
    EXPECT_FALSE(fs::exists(output / "img/tutorial/arrow.png.outline"));

    for (const char* picture : {"img/aquarium/theme/01_theme/01.png", "img/aquarium/theme/03_theme/02.png"}) {
        SCOPED_TRACE(picture);
        // Read from the output, since the generated floor has no picture file among the sources.
        const std::string png = readFile(output / picture);
        eng::PngHeader header;
        ASSERT_TRUE(eng::readPngHeader(reinterpret_cast<const uint8_t*>(png.data()), png.size(), header));
        // This local hides the fixture's source directory for the rest of the loop body.
        lumareef::OutlineSource source;
        eng::PolygonInfo stored;
        ASSERT_TRUE(lumareef::readOutlineFile(readFile(output / lumareef::outlineFileFor(picture)), source, stored,
                                              error))
            << error;
        // Besides the polygon, the file records what it was traced from: the picture's path and
        // size, the rectangle and both tracing settings.
        EXPECT_EQ(source, (lumareef::OutlineSource{picture, header.width, header.height, kFloorRect,
                                                   lumareef::kOutlineEpsilon, lumareef::kOutlineThreshold}));
        const eng::PolygonInfo traced = traceFloor(png);
        // Two empty outlines would compare equal, so the fresh trace must have triangles before
        // the comparison means anything.
        ASSERT_GT(traced.triangleCount(), 0u);
        EXPECT_EQ(stored.rect, traced.rect);
        // Compared without tolerance: the stored numbers must come back from the file exactly as
        // the trace gave them.
        EXPECT_EQ(stored.vertices, traced.vertices);
        EXPECT_EQ(stored.indices, traced.indices);
    }
}

TEST_F(FloorOutlines, AnUndecodableFloorPictureFailsThePackAndWritesNothing) {
    // This entry is good and could be written, so the missing output at the end shows that one bad
    // floor holds back the whole pack.
    writeFile(source / "assets.json", R"({"png": [{"path": "img/a.png", "width": 2, "height": 2}]})");
    writeFile(source / "img/aquarium/theme/01_theme/01.png", "not a picture");
    std::string error;
    contentpack::PackReport report;
    EXPECT_FALSE(pack(error, report));
    // Searches within the message, so the packer may put other words around this part.
    EXPECT_NE(error.find("img/aquarium/theme/01_theme/01.png cannot be decoded for its floor outline"),
              std::string::npos)
        << error;
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(FloorOutlines, AnOutlineSourceOfItsOwnIsRefused) {
    // The outline is the packer's to make; a source file at its path would silently lose to one or the other.
    writeFile(source / "assets.json", R"({"png": [{"path": "img/aquarium/theme/01_theme/01.png", "width": 8,
        "height": 8}]})");
    // The manifest entry makes 01.png a floor picture, so the packer would produce this same path
    // itself. The pack must stop instead of choosing between the two.
    writeFile(source / "img/aquarium/theme/01_theme/01.png.outline", "lumareef-outline 1\n");
    std::string error;
    contentpack::PackReport report;
    EXPECT_FALSE(pack(error, report));
    EXPECT_NE(error.find("01.png.outline is the floor outline's own path"), std::string::npos) << error;
}

TEST(SampleContentRoot, EveryFloorPictureHasAnOutlineOfItsSize) {
    const fs::path root = LUMAREEF_CONTENT_ROOT;
    size_t floors = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        // Files other than floor pictures are skipped before anything is read, the stored outlines
        // among them.
        if (!contentpack::isFloorPicture(relative)) continue;
        SCOPED_TRACE(relative);
        ++floors;
        const std::string png = readFile(entry.path());
        eng::PngHeader header;
        ASSERT_TRUE(eng::readPngHeader(reinterpret_cast<const uint8_t*>(png.data()), png.size(), header));
        lumareef::OutlineSource source;
        eng::PolygonInfo stored;
        std::string error;
        // A floor without an outline fails here too, as there is then no valid text to parse.
        ASSERT_TRUE(
            lumareef::readOutlineFile(readFile(root / lumareef::outlineFileFor(relative)), source, stored, error))
            << error;
        EXPECT_EQ(source.picture, relative);
        // The outlines are not traced again here. The recorded size is held against the packed
        // picture's header, so an outline made from a picture of another size is found.
        EXPECT_EQ(source.width, header.width);
        EXPECT_EQ(source.height, header.height);
        EXPECT_GT(stored.triangleCount(), 0u);
    }
    // The loop passes when it finds no floors, so at least one is required.
    EXPECT_GT(floors, 0u);
}
