// The row pieces the achievement board and the news board share: labels and pictures, the slot background, the
// icon frame and an icon fitted inside it. Each builder returns null, silently, for a picture it cannot find.
#pragma once

#include <string>

#include "aquarium/popups/creature_shop_nodes.h"
#include "engine/types.h"

namespace eng {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

namespace lumareef::board_row {

// A label in the game's font, centred both ways.
eng::Label* label(const std::string& text, float size, eng::Color4B colour = {255, 255, 255, 255});
// A picture by its path ("popup/..." from the loaded popup sheets), or a frame of a loaded sheet.
eng::Sprite* picture(const std::string& path);
eng::Sprite* frame(const std::string& name);
// Placing and uniform scaling as the creature shop's rows do them.
using creature_shop::place;
using creature_shop::scaleToHeight;
using creature_shop::scaleToWidth;

// Tints a button's three pictures and not the button: a button passes its colour on to its caption and children,
// and the rows' captions, coins and counts stay in their own colours.
void tintPictures(eng::ui::Button* button, eng::Color3B tint);

// The tinted nine-slice slot filling the row.
void addSlot(eng::Node* row);
// The tinted icon frame at the row's lower left; null without its picture.
eng::Sprite* addIconFrame(eng::Node* row);
// Puts the icon at the frame's centre, at most 0.85 of the frame each way and never enlarged.
void placeIcon(eng::Sprite* icon, eng::Sprite* frame);

}  // namespace lumareef::board_row
