// Tests of GamePopupMgr's own life: the sheets, the stack with its z-order and touch pass, the release at the
// end of the close animation, the pending level-up and the destruction of every popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aquarium/popups/game_popup_level_up.h"
#include "core/game_ads_mgr.h"
#include "engine/sprite_frame.h"
#include "engine/ui/button.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "popup_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
constexpr ePOPUP_NUMBER kCoin = ePOPUP_NUMBER_LACK_OF_COIN;
constexpr ePOPUP_NUMBER kFull = ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT;

class GamePopupMgrTest : public popuptest::PopupTest {};

TEST_F(GamePopupMgrTest, TheSixPopupSheetsAreLoadedWithTheManager) {
    for (int sheet = 1; sheet <= 6; ++sheet) {
        SCOPED_TRACE(sheet);
        const std::string plist = popuptest::sheetName(sheet, ".plist");
        EXPECT_TRUE(eng::SpriteFrameCache::instance().isSpriteFramesWithFileLoaded(plist));
    }
    EXPECT_NE(eng::SpriteFrameCache::instance().getSpriteFrameByName("sheet_6.png"), nullptr);
}

TEST_F(GamePopupMgrTest, ACoveredKindOpensAgainAtItsUpperPlaceAndOnlyTheTopPopupTakesTouches) {
    popups->fnGamePopupLackOfCoin();
    popups->fnGamePopupAquariumOverLimit();
    popups->fnGamePopupLackOfCoin();
    EXPECT_EQ(stack(), (Stack{kCoin, kFull, kCoin}));
    EXPECT_EQ(popup(kCoin)->getLocalZOrder(), 2);
    EXPECT_EQ(popup(kFull)->getLocalZOrder(), 1);
    EXPECT_TRUE(popup(kCoin)->isTouchEnabled());
    EXPECT_FALSE(popup(kFull)->isTouchEnabled());

    popups->fnGamePopupLackOfCoin();  // already on top: neither pushed nor refilled
    EXPECT_EQ(stack(), (Stack{kCoin, kFull, kCoin}));

    popups->fnBackKey();  // the top entry goes; the object closes and takes its lower entry with it
    EXPECT_EQ(stack(), (Stack{kCoin, kFull}));
    EXPECT_TRUE(popup(kFull)->isTouchEnabled());
    EXPECT_FALSE(popup(kCoin)->isTouchEnabled());
    settle();
    EXPECT_EQ(stack(), (Stack{kFull}));
    EXPECT_EQ(popup(kCoin), nullptr);
}

TEST_F(GamePopupMgrTest, TheExitPopupStands100HigherAndTheLevelUpPopupAt1000) {
    popups->fnGamePopupExit();
    EXPECT_EQ(popup(ePOPUP_NUMBER_EXIT)->getLocalZOrder(), 100);
    popups->fnGamePopupLackOfCoin();
    popups->fnGamePopupExit();
    EXPECT_EQ(popup(ePOPUP_NUMBER_EXIT)->getLocalZOrder(), 102);
    clearPopups();

    popups->fnGamePopupLevelUp(2, nullptr, nullptr, nullptr, popuptest::someTheme());
    popups->fnGamePopupLackOfCoin();
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_LEVEL_UP, kCoin}));
    EXPECT_EQ(popup(ePOPUP_NUMBER_LEVEL_UP)->getLocalZOrder(), 1000);
    EXPECT_EQ(popup(kCoin)->getLocalZOrder(), 1);
    EXPECT_FALSE(popup(ePOPUP_NUMBER_LEVEL_UP)->isTouchEnabled());
}

TEST_F(GamePopupMgrTest, OnlyTheTopPopupsListsScroll) {
    popups->fnGamePopupLackOfCoin();
    popup(kCoin)->fnCreateScroll(eng::Size(400.f, 200.f), eng::Vec2(315.f, 200.f), 0.f,
                                 eng::ui::ScrollView::Direction::VERTICAL);
    popups->fnZOrderValue();
    const eng::ui::ListView* list = popup(kCoin)->getListView();
    EXPECT_TRUE(list->isTouchEnabled());
    popups->fnGamePopupAquariumOverLimit();
    EXPECT_FALSE(list->isTouchEnabled());
    popups->fnClosePopup(kFull);
    EXPECT_TRUE(list->isTouchEnabled());
}

TEST_F(GamePopupMgrTest, APopupLivesUntilItsCloseAnimationEndsAndTheNextOpeningBuildsItAgain) {
    popups->fnGamePopupLackOfCoin();
    settle();
    const eng::RefPtr<GamePopupBase> first(popup(kCoin));
    popups->fnClosePopup(kCoin);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(first->getParent(), popups);
    EXPECT_TRUE(first->isTouchEnabled());  // off the stack, it still claims touches while it closes

    popups->fnGamePopupLackOfCoin();  // its close animation runs: nothing opens
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(popup(kCoin), first.get());

    settle();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(popup(kCoin), nullptr);
    popups->fnGamePopupLackOfCoin();
    ASSERT_NE(popup(kCoin), nullptr);
    EXPECT_NE(popup(kCoin), first.get());
    EXPECT_EQ(stack(), (Stack{kCoin}));
}

