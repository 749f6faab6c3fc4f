// The depth tint of floor decorations: its ends at the floor top and at 90 %, the depth rule feeding it,
// and the themes that show it.
#include <gtest/gtest.h>

#include "aquarium/aquarium_depth_rules.h"
#include "aquarium/deco/deco_tint_rules.h"

namespace {

TEST(DecoTintTest, ColourByDepth) {
    struct Case {
        const char* name;
        float y;
        float recordScale;
        eng::Color3B colour;
        int zOrder;
    };
    // Floor top at 300; the scale comes from the depth rule as the decoration's tick computes it.
    const Case cases[] = {
        {"at the floor top", 300.f, 0.8f, {166, 225, 255}, 70},
        {"at the floor top, odd record scale", 300.f, 1.3f, {166, 225, 255}, 70},
        {"a third of the way back, 90 %", 100.f, 1.f, {255, 255, 255}, 90},
        {"halfway, 85 %", 150.f, 1.f, {232, 247, 255}, 85},
        {"at the front", 0.f, 0.6f, {255, 255, 255}, 100},
        {"below the front", -40.f, 0.6f, {255, 255, 255}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lumareef::tagAQUARIUMDEPTH depth = lumareef::fnAquariumDecoDepth(c.y, 300.f, c.recordScale, 0.f);
        EXPECT_EQ(depth.zOrder, c.zOrder);
        EXPECT_EQ(lumareef::fnDecoDepthTint(depth.scale, c.recordScale), c.colour);
    }
}

// The kept tint answers as the rule does whichever scale changes.
TEST(DecoTintTest, KeptTintFollowsBothScales) {
    struct Step {
        const char* name;
        float scale, recordScale;
    } const steps[] = {
        {"at the floor top", 0.7f, 1.f},
        {"the same again", 0.7f, 1.f},
        {"halfway back", 0.85f, 1.f},
        {"another record scale", 0.85f, 1.1f},
        {"no record scale", 0.85f, 0.f},
        {"the record scale back", 0.85f, 1.1f},
        {"at the front", 1.1f, 1.1f},
    };
    lumareef::DecoTintMemo kept;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(kept.tint(s.scale, s.recordScale), lumareef::fnDecoDepthTint(s.scale, s.recordScale));
    }
}

TEST(DecoTintTest, NoRecordScaleStaysWhite) { EXPECT_EQ(lumareef::fnDecoDepthTint(0.5f, 0.f), eng::Color3B(255, 255, 255)); }

TEST(DecoTintTest, OnlyTheFirstTwoThemesTint) {
    for (int theme = 1; theme <= 6; ++theme) EXPECT_EQ(lumareef::fnDecoThemeTinted(theme), theme <= 2) << theme;
}

}  // namespace
