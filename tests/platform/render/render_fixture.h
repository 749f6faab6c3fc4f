// Picture tests: small canvases read in world cells, and pictures written into a test content root.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/types.h"
#include "render/canvas.h"
#include "render/scene_renderer.h"
#include "support/png_fixture.h"
#include "support/world.h"

namespace rendertest {

inline constexpr eng::Color4B kBlack{0, 0, 0, 255};
inline constexpr eng::Color4B kRed{255, 0, 0, 255};
inline constexpr eng::Color4B kGreen{0, 255, 0, 255};
inline constexpr eng::Color4B kBlue{0, 0, 255, 255};
inline constexpr eng::Color4B kWhite{255, 255, 255, 255};

// The pixel covering the world cell [x, x+1) x [y, y+1) (y up).
inline eng::Color4B cell(const render::Canvas& canvas, int x, int y) {
    return canvas.color(x, canvas.height() - 1 - y);
}

// How many cells of the world rect hold a colour for which `match` is true.
inline int countCells(const render::Canvas& canvas, const eng::Rect& world,
                      const std::function<bool(eng::Color4B)>& match) {
    int n = 0;
    for (int y = int(world.getMinY()); y < int(world.getMaxY()); ++y)
        for (int x = int(world.getMinX()); x < int(world.getMaxX()); ++x)
            if (x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height() && match(cell(canvas, x, y))) ++n;
    return n;
}

// Every cell of the world rect has exactly that colour.
inline bool allCells(const render::Canvas& canvas, const eng::Rect& world, eng::Color4B colour) {
    const int area = int(world.size.width) * int(world.size.height);
    return countCells(canvas, world, [&](eng::Color4B c) { return c == colour; }) == area;
}

// The box around every cell that is not black; zero when all are.
inline eng::Rect litBounds(const render::Canvas& canvas) {
    int minX = canvas.width(), minY = canvas.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (cell(canvas, x, y) != kBlack) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return {};
    return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
}

inline bool near(eng::Color4B a, eng::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string text(eng::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// A PNG of one colour in the world's content root; returns its name.
inline std::string plainPicture(const testkit::World& world, const std::string& name, int w, int h, eng::Color4B c) {
    world.writePng(name, w, h, c);
    return name;
}

// A PNG whose pixels a function gives (x, y from the top-left); returns its name.
inline std::string picture(const testkit::World& world, const std::string& name, int w, int h,
                           const testkit::PixelFn& pixel) {
    world.writeContent(name, testkit::makePng(w, h, pixel));
    return name;
}

}  // namespace rendertest
