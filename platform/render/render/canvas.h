// Pixel surfaces the renderer draws into: the colour canvas with GL-style blending and clip masks,
// and the mask surface a clipping stencil is drawn into.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace render {

// A colour with premultiplied alpha, each channel 0..1.
struct Pixel {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    constexpr bool operator==(const Pixel&) const = default;
};

// Which pixels drawing may touch: one byte per pixel, non-zero = open.
using Mask = std::vector<uint8_t>;

// Something pixels are drawn into. Rows count from the top (row 0 is the top of the screen).
// Fragments outside the innermost clip mask are dropped.
class Surface {
public:
    virtual ~Surface() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    // One fragment of a premultiplied source at (x, y), combined with what is there by `blend`.
    void plot(int x, int y, const Pixel& source, const eng::BlendFunc& blend);

    // Clipping: the new mask is intersected with the current one; pop restores the previous.
    void pushMask(const Mask& mask);
    void popMask();
    // The innermost mask; null when nothing clips.
    const Mask* currentMask() const { return masks_.empty() ? nullptr : &masks_.back(); }

protected:
    Surface(int width, int height) : width_(width), height_(height) {}
    size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    // A fragment that passed the bounds and the clip.
    virtual void put(size_t index, const Pixel& source, const eng::BlendFunc& blend) = 0;

private:
    int width_;
    int height_;
    std::vector<Mask> masks_;
};

// The picture being drawn: premultiplied float colour, cleared to opaque black as a GL frame is.
class Canvas : public Surface {
public:
    Canvas(int width, int height, Pixel clear = {0.f, 0.f, 0.f, 1.f});

    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    // 8-bit straight colour of pixel (x, y), rounded; alpha 0 gives black.
    eng::Color4B color(int x, int y) const;
    // The whole picture as 8-bit RGBA, top row first, every pixel opaque (a screen shows no alpha).
    std::vector<uint8_t> rgba8() const;

protected:
    void put(size_t index, const Pixel& source, const eng::BlendFunc& blend) override;

private:
    std::vector<Pixel> pixels_;
};

// Collects the shape of a clipping stencil: a pixel opens where a fragment lands whose alpha is above
// the threshold; a threshold of 1 or more counts the shape alone, whatever its alpha.
class MaskSurface : public Surface {
public:
    MaskSurface(int width, int height, float alphaThreshold);
    // Open where the stencil drew (inverted: where it did not).
    Mask take(bool inverted);

protected:
    void put(size_t index, const Pixel& source, const eng::BlendFunc& blend) override;

private:
    float threshold_;
    Mask mask_;
};

// Combines source and destination with GL blend factors (the ones the engine names; an unknown
// factor counts as ONE for the source and ONE_MINUS_SRC_ALPHA for the destination). Clamped to 0..1.
Pixel blendPixel(const Pixel& source, const Pixel& destination, const eng::BlendFunc& blend);

}  // namespace render
