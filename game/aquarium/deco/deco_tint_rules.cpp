// The depth tint of a floor decoration.
#include "aquarium/deco/deco_tint_rules.h"

#include <algorithm>
#include <cstdint>

namespace lumareef {

eng::Color3B fnDecoDepthTint(float scale, float recordScale) {
    if (recordScale <= 0.f) return eng::Color3B();
    // All float: a double 0.7 would leave 0.7f - 0.7 just below zero and give 165 at the floor top.
    const float t = std::min(1.f, (scale / recordScale - 0.7f) / 0.2f);
    return eng::Color3B(uint8_t(166.f + 89.f * t), uint8_t(225.f + 30.f * t), 255);
}

}  // namespace lumareef
