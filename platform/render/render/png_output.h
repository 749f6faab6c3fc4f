// Writing canvases as PNG files (8-bit RGBA, libpng).
#pragma once

#include <string>

#include "render/canvas.h"

namespace render {

// Writes the canvas to `path`, replacing the file. False, with `error` saying why, when it cannot.
bool writePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace render
