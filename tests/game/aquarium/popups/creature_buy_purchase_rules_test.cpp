// The buy confirmation's purchase: test then pay in every currency, the guard, the analytics, and the steps after
// the aquarium's answer.
#include "aquarium/popups/creature_buy_purchase_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace lumareef::creature_shop;

namespace {

// One player for every payment case; a case pays from a copy of it.
struct Player {
    // The places are coins, event coins and fixed-term coins, the same order as the `after` column
    // of the payment cases.
    Balances balances{1000, 60, 150};
    std::map<std::string, int32_t> letters{{"A", 2}, {"B", 2}, {"C", 1}};
};

// Fills in only what depends on the player. Everything else keeps the defaults of BuyTapFacts,
// which let a purchase through, so a case sets just the facts it is about.
BuyTapFacts factsFor(const Player& player, BoughtCreature creature) {
    BuyTapFacts facts;
    facts.creature = creature;
    facts.balances = player.balances;
    // The lambda owns a copy of the letters, so it stays valid in facts that outlive the player
    // and does not notice letters that pay() takes later. A letter the player lacks counts as 0.
    facts.heldLetters = [letters = player.letters](const std::string& letter) {
        const auto found = letters.find(letter);
        return found == letters.end() ? 0 : found->second;
    };
    return facts;
}

// What the screen does with a decision: take the price once from its currency, or the letters.
void pay(Player& player, const BuyTapDecision& decision) {
    // Shortage, Close and Nothing leave the player untouched, so the loop can call this for every
    // case and the shortage rows expect the starting balances.
    if (decision.action != BuyTapAction::Pay) return;
    if (!decision.payInLetters) {
        player.balances = afterPaying(player.balances, decision.payment);
        return;
    }
    // For ABBA the counts come to two A and two B, so a player with two of each ends at 0. The
    // entries stay in the map at 0, which is why that case expects {A, 0} rather than no A.
    for (const auto& [letter, count] : decision.letters) player.letters[letter] -= count;
}

}  // namespace

