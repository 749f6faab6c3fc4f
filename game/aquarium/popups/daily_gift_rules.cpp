// The daily coin gift: its reward line and the OK button's payment.
#include "aquarium/popups/daily_gift_rules.h"

#include <algorithm>

namespace lumareef::daily_gift {

namespace {
// Computes the daily gift line's measurements and text, and what pressing OK does. The sizes are
// fixed except for the label's own box: a label 100 wide and 40 high gives a node of 212 by 82.
constexpr float kCoinWidth = 82.f;
constexpr float kLabelGap = 30.f;
constexpr float kLabelX = 112.f;
constexpr float kLabelY = 41.f;
}  // namespace

GiftLineLayout giftLineLayout(treasure_box::Box label) {
    GiftLineLayout layout;
    layout.node = {label.width + kLabelGap + kCoinWidth, std::max(kCoinWidth, label.height)};
    layout.coinWidth = kCoinWidth;
    layout.labelX = kLabelX;
    layout.labelY = kLabelY;
    return layout;
}

std::string giftAmountText(int32_t coins) { return "X " + std::to_string(coins); }

// The caller keeps the flag and must set it after the first OK, or a second press would get the
// coins again.
GiftOkSteps giftOkSteps(bool takenThisOpening) {
    if (takenThisOpening) return {};
    return {kDailyGiftCoins, true, true};
}

}  // namespace lumareef::daily_gift
