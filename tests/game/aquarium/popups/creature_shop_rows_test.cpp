// The creature shop's rows as built and refreshed, and the taps on their real buttons: the popup each tap asks
// for, and the player's store before and after.
#include "game/aquarium/popups/creature_shop_fixture.h"

#include <functional>

#include "aquarium/popups/game_popup_lock_creature.h"
#include "data/records/puzzle_records.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "game/aquarium/fish_fixture.h"
#include "guide/game_guide_mgr.h"

namespace shoptest {
namespace {

// A missing label gives a text that no case expects, so the comparison fails with a readable
// message instead of crashing on null.
std::string text(eng::Label* label) { return label != nullptr ? label->getString() : "(no label)"; }
// A missing node counts as hidden, so the checks need not tell a button that was never built from
// one that is switched off.
bool shown(const eng::Node* node) { return node != nullptr && node->isVisible(); }

TEST_F(ShopTest, SingleSizeKindsShowOnlyTheMediumColumn) {
    // Enough clears to open the fish that needs 30, so its row can be compared as an ordinary
    // three-size row.
    setClears(30);
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    struct Case {
        int kind;
        std::array<bool, 3> buyBySize;
        int separators;
    };
    const Case cases[] = {{kSingleSizeFish, {false, true, false}, 0}, {kTotalLockedFish, {true, true, true}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GameAquariumUITapFishSlot* slot = slotOf(built->getFishSlots(), fish(c.kind));
        ASSERT_NE(slot, nullptr);
        // This asks whether the button was built at all, not whether it is visible. Sizes count
        // from 1 and buttons from 0, hence the minus one.
        for (int size = 1; size <= 3; ++size) EXPECT_EQ(slot->getBuyBtn(size - 1) != nullptr, c.buyBySize[size - 1]);
        // Separators stand between columns, so three columns have two and a single column has
        // none.
        EXPECT_EQ(slot->getSeparatorCount(), c.separators);
        if (c.buyBySize[0]) {  // large on the left, small on the right
            EXPECT_LT(slot->getBuyBtn(2)->getPosition().x, slot->getBuyBtn(1)->getPosition().x) << "large vs medium";
            EXPECT_GT(slot->getBuyBtn(0)->getPosition().x, slot->getBuyBtn(1)->getPosition().x) << "small vs medium";
        }
    }
}

TEST_F(ShopTest, ALockedFishCountsTheMissingClearsUntilItOpensOrIsOwned) {
    struct Case {
        const char* name;
        int clears;
        bool owned;
        bool locked;
        std::string lockText;
    };
    const Case cases[] = {
        {"18 of 30", 18, false, true, "12 more clears"},
        {"30 of 30", 30, false, false, ""},
        {"owned at 18", 18, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClears(c.clears);
        // Written in every case, also as zero, so that ownership does not depend on the case
        // before. One small copy is enough to open the whole row.
        cell(kTotalLockedFish, 1).nCount = c.owned ? 1 : 0;
        GamePopupAquariumCreatureList* built = open();
        ASSERT_NE(built, nullptr);
        GameAquariumUITapFishSlot* slot = slotOf(built->getFishSlots(), fish(kTotalLockedFish));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(shown(slot->getLockBar()), c.locked);
        // All three buttons follow the lock together, including the sizes of which the player owns
        // nothing.
        for (int size = 1; size <= 3; ++size) EXPECT_EQ(shown(slot->getBuyBtn(size - 1)), !c.locked) << size;
        if (c.locked) {
            EXPECT_EQ(text(slot->getLockLabel()), c.lockText);
        }
        // The popup is taken down and the world stepped before the next case, which has to build
        // its rows from its own clears and copies.
        popups->fnPopupDestroy();
        world.step();
    }
}

TEST_F(ShopTest, ASizeWithCopiesWaitingShowsTheirCountInsteadOfItsPrice) {
    // Waiting copies are a plain count, while placed ones are a list with one aquarium theme per
    // copy. Two waiting and three placed make the "3 / 5" expected below.
    cell(kOpenFish, 2).nCount = 2;
    for (int i = 0; i < 3; ++i) cell(kOpenFish, 2).vecAquariumIn.push_back(eAQUARIUM_THEME(1));
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    GameAquariumUITapFishSlot* slot = slotOf(built->getFishSlots(), fish(kOpenFish));
    ASSERT_NE(slot, nullptr);
    // Size 2 in the data is index 1 on the row.
    EXPECT_EQ(text(slot->getOwnedLabel(1)), "3 / 5");
    EXPECT_TRUE(shown(slot->getStockLabel(1)));
    EXPECT_EQ(text(slot->getStockLabel(1)), "2 waiting");
    EXPECT_FALSE(shown(slot->getPriceNode(1)));
    // The other sizes keep their prices.
    EXPECT_TRUE(shown(slot->getPriceNode(2)));
    EXPECT_EQ(text(slot->getPriceLabel(2)), "300");
    EXPECT_EQ(text(slot->getOwnedLabel(2)), "0 / 0");
}

TEST_F(ShopTest, TheCreatureOfTheWeekShowsHalfItsPriceAndTheSaleMark) {
    // The row written here names creature 13, the single-size fish. The event info has to be read
    // again after the file is written and before the shop opens, or the rows would be built
    // without a creature of the week.
    world.writeContent("data/aquarium_creature_event.csv",
                       "Creature_Type,Event_Year,Event_Mon,Event_Day,CreatureNumber\r\n1,2026,1,5,13\r\n");
    GameData::getShareGameData()->fnSetCurrentEventInfo();
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    GameAquariumUITapFishSlot* week = slotOf(built->getFishSlots(), fish(kSingleSizeFish));
    GameAquariumUITapFishSlot* other = slotOf(built->getFishSlots(), fish(kOpenFish));
    ASSERT_NE(week, nullptr);
    ASSERT_NE(other, nullptr);
    // Half of 125, rounded down. The other fish keeps its full 200 and has no sale mark, so the
    // discount does not spread to the neighbouring rows.
    EXPECT_EQ(text(week->getPriceLabel(1)), "62");
    EXPECT_NE(week->getSaleMark(), nullptr);
    EXPECT_EQ(text(other->getPriceLabel(1)), "200");
    EXPECT_EQ(other->getSaleMark(), nullptr);
}

// The guide's first-decoration mark goes to the first refreshed row with a new fish that is not the tutorial's.
TEST_F(ShopTest, TheFirstPurchaseArrowStandsOnOneRowOnly) {
    // The mark has to be set before the shop opens, because the rows use it up while they are
    // being refreshed.
    GameGuideMgr::getShareGameGuideMgr()->setFirstDecoIndecator(true);
    GamePopupAquariumCreatureList* built = open();
    ASSERT_NE(built, nullptr);
    std::vector<int> withArrow;
    for (GameAquariumUITapFishSlot* slot : built->getFishSlots())
        if (slot->getArrow() != nullptr) withArrow.push_back(int(slot->getFishData()->eKind));
    for (GameAquariumUITapDecoSlot* slot : built->getDecoSlots())
        if (slot->getArrow() != nullptr) withArrow.push_back(-int(slot->getDecoData()->eKind));
    // Comparing the whole list proves two things at once: the open fish has the arrow, and no
    // other fish or decoration row has one.
    EXPECT_EQ(withArrow, std::vector<int>{kOpenFish});
    EXPECT_FALSE(GameGuideMgr::getShareGameGuideMgr()->getFirstDecoIndecator());
    // A tap on the decoration tab takes the fish rows' arrows down.
    world.tap(built->getTabBtn(eCREATURE_SHOP_OPEN_DECO));
    EXPECT_EQ(slotOf(built->getFishSlots(), fish(kOpenFish))->getArrow(), nullptr);
}

// --- taps ---

// What the player's store holds of a tap's concern.
struct Store {
    int coins = 0;
    int fixedTermCoins = 0;
    // Copies of the one size or colour that is tapped, not of the whole creature.
    int stock = 0;
    int placed = 0;
    // The texts as last written to the settings. Comparing them before and after a tap tells
    // whether the change was saved, which the live counters above cannot show.
    std::string fishText;
    std::string decoText;
    std::string redDots;  // the stored new-and-unseen marks of fish and decorations
    bool operator==(const Store&) const = default;
};

// A case fills in either a fish or a decoration and leaves the other kind at zero. A fish kind
// other than zero decides which branch the helpers take.
struct Target {
    eCREATURE_SHOP_OPEN tab = eCREATURE_SHOP_OPEN_FISH;
    int fishKind = 0;  // or a decoration
    int decoKind = 0;
    int index = 0;     // size − 1 or colour − 1
};

Store storeOf(const Target& t) {
    Store s;
    GameUserData* user = GameUserData::getShareGameUserData();
    s.coins = user->getCoinCount();
    s.fixedTermCoins = user->getFixedTermEventCoin();
    if (t.fishKind != 0) {
        // The target's index counts from 0 and the cells count from 1, so one is added on each
        // access.
        s.stock = cell(t.fishKind, t.index + 1).nCount;
        s.placed = int(cell(t.fishKind, t.index + 1).vecAquariumIn.size());
    } else {
        s.stock = decoCell(t.decoKind, t.index + 1).nCount;
        s.placed = int(decoCell(t.decoKind, t.index + 1).vecObject.size());
    }
    // A key that was never written reads as an empty text, so a first save also shows up as a
    // change.
    s.fishText = eng::SettingsStore::instance().getStringForKey("AquariumFIsh", "");
    s.decoText = eng::SettingsStore::instance().getStringForKey("AquariumDeco", "");
    // Both lists of marks are joined into one text, so a change in either is noticed whichever
    // kind was tapped.
    s.redDots = eng::SettingsStore::instance().getStringForKey("RedDotAtFish", "") + "|" +
                eng::SettingsStore::instance().getStringForKey("RedDotAtDeco", "");
    return s;
}

// Each case prepares the player, opens the shop on the target's tab, scrolls to the row, and
// records the store on both sides of one tap. Refusals and the buying popup must leave coins and
// copies as they were; only placing a waiting copy or the tutorial's purchase may change them.
TEST_F(ShopTest, TapsOnTheRowsButtonsAskForTheirPopupAndChangeTheStoreOnlyWhenTheyPlaceOrBuy) {
    world.writeContent("data/Level_Table.csv", "level,exp,coin\r\n1,0,0\r\n2,50,0\r\n3,100000,0\r\n");
    struct Case {
        const char* name;
        std::function<void(ShopTest&)> prepare;
        Target target;
        // When this is the creature list itself, the tap opened nothing and the shop stayed; NONE
        // means that no popup is left.
        ePOPUP_NUMBER top;           // on top once the tap is done
        // Spending is counted as before minus after, so it is positive. The two changes in copies
        // are after minus before, so a copy that moves from stock into the aquarium gives -1 and
        // 1.
        int coinsSpent = 0;
        int fixedSpent = 0;
        int stockChange = 0;
        int placedChange = 0;
        bool saved = false;          // the fish or decoration text was flushed
        bool seen = true;            // the creature's red dot is marked seen (fixed-term fish keep no mark)
        std::string message;         // the locked notice's caption, message, extra and puzzle, when it opens
    };
    // Runs the event and makes creature 202 the week's, so that its price is halved to 150. The
    // two cases that use it stand on either side of that price.
    const auto week202 = [](ShopTest& t) {
        t.runEvent();
        t.world.writeContent("data/aquarium_creature_event.csv",
                             "Creature_Type,Event_Year,Event_Mon,Event_Day,CreatureNumber\r\n1,2026,1,5,202\r\n");
        // Must follow the writing of the file, since the creature of the week is taken from it
        // here.
        GameData::getShareGameData()->fnSetCurrentEventInfo();
        fishtest::writeFishAssets(t.world, *fish(kRunningFixedTermFish));
        setClears(20);
    };
    const Case cases[] = {
        {"locked by total clears", [](ShopTest&) { setClears(18); }, {eCREATURE_SHOP_OPEN_FISH, kTotalLockedFish, 0, 2},
         ePOPUP_NUMBER_LOCK_CREATURE, 0, 0, 0, 0, false, false, "Locked: Clear 12 more"},
        {"locked at 7 of 12 clears of a kind", [](ShopTest&) { setClears(10, 7); },
         {eCREATURE_SHOP_OPEN_FISH, kKindLockedFish, 0, 2}, ePOPUP_NUMBER_LOCK_CREATURE, 0, 0, 0, 0, false, false,
         "Locked: Play 5 more (puzzle 5)"},
        {"a one-theme decoration in another theme", nullptr, {eCREATURE_SHOP_OPEN_DECO, 0, kThemeDeco, 1},
         ePOPUP_NUMBER_LOCK_CREATURE, 0, 0, 0, 0, false, false, "Other theme: Only in Kelp (Theme Kelp)"},
        {"full with one fish in its arrival bubble",
         [](ShopTest& t) {
             // With a copy in stock the tap places instead of buying. Two counted fish pass the
             // limit that three would hit, and only then does the aquarium decline. No notice
             // opens, and the copy stays in stock.
             cell(kOpenFish, 2).nCount = 1;
             t.aquarium.fish = 2;  // three fish, one of them still in its bubble
             t.aquarium.takes = false;
         },
         {eCREATURE_SHOP_OPEN_FISH, kOpenFish, 0, 1}, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, 0, 0, 0, 0, false, true, ""},
        {"aquarium full", [](ShopTest& t) { t.aquarium.fish = 3; }, {eCREATURE_SHOP_OPEN_FISH, kOpenFish, 0, 1},
         ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, 0, 0, 0, 0, false, true, ""},
        {"limit of one already owned",
         [](ShopTest&) { decoCell(kLimitOneDeco, 2).vecObject.push_back(std::make_unique<tagAQUARIUMDECOOBJECTINFO>()); },
         {eCREATURE_SHOP_OPEN_DECO, 0, kLimitOneDeco, 0}, ePOPUP_NUMBER_CREATURE_OVER_LIMIT, 0, 0, 0, 0, false, true, ""},
        {"a fish copy in stock", [](ShopTest&) { cell(kOpenFish, 2).nCount = 1; },
         {eCREATURE_SHOP_OPEN_FISH, kOpenFish, 0, 1}, ePOPUP_NUMBER_NONE, 0, 0, -1, 1, true, true, ""},
        {"a decoration copy in stock", [](ShopTest&) { decoCell(kTutorialDeco, 1).nCount = 1; },
         {eCREATURE_SHOP_OPEN_DECO, 0, kTutorialDeco, 0}, ePOPUP_NUMBER_NONE, 0, 0, -1, 1, true, true, ""},
        {"week's half price with 150 fixed-term coins",
         [week202](ShopTest& t) {
             week202(t);
             // Exactly the halved price. The tap only opens the buying popup, so nothing is spent
             // yet.
             GameUserData::getShareGameUserData()->setFixedTermEventCoin(150);
         },
         {eCREATURE_SHOP_OPEN_FIXED_TERM, kRunningFixedTermFish, 0, 1}, ePOPUP_NUMBER_BUY_CREATURE, 0, 0, 0, 0, false, false,
         ""},
        {"week's half price with 149 fixed-term coins",
         [week202](ShopTest& t) {
             week202(t);
             // One coin less, and the shortage notice opens in place of the buying popup.
             GameUserData::getShareGameUserData()->setFixedTermEventCoin(149);
         },
         {eCREATURE_SHOP_OPEN_FIXED_TERM, kRunningFixedTermFish, 0, 1}, ePOPUP_NUMBER_LACK_OF_EVENT_COIN, 0, 0, 0, 0, false,
         false, ""},
        {"group 5 short of coins",
         [](ShopTest& t) {
             // This event runs group 5, which stands on the fixed-term tab but pays in plain
             // coins.
             t.runEvent(4);
             setClears(20);
             GameUserData::getShareGameUserData()->setCoinCount(499);
             // Plenty of fixed-term coins, to show that they are not accepted: the notice must be
             // the one for plain coins.
             GameUserData::getShareGameUserData()->setFixedTermEventCoin(1000);
         },
         {eCREATURE_SHOP_OPEN_FIXED_TERM, kCoinGroupFish, 0, 1}, ePOPUP_NUMBER_LACK_OF_COIN, 0, 0, 0, 0, false, false, ""},
        {"tutorial step 4 on the medium size", [](ShopTest&) { setTutorial(4); },
         {eCREATURE_SHOP_OPEN_FISH, kTutorialFish, 0, 1}, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, 0, 0, 0, 0, false,
         false, ""},
        {"tutorial step 4 on the large size", [](ShopTest&) { setTutorial(4); },
         {eCREATURE_SHOP_OPEN_FISH, kTutorialFish, 0, 2}, ePOPUP_NUMBER_NONE, 300, 0, 0, 1, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The theme case has no preparation, and calling an empty function would throw.
        if (c.prepare) c.prepare(*this);
        GamePopupAquariumCreatureList* built = open(c.target.tab, true);
        ASSERT_NE(built, nullptr);
        eng::ui::Button* button = nullptr;
        eng::ui::ListView* list = built->getList(c.target.tab);
        eng::Sprite* dot = nullptr;
        if (c.target.fishKind != 0) {
            // The two tabs keep separate lists of rows, so the slot has to come from the list of
            // the tab that was opened.
            const auto& slots = c.target.tab == eCREATURE_SHOP_OPEN_FIXED_TERM ? built->getFixedTermSlots()
                                                                                 : built->getFishSlots();
            GameAquariumUITapFishSlot* slot = slotOf(slots, fish(c.target.fishKind));
            ASSERT_NE(slot, nullptr);
            button = slot->getBuyBtn(c.target.index);
            dot = slot->getRedDot();
            // Brings the middle of the row to the middle of the list, so that the tap lands on a
            // button inside the visible part. The step further down lets the new position take
            // effect.
            list->jumpToItem(list->getIndex(slot), eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.5f));
        } else {
            GameAquariumUITapDecoSlot* slot = slotOf(built->getDecoSlots(), deco(c.target.decoKind));
            ASSERT_NE(slot, nullptr);
            button = slot->getBuyBtn(c.target.index);
            dot = slot->getRedDot();
            list->jumpToItem(list->getIndex(slot), eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.5f));
        }
        ASSERT_NE(button, nullptr);
        // A hidden button is acceptable only where the locked notice is expected. In any other
        // case it would mean that the row is wrongly locked.
        ASSERT_TRUE(button->isVisible() || !c.message.empty() || c.top == ePOPUP_NUMBER_LOCK_CREATURE);
        world.step();
        const bool dotBefore = shown(dot);
        // Taken after opening and scrolling, so the differences below belong to the tap alone.
        const Store before = storeOf(c.target);
        if (button->isVisible()) {
            world.tap(button);
        } else {  // a locked row shows no buy button: its icon is tapped instead, or the callback directly
            if (c.target.fishKind != 0) {
                const auto& slots = built->getFishSlots();
                // Hands the row the end of a touch directly, which is the same callback with the
                // hidden button as its sender. This way the notice can be tested although nothing
                // can be pressed.
                slotOf(slots, fish(c.target.fishKind))->CBBtn(button, eng::ui::Widget::TouchEventType::ENDED);
            } else {
                slotOf(built->getDecoSlots(), deco(c.target.decoKind))
                    ->CBBtn(button, eng::ui::Widget::TouchEventType::ENDED);
            }
        }
        const Store after = storeOf(c.target);
        EXPECT_EQ(popups->fnGetTopPopupNumber(), c.top);
        EXPECT_EQ(before.coins - after.coins, c.coinsSpent);
        EXPECT_EQ(before.fixedTermCoins - after.fixedTermCoins, c.fixedSpent);
        EXPECT_EQ(after.stock - before.stock, c.stockChange);
        EXPECT_EQ(after.placed - before.placed, c.placedChange);
        // Only the text of the tapped kind is compared, fish or decoration.
        const bool saved = c.target.fishKind != 0 ? after.fishText != before.fishText : after.decoText != before.decoText;
        EXPECT_EQ(saved, c.saved);
        // Works both ways: the stored marks must change when the creature counts as seen and must
        // stay the same when it does not, as with a locked row.
        EXPECT_EQ(after.redDots != before.redDots, c.seen) << "stored marks";
        if (c.seen) {
            EXPECT_FALSE(shown(dot));
        } else {
            EXPECT_EQ(shown(dot), dotBefore);
        }
        if (!c.message.empty()) {
            auto* notice = dynamic_cast<GamePopupLockCreature*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_CREATURE));
            ASSERT_NE(notice, nullptr);
            // Builds one line from the notice, such as "Locked: Play 5 more (puzzle 5)" for 7 of
            // 12 clears. The extra text and the puzzle are added only when present, so an
            // unexpected one makes the comparison fail as well.
            std::string told = notice->getTitle() + ": " + notice->getMessage();
            if (!notice->getExtra().empty()) told += " (" + notice->getExtra() + ")";
            if (const tagPUZZLEGAMEINFO* puzzle = notice->getPuzzle())
                told += " (puzzle " + std::to_string(int(puzzle->eIndex)) + ")";
            EXPECT_EQ(told, c.message);
        }
        // The cases share one fixture, so the player is reset before the next one sets up its own
        // coins, copies and clears.
        freshPlayer();
    }
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

// The tutorial's purchase sets the level-up lock for the level it reaches; only the experience flight of a placed
// fish clears it again, so a refusal by the aquarium must put the lock back as it was.
TEST_F(ShopTest, ATutorialPurchaseTheAquariumRefusesLeavesNoLevelUpLockBehind) {
    // The fish gets 100 experience below, which is past the 50 of level 2 and far from the 100000
    // of level 3. The purchase therefore reaches a new level, and without that there would be no
    // lock to look at.
    world.writeContent("data/Level_Table.csv", "level,exp,coin\r\n1,0,0\r\n2,50,0\r\n3,100000,0\r\n");
    struct Case {
        const char* name;
        bool takes;
        bool lockAfter;
        int stockChange;
        int placedChange;
    };
    const Case cases[] = {
        {"refused: the paid copy stays in stock", false, false, 1, 0},
        {"placed: the flight will clear the lock", true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTutorial(4);
        fish(kTutorialFish)->nExp = 100;
        // Decides whether the aquarium accepts the fish when asked, which is the only difference
        // between the two cases.
        aquarium.takes = c.takes;
        GamePopupAquariumCreatureList* built = open(eCREATURE_SHOP_OPEN_FISH, true);
        ASSERT_NE(built, nullptr);
        GameAquariumUITapFishSlot* slot = slotOf(built->getFishSlots(), fish(kTutorialFish));
        ASSERT_NE(slot, nullptr);
        const int coins = GameUserData::getShareGameUserData()->getCoinCount();
        // The large size, which is the one that tutorial step 4 lets the player buy.
        world.tap(slot->getBuyBtn(2));
        // The aquarium is asked once in both cases, so the refusal comes from it and not from an
        // earlier check in the shop.
        EXPECT_EQ(aquarium.fishAsked, 1);
        EXPECT_EQ(popups->getLevelUpLock(), c.lockAfter);
        // A refused fish is not lost: the copy that was paid for waits in stock and can be placed
        // later. If it is accepted, the same copy counts as placed and the stock stays at zero.
        EXPECT_EQ(cell(kTutorialFish, 3).nCount, c.stockChange);
        EXPECT_EQ(int(cell(kTutorialFish, 3).vecAquariumIn.size()), c.placedChange);
        // The 300 coins are taken either way, because the payment stands even when the placing
        // fails.
        EXPECT_EQ(coins - GameUserData::getShareGameUserData()->getCoinCount(), 300);
        // The accepted case ends with the lock still set, so it is cleared by hand to keep it out
        // of whatever runs next.
        popups->setLevelUpLock(false);
        freshPlayer();
    }
}

}  // namespace
}  // namespace shoptest
