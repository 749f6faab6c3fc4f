// The aquarium panel's decisions on plain values.
#include "aquarium/panel/aquarium_panel_values.h"

#include <array>
#include <cstdio>

namespace lumareef::aquarium_panel {

// Works out what the panel shows from plain numbers: coin count, experience step, feed time and
// gauge, currency bar and the top popup's rule. The functions are independent and hold no state;
// stepExpDisplay alone changes an argument, the display it moves on by one percent per call. Coins
// count up while either fly-in is unfinished, and the balance is returned as soon as both are
// complete.
int64_t shownCoins(const CoinCountInput& in) {
    const bool counting = in.cumulativeArrived < in.cumulativeTotal || in.coinArrived < kCoinFlightSprites;
    if (!counting) return in.balance;
    const int64_t gain = in.balance - in.beforeCoin;
    if (in.cumulative) {
        // The total can be 0 here when the label is set to offline coins but the ordinary fly-in
        // is what still counts.
        const int64_t share = in.cumulativeTotal == 0 ? 0 : gain / in.cumulativeTotal;
        return in.beforeCoin + share * in.cumulativeArrived;
    }
    // Divides before multiplying: a gain of 50 over 20 sprites gives 2 each, so 7 arrivals add 14.
    return in.beforeCoin + gain / kCoinFlightSprites * in.coinArrived;
}

ExpStep stepExpDisplay(ExpDisplay& shown, ExpDisplay target, bool breedAction, int32_t expArrived) {
    // Both parts must be reached: 5 at 90 % is still behind 6 at 10 %, so it climbs through the
    // wrap.
    if (shown.level >= target.level && shown.percent >= target.percent) return ExpStep::CaughtUp;
    if (breedAction || expArrived == 0) return ExpStep::Waiting;
    if (++shown.percent < 100) return ExpStep::Stepped;
    shown.percent = 0;
    ++shown.level;
    return ExpStep::LevelUp;
}

std::string timeLeftText(int32_t seconds) {
    const int32_t t = seconds < 0 ? 0 : seconds;
    const int32_t days = t / 86400;
    const int32_t hours = (t - 86400 * days) / 3600;
    const int32_t minutes = (t - 86400 * days - 3600 * hours) / 60;
    const int32_t secs = t % 60;
    int32_t first = 0;
    int32_t second = secs;
    // The largest unit present picks the pair: 3725 seconds give 1 hour and 2 minutes, "01:02",
    // while 65 seconds give "01:05".
    if (days >= 1) {
        first = days;
        second = hours;
    } else if (hours >= 1) {
        first = hours;
        second = minutes;
    } else if (minutes >= 1) {
        first = minutes;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", first, second);
    return text;
}

FeedGauge feedGauge(int32_t secondsLeft) {
    if (secondsLeft <= 0 || secondsLeft > kFeedCooldownSeconds) return {true, 100.f};
    // With 150 of 600 seconds left the gauge stands at 75.
    return {false, (1.f - float(secondsLeft) / float(kFeedCooldownSeconds)) * 100.f};
}

CurrencyBar currencyBarOfTab(eCREATURE_SHOP_OPEN tab) {
    switch (tab) {
        case eCREATURE_SHOP_OPEN_NONE:
        case eCREATURE_SHOP_OPEN_FISH:
        case eCREATURE_SHOP_OPEN_DECO:
            return CurrencyBar::Coin;
        case eCREATURE_SHOP_OPEN_EVENT:
            return CurrencyBar::EventCoin;
        case eCREATURE_SHOP_OPEN_FIXED_TERM:
            return CurrencyBar::FixedTerm;
    }
    return CurrencyBar::None;
}

namespace {

constexpr PopupRule kEmptyStack{ePOPUP_NUMBER_NONE, false, false, false, true, Dimmer::Hidden, false,
                                TickEnd::Continue};
constexpr PopupRule kOtherPopup{};

constexpr std::array kPopupRules{
    PopupRule{ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true, true, false, false, Dimmer::Hidden, true,
              TickEnd::ReturnFalse, true},
    PopupRule{ePOPUP_NUMBER_LACK_OF_EVENT_COIN, true, false, false, false, Dimmer::Hidden, false, TickEnd::Continue},
    PopupRule{ePOPUP_NUMBER_BUY_CREATURE, true, false, false, false, Dimmer::Hidden, false, TickEnd::Continue},
    PopupRule{ePOPUP_NUMBER_ROULETTE, true, true, true, true, Dimmer::Shown, false, TickEnd::ReturnTrue},
    PopupRule{ePOPUP_NUMBER_ACHIEVEMENT, true, false, false, true, Dimmer::Shown, false, TickEnd::ReturnTrue},
    PopupRule{ePOPUP_NUMBER_ATTENDANCE, true, false, false, true, Dimmer::ShownLaterOnce, false,
              TickEnd::ReturnTrue},
    PopupRule{ePOPUP_NUMBER_LOCK_PUZZLE_GAME, true, false, false, true, Dimmer::Hidden, true, TickEnd::ReturnFalse},
    PopupRule{ePOPUP_NUMBER_END_OF_EXPERIENCE, true, false, false, true, Dimmer::Hidden, true,
              TickEnd::ReturnFalse},
};

}  // namespace

const PopupRule& popupRule(ePOPUP_NUMBER top) {
    if (top == ePOPUP_NUMBER_NONE) return kEmptyStack;
    // A kind is matched by its popup field, so row order is free. The shared fallback keeps
    // ePOPUP_NUMBER_NONE in that field, so callers can't read the kind back from it.
    for (const PopupRule& rule : kPopupRules) {
        if (rule.popup == top) return rule;
    }
    return kOtherPopup;
}

}  // namespace lumareef::aquarium_panel
