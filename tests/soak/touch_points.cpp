// Touch points on nodes, in design points.
#include "soak/touch_points.h"

#include "engine/node.h"
#include "engine/ui/widget.h"
#include "soak/game_session.h"

namespace soak {

// A bounding box is given in the parent's space, so the parent's transform takes it to the world.
// A node without a parent has its box returned unchanged.
eng::Rect worldBox(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    return node->getParent() != nullptr ? node->getParent()->getNodeToWorldTransform().applyToRect(box) : box;
}

// The cast drops the fraction towards zero: 100.3 becomes 401 quarters, which is 100.25.
eng::Vec2 quarters(eng::Vec2 design) { return {float(int(design.x * 4.f)) / 4.f, float(int(design.y * 4.f)) / 4.f}; }

bool onScreen(eng::Vec2 design) {
    return design.x >= 0.f && design.x <= 720.f && design.y >= 0.f && design.y <= 1280.f;
}

std::optional<eng::Vec2> widgetTouchPoint(const eng::ui::Widget* widget) {
    if (widget == nullptr || widget->getParent() == nullptr) return std::nullopt;
    const eng::Rect box = worldBox(widget);
    const eng::Vec2 at = quarters(GameSession::worldToDesign({box.getMidX(), box.getMidY()}));
    // The rounded point is tested, converted back to world space, so the answer holds for the very
    // point that will be touched.
    if (!onScreen(at) || !widget->isTouchableAt(GameSession::designToWorld(at))) return std::nullopt;
    return at;
}

}  // namespace soak
