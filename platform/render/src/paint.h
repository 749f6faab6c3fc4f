// The node painters the scene walk calls, and the colour and picture helpers they share.
#pragma once

#include "engine/node.h"
#include "engine/texture.h"
#include "engine/types.h"
#include "render/canvas.h"
#include "render/raster.h"

namespace eng {
class Sprite;
}

namespace render {

// What a node draws by itself (its children are drawn by the walk). `localToPixels` maps the node's
// own space onto the surface. Nodes that draw nothing (plain nodes, layers, empty sprites) are skipped.
void paintNode(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels);

// The painters by kind, each in its own file.
bool paintPicture(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels);     // sprites, nine-slices, progress timers
bool paintLabel(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels);       // labels
bool paintShapes(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels);      // draw nodes, layout backgrounds
bool paintStandIns(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels);    // particles, skeletons, 3D sprites

// A straight 8-bit texel tinted by a node colour and faded by an opacity (0..1), premultiplied.
inline Pixel tinted(eng::Color4B texel, eng::Color3B tint, float opacity) {
    const float a = texel.a / 255.f * opacity;
    return {texel.r / 255.f * tint.r / 255.f * a, texel.g / 255.f * tint.g / 255.f * a,
            texel.b / 255.f * tint.b / 255.f * a, a};
}

// A straight float colour (each 0..1) faded by an opacity, premultiplied.
inline Pixel premultiplied(float r, float g, float b, float a) { return {r * a, g * a, b * a, a}; }

// What a node is drawn with: its own opacity and colour times those its cascading ancestors pass on.
inline float opacityOf(const eng::Node* node) { return node->getDisplayedOpacity() / 255.f; }
inline eng::Color3B colourOf(const eng::Node* node) { return node->getDisplayedColor(); }

// Where a picture's pixels come from: a rectangle of an image in points from its top-left corner
// (the picture's unrotated size), stored turned a quarter clockwise when `rotated`, as sheets do.
struct PictureSource {
    const eng::Image* image = nullptr;
    eng::Rect rect;
    bool rotated = false;
    // The texel under picture point (x, y), measured from the picture's top-left corner; points
    // outside the picture take its nearest edge texel.
    eng::Color4B sample(float x, float y) const;
};

// The texture rectangle a sprite shows; no image for an empty sprite.
PictureSource pictureOf(const eng::Sprite& sprite);

// The mapping of a node's space (y up) onto the pixel grid of a picture rendered at `pixelsPerPoint`
// (x, y): a local point p of a box of height `boxHeight` lands at picture pixel (p.x kx, (h - p.y) ky).
inline eng::Vec2 boxToPicture(eng::Vec2 p, float boxHeight, eng::Vec2 pixelsPerPoint) {
    return {p.x * pixelsPerPoint.x, (boxHeight - p.y) * pixelsPerPoint.y};
}

// How many pixels one local point spans along x and along y under the mapping.
eng::Vec2 pixelsPerPoint(const eng::AffineTransform& localToPixels);

}  // namespace render
