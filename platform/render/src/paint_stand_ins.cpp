// Nodes the stand-in does not model in full, drawn as what it does know: particles as quads at the
// emitter, skeletons as their pose box with the animation's name, 3D sprites as their model's box.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particle_system.h"
#include "engine/sprite3d.h"
#include "paint.h"
#include "render/text_mask.h"
#include "skeleton/skeleton_animation.h"

namespace render {

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The simulation keeps counts and lives, not places: every living particle is a square of its
// current size at the emitter (the node's origin), its colour and size moving from start to end
// with its age.
void paintParticles(Surface& surface, const eng::ParticleSystem& system, const eng::AffineTransform& localToPixels) {
    const float life = system.getLife();
    const eng::Texture2D* texture = system.getTexture();
    const PictureSource source{texture ? &texture->getImage() : nullptr,
                               texture ? eng::Rect(eng::Vec2(), texture->getContentSize()) : eng::Rect(), false};
    const eng::Color4F start = system.getStartColor(), end = system.getEndColor();
    const float endSize = system.getEndSize() < 0.f ? system.getStartSize() : system.getEndSize();
    const float opacity = opacityOf(&system);
    const eng::Color3B tint = colourOf(&system);
    for (double remaining : system.getParticleLives()) {
        const float age = life > 0.f ? std::clamp(1.f - float(remaining) / life, 0.f, 1.f) : 0.f;
        const float size = lerp(system.getStartSize(), endSize, age);
        if (!(size > 0.f)) continue;
        const eng::Color4F c{lerp(start.r, end.r, age), lerp(start.g, end.g, age), lerp(start.b, end.b, age),
                             lerp(start.a, end.a, age)};
        const eng::Color3B colour(uint8_t(std::lround(std::clamp(c.r, 0.f, 1.f) * tint.r)),
                                  uint8_t(std::lround(std::clamp(c.g, 0.f, 1.f) * tint.g)),
                                  uint8_t(std::lround(std::clamp(c.b, 0.f, 1.f) * tint.b)));
        const float fade = std::clamp(c.a, 0.f, 1.f) * opacity;
        const eng::Rect quad(-size * 0.5f, -size * 0.5f, size, size);
        rasterize(surface, localToPixels, quad, system.getBlendFunc(), [&](eng::Vec2 p) -> std::optional<Pixel> {
            if (source.image == nullptr) return tinted({255, 255, 255, 255}, colour, fade);
            const float x = (p.x - quad.getMinX()) / size * source.rect.size.width;
            const float y = (quad.getMaxY() - p.y) / size * source.rect.size.height;
            return tinted(source.sample(x, y), colour, fade);
        });
    }
}

// A caption centred in a box of the node's space, as large as fits (at most `largest` points).
void paintCaption(Surface& surface, const eng::AffineTransform& localToPixels, const eng::Rect& box,
                  std::string_view text, float largest, const Pixel& colour) {
    FontFace* face = FontLibrary::instance().fallback();
    if (face == nullptr || text.empty()) return;
    const eng::Vec2 k = pixelsPerPoint(localToPixels);
    const float perPoint = std::max(k.y, 1e-3f);
    const float width = measureTextLine(*face, text, 1.f);
    const float lineHeight = face->ascender(1.f) + face->descender(1.f);
    if (!(width > 0.f) || !(lineHeight > 0.f)) return;
    const float size = std::min({largest, box.size.width * 0.9f / width, box.size.height * 0.9f / lineHeight});
    if (size * perPoint < 6.f) return;  // too small to read
    const TextMask mask = renderTextLine(*face, text, size * perPoint);
    const eng::Rect area(box.getMidX() - mask.width / perPoint * 0.5f, box.getMidY() - mask.height / perPoint * 0.5f,
                         mask.width / perPoint, mask.height / perPoint);
    rasterize(surface, localToPixels, area, eng::BlendFunc::alphaPremultiplied(),
              [&](eng::Vec2 p) -> std::optional<Pixel> {
                  const uint8_t c = mask.at(int(std::floor((p.x - area.getMinX()) * perPoint)),
                                            int(std::floor((area.getMaxY() - p.y) * perPoint)));
                  if (c == 0) return std::nullopt;
                  const float f = c / 255.f;
                  return Pixel{colour.r * f, colour.g * f, colour.b * f, colour.a * f};
              });
}

// A translucent box with a border, tinted and faded by the node.
void paintBox(Surface& surface, const eng::AffineTransform& localToPixels, const eng::Rect& box, const eng::Node& node,
              eng::Color3B base) {
    const float opacity = opacityOf(&node);
    const eng::Color3B tint = colourOf(&node);
    const eng::Color3B c(uint8_t(base.r * tint.r / 255), uint8_t(base.g * tint.g / 255), uint8_t(base.b * tint.b / 255));
    fillShape(surface, localToPixels, box, tinted({c.r, c.g, c.b, 110}, eng::Color3B::white(), opacity),
              eng::BlendFunc::alphaPremultiplied(), [](eng::Vec2) { return true; });
    // Counter-clockwise, so each edge's stroke lies inside the box.
    const eng::Vec2 corners[4] = {{box.getMinX(), box.getMinY()}, {box.getMaxX(), box.getMinY()},
                                  {box.getMaxX(), box.getMaxY()}, {box.getMinX(), box.getMaxY()}};
    const Pixel edge = tinted({c.r, c.g, c.b, 255}, eng::Color3B::white(), opacity);
    for (int i = 0; i < 4; ++i)
        fillLine(surface, localToPixels, corners[i], corners[(i + 1) % 4], 1.f, edge, eng::BlendFunc::alphaPremultiplied());
}

void paintSkeleton(Surface& surface, const skel::SkeletonAnimation& skeleton, const eng::AffineTransform& localToPixels) {
    const eng::Rect box = skeleton.getPoseBounds();
    if (!(box.size.width > 0.f) || !(box.size.height > 0.f)) return;
    paintBox(surface, localToPixels, box, skeleton, {186, 120, 230});
    const skel::TrackEntry* current = skeleton.getCurrent(0);
    const std::string caption = current != nullptr ? current->getAnimationName() : std::string("skeleton");
    paintCaption(surface, localToPixels, box, caption, 24.f, tinted({40, 20, 60, 255}, eng::Color3B::white(), opacityOf(&skeleton)));
}

// Seen from the front: the model's box turned about x, then y, shows the extents of its turned corners; the
// content rectangle is stretched to them (a half turn mirrors it).
void paintSprite3D(Surface& surface, const eng::Sprite3D& model, const eng::AffineTransform& localToPixels) {
    const eng::Size size = model.getContentSize();
    if (!(size.width > 0.f) || !(size.height > 0.f)) return;
    const eng::Vec3 turn = model.getRotation3D();
    const eng::AABB& bounds = model.getModelBounds();
    const double w = double(bounds.max.x - bounds.min.x), h = double(bounds.max.y - bounds.min.y);
    const double depth = double(bounds.max.z - bounds.min.z);
    const double ax = double(turn.x) * std::numbers::pi / 180.0, ay = double(turn.y) * std::numbers::pi / 180.0;
    // About x: height and depth share the screen's y; then about y: width and the turned depth share its x.
    const double high = std::abs(h * std::cos(ax)) + std::abs(depth * std::sin(ax));
    const double deep = std::abs(h * std::sin(ax)) + std::abs(depth * std::cos(ax));
    const double wide = std::abs(w * std::cos(ay)) + std::abs(deep * std::sin(ay));
    const float cx = float(std::copysign(wide / double(size.width), std::cos(ay)));
    const float cy = float(std::copysign(high / double(size.height), std::cos(ax)));
    if (std::abs(cx) < 1e-3f || std::abs(cy) < 1e-3f) return;  // edge-on
    const eng::Vec2 pivot = model.getAnchorPointInPoints();
    eng::AffineTransform turned;
    turned.a = cx;
    turned.d = cy;
    turned.tx = pivot.x - cx * pivot.x;
    turned.ty = pivot.y - cy * pivot.y;
    const eng::AffineTransform toPixels = localToPixels * turned;
    const eng::Rect box(0.f, 0.f, size.width, size.height);
    const eng::Texture2D* texture = model.getTexture();
    if (texture == nullptr) {
        paintBox(surface, toPixels, box, model, {170, 170, 170});
        return;
    }
    const PictureSource source{&texture->getImage(), eng::Rect(eng::Vec2(), texture->getContentSize()), false};
    const eng::Color3B tint = colourOf(&model);
    const float opacity = opacityOf(&model);
    rasterize(surface, toPixels, box, model.getBlendFunc(), [&](eng::Vec2 p) -> std::optional<Pixel> {
        const float x = p.x / size.width * source.rect.size.width;
        const float y = (size.height - p.y) / size.height * source.rect.size.height;
        return tinted(source.sample(x, y), tint, opacity);
    });
}

}  // namespace

bool paintStandIns(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels) {
    if (const auto* particles = dynamic_cast<const eng::ParticleSystem*>(node)) {
        paintParticles(surface, *particles, localToPixels);
        return true;
    }
    if (const auto* skeleton = dynamic_cast<const skel::SkeletonAnimation*>(node)) {
        paintSkeleton(surface, *skeleton, localToPixels);
        return true;
    }
    if (const auto* model = dynamic_cast<const eng::Sprite3D*>(node)) {
        paintSprite3D(surface, *model, localToPixels);
        return true;
    }
    return false;
}

}  // namespace render
