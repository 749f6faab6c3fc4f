// Pictures from textures: sprites, nine-slice sprites and progress timers.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/progress_timer.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "paint.h"

namespace render {

namespace {

// The sprite's texture rectangle stretched over `area` of the node's space (the content rect, or a
// part of it for a bar), limited further by `keep(localPoint)`.
template <class Keep>
void paintSpriteArea(Surface& surface, const eng::Sprite& sprite, const eng::AffineTransform& localToPixels,
                     const eng::Rect& area, Keep&& keep) {
    const PictureSource source = pictureOf(sprite);
    const eng::Size content = sprite.getContentSize();
    // Both content sides divide inside the callback below, so they must be above zero; the negated
    // comparisons turn away NaN as well.
    if (source.image == nullptr || !(content.width > 0.f) || !(content.height > 0.f)) return;
    const float w = source.rect.size.width, h = source.rect.size.height;
    const eng::Color3B tint = colourOf(&sprite);
    const float opacity = opacityOf(&sprite);
    const bool flipX = sprite.isFlippedX(), flipY = sprite.isFlippedY();
    rasterize(surface, localToPixels, area, sprite.getBlendFunc(), [&](eng::Vec2 p) -> std::optional<Pixel> {
        if (!keep(p)) return std::nullopt;
        // Scales by the whole content size, not by the area, so a smaller area crops the picture
        // instead of squeezing it. With content 100 by 50 and a 200 by 100 rectangle, local point
        // (25, 40) gives x = 50 and y = 20.
        float x = p.x / content.width * w;
        float y = (content.height - p.y) / content.height * h;
        // Flipping mirrors within the picture, so x = 50 of 200 becomes 150. A result equal to w
        // is still valid, because sample() clamps it to the last column.
        if (flipX) x = w - x;
        if (flipY) y = h - y;
        return tinted(source.sample(x, y), tint, opacity);
    });
}

void paintSprite(Surface& surface, const eng::Sprite& sprite, const eng::AffineTransform& localToPixels) {
    const eng::Size content = sprite.getContentSize();
    paintSpriteArea(surface, sprite, localToPixels, eng::Rect(0.f, 0.f, content.width, content.height),
                    [](eng::Vec2) { return true; });
}

// Cuts the picture into three columns and three rows at the cap insets, then rasterizes the nine
// pieces separately, each stretched to its own destination slice.
void paintScale9(Surface& surface, const eng::Scale9Sprite& nine, const eng::AffineTransform& localToPixels) {
    const eng::SpriteFrame* frame = nine.getSpriteFrame();
    if (frame == nullptr || frame->getTexture() == nullptr) return;
    const PictureSource source{&frame->getTexture()->getImage(), frame->getRect(), frame->isRotated()};
    const eng::Size original = nine.getOriginalSize();
    if (!(original.width > 0.f) || !(original.height > 0.f)) return;
    // Picture points (the untrimmed size) to texture-rectangle points.
    const float toRectX = source.rect.size.width / original.width;
    const float toRectY = source.rect.size.height / original.height;
    // Source bands from the picture's top-left: columns left to right, rows top to bottom.
    const eng::Rect inset = nine.getCapInsets();
    // Neighbouring entries bound one band: insets from 20 to 40 in a picture 60 wide give 0 to 20,
    // 20 to 40 and 40 to 60.
    const float columns[4] = {0.f, inset.getMinX(), inset.getMaxX(), original.width};
    const float rows[4] = {0.f, inset.getMinY(), inset.getMaxY(), original.height};
    eng::Rect slices[9];
    nine.getSliceRects(slices);
    const eng::Color3B tint = colourOf(&nine);
    const float opacity = opacityOf(&nine);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const eng::Rect& d = slices[row * 3 + col];
            // Slice rows count from the bottom, source bands from the top.
            const float sx0 = columns[col], sx1 = columns[col + 1];
            // Row 0, the bottom slice, takes the last band, rows[2] to rows[3]; row 2 takes
            // rows[0] to rows[1].
            const float sy0 = rows[2 - row], sy1 = rows[3 - row];
            rasterize(surface, localToPixels, d, nine.getBlendFunc(), [&](eng::Vec2 p) -> std::optional<Pixel> {
                const float x = sx0 + (p.x - d.getMinX()) / d.size.width * (sx1 - sx0);
                const float y = sy0 + (d.getMaxY() - p.y) / d.size.height * (sy1 - sy0);
                return tinted(source.sample(x * toRectX, y * toRectY), tint, opacity);
            });
        }
    }
}

// Clockwise angle from twelve o'clock, 0..360 degrees.
float clockAngle(eng::Vec2 d) {
    // Passing x before y measures from the upward axis towards the right: (1, 0) gives 90, while
    // (-1, 0) gives -90 and is wrapped to 270.
    const float degrees = float(std::atan2(double(d.x), double(d.y)) * 180.0 / std::numbers::pi);
    return degrees < 0.f ? degrees + 360.f : degrees;
}

// The timer draws its sprite's picture in its own space; the sprite's own place and scale do not count.
void paintProgress(Surface& surface, const eng::ProgressTimer& timer, const eng::AffineTransform& localToPixels) {
    const eng::Sprite* sprite = timer.getSprite();
    if (sprite == nullptr) return;
    const eng::Size size = sprite->getContentSize();
    if (timer.getType() == eng::ProgressTimer::Type::Bar) {
        // The visible part is a fraction of the sprite's size: origin (0, 0) with size (0.5, 1) on
        // a 200 by 40 sprite fills 100 by 40 and shows the picture's left half at its normal
        // scale.
        const eng::Rect f = timer.getBarVisibleFraction();
        const eng::Rect area(f.origin.x * size.width, f.origin.y * size.height, f.size.width * size.width,
                             f.size.height * size.height);
        // Colour, opacity, blend and flips are read from the inner sprite, not from the timer
        // node.
        paintSpriteArea(surface, *sprite, localToPixels, area, [](eng::Vec2) { return true; });
        return;
    }
    const float sweep = timer.getSweepDegrees();
    if (!(sweep > 0.f)) return;
    const eng::Vec2 centre(timer.getMidpoint().x * size.width, timer.getMidpoint().y * size.height);
    const bool reverse = timer.isReverseDirection();
    paintSpriteArea(surface, *sprite, localToPixels, eng::Rect(0.f, 0.f, size.width, size.height),
                    [&](eng::Vec2 p) {
                        // A full sweep skips the angle test, which could otherwise drop a point
                        // just left of twelve o'clock whose wrapped angle rounds up to 360.
                        if (sweep >= 360.f) return true;
                        const float angle = clockAngle(p - centre);
                        // Reversing mirrors the angle, so 270 is tested as 90 and the sweep grows
                        // anticlockwise. The fmod brings 360 back to 0, which keeps twelve o'clock
                        // itself inside the sweep.
                        return (reverse ? std::fmod(360.f - angle, 360.f) : angle) < sweep;
                    });
}

}  // namespace

// The casts are tried in order, so any class derived from Sprite is painted as a plain sprite. A
// null node fails every cast and yields false.
bool paintPicture(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels) {
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) {
        paintSprite(surface, *sprite, localToPixels);
        return true;
    }
    if (const auto* nine = dynamic_cast<const eng::Scale9Sprite*>(node)) {
        paintScale9(surface, *nine, localToPixels);
        return true;
    }
    if (const auto* timer = dynamic_cast<const eng::ProgressTimer*>(node)) {
        paintProgress(surface, *timer, localToPixels);
        return true;
    }
    return false;
}

}  // namespace render
