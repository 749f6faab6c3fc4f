// FreeType faces, their glyph cache and the label font fallback.
#include "render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "engine/file_utils.h"

namespace render {

namespace {

// Turns UTF-8 text into code points, and code points into cached coverage bitmaps and advances
// through FreeType. FontLibrary opens one FontFace per path and owns it, so callers must not
// delete the pointers they get. Within a face, glyph() and advance() share FreeType's current size
// and its single glyph slot: each sets the size first and copies its result out before another
// load overwrites the slot. Failures are cached like results, both for files and for glyphs.
constexpr char32_t kReplacement = 0xFFFD;

// 26.6 fixed point, as FreeType takes sizes: 12.5 pixels become 800. It also makes nearly equal
// float sizes share a cache key.
int fixed64(float v) { return int(std::lround(double(v) * 64.0)); }

}  // namespace

FontFace::~FontFace() { FT_Done_Face(face_); }

bool FontFace::setSize(float pixelSize) {
    const int size = std::max(1, fixed64(pixelSize));
    if (size == sizeIn64ths_) return true;
    // At 72 dpi a point is one pixel, so the size is the em in pixels; width 0 means the same as
    // the height. sizeIn64ths_ changes only on success, so it keeps matching the face.
    if (FT_Set_Char_Size(face_, 0, size, 72, 72) != 0) return false;
    sizeIn64ths_ = size;
    return true;
}

const GlyphBitmap& FontFace::glyph(char32_t codePoint, float pixelSize, float xScale) {
    const int squeeze = std::max(1, int(std::lround(double(xScale) * 4096.0)));
    const auto key = std::make_tuple(codePoint, std::max(1, fixed64(pixelSize)), squeeze);
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    // Inserted before rendering, so a failure leaves an empty 0x0 bitmap that later calls get
    // without a retry. Map references survive later insertions, so a returned glyph stays valid as
    // long as the face.
    GlyphBitmap& out = glyphs_[key];
    if (!setSize(pixelSize)) return out;
    // A squeeze of 1 is 4096, and 4096 * 16 = 0x10000, which is 1.0; 0.5 gives 2048 * 16 = 0x8000.
    FT_Matrix matrix{FT_Fixed(squeeze) * 16, 0, 0, 0x10000};  // 16.16 fixed point
    FT_Set_Transform(face_, &matrix, nullptr);
    const FT_UInt index = FT_Get_Char_Index(face_, FT_ULong(codePoint));
    const bool loaded = FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0 &&
                        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0;
    // Reset even when loading failed: the transform stays on the face and would also squeeze the
    // widths advance() reads.
    FT_Set_Transform(face_, nullptr, nullptr);
    if (!loaded) return out;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.left = face_->glyph->bitmap_left;
    out.top = face_->glyph->bitmap_top;
    out.coverage.assign(size_t(out.width) * size_t(out.height), 0);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch, which can differ from the width because of padding.
        const unsigned char* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
        for (int x = 0; x < out.width; ++x) out.coverage[size_t(y) * size_t(out.width) + size_t(x)] = row[x];
    }
    return out;
}

float FontFace::advance(char32_t codePoint, float pixelSize) {
    const auto key = std::make_pair(codePoint, std::max(1, fixed64(pixelSize)));
    const auto found = advances_.find(key);
    if (found != advances_.end()) return found->second;
    float advance = 0.f;
    if (setSize(pixelSize) && FT_Load_Char(face_, FT_ULong(codePoint), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0)
        advance = float(face_->glyph->advance.x) / 64.f;
    advances_[key] = advance;
    return advance;
}

float FontFace::ascender(float pixelSize) const {
    return face_->units_per_EM > 0 ? pixelSize * float(face_->ascender) / float(face_->units_per_EM) : pixelSize * 0.8f;
}

float FontFace::descender(float pixelSize) const {
    // FreeType's descender is normally negative, below the baseline, hence the sign change: -512
    // of 2048 units at 32 pixels gives 8.
    return face_->units_per_EM > 0 ? -pixelSize * float(face_->descender) / float(face_->units_per_EM)
                                   : pixelSize * 0.2f;
}

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // With a null library_, face() opens nothing and returns null for every path.
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FontLibrary::~FontLibrary() {
    faces_.clear();  // every face before the library
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

FontFace* FontLibrary::face(const std::string& path) {
    const auto found = faces_.find(path);
    if (found != faces_.end()) return found->second.get();
    std::unique_ptr<FontFace>& slot = faces_[path];
    FT_Face face = nullptr;
    if (library_ != nullptr && !path.empty() && FT_New_Face(library_, path.c_str(), 0, &face) == 0) {
        // Bitmap-only fonts are closed again and count as unreadable, because glyph() needs
        // outlines it can scale and squeeze.
        if (FT_IS_SCALABLE(face)) slot.reset(new FontFace(face, path));
        else FT_Done_Face(face);
    }
    return slot.get();
}

FontFace* FontLibrary::fallback() { return face(fallbackFontPath()); }

FontFace* FontLibrary::faceForContentFont(std::string_view fontName) {
    if (!fontName.empty()) {
        const std::string path = eng::FileUtils::instance().fullPathForFilename(fontName);
        if (!path.empty())
            if (FontFace* own = face(path)) return own;
    }
    return fallback();
}

const std::string& fallbackFontPath() {
    static const std::string path = LUMAREEF_LABEL_FONT;
    return path;
}

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so they
        // get length 0 like stray continuation bytes.
        const size_t length = b0 < 0x80 ? 1 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3
                            : b0 >= 0xF0 && b0 <= 0xF4                 ? 4
                                                                         : 0;
        // Keeps the lead byte's payload bits: 5, 4 or 3 for lengths 2, 3 and 4. E2 82 AC starts as
        // 2, then becomes 0x82 and finally U+20AC.
        char32_t cp = length == 1 ? b0 : char32_t(b0 & (0xFF >> (length + 1)));
        bool ok = length > 0 && i + length <= text.size();
        for (size_t k = 1; ok && k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not well-formed either.
        static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= kLeast[length] && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
        out.push_back(ok ? cp : kReplacement);
        // A bad sequence skips only its first byte, so valid text right after it survives: E2 82
        // 41 gives two U+FFFD and then "A".
        i += ok ? length : 1;
    }
    return out;
}

}  // namespace render
