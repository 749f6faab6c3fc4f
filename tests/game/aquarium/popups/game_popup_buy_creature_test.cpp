// The buy confirmation through its real buttons: what each currency pays, the store before and after as a new
// player record reads it back, the aquarium refusing, the level-up lock and the analytics.
#include "game/aquarium/popups/creature_shop_fixture.h"

#include <functional>

#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/game_popup_buy_creature.h"
#include "core/game_image_mgr.h"
#include "data/aquarium_ownership.h"
#include "core/game_jni_helper.h"
#include "engine/sprite.h"
#include "game/aquarium/fish_fixture.h"

namespace shoptest {
namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// The player's balances and the creature's counts, as a player record reads them.
struct Wallet {
    int coins = 0;
    int eventCoins = 0;
    int fixedTermCoins = 0;
    int letterA = 0;
    int letterB = 0;
    // Compares all five balances at once, so paying from the wrong one fails a case even when the
    // amount is right. The zero defaults let an empty {} stand for nothing spent.
    bool operator==(const Wallet&) const = default;
};

// Reads only through the record's getters, so it serves both the live record and one rebuilt from
// the store. The values are positional and must keep the order of Wallet's fields.
Wallet walletOf(GameUserData* user) {
    return {user->getCoinCount(), user->getEventCoin(), user->getFixedTermEventCoin(),
            user->fnGetWordEventWordCount("A"), user->fnGetWordEventWordCount("B")};
}

std::string stored(const char* key) { return eng::SettingsStore::instance().getStringForKey(key, ""); }

// Each case opens the shop and a confirmation over it with confirmFish or confirmDeco, pays with
// buy, and then calls nextPlayer, because the tables and singletons outlive a case and would carry
// its changes into the next.
class BuyCreatureTest : public ShopTest {
public:
    void SetUp() override {
        ShopTest::SetUp();
        for (int kind : {kOpenFish, kEventCoinFish, kCoinGroupFish}) fishtest::writeFishAssets(world, *fish(kind));
        for (int kind : {1, 7}) {
            deco(kind)->nSpine = 1;  // a still picture
            char name[96];
            // The kind is padded to two digits: kind 7 gives
            // img/aquarium/deco/07_deco/deco_01/deco_01.png.
            std::snprintf(name, sizeof name, "img/aquarium/deco/%02d_deco/deco_01/deco_01.png", kind);
            world.writePng(name, 80, 60);
        }
        testkit::writeSheet(world, "img/popup/plist/popup_07.plist", "img/popup/plist/popup_07.png", 256, 256,
                            {{"fish_bubble.png", eng::Rect(0, 0, 200, 180)}});
        // The sheet has to be written before this call reads it.
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/popup_07.plist",
                                                                   "img/popup/plist/popup_07.png");
        // A creature worth 60 experience passes the 50 that level 2 needs, one worth 2 or 3 does
        // not, and level 3 at 100000 stays out of reach.
        world.writeContent("data/Level_Table.csv", "level,exp,coin\r\n1,0,0\r\n2,50,0\r\n3,100000,0\r\n");
    }

