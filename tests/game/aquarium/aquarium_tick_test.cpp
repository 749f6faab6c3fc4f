// The aquarium's frame: inert in the title and until the greeting, depth in single precision, the dimmer
// outside the aquarium, the frame-rate check and the camera chain after a zoom target's burst.
#include <gtest/gtest.h>

#include "aquarium/aquarium_depth_rules.h"
#include "aquarium/panel/game_aquarium_ui.h"
#include "game/aquarium/aquarium_fixture.h"
#include "core/game_ui_mgr.h"
#include "engine/action_interval.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using aquatest::AquariumTest;

constexpr auto kColour = eAQUARIUM_COLOR_KIND(1);
constexpr auto kSize = eAQUARIUM_FISH_SIZE_KIND(1);

bool popupOpen() { return !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty(); }

}  // namespace

TEST_F(AquariumTest, TheTitleLeavesTheSceneInert) {
    aquatest::writeTheme(world, 1);
    goThrough({eGAME_STATE_DATA_LOAD, eGAME_STATE_TITLE});
    Aquarium* aquarium = hub->getAquarium();
    ASSERT_NE(aquarium, nullptr);
    world.runFor(1.0);
    EXPECT_FALSE(hub->getAppStart());
    EXPECT_FALSE(aquarium->getDimmer()->isVisible());
    for (eng::Sprite* ray : aquarium->getRaysA()) EXPECT_EQ(ray->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(aquarium->getFrameRateSampler().getAccumulator(), 0.f);
}

TEST_F(AquariumTest, BeforeTheGreetingOnlyTheRequestIsMadeOnceNoPopupCoversTheAquarium) {
    Aquarium* aquarium = enter(1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    FishBase* fish = aquarium->getFishList()[0];
    fish->setPosition({100.f, 100.f});
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupTextPopup("title", "text");
    ASSERT_TRUE(popupOpen());
    world.runFor(0.5);
    EXPECT_FALSE(hub->getAppStart());
    EXPECT_EQ(fish->getLocalZOrder(), 0);  // no depth yet: nothing moves
    EXPECT_EQ(aquarium->getRaysA()[0]->getNumberOfRunningActions(), 0u);
    GamePopupMgr::getShareGamePopupMgr()->fnAllClosePopup();
    ASSERT_FALSE(popupOpen());
    // The frame that asks for the greeting does nothing else; the next ones run the scene.
    world.step();
    EXPECT_TRUE(hub->getAppStart());
    EXPECT_EQ(fish->getLocalZOrder(), 0);
    EXPECT_EQ(aquarium->getRaysA()[0]->getNumberOfRunningActions(), 0u);
    world.step();
    EXPECT_GT(fish->getLocalZOrder(), 0);
    EXPECT_EQ(aquarium->getRaysA()[0]->getNumberOfRunningActions(), 1u);
}

TEST_F(AquariumTest, DepthInSinglePrecisionOverwritesASelectionAndSparesBusyOrHangingDecorations) {
    Aquarium* aquarium = enter(1);
    const float top = aquarium->fnFloorTop();
    ASSERT_GT(top, 0.f);
    for (tagAQUARIUMDECODATA* record : {&records.deco, &records.deco, &records.hangingDeco})
        ASSERT_TRUE(aquarium->fnDecoLoading(record, kColour, {200.f, top}, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    DecoBase* floor = aquarium->getDecoList()[0];
    DecoBase* busy = aquarium->getDecoList()[1];
    DecoBase* hung = aquarium->getDecoList()[2];
    busy->setScale(0.5f);  // what the tick would change, were the decoration not busy
    busy->runAction(eng::DelayTime::create(10.f));
    const int hungZ = hung->getLocalZOrder();
    FishBase* fish = aquarium->getFishList()[0];
    FishBase* visiting = aquarium->getFishList()[1];
    fish->setPosition({300.f, top / 2.f});
    visiting->setPosition({300.f, top / 2.f});
    visiting->setEMotion(eMOTION_LIST_TREASURE);
    fish->fnUIVIsible(true);
    aquarium->setSelectFish(fish);
    fish->setFishState(eFISH_STATE_SELECT);
    ASSERT_EQ(fish->getLocalZOrder(), CreatureBase::kSelectedZOrder);
    open();
    // At the floor top: 0.7 of the record scale and z-order 70, as single precision gives it.
    EXPECT_FLOAT_EQ(floor->getScale(), 0.5f * 0.7f);
    EXPECT_EQ(floor->getLocalZOrder(), 70);
    EXPECT_FLOAT_EQ(busy->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(hung->getScale(), 0.5f);
    EXPECT_EQ(hung->getLocalZOrder(), hungZ);
    // Half way down the floor, measured at the fish's lower edge (its origin in the world): about 0.85.
    const float edgeY = fish->convertToWorldSpace({0.f, 0.f}).y;
    const float edgeRatio = (1.f - edgeY / top) * 0.3f + 0.7f;
    EXPECT_EQ(fish->getLocalZOrder(), int(0.8f * edgeRatio / 0.8f * 100.f));
    EXPECT_NEAR(fish->getLocalZOrder(), 85, 5);
    EXPECT_FLOAT_EQ(fish->getScale(), 0.8f);
    EXPECT_EQ(visiting->getLocalZOrder(), 0);
    // Above the floor top the fish's own scale against its record's decides.
    fish->setPosition({300.f, top + 100.f});
    world.step();
    EXPECT_EQ(fish->getLocalZOrder(), 100);
}

// Depth is set again every frame, and setting a z-order puts a node behind its equals: a node that has since
// arrived at the same z ends up in front of the creatures, who keep their own order.
TEST_F(AquariumTest, CreaturesAtAnUnchangedDepthStillGoBehindANewcomerOfEqualZ) {
    Aquarium* aquarium = enter(1);
    const float top = aquarium->fnFloorTop();
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {200.f, top}, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {300.f, top}, eWHERE_ADD_CREATURE_LOAD));
    open();
    const eng::Node* first = aquarium->getDecoList()[0];
    const eng::Node* second = aquarium->getDecoList()[1];
    ASSERT_EQ(first->getLocalZOrder(), 70);
    ASSERT_EQ(second->getLocalZOrder(), 70);
    eng::Node* parent = first->getParent();
    eng::Node* newcomer = eng::Node::create();
    const auto order = [&] {
        std::vector<const eng::Node*> seen;
        for (const eng::Node* child : parent->getChildren())
            if (child == first || child == second || child == newcomer) seen.push_back(child);
        return seen;
    };
    EXPECT_EQ(order(), (std::vector<const eng::Node*>{first, second}));
    parent->addChild(newcomer, 70);
    ASSERT_EQ(order(), (std::vector<const eng::Node*>{first, second, newcomer}));
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        world.step();
        EXPECT_EQ(order(), (std::vector<const eng::Node*>{newcomer, first, second}));
    }
}

TEST_F(AquariumTest, EachFishsDepthIsItsOwnWorldHeightUnderATurnedScaledAndMovedAquarium) {
    Aquarium* aquarium = enter(1);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    const float top = aquarium->fnFloorTop();
    ASSERT_GT(top, 0.f);
    // Every level above the fish has its own transform, so the world height takes each of them.
    aquarium->setScale(1.37f);
    aquarium->setRotation(3.3f);
    aquarium->setPosition({-41.3f, 17.9f});
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    cell->setPosition({3.7f, -11.1f});
    cell->setRotation(-1.9f);
    const std::vector<FishBase*> fish = aquarium->getFishList();
    // One fish out of the cell, as on its way to the inventory: it is measured where it is.
    eng::RefPtr<FishBase> moved(fish[2]);
    fish[2]->removeFromParentAndCleanup(false);
    aquarium->addChild(fish[2]);
    open();
    for (float y = top * 0.05f; y < top; y += top * 0.0371f) {
        SCOPED_TRACE(y);
        // Read before the frame: the fish start their moves after the depth and step them in the same frame.
        std::vector<int> expected;
        for (size_t i = 0; i < fish.size(); ++i) {
            FishBase* f = fish[i];
            f->setPosition({120.f + 170.f * float(i), y + float(i)});
            expected.push_back(lumareef::fnAquariumFishZOrder(f->getPositionY(), f->convertToWorldSpace({0.f, 0.f}).y,
                                                              top, f->getFishData()->fScale, f->getScale()));
        }
        world.step();
        for (size_t i = 0; i < fish.size(); ++i) EXPECT_EQ(fish[i]->getLocalZOrder(), expected[i]) << i;
    }
}

TEST_F(AquariumTest, OutsideTheAquariumTheDimmerShowsAndNoInfoPanel) {
    Aquarium* aquarium = enter(1);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    ASSERT_TRUE(aquarium->fnDecoLoading(&records.deco, kColour, {}, eWHERE_ADD_CREATURE_LOAD));
    open();
    eng::Sprite* dimmer = aquarium->getDimmer();
    ASSERT_NE(dimmer, nullptr);
    EXPECT_FALSE(dimmer->isVisible());
    EXPECT_EQ(dimmer->getLocalZOrder(), Aquarium::kDimmerZOrder);
    EXPECT_EQ(dimmer->getColor(), eng::Color3B(51, 51, 51));
    EXPECT_EQ(dimmer->getOpacity(), 25);
    EXPECT_EQ(dimmer->getContentSize(), aquarium->getContentSize());
    aquarium->getDecoList()[0]->fnUIVIsible(true);
    aquarium->fnFirstCellSprite()->setVisible(false);
    hub->fnChangeState(eGAME_STATE_CONGRATS);
    world.step();
    EXPECT_TRUE(dimmer->isVisible());
    EXPECT_FALSE(aquarium->getDecoList()[0]->fnGetUIVisible());
    EXPECT_TRUE(aquarium->fnFirstCellSprite()->isVisible());
    hub->fnChangeState(eGAME_STATE_VIEW_CHANGE);
    world.step();
    EXPECT_FALSE(dimmer->isVisible());
}

TEST_F(AquariumTest, TheFrameRateCheckKeepsOrDropsTheWaterEffectsOnceForTheScene) {
    struct Case {
        const char* name;
        double dt;
        bool dropped;
    } const cases[] = {{"64 frames a second", 1.0 / 64, false}, {"16 frames a second", 1.0 / 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aquarium* aquarium = enter(1);
        open();
        ASSERT_FALSE(aquarium->getWaterEffects().empty());
        world.setFrameDt(c.dt);
        world.runFor(9.0);
        EXPECT_FALSE(aquarium->getEffectsMeasured());
        world.runFor(3.0);
        EXPECT_TRUE(aquarium->getEffectsMeasured());
        EXPECT_EQ(aquarium->getWaterEffects().empty(), c.dropped);
        EXPECT_EQ(aquarium->getRaysA().empty(), c.dropped);
        EXPECT_EQ(aquarium->getWaveGrid() == nullptr, c.dropped);
        EXPECT_TRUE(aquarium->getFrameRateSampler().getSamples().empty());
        world.setFrameDt(1.0 / 64);
    }
}

TEST_F(AquariumTest, ASceneWithoutWaterEffectsNeverSamples) {
    aquatest::writeTheme(world, 1);
    world.writeContent("img/aquarium/theme/light.plist", "");
    world.writeContent("img/aquarium/theme/inwater.plist", "");
    Aquarium* aquarium = enter(1, false);
    ASSERT_TRUE(aquarium->getWaterEffects().empty());
    open();
    world.runFor(2.0);
    EXPECT_FALSE(aquarium->getEffectsMeasured());
    EXPECT_FLOAT_EQ(aquarium->getFrameRateSampler().getAccumulator(), 0.f);
}

TEST_F(AquariumTest, AZoomTargetsBurstShowsThePanelAfterAQuarterPastOneSecondAndMovesTheTutorialOn) {
    Aquarium* aquarium = enter(1);
    open();
    // Without a zoom target a burst changes nothing.
    aquarium->fnZoomInCameraNextStep();
    EXPECT_EQ(aquarium->getZoominAction(), 0);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.quickFish, kColour, kSize, eWHERE_ADD_CREATURE_BUY));
    ASSERT_EQ(aquarium->getZoomTargetFish(), aquarium->getFishList()[0]);
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    ui->fnGameAquariumUIVIew(false);
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", eTUTORIAL_NUM_FATHER_FISH);
    GameTutorialMgr::fnStoredStepChanged();
    GameTutorialMgr::getShareGameTutorialMgr()->fnNextTutorial(eTUTORIAL_NUM_FATHER_FISH);
    aquarium->fnZoomInCameraNextStep();
    world.runFor(1.25);
    EXPECT_FALSE(ui->getGameAquariumUI()->isVisible());
    EXPECT_EQ(aquarium->getZoominAction(), 2);
    world.step(2);
    EXPECT_TRUE(ui->getGameAquariumUI()->isVisible());
    EXPECT_EQ(aquarium->getZoominAction(), 0);
    EXPECT_EQ(aquarium->getZoomTargetFish(), nullptr);
    EXPECT_EQ(GameTutorialMgr::getShareGameTutorialMgr()->getTutorialNum(), eTUTORIAL_NUM_ZOOM_TALK);
    EXPECT_EQ(aquarium->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
}

// On a screen of another aspect the cell is scaled and shifted: a fish's depth mixes its world height with the
// floor top of the cell's own space.
class AquariumOtherScreenTest : public ::testing::Test {
protected:
    testkit::World world{{.frameSize = {720.f, 1440.f}}};
};

TEST_F(AquariumOtherScreenTest, AFishsDepthReadsItsWorldHeightAgainstTheCellsFloorTop) {
    eng::LogCapture::instance().setEchoToStderr(false);
    aquatest::writeThemeTable(world);
    aquatest::writeTheme(world, 1);
    GameBase* hub = GameBase::getShareGameBase();
    world.scene()->addChild(hub);
    auto* aquarium = new Aquarium();
    aquarium->fnInit();
    hub->addChild(aquarium);
    eng::Sprite* cell = aquarium->fnFirstCellSprite();
    ASSERT_NE(cell, nullptr);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    ASSERT_FLOAT_EQ(visible.width, 640.f);
    EXPECT_FLOAT_EQ(cell->getScale(), 640.f / 720.f);
    aquatest::Records records;
    fishtest::writeFishAssets(world, records.fish);
    ASSERT_TRUE(aquarium->fnFishLoading(&records.fish, kColour, kSize, eWHERE_ADD_CREATURE_LOAD));
    FishBase* fish = aquarium->getFishList()[0];
    const float top = aquarium->fnFloorTop();
    fish->setPosition({300.f, top / 2.f});
    hub->setAppStart(true);
    aquarium->fnTick(1.f / 64.f);
    const float worldY = fish->convertToWorldSpace({0.f, 0.f}).y;
    EXPECT_NE(worldY, top / 2.f);
    const float ratio = (1.f - worldY / top) * 0.3f + 0.7f;
    const float percent = 0.8f * ratio / 0.8f * 100.f;
    EXPECT_EQ(fish->getLocalZOrder(), int(percent));
    EXPECT_NE(fish->getLocalZOrder(), 85);  // what the cell's own height would give
    hub->removeFromParentAndCleanup(true);
}
