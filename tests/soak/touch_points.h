// Where the player's finger lands on a node, in the 720x1280 design points the session's touches take.
#pragma once

#include <optional>

#include "engine/types.h"

namespace eng {
class Node;
namespace ui {
class Widget;
}
}  // namespace eng

namespace soak {

// The node's box in world space.
eng::Rect worldBox(const eng::Node* node);
// Quarters of a design point, as the soak's other touches, so the log replays exactly.
eng::Vec2 quarters(eng::Vec2 design);
bool onScreen(eng::Vec2 design);
// The design point where a tap reaches the widget now; nothing when its middle is clipped, covered by no
// touch or off the screen.
std::optional<eng::Vec2> widgetTouchPoint(const eng::ui::Widget* widget);

}  // namespace soak
