// The soak in the creature shop: the player's touches on the open shop's row buttons, tabs and close button,
// and drags along its shown list.
#pragma once

#include <optional>
#include <random>

#include "soak/soak_aquarium.h"

namespace soak {

// A touch on the shop while it is the top popup: a row's buy or icon button, a tab, the close button, or a drag
// that scrolls the shown list. Nothing when the shop is not on top or the roll finds nothing to touch.
std::optional<AquariumTouch> shopTouch(std::mt19937_64& random);

// Whether the creature shop is the top popup.
bool shopOnTop();

// Whether one of the top shop's row buttons holds the finger now: the touch reached a row.
bool shopRowButtonPressed();

}  // namespace soak
