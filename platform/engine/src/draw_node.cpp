// DrawNode: records its drawing calls as primitives.
#include "engine/draw_node.h"

#include <algorithm>

#include "engine/log.h"

namespace eng {

// Each draw call appends one DrawPrimitive to primitives_, in call order, and nothing is rendered
// here. Lines and rects store a transparent fill and put their colour in the border slot, with the
// current lineWidth_; the filled shapes put their colour in the fill slot. getDrawnBounds later
// folds the points of what was recorded into one rectangle.
DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    // The line width is taken at the time of the call, so a later change of lineWidth_ affects
    // later lines only.
    primitives_.push_back({DrawPrimitive::Kind::Line, {from, to}, {0.f, 0.f, 0.f, 0.f}, color, lineWidth_});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    primitives_.push_back({DrawPrimitive::Kind::Segment, {from, to}, color, {0.f, 0.f, 0.f, 0.f}, radius});
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (verts == nullptr || count < 3) {
        log("### DrawNode: a polygon needs at least 3 vertices, got %d ###", verts == nullptr ? 0 : count);
        return;
    }
    // The points are copied, so the caller's array need not outlive the call.
    primitives_.push_back({DrawPrimitive::Kind::Polygon, std::vector<Vec2>(verts, verts + count), fill, border,
                           borderWidth});
}

void DrawNode::drawSolidPoly(const Vec2* verts, int count, const Color4F& color) {
    drawPolygon(verts, count, color, 0.f, {0.f, 0.f, 0.f, 0.f});
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    primitives_.push_back({DrawPrimitive::Kind::Dot, {position}, color, {0.f, 0.f, 0.f, 0.f}, radius});
}

std::vector<Vec2> DrawNode::rectCorners(const Vec2& origin, const Vec2& destination) {
    // The corners run round the outline: (0,0) and (10,5) give (0,0), (10,0), (10,5), (0,5).
    return {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    primitives_.push_back(
        {DrawPrimitive::Kind::Rect, rectCorners(origin, destination), {0.f, 0.f, 0.f, 0.f}, color, lineWidth_});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const std::vector<Vec2> corners = rectCorners(origin, destination);
    drawSolidPoly(corners.data(), int(corners.size()), color);
}

Rect DrawNode::getDrawnBounds() const {
    bool any = false;
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
    for (const DrawPrimitive& p : primitives_) {
        // Segments and dots reach `width` beyond their points.
        const bool round = p.kind == DrawPrimitive::Kind::Segment || p.kind == DrawPrimitive::Kind::Dot;
        // A negative radius counts as 0. A dot at (10,10) with radius 3 spans 7 to 13 on both
        // axes, so the result is Rect(7, 7, 6, 6).
        const float reach = round ? std::max(p.width, 0.f) : 0.f;
        for (const Vec2& v : p.points) {
            // The first point seeds all four extremes; starting from the zeros would pull (0,0)
            // into the bounds.
            if (!any) {
                minX = v.x - reach, maxX = v.x + reach, minY = v.y - reach, maxY = v.y + reach;
                any = true;
            }
            minX = std::min(minX, v.x - reach);
            maxX = std::max(maxX, v.x + reach);
            minY = std::min(minY, v.y - reach);
            maxY = std::max(maxY, v.y + reach);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

}  // namespace eng
