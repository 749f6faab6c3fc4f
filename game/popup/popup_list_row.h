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
// Its content (icon, text, caption) and its touch callback are the caller's. A nine-slice row stretches its
// pictures; a plain one is sized without adapting to them.
eng::ui::Button* createListRow(eng::Size size, int row, bool scale9 = true);

// Adds a node to a row (or any parent) at a point, anchored as given; nothing for a null node.
void placeInRow(eng::Node* node, eng::Node* parent, eng::Vec2 anchor, eng::Vec2 at);

}  // namespace lumareef