// Counts the touches that reach the layer under the popups, where the hub and the aquarium take theirs.
class BelowPopups : public eng::Layer {
public:
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// The world centre of the node's box (in this 720 x 1280 world, also the design point).
eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Rect box = node->getParent()->getNodeToWorldTransform().applyToRect(node->getBoundingBox());
    return eng::Vec2(box.getMidX(), box.getMidY());
}

TEST_F(GamePopupMgrTest, ATapDuringACloseReachesNeitherThePopupBelowNorTheHub) {
    auto* below = eng::createAutoreleased<BelowPopups>();
    below->setTouchEnabled(true);
    world.scene()->addChild(below, -1);
    popups->fnGamePopupAquariumOverLimit();
    popups->fnGamePopupLackOfCoin();
    settle();
    const eng::Vec2 closeBtn = centreOf(popup(kCoin)->getCloseBtn());
    const eng::Vec2 frameCentre(360.f, 632.f);

    // A double tap on the close button, then a tap on the frame, all inside the 0.25 s close.
    world.tap(closeBtn);
    ASSERT_EQ(stack(), (Stack{kFull}));
    ASSERT_TRUE(popup(kCoin)->getCloseAction());
    world.tap(closeBtn);
    world.tap(frameCentre);
    ASSERT_TRUE(popup(kCoin)->getCloseAction());  // still closing
    EXPECT_EQ(stack(), (Stack{kFull}));
    EXPECT_EQ(below->began, 0);

    // Once it is gone the popup below takes the touches, and closes by its own button.
    settle();
    ASSERT_EQ(popup(kCoin), nullptr);
    world.tap(centreOf(popup(kFull)->getCloseBtn()));
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(below->began, 0);
    world.tap(frameCentre);  // during that close too
    EXPECT_EQ(below->began, 0);
    settle();
    world.tap(frameCentre);
    EXPECT_EQ(below->began, 1);
}

TEST_F(GamePopupMgrTest, ARebuiltKindReplacesItsClosingObject) {
    popups->fnThemePopup();
    settle();
    const eng::RefPtr<GamePopupBase> closing(popup(ePOPUP_NUMBER_THEME));
    popups->fnClosePopup(ePOPUP_NUMBER_THEME);
    popups->fnThemePopup();
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_THEME}));
    EXPECT_EQ(closing->getParent(), nullptr);
    EXPECT_NE(popup(ePOPUP_NUMBER_THEME), closing.get());
    EXPECT_FALSE(popup(ePOPUP_NUMBER_THEME)->getCloseAction());
}

TEST_F(GamePopupMgrTest, APopupWaitingForItsRewardIsReleasedOnlyByForce) {
    GameADSMgr::getShareGameADSMgr()->setPopupNumber(kCoin);
    popups->fnGamePopupLackOfCoin();
    popups->fnGamePopupAquariumOverLimit();
    popups->fnGamePopupLackOfCoin();
    popups->fnBackKey();
    settle();
    // Hidden, kept, and its lower entry still stands.
    ASSERT_NE(popup(kCoin), nullptr);
    EXPECT_FALSE(popup(kCoin)->isVisible());
    EXPECT_EQ(stack(), (Stack{kCoin, kFull}));

    popups->fnReleasePopup(kCoin, true, false);
    EXPECT_EQ(popup(kCoin), nullptr);
    EXPECT_EQ(stack(), (Stack{kFull}));
    popups->fnReleasePopup(ePOPUP_NUMBER_NONE, true, false);
    EXPECT_EQ(stack(), (Stack{kFull}));
}

TEST_F(GamePopupMgrTest, AFramelessPopupIsReleasedAsItHidesAndTheCloseTakesItsEntry) {
    popups->fnHelpPopupShow(true, false);
    ASSERT_NE(popup(ePOPUP_NUMBER_HELP), nullptr);
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_HELP}));
    popups->fnClosePopup(ePOPUP_NUMBER_HELP);
    EXPECT_EQ(popup(ePOPUP_NUMBER_HELP), nullptr);
    EXPECT_TRUE(stack().empty());
}

TEST_F(GamePopupMgrTest, DestroyingEveryPopupEmptiesTheManagerAndForgetsThePendingLevelUp) {
    popups->fnGamePopupLackOfCoin();
    popups->fnThemePopup();
    popups->fnAquariumRedDotUpdate();
    // A level-up waits for the empty stack, holding a content record that a reload will free.
    auto theme = std::make_unique<tagAQUARIUMBGDATA>();
    EXPECT_FALSE(popups->fnGamePopupLevelUp(4, nullptr, nullptr, nullptr, theme.get()));
    EXPECT_TRUE(popups->fnLevelUpPending());

    popups->fnPopupDestroy();
    theme.reset();
    EXPECT_TRUE(stack().empty());
    for (int kind = 1; kind <= 55; ++kind) EXPECT_EQ(popup(ePOPUP_NUMBER(kind)), nullptr) << kind;
    world.step();
    EXPECT_TRUE(world.findAll<GamePopupBase>().empty());
    EXPECT_FALSE(popups->fnLevelUpPending());
    EXPECT_FALSE(popups->fnGamePopupLevelUpOpen());
    EXPECT_EQ(popup(ePOPUP_NUMBER_LEVEL_UP), nullptr);

    popups->fnGamePopupLackOfCoin();
    EXPECT_EQ(stack(), (Stack{kCoin}));
    EXPECT_TRUE(popup(kCoin)->isVisible());
}