    // The shop on the tab, then the confirmation of the fish size over it.
    GamePopupBuyCreature* confirmFish(int kind, int size, eCREATURE_SHOP_OPEN tab = eCREATURE_SHOP_OPEN_FISH) {
        // The second argument keeps the asked tab; without it the shop may pick another tab from
        // its rows.
        open(tab, true);
        auto* preview = new FishBase();
        if (!preview->fnInitMinimization(fish(kind), eAQUARIUM_COLOR_KIND_AD, eAQUARIUM_FISH_SIZE_KIND(size)))
            return nullptr;
        // Exactly one of the two previews is given, here the fish and in confirmDeco the
        // decoration. The second of running time lets the opening finish before a button is
        // tapped.
        popups->fnGamePopupBuyCreature(preview, nullptr);
        world.runFor(1.0);
        return confirmation();
    }
    GamePopupBuyCreature* confirmDeco(int kind, int colour) {
        open(eCREATURE_SHOP_OPEN_DECO, true);
        auto* preview = new DecoBase();
        if (!preview->fnInitMinimization(deco(kind), eAQUARIUM_COLOR_KIND(colour))) return nullptr;
        popups->fnGamePopupBuyCreature(nullptr, preview);
        world.runFor(1.0);
        return confirmation();
    }
    // Null when no confirmation is open, which the tests use to tell whether it has closed.
    GamePopupBuyCreature* confirmation() const {
        return dynamic_cast<GamePopupBuyCreature*>(popups->fnGetPopup(ePOPUP_NUMBER_BUY_CREATURE));
    }
    // A fresh player over the same tables: the hub's aquarium keeps pointing into them.
    void nextPlayer() {
        popups->fnPopupDestroy();
        popups->setLevelUpLock(false);
        world.step();
        // The records are reset in place, not reloaded, since the aquarium holds pointers into
        // them. Whatever a case changes in a record must be put back here.
        for (const auto& record : GameData::getShareGameData()->fnGetAquariumFishData()) {
            record->eEventType = eCREATURE_EVENT_TYPE(0);
            record->nExp = 2;
            for (tagAQUARIUMFISHCELL& c : record->arrCell) {
                c.nCount = 0;
                c.vecAquariumIn.clear();
                c.nPriceType = 1;
                c.strWordPrice.clear();
            }
        }
        // The creature of the week case raises this price to 301, and the other coin cases count
        // on 200.
        cell(kOpenFish, 2).nPrice = 200;
        lumareef::noteOwnershipChange();
        for (const auto& record : GameData::getShareGameData()->fnGetAquariumDecoData()) {
            record->nExp = 3;
            for (tagAQUARIUMDECOCELL& c : record->arrCell) {
                c.nCount = 0;
                c.vecObject.clear();
            }
        }
        // The week's creature is none of the table's (an empty table would keep the last one).
        world.writeContent("data/aquarium_creature_event.csv",
                           "Creature_Type,Event_Year,Event_Mon,Event_Day,CreatureNumber\r\n1,2026,1,5,999\r\n");
        GameData::getShareGameData()->fnSetCurrentEventInfo();
        // The store is emptied before the old player record is destroyed, so the record made
        // afterwards cannot read back the last case's balances.
        eng::SettingsStore::instance().clear();
        setTutorial(kTutorialFinished);
        GameUserData::fnClassDestroy();
        // Assigning a new value drops the refusal a case may have set through takes, while the
        // object itself stays at the same address.
        aquarium = FakeAquarium();
        setClears(10);
        GameUserData* user = GameUserData::getShareGameUserData();
        user->fnAuariumThemeChange(eAQUARIUM_THEME(1));
        // The refusal cases subtract their price from this 1000, and the coin-priced groups 5 and
        // 12 rely on it too.
        user->setCoinCount(1000);
    }
    // The balances set for a case, as the store keeps them.
    static void persistWallet() {
        // A purchase may save only the balance it changes. With the others stored beforehand, a
        // new record can be compared with the live one across the whole wallet.
        GameUserData* user = GameUserData::getShareGameUserData();
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setIntegerForKey("CoinCount", user->getCoinCount());
        store.setIntegerForKey("event_coin", user->getEventCoin());
        store.setIntegerForKey("FixedTermEventCoin", user->getFixedTermEventCoin());
    }
    // Counts over the whole recorded sound log, so a caller takes the count before and after an
    // action and uses the difference.
    size_t popuptestPlays(const std::string& file) const {
        size_t n = 0;
        for (const eng::AudioCall& call : world.audioCalls())
            if (call.op == eng::AudioOp::PlayEffect && call.file == file) ++n;
        return n;
    }
    // A failed ASSERT_NE returns from this helper only; the calling test goes on and reports its
    // own failures as well.
    void buy() {
        GamePopupBuyCreature* popup = confirmation();
        ASSERT_NE(popup, nullptr);
        world.tap(popup->getRightHalfBtn());
    }
};

