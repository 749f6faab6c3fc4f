// The list row the options, language, games-service and opinion popups share: a pale full-width button between two
// thin lines.
#pragma once

#include "engine/types.h"

namespace eng {
class Node;
}
namespace eng::ui {
class Button;
}

namespace lumareef {

// A row button of the given design size carrying its row number as its tag; null when it cannot be made.
// Its content (icon, text, caption) and its touch callback are the caller's. The row is a plain button set
// to the size: its pictures are scaled across the whole row and zoom while pressed.
eng::ui::Button* createListRow(eng::Size size, int row);

// Adds a node to a row (or any parent) at a point, anchored as given; nothing for a null node.
void placeInRow(eng::Node* node, eng::Node* parent, eng::Vec2 anchor, eng::Vec2 at);

}  // namespace lumareef