TEST_F(GamePopupMgrTest, ALevelUpWaitsForTheEmptyStackAndALaterOneReplacesIt) {
    popups->fnGamePopupLackOfCoin();
    tagAQUARIUMBGDATA first, second;
    EXPECT_FALSE(popups->fnGamePopupLevelUp(2, nullptr, nullptr, nullptr, &first));
    EXPECT_FALSE(popups->fnGamePopupLevelUp(3, nullptr, nullptr, nullptr, &second));
    EXPECT_FALSE(popups->fnGamePopupLevelUpOpen());
    popups->fnClosePopup(kCoin);
    EXPECT_TRUE(popups->fnGamePopupLevelUpOpen());
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_LEVEL_UP}));
    auto* levelUp = dynamic_cast<GamePopupLevelUp*>(popup(ePOPUP_NUMBER_LEVEL_UP));
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getRewardCoins(), 3);
    EXPECT_EQ(levelUp->getPopupNumber(), ePOPUP_NUMBER_LEVEL_UP);
    EXPECT_FALSE(popups->fnLevelUpPending());
    // Opening it refreshed the hidden puzzle list, creature shop and theme popup, none of them on the stack.
    for (ePOPUP_NUMBER kind : {ePOPUP_NUMBER_PUZZLE_LIST, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, ePOPUP_NUMBER_THEME}) {
        SCOPED_TRACE(kind);
        ASSERT_NE(popup(kind), nullptr);
        EXPECT_FALSE(popup(kind)->isVisible());
        EXPECT_FALSE(popup(kind)->isTouchEnabled());
    }
    // While it is up, asking again keeps it; while it closes, too.
    EXPECT_TRUE(popups->fnGamePopupLevelUpOpen());
    popups->fnClosePopup(ePOPUP_NUMBER_LEVEL_UP);
    EXPECT_TRUE(popups->fnGamePopupLevelUp(5, nullptr, nullptr, nullptr, &first));
    EXPECT_TRUE(stack().empty());
    settle();
    EXPECT_EQ(popup(ePOPUP_NUMBER_LEVEL_UP), nullptr);
    EXPECT_TRUE(popups->fnGamePopupLevelUpOpen());
    EXPECT_EQ(dynamic_cast<GamePopupLevelUp*>(popup(ePOPUP_NUMBER_LEVEL_UP))->getRewardCoins(), 5);
}

TEST_F(GamePopupMgrTest, ALevelUpWithoutAThemeRecordNeverOpens) {
    EXPECT_FALSE(popups->fnGamePopupLevelUp(2, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(popups->fnGamePopupLevelUpOpen());
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(popup(ePOPUP_NUMBER_LEVEL_UP), nullptr);
}

TEST_F(GamePopupMgrTest, TheRedDotRefreshKeepsLiveObjectsAndBuildsMissingOnesHidden) {
    popups->fnThemePopup();
    GamePopupBase* theme = popup(ePOPUP_NUMBER_THEME);
    popups->fnAquariumRedDotUpdate();
    EXPECT_EQ(popup(ePOPUP_NUMBER_THEME), theme);
    EXPECT_TRUE(theme->isVisible());
    EXPECT_FALSE(theme->getNotGuidePlay()) << "set for the refresh and cleared by it";
    GamePopupBase* list = popup(ePOPUP_NUMBER_PUZZLE_LIST);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(list->getCloseNoAction());  // its hiding used the mark up
    popups->fnAquariumRedDotUpdate();
    EXPECT_EQ(popup(ePOPUP_NUMBER_PUZZLE_LIST), list);
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_THEME}));
}

// The picker offers the theme guide when it opens; the hidden build for the red dots does not.
TEST_F(GamePopupMgrTest, OpeningTheThemePickerAsksForTheThemeGuideAndTheRedDotBuildDoesNot) {
    const auto guideShown = [] { return lumareef::readSetting(lumareef::userkeys::kGuideShown, eGUIDE_KIND_THEME); };
    popups->fnAquariumRedDotUpdate();
    EXPECT_FALSE(guideShown());
    EXPECT_EQ(GameGuideMgr::getShareGameGuideMgr()->m_eGuideKind, eGUIDE_KIND_NONE);
    popups->fnThemePopup();
    EXPECT_TRUE(guideShown()) << "shown, or marked as shown outside the aquarium";
}

TEST_F(GamePopupMgrTest, TheCreatureShopCanBeDroppedWithoutTouchingTheStack) {
    popups->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
    popups->fnCreatureListRelease();
    EXPECT_EQ(popup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST), nullptr);
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST}));
    popups->fnZOrderValue();
    popups->fnClosePopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    EXPECT_TRUE(stack().empty());
}

}  // namespace