// Every case sets the group and balances, stores them, buys through the real button and compares
// the wallet, the owned copies and the saved fish text with their values before the tap. Last, a
// rebuilt player record must read the same wallet.
TEST_F(BuyCreatureTest, EachCurrencyPaysOnceOrOpensItsShortageWithNothingPaid) {
    struct Case {
        const char* name;
        int group;
        std::function<void(BuyCreatureTest&)> prepare;
        Wallet spent;                 // taken off once
        ePOPUP_NUMBER shortage;       // none: bought
    };
    const auto coins = [](int n) { GameUserData::getShareGameUserData()->setCoinCount(n); };
    const auto events = [](int n) { GameUserData::getShareGameUserData()->fnEventCoinUpdate(n, true); };
    const auto fixed = [](int n) { GameUserData::getShareGameUserData()->setFixedTermEventCoin(n); };
    const auto letters = [](int a, int b) {
        GameUserData::getShareGameUserData()->fnWordEventGoodUpdate("A", a);
        GameUserData::getShareGameUserData()->fnWordEventGoodUpdate("B", b);
    };
    // A price in letters counts repeats: ABBA costs two A and two B.
    const auto wordPriced = [](BuyCreatureTest&) {
        cell(kOpenFish, 2).nPriceType = 2;
        cell(kOpenFish, 2).strWordPrice = "ABBA";
    };
    // Makes fish kind 1 the creature of the week at an odd price, which shows the rounding: half
    // of 301 is 150.5, and 150 is paid.
    const auto week = [](BuyCreatureTest& t) {
        t.world.writeContent("data/aquarium_creature_event.csv",
                             "Creature_Type,Event_Year,Event_Mon,Event_Day,CreatureNumber\r\n1,2026,1,5,1\r\n");
        GameData::getShareGameData()->fnSetCurrentEventInfo();
        cell(kOpenFish, 2).nPrice = 301;
    };
    const Case cases[] = {
        {"group 0 in coins", 0, [&](BuyCreatureTest&) { coins(1000); }, {200, 0, 0, 0, 0}, ePOPUP_NUMBER_NONE},
        {"group 1 in event coins", 1, [&](BuyCreatureTest&) { events(300); }, {0, 200, 0, 0, 0}, ePOPUP_NUMBER_NONE},
        {"group 2 in fixed-term coins", 2, [&](BuyCreatureTest&) { fixed(300); }, {0, 0, 200, 0, 0},
         ePOPUP_NUMBER_NONE},
        {"group 5 in coins", 5, [&](BuyCreatureTest&) { fixed(300); }, {200, 0, 0, 0, 0}, ePOPUP_NUMBER_NONE},
        {"group 8 in fixed-term coins", 8, [&](BuyCreatureTest&) { fixed(300); }, {0, 0, 200, 0, 0},
         ePOPUP_NUMBER_NONE},
        {"group 11 in fixed-term coins", 11, [&](BuyCreatureTest&) { fixed(300); }, {0, 0, 200, 0, 0},
         ePOPUP_NUMBER_NONE},
        {"group 12 in coins", 12, [&](BuyCreatureTest&) { fixed(300); }, {200, 0, 0, 0, 0}, ePOPUP_NUMBER_NONE},
        {"the week's 301 costs 150", 0, week, {150, 0, 0, 0, 0}, ePOPUP_NUMBER_NONE},
        {"ABBA spends two A and two B, never halved", 0,
         [&](BuyCreatureTest& t) {
             // Both set-ups are applied, since they touch different fields: the week's lower price
             // must leave the letter price alone. From 3 A and 2 B the purchase leaves 1 A and 0
             // B.
             wordPriced(t);
             week(t);
             letters(3, 2);
         },
         {0, 0, 0, 2, 2}, ePOPUP_NUMBER_NONE},
        {"short of coins", 0, [&](BuyCreatureTest&) { coins(199); }, {}, ePOPUP_NUMBER_LACK_OF_COIN},
        {"short of event coins", 1, [&](BuyCreatureTest&) { events(199); }, {}, ePOPUP_NUMBER_LACK_OF_EVENT_COIN},
        {"short of fixed-term coins", 8, [&](BuyCreatureTest&) { fixed(199); }, {},
         ePOPUP_NUMBER_LACK_OF_EVENT_COIN},
        {"short of letters", 0,
         [&](BuyCreatureTest& t) {
             wordPriced(t);
             // One A is missing while the B are enough. Nothing may be taken, not even the letters
             // the player has.
             letters(1, 2);
         },
         {}, ePOPUP_NUMBER_LACK_OF_WORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The group and the balances are in place before the confirmation is built, so it opens on
        // the state the case describes.
        fish(kOpenFish)->eEventType = eCREATURE_EVENT_TYPE(c.group);
        c.prepare(*this);
        persistWallet();
        ASSERT_NE(confirmFish(kOpenFish, 2), nullptr);
        // Fetched anew in each round, because fnClassDestroy at the end of a round leaves the
        // earlier pointer invalid.
        GameUserData* user = GameUserData::getShareGameUserData();
        const Wallet before = walletOf(user);
        // Owned copies are those in stock plus those in the aquarium. A purchase raises both the
        // total and the placed number by one, so the stock count itself stays as it was.
        const int ownedBefore = cell(kOpenFish, 2).nCount + int(cell(kOpenFish, 2).vecAquariumIn.size());
        const int placedBefore = int(cell(kOpenFish, 2).vecAquariumIn.size());
        const std::string fishBefore = stored("AquariumFIsh");
        buy();
        const Wallet after = walletOf(user);
        const Wallet spent{before.coins - after.coins, before.eventCoins - after.eventCoins,
                           before.fixedTermCoins - after.fixedTermCoins, before.letterA - after.letterA,
                           before.letterB - after.letterB};
        EXPECT_EQ(spent, c.spent);
        const int owned = cell(kOpenFish, 2).nCount + int(cell(kOpenFish, 2).vecAquariumIn.size());
        const bool bought = c.shortage == ePOPUP_NUMBER_NONE;
        EXPECT_EQ(owned - ownedBefore, bought ? 1 : 0);
        EXPECT_EQ(int(cell(kOpenFish, 2).vecAquariumIn.size()) - placedBefore, bought ? 1 : 0);
        // Both sides are bools: the saved fish text must change when the fish is bought and must
        // stay the same on a shortage.
        EXPECT_EQ(stored("AquariumFIsh") != fishBefore, bought);
        if (bought) {
            world.runFor(1.0);
            EXPECT_EQ(popups->fnGetPopup(ePOPUP_NUMBER_BUY_CREATURE), nullptr) << "released after its close";
            EXPECT_EQ(shop(), nullptr) << "the shop closes with it";
        } else {
            EXPECT_EQ(popups->fnGetTopPopupNumber(), c.shortage);
            EXPECT_NE(confirmation(), nullptr) << "still open beneath the notice";
        }
        // A new player record reads the same store back.
        GameUserData::fnClassDestroy();
        // after is a copy taken before the old record was destroyed, so it is still valid here.
        EXPECT_EQ(walletOf(GameUserData::getShareGameUserData()), after);
        nextPlayer();
    }
}

TEST_F(BuyCreatureTest, ATapWhileTheConfirmationClosesPaysNothing) {
    GamePopupBuyCreature* popup = confirmFish(kOpenFish, 2);
    ASSERT_NE(popup, nullptr);
    // Holds a reference so that the popup outlives its own closing and can still be called below.
    const eng::RefPtr<GamePopupBuyCreature> keep(popup);
    world.tap(popup->getLeftHalfBtn());
    ASSERT_TRUE(popup->getCloseAction());
    const int coins = GameUserData::getShareGameUserData()->getCoinCount();
    // Calls the handler directly, as a second touch would during the close animation; neither the
    // coins nor the stock may move.
    popup->fnBuyBtn(popup->getRightHalfBtn(), TouchEventType::ENDED);
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), coins);
    EXPECT_EQ(cell(kOpenFish, 2).nCount, 0);
}

