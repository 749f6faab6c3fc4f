// The row pieces the achievement board and the news board share: labels and pictures, the slot background, the
// icon frame and an icon fitted inside it. Each builder returns null, silently, for a picture it cannot find.
#pragma once

#include <string>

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
// Places a node: anchor, position, parent (skipped for null).
void place(eng::Node* node, eng::Vec2 anchor, eng::Vec2 position, eng::Node* parent, int localZ = 0);
// Scales a node uniformly to that height or width (nothing for a node without one).
void scaleToHeight(eng::Node* node, float height);
void scaleToWidth(eng::Node* node, float width);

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
