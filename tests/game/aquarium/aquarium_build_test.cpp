// Building a theme: the floor cells with their triangles and layers, the backdrop's light stripes, theme 1's
// bubbles, and what the scene releases when it goes.
#include <gtest/gtest.h>

#include <cmath>

#include "game/aquarium/aquarium_fixture.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "support/world.h"

namespace {

using aquatest::AquariumTest;

// Lays theme pictures and tables into the fixture's content root, enters the aquarium and reads
// the built scene back: cell sprites and their children, floor triangles, stripe rows, bubbles and
// the loaded sprite sheets. Whatever a test changes in the files must be written before the scene
// is built, since the build works from them. The release tests also need a world step after the
// scene is removed, because its last reference is dropped only then.
eng::Sprite* cellSprite(tagAQUARIUMBGDATA* theme, size_t i = 0) { return theme->vecAllDeco[i]->m_pSprite.get(); }

struct Layer {
    float x, y;
    int z;
};

// The cell's children that came from the theme sheet, by their z-order and place.
std::vector<Layer> layersOf(const eng::Node* cell) {
    // The type name is compared as exact text, so a child that reports any other name is left out,
    // even if its class derives from Sprite.
    std::vector<Layer> out;
    for (const eng::Node* child : cell->getChildren())
        if (std::string(child->typeName()) == "Sprite")
            out.push_back({child->getPosition().x, child->getPosition().y, child->getLocalZOrder()});
    return out;
}

}  // namespace

TEST_F(AquariumTest, ACellIsTheFullPictureAtTheVisibleOriginWithItsFloorTriangles) {
    Aquarium* aquarium = enter(1);
    ASSERT_NE(aquarium, nullptr);
    tagAQUARIUMBGCELLDATA& cell = *theme(1)->vecAllDeco[0];
    eng::Sprite* sprite = cell.m_pSprite.get();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), aquarium);
    EXPECT_EQ(sprite->getLocalZOrder(), 1);  // its index
    EXPECT_EQ(sprite->getContentSize(), eng::Size(720.f, 1280.f));
    // With the anchor at the lower left corner, the position checked next is where that corner of
    // the picture lies.
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    EXPECT_EQ(sprite->getPosition(), eng::Director::getInstance()->getVisibleOrigin());
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.f);
    // The opaque band is the floor: triangles in the sprite's own space, up to about the band's top.
    ASSERT_FALSE(cell.m_vecFloorArea.empty());
    // Three indices make one triangle, so this shows that the whole polygon of the sprite went
    // into the floor area.
    EXPECT_EQ(cell.m_vecFloorArea.size() * 3, sprite->getPolygonInfo().indices.size());
    for (const tagTRIAGLEVERTEX& triangle : cell.m_vecFloorArea) EXPECT_EQ(triangle.points.size(), 3u);
    // The outline need not follow the band to the exact pixel, hence the slack of 2 units on all
    // four bounds.
    EXPECT_NEAR(cell.m_BoundsMax.y, float(aquatest::kFloorBand), 2.f);
    EXPECT_NEAR(cell.m_BoundsMin.y, 0.f, 2.f);
    EXPECT_NEAR(cell.m_BoundsMin.x, 0.f, 2.f);
    EXPECT_NEAR(cell.m_BoundsMax.x, 720.f, 2.f);
    EXPECT_FLOAT_EQ(aquarium->fnFloorTop(), cell.m_BoundsMax.y);
}

TEST_F(AquariumTest, TrianglesComeFromWholeIndexTriplesAndWidenTheBounds) {
    world.writePng("img/cell.png", 100, 100);
    tagAQUARIUMBGCELLDATA cell;
    eng::PolygonInfo polygon;
    polygon.vertices = {{10, 20}, {90, 20}, {50, 80}, {5, 95}, {0, 0}};
    // Seven indices give 7 / 3 = 2 whole triples: (0, 1, 2) and (2, 3, 4). The polygon is made by
    // hand so that the points and bounds can be checked exactly.
    polygon.indices = {0, 1, 2, 2, 3, 4, 1};  // the seventh index makes no triangle
    polygon.rect = eng::Rect(0, 0, 100, 100);
    cell.m_pSprite.reset(eng::Sprite::create(polygon, (world.contentRoot() / "img/cell.png").string()));
    ASSERT_NE(cell.m_pSprite.get(), nullptr);
    cell.fnCreateDecoArea(false);
    ASSERT_EQ(cell.m_vecFloorArea.size(), 2u);
    EXPECT_EQ(cell.m_vecFloorArea[1].points, (std::vector<eng::Vec2>{{50, 80}, {5, 95}, {0, 0}}));
    // Both corners combine different vertices' extremes where needed: the maximum takes x = 90
    // from vertex 1 and y = 95 from vertex 3, while vertex 4 alone gives the minimum.
    EXPECT_EQ(cell.m_BoundsMin, eng::Vec2(0.f, 0.f));
    EXPECT_EQ(cell.m_BoundsMax, eng::Vec2(90.f, 95.f));
    // A second fill describes the picture again instead of adding to the first.
    cell.fnCreateDecoArea(false);
    EXPECT_EQ(cell.m_vecFloorArea.size(), 2u);
}

