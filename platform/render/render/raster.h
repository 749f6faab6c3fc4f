// Rasterising in a node's own space: every pixel whose centre maps inside a local shape gets one
// fragment. No anti-aliasing, so edges on whole points give exact pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/types.h"
#include "render/canvas.h"

namespace render {

// World points (y up) to a surface's pixel space (x right, y down from the top edge).
inline eng::AffineTransform worldToPixels(int surfaceHeight) {
    eng::AffineTransform t;
    t.d = -1.f;
    t.ty = float(surfaceHeight);
    return t;
}

// Calls shade(localPoint) -> std::optional<Pixel> for every pixel whose centre, mapped back into
// local space, lies inside `bounds` (left and bottom edges in, right and top edges out, so shapes
// that share an edge do not both draw it), and plots what it returns.
template <class Shade>
void rasterize(Surface& surface, const eng::AffineTransform& localToPixels, const eng::Rect& bounds,
               const eng::BlendFunc& blend, Shade&& shade) {
    if (!(bounds.size.width > 0.f) || !(bounds.size.height > 0.f)) return;
    const double det = double(localToPixels.a) * localToPixels.d - double(localToPixels.b) * localToPixels.c;
    if (std::abs(det) < 1e-12) return;
    const eng::Rect box = localToPixels.applyToRect(bounds);
    const int x0 = std::max(0, int(std::floor(box.getMinX())));
    const int y0 = std::max(0, int(std::floor(box.getMinY())));
    const int x1 = std::min(surface.width(), int(std::ceil(box.getMaxX())));
    const int y1 = std::min(surface.height(), int(std::ceil(box.getMaxY())));
    if (x0 >= x1 || y0 >= y1) return;
    // Inverse in double: pixel centres far from the origin keep their precision.
    const double ia = localToPixels.d / det, ib = -localToPixels.b / det;
    const double ic = -localToPixels.c / det, id = localToPixels.a / det;
    const double itx = -(ia * localToPixels.tx + ic * localToPixels.ty);
    const double ity = -(ib * localToPixels.tx + id * localToPixels.ty);
    const double minX = bounds.getMinX(), maxX = bounds.getMaxX();
    const double minY = bounds.getMinY(), maxY = bounds.getMaxY();
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5;
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5;
            const double lx = ia * px + ic * py + itx;
            const double ly = ib * px + id * py + ity;
            if (lx < minX || lx >= maxX || ly < minY || ly >= maxY) continue;
            const std::optional<Pixel> fragment = shade(eng::Vec2(float(lx), float(ly)));
            if (fragment) surface.plot(x, y, *fragment, blend);
        }
    }
}

// One colour over the shape that `inside(localPoint)` describes within `bounds`.
template <class Inside>
void fillShape(Surface& surface, const eng::AffineTransform& localToPixels, const eng::Rect& bounds,
               const Pixel& colour, const eng::BlendFunc& blend, Inside&& inside) {
    rasterize(surface, localToPixels, bounds, blend,
              [&](eng::Vec2 p) -> std::optional<Pixel> { return inside(p) ? std::optional<Pixel>(colour) : std::nullopt; });
}

// Shapes in local coordinates.
bool insidePolygon(const std::vector<eng::Vec2>& points, eng::Vec2 p);  // non-zero winding
float distanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b);
// The box around the points, grown by `margin` on every side.
eng::Rect boundsOf(const std::vector<eng::Vec2>& points, float margin);

// Filled polygon (any simple or self-crossing outline, non-zero winding).
void fillPolygon(Surface& surface, const eng::AffineTransform& localToPixels, const std::vector<eng::Vec2>& points,
                 const Pixel& colour, const eng::BlendFunc& blend);
// Every point within `radius` of the segment: a stroke with round ends.
void fillCapsule(Surface& surface, const eng::AffineTransform& localToPixels, eng::Vec2 a, eng::Vec2 b, float radius,
                 const Pixel& colour, const eng::BlendFunc& blend);
// A straight stroke `width` wide (at least one point) with square-cut ends.
void fillLine(Surface& surface, const eng::AffineTransform& localToPixels, eng::Vec2 a, eng::Vec2 b, float width,
              const Pixel& colour, const eng::BlendFunc& blend);

}  // namespace render
