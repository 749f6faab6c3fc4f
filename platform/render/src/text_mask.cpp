// Caption lines: glyphs side by side on one baseline, with the face's own advances.
#include "render/text_mask.h"

#include <algorithm>
#include <cmath>

namespace render {

// Renders a line of UTF-8 text into one coverage mask. The summed advances fix the mask's width,
// then a second pass over the same characters places each glyph at the pen, cutting off ink that
// falls outside.
float measureTextLine(FontFace& face, std::string_view utf8, float pixelSize) {
    float width = 0.f;
    for (char32_t cp : decodeUtf8(utf8)) width += face.advance(cp, pixelSize);
    return width;
}

TextMask renderTextLine(FontFace& face, std::string_view utf8, float pixelSize) {
    TextMask mask;
    mask.width = int(std::ceil(measureTextLine(face, utf8, pixelSize)));
    const float ascender = face.ascender(pixelSize);
    mask.height = int(std::ceil(ascender + face.descender(pixelSize)));
    // Empty text has width 0 and ends here with an empty mask.
    if (mask.width <= 0 || mask.height <= 0) return {};
    mask.coverage.assign(size_t(mask.width) * size_t(mask.height), 0);
    const int baseline = int(std::lround(ascender));
    float pen = 0.f;
    for (char32_t cp : decodeUtf8(utf8)) {
        const GlyphBitmap& g = face.glyph(cp, pixelSize);
        // The pen itself stays unrounded, so errors don't add up: advances of 2.4 start glyphs at
        // 0, 2 and 5.
        const int left = int(std::lround(pen)) + g.left;
        for (int y = 0; y < g.height; ++y) {
            const int row = baseline - g.top + y;
            if (row < 0 || row >= mask.height) continue;
            for (int x = 0; x < g.width; ++x) {
                const int column = left + x;
                if (column < 0 || column >= mask.width) continue;
                uint8_t& m = mask.coverage[size_t(row) * size_t(mask.width) + size_t(column)];
                // Where glyph boxes overlap the stronger coverage wins, so a neighbour's blank
                // pixels erase nothing.
                m = std::max(m, g.coverage[size_t(y) * size_t(g.width) + size_t(x)]);
            }
        }
        pen += face.advance(cp, pixelSize);
    }
    return mask;
}

}  // namespace render