TEST_F(AquariumTest, ACellWithoutOpaquePixelsHasNoFloorAndDepthStaysAtTheFront) {
    aquatest::writeTheme(world, 2);
    aquatest::writeCell(world, 2, 1, 0);
    Aquarium* aquarium = enter(2, false);
    tagAQUARIUMBGCELLDATA& cell = *theme(2)->vecAllDeco[0];
    ASSERT_NE(cell.m_pSprite.get(), nullptr);
    EXPECT_TRUE(cell.m_vecFloorArea.empty());
    // With no triangle to widen them the bounds keep these values, the minimum above the maximum.
    // Code that works from the bounds has to allow for this inverted pair.
    EXPECT_EQ(cell.m_BoundsMin, eng::Vec2(10000.f, 10000.f));
    EXPECT_EQ(cell.m_BoundsMax, eng::Vec2(0.f, 0.f));
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, eAQUARIUM_COLOR_KIND(1), {300.f, 100.f},
                                        eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, eAQUARIUM_COLOR_KIND(1), eAQUARIUM_FISH_SIZE_KIND(1),
                                        eWHERE_ADD_CREATURE_LOAD));
    open();
    world.step();
    // There is no floor height to derive a depth from, so the decoration and the fish below both
    // end up at z-order 100.
    EXPECT_EQ(aquarium->getDecoList()[0]->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(aquarium->getDecoList()[0]->getScale(), 0.5f);
    EXPECT_EQ(aquarium->getFishList()[0]->getLocalZOrder(), 100);
}

TEST_F(AquariumTest, TheThemeLayersLieOnEveryCellByTheTable) {
    enter(3);
    // The comparison goes by child order, so this list fixes the sequence of the layers as well as
    // their places.
    const std::vector<Layer> expected = {{0, 0, -1}, {0, 0, -1}, {0, 240, 77}, {720, 225, 80}, {0, 0, 10000}};
    for (tagAQUARIUMBGCELLDATA* cell : {theme(3)->vecAllDeco[0].get(), theme(3)->vecDecoPart[0].get()}) {
        SCOPED_TRACE(cell->nKind);
        ASSERT_NE(cell->m_pSprite.get(), nullptr);
        const std::vector<Layer> layers = layersOf(cell->m_pSprite.get());
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(layers.size(), expected.size());
        for (size_t i = 0; i < layers.size(); ++i) {
            EXPECT_FLOAT_EQ(layers[i].x, expected[i].x);
            EXPECT_FLOAT_EQ(layers[i].y, expected[i].y);
            EXPECT_EQ(layers[i].z, expected[i].z);
        }
    }
    EXPECT_EQ(theme(3)->vecDecoPart[0]->m_pSprite.get()->getLocalZOrder(), 2);
}

TEST_F(AquariumTest, AMissingLayerIsSkipped) {
    aquatest::writeTheme(world, 4);
    aquatest::writeThemeSheet(world, 4, "04_theme_04.png");
    enter(4, false);
    const std::vector<Layer> layers = layersOf(cellSprite(theme(4)));
    ASSERT_EQ(layers.size(), 4u);
    // Four of the five layers are still there, and the one that is gone is the layer at z-order
    // 77; a missing picture does not stop the layers after it.
    for (const Layer& layer : layers) EXPECT_NE(layer.z, 77);
}

TEST_F(AquariumTest, TheBackdropCarriesSixStripeRowsAlongTheLight) {
    Aquarium* aquarium = enter(1);
    eng::Sprite* backdrop = aquarium->getEffectContainer();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getParent(), aquarium);
    // The 72 x 128 picture is stretched to the scene.
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), 10.f);
    EXPECT_FLOAT_EQ(backdrop->getScaleY(), 10.f);
    std::vector<float> rows;
    for (const eng::Node* child : backdrop->getChildren()) {
        if (std::string(child->typeName()) != "Node") continue;
        rows.push_back(child->getPositionY());
        EXPECT_FLOAT_EQ(child->getPositionX(), -50.f);
        // The angle is atan(306 / 720), from the same slope as the copy count below: its length is
        // about 782.3, and 1.5 * 782.3 / 200 + 2 = 7.87 is cut to 7 copies.
        EXPECT_NEAR(child->getRotation(), 23.03f, 0.01f);
        // 1.5 times the slope's length, 200 units per copy plus two.
        EXPECT_EQ(child->getChildrenCount(), size_t(1.5 * std::hypot(720.0, 306.0) / 200 + 2));
        // An opacity of 51 is a fifth of 255.
        EXPECT_EQ(child->getChildren()[0]->getOpacity(), 51);
        EXPECT_EQ(child->getChildren()[0]->getNumberOfRunningActions(), 1u);
    }
    // Two groups of three rows, 60 units apart within a group, compared in the order the rows were
    // added to the backdrop's children.
    EXPECT_EQ(rows, (std::vector<float>{1251, 1191, 1131, 758, 698, 638}));
}

