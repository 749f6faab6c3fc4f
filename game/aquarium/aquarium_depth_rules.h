// The aquarium's depth rule: how far back a creature stands from its height over the floor, as scale and
// z-order. All in single precision: at the floor top the ratio is 0.7f and the z-order 70 (a double would
// give 69.99999... and so 69).
#pragma once

#include "base/float_bits.h"

namespace lumareef {

// (1 - y / floorTop) * 0.3 + 0.7; 1 when the floor top is 0 or below (a cell without floor).
float fnAquariumDepthRatio(float y, float floorTop);

struct tagAQUARIUMDEPTH {
    float scale = 0.f;
    int zOrder = 0;
};

// A floor decoration at height y with record scale r: scale min(r, r * ratio), z-order int(scale / r * 100).
// Without a floor top or with r <= 0 the current scale is kept and the z-order is 100.
tagAQUARIUMDEPTH fnAquariumDecoDepth(float y, float floorTop, float recordScale, float currentScale);

// One decoration's depth as last worked out and the inputs it came from: a decoration stands still on most
// frames, so the rule runs again only when one of them differs.
class DecoDepthMemo {
public:
    const tagAQUARIUMDEPTH& depth(float y, float floorTop, float recordScale, float currentScale) {
        if (!m_bKnown || !fnSameFloat(y, m_fY) || !fnSameFloat(floorTop, m_fFloorTop) ||
            !fnSameFloat(recordScale, m_fRecordScale) || !fnSameFloat(currentScale, m_fCurrentScale)) {
            m_Depth = fnAquariumDecoDepth(y, floorTop, recordScale, currentScale);
            m_fY = y;
            m_fFloorTop = floorTop;
            m_fRecordScale = recordScale;
            m_fCurrentScale = currentScale;
            m_bKnown = true;
        }
        return m_Depth;
    }

private:
    tagAQUARIUMDEPTH m_Depth;
    float m_fY = 0.f;
    float m_fFloorTop = 0.f;
    float m_fRecordScale = 0.f;
    float m_fCurrentScale = 0.f;
    bool m_bKnown = false;
};

// A fish's z-order: below the floor top (y in its parent's space) int(r * ratio(worldY) / r * 100), with
// worldY the world height of its origin; at or above it int(currentScale / r * 100). 100 without a floor
// top or with r <= 0.
int fnAquariumFishZOrder(float y, float worldY, float floorTop, float recordScale, float currentScale);

}  // namespace lumareef
