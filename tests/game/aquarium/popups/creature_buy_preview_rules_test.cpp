// The buy confirmation's preview: fitted into the bubble, then placed and scaled by the decoration's Kind.
#include "aquarium/popups/creature_buy_preview_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumareef::creature_shop;

// Kind 324 is shown at 0.7 of the given scale, 1.2 * 0.7 = 0.84. Its neighbours 323 and 325 keep
// 1.2, which guards against a range check in place of an exact match. The position is the bubble's
// centre in each case.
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

// The fit leaves a margin, using 0.85 of each side: 200 * 0.85 = 170 and 180 * 0.85 = 153. The
// Kind then multiplies the fitted scale: 27 doubles it to 3.4, 36 and 39 take 0.9 of it (1.53), 47
// and 55 take 0.8 (1.36). Kinds 1 and 27 also leave the centre, and 40 shows the plain result.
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

// Kind 27 would normally move to (10, 180) and double its scale. Getting the centre and scale 1
// instead shows that the size check wins over the Kind's rule, and that no side of zero or less is
// divided by.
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

// The tighter side decides the fit, 200 / 400 = 0.5 against 200 / 100 = 2. Sizes 1, 2 and 3 then
// take 0.8, 0.9 and the whole of it. Any other size is bad and falls back to the record's own 1.5,
// still centred.
TEST(CreatureBuyPreviewRules, LockedCreatureFishBySize) {
    // Holder 200 x 200; a skeleton box of 400 x 100 fits at 0.5 whatever the record's scale.
    struct Case {
        int size;
        float scale;
        bool bad;
    };
    const Case cases[] = {{1, 0.4f, false}, {2, 0.45f, false}, {3, 0.5f, false}, {0, 1.5f, true}, {4, 1.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size));
        const PreviewPlacement p = lockFishPlacement(1.5f, c.size, {200.f, 200.f}, {400.f, 100.f});
        EXPECT_EQ(p.bad, c.bad);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
        EXPECT_FLOAT_EQ(p.x, 100.f);
        EXPECT_FLOAT_EQ(p.y, 100.f);
    }
    EXPECT_TRUE(lockFishPlacement(1.5f, 2, {200.f, 200.f}, {0.f, 0.f}).bad);
}

// The decoration is shrunk only when it overflows, and Kind 27 is doubled only after such a
// shrink: own scale 2 becomes 1.6 * 2 = 3.2, while own scale 1 stays 1. At 1.6 the box is exactly
// 160 wide and counts as fitting. The Kind moves x alone; y is the anchor times the height, 0.25 *
// 160 = 40.
TEST(CreatureBuyPreviewRules, LockedCreatureDecorationByKind) {
    // Holder 160 x 160, anchor y 0.25; a 100 x 40 box overflows at scale 2 (200 wide) and fits at 1.6.
    struct Case {
        int kind;
        float ownScale;
        float x;
        float scale;
    };
    const Case cases[] = {
        {7, 2.f, 59.2f, 1.6f}, {13, 2.f, 105.6f, 1.6f}, {27, 2.f, -15.f, 3.2f}, {40, 2.f, 80.f, 1.6f},
        {7, 1.f, 59.2f, 1.f},  {27, 1.f, -15.f, 1.f},   {40, 1.6f, 80.f, 1.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("deco Kind " + std::to_string(c.kind) + " at " + std::to_string(c.ownScale));
        const PreviewPlacement p = lockDecoPlacement(c.kind, c.ownScale, 0.25f, {160.f, 160.f}, {100.f, 40.f});
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, 40.f);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
    }
    // Without a skeleton box the decoration keeps its scale.
    EXPECT_FLOAT_EQ(lockDecoPlacement(27, 2.f, 0.25f, {160.f, 160.f}, {0.f, 0.f}).scale, 2.f);
}

// Fitting only shrinks, and it uses the whole bubble without a margin. The wide fish at scale 2
// would be 200 across, so it gets 150 / 100 = 1.5; the tall decoration gets 100 / 200 = 0.5. A
// fish stands at half the height, a decoration at its anchor, 0.1 * 100 = 10.
TEST(CreatureBuyPreviewRules, ShortageFigure) {
    struct Case {
        std::string name;
        bool deco;
        float ownScale;
        BoxSize box;
        float y;
        float scale;
    };
    // Bubble 150 x 100, a decoration's anchor y 0.1.
    const Case cases[] = {
        {"a small fish keeps its scale", false, 1.f, {100.f, 50.f}, 50.f, 1.f},
        {"a wide fish is fitted", false, 2.f, {100.f, 50.f}, 50.f, 1.5f},
        {"a tall decoration is fitted", true, 1.f, {50.f, 200.f}, 10.f, 0.5f},
        {"a decoration without a box keeps its scale", true, 3.f, {0.f, 0.f}, 10.f, 3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewPlacement p = shortageFigurePlacement(c.deco, c.ownScale, 0.1f, {150.f, 100.f}, c.box);
        EXPECT_FLOAT_EQ(p.x, 75.f);
        EXPECT_FLOAT_EQ(p.y, c.y);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
    }
}