TEST_F(AquariumTest, OnlyThemeOneRaisesItsTwentyBubbles) {
    Aquarium* one = enter(1);
    size_t bubbles = 0;
    for (eng::Sprite* bubble : one->getBubbles()) {
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getParent(), one);
        EXPECT_GT(bubble->getNumberOfRunningActions(), 0u);
        ++bubbles;
    }
    EXPECT_EQ(bubbles, 20u);
    // After a theme change: leaving the aquarium change removes the scene; the aquarium builds the new one.
    GameUserData::getShareGameUserData()->fnAuariumThemeChange(eAQUARIUM_THEME_05);
    // Theme 5's files have to be in place before the state changes below, which build its scene.
    aquatest::writeTheme(world, 5);
    hub->fnChangeState(eGAME_STATE_AQUARIUM_CHANGE);
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    Aquarium* five = hub->getAquarium();
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->getBuiltTheme(), eAQUARIUM_THEME_05);
    // In this theme any slot in the list is null, so code that walks the bubbles must test each
    // one.
    for (eng::Sprite* bubble : five->getBubbles()) EXPECT_EQ(bubble, nullptr);
}

TEST_F(AquariumTest, OnlyThemeTwosSheetIsReleasedWithTheScene) {
    struct Case {
        int theme;
        const char* plist;
        bool kept;
    } const cases[] = {{2, "img/aquarium/theme/02_theme/02_theme.plist", false},
                       {3, "img/aquarium/theme/03_theme/03_theme.plist", true},
                       {1, "img/aquarium/theme/01_theme/01_theme_01.plist", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        enter(c.theme);
        EXPECT_TRUE(aquatest::frameLoaded(c.plist));
        EXPECT_TRUE(aquatest::frameLoaded("img/aquarium/theme/light.plist"));
        hub->fnChangeState(eGAME_STATE_DATA_LOAD);
        // The scene's deferred release happens in this step; the sheet check below would come too
        // early without it.
        world.step();
        EXPECT_EQ(hub->getAquarium(), nullptr);
        EXPECT_EQ(aquatest::frameLoaded(c.plist), c.kept);
        EXPECT_TRUE(aquatest::frameLoaded("img/aquarium/theme/light.plist"));
    }
}

// A cloud reload drops the theme records while something still holds the scene: its end reads none of them.
TEST_F(AquariumTest, ATheme2SceneOutlivingACloudReloadStillReleasesItsSheet) {
    Aquarium* aquarium = enter(2);
    ASSERT_NE(aquarium, nullptr);
    // This extra reference keeps the scene alive through the reload, so that its destructor runs
    // after the theme records are gone.
    aquarium->retain();
    hub->fnCloudLoadGameReload(false);
    EXPECT_EQ(hub->getAquarium(), nullptr);
    EXPECT_EQ(GameData::sm_pGameData, nullptr);
    // The sheet is still loaded here because the scene that releases it has not ended yet.
    EXPECT_TRUE(aquatest::frameLoaded("img/aquarium/theme/02_theme/02_theme.plist"));
    world.step();  // the removal's deferred release
    // Only the test's own reference may be left; otherwise the release below would not end the
    // scene and the last check would mean nothing.
    ASSERT_EQ(aquarium->getReferenceCount(), 1u);
    aquarium->release();
    EXPECT_FALSE(aquatest::frameLoaded("img/aquarium/theme/02_theme/02_theme.plist"));
}

TEST_F(AquariumTest, WithoutAThemeRecordTheLoadersRefuseAndTheTickSkipsWhatNeedsIt) {
    // The table has its header row and no themes, so the scene is built without a theme record.
    world.writeContent("data/aquarium_theme.csv",
                       "index,limitlevel,title,limitcountfish,limitcountdeco,popup_img,AllDeco,DecoPart,DecoInitPosX,"
                       "DecoInitPosY\r\n");
    Aquarium* aquarium = enter(1);
    ASSERT_NE(aquarium, nullptr);
    EXPECT_EQ(aquarium->getThemeData(), nullptr);
    EXPECT_EQ(aquarium->fnFirstCellSprite(), nullptr);
    // Emptying the log first ties the two messages below to the loader calls and not to the build.
    world.clearLog();
    EXPECT_FALSE(aquarium->fnFishLoading(&records.fish, eAQUARIUM_COLOR_KIND(1), eAQUARIUM_FISH_SIZE_KIND(1),
                                         eWHERE_ADD_CREATURE_BUY));
    EXPECT_FALSE(aquarium->fnDecoLoading(&records.deco, eAQUARIUM_COLOR_KIND(1), {}, eWHERE_ADD_CREATURE_LOAD));
    EXPECT_TRUE(world.logged("### aquarium fish loading without a theme cell ###"));
    EXPECT_TRUE(world.logged("### aquarium deco loading without a theme cell ###"));
    EXPECT_TRUE(aquarium->getFishList().empty());
    // Finger bubbles are switched on so that the ticks below also run that part without a theme
    // cell.
    aquarium->setFingerBubbles(true, {100.f, 100.f});
    open();
    world.runFor(1.0);
    EXPECT_TRUE(aquarium->getDecoList().empty());
}
