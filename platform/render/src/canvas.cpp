// Canvas blending and clip masks, and the stencil mask surface.
#include "render/canvas.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// GL factors beyond the ones the engine's types name.
constexpr uint32_t kDstAlpha = 0x0304;
constexpr uint32_t kOneMinusDstAlpha = 0x0305;
constexpr uint32_t kDstColor = 0x0306;
constexpr uint32_t kOneMinusDstColor = 0x0307;

// The factor's four channels for this source and destination; `fallback` for unknown factors.
Pixel factor(uint32_t f, const Pixel& s, const Pixel& d, uint32_t fallback) {
    switch (f) {
        case eng::GL_ZERO: return {0.f, 0.f, 0.f, 0.f};
        case eng::GL_ONE: return {1.f, 1.f, 1.f, 1.f};
        case eng::GL_SRC_COLOR: return s;
        case eng::GL_ONE_MINUS_SRC_COLOR: return {1.f - s.r, 1.f - s.g, 1.f - s.b, 1.f - s.a};
        case eng::GL_SRC_ALPHA: return {s.a, s.a, s.a, s.a};
        case eng::GL_ONE_MINUS_SRC_ALPHA: return {1.f - s.a, 1.f - s.a, 1.f - s.a, 1.f - s.a};
        case kDstAlpha: return {d.a, d.a, d.a, d.a};
        case kOneMinusDstAlpha: return {1.f - d.a, 1.f - d.a, 1.f - d.a, 1.f - d.a};
        case kDstColor: return d;
        case kOneMinusDstColor: return {1.f - d.r, 1.f - d.g, 1.f - d.b, 1.f - d.a};
        // Both callers pass a fallback that has a case above, so this recursion goes one level
        // deep at most.
        default: return factor(fallback, s, d, eng::GL_ONE);
    }
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Rounds to nearest, halves upwards: 0.5 * 255 = 127.5 gives 128.
uint8_t byte(float v) { return uint8_t(std::lround(clamp01(v) * 255.f)); }

}  // namespace

// Both factors are taken from the old destination before anything is combined. With ONE and
// ONE_MINUS_SRC_ALPHA, half-transparent red (0.5, 0, 0, 0.5) over opaque blue (0, 0, 1, 1) gives
// (0.5, 0, 0.5, 1).
Pixel blendPixel(const Pixel& s, const Pixel& d, const eng::BlendFunc& blend) {
    const Pixel fs = factor(blend.src, s, d, eng::GL_ONE);
    const Pixel fd = factor(blend.dst, s, d, eng::GL_ONE_MINUS_SRC_ALPHA);
    return {clamp01(s.r * fs.r + d.r * fd.r), clamp01(s.g * fs.g + d.g * fd.g), clamp01(s.b * fs.b + d.b * fd.b),
            clamp01(s.a * fs.a + d.a * fd.a)};
}

void Surface::plot(int x, int y, const Pixel& source, const eng::BlendFunc& blend) {
    // Must come before index(): x == width_ would otherwise land on the first pixel of the next
    // row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = index(x, y);
    // The top mask is enough, since pushMask has already folded the outer ones into it.
    if (!masks_.empty() && masks_.back()[i] == 0) return;
    put(i, source, blend);
}

void Surface::pushMask(const Mask& mask) {
    Mask combined = mask;
    // Pixels a short mask does not cover are closed, and surplus entries are cut off, so plot can
    // index any pixel on the surface.
    combined.resize(size_t(width_) * size_t(height_), 0);
    if (!masks_.empty())
        for (size_t i = 0; i < combined.size(); ++i) combined[i] = combined[i] && masks_.back()[i];
    masks_.push_back(std::move(combined));
}

void Surface::popMask() {
    // A pop with nothing pushed does nothing.
    if (!masks_.empty()) masks_.pop_back();
}

Canvas::Canvas(int width, int height, Pixel clear)
    : Surface(width, height), pixels_(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), clear) {}

// `i` has passed plot's bounds and clip checks, so it is used unchecked.
void Canvas::put(size_t i, const Pixel& source, const eng::BlendFunc& blend) {
    pixels_[i] = blendPixel(source, pixels_[i], blend);
}

eng::Color4B Canvas::color(int x, int y) const {
    const Pixel& p = at(x, y);
    // Avoids dividing by zero below. Otherwise the division undoes the premultiplication: (0.25,
    // 0, 0, 0.5) becomes red 128 with alpha 128.
    if (p.a <= 0.f) return {0, 0, 0, 0};
    return {byte(p.r / p.a), byte(p.g / p.a), byte(p.b / p.a), byte(p.a)};
}

std::vector<uint8_t> Canvas::rgba8() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // Over black: the premultiplied channels are what the screen shows.
        out[i * 4 + 0] = byte(pixels_[i].r);
        out[i * 4 + 1] = byte(pixels_[i].g);
        out[i * 4 + 2] = byte(pixels_[i].b);
        out[i * 4 + 3] = 255;
    }
    return out;
}

MaskSurface::MaskSurface(int width, int height, float alphaThreshold)
    : Surface(width, height), threshold_(alphaThreshold), mask_(size_t(width) * size_t(height), 0) {}

void MaskSurface::put(size_t i, const Pixel& source, const eng::BlendFunc& /*blend*/) {
    // The comparison is strict: at threshold 0.5 a fragment of alpha 0.5 leaves the pixel as it
    // was. Later fragments can open pixels but never close them.
    if (threshold_ < 1.f && !(source.a > threshold_)) return;
    mask_[i] = 1;
}

Mask MaskSurface::take(bool inverted) {
    Mask out = std::move(mask_);
    if (inverted)
        for (uint8_t& m : out) m = m ? 0 : 1;
    // The old storage has moved into `out`, so a closed mask of the same size replaces it and the
    // surface can collect another stencil.
    mask_.assign(out.size(), 0);
    return out;
}

}  // namespace render
