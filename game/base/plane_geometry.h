// Angle and offset helpers shared by GameMath and the rules that run without the engine.
#pragma once

#include <cmath>

#include "engine/types.h"

namespace lumareef {

// The game's own degree factors (not 180 / pi), kept so angles compare equal with stored ones.
inline constexpr double kGameDegreesPerRadian = 57.29747;
inline constexpr float kGameRadiansPerDegree = 0.017444445f;

// 180 - atan2(a - b) in degrees: 0 when b is right of a, 90 below, 270 above.
inline float degreeOfPointInPoint(eng::Vec2 a, eng::Vec2 b) {
    return float(180.0 - std::atan2(a.y - b.y, a.x - b.x) * kGameDegreesPerRadian);
}

// p plus (cos, sin) of degrees times distance, each offset truncated toward zero.
inline eng::Vec2 coordinatesAt(eng::Vec2 p, float degrees, float distance) {
    const float r = degrees * kGameRadiansPerDegree;
    return {p.x + std::trunc(std::cos(r) * distance), p.y + std::trunc(std::sin(r) * distance)};
}

inline float distanceOfPointInPoint(eng::Vec2 a, eng::Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return float(std::sqrt(double(dx * dx + dy * dy)));
}

}  // namespace lumareef
