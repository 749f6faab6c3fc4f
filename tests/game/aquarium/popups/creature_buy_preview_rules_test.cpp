// The buy confirmation's preview: fitted into the bubble, then placed and scaled by the decoration's Kind.
#include "aquarium/popups/creature_buy_preview_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumareef::creature_shop;

TEST(CreatureBuyPreviewRules, FishKind324IsShownSmaller) {
    struct Case {
        int kind;
        float scale;
    };
    const Case cases[] = {{324, 0.84f}, {323, 1.2f}, {325, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("fish kind " + std::to_string(c.kind));
        const PreviewPlacement p = fishPreviewPlacement(c.kind, 1.2f, {200.f, 180.f});
        EXPECT_FLOAT_EQ(p.scale, c.scale);
        EXPECT_FLOAT_EQ(p.x, 100.f);
        EXPECT_FLOAT_EQ(p.y, 90.f);
    }
}

TEST(CreatureBuyPreviewRules, DecorationByKind) {
    // Bubble 200 x 180; the preview 100 x 50 fits at min(170 / 100, 153 / 50) = 1.7.
    struct Case {
        int kind;
        float x;
        float y;
        float scale;
    };
    const Case cases[] = {
        {27, 10.f, 180.f, 3.4f},  {36, 100.f, 90.f, 1.53f}, {39, 100.f, 90.f, 1.53f}, {47, 100.f, 90.f, 1.36f},
        {55, 100.f, 90.f, 1.36f}, {1, 120.f, 90.f, 1.7f},    {40, 100.f, 90.f, 1.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("deco Kind " + std::to_string(c.kind));
        const PreviewPlacement p = decoPreviewPlacement(c.kind, {200.f, 180.f}, {100.f, 50.f});
        EXPECT_FALSE(p.bad);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
    }
    // A tall preview is fitted by its height: 153 / 300.
    EXPECT_FLOAT_EQ(decoPreviewPlacement(40, {200.f, 180.f}, {50.f, 300.f}).scale, 0.51f);
}

TEST(CreatureBuyPreviewRules, APreviewWithoutSizeIsBadAndStaysUnscaled) {
    for (const BoxSize preview : {BoxSize{0.f, 50.f}, BoxSize{100.f, 0.f}, BoxSize{-1.f, 50.f}}) {
        SCOPED_TRACE(std::to_string(preview.width) + " x " + std::to_string(preview.height));
        const PreviewPlacement p = decoPreviewPlacement(27, {200.f, 180.f}, preview);
        EXPECT_TRUE(p.bad);
        EXPECT_FLOAT_EQ(p.scale, 1.f);
        EXPECT_FLOAT_EQ(p.x, 100.f);
        EXPECT_FLOAT_EQ(p.y, 90.f);
    }
}
