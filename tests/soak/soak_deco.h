// The soak's decoration and treasure-chest events: a sample decoration placed, tapped, dragged or sent back,
// the landed chest tapped, and the check that the aquarium's decorations and chest hang where they belong.
#pragma once

#include <optional>
#include <random>
#include <string>

namespace soak {

// An action on the aquarium's decorations or chest as "place K C", "tap I", "drag I DX DY", "back I" or
// "chest"; nothing outside the aquarium or while a popup is open.
std::optional<std::string> decoAction(std::mt19937_64& random);
// Applies the action as the aquarium's touches and the inventory would; a stale index does nothing.
void applyDecoAction(const std::string& action);
// "" when every listed decoration and the chest hang on the first cell picture.
std::string checkDecorations();

}  // namespace soak
