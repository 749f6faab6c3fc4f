// Where flying coins land on a panel's coin counter.
#pragma once

#include "engine/types.h"

namespace eng {
class Node;
}

namespace lumareef {

// The counter's coin icon sits right-anchored on its bar: the coins land on the icon's centre, its x less half
// its scaled width, in world space. `fallback` without the icon or its bar.
eng::Vec2 coinLandingPoint(const eng::Node* icon, eng::Vec2 fallback);

}  // namespace lumareef
