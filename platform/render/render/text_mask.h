// One line of text in a face's own metrics, as a coverage mask: for captions in pictures (the content
// pack's placeholder names, the boxes that stand for skeletons).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "render/font.h"

namespace render {

struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width x height, top row first
    uint8_t at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? coverage[size_t(y) * size_t(width) + size_t(x)] : 0;
    }
};

// Width in pixels of the line at `pixelSize`.
float measureTextLine(FontFace& face, std::string_view utf8, float pixelSize);
// The line at `pixelSize`: as wide as its advances, as tall as the face's ascender plus descender.
TextMask renderTextLine(FontFace& face, std::string_view utf8, float pixelSize);

}  // namespace render
