// The depth tint of a floor decoration: the further back it stands the bluer it is drawn, in single
// precision so that a decoration at the floor top gets exactly (166, 225, 255).
#pragma once

#include "base/float_bits.h"
#include "engine/types.h"

namespace lumareef {

// t = min(1, (scale / recordScale - 0.7) / 0.2); (166 + 89 t, 225 + 30 t, 255), each truncated. White for
// a record scale of 0 or below.
eng::Color3B fnDecoDepthTint(float scale, float recordScale);

// One decoration's tint as last worked out and the scales it came from: the scale changes only while the
// decoration moves, so the rule runs again only when one of them differs.
class DecoTintMemo {
public:
    const eng::Color3B& tint(float scale, float recordScale) {
        if (!m_bKnown || !fnSameFloat(scale, m_fScale) || !fnSameFloat(recordScale, m_fRecordScale)) {
            m_Tint = fnDecoDepthTint(scale, recordScale);
            m_fScale = scale;
            m_fRecordScale = recordScale;
            m_bKnown = true;
        }
        return m_Tint;
    }

private:
    eng::Color3B m_Tint;
    float m_fScale = 0.f;
    float m_fRecordScale = 0.f;
    bool m_bKnown = false;
};

// Only the first two themes tint their decorations. Inline: asked for every decoration every frame.
inline bool fnDecoThemeTinted(int theme) { return theme == 1 || theme == 2; }

}  // namespace lumareef
