// The soak's decoration and treasure-chest events: a sample decoration placed, a decoration tapped or dragged by
// the player's touches at its screen point, the selected one sent back, the landed chest tapped; and the check
// that the aquarium's decorations and chest hang where they belong.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "soak/soak_aquarium.h"

namespace soak {

// A drawn decoration event: an action for applyDecoAction ("place K C" or "back"), or a touch of the player.
struct DecoEvent {
    std::string action;
    std::optional<AquariumTouch> touch;
};
// Nothing outside the aquarium, while a popup is open, or when the roll finds nothing to touch.
std::optional<DecoEvent> decoEvent(std::mt19937_64& random);
// "place K C": what the inventory does, from stock when there is one, bought otherwise. "back": what the put-back
// popup's yes does for the decoration the game has selected; nothing when none is, or it still falls.
void applyDecoAction(const std::string& action);
// "" when every listed decoration and the chest hang on the first cell picture.
std::string checkDecorations();

}  // namespace soak
