// Vector shapes: draw-node primitives and layout background colours.
#include "engine/draw_node.h"
#include "engine/ui/layout.h"
#include "paint.h"

namespace render {

namespace {

// Draw-node colours go to the blend as given (the engine blends them as premultiplied), faded by the
// node's opacity.
Pixel shapeColour(const eng::Color4F& c, float opacity) { return {c.r * opacity, c.g * opacity, c.b * opacity, c.a * opacity}; }

// Primitives are painted in their stored order, so later ones blend over earlier ones, all with
// the node's single blend function and opacity.
void paintDrawNode(Surface& surface, const eng::DrawNode& node, const eng::AffineTransform& localToPixels) {
    const float opacity = opacityOf(&node);
    const eng::BlendFunc blend = node.getBlendFunc();
    for (const eng::DrawPrimitive& p : node.getPrimitives()) {
        switch (p.kind) {
            case eng::DrawPrimitive::Kind::Line:
                // Needs two points and ignores any beyond them; a shorter list draws nothing.
                // Lines take the border colour, whereas segments take the fill colour.
                if (p.points.size() >= 2)
                    fillLine(surface, localToPixels, p.points[0], p.points[1], p.width, shapeColour(p.border, opacity), blend);
                break;
            case eng::DrawPrimitive::Kind::Segment:
                if (p.points.size() >= 2)
                    fillCapsule(surface, localToPixels, p.points[0], p.points[1], p.width, shapeColour(p.fill, opacity), blend);
                break;
            case eng::DrawPrimitive::Kind::Polygon:
                // The fill goes down first so that the border blends over its inner half.
                fillPolygon(surface, localToPixels, p.points, shapeColour(p.fill, opacity), blend);
                // The border straddles the outline, `width` to each side.
                if (p.width > 0.f && p.border.a > 0.f)
                    for (size_t i = 0; i < p.points.size(); ++i)
                        fillCapsule(surface, localToPixels, p.points[i], p.points[(i + 1) % p.points.size()], p.width,
                                    shapeColour(p.border, opacity), blend);
                break;
            case eng::DrawPrimitive::Kind::Dot:
                // A dot is a capsule whose two ends coincide, leaving a disc with `width` as its
                // reach from the point.
                if (!p.points.empty())
                    fillCapsule(surface, localToPixels, p.points[0], p.points[0], p.width, shapeColour(p.fill, opacity), blend);
                break;
            case eng::DrawPrimitive::Kind::Rect:
                // The modulo closes the outline: four points give edges 0-1, 1-2, 2-3 and 3-0. An
                // empty list never enters the loop, so there is no modulo by zero.
                for (size_t i = 0; i < p.points.size(); ++i)
                    fillLine(surface, localToPixels, p.points[i], p.points[(i + 1) % p.points.size()], p.width,
                             shapeColour(p.border, opacity), blend);
                break;
        }
    }
}

// Solid and gradient backgrounds are both the one colour the layout keeps, at its background opacity.
void paintLayoutBackground(Surface& surface, const eng::ui::Layout& layout, const eng::AffineTransform& localToPixels) {
    if (layout.getBackGroundColorType() == eng::ui::Layout::BackGroundColorType::NONE) return;
    const eng::Color3B c = layout.getBackGroundColor();
    // The colour is multiplied by its alpha here to suit the premultiplied blend used below: 255,
    // 128, 0 at opacity 128 becomes about 0.50, 0.25, 0 with alpha 0.50.
    const Pixel colour = premultiplied(c.r / 255.f, c.g / 255.f, c.b / 255.f, layout.getBackGroundColorOpacity() / 255.f);
    const eng::Size size = layout.getContentSize();
    fillShape(surface, localToPixels, eng::Rect(0.f, 0.f, size.width, size.height), colour,
              eng::BlendFunc::alphaPremultiplied(), [](eng::Vec2) { return true; });
}

}  // namespace

// True means the type was recognised, not that pixels changed. A layout without a background
// colour still returns true, which stops paintNode before it tries paintStandIns.
bool paintShapes(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels) {
    if (const auto* draw = dynamic_cast<const eng::DrawNode*>(node)) {
        paintDrawNode(surface, *draw, localToPixels);
        return true;
    }
    if (const auto* layout = dynamic_cast<const eng::ui::Layout*>(node)) {
        paintLayoutBackground(surface, *layout, localToPixels);
        return true;
    }
    return false;
}

}  // namespace render
