// The aquarium panel's node tree: where each control stands, its drawing order and picture, what the language,
// the running event and a short screen change, and where the anchor queries point with and without their nodes.
#include <gtest/gtest.h>

#include <string>

#include "core/game_label_mgr.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "game/aquarium/game_aquarium_ui_fixture.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"

namespace {

using paneltest::PanelTest;

class AquariumPanelTreeTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        paneltest::writePanelSheet(world);
    }
};

TEST_F(AquariumPanelTreeTest, EveryControlStandsAtItsDesignPointWithItsOrderAndPicture) {
    build();
    const GameAquariumUI::Nodes& n = nodes();
    struct Case {
        const char* name;
        const eng::Node* node;
        eng::Vec2 at;  // world point of the node's position
        int z;         // local z-order
        eng::Size size;
    };
    // The icon bar (700 wide) is centred at x 360: its left edge is at 10.
    const Case cases[] = {
        {"coin bar", n.coinBar, {360.f, 1190.f}, 3, {180.f, 50.f}},
        {"event-coin bar", n.eventCoinBar, {360.f, 1190.f}, 3, {180.f, 50.f}},
        {"coin icon", n.coinIcon, {360.f - 90.f + 49.f, 1190.f}, 0, {35.f, 35.f}},
        {"theme button", n.themeBtn, {10.f + 64.f, 1190.f}, 0, {56.f, 48.f}},
        {"option button", n.optionBtn, {10.f + 130.f, 1190.f}, 0, {56.f, 48.f}},
        {"experience bar", n.expBtn, {10.f + 486.f, 1190.f}, 0, {200.f, 34.f}},
        {"level badge", n.levelBadge, {10.f + 486.f - 10.f, 1190.f + 2.f}, 13, {32.f, 32.f}},
        {"experience gauge", n.expGauge, {10.f + 486.f + 100.f, 1190.f + 1.f}, 10, {190.f, 24.f}},
        {"news", n.newsBtn, {670.f, 1105.f}, 0, {76.f, 76.f}},
        {"achievement", n.achievementBtn, {670.f, 1019.f}, 0, {76.f, 76.f}},
        {"roulette", n.rouletteBtn, {50.f, 1019.f}, 0, {76.f, 76.f}},
        {"daily mission", n.dailyBtn, {50.f, 923.f}, 0, {70.f, 70.f}},
        {"feed", n.feedBtn, {670.f, 993.f}, 0, {90.f, 90.f}},
        {"food gauge", n.foodGauge, {670.f, 993.f}, 0, {70.f, 70.f}},
        {"feed timer", n.feedTimerLabel, {670.f, 993.f - 45.f - 12.f}, 0, {}},
        {"food decoration", n.foodDeco, {670.f, 993.f - 45.f - 25.f}, 0, {90.f, 24.f}},
        {"skip", n.skipBtn, {690.f - 75.f, 1100.f}, 0, {150.f, 50.f}},
        {"aquarium list", n.aquariumBtn, {38.f + 70.f, 131.f}, 0, {140.f, 140.f}},
        {"play", n.gameBtn, {690.f - 75.f, 131.f}, 0, {150.f, 140.f}},
        {"dimmer", n.dimmer, {0.f, 0.f}, 2, {720.f, 1280.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.node, nullptr);
        const eng::Vec2 at = paneltest::PanelTest::worldAt(c.node);
        EXPECT_NEAR(at.x, c.at.x, 0.01f);
        EXPECT_NEAR(at.y, c.at.y, 0.01f);
        EXPECT_EQ(c.node->getLocalZOrder(), c.z);
        if (c.size.width > 0.f) {
            EXPECT_EQ(c.node->getContentSize(), c.size);
        }
    }
    // Hidden until the tick chooses: the other currency bars, the dimmer and the skip button.
    EXPECT_TRUE(n.coinBar->isVisible());
    EXPECT_FALSE(n.eventCoinBar->isVisible());
    EXPECT_FALSE(n.dimmer->isVisible());
    EXPECT_FALSE(n.skipBtn->isVisible());
    EXPECT_EQ(n.skipBtn->getTitleText(), "Skip");
    EXPECT_EQ(n.dimmer->getOpacity(), 178);
    // The bottom buttons and their red dots draw above the rest.
    EXPECT_EQ(n.aquariumBtn->getGlobalZOrder(), 2.f);
    EXPECT_EQ(n.gameBtn->getGlobalZOrder(), 2.f);
    EXPECT_EQ(n.aquariumRedDot->getGlobalZOrder(), 3.f);
    EXPECT_EQ(n.gameRedDot->getGlobalZOrder(), 3.f);
    // The level shows as a plain number once built; the gauges start where their pictures say.
    EXPECT_EQ(n.levelLabel->getString(), "1");
    EXPECT_FLOAT_EQ(n.foodGauge->getPercentage(), 50.f);
    // The tutorial and the guides know the buttons they point at.
    EXPECT_EQ(GameTutorialMgr::getShareGameTutorialMgr()->getAquariumBtn(), n.aquariumBtn);
    EXPECT_EQ(GameTutorialMgr::getShareGameTutorialMgr()->getGameBtn(), n.gameBtn);
    EXPECT_EQ(GameTutorialMgr::getShareGameTutorialMgr()->getAquariumCoinBG(), n.coinBar);
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->getGameBtn(), n.gameBtn);
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->getFeedBtn(), n.feedBtn);
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->getAquariumBtn(), n.aquariumBtn);
}

