// The aquarium's depth rule in single precision.
#include "aquarium/aquarium_depth_rules.h"

#include <algorithm>

namespace lumareef {

namespace {

// Turns a height over the aquarium floor into a scale and a percent used as z-order. Decorations
// and fish first check that floor top and record scale are positive, then share one ratio
// function.
constexpr int kFrontZOrder = 100;

bool hasDepth(float floorTop, float recordScale) { return floorTop > 0.f && recordScale > 0.f; }

}  // namespace

float fnAquariumDepthRatio(float y, float floorTop) {
    if (floorTop <= 0.f) return 1.f;
    return (1.f - y / floorTop) * 0.3f + 0.7f;
}

tagAQUARIUMDEPTH fnAquariumDecoDepth(float y, float floorTop, float recordScale, float currentScale) {
    if (!hasDepth(floorTop, recordScale)) return {currentScale, kFrontZOrder};
    const float ratio = fnAquariumDepthRatio(y, floorTop);
    // A y below 0 lifts the ratio over 1; the cap holds such a decoration at its record scale and
    // z-order 100.
    const float scale = std::min(recordScale, recordScale * ratio);
    const float percent = scale / recordScale * 100.f;
    return {scale, int(percent)};
}

int fnAquariumFishZOrder(float y, float worldY, float floorTop, float recordScale, float currentScale) {
    if (!hasDepth(floorTop, recordScale)) return kFrontZOrder;
    if (y < floorTop) {
        // No cap here: worldY at -floorTop gives ratio 1.3 and a z-order near 130.
        const float scaled = recordScale * fnAquariumDepthRatio(worldY, floorTop);
        const float percent = scaled / recordScale * 100.f;
        return int(percent);
    }
    const float percent = currentScale / recordScale * 100.f;
    return int(percent);
}

}  // namespace lumareef
