// The draws that restart one light ray: where it starts, how it drifts, widens, fades and (list A) tints.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace lumareef {

struct tagLIGHTRAYPLAN {
    eng::Vec2 designPosition;  // design units, before mapping onto the scene
    eng::Color3B colour = eng::Color3B::white();
    float drift = 0.f;        // x distance of the move, scene units
    float widthFactor = 0.f;  // x scale while the ray shows
    float fadeIn = 0.f;       // seconds
    float hold = 0.f;
    float fadeOut = 0.f;
    uint8_t opacity = 0;  // the opacity it fades in to
    bool tinted = false;  // list A rays tint to `tint` while fading in
    eng::Color3B tint = eng::Color3B::white();
    float delay = 0.f;  // seconds before it starts: half a second per place in its list
};

// Draws of one restart through GameMath, in the order they are taken. `divisor` is the call's time divisor
// (1.5 at the start of each frame's pass); a ray that drifts left turns it to 0.5 for itself and every later
// ray of the pass. Ray k of list A ("light_2.png") starts from base x 400 + 150 k; its first two rays always
// drift right.
tagLIGHTRAYPLAN fnDrawLightRayA(int k, float& divisor);
// Ray i of list B ("light_1.png"): a palette colour, base x 400 + 200 i.
tagLIGHTRAYPLAN fnDrawLightRayB(int i, float& divisor);

// The time divisor at the start of each pass, and the one after a left drift.
inline constexpr float kLightRayDivisor = 1.5f;
inline constexpr float kLightRayLeftDivisor = 0.5f;

}  // namespace lumareef
