// Value types of the engine stand-in: vectors, sizes, rects, colours, blend functions, affine transforms.
#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

// Supplies the small copyable structs that the engine's geometry, colour and drawing code passes
// by value. Vec2 and Size combine into Rect, and AffineTransform maps points between coordinate
// spaces, composing with other transforms and inverting to go back. Nothing is shared or
// allocated, and most operations can run at compile time. Equality is exact, member by member, so
// floats that went through different arithmetic may compare unequal.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: a divisor of 0 gives infinite or NaN components under IEEE floats.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    static constexpr Vec2 zero() { return {0.f, 0.f}; }
};

struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0.f;
    float height = 0.f;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
    static constexpr Size zero() { return {0.f, 0.f}; }
};

// The origin is the corner with the smallest x and y when the size is not negative. Whether that
// is the bottom or the top depends on the caller: texture rectangles count y down from the
// top-left, node space counts it up.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

    // Edges count as inside, as the engine's hit tests do.
    constexpr bool containsPoint(Vec2 p) const {
        // A zero-size rect still contains its own origin, while a negative width or height leaves
        // no point inside.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Looks for a gap on one of the four sides and negates the result. The comparisons are strict,
    // so touching rects intersect: x 0..10 and x 10..15 overlap when their y ranges do, since 10 <
    // 10 is false.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    static constexpr Rect zero() { return {}; }
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t ar, uint8_t ag, uint8_t ab) : r(ar), g(ag), b(ab) {}
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

// A default-constructed colour is opaque white, not transparent black; a clear one needs all four
// values spelled out.
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t ar, uint8_t ag, uint8_t ab, uint8_t aa) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr bool operator==(const Color4F&) const = default;
};

// GL blend factors the game uses.
inline constexpr uint32_t GL_ZERO = 0;
inline constexpr uint32_t GL_ONE = 1;
inline constexpr uint32_t GL_SRC_COLOR = 0x0300;
inline constexpr uint32_t GL_ONE_MINUS_SRC_COLOR = 0x0301;
inline constexpr uint32_t GL_SRC_ALPHA = 0x0302;
inline constexpr uint32_t GL_ONE_MINUS_SRC_ALPHA = 0x0303;

// The factors weight the incoming and the existing pixel before the two are added. The defaults
// equal alphaPremultiplied().
struct BlendFunc {
    uint32_t src = GL_ONE;
    uint32_t dst = GL_ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;
    // The source factor is one because the colour already carries its alpha; scaling by alpha
    // again would darken soft edges.
    static constexpr BlendFunc alphaPremultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    // The destination is kept whole and the alpha-weighted source added, so overlaps only get
    // brighter.
    static constexpr BlendFunc additive() { return {GL_SRC_ALPHA, GL_ONE}; }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // (a, b) is where the x axis lands and (c, d) where the y axis lands. Brace initialisers below
    // rely on this field order.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (for vectors rather than points).
    constexpr Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this ∘ inner: first inner, then this.
    constexpr AffineTransform operator*(const AffineTransform& inner) const {
        // Order matters. Moving by 10 in x after scaling by 2 gives a = 2, tx = 10, so x = 1
        // becomes 12; scaling after moving gives tx = 20 and 22.
        return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,   a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,   a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    AffineTransform inverted() const {
        // Widened to double before multiplying, so each product of two floats is exact and only
        // the subtraction can round.
        const double det = double(a) * d - double(b) * c;
        // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse;
        // identity avoids dividing by zero, and callers get no other signal.
        if (det == 0.0) return identity();
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone through the inverted linear part: for scale 2 and tx = 10, ia
        // = 0.5 and the new tx is -5, taking 12 back to 1.
        return {float(ia), float(ib), float(ic), float(id), float(-(ia * tx + ic * ty)), float(-(ib * tx + id * ty))};
    }

    // The axis-aligned box around the transformed rect.
    Rect applyToRect(const Rect& r) const;
};

}  // namespace eng
