// The creature shop as built: its tabs and lists, the tab a refresh shows, the tab buttons and the remaining time.
#include "game/aquarium/popups/creature_shop_fixture.h"

#include "engine/clock.h"
#include "engine/sprite.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"

namespace shoptest {
namespace {

int tabsBuilt(const GamePopupAquariumCreatureList& shop) {
    int n = 0;
    for (auto tab : {eCREATURE_SHOP_OPEN_FISH, eCREATURE_SHOP_OPEN_DECO, eCREATURE_SHOP_OPEN_EVENT,
                     eCREATURE_SHOP_OPEN_FIXED_TERM})
        if (shop.getTabBtn(tab) != nullptr) ++n;
    return n;
}

// The one list shown; NONE when all are hidden.
eCREATURE_SHOP_OPEN shownList(const GamePopupAquariumCreatureList& shop) {
    eCREATURE_SHOP_OPEN shown = eCREATURE_SHOP_OPEN_NONE;
    for (auto tab : {eCREATURE_SHOP_OPEN_FISH, eCREATURE_SHOP_OPEN_DECO, eCREATURE_SHOP_OPEN_EVENT,
                     eCREATURE_SHOP_OPEN_FIXED_TERM}) {
        eng::ui::ListView* list = shop.getList(tab);
        if (list == nullptr || !list->isVisible()) continue;
        EXPECT_EQ(shown, eCREATURE_SHOP_OPEN_NONE) << "two lists shown";
        shown = tab;
    }
    return shown;
}

TEST_F(ShopTest, TheFixedTermTabComesWithTheTwentiethClearWhileAnEventRuns) {
    struct Case {
        const char* name;
        int clears;
        bool event;
        int tabs;
    };
    const Case cases[] = {
        {"19 clears during an event", 19, true, 3},
        {"20 clears during an event", 20, true, 4},
        {"20 clears without an event", 20, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::getShareGameData()->fnEventDataDestroy();
        if (c.event) runEvent();
        setClears(c.clears);
        GamePopupAquariumCreatureList* built = open();
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(tabsBuilt(*built), c.tabs);
        EXPECT_EQ(built->getList(eCREATURE_SHOP_OPEN_FIXED_TERM) != nullptr, c.tabs == 4);
        popups->fnPopupDestroy();
        world.step();
    }
}

// Held past fixed-term creatures first, never the running event's own; then the open fish and then the locked
// ones, each by sort index.
TEST_F(ShopTest, TheFishListPutsHeldPastEventCreaturesFirstThenOpenThenLockedFish) {
    runEvent();
    cell(kPastFixedTermFish, 2).nCount = 1;
    cell(kRunningFixedTermFish, 2).nCount = 1;
    setClears(20, 3);
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(fishKinds(built->getFishSlots()),
              (std::vector<int>{kPastFixedTermFish, kOpenFish, kSingleSizeFish, kTutorialFish, kKindLockedFish,
                                kTotalLockedFish}));
    EXPECT_EQ(fishKinds(built->getFixedTermSlots()), (std::vector<int>{kRunningFixedTermFish}));
    EXPECT_EQ(fishKinds(built->getEventSlots()), (std::vector<int>{kEventCoinFish}));
}

// The week may name an ordinary fish of the same sort index as an event-coin fish: that one still shows.
TEST_F(ShopTest, TheEventListLeadsWithTheCreatureOfTheWeekAndSkipsItByKind) {
    world.writeContent("data/aquarium_creature_event.csv",
                       "Creature_Type,Event_Year,Event_Mon,Event_Day,CreatureNumber\r\n1,2026,1,5,1\r\n");
    GameData::getShareGameData()->fnSetCurrentEventInfo();
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(fishKinds(built->getEventSlots()), (std::vector<int>{kOpenFish, kEventCoinFish}));
}

TEST_F(ShopTest, DuringTheTutorialTheListsHoldOnlyItsFishAndDecoration) {
    setTutorial(4);
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(fishKinds(built->getFishSlots()), (std::vector<int>{kTutorialFish}));
    ASSERT_EQ(built->getDecoSlots().size(), 1u);
    EXPECT_EQ(int(built->getDecoSlots().front()->getDecoData()->eKind), kTutorialDeco);
    // The tutorial's arrows point at the fish's large buy button, and at nothing once the shop is gone.
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    EXPECT_EQ(tutorial->getAquariumFishSlotBtn(), built->getFishSlots().front()->getBuyBtn(2));
    EXPECT_NE(tutorial->getAquariumFishSlotBtn(), nullptr);
    popups->fnClosePopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    world.runFor(1.0);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(tutorial->getAquariumFishSlotBtn(), nullptr);
}

// A finished tutorial hands the shop's buttons to nobody.
TEST_F(ShopTest, AfterTheTutorialNoRowIsTheTutorialsTarget) {
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(GameTutorialMgr::getShareGameTutorialMgr()->getAquariumFishSlotBtn(), nullptr);
}

// The tab an opening shows: the asked one with keepTab; otherwise the fish tab while a fish is new, else the
// decoration tab while its row has just put up the arrow; the two event tabs always stay.
TEST_F(ShopTest, AnOpeningChoosesItsTabFromTheRowsUnlessToldToKeepIt) {
    runEvent();
    setClears(20);
    struct Case {
        const char* name;
        eCREATURE_SHOP_OPEN asked;
        bool keepTab;
        bool newFish;   // the open fish are new to the player
        bool decoArrow; // the guide's first-decoration mark is set
        eCREATURE_SHOP_OPEN shown;
    };
    const Case cases[] = {
        {"kept decoration tab", eCREATURE_SHOP_OPEN_DECO, true, true, false, eCREATURE_SHOP_OPEN_DECO},
        {"none with a new fish", eCREATURE_SHOP_OPEN_NONE, false, true, false, eCREATURE_SHOP_OPEN_FISH},
        {"decorations with a new fish", eCREATURE_SHOP_OPEN_DECO, false, true, false, eCREATURE_SHOP_OPEN_FISH},
        {"fish with the decoration arrow", eCREATURE_SHOP_OPEN_FISH, false, false, true, eCREATURE_SHOP_OPEN_DECO},
        {"fish with neither", eCREATURE_SHOP_OPEN_FISH, false, false, false, eCREATURE_SHOP_OPEN_FISH},
        {"event tab stays", eCREATURE_SHOP_OPEN_EVENT, false, true, true, eCREATURE_SHOP_OPEN_EVENT},
        {"fixed-term tab stays", eCREATURE_SHOP_OPEN_FIXED_TERM, false, true, false, eCREATURE_SHOP_OPEN_FIXED_TERM},
    };
    GameUserData* user = GameUserData::getShareGameUserData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->fnNewOpenRedDotAtFishInit();
        for (const auto& record : GameData::getShareGameData()->fnGetAquariumFishData())
            if (!c.newFish) user->fnNewOpenRedDotAtFishTouch(record.get(), true);
        GameGuideMgr::getShareGameGuideMgr()->setFirstDecoIndecator(c.decoArrow);
        GamePopupAquariumCreatureList* built = open(c.asked, c.keepTab);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(shownList(*built), c.shown);
        if (c.shown != eCREATURE_SHOP_OPEN_NONE) {
            EXPECT_TRUE(built->getTabOverlay(c.shown)->isVisible());
        }
        popups->fnPopupDestroy();
        world.step();
    }
}

TEST_F(ShopTest, TheFixedTermTabOfAThreeTabShopHidesEveryList) {
    GamePopupAquariumCreatureList* built = open(eCREATURE_SHOP_OPEN_FIXED_TERM);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(shownList(*built), eCREATURE_SHOP_OPEN_NONE);
    EXPECT_FALSE(built->getTabOverlay(eCREATURE_SHOP_OPEN_FISH)->isVisible());
}

TEST_F(ShopTest, TheEventTabClearsItsStoredRedDotAndTheOtherTabsDoNot) {
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCreatureShopEventTapRedDot(true);
    eng::SettingsStore::instance().setBoolForKey("CreatureShopEventTapRedDot", true);
    GamePopupAquariumCreatureList* built = open(eCREATURE_SHOP_OPEN_EVENT, true);
    ASSERT_NE(built, nullptr);
    // A refresh onto the event tab leaves the mark.
    EXPECT_TRUE(built->getTabRedDot(eCREATURE_SHOP_OPEN_EVENT)->isVisible());
    world.tap(built->getTabBtn(eCREATURE_SHOP_OPEN_DECO));
    EXPECT_EQ(shownList(*built), eCREATURE_SHOP_OPEN_DECO);
    EXPECT_TRUE(built->getTabOverlay(eCREATURE_SHOP_OPEN_DECO)->isVisible());
    // Hidden while the opening faded the shop in, the overlay still shows at full opacity.
    EXPECT_EQ(built->getTabOverlay(eCREATURE_SHOP_OPEN_DECO)->getDisplayedOpacity(), 255);
    EXPECT_FALSE(built->getTabOverlay(eCREATURE_SHOP_OPEN_FISH)->isVisible());
    EXPECT_TRUE(eng::SettingsStore::instance().getBoolForKey("CreatureShopEventTapRedDot", false));
    world.tap(built->getTabBtn(eCREATURE_SHOP_OPEN_EVENT));
    EXPECT_EQ(shownList(*built), eCREATURE_SHOP_OPEN_EVENT);
    EXPECT_FALSE(built->getTabRedDot(eCREATURE_SHOP_OPEN_EVENT)->isVisible());
    EXPECT_FALSE(user->getCreatureShopEventTapRedDot());
    EXPECT_FALSE(eng::SettingsStore::instance().getBoolForKey("CreatureShopEventTapRedDot", true));
}

TEST_F(ShopTest, TheFixedTermRowsCountDownToTheEventsEnd) {
    runEvent();
    setClears(20);
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->getFixedTermSlots().size(), 1u);
    eng::Label* time = built->getFixedTermSlots().front()->getTimeLabel();
    ASSERT_NE(time, nullptr);
    const int64_t end = built->getEventInfo()->end;
    struct Case {
        int64_t left;
        const char* shown;
    };
    const Case cases[] = {{86400 + 3661, "01d 01h 01m"}, {3661, "01h 01m 01s"}, {61, "00h 01m 01s"},
                          {5, "00h 00m 05s"}, {0, "00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        eng::Clock::instance().setFixedNow(int32_t(end - c.left));
        built->fnTick(0.f);
        EXPECT_EQ(time->getString(), c.shown);
    }
}

TEST_F(ShopTest, ScrollingToACreatureCentresItsRow) {
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    eng::ui::ListView* list = built->getList(eCREATURE_SHOP_OPEN_FISH);
    const eng::Vec2 before = list->getInnerContainerPosition();
    built->fnMoveScroll(nullptr, nullptr);  // nothing to scroll to
    EXPECT_EQ(list->getInnerContainerPosition(), before);
    built->fnMoveScroll(fish(kSingleSizeFish), nullptr);
    EXPECT_NE(list->getInnerContainerPosition(), before);
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

// Every opening builds the shop afresh from the records; the hidden one the red-dot refresh keeps is replaced,
// and a closed shop is gone once its close animation has ended.
TEST_F(ShopTest, EachOpeningBuildsAFreshShopAndAClosedOneGoes) {
    popups->fnAquariumRedDotUpdate();
    const eng::RefPtr<GamePopupAquariumCreatureList> hidden(shop());
    ASSERT_NE(hidden.get(), nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(hidden->getFishSlots().size(), 5u);  // its rows are there for the red dots
    cell(kPastFixedTermFish, 2).nCount = 1;       // a held past event's fish: listed from the next build on
    GamePopupAquariumCreatureList* opened = open();
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, hidden.get());
    EXPECT_EQ(hidden->getParent(), nullptr);
    EXPECT_EQ(opened->getFishSlots().size(), 6u);
    popups->fnClosePopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    world.runFor(2.0);
    EXPECT_EQ(shop(), nullptr);
}

}  // namespace
}  // namespace shoptest
