// Tests of the outline file: exact round trips, and damaged, truncated or malformed files refused untouched.
#include "data/outline_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

using lumareef::OutlineSource;
using lumareef::readOutlineFile;
using lumareef::writeOutlineFile;

namespace {

// Floats that a careless print would round: a third, a tiny and a huge value, a negative zero.
eng::PolygonInfo awkwardOutline() {
    eng::PolygonInfo info;
    info.rect = eng::Rect(0.f, 0.f, 720.f, 1280.f);
    // The damage cases below search the written text for pieces of these values, such as "985.25",
    // "0.1 -2.5e-07" and "0 2 3", so a change here has to be carried over to them.
    info.vertices = {{1.f / 3.f, 985.25f},
                     {719.99994f, std::numeric_limits<float>::denorm_min()},
                     {-0.f, 1e30f},
                     {0.1f, -2.5e-7f}};
    info.indices = {0, 1, 2, 0, 2, 3};
    return info;
}

OutlineSource floorSource() {
    // The size, rect, epsilon and picture lines are also searched for by the damage cases.
    return {"img/aquarium/theme/01_theme/01.png", 720, 1280, eng::Rect(0.f, 0.f, 720.f, 1280.f), 2.f, 0.05f};
}

// Comparing floats with == would take -0 and 0 as equal, so a lost sign would go unnoticed; the
// bit patterns differ.
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// Replaces the first match only, so the CR-LF case changes a single line end. A missing piece
// fails the test, since otherwise the unchanged good text would pass for a damaged one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(OutlineFileTest, RoundTripIsBitExact) {
    const eng::PolygonInfo written = awkwardOutline();
    const std::string text = writeOutlineFile(floorSource(), written);
    OutlineSource source;
    eng::PolygonInfo read;
    std::string error;
    ASSERT_TRUE(readOutlineFile(text, source, read, error)) << error << "\n" << text;
    EXPECT_EQ(source, floorSource());
    EXPECT_EQ(bits(source.threshold), bits(0.05f));
    EXPECT_EQ(read.rect, written.rect);
    EXPECT_EQ(read.indices, written.indices);
    // This has to stop the test on a mismatch, because the loop below indexes both lists by the
    // written size.
    ASSERT_EQ(read.vertices.size(), written.vertices.size());
    for (size_t i = 0; i < written.vertices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bits(read.vertices[i].x), bits(written.vertices[i].x));
        EXPECT_EQ(bits(read.vertices[i].y), bits(written.vertices[i].y));
    }
}

TEST(OutlineFileTest, EmptyOutlineRoundTrips) {
    eng::PolygonInfo empty;
    empty.rect = eng::Rect(0.f, 0.f, 8.f, 8.f);
    OutlineSource source;
    // Starts filled, so that reading an empty outline must clear the old vertices and indices
    // rather than just add none.
    eng::PolygonInfo read = awkwardOutline();
    std::string error;
    ASSERT_TRUE(readOutlineFile(writeOutlineFile(floorSource(), empty), source, read, error)) << error;
    EXPECT_TRUE(read.vertices.empty());
    EXPECT_TRUE(read.indices.empty());
}

TEST(OutlineFileTest, RefusesDamagedFilesAndLeavesItsOutputs) {
    const std::string good = writeOutlineFile(floorSource(), awkwardOutline());
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case is meant to break one rule while the rest stays plausible. With four vertices the
    // valid indices are 0 to 3, so 4 is the first one refused. 65536 would wrap to the valid index
    // 0 if it were cut to 16 bits before the range check. The case with five indices also shortens
    // the last triangle, so that the count agrees with the numbers listed and only the division by
    // three fails.
    const Case cases[] = {
        {"empty", ""},
        {"another format", replaced(good, "lumareef-outline 1", "lumareef-outline 2")},
        {"not text at all", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"no end line", replaced(good, "\nend\n", "\n")},
        {"cut in the header", good.substr(0, 30)},
        {"cut in a vertex", good.substr(0, good.find("985.25") + 3)},
        {"cut in a triangle", good.substr(0, good.rfind("0 2 3") + 3)},
        {"cut before end", good.substr(0, good.size() - 3)},
        {"text after end", good + "vertices 1\n"},
        {"CR-LF line ends", replaced(good, "\n", "\r\n")},
        {"double space", replaced(good, "size 720", "size  720")},
        {"missing picture line", replaced(good, "picture img/aquarium/theme/01_theme/01.png\n", "")},
        {"zero width", replaced(good, "size 720 1280", "size 0 1280")},
        {"size not a number", replaced(good, "size 720 1280", "size 720 tall")},
        {"rect short of a number", replaced(good, "rect 0 0 720 1280", "rect 0 0 720")},
        {"rect not finite", replaced(good, "rect 0 0 720 1280", "rect 0 0 inf 1280")},
        {"epsilon not a number", replaced(good, "epsilon 2", "epsilon nan")},
        {"threshold line renamed", replaced(good, "threshold", "thresh")},
        {"fewer vertices than counted", replaced(good, "vertices 4", "vertices 5")},
        {"more vertices than counted", replaced(good, "vertices 4", "vertices 3")},
        {"vertex count past the file", replaced(good, "vertices 4", "vertices 4000000000")},
        {"negative vertex count", replaced(good, "vertices 4", "vertices -4")},
        {"vertex with three numbers", replaced(good, "0.1 -2.5e-07", "0.1 -2.5e-07 1")},
        {"index out of range", replaced(good, "0 2 3", "0 2 4")},
        {"index past 16 bits", replaced(good, "0 2 3", "0 2 65536")},
        {"index count not of triangles", replaced(replaced(good, "indices 6", "indices 5"), "0 2 3", "0 2")},
        {"index count past the file", replaced(good, "indices 6", "indices 999999")},
        {"triangle of two", replaced(good, "0 2 3", "0 2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Recognisable values that differ from those in the file, so even a partly filled output
        // shows up in the comparisons below.
        OutlineSource source{"kept", 1, 2, eng::Rect(1.f, 2.f, 3.f, 4.f), 5.f, 6.f};
        const OutlineSource before = source;
        // A filled outline, so a reader that clears its output before it finds the damage fails
        // too.
        eng::PolygonInfo outline = eng::PolygonInfo::rectangle(eng::Rect(0.f, 0.f, 3.f, 4.f));
        const eng::PolygonInfo outlineBefore = outline;
        std::string error;
        EXPECT_FALSE(readOutlineFile(c.text, source, outline, error));
        // A refusal has to come with a reason; its wording is left open.
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(source, before);
        EXPECT_EQ(outline.vertices, outlineBefore.vertices);
        EXPECT_EQ(outline.indices, outlineBefore.indices);
        EXPECT_EQ(outline.rect, outlineBefore.rect);
    }
}

TEST(OutlineFileTest, SidecarPath) {
    // The suffix goes after the whole picture name, and the .png extension stays.
    EXPECT_EQ(lumareef::outlineFileFor("img/aquarium/theme/01_theme/01.png"),
              "img/aquarium/theme/01_theme/01.png.outline");
}