// Each row runs buyTap, checks the decision, then carries it out with pay() and compares the whole
// wallet. A charge taken from the wrong currency, or taken on a shortage, therefore fails even if
// the action is right.
TEST(CreatureBuyPurchaseRules, PaysEachCurrencyOnceOrOpensItsShortage) {
    struct Case {
        std::string name;
        BoughtCreature creature;
        // Picks the currency of a fish: 1 pays event coins, 2, 8 and 11 pay fixed-term coins, and
        // 0, 5 and 12 pay coins. A decoration ignores it, as the row with group 8 and 250 coins
        // shows.
        int group;
        int price;
        // Halves a fish's price with integer division: 300 becomes 150 and so does 301, the odd
        // coin dropped. Decorations pay in full, and a word keeps its full spelling.
        bool week;
        std::string wordPrice;  // letter-priced when not empty, or when `letters`
        // Needed besides wordPrice to express a letter price whose word is empty. Such a fish must
        // end in a shortage, since a price of no letters would otherwise count as paid.
        bool letters;
        BuyTapAction action;
        // Event coins and fixed-term coins share one notice; coins and letters have their own.
        ePOPUP_NUMBER notice;
        Balances after;
        std::map<std::string, int32_t> lettersAfter;
    };
    const std::map<std::string, int32_t> held{{"A", 2}, {"B", 2}, {"C", 1}};
    // The currency shortages ask for one more than the player has (1001 of 1000, 61 of 60, 151 of
    // 150), while groups 8 and 11 spend exactly the 150 held. Together they fix the limit: a
    // balance equal to the price is enough.
    const Case cases[] = {
        {"group 0 pays coins", BoughtCreature::Fish, 0, 200, false, "", false, BuyTapAction::Pay, ePOPUP_NUMBER_NONE,
         {800, 60, 150}, held},
        {"group 1 pays event coins", BoughtCreature::Fish, 1, 40, false, "", false, BuyTapAction::Pay,
         ePOPUP_NUMBER_NONE, {1000, 20, 150}, held},
        {"group 2 pays fixed-term coins", BoughtCreature::Fish, 2, 100, false, "", false, BuyTapAction::Pay,
         ePOPUP_NUMBER_NONE, {1000, 60, 50}, held},
        {"group 5 pays coins, not fixed-term coins", BoughtCreature::Fish, 5, 100, false, "", false,
         BuyTapAction::Pay, ePOPUP_NUMBER_NONE, {900, 60, 150}, held},
        {"group 8 of the week pays half in fixed-term coins", BoughtCreature::Fish, 8, 300, true, "", false,
         BuyTapAction::Pay, ePOPUP_NUMBER_NONE, {1000, 60, 0}, held},
        {"group 11 pays fixed-term coins", BoughtCreature::Fish, 11, 150, false, "", false, BuyTapAction::Pay,
         ePOPUP_NUMBER_NONE, {1000, 60, 0}, held},
        {"group 12 pays coins", BoughtCreature::Fish, 12, 300, false, "", false, BuyTapAction::Pay,
         ePOPUP_NUMBER_NONE, {700, 60, 150}, held},
        {"301 of the week costs 150", BoughtCreature::Fish, 0, 301, true, "", false, BuyTapAction::Pay,
         ePOPUP_NUMBER_NONE, {850, 60, 150}, held},
        {"ABBA spends two A and two B, never halved", BoughtCreature::Fish, 0, 300, true, "ABBA", true,
         BuyTapAction::Pay, ePOPUP_NUMBER_NONE, {1000, 60, 150}, {{"A", 0}, {"B", 0}, {"C", 1}}},
        {"a decoration pays coins", BoughtCreature::Deco, 8, 250, true, "", false, BuyTapAction::Pay,
         ePOPUP_NUMBER_NONE, {750, 60, 150}, held},
        {"short of coins", BoughtCreature::Fish, 0, 1001, false, "", false, BuyTapAction::Shortage,
         ePOPUP_NUMBER_LACK_OF_COIN, {1000, 60, 150}, held},
        {"short of event coins", BoughtCreature::Fish, 1, 61, false, "", false, BuyTapAction::Shortage,
         ePOPUP_NUMBER_LACK_OF_EVENT_COIN, {1000, 60, 150}, held},
        {"short of fixed-term coins", BoughtCreature::Fish, 6, 151, false, "", false, BuyTapAction::Shortage,
         ePOPUP_NUMBER_LACK_OF_EVENT_COIN, {1000, 60, 150}, held},
        {"short of the half price's letters: one C for CC", BoughtCreature::Fish, 0, 0, true, "CC", true,
         BuyTapAction::Shortage, ePOPUP_NUMBER_LACK_OF_WORD, {1000, 60, 150}, held},
        {"an empty word is never bought", BoughtCreature::Fish, 0, 0, false, "", true, BuyTapAction::Shortage,
         ePOPUP_NUMBER_LACK_OF_WORD, {1000, 60, 150}, held},
        {"a decoration short of coins", BoughtCreature::Deco, 0, 1001, false, "", false, BuyTapAction::Shortage,
         ePOPUP_NUMBER_LACK_OF_COIN, {1000, 60, 150}, held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each row, so one row's payment cannot leave the next one short.
        Player player;
        BuyTapFacts facts = factsFor(player, c.creature);
        facts.group = c.group;
        facts.price = c.price;
        facts.creatureOfTheWeek = c.week;
        facts.letterPriced = c.letters;
        facts.wordPrice = c.wordPrice;
        const BuyTapDecision decision = buyTap(facts);
        EXPECT_EQ(decision.action, c.action);
        EXPECT_EQ(decision.shortageNotice, c.notice);
        // A shortage ends without sound or pressed feedback; the confirmation stays beneath the notice.
        EXPECT_FALSE(decision.buttonSound);
        EXPECT_FALSE(decision.pressFeedback);
        EXPECT_EQ(decision.analytics.empty(), c.action != BuyTapAction::Pay);
        // Nothing is marked or rechecked for a purchase that did not happen.
        EXPECT_EQ(decision.achievementCheck, c.action == BuyTapAction::Pay);
        EXPECT_EQ(decision.markDecoSeen, c.action == BuyTapAction::Pay && c.creature == BoughtCreature::Deco);
        pay(player, decision);
        EXPECT_EQ(player.balances.coins, c.after.coins);
        EXPECT_EQ(player.balances.eventCoins, c.after.eventCoins);
        EXPECT_EQ(player.balances.fixedTermCoins, c.after.fixedTermCoins);
        // Compares whole maps, so the letters must be untouched in rows paid with a currency.
        EXPECT_EQ(player.letters, c.lettersAfter);
    }
}

// Covers taps that end without a payment, plus one that passes. The base fish is payable, so a
// guard that failed to stop its row would show as Pay.
TEST(CreatureBuyPurchaseRules, GuardAndNothingToBuy) {
    struct Case {
        std::string name;
        BuyTapFacts facts;
        BuyTapAction action;
        // Feedback and sound tell the outcomes apart: a touch still down gives feedback alone, a
        // blocked tap gives neither, and Close gives both.
        bool feedback;
        bool sound;
    };
    const Player player;
    // Built by a lambda called on the spot so that it can be const. A price of 10 against 1000
    // coins leaves no reason for a shortage.
    const BuyTapFacts fish = [&] {
        BuyTapFacts f = factsFor(player, BoughtCreature::Fish);
        f.price = 10;
        return f;
    }();
    // Copies the payable fish before changing it, so changes do not add up across rows.
    auto with = [&](auto change) {
        BuyTapFacts f = fish;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"a touch that has not ended only presses", with([](BuyTapFacts& f) { f.touchEnded = false; }),
         BuyTapAction::Nothing, true, false},
        {"a tap while the confirmation closes pays nothing",
         with([](BuyTapFacts& f) { f.confirmationClosing = true; }), BuyTapAction::Nothing, false, false},
        {"another popup on top", with([](BuyTapFacts& f) { f.confirmationOnTop = false; }), BuyTapAction::Nothing,
         false, false},
        {"the tutorial holds the touch", with([](BuyTapFacts& f) { f.tutorialFinished = false; }),
         BuyTapAction::Nothing, false, false},
        {"the level-up lock", with([](BuyTapFacts& f) { f.levelUpLock = true; }), BuyTapAction::Nothing, false,
         false},
        {"no preview closes", with([](BuyTapFacts& f) { f.creature = BoughtCreature::None; }), BuyTapAction::Close,
         true, true},
        {"a decoration without the colour's cell closes", with([](BuyTapFacts& f) {
             // Two facts change here, since the cell in question is that of a decoration's colour.
             // Price and balances stay payable, so Close comes from the missing cell.
             f.creature = BoughtCreature::Deco;
             f.cellExists = false;
         }),
         BuyTapAction::Close, true, true},
        {"a payable fish pays, its sound and feedback after the aquarium answers", fish, BuyTapAction::Pay, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BuyTapDecision decision = buyTap(c.facts);
        EXPECT_EQ(decision.action, c.action);
        EXPECT_EQ(decision.pressFeedback, c.feedback);
        EXPECT_EQ(decision.buttonSound, c.sound);
    }
}

TEST(CreatureBuyPurchaseRules, AnalyticsOfAFishAndADecoration) {
    const Player player;
    BuyTapFacts fish = factsFor(player, BoughtCreature::Fish);
    // Different values, so that a swapped field changes the label: kind 12, colour 3, size 2 and 5
    // gifts join into 12_3_2_5. The second entry carries the kind alone, and the comparison also
    // fixes the order of the two.
    fish.kind = 12;
    fish.colourKind = 3;
    fish.sizeKind = 2;
    fish.attendanceGifts = 5;
    fish.price = 100;
    const BuyTapDecision bought = buyTap(fish);
    EXPECT_FALSE(bought.markDecoSeen);
    EXPECT_EQ(bought.analytics, (std::vector<AnalyticsLog>{{"fish", "fish_event", "12_3_2_5"},
                                                           {"Pure_fish", "pure_fish", "12"}}));

    // A decoration's label has no size part: kind 7, colour 1 and 5 gifts give 7_1_5.
    BuyTapFacts deco = factsFor(player, BoughtCreature::Deco);
    deco.kind = 7;
    deco.colourKind = 1;
    deco.attendanceGifts = 5;
    deco.price = 100;
    const BuyTapDecision placed = buyTap(deco);
    EXPECT_TRUE(placed.markDecoSeen);
    EXPECT_EQ(placed.analytics,
              (std::vector<AnalyticsLog>{{"deco", "deco_event", "7_1_5"}, {"Pure_deco", "pure_deco", "7"}}));
}

// The two creatures part ways on a refusal: a fish leaves the confirmation open with no flight,
// while a decoration still flies its experience and closes it.
TEST(CreatureBuyPurchaseRules, StepsAfterTheAquariumAnswered) {
    struct Case {
        std::string name;
        BoughtCreature creature;
        int levelAfter;  // the level before is 4
        bool lockBefore;
        bool took;
        // Stock and placed are opposites: a taken creature raises placed by 1 and a refused one
        // raises the stock by 1, so what was paid for ends up in one of the two.
        int stock;
        int placed;
        // On when the level rose above 4 or the lock was on before, whatever the aquarium answers.
        bool lockWhileLoading;
        // Differs from lockWhileLoading in one row: a refused fish with a risen level and no
        // earlier lock. A lock that was on before the purchase stays on.
        bool lockAfter;
        bool flight;
        bool closeConfirmation;
        bool closeShop;
    };
    const Case cases[] = {
        {"fish taken, level risen", BoughtCreature::Fish, 5, false, true, 0, 1, true, true, true, true, true},
        {"fish taken, level kept", BoughtCreature::Fish, 4, false, true, 0, 1, false, false, true, true, true},
        {"fish taken, level kept, lock already set", BoughtCreature::Fish, 4, true, true, 0, 1, true, true, true,
         true, true},
        // Nothing will fly to clear the lock set for the new level: it goes back to what it was.
        {"fish refused, level risen", BoughtCreature::Fish, 5, false, false, 1, 0, true, false, false, false,
         false},
        {"fish refused, level risen, lock already set", BoughtCreature::Fish, 5, true, false, 1, 0, true, true,
         false, false, false},
        {"decoration taken, level risen", BoughtCreature::Deco, 5, false, true, 0, 1, true, true, true, true, true},
        // The decoration's experience has already flown: its landing clears the lock.
        {"decoration refused, level risen", BoughtCreature::Deco, 5, false, false, 1, 0, true, true, true, true,
         false},
        {"decoration refused, level kept", BoughtCreature::Deco, 4, false, false, 1, 0, false, false, true, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PurchaseSteps steps = purchaseSteps(c.creature, 4, c.levelAfter, c.lockBefore, c.took);
        EXPECT_EQ(steps.stockChange, c.stock);
        EXPECT_EQ(steps.placedChange, c.placed);
        // Expected in every row: the purchase is saved before the loading, whether or not the
        // creature is then taken. The second save follows only when it was placed.
        EXPECT_TRUE(steps.saveBeforeLoading);
        EXPECT_EQ(steps.saveAfterPlacing, c.took);
        EXPECT_EQ(steps.lockWhileLoading, c.lockWhileLoading);
        EXPECT_EQ(steps.lockAfter, c.lockAfter);
        EXPECT_EQ(steps.experienceFlight, c.flight);
        EXPECT_EQ(steps.closeConfirmation, c.closeConfirmation);
        EXPECT_EQ(steps.closeShop, c.closeShop);
        EXPECT_EQ(steps.coinBarNone, c.closeShop);
        EXPECT_EQ(steps.achievements, c.took);
        // Fish only: a decoration taken by the aquarium makes no splash and leaves the breed
        // action alone.
        EXPECT_EQ(steps.splash, c.took && c.creature == BoughtCreature::Fish);
        EXPECT_EQ(steps.breedActionOff, c.took && c.creature == BoughtCreature::Fish);
    }
}
