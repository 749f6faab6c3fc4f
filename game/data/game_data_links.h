// The neighbouring services the content data calls: host bridge, label and image services, common actions, hub.
#pragma once

#include <string>

namespace eng {
class Sprite;
}

namespace lumareef {

struct PlacedFish;
struct PlacedDeco;

// The device's country as the host reports it.
std::string hostCountry();
// Unlocks a games-service achievement by its id.
void unlockHostAchievement(const std::string& id);
// Makes `code` the language of every label.
void setLabelLanguage(const std::string& code);
// A sprite of a picture through the image cache; null when the picture is missing.
eng::Sprite* cachedPictureSprite(const std::string& picture);
// Starts the endless rising-bubble action on a sprite.
void runRisingBubble(eng::Sprite* bubble);
// Whether the hub is up: without it there is no aquarium to restore creatures into.
bool hubExists();
// One placed creature into the hub's aquarium, as restored from the player's placements.
void restorePlacedFish(const PlacedFish& fish);
void restorePlacedDeco(const PlacedDeco& deco);

}  // namespace lumareef
