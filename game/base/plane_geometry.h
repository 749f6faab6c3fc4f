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

// Segments p1-p2 and p3-p4 meet at parameters in (0, 1] on both; parallel ones never do.
inline bool segmentsCross(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3, eng::Vec2 p4) {
    const float d1x = p2.x - p1.x;
    const float d1y = p2.y - p1.y;
    const float d2x = p4.x - p3.x;
    const float d2y = p4.y - p3.y;
    const float den = d1x * d2y - d1y * d2x;
    if (den == 0.f) return false;
    const float t = ((p1.y - p3.y) * d2x - (p1.x - p3.x) * d2y) / den;
    const float u = (d1x * (p1.y - p3.y) - d1y * (p1.x - p3.x)) / den;
    return t > 0.f && t <= 1.f && u > 0.f && u <= 1.f;
}

// Whether p1-p2 meets a side of a node's rectangle (sides bottom, left, top, right, each run from its
// lower-left end).
inline bool segmentCrossesRectangle(eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 anchor, eng::Vec2 position, eng::Size size) {
    const float left = position.x - anchor.x * size.width;
    const float bottom = position.y - anchor.y * size.height;
    const float right = left + size.width;
    const float top = bottom + size.height;
    return segmentsCross(p1, p2, {left, bottom}, {right, bottom}) || segmentsCross(p1, p2, {left, bottom}, {left, top}) ||
           segmentsCross(p1, p2, {left, top}, {right, top}) || segmentsCross(p1, p2, {right, bottom}, {right, top});
}

}  // namespace lumareef
