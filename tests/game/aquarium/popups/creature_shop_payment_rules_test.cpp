// The shop's payment rule: currency by creature group, the creature of the week's half price, test then pay.
#include "aquarium/popups/creature_shop_payment_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumareef::creature_shop;

// Group 1 alone pays event coins, and groups 2, 3, 4, 6, 8 and 11 pay fixed-term coins. The other
// groups in the table pay plain coins, and so do the out-of-range numbers -1 and 40, so an
// unlisted group falls back to coins instead of failing.
TEST(CreatureShopPaymentRules, CurrencyByGroup) {
    struct Case {
        int group;
        Currency currency;
    };
    const Case cases[] = {
        {0, Currency::Coins},           {1, Currency::EventCoins},      {2, Currency::FixedTermCoins},
        {3, Currency::FixedTermCoins},  {4, Currency::FixedTermCoins},  {5, Currency::Coins},
        {6, Currency::FixedTermCoins},  {7, Currency::Coins},           {8, Currency::FixedTermCoins},
        {9, Currency::Coins},           {10, Currency::Coins},          {11, Currency::FixedTermCoins},
        {12, Currency::Coins},          {13, Currency::Coins},          {-1, Currency::Coins},
        {40, Currency::Coins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        EXPECT_EQ(fishCurrency(c.group), c.currency);
    }
}

// The price is settled first and then compared with the balance of the group's own currency. The
// week's half price rounds down, so 301 asks 150 and 125 asks 62. A balance equal to the asked
// price is enough, and riches in the other two currencies do not help.
TEST(CreatureShopPaymentRules, TestThenPay) {
    struct Case {
        std::string name;
        int group;
        int price;
        bool week;
        Balances balances;
        Currency currency;
        int asked;
        bool affordable;
        // Event coins and fixed-term coins share one shortage notice; only plain coins have their
        // own.
        ePOPUP_NUMBER notice;
    };
    const Case cases[] = {
        {"group 8 at 300 in the week, 150 fixed-term coins", 8, 300, true, {0, 0, 150}, Currency::FixedTermCoins, 150,
         true, ePOPUP_NUMBER_NONE},
        {"group 8 at 300 in the week, 149 fixed-term coins", 8, 300, true, {10000, 10000, 149},
         Currency::FixedTermCoins, 150, false, ePOPUP_NUMBER_LACK_OF_EVENT_COIN},
        {"odd price of the week", 0, 301, true, {150, 0, 0}, Currency::Coins, 150, true, ePOPUP_NUMBER_NONE},
        {"125 of the week asks 62", 0, 125, true, {62, 0, 0}, Currency::Coins, 62, true, ePOPUP_NUMBER_NONE},
        {"no halving outside the week", 0, 125, false, {124, 0, 0}, Currency::Coins, 125, false,
         ePOPUP_NUMBER_LACK_OF_COIN},
        {"group 5 pays coins, not fixed-term coins", 5, 100, false, {99, 0, 1000}, Currency::Coins, 100, false,
         ePOPUP_NUMBER_LACK_OF_COIN},
        {"group 1 pays event coins", 1, 40, false, {1000, 39, 1000}, Currency::EventCoins, 40, false,
         ePOPUP_NUMBER_LACK_OF_EVENT_COIN},
        {"group 1 with exactly enough", 1, 40, false, {0, 40, 0}, Currency::EventCoins, 40, true, ePOPUP_NUMBER_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Payment p = fishPayment(c.group, c.price, c.week, c.balances);
        EXPECT_EQ(p.currency, c.currency);
        // The halved price is reported even when it cannot be paid: with 149 coins the payment
        // still says 150.
        EXPECT_EQ(p.price, c.asked);
        EXPECT_EQ(p.affordable, c.affordable);
        EXPECT_EQ(p.shortageNotice, c.notice);
    }
}

// Group 8 at 300 in the week asks 150, which empties the 150 fixed-term coins exactly. The
// decoration at 120 takes 500 coins down to 380. Both payments start from the same balances, since
// afterPaying returns new ones.
TEST(CreatureShopPaymentRules, PayingTakesOnlyFromTheCurrencyAsked) {
    const Balances before{500, 60, 150};
    const Balances fixed = afterPaying(before, fishPayment(8, 300, true, before));
    EXPECT_EQ(fixed.coins, 500);
    EXPECT_EQ(fixed.eventCoins, 60);
    EXPECT_EQ(fixed.fixedTermCoins, 0);
    const Balances deco = afterPaying(before, decoPayment(120, before));
    EXPECT_EQ(deco.coins, 380);
    EXPECT_EQ(deco.eventCoins, 60);
    EXPECT_EQ(deco.fixedTermCoins, 150);
    EXPECT_FALSE(decoPayment(501, before).affordable);
    EXPECT_EQ(decoPayment(501, before).shortageNotice, ePOPUP_NUMBER_LACK_OF_COIN);
}

// Letters are counted in order of first appearance, not alphabetically, so CAB stays C, A, B and
// the two Bs of ABBA become one entry.
TEST(CreatureShopPaymentRules, WordPriceLetters) {
    using Letters = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(wordPriceLetters("ABBA"), (Letters{{"A", 2}, {"B", 2}}));
    EXPECT_EQ(wordPriceLetters("CAB"), (Letters{{"C", 1}, {"A", 1}, {"B", 1}}));
    EXPECT_TRUE(wordPriceLetters("").empty());
}

TEST(CreatureShopPaymentRules, LettersCoverAWordPrice) {
    // The player holds two A and one B, so AAB is just covered while ABBA fails on its second B.
    const auto held = [](const std::string& letter) { return letter == "A" ? 2 : letter == "B" ? 1 : 0; };
    struct Case {
        const char* price;
        bool covered;
    };
    const Case cases[] = {{"A", true}, {"AA", true}, {"AAB", true}, {"ABBA", false}, {"AAA", false},
                          {"C", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("price \"") + c.price + "\"");
        EXPECT_EQ(lettersCover(c.price, held), c.covered);
    }
    // Without a function to count the letters, even a one-letter price is refused.
    EXPECT_FALSE(lettersCover("A", {}));
}
