// What a creature of the shop costs and in which currency, and whether the player can pay it now.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "popup/popup_numbers.h"

namespace lumareef::creature_shop {

enum class Currency : int32_t { Coins, EventCoins, FixedTermCoins };

// Groups 2, 3, 4, 6, 8 and 11 are the fixed-term events that sell for their own coins; bit g stands for group g.
inline constexpr uint32_t kFixedTermCoinGroups = 0x95C;
inline constexpr int32_t kEventCoinGroup = 1;

// The currency of a fish by its creature group; any group outside the mask and not 1 (12 and above, or a bad
// negative value) pays coins.
Currency fishCurrency(int32_t group);

// The price shown and asked: halved for the creature of the week, the remainder dropped (toward zero).
int32_t fishPrice(int32_t cellPrice, bool creatureOfTheWeek);

struct Balances {
    int64_t coins = 0;
    int64_t eventCoins = 0;
    int64_t fixedTermCoins = 0;
};

// "Test, then pay": the price in its currency, and when the balance falls short, the notice to open.
struct Payment {
    Currency currency = Currency::Coins;
    int32_t price = 0;
    bool affordable = false;
    ePOPUP_NUMBER shortageNotice = ePOPUP_NUMBER_NONE;  // none when affordable
};

// Rows, the tutorial purchase and the confirmation all ask this one.
Payment fishPayment(int32_t group, int32_t cellPrice, bool creatureOfTheWeek, const Balances& balances);
// Decorations always pay coins at their cell's price, never halved.
Payment decoPayment(int32_t cellPrice, const Balances& balances);

// The balances after paying; the caller has seen the payment affordable.
Balances afterPaying(const Balances& balances, const Payment& payment);

// A word price as the letters it spends: each distinct character once, in first-seen order, with how often it
// stands in the price ("ABBA" spends two A and two B).
std::vector<std::pair<std::string, int32_t>> wordPriceLetters(std::string_view wordPrice);

// Whether the held letters cover a word price; an empty price is never bought.
bool lettersCover(std::string_view wordPrice, const std::function<int32_t(const std::string& letter)>& held);

}  // namespace lumareef::creature_shop
