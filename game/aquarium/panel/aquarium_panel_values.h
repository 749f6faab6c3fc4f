// The aquarium panel's decisions on plain values: the counters' catch-up, the feed timer text and gauge, the
// currency bar of a shop tab, and what the top popup does to the panel each frame.
#pragma once

#include <cstdint>
#include <string>

#include "base/aquarium_enums.h"
#include "popup/popup_numbers.h"

namespace lumareef::aquarium_panel {

// Sprites of one coin fly-in; the arrived count rests here while none is in flight.
inline constexpr int32_t kCoinFlightSprites = 20;
// The feeding cooldown, in seconds.
inline constexpr int32_t kFeedCooldownSeconds = 600;

// The hub's coin fly-in counters and the balance the coin label catches up with.
struct CoinCountInput {
    int64_t balance = 0;
    int64_t beforeCoin = 0;              // balance before the reward in flight
    int32_t coinArrived = kCoinFlightSprites;
    int32_t cumulativeTotal = 0;         // offline-coin fly-in: sprites in all
    int32_t cumulativeArrived = 0;       // and arrived
    bool cumulative = false;             // the label counts the offline coins
};

// The value the coin label shows: the before-coin plus one equal share of the gain per arrived sprite while a
// fly-in counts (shares truncated, so the last sprite's arrival jumps to the balance), else the balance.
int64_t shownCoins(const CoinCountInput& in);

struct ExpDisplay {
    int32_t level = 0;
    int32_t percent = 0;  // 0 to 99 of the way to the next level
};

enum class ExpStep { CaughtUp, Waiting, Stepped, LevelUp };

// One frame of the experience display climbing toward the target by 1 %, wrapping at 100 into the next level.
// Waits while a breeding runs or an experience fly-in has started without any sprite arriving.
ExpStep stepExpDisplay(ExpDisplay& shown, ExpDisplay target, bool breedAction, int32_t expArrived);

// The time left as "mm:ss" (or "hh:mm", "dd:hh" for longer spans); seconds below 0 read as 0.
std::string timeLeftText(int32_t seconds);

struct FeedGauge {
    bool allowed = false;  // feeding allowed: the gauge is full and the timer hidden
    float percent = 0.f;   // 0 to 100
};

// Seconds left of the cooldown: 0 or less, or more than the cooldown (a clock set back), allow feeding.
FeedGauge feedGauge(int32_t secondsLeft);

enum class CurrencyBar { None, Coin, EventCoin, FixedTerm };

// The bar a creature-shop tab shows; an unknown tab shows none.
CurrencyBar currencyBarOfTab(eCREATURE_SHOP_OPEN tab);

enum class Dimmer {
    Hidden,
    Shown,            // shown every frame the popup is on top
    ShownLaterOnce,   // shown 1 s after the popup's first opening in the panel's life, left hidden later
};

enum class TickEnd { Continue, ReturnTrue, ReturnFalse };

// What the popup on top of the stack does to the panel during the tick.
struct PopupRule {
    ePOPUP_NUMBER popup = ePOPUP_NUMBER_NONE;
    bool hidesButtons = true;        // bottom buttons, feed, skip, achievement and news
    bool raisesCoinInfo = false;     // currency bars drawn above the popup
    bool raisesLevelInfo = false;    // experience bar drawn above the popup
    bool resetsCurrencyBars = true;  // back to the coin bar; the shop screens choose their own bar
    Dimmer dimmer = Dimmer::Hidden;
    bool coinBarOverPopup = false;   // the coin bar's whole subtree at global z-order 1
    // Where the tick stops: the dimmer serves the popup (true), the coin bar stands over it (false).
    TickEnd end = TickEnd::Continue;
    bool keepsLevelInfo = false;     // the experience bar's drawing order is left as it was
};

// The rule of the top popup; ePOPUP_NUMBER_NONE is the empty stack, unlisted kinds share one rule.
const PopupRule& popupRule(ePOPUP_NUMBER top);

}  // namespace lumareef::aquarium_panel
