// The depth tint of a floor decoration: the further back it stands the bluer it is drawn, in single
// precision so that a decoration at the floor top gets exactly (166, 225, 255).
#pragma once

#include "engine/types.h"

namespace lumareef {

// t = min(1, (scale / recordScale - 0.7) / 0.2); (166 + 89 t, 225 + 30 t, 255), each truncated. White for
// a record scale of 0 or below.
eng::Color3B fnDecoDepthTint(float scale, float recordScale);

// Only the first two themes tint their decorations.
bool fnDecoThemeTinted(int theme);

}  // namespace lumareef
