/*
 * Checks the rules behind the event notices as plain calculations, with no game world or popup
 * behind them. Each test holds a table of inputs and expected results, walks it in a loop and uses
 * SCOPED_TRACE to tell which row failed. The tests share no state, so their order does not matter.
 * Random draws enter the flight rule as plain integers, which is why its results can be written
 * down exactly.
 */
#include "meta/event_notice_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace en = lumareef::event_notice;

namespace {

// The text has room for three units. From 86400 s up it shows days, hours and minutes and drops
// the seconds; 86399 s is still 23h 59m 59s. Zero and negative times give the short 00:00 instead
// of three zero units.
TEST(EventNoticeRules, CountdownReadsLargestUnitsFirst) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {86400 + 3600 + 60 + 1, "01d 01h 01m"},
        {3600 + 60 + 1, "01h 01m 01s"},
        {61, "00h 01m 01s"},
        {5, "00h 00m 05s"},
        {1, "00h 00m 01s"},
        {0, "00:00"},
        {-30, "00:00"},
        {86400, "01d 00h 00m"},
        {86399, "23h 59m 59s"},
        {3600, "01h 00m 00s"},
        {60, "00h 01m 00s"},
        {59, "00h 00m 59s"},
        {12 * 86400 + 23 * 3600 + 59 * 60 + 59, "12d 23h 59m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(en::countdownText(c.seconds), c.text);
    }
}

// A single icon stands at 0.5 and a pair at 0.3 and 0.6. A missing coin picture matters just for
// the pair: the word icon then moves to 0.3, while the coin entry stays in the list.
TEST(EventNoticeRules, MultiplierIconsStandByWhatRuns) {
    struct Case {
        const char* name;
        bool coin, word, coinMissing;
        std::vector<std::pair<bool, float>> icons;  // coin?, x
    };
    const Case cases[] = {
        {"neither", false, false, false, {}},
        {"coin only", true, false, false, {{true, 0.5f}}},
        {"word only", false, true, false, {{false, 0.5f}}},
        {"word only, coin picture missing", false, true, true, {{false, 0.5f}}},
        {"both", true, true, false, {{true, 0.3f}, {false, 0.6f}}},
        {"both, coin picture missing", true, true, true, {{true, 0.3f}, {false, 0.3f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<en::MultiplierIcon> icons = en::multiplierIcons(c.coin, c.word, c.coinMissing);
        // The loop below indexes the expected list by the returned size, so a mismatch has to end
        // the test here.
        ASSERT_EQ(icons.size(), c.icons.size());
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i].coin, c.icons[i].first);
            EXPECT_FLOAT_EQ(icons[i].x, c.icons[i].second);
            EXPECT_FLOAT_EQ(icons[i].y, 0.62f);
        }
    }
}

TEST(EventNoticeRules, OnlyANewerVersionIsAnnounced) {
    struct Case {
        int32_t index, stored;
        bool announced;
    };
    const Case cases[] = {{3, 2, true}, {3, 3, false}, {2, 3, false}, {1, 0, true}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " over " << c.stored);
        EXPECT_EQ(en::announcesNewVersion(c.index, c.stored), c.announced);
    }
}

TEST(EventNoticeRules, SkinTextsCoverSkinsOneToElevenOnly) {
    struct Case {
        int32_t skin;
        int32_t title, body;  // 0: none
    };
    const Case cases[] = {{1, 451, 452},  {2, 456, 457},  {3, 582, 590}, {4, 443, 590}, {5, 444, 665},
                          {6, 445, 590},  {7, 446, 666},  {8, 447, 590}, {9, 448, 590}, {10, 449, 667},
                          {11, 450, 581}, {0, 0, 0},      {12, 0, 0},    {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        const auto texts = en::skinTexts(c.skin);
        // A title of 0 marks a row without texts; the continue keeps the empty optional from being
        // dereferenced.
        if (c.title == 0) {
            EXPECT_FALSE(texts.has_value());
            continue;
        }
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->title, c.title);
        EXPECT_EQ(texts->body, c.body);
    }
}

// Growth starts at 5% and the buttons at 85% of the open animation: 2 s gives 0.1 and 1.7. The
// leave delay takes no length and stays 2.5 s.
TEST(EventNoticeRules, PresentBoxTimelineFollowsTheOpenAnimation) {
    EXPECT_FLOAT_EQ(en::kRevealDelay, 1.5f);
    struct Case {
        float open, growth, buttons;
    };
    const Case cases[] = {{2.f, 0.1f, 1.7f}, {1.f, 0.05f, 0.85f}, {0.f, 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        EXPECT_FLOAT_EQ(en::growthDelay(c.open), c.growth);
        EXPECT_FLOAT_EQ(en::buttonsDelay(c.open), c.buttons);
    }
    EXPECT_FLOAT_EQ(en::leaveDelay(), 2.5f);
}

TEST(EventNoticeRules, BobSwingsFifteenUnitsOnceIn180Frames) {
    struct Case {
        int32_t angle;
        float offset;
    };
    const Case cases[] = {{0, 0.f}, {90, 15.f}, {180, 0.f}, {270, -15.f}, {30, 7.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // The offset is 15 times the sine of the angle in degrees, so 30 gives 7.5. In floats the
        // sine of 180 degrees is not exactly 0, hence the tolerance.
        EXPECT_NEAR(en::bobOffset(c.angle), c.offset, 1e-4f);
    }
    // Two degrees a frame: back where it started after 180 frames, whatever the frame time.
    int32_t angle = 0;
    for (int frame = 0; frame < 180; ++frame) angle = en::nextBobAngle(angle);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(en::nextBobAngle(358), 0);
    EXPECT_EQ(en::nextBobAngle(40), 42);
}

// Draws are tenths of the distance: -300 with 5 gives x -150, and 600 with 2 gives y 120. A
// nonzero x closer than 10 is multiplied by ten: -15 with 4 gives -6, pushed to -60. Exactly 10 is
// left as it is.
TEST(EventNoticeRules, FlightControlsPushNearlyStraightPointsAside) {
    struct Case {
        const char* name;
        en::Point d;
        int32_t a, b, c, e;
        en::Point first, second;
    };
    const Case cases[] = {
        {"wide", {-300.f, 600.f}, 5, 2, 8, 7, {-150.f, 120.f}, {-240.f, 420.f}},
        {"zero draws stay", {-300.f, 600.f}, 0, 1, 0, 6, {0.f, 60.f}, {0.f, 360.f}},
        {"narrow pushed", {-15.f, 600.f}, 4, 3, 2, 9, {-60.f, 180.f}, {-30.f, 540.f}},
        {"exactly ten stays", {100.f, 200.f}, 1, 4, 11, 8, {10.f, 80.f}, {110.f, 160.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const en::FlightControls out = en::flightControls(c.d, c.a, c.b, c.c, c.e);
        EXPECT_FLOAT_EQ(out.first.x, c.first.x);
        EXPECT_FLOAT_EQ(out.first.y, c.first.y);
        EXPECT_FLOAT_EQ(out.second.x, c.second.x);
        EXPECT_FLOAT_EQ(out.second.y, c.second.y);
    }
}

}  // namespace