// Refusal does not undo the purchase: the price is gone and the copy waits in stock. The fish
// confirmation stays open, the decoration one closes, and the shop remains in both cases.
TEST_F(BuyCreatureTest, TheAquariumRefusingKeepsTheCopyPaidAndInStock) {
    struct Case {
        const char* name;
        bool decoration;
        bool confirmationOpen;  // afterwards
    };
    const Case cases[] = {{"a fish", false, true}, {"a decoration", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        aquarium.takes = false;
        ASSERT_NE(c.decoration ? confirmDeco(kTutorialDeco, 1) : confirmFish(kOpenFish, 2), nullptr);
        const std::string key = c.decoration ? "AquariumDeco" : "AquariumFIsh";
        const std::string textBefore = stored(key.c_str());
        buy();
        world.runFor(1.0);
        EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), c.decoration ? 1000 - 80 : 1000 - 200);
        // The copy shows up in nCount here; when the aquarium takes a creature, it is counted
        // among the placed ones instead.
        EXPECT_EQ(c.decoration ? decoCell(kTutorialDeco, 1).nCount : cell(kOpenFish, 2).nCount, 1);
        // The changed text shows that the paid copy reached the store, not just memory.
        EXPECT_NE(stored(key.c_str()), textBefore) << "saved";
        EXPECT_EQ(confirmation() != nullptr, c.confirmationOpen);
        EXPECT_NE(shop(), nullptr) << "the shop stays";
        EXPECT_EQ(popups->fnGetTopPopupNumber(),
                  c.confirmationOpen ? ePOPUP_NUMBER_BUY_CREATURE : ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
        nextPlayer();
    }
}

