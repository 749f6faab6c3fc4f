// Skeleton and atlas files: fields, defaults, the creation scale, and malformed text refused.
#include "skeleton/atlas.h"
#include "skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include "skeleton_fixture.h"

using namespace skel;

namespace {

// Feeds text straight to the skeleton and atlas parsers, with no files, cache or nodes involved.
// Both parsers return an optional and fill an error string when they refuse the text. Accepted
// input is checked field by field, including the values given to fields left out; refused input
// must give no result together with a reason that is not empty. The scale is handed to the
// skeleton parser, so the data comes out already scaled.
TEST(SkeletonDataTest, ReadsBoundsSkinsAndAnimationsAtTheScale) {
    std::string error;
    const std::optional<SkeletonData> data = SkeletonData::parse(skeltest::kSkeletonJson, 0.5f, error);
    ASSERT_TRUE(data.has_value()) << error;
    // Position and size are both halved: (-20, 0, 120, 80) becomes (-10, 0, 60, 40).
    EXPECT_EQ(data->getBounds(), eng::Rect(-10, 0, 60, 40));
    EXPECT_EQ(data->getSkins(), (std::vector<std::string>{"default", "normal"}));
    EXPECT_TRUE(data->hasSkin("normal"));
    EXPECT_FALSE(data->hasSkin("gold"));

    std::vector<std::string> names;
    for (const AnimationData& a : data->getAnimations()) names.push_back(a.name);
    // The names come out sorted, not in file order, where "turn" and "open" come before "end". The
    // sort is by character code, so "normal2" precedes "normal_end".
    EXPECT_EQ(names, (std::vector<std::string>{"end", "normal", "normal2", "normal_end", "open", "turn"}));
    // Durations are time, not length: the scale leaves them alone.
    const AnimationData* open = data->findAnimation("open");
    // Stops the test here on a failed lookup, since the next lines read through the pointer.
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->duration, 4.f);
    EXPECT_EQ(open->bounds, eng::Rect(-20, -5, 80, 70));
    // An animation without bounds keeps them empty instead of receiving a copy of the setup box,
    // so a reader of this data can tell the two apart.
    EXPECT_FALSE(data->findAnimation("normal")->bounds.has_value());
    EXPECT_EQ(data->findAnimation("normal2")->duration, 0.50390625f);
    EXPECT_EQ(data->findAnimation("swim"), nullptr);
}

TEST(SkeletonDataTest, OptionalFieldsHaveDefaults) {
    std::string error;
    // Only width and height are given. The position falls back to (0, 0), the skin list to
    // "default", the animations to none, and the unknown "note" field is passed over without an
    // error.
    const auto data = SkeletonData::parse(R"({"skeleton": {"width": 10, "height": 5}, "note": "ignored"})", 1.f, error);
    ASSERT_TRUE(data.has_value()) << error;
    EXPECT_EQ(data->getBounds(), eng::Rect(0, 0, 10, 5));
    EXPECT_EQ(data->getSkins(), (std::vector<std::string>{"default"}));
    EXPECT_TRUE(data->getAnimations().empty());
}

TEST(SkeletonDataTest, MalformedSkeletonsAreRefused) {
    // Leaving out an optional field is fine, but a wrong value in it is not: "x": null is refused
    // although a missing x means 0. An animation must have a duration, and it may be 0 but not
    // negative. Bounds may be absent, yet once given they must be an object with both width and
    // height. Repeated skin names and an empty animation name are refused too.
    const char* cases[] = {
        "",
        "{\"skeleton\": {\"width\": 1, \"height\": 1}",
        "[]",
        "{}",
        R"({"skeleton": 3})",
        R"({"skeleton": {"height": 1}})",
        R"({"skeleton": {"width": "wide", "height": 1}})",
        R"({"skeleton": {"width": 1, "height": -1}})",
        R"({"skeleton": {"x": null, "width": 1, "height": 1}})",
        R"({"skeleton": {"width": 1, "height": 1}, "skins": "normal"})",
        R"({"skeleton": {"width": 1, "height": 1}, "skins": [1]})",
        R"({"skeleton": {"width": 1, "height": 1}, "skins": ["a", "a"]})",
        R"({"skeleton": {"width": 1, "height": 1}, "animations": ["normal"]})",
        R"({"skeleton": {"width": 1, "height": 1}, "animations": {"normal": 1.5}})",
        R"({"skeleton": {"width": 1, "height": 1}, "animations": {"normal": {}}})",
        R"({"skeleton": {"width": 1, "height": 1}, "animations": {"normal": {"duration": -1}}})",
        R"({"skeleton": {"width": 1, "height": 1}, "animations": {"normal": {"duration": 1, "bounds": [0]}}})",
        R"({"skeleton": {"width": 1, "height": 1}, "animations": {"normal": {"duration": 1, "bounds": {"width": 2}}}})",
        R"({"skeleton": {"width": 1, "height": 1}, "animations": {"": {"duration": 1}}})",
    };
    for (const char* text : cases) {
        // The text itself serves as the trace, so a failure names the input that caused it.
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(SkeletonData::parse(text, 1.f, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(AtlasTest, ReadsPagesAndRegions) {
    std::string error;
    // The lines end in \r\n, so a carriage return left in place would show up in the page name or
    // spoil the last number of a region. Comments and blank lines are skipped. A page name runs to
    // the end of its line, which lets "fish 2.png" contain a space.
    const auto atlas = Atlas::parse("# exported by hand\r\npage fish.png\r\n\r\nregion body 0 0 64 32\r\n"
                                    "region fin 64 0 16 16\r\npage fish 2.png\r\n",
                                    error);
    ASSERT_TRUE(atlas.has_value()) << error;
    ASSERT_EQ(atlas->pages.size(), 2u);
    EXPECT_EQ(atlas->pages[0].image, "fish.png");
    // A region belongs to the page named most recently above it, so both go to the first page and
    // the second has none.
    ASSERT_EQ(atlas->pages[0].regions.size(), 2u);
    EXPECT_EQ(atlas->pages[0].regions[1].name, "fin");
    EXPECT_EQ(atlas->pages[0].regions[1].x, 64);
    EXPECT_EQ(atlas->pages[0].regions[1].height, 16);
    EXPECT_EQ(atlas->pages[1].image, "fish 2.png");
    EXPECT_TRUE(atlas->pages[1].regions.empty());
}

TEST(AtlasTest, MalformedAtlasesAreRefused) {
    // A region line needs a page before it, a name and exactly four numbers: three, five, a letter
    // or a negative x are refused. At least one page must be present, so a text holding nothing
    // but a comment fails, and an unknown keyword such as "size" is an error, unlike an unknown
    // field in a skeleton.
    const char* cases[] = {
        "",
        "# nothing but a comment\n",
        "region body 0 0 1 1\npage fish.png\n",
        "page\n",
        "page fish.png\nregion body 0 0 1\n",
        "page fish.png\nregion body 0 0 1 x\n",
        "page fish.png\nregion body 0 0 1 1 9\n",
        "page fish.png\nregion body -1 0 1 1\n",
        "page fish.png\nsize 64 64\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Atlas::parse(text, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
