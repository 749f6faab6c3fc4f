// Node builders the creature shop and its rows share: labels, pictures, nine-slices, buttons and the
// first-purchase arrow; each returns null, silently, for a picture it cannot find.
#pragma once

#include <string>

#include "aquarium/popups/creature_shop_tables_rules.h"
#include "engine/types.h"
#include "engine/ui/widget.h"

namespace eng {
class Label;
class Node;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

namespace lumareef::creature_shop {

eng::Color3B colour3(Rgb rgb);

// A label in the game's font, centred both ways.
eng::Label* shopLabel(const std::string& text, float size);
// A picture by its path ("popup/..." and the like) or a frame of a loaded sheet.
eng::Sprite* shopImage(const std::string& path);
eng::Sprite* shopFrame(const std::string& frame);
// Names without a folder are frames of a loaded sheet; the others are pictures.
eng::Sprite* shopPicture(const std::string& name);
eng::Scale9Sprite* shopNineSlice(const std::string& path, eng::Rect rect, eng::Rect capInsets);
// A button of one sheet frame for all three states, or of a picture path for normal and pressed.
eng::ui::Button* shopFrameButton(const std::string& frame);
eng::ui::Button* shopPictureButton(const std::string& path, bool nineSlice);

// Places a node: anchor, position, parent (skipped for null).
void place(eng::Node* node, eng::Vec2 anchor, eng::Vec2 position, eng::Node* parent, int localZ = 0);

// The bouncing first-purchase arrow on a buy button, with its blinking twin; null without its picture.
eng::Sprite* firstPurchaseArrow(eng::Node* button);

// Scales a node uniformly so its height is `height` (nothing for a node of no height).
void scaleToHeight(eng::Node* node, float height);
void scaleToWidth(eng::Node* node, float width);

}  // namespace lumareef::creature_shop
