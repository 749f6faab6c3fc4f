// The daily coin gift decided over plain values: its amount, the reward line's layout and what its OK pays
// and stores.
#pragma once

#include <cstdint>
#include <string>

#include "aquarium/popups/treasure_box_rules.h"

namespace lumareef::daily_gift {

// The coins of one day's gift: a middling chest's worth, so that coming back each day pays about what one
// chest in the aquarium does.
inline constexpr int32_t kDailyGiftCoins = 300;

// The coin and the amount in one node centred in the frame.
struct GiftLineLayout {
    treasure_box::Box node;
    float coinWidth = 0.f;  // the coin's width once scaled
    float labelX = 0.f;     // the amount's middle-left, in the node
    float labelY = 0.f;
};
GiftLineLayout giftLineLayout(treasure_box::Box label);

std::string giftAmountText(int32_t coins);

// The OK button pays the gift and stores today only once per opening of the gift.
struct GiftOkSteps {
    int32_t coins = 0;
    bool storeToday = false;
    bool flyCoins = false;
};
GiftOkSteps giftOkSteps(bool takenThisOpening);

}  // namespace lumareef::daily_gift
