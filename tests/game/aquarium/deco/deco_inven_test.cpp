// A placed decoration copy taken back into stock: matched by colour, theme and position within the float
// epsilon, one copy per call.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

#include "aquarium/deco/deco_base.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "support/world.h"

namespace {

// Puts a copy straight into the record, which owns it from then on. The stock count is left alone,
// so any stock seen later comes from the call under test. `cell` counts from 0: colour 02 is cell
// 1.
void placeCopy(tagAQUARIUMDECODATA& record, size_t cell, int theme, eng::Vec2 at) {
    auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
    copy->eTheme = eAQUARIUM_THEME(theme);
    copy->Position = at;
    record.arrCell[cell].vecObject.push_back(std::move(copy));
}

TEST(DecoInvenTest, TakesTheMatchingCopyBack) {
    struct Case {
        const char* name;
        eAQUARIUM_COLOR_KIND colour;
        int theme;
        eng::Vec2 at;
        bool found;
        int stock;      // of colour 2 afterwards
        size_t copies;  // of colour 2 afterwards
    };
    // The copies stand at (310, 0), and the small offsets are put on y for a reason: floats near
    // 310 lie about 0.00003 apart, so 310 + FLT_EPSILON would round back to 310 and match. Around
    // 0 the offset survives. The comparison is strict, as a distance of exactly FLT_EPSILON no
    // longer matches.
    const Case cases[] = {
        {"exact", eAQUARIUM_COLOR_KIND_02, 1, {310.f, 0.f}, true, 1, 1},
        {"within the epsilon", eAQUARIUM_COLOR_KIND_02, 1, {310.f, FLT_EPSILON / 2.f}, true, 1, 1},
        {"off by the epsilon", eAQUARIUM_COLOR_KIND_02, 1, {310.f, FLT_EPSILON}, false, 0, 2},
        {"one unit off", eAQUARIUM_COLOR_KIND_02, 1, {311.f, 0.f}, false, 0, 2},
        {"another theme", eAQUARIUM_COLOR_KIND_02, 2, {310.f, 0.f}, false, 0, 2},
        {"another colour", eAQUARIUM_COLOR_KIND_AD, 1, {310.f, 0.f}, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagAQUARIUMDECODATA record;
        placeCopy(record, 1, 1, {310.f, 0.f});
        placeCopy(record, 1, 1, {310.f, 0.f});  // two copies on one spot: only one goes back
        EXPECT_EQ(record.fnGoToInve(c.colour, eAQUARIUM_THEME(c.theme), c.at), c.found);
        EXPECT_EQ(record.arrCell[1].nCount, c.stock);
        EXPECT_EQ(record.arrCell[1].vecObject.size(), c.copies);
        // The neighbouring colour must stay untouched whether or not a copy was found.
        EXPECT_EQ(record.arrCell[2].nCount, 0);
    }
}

// Entry 0 differs in theme only and is passed over. Entries 1 and 2 are equal in value, so just
// the object's address can tell which of them left.
TEST(DecoInvenTest, TheFirstMatchingCopyLeaves) {
    tagAQUARIUMDECODATA record;
    placeCopy(record, 0, 3, {10.f, 20.f});
    placeCopy(record, 0, 1, {10.f, 20.f});
    placeCopy(record, 0, 1, {10.f, 20.f});
    // The raw pointer stays valid while the vector closes the gap, because only the owning
    // pointers move and not the object itself.
    tagAQUARIUMDECOOBJECTINFO* kept = record.arrCell[0].vecObject[2].get();
    ASSERT_TRUE(record.fnGoToInve(eAQUARIUM_COLOR_KIND_01, eAQUARIUM_THEME(1), {10.f, 20.f}));
    ASSERT_EQ(record.arrCell[0].vecObject.size(), 2u);
    EXPECT_EQ(record.arrCell[0].vecObject[0]->eTheme, eAQUARIUM_THEME(3));
    EXPECT_EQ(record.arrCell[0].vecObject[1].get(), kept);
}

// A decoration sent back from the aquarium gives its copy back to stock; a display copy gives nothing.
TEST(DecoInvenTest, DecorationSentBackReturnsItsCopy) {
    eng::LogCapture::instance().setEchoToStderr(false);
    testkit::World world;
    for (const eWHERE_ADD_CREATURE where : {eWHERE_ADD_CREATURE_AQUARIUM, eWHERE_ADD_CREATURE_SHOW}) {
        SCOPED_TRACE(int(where));
        tagAQUARIUMDECODATA record;
        record.nSpine = 1;
        record.fScale = 1.f;
        // fnGotoInven is given no theme, so the copy is placed under the user's current one for
        // the lookup to match.
        const eAQUARIUM_THEME theme = GameUserData::getShareGameUserData()->getAquariumTheme();
        placeCopy(record, 0, int(theme), {120.f, 40.f});
        tagAQUARIUMBGDATA floor;
        floor.vecAllDeco.push_back(std::make_unique<tagAQUARIUMBGCELLDATA>());
        eng::Sprite* picture = eng::Sprite::create();
        world.scene()->addChild(picture);
        floor.vecAllDeco[0]->m_pSprite.reset(picture);
        auto* deco = new DecoBase();
        // Both rounds enter the same way, at the spot of the placed copy; they differ only in the
        // argument of the return below.
        ASSERT_TRUE(deco->fnInit(&floor, &record, {120.f, 40.f}, eAQUARIUM_COLOR_KIND_01, eWHERE_ADD_CREATURE_LOAD));
        deco->fnGotoInven(where);
        const bool back = where == eWHERE_ADD_CREATURE_AQUARIUM;
        EXPECT_EQ(record.arrCell[0].nCount, back ? 1 : 0);
        // For the display round the copy must still be in place, as well as the stock being
        // unchanged.
        EXPECT_EQ(record.arrCell[0].vecObject.size(), back ? 0u : 1u);
    }
}

}  // namespace
