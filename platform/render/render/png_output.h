// PNG encoding of 8-bit RGBA pictures (libpng): into memory, or a canvas into a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/canvas.h"

namespace render {

// `rgba` holds width x height pixels, top row first. False, with `error`, when the sizes disagree or libpng
// refuses.
bool encodePng(int width, int height, const std::vector<uint8_t>& rgba, std::string& out, std::string& error);

// Writes the canvas to `path`, replacing the file. False, with `error` saying why, when it cannot.
bool writePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace render
