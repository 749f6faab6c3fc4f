// Where flying coins land on a panel's coin counter.
#include "play/coin_landing_point.h"

#include "engine/node.h"

namespace lumareef {

eng::Vec2 coinLandingPoint(const eng::Node* icon, eng::Vec2 fallback) {
    if (icon == nullptr || icon->getParent() == nullptr) return fallback;
    const eng::Vec2 local(icon->getPositionX() - icon->getContentSize().width * icon->getScaleX() * 0.5f,
                          icon->getPositionY());
    return icon->getParent()->convertToWorldSpace(local);
}

}  // namespace lumareef
