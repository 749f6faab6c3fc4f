// Local-space shapes: winding test, segment distance, and the filled polygon, capsule and line.
#include "render/raster.h"

namespace render {

// Decides which local-space points belong to a polygon, capsule or line, and fills those shapes.
// Each fill function rejects degenerate input, then gives fillShape a bounding box and a point
// test, both in local units, along with the transform to pixels. The box has to enclose everything
// the test accepts, hence the margin of a radius or half a width.
bool insidePolygon(const std::vector<eng::Vec2>& points, eng::Vec2 p) {
    int winding = 0;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const eng::Vec2 a = points[i], b = points[(i + 1) % n];
        const double cross = (double(b.x) - a.x) * (double(p.y) - a.y) - (double(p.x) - a.x) * (double(b.y) - a.y);
        // Each edge includes its lower end but not its upper one, so a vertex shared by two edges
        // isn't counted twice and horizontal edges drop out.
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0) ++winding;
        } else if (b.y <= p.y && cross < 0) {
            --winding;
        }
    }
    // Either direction counts as inside: a square gives 1 or -1 depending on its point order.
    return winding != 0;
}

float distanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a, ap = p - a;
    const float lengthSq = ab.x * ab.x + ab.y * ab.y;
    // Clamping measures points past an end to that end, which rounds a capsule's caps: from (0,0)
    // to (4,0), the point (7,4) gives 1.75, cut to 1, and distance 5. Coinciding ends use `a`.
    const float t = lengthSq > 0.f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSq, 0.f, 1.f) : 0.f;
    return (p - (a + ab * t)).length();
}

eng::Rect boundsOf(const std::vector<eng::Vec2>& points, float margin) {
    if (points.empty()) return {};
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const eng::Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Position, then size: (1,2) and (4,6) with margin 1 give 0, 1, 5, 6.
    return {minX - margin, minY - margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin};
}

void fillPolygon(Surface& surface, const eng::AffineTransform& localToPixels, const std::vector<eng::Vec2>& points,
                 const Pixel& colour, const eng::BlendFunc& blend) {
    if (points.size() < 3) return;
    fillShape(surface, localToPixels, boundsOf(points, 0.f), colour, blend,
              [&](eng::Vec2 p) { return insidePolygon(points, p); });
}

void fillCapsule(Surface& surface, const eng::AffineTransform& localToPixels, eng::Vec2 a, eng::Vec2 b, float radius,
                 const Pixel& colour, const eng::BlendFunc& blend) {
    // Negated so that a NaN radius is refused too.
    if (!(radius > 0.f)) return;
    fillShape(surface, localToPixels, boundsOf({a, b}, radius), colour, blend,
              [&](eng::Vec2 p) { return distanceToSegment(p, a, b) <= radius; });
}

void fillLine(Surface& surface, const eng::AffineTransform& localToPixels, eng::Vec2 a, eng::Vec2 b, float width,
              const Pixel& colour, const eng::BlendFunc& blend) {
    const eng::Vec2 ab = b - a;
    const float length = ab.length();
    if (!(length > 0.f)) return;
    const float half = std::max(width, 1.f) * 0.5f;
    // Unit length, so `t` and `side` below are distances in local units.
    const eng::Vec2 along = ab / length;
    fillShape(surface, localToPixels, boundsOf({a, b}, half), colour, blend, [&](eng::Vec2 p) {
        const eng::Vec2 ap = p - a;
        const float t = ap.x * along.x + ap.y * along.y;
        const float side = ap.x * along.y - ap.y * along.x;
        // Half-open across and along, so a line on whole points inks exactly `width` rows.
        return t >= 0.f && t < length && side >= -half && side < half;
    });
}

}  // namespace render
