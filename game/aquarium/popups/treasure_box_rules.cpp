// The treasure chest's popups: their decisions and the shared button content's layout.
#include "aquarium/popups/treasure_box_rules.h"

#include <algorithm>

namespace lumareef::treasure_box {

namespace {
// The layout works from measured boxes, and the chest decisions from two facts: whether this
// opening has paid and whether an aquarium exists. The caller keeps the paid flag and must pass
// its current value, as nothing is remembered here.
constexpr float kLabelGap = 20.f;
constexpr float kNodeExtraWidth = 10.f;
constexpr float kLeftShift = 10.f;
constexpr float kWidthShare = 0.85f;
}  // namespace

ButtonContentLayout buttonContentLayout(Box icon, Box label, Box button) {
    ButtonContentLayout layout;
    layout.node = {icon.width + label.width + kNodeExtraWidth, std::max(icon.height, label.height)};
    layout.labelX = icon.width + kLabelGap;
    layout.labelY = icon.height / 2.f;
    layout.nodeX = button.width / 2.f - kLeftShift;
    layout.nodeY = button.height / 2.f;
    // A 340 wide node in a 300 wide button gets 300 x 0.85 / 340 = 0.75. The width test avoids
    // dividing by zero.
    layout.scale = layout.node.width > 0.f ? std::min(button.width * kWidthShare / layout.node.width, 1.f) : 1.f;
    return layout;
}

ChestSteps chestSteps(ChestTrigger trigger, bool paidThisOpening) {
    ChestSteps steps;
    steps.pay = !paidThisOpening;
    // Independent of pay: the open button closes the offer even when the payment was already made.
    steps.closeOffer = trigger == ChestTrigger::OpenButton;
    return steps;
}

DeclineSteps declineSteps(bool paidThisOpening, bool aquariumExists) {
    if (paidThisOpening) return {};
    return {true, aquariumExists};
}

ResultClose resultClose(bool aquariumExists, bool buttonPlaced) {
    // The aquarium takes precedence, so coins fly only without one.
    if (aquariumExists) return ResultClose::OpenChest;
    return buttonPlaced ? ResultClose::FlyCoins : ResultClose::Nothing;
}

std::string resultAmountText(int32_t coins) { return "+ " + std::to_string(std::max(coins, 0)); }

}  // namespace lumareef::treasure_box
