// PNG fixtures made at test time: a picture described by a function of its pixels.
#pragma once

#include <functional>
#include <string>

#include "engine/types.h"

namespace testkit {

// Pixel (x, y) with y = 0 the top row, as in the file.
using PixelFn = std::function<eng::Color4B(int x, int y)>;

// The bytes of an RGBA PNG file of that size.
std::string makePng(int width, int height, const PixelFn& pixel);
// One colour everywhere.
std::string makePng(int width, int height, eng::Color4B color = {255, 255, 255, 255});

}  // namespace testkit
