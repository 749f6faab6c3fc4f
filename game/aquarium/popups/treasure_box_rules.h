// The treasure chest's popups decided over plain values: the pulsing content of the bottom-bar button the chest
// offer shares with the daily gift, what the open button and a delivered offer pay, what declining does, and
// where closing the result leads.
#pragma once

#include <cstdint>
#include <string>

namespace lumareef::treasure_box {

struct Box {
    float width = 0.f;
    float height = 0.f;
};

// The icon and its caption side by side in one node, centred a little left of the button's middle and
// shrunk, never enlarged, to 85 % of the button's width.
struct ButtonContentLayout {
    Box node;
    float labelX = 0.f;  // the caption's middle-left, in the node
    float labelY = 0.f;
    float nodeX = 0.f;  // the node's middle, in the button
    float nodeY = 0.f;
    float scale = 1.f;
};
ButtonContentLayout buttonContentLayout(Box icon, Box label, Box button);

// The open button and a reward offer delivered for the chest reach the same payment; only the first of them
// in one opening of the offer pays.
enum class ChestTrigger : int32_t { OpenButton, DeliveredOffer };
struct ChestSteps {
    bool pay = false;         // credit, restart the wait, count the opening, open the result
    bool closeOffer = false;  // after the payment, so the result is already open
};
ChestSteps chestSteps(ChestTrigger trigger, bool paidThisOpening);

// Declining restarts the wait without counting an opening and crumbles the chest in the aquarium; after a
// payment the chest is already on its way open, and the close button only closes.
struct DeclineSteps {
    bool restartWait = false;
    bool removeChest = false;
};
DeclineSteps declineSteps(bool paidThisOpening, bool aquariumExists);

// Closing the result: the aquarium opens its chest, or else the paid coins fly from the OK button.
enum class ResultClose : int32_t { OpenChest, FlyCoins, Nothing };
ResultClose resultClose(bool aquariumExists, bool buttonPlaced);

// The result's amount line ("+ 500"); a negative amount shows as 0.
std::string resultAmountText(int32_t coins);

}  // namespace lumareef::treasure_box
