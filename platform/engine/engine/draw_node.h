// A node that records vector primitives (lines, segments, polygons, dots, rects) for tests and a renderer.
#pragma once

#include <vector>

#include "engine/node.h"

namespace eng {

// One recorded drawing call, in the node's own coordinates (points, y up).
struct DrawPrimitive {
    enum class Kind {
        Line,     // points[0] to points[1], `width` wide (the node's line width when drawn), colour `border`
        Segment,  // points[0] to points[1] with round ends of radius `width`, colour `fill`
        Polygon,  // closed outline `points`, filled with `fill`, border `width` wide in `border`
        Dot,      // disc of radius `width` at points[0], colour `fill`
        Rect,     // outline of the four corners in `points`, colour `border`, the node's line width
    };
    Kind kind = Kind::Line;
    std::vector<Vec2> points;
    Color4F fill{0.f, 0.f, 0.f, 0.f};
    Color4F border{0.f, 0.f, 0.f, 0.f};
    float width = 0.f;
};

class DrawNode : public Node {
public:
    static DrawNode* create();
    const char* typeName() const override { return "DrawNode"; }

    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // Needs at least three vertices; fewer (or none) is logged and nothing is recorded.
    void drawPolygon(const Vec2* verts, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawSolidPoly(const Vec2* verts, int count, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // Outline of the axis-aligned rectangle with these opposite corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear() { primitives_.clear(); }

    // Width of lines and rect outlines drawn from now on, in points.
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Everything drawn since creation or the last clear(), in drawing order.
    const std::vector<DrawPrimitive>& getPrimitives() const { return primitives_; }
    // The box around every recorded primitive, round ends and dots included; zero when nothing is drawn.
    // The content size is not changed by drawing, as in the engine.
    Rect getDrawnBounds() const;

protected:
    ~DrawNode() override = default;

private:
    static std::vector<Vec2> rectCorners(const Vec2& origin, const Vec2& destination);
    std::vector<DrawPrimitive> primitives_;
    float lineWidth_ = 1.f;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
};

}  // namespace eng
