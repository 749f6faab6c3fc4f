// PNG encoding of generated pictures (8-bit RGBA) with libpng, into memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace contentpack {

// `rgba` holds width x height pixels, top row first. False, with `error`, when libpng refuses.
bool encodePng(int width, int height, const std::vector<uint8_t>& rgba, std::string& out, std::string& error);

}  // namespace contentpack
