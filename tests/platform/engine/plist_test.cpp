// Property-list parsing: values, nesting, the brace texts of sheets, and malformed input.
#include "engine/plist.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(PlistTest, ParsesNestedValues) {
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>close.png</key><dict><key>frame</key><string>{{2,4},{60,62}}</string><key>rotated</key><true/></dict>
  </dict>
  <key>duration</key><real>-1</real>
  <key>maxParticles</key><integer>120</integer>
  <key>list</key><array><string>a</string><integer>2</integer><false/></array>
</dict></plist>)";
    const auto root = parsePlist(xml);
    ASSERT_TRUE(root.has_value());
    const PlistValue& frames = root->at("frames");
    // find gives a pointer that is null when the key is absent, so it is checked before use; at
    // gives a reference and is used for keys known to exist.
    const PlistValue* close = frames.find("close.png");
    ASSERT_NE(close, nullptr);
    // The rectangle is stored as plain text. The parser leaves it a string, and parsePlistRect
    // takes the braces apart in a second step.
    EXPECT_EQ(parsePlistRect(close->find("frame")->asString()), Rect(2, 4, 60, 62));
    EXPECT_TRUE(close->find("rotated")->asBool());
    EXPECT_EQ(root->at("duration").asFloat(), -1.f);
    EXPECT_EQ(root->at("maxParticles").asInt(), 120);
    const PlistArray& list = root->at("list").asArray();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asString(), "a");
    EXPECT_EQ(list[1].asInt(), 2);
    EXPECT_FALSE(list[2].asBool());
    // Lenient conversions and absent members.
    EXPECT_EQ(PlistValue(std::string("2.5")).asDouble(), 2.5);
    EXPECT_EQ(frames.find("missing.png"), nullptr);
    // Asking a number for its dictionary gives an empty one instead of failing, so callers can
    // look up keys without checking the type first.
    EXPECT_TRUE(root->at("duration").asDict().empty());
}

TEST(PlistTest, BraceTexts) {
    EXPECT_EQ(parsePlistPoint("{-3.5,7}"), Vec2(-3.5f, 7));
    EXPECT_EQ(parsePlistSize("{ 10 , 20 }"), Size(10, 20));
    EXPECT_EQ(parsePlistRect("{{0,0},{124,124}}"), Rect(0, 0, 124, 124));
    // One number is missing, and the whole rectangle falls back to the default, not just its size.
    EXPECT_EQ(parsePlistRect("{{0,0},{124}}"), Rect());
    EXPECT_EQ(parsePlistPoint("garbage"), Vec2());
}

TEST(PlistTest, MalformedTextIsRefused) {
    // The root must be a plist element holding a dictionary: an array inside it, an unclosed
    // dictionary and a dictionary without the wrapper are refused alike.
    const char* cases[] = {"", "not xml", "<plist><array/></plist>", "<plist><dict><key>a</key>", "<dict></dict>"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parsePlist(text).has_value());
    }
}
