// Sprites: creation from files, rectangles, frames, textures and outlines; frame and rectangle changes.
#include "engine/sprite.h"

#include <cmath>
#include <string>

#include "engine/log.h"

namespace eng {

namespace {

// Builds sprites and keeps the state that says what they show: texture, rectangle, rotation,
// offset, content size and polygon. The create functions go through makeSprite, which runs an init
// step and discards the sprite if it fails. frame_ is a cached description of that state: the
// setters clear or replace it, and getSpriteFrame builds it again when asked. PolygonInfo supplies
// the triangles, by default two covering the rectangle.
Rect wholeTexture(const Texture2D* texture) { return Rect(Vec2(), texture->getContentSize()); }

ObjectSlab& spriteSlab() {
    static ObjectSlab* slab = new ObjectSlab(sizeof(Sprite), 64);  // never destroyed: sprites may outlive statics
    return *slab;
}

template <class Init>
Sprite* makeSprite(Init&& init) {
    // The creation reference is either released on failure, which disposes of the sprite, or
    // handed to the autorelease pool, so a caller who wants to keep the sprite must retain it.
    auto* sprite = new Sprite();
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

// A derived class may be larger than Sprite, so the real size is passed on both here and in
// delete.
void* Sprite::operator new(size_t size) { return spriteSlab().allocate(size); }
void Sprite::operator delete(void* p, size_t size) { spriteSlab().deallocate(p, size); }
const Slab& Sprite::storage() { return spriteSlab().slab(); }

Sprite* Sprite::create() {
    // With an empty rectangle the sprite has zero content size and a polygon without triangles.
    return makeSprite([](Sprite* s) { return s->initWithTexture(nullptr, Rect(), false); });
}

Sprite* Sprite::create(std::string_view file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(std::string_view file, const Rect& rect) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::create(const PolygonInfo& polygon, std::string_view file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (texture == nullptr) return nullptr;
    return makeSprite([&](Sprite* s) { return s->initWithPolygon(polygon, texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // This check must come before wholeTexture, which reads the texture's size.
    if (texture == nullptr) {
        log("### Sprite: no texture to make a sprite of ###");
        return nullptr;
    }
    return createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (texture == nullptr) {
        log("### Sprite: no texture to make a sprite of ###");
        return nullptr;
    }
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    return makeSprite([frame](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    texture_.reset(texture);
    rotated_ = rotated;
    offset_ = {};
    // Also clears frame_, sets the content size and rebuilds the polygon, so the texture, rotation
    // and offset are all that is set directly here.
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithPolygon(const PolygonInfo& polygon, Texture2D* texture) {
    if (texture == nullptr) return false;
    texture_.reset(texture);
    rotated_ = false;
    offset_ = {};
    frame_.reset();
    // A rectangle without a positive width and height means the whole texture.
    const bool noRect = polygon.rect.size.width <= 0.f || polygon.rect.size.height <= 0.f;
    textureRect_ = noRect ? wholeTexture(texture) : polygon.rect;
    setContentSize(textureRect_.size);
    polygon_ = polygon;
    // The stored polygon takes the rectangle actually used, so it agrees with textureRect_ even
    // when the caller gave none; its vertices and indices stay as given.
    polygon_.rect = textureRect_;
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_.reset(texture);
    // The held frame names the old texture. Rectangle, content size and polygon stay, so the new
    // texture is shown through the old rectangle.
    frame_.reset();
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    frame_.reset();
    setContentSize(rect.size);
    polygon_ = PolygonInfo::rectangle(rect);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        log("### Sprite: a null sprite frame cannot be shown ###");
        return;
    }
    RefPtr<SpriteFrame> keep(frame);  // the frame may be the one this sprite holds alone
    texture_.reset(frame->getTexture());
    textureRect_ = frame->getRect();
    rotated_ = frame->isRotated();
    offset_ = frame->getOffset();
    // The content size is the frame's original size, which can differ from the rectangle cut from
    // the texture; the polygon covers just the rectangle.
    setContentSize(frame->getOriginalSize());
    polygon_ = PolygonInfo::rectangle(textureRect_);
    frame_ = keep;
}

void Sprite::setSpriteFrame(std::string_view frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        // A string_view need not end in a zero byte, which %s relies on.
        const std::string name(frameName);
        log("### Sprite: no sprite frame named %s ###", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Built on first request and kept, so repeated calls return the same frame until a setter
    // changes the sprite.
    if (!frame_)
        frame_.reset(SpriteFrame::createWithTexture(texture_.get(), textureRect_, rotated_, offset_, getContentSize()));
    return frame_.get();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compared by content, not by pointer: a clone of the shown frame matches too. Rotation and
    // original size take no part.
    return frame != nullptr && frame->getTexture() == texture_.get() && frame->getRect() == textureRect_ &&
           frame->getOffset() == offset_;
}

PolygonInfo PolygonInfo::rectangle(const Rect& textureRect) {
    PolygonInfo info;
    info.rect = textureRect;
    const float w = textureRect.size.width;
    const float h = textureRect.size.height;
    // Written as a negation so that NaN sides also give a polygon without triangles.
    if (!(w > 0.f && h > 0.f)) return info;
    info.vertices = {{0.f, 0.f}, {w, 0.f}, {w, h}, {0.f, h}};
    // Two triangles share the diagonal from corner 0 to corner 2.
    info.indices = {0, 1, 2, 2, 3, 0};
    return info;
}

float PolygonInfo::area() const {
    double sum = 0.0;
    // An incomplete triple at the end is ignored, and a triple with an index out of range is
    // skipped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        const Vec2 a = vertices[indices[i]];
        const Vec2 b = vertices[indices[i + 1]];
        const Vec2 c = vertices[indices[i + 2]];
        // Half the absolute cross product, so winding does not matter. A 10 by 20 rectangle gives
        // 100 + 100 = 200; overlapping triangles are counted twice.
        sum += std::abs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y)) * 0.5;
    }
    return float(sum);
}

}  // namespace eng