TEST_F(AquariumPanelTreeTest, JapaneseTakesTheJapaneseBottomPictures) {
    GameData::getShareGameData();  // chooses the device language first
    GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage("ja");
    build();
    EXPECT_EQ(nodes().aquariumBtn->getContentSize(), eng::Size(150.f, 140.f));
    EXPECT_EQ(nodes().gameBtn->getContentSize(), eng::Size(160.f, 140.f));
    // The play button's right edge stays at design x 690.
    EXPECT_NEAR(worldAt(nodes().gameBtn).x, 690.f - 80.f, 0.01f);
}

TEST_F(AquariumPanelTreeTest, TheEventAtBuildDecidesTheFixedTermBarAndTheDailyPicture) {
    struct Case {
        const char* name;
        int kind;  // 0: no event
        int skin;
        bool fixedTermBar;
        float labelX;  // of the fixed-term label, share of the bar's width
        float iconRight;
        eng::Size dailySize;
    };
    const Case cases[] = {
        {"no event", 0, 0, false, 0.f, 0.f, {70.f, 70.f}},
        {"skin 1: ghost", 1, 1, true, 0.5f, 49.f, {80.f, 80.f}},
        {"skin 5: mistletoe", 1, 5, true, 0.5f, 49.f, {84.f, 84.f}},
        {"word event, skin 11", 2, 11, true, 0.58f, 65.f, {84.f, 84.f}},
        {"skin 12 has no skin picture", 1, 12, true, 0.5f, 49.f, {70.f, 70.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind != 0) paneltest::writePanelEvent(world, c.kind, c.skin);
        GameData::fnClassDestroy();  // the event table is read again
        if (panel != nullptr) panel->removeFromParentAndCleanup(true);
        build();
        const GameAquariumUI::Nodes& n = nodes();
        EXPECT_EQ(n.dailyBtn->getContentSize(), c.dailySize);
        ASSERT_EQ(n.fixedTermBar != nullptr, c.fixedTermBar);
        if (!c.fixedTermBar) continue;
        EXPECT_FALSE(n.fixedTermBar->isVisible());
        EXPECT_FLOAT_EQ(n.fixedTermLabel->getPosition().x, 180.f * c.labelX);
        EXPECT_FLOAT_EQ(n.fixedTermIcon->getPosition().x, c.iconRight);
        EXPECT_FLOAT_EQ(n.fixedTermIcon->getScale(), 38.f / 64.f);
    }
}

TEST_F(AquariumPanelTreeTest, AnEventStartingLaterChangesNothingAndAReloadLeavesWhatThePanelKept) {
    build();
    paneltest::writePanelEvent(world, 1, 1);
    GameData::fnClassDestroy();  // a cloud reload frees every record
    ASSERT_NE(GameData::getShareGameData()->fnGetCurrentEventInfo(), nullptr);
    panel->fnCoinOrEventCoin(eCREATURE_SHOP_OPEN_FIXED_TERM);
    EXPECT_EQ(nodes().fixedTermBar, nullptr);
    EXPECT_FALSE(nodes().coinBar->isVisible());
    EXPECT_FALSE(nodes().eventCoinBar->isVisible());
    EXPECT_EQ(nodes().dailyBtn->getContentSize(), eng::Size(70.f, 70.f));

    // A panel built with the event keeps its kind and folder, not the record.
    panel->removeFromParentAndCleanup(true);
    build();
    GameData::fnClassDestroy();
    EXPECT_TRUE(panel->getBuiltEvent().ran);
    EXPECT_EQ(panel->getBuiltEvent().folder, "fest");
    panel->fnCoinOrEventCoin(eCREATURE_SHOP_OPEN_FIXED_TERM);
    EXPECT_TRUE(nodes().fixedTermBar->isVisible());
    panel->fnCoinUpdate();
    panel->fnTick(1.f / 64);
}

TEST_F(AquariumPanelTreeTest, OnAShortScreenTheBottomButtonsRiseToKeepTheirLowerEdgeTenAboveTheBottom) {
    // A view showing only 400 design points of height: design y 131 maps to 41, under half the buttons' 140.
    eng::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(720.f, 400.f, eng::ResolutionPolicy::ShowAll);
    ASSERT_EQ(eng::Director::getInstance()->getVisibleSize(), eng::Size(720.f, 400.f));
    build();
    EXPECT_FLOAT_EQ(nodes().aquariumBtn->getPosition().y, 10.f + 70.f);
    EXPECT_FLOAT_EQ(nodes().gameBtn->getPosition().y, 10.f + 70.f);
    // The scale still follows the screen.
    EXPECT_FLOAT_EQ(nodes().gameBtn->getScale(), 400.f / 1280.f);
}

TEST_F(AquariumPanelTreeTest, AnchorQueriesPointAtTheirNodesInWorldSpace) {
    build();
    const GameAquariumUI::Nodes& n = nodes();
    // The coin icon's position less half its width.
    EXPECT_NEAR(panel->fnCoinUpdateActionPosition().x, 360.f - 90.f + 49.f - 35.f / 2.f, 0.01f);
    EXPECT_NEAR(panel->fnCoinUpdateActionPosition().y, 1190.f, 0.01f);
    EXPECT_EQ(panel->fnExpUpdateActionPosition(), worldAt(n.levelBadge));
    EXPECT_EQ(panel->fnPuzzleGamePosition(), eng::Vec2(615.f, 131.f));
    EXPECT_EQ(panel->fnAquariumBtnPosition(), n.aquariumBtn);
    EXPECT_EQ(panel->fnCreatureChoiseUIPostion(), eng::Vec2(368.f, 131.f));
}

TEST(AquariumPanelFallbacks, WithoutItsPicturesThePanelBuildsWhatItCanAndTheQueriesFallBack) {
    testkit::World world;
    popuptest::writePopupSheet(world);
    paneltest::writePanelTexts(world);
    // No experience bar, coin icon, badge, play or aquarium-list picture.
    paneltest::writePanelSheet(world, {"aquarium_exp_bg.png", "ui_coin_35.png", "play.png", "ui_shop.png"});
    auto* panel = new GameAquariumUI();
    panel->fnInit();
    world.scene()->addChild(panel);
    const GameAquariumUI::Nodes& n = panel->getNodes();
    EXPECT_EQ(n.expBtn, nullptr);
    EXPECT_EQ(n.levelBadge, nullptr);
    EXPECT_EQ(n.skipBtn, nullptr);  // the skip button comes only with the experience bar
    EXPECT_EQ(n.gameBtn, nullptr);
    EXPECT_NE(n.coinBar, nullptr);
    EXPECT_NE(n.newsBtn, nullptr);
    EXPECT_EQ(panel->fnCoinUpdateActionPosition(), eng::Vec2(360.f, 1280.f));
    EXPECT_EQ(panel->fnExpUpdateActionPosition(), eng::Vec2(360.f, 1280.f));
    EXPECT_EQ(panel->fnPuzzleGamePosition(), eng::Vec2(360.f, 1280.f));
    EXPECT_EQ(panel->fnAquariumBtnPosition(), nullptr);
    EXPECT_EQ(panel->fnCreatureChoiseUIPostion(), eng::Vec2(368.f, 72.f));
    // Every later step copes with the missing nodes.
    panel->fnTick(1.f / 64);
    panel->fnCoinUpdate();
    panel->fnExpUpdate(false);
    panel->fnGameBtn(nullptr, eng::ui::Widget::TouchEventType::ENDED);
}

TEST_F(AquariumPanelTreeTest, DestroyForgetsTheNodesAndTheManagersForgetThePanel) {
    build();
    panel->fnDestroy();
    EXPECT_EQ(nodes().coinBar, nullptr);
    EXPECT_EQ(nodes().gameBtn, nullptr);
    EXPECT_EQ(GameTutorialMgr::getShareGameTutorialMgr()->getAquariumBtn(), nullptr);
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->getGameBtn(), nullptr);
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->getFeedBtn(), nullptr);
    EXPECT_EQ(panel->fnCoinUpdateActionPosition(), eng::Vec2(360.f, 1280.f));
    panel->fnTick(1.f / 64);

    // An old panel going away does not clear what a new one registered.
    auto* old = panel;
    old->retain();
    build();
    old->removeFromParentAndCleanup(true);
    old->release();
    world.step();
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->getGameBtn(), nodes().gameBtn);
}