// The lock depends on the level and on what the aquarium does. A refused fish leaves it off even
// at a new level, while a refused decoration still sets it.
TEST_F(BuyCreatureTest, TheLevelUpLockIsSetOnlyForALevelReachedAndPutBackWhenNothingFlies) {
    struct Case {
        const char* name;
        bool decoration;
        bool levelRises;
        bool takes;
        bool lock;
    };
    const Case cases[] = {
        {"fish, level reached", false, true, true, true},
        {"fish, same level", false, false, true, false},
        {"fish refused at a level reached", false, true, false, false},
        {"decoration, level reached", true, true, true, true},
        {"decoration refused at a level reached: its experience still flies", true, true, false, true},
        {"decoration, same level", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 2 needs 50 experience.
        fish(kOpenFish)->nExp = c.levelRises ? 60 : 2;
        // Both records get their experience whichever one is bought; 60 reaches level 2 and 3 does
        // not.
        deco(kTutorialDeco)->nExp = c.levelRises ? 60 : 3;
        aquarium.takes = c.takes;
        ASSERT_NE(c.decoration ? confirmDeco(kTutorialDeco, 1) : confirmFish(kOpenFish, 2), nullptr);
        // The lock must be off beforehand, or a value left from earlier could pass for one set by
        // this purchase.
        ASSERT_FALSE(popups->getLevelUpLock());
        buy();
        EXPECT_EQ(popups->getLevelUpLock(), c.lock);
        popups->setLevelUpLock(false);
        nextPlayer();
    }
}

TEST_F(BuyCreatureTest, AnalyticsAndTheSplashFollowThePurchase) {
    struct Case {
        const char* name;
        bool decoration;
        std::vector<tagHOSTCALL> sent;
        size_t splashes;
    };
    const Case cases[] = {
        {"fish kind 1 in size 2",
         false,
         {{"fnFirebaseLogJNI", {"fish", "fish_event", "1_3_2_5", "Empty", "Empty", "Empty", "Empty"}},
          {"fnFirebaseLogJNI", {"Pure_fish", "pure_fish", "1", "Empty", "Empty", "Empty", "Empty"}}},
         1},
        {"decoration Kind 7 in colour 1",
         true,
         {{"fnFirebaseLogJNI", {"deco", "deco_event", "7_1_5", "Empty", "Empty", "Empty", "Empty"}},
          {"fnFirebaseLogJNI", {"Pure_deco", "pure_deco", "7", "Empty", "Empty", "Empty", "Empty"}}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This 5 is the last part of both expected ids, 1_3_2_5 and 7_1_5.
        GameUserData::getShareGameUserData()->setAttenceGift(5);
        ASSERT_NE(c.decoration ? confirmDeco(kLimitOneDeco, 1) : confirmFish(kOpenFish, 2), nullptr);
        // Counted once the confirmation is open, so sounds played on the way there are left out.
        const size_t splashes = popuptestPlays("sound/Splash.ogg");
        HostCallRecorder record;
        buy();
        std::vector<tagHOSTCALL> analytics;
        // Other host calls may occur during a purchase and are ignored.
        for (const tagHOSTCALL& call : record.calls())
            if (call.method == "fnFirebaseLogJNI") analytics.push_back(call);
        // Comparing the whole lists also checks the order of the two messages and that no third
        // one is sent.
        EXPECT_EQ(analytics, c.sent);
        EXPECT_EQ(popuptestPlays("sound/Splash.ogg") - splashes, c.splashes);
        nextPlayer();
    }
}

}  // namespace
}  // namespace shoptest
