// The painter dispatch and the picture helpers the painters share.
#include <cmath>

#include "engine/sprite.h"
#include "paint.h"

namespace render {

// Each painter returns true as soon as it recognises the node's type, even when it then draws
// nothing, so the first match ends the search. The last result is dropped: an unrecognised node is
// left unpainted.
void paintNode(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels) {
    if (paintLabel(surface, node, localToPixels)) return;
    if (paintPicture(surface, node, localToPixels)) return;
    if (paintShapes(surface, node, localToPixels)) return;
    paintStandIns(surface, node, localToPixels);
}

eng::Color4B PictureSource::sample(float x, float y) const {
    if (image == nullptr) return {0, 0, 0, 0};
    const int w = std::max(1, int(std::lround(rect.size.width)));
    const int h = std::max(1, int(std::lround(rect.size.height)));
    const int u = std::clamp(int(std::floor(x)), 0, w - 1);
    const int v = std::clamp(int(std::floor(y)), 0, h - 1);
    // With a 30 by 10 picture stored rotated at (100, 50), picture point (0, 0) reads stored pixel
    // (109, 50).
    const int left = int(std::floor(rect.origin.x)), top = int(std::floor(rect.origin.y));
    // Turned a quarter clockwise: the picture's left column is the stored region's top row.
    return rotated ? image->pixel(left + (h - 1 - v), top + u) : image->pixel(left + u, top + v);
}

PictureSource pictureOf(const eng::Sprite& sprite) {
    const eng::Texture2D* texture = sprite.getTexture();
    if (texture == nullptr) return {};
    return {&texture->getImage(), sprite.getTextureRect(), sprite.isTextureRectRotated()};
}

// These are the lengths of the mapped unit axes, so rotation leaves them unchanged and mirroring
// still gives positive values.
eng::Vec2 pixelsPerPoint(const eng::AffineTransform& m) {
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

}  // namespace render
