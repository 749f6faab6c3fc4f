// The nodes a daily-mission step is drawn with, shared by the result panel's cells and the mission boards:
// the chest button with its skeleton, the speech balloon with the reward, the white numbers.
#pragma once

#include <cstdint>
#include <string>

#include "play/daily_mission_board_rules.h"

namespace eng {
class Label;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng
namespace skel {
class SkeletonAnimation;
}

namespace lumareef::mission_cell {

inline constexpr float kBoxScale = 0.68f;

// A frame of a loaded sheet; null when missing.
eng::Sprite* sheetImage(const char* name);
// A white label in the game's font, centred.
eng::Label* whiteLabel(const std::string& text, float size);

// The chest button, anchored in the middle at kBoxScale; a closed chest's own pictures are transparent.
eng::ui::Button* makeBoxButton(const MissionBoxPictures& pictures);
// Only the button's own pictures: its children (skeleton, balloon) keep theirs.
void setBoxPictureOpacity(eng::ui::Button* button, uint8_t opacity);
// The closed chest's looping skeleton, centred on the button; null for an opened chest or a missing skeleton.
skel::SkeletonAnimation* addBoxSpine(eng::ui::Button* button, const MissionBoxPictures& pictures);
// The hidden speech balloon over the chest with the reward icon and count of the look; null without a picture.
eng::Sprite* addBubble(eng::ui::Button* button, const MissionBubbleLook& look);

}  // namespace lumareef::mission_cell