// The arrow a guide hangs on the play button goes with the panel, and the guide forgets it.
TEST_F(AquariumPanelTreeTest, AGuidesArrowOnThePlayButtonIsForgottenWhenThePanelGoes) {
    world.writePng("img/tutorial/arrow.png", 60, 80);
    popuptest::setTutorialFinished(true);
    build();
    // The puzzle guide walks in over the aquarium only; the panel under test keeps the play button the guide knows.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    guide->setGameBtn(nodes().gameBtn);
    guide->fnGuideSetting(eGUIDE_KIND_PUZZLE);
    ASSERT_EQ(guide->m_eGuideKind, eGUIDE_KIND_PUZZLE);
    ASSERT_NE(guide->getArrow(), nullptr);
    EXPECT_EQ(guide->getArrow()->getParent(), nodes().gameBtn);
    panel->removeFromParentAndCleanup(true);
    panel = nullptr;
    world.step();
    EXPECT_EQ(guide->getArrow(), nullptr);
}

TEST_F(AquariumPanelTreeTest, TheTopBarTestsTakeTheCoinBarForWhicheverBarShows) {
    build();
    panel->fnCoinOrEventCoin(eCREATURE_SHOP_OPEN_EVENT);
    EXPECT_FALSE(nodes().coinBar->isVisible());
    EXPECT_TRUE(panel->fnPositionTopMenuBarCheck(eng::Vec2(360.f, 1190.f)));
    EXPECT_TRUE(panel->fnPositionTopMenuBarCheck(eng::Vec2(360.f - 89.f, 1190.f + 24.f)));
    EXPECT_FALSE(panel->fnPositionTopMenuBarCheck(eng::Vec2(360.f - 91.f, 1190.f)));
    EXPECT_FALSE(panel->fnPositionTopMenuBarCheck(eng::Vec2(360.f, 1190.f + 26.f)));
    eng::Touch* touch = eng::Touch::create(0, eng::Vec2(400.f, 1200.f));
    EXPECT_TRUE(panel->fnTouchTopManuBarCheck(touch));
    touch->moveTo(eng::Vec2(400.f, 1100.f));
    EXPECT_FALSE(panel->fnTouchTopManuBarCheck(touch));
}

}  // namespace

// The counters keep their last text; the label still shows the balance of the moment, whatever wrote it last.
TEST_F(AquariumPanelTreeTest, TheCountersShowEachNewBalanceAndMendATextWrittenOverThem) {
    build();
    GameUserData* user = GameUserData::getShareGameUserData();
    struct Case {
        const char* name;
        int coins, eventCoins;
        const char* overwrite;  // written into both labels before the update; null for none
    };
    const Case cases[] = {
        {"first balance", 5, 7, nullptr},
        {"both change", 12, 30, nullptr},
        {"back to the first", 5, 7, nullptr},
        {"unchanged, labels overwritten", 5, 7, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->setCoinCount(c.coins);
        user->setEventCoin(c.eventCoins);
        if (c.overwrite != nullptr) {
            nodes().coinLabel->setString(c.overwrite);
            nodes().eventCoinLabel->setString(c.overwrite);
        }
        panel->fnCoinUpdate();
        EXPECT_EQ(nodes().coinLabel->getString(), std::to_string(c.coins));
        EXPECT_EQ(nodes().eventCoinLabel->getString(), std::to_string(c.eventCoins));
    }
}
