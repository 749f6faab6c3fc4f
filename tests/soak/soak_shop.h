// The soak in the creature shop: the player's touches on the open shop's row buttons, tabs and close button,
// drags along its shown list, and taps on the notices and the buy confirmation its rows open.
#pragma once

#include <optional>
#include <random>

#include "soak/soak_aquarium.h"

namespace soak {

// A touch on the shop while it is the top popup: a row's buy or icon button, a tab, the close button, or a drag
// that scrolls the shown list. Nothing when the shop is not on top or the roll finds nothing to touch. A player
// who `browses` drags more often, and mostly on down the list to its later rows.
std::optional<AquariumTouch> shopTouch(std::mt19937_64& random, bool browses = false);

// Whether the creature shop is the top popup.
bool shopOnTop();

// Whether one of the top shop's row buttons holds the finger now: the touch reached a row.
bool shopRowButtonPressed();

// The popup on top while the shop is open beneath it (a row's notice or the buy confirmation); 0 otherwise.
int popupOverTheShop();

// Whether the top popup is one the shop's rows open: the buy confirmation or one of its notices.
bool shopNoticeOnTop();
// A tap on the top notice's or confirmation's buttons, the buy button most often; nothing elsewhere.
std::optional<AquariumTouch> shopNoticeTouch(std::mt19937_64& random);

}  // namespace soak
