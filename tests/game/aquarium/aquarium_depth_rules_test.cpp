// The depth rule: scale and z-order from the height over the floor, in single precision.
#include <gtest/gtest.h>

#include "aquarium/aquarium_depth_rules.h"

using lumareef::fnAquariumDecoDepth;
using lumareef::fnAquariumFishZOrder;

TEST(AquariumDepth, DecorationsShrinkAndGoBackTowardTheFloorTop) {
    struct Case {
        const char* name;
        float y, floorTop, recordScale;
        float scale;
        int zOrder;
    } const cases[] = {
        // At the floor top the ratio is 0.7f: 0.7 r and 70 (a float/double mix gives 69).
        {"at the floor top", 310.f, 310.f, 1.f, 0.7f, 70},
        {"at the floor top, record 0.5", 310.f, 310.f, 0.5f, 0.35f, 70},
        {"half way", 155.f, 310.f, 1.f, 0.85f, 85},
        {"at the bottom", 0.f, 310.f, 0.8f, 0.8f, 100},
        {"below the bottom keeps the record scale", -40.f, 310.f, 0.8f, 0.8f, 100},
        {"above the floor top: 0.4f lies just below 0.4", 620.f, 310.f, 1.f, 0.4f, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lumareef::tagAQUARIUMDEPTH depth = fnAquariumDecoDepth(c.y, c.floorTop, c.recordScale, 9.f);
        EXPECT_FLOAT_EQ(depth.scale, c.scale);
        EXPECT_EQ(depth.zOrder, c.zOrder);
    }
}

TEST(AquariumDepth, WithoutAFloorTopOrARecordScaleTheDecorationKeepsItsScaleAtTheFront) {
    struct Case {
        const char* name;
        float floorTop, recordScale;
    } const cases[] = {{"a cell without opaque pixels", 0.f, 1.f},
                       {"a record scale of 0", 310.f, 0.f},
                       {"a negative record scale", 310.f, -1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lumareef::tagAQUARIUMDEPTH depth = fnAquariumDecoDepth(100.f, c.floorTop, c.recordScale, 0.6f);
        EXPECT_FLOAT_EQ(depth.scale, 0.6f);
        EXPECT_EQ(depth.zOrder, 100);
        EXPECT_EQ(fnAquariumFishZOrder(100.f, 100.f, c.floorTop, c.recordScale, 0.6f), 100);
    }
}

TEST(AquariumDepth, AFishBelowTheFloorTopTakesItsDepthFromItsWorldHeight) {
    // y decides the branch; the world height gives the ratio.
    EXPECT_EQ(fnAquariumFishZOrder(309.f, 310.f, 310.f, 0.8f, 0.8f), 70);
    EXPECT_EQ(fnAquariumFishZOrder(100.f, 155.f, 310.f, 0.8f, 0.8f), 85);
    EXPECT_EQ(fnAquariumFishZOrder(100.f, 0.f, 310.f, 0.8f, 0.8f), 100);
    // At or above the floor top: its current scale against the record's.
    EXPECT_EQ(fnAquariumFishZOrder(310.f, 0.f, 310.f, 0.8f, 0.8f), 100);
    EXPECT_EQ(fnAquariumFishZOrder(500.f, 0.f, 310.f, 1.f, 0.7f), 70);
}

// The kept depth answers as the rule does for every change of any one input, and keeps nothing across them.
TEST(AquariumDepth, KeptDecorationDepthFollowsEveryInput) {
    struct Step {
        const char* name;
        float y, floorTop, recordScale, currentScale;
    } const steps[] = {
        {"at the floor top", 310.f, 310.f, 1.f, 1.f},
        {"the same again", 310.f, 310.f, 1.f, 1.f},
        {"moved halfway", 155.f, 310.f, 1.f, 0.7f},
        {"another floor top", 155.f, 620.f, 1.f, 0.85f},
        {"another record scale", 155.f, 620.f, 0.5f, 0.85f},
        {"no floor: the current scale stays", 155.f, 0.f, 0.5f, 0.6f},
        {"no floor, another current scale", 155.f, 0.f, 0.5f, 0.9f},
        {"the floor back", 155.f, 620.f, 0.5f, 0.9f},
        {"minus zero is another input", -0.f, 0.f, 1.f, -0.f},
        {"plus zero", 0.f, 0.f, 1.f, 0.f},
    };
    lumareef::DecoDepthMemo kept;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const lumareef::tagAQUARIUMDEPTH want = fnAquariumDecoDepth(s.y, s.floorTop, s.recordScale, s.currentScale);
        const lumareef::tagAQUARIUMDEPTH& got = kept.depth(s.y, s.floorTop, s.recordScale, s.currentScale);
        EXPECT_TRUE(lumareef::fnSameFloat(got.scale, want.scale)) << got.scale << " " << want.scale;
        EXPECT_EQ(got.zOrder, want.zOrder);
    }
}
