// The creature shop's payment rule.
#include "aquarium/popups/creature_shop_payment_rules.h"

#include <algorithm>

namespace lumareef::creature_shop {

namespace {

constexpr int32_t kMaskGroups = 12;  // the mask covers groups 0 to 11

int64_t balanceIn(const Balances& balances, Currency currency) {
    switch (currency) {
        case Currency::Coins: return balances.coins;
        case Currency::EventCoins: return balances.eventCoins;
        case Currency::FixedTermCoins: return balances.fixedTermCoins;
    }
    // Reached only by a value outside the three enumerators, which then counts as an empty
    // balance.
    return 0;
}

// Both event currencies share one notice.
ePOPUP_NUMBER shortageNoticeOf(Currency currency) {
    return currency == Currency::Coins ? ePOPUP_NUMBER_LACK_OF_COIN : ePOPUP_NUMBER_LACK_OF_EVENT_COIN;
}

// Fish and decoration payments both end here, so the notice and the affordable flag cannot
// disagree. An exact balance is enough: 300 coins pay a price of 300, while 299 bring up the
// notice.
Payment test(Currency currency, int32_t price, const Balances& balances) {
    Payment payment;
    payment.currency = currency;
    payment.price = price;
    payment.affordable = balanceIn(balances, currency) >= int64_t(price);
    payment.shortageNotice = payment.affordable ? ePOPUP_NUMBER_NONE : shortageNoticeOf(currency);
    return payment;
}

}  // namespace

Currency fishCurrency(int32_t group) {
    // The range test must come before the shift, since shifting by a negative or too large count
    // is undefined. Group 4 gives 0x95C >> 4 = 0x95, whose low bit is set; group 5 gives 0x4A,
    // whose low bit is clear, and falls through to coins.
    if (group >= 0 && group < kMaskGroups && ((kFixedTermCoinGroups >> uint32_t(group)) & 1u) != 0) {
        return Currency::FixedTermCoins;
    }
    return group == kEventCoinGroup ? Currency::EventCoins : Currency::Coins;
}

int32_t fishPrice(int32_t cellPrice, bool creatureOfTheWeek) {
    return creatureOfTheWeek ? cellPrice / 2 : cellPrice;
}

Payment fishPayment(int32_t group, int32_t cellPrice, bool creatureOfTheWeek, const Balances& balances) {
    // The price is halved before the test, so a creature of the week at 101 is asked at 50 and 50
    // coins are enough.
    return test(fishCurrency(group), fishPrice(cellPrice, creatureOfTheWeek), balances);
}

Payment decoPayment(int32_t cellPrice, const Balances& balances) {
    return test(Currency::Coins, cellPrice, balances);
}

// Works on a copy and takes payment.price as it stands, already halved where that applies. Nothing
// is checked here, so an unaffordable payment would give a negative balance.
Balances afterPaying(const Balances& balances, const Payment& payment) {
    Balances after = balances;
    switch (payment.currency) {
        case Currency::Coins: after.coins -= payment.price; break;
        case Currency::EventCoins: after.eventCoins -= payment.price; break;
        case Currency::FixedTermCoins: after.fixedTermCoins -= payment.price; break;
    }
    return after;
}

// Counts byte by byte, so a word price has to consist of single-byte characters.
std::vector<std::pair<std::string, int32_t>> wordPriceLetters(std::string_view wordPrice) {
    std::vector<std::pair<std::string, int32_t>> letters;
    for (const char c : wordPrice) {
        const std::string letter(1, c);
        auto found = std::find_if(letters.begin(), letters.end(), [&](const auto& l) { return l.first == letter; });
        if (found == letters.end()) {
            letters.emplace_back(letter, 1);
        } else {
            ++found->second;
        }
    }
    return letters;
}

bool lettersCover(std::string_view wordPrice, const std::function<int32_t(const std::string& letter)>& held) {
    const auto letters = wordPriceLetters(wordPrice);
    // all_of is true for an empty range, so without this line an empty price would count as
    // covered.
    if (letters.empty()) return false;
    // Each distinct letter is asked for once, and the first one short ends the search. An empty
    // held function gives false instead of throwing.
    return std::all_of(letters.begin(), letters.end(),
                       [&](const auto& l) { return held && held(l.first) >= l.second; });
}

}  // namespace lumareef::creature_shop
