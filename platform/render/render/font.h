// TrueType faces through FreeType: glyph coverage bitmaps at any pixel size, cached, and the font
// labels fall back to when their own font file cannot be read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace render {

// A rendered glyph: 8-bit coverage, top row first, placed relative to the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the bitmap's left column
    int top = 0;   // pixels from the baseline up to the bitmap's top row
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The glyph at `pixelSize` (the em in pixels) with its outline squeezed horizontally by `xScale`
    // (1 = as designed). A code point the face lacks gives its missing-glyph box.
    const GlyphBitmap& glyph(char32_t codePoint, float pixelSize, float xScale = 1.f);
    // The face's own advance in pixels at that size, unsqueezed.
    float advance(char32_t codePoint, float pixelSize);
    // Distance from the baseline up to the ascender and down to the descender (both positive), pixels.
    float ascender(float pixelSize) const;
    float descender(float pixelSize) const;
    const std::string& path() const { return path_; }

private:
    friend class FontLibrary;
    FontFace(FT_FaceRec_* face, std::string path) : face_(face), path_(std::move(path)) {}
    bool setSize(float pixelSize);

    FT_FaceRec_* face_;
    std::string path_;
    int sizeIn64ths_ = 0;
    std::map<std::tuple<char32_t, int, int>, GlyphBitmap> glyphs_;  // code point, size and squeeze, both fixed-point
    std::map<std::pair<char32_t, int>, float> advances_;
};

// The faces, one per font file, opened on first use; the library lives as long as the process.
class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();

    // The face of a font file on disk; null when FreeType cannot read it (remembered, not retried).
    FontFace* face(const std::string& path);
    // The build's label font (DejaVu Sans); null when the build found none.
    FontFace* fallback();
    // A label's font: its file among the content when FreeType can read it (an empty placeholder cannot),
    // else the fallback. System font names ("Arial", "") always take the fallback.
    FontFace* faceForContentFont(std::string_view fontName);

private:
    FontLibrary();
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces_;
};

// Path of the build's label font; "" when the build found none.
const std::string& fallbackFontPath();

// Code points of UTF-8 text; each byte that starts no well-formed sequence is one U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace render
