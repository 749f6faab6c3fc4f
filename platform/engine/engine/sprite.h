// Sprites: a picture from a file, a file rectangle, a sheet frame, a texture or a polygon outline.
#pragma once

#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/slab.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

namespace eng {

// Triangles covering a sprite's opaque area, in the sprite's own coordinates (points, origin bottom-left,
// y up; the image's top row is at the top).
struct PolygonInfo {
    std::vector<Vec2> vertices;
    std::vector<unsigned short> indices;  // three per triangle
    Rect rect;                            // the texture rectangle outlined
    // The automatic outline of a rectangle of the file (the whole image for a zero rect).
    // epsilon: how far the outline may stray outwards from the alpha edge (points); threshold: alpha 0..1
    // at or below which a pixel counts as transparent. Every opaque pixel's centre is covered; each
    // separate opaque island gives its own polygon; transparent holes are covered too. No triangles
    // (but the rect set) for a fully transparent picture; nothing at all when the file cannot be read.
    // The file's pixels come from (and stay in) the texture cache, shared with the sprite drawing them.
    static PolygonInfo autoPolygon(std::string_view file, const Rect& rect = {}, float epsilon = 2.f,
                                   float threshold = 0.05f);
    // The same over decoded pixels.
    static PolygonInfo autoPolygon(const Image& image, const Rect& rect = {}, float epsilon = 2.f,
                                   float threshold = 0.05f);
    // The rectangle (0, 0, size) as two triangles; none for an empty size.
    static PolygonInfo rectangle(const Rect& textureRect);
    // Sum of the triangles' areas.
    float area() const;
    size_t triangleCount() const { return indices.size() / 3; }
};

class Sprite : public Node {
public:
    // Each returns null (nothing made) for a missing or undecodable file, or an absent frame.
    // create(): no texture and zero size, a host for a frame animation.
    static Sprite* create();
    static Sprite* create(std::string_view file);
    static Sprite* create(std::string_view file, const Rect& rect);
    static Sprite* create(const PolygonInfo& polygon, std::string_view file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(std::string_view name);

    const char* typeName() const override { return "Sprite"; }

    // Bubbles and trails make and drop sprites by the thousand a second: their storage is a slab of its own, so
    // the ones alive at once lie together and a finished one's place is taken by the next.
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size);
    static const Slab& storage();

    Texture2D* getTexture() const { return texture_.get(); }
    virtual void setTexture(Texture2D* texture);
    // The shown rectangle of the texture (points, origin top-left); the content size follows it.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // Texture, rectangle and content size (the frame's original size) of the frame.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(std::string_view frameName);
    // The frame now shown (a new frame object describing the texture rectangle when none was set).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // The triangles the sprite is drawn with: its outline, or the texture rectangle as two triangles.
    const PolygonInfo& getPolygonInfo() const { return polygon_; }

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithPolygon(const PolygonInfo& polygon, Texture2D* texture);

protected:
    ~Sprite() override = default;

private:
    RefPtr<Texture2D> texture_;
    mutable RefPtr<SpriteFrame> frame_;  // made on request when none was set
    Rect textureRect_;
    bool rotated_ = false;
    Vec2 offset_;  // the frame's trimmed-centre offset
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_;
    PolygonInfo polygon_;
};

}  // namespace eng
