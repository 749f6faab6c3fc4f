// The lock bar of a locked creature-shop row: its text and the icon of the puzzle that unlocks the row.
#pragma once

#include "aquarium/popups/creature_shop_row_rules.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

namespace lumareef::creature_shop {

// Sets the lock text (moved right for the icon where the view asks) and replaces `icon` with the view's puzzle
// icon, as high as the text and left of it; a null bar or label skips its part.
void showLockBar(const RowView& view, eng::Node* bar, eng::Label* label, eng::Sprite*& icon);

}  // namespace lumareef::creature_shop
