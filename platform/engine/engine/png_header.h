// What a PNG file says about itself before its pixels are inflated: size, transparency, sound structure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// Larger sides are refused before any pixel memory is taken.
inline constexpr int kMaxPngSide = 8192;

struct PngHeader {
    int width = 0;
    int height = 0;
    // An alpha channel or a transparency chunk.
    bool hasAlpha = false;
};

// Walks the file's chunks without inflating anything: the signature, a valid image header first, known
// critical chunks only, each critical checksum right, a palette where one is needed, pixel data, and the
// end chunk. A file that passes decodes unless its compressed stream itself is damaged. On failure `error`
// (when given) says why.
bool readPngHeader(const uint8_t* data, size_t size, PngHeader& header, std::string* error = nullptr);

}  // namespace eng
