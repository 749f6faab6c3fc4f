// Labels: FreeType glyphs placed where the engine's own metrics lay each letter out, with outline and
// shadow, drawn inside the label's box. Letters the game took as sprites follow their sprites.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/label.h"
#include "engine/sprite.h"
#include "paint.h"
#include "render/font.h"

namespace render {

namespace {

// Largest side of a label picture, in pixels; larger labels are drawn at a coarser grain.
constexpr float kMaxPictureSide = 4096.f;

bool drawsNothing(char32_t cp) { return cp <= 0x20 || cp == 0xA0 || (cp >= 0x7F && cp < 0xA0); }

struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<float> value;  // 0..1, top row first
    float at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? value[size_t(y) * size_t(width) + size_t(x)] : 0.f;
    }
};

// Glyph coverage of a box of `box` points at `scale` pixels per point.
class GlyphPainter {
public:
    GlyphPainter(FontFace& face, float fontSize, eng::Size box, eng::Vec2 scale) : face_(face), fontSize_(fontSize), box_(box), scale_(scale) {
        coverage_.width = std::max(0, int(std::ceil(box.width * scale.x - 1e-3f)));
        coverage_.height = std::max(0, int(std::ceil(box.height * scale.y - 1e-3f)));
        coverage_.value.assign(size_t(coverage_.width) * size_t(coverage_.height), 0.f);
    }

    // The glyph in the slot `advance` points wide centred at `centre` (box space, y up): the face's
    // glyph is squeezed to the slot when wider, centred when narrower, its em centred on the line.
    void add(char32_t cp, float advance, eng::Vec2 centre) {
        if (drawsNothing(cp) || !(advance > 0.f)) return;
        const float own = face_.advance(cp, fontSize_);
        const float squeeze = own > advance ? advance / own : 1.f;
        const float penX = centre.x - advance * 0.5f + (advance - own * squeeze) * 0.5f;
        const float baseline = centre.y - (face_.ascender(fontSize_) - face_.descender(fontSize_)) * 0.5f;
        const GlyphBitmap& g = face_.glyph(cp, fontSize_ * scale_.y, squeeze * scale_.x / scale_.y);
        const int left = int(std::lround(penX * scale_.x)) + g.left;
        const int top = int(std::lround((box_.height - baseline) * scale_.y)) - g.top;
        for (int y = 0; y < g.height; ++y) {
            const int row = top + y;
            if (row < 0 || row >= coverage_.height) continue;
            for (int x = 0; x < g.width; ++x) {
                const int column = left + x;
                if (column < 0 || column >= coverage_.width) continue;
                float& c = coverage_.value[size_t(row) * size_t(coverage_.width) + size_t(column)];
                c = std::max(c, g.coverage[size_t(y) * size_t(g.width) + size_t(x)] / 255.f);
            }
        }
    }

    const Coverage& coverage() const { return coverage_; }

private:
    FontFace& face_;
    float fontSize_;
    eng::Size box_;
    eng::Vec2 scale_;
    Coverage coverage_;
};

// The coverage grown by `radius` pixels: the outline's shape.
Coverage dilated(const Coverage& in, float radius) {
    Coverage out = in;
    const int r = int(std::ceil(radius));
    if (r <= 0) return out;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            float best = 0.f;
            for (int dy = -r; dy <= r && best < 1.f; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (float(dx * dx + dy * dy) <= radius * radius) best = std::max(best, in.at(x + dx, y + dy));
            out.value[size_t(y) * size_t(in.width) + size_t(x)] = best;
        }
    return out;
}

Pixel colourOf(eng::Color4B c, eng::Color3B tint, float opacity) { return tinted(c, tint, opacity); }

Pixel over(const Pixel& top, const Pixel& below) {
    const float keep = 1.f - top.a;
    return {top.r + below.r * keep, top.g + below.g * keep, top.b + below.b * keep, top.a + below.a * keep};
}

Pixel scaled(const Pixel& p, float f) { return {p.r * f, p.g * f, p.b * f, p.a * f}; }

struct Style {
    Pixel fill;
    Pixel outline;
    float outlinePixels = 0.f;
    bool shadow = false;
    Pixel shadowColour;
    eng::Vec2 shadowPixels;  // right and down
};

Style styleOf(const eng::Label& label, eng::Color3B tint, float opacity, eng::Vec2 scale) {
    Style s;
    s.fill = colourOf(label.getTextColor(), tint, opacity);
    if (label.isOutlined()) {
        s.outline = colourOf(label.getOutlineColor(), eng::Color3B::white(), opacity);
        s.outlinePixels = float(label.getOutlineSize()) * scale.y;
    }
    if (label.isShadowEnabled()) {
        s.shadow = true;
        s.shadowColour = colourOf(label.getShadowColor(), eng::Color3B::white(), opacity);
        s.shadowPixels = {label.getShadowOffset().width * scale.x, -label.getShadowOffset().height * scale.y};
    }
    return s;
}

// Draws the glyph coverage over the box (0, 0, box) of the node's space, shadow under outline under fill.
void paintCoverage(Surface& surface, const eng::AffineTransform& localToPixels, eng::Size box, eng::Vec2 scale,
                   const Coverage& glyphs, const Style& style) {
    const Coverage outline = style.outlinePixels > 0.f ? dilated(glyphs, style.outlinePixels) : Coverage{};
    const Coverage& body = style.outlinePixels > 0.f ? outline : glyphs;
    const int sx = int(std::lround(style.shadowPixels.x)), sy = int(std::lround(style.shadowPixels.y));
    rasterize(surface, localToPixels, eng::Rect(0.f, 0.f, box.width, box.height), eng::BlendFunc::alphaPremultiplied(),
              [&](eng::Vec2 p) -> std::optional<Pixel> {
                  const eng::Vec2 at = boxToPicture(p, box.height, scale);
                  const int x = int(std::floor(at.x)), y = int(std::floor(at.y));
                  Pixel out;
                  if (style.shadow) out = scaled(style.shadowColour, body.at(x - sx, y - sy));
                  if (style.outlinePixels > 0.f) out = over(scaled(style.outline, outline.at(x, y)), out);
                  out = over(scaled(style.fill, glyphs.at(x, y)), out);
                  if (!(out.a > 0.f)) return std::nullopt;
                  return out;
              });
}

eng::Vec2 pictureScale(eng::Vec2 scale, eng::Size box) {
    const float grain = std::max({box.width * scale.x, box.height * scale.y, 1.f}) / kMaxPictureSide;
    return grain > 1.f ? scale / grain : scale;
}

}  // namespace

bool paintLabel(Surface& surface, eng::Node* node, const eng::AffineTransform& localToPixels) {
    auto* label = dynamic_cast<eng::Label*>(node);
    if (label == nullptr) return false;
    const eng::Size box = label->getContentSize();
    if (!(box.width > 0.f) || !(box.height > 0.f) || label->getStringLength() == 0) return true;
    // Bitmap fonts are drawn with the TrueType fallback too; their page pictures are not read.
    FontFace* face = FontLibrary::instance().faceForContentFont(
        label->getKind() == eng::Label::Kind::TrueType ? std::string_view(label->getFontName()) : std::string_view());
    if (face == nullptr) return true;
    const float fontSize = label->getFontSize();
    const eng::Vec2 scale = pictureScale(pixelsPerPoint(localToPixels), box);
    if (!(scale.x > 0.f) || !(scale.y > 0.f)) return true;

    GlyphPainter whole(*face, fontSize, box, scale);
    const int letters = label->getStringLength();
    for (int i = 0; i < letters; ++i)
        if (label->findLetter(i) == nullptr)
            whole.add(label->getLetterCodePoint(i), label->getLetterAdvance(i), label->getLetterCenter(i));
    paintCoverage(surface, localToPixels, box, scale, whole.coverage(),
                  styleOf(*label, colourOf(label), opacityOf(label), scale));

    // Letters the game took as sprites (per-letter colours, letter actions) are drawn through them.
    const float lineHeight = label->getLineHeight();
    for (int i = 0; i < letters; ++i) {
        const eng::Sprite* letter = label->findLetter(i);
        if (letter == nullptr || !letter->isVisible()) continue;
        const float advance = label->getLetterAdvance(i);
        const eng::Size cell(advance, lineHeight);
        if (!(advance > 0.f) || !(lineHeight > 0.f)) continue;
        const eng::AffineTransform letterToPixels = localToPixels * letter->getNodeToParentTransform();
        const eng::Vec2 letterScale = pictureScale(pixelsPerPoint(letterToPixels), cell);
        if (!(letterScale.x > 0.f) || !(letterScale.y > 0.f)) continue;
        GlyphPainter one(*face, fontSize, cell, letterScale);
        one.add(label->getLetterCodePoint(i), advance, eng::Vec2(advance * 0.5f, lineHeight * 0.5f));
        // The letter sprite's own colour and opacity on top of the label's.
        const eng::Color3B lc = letter->getColor(), nc = colourOf(label);
        const eng::Color3B tint(uint8_t(lc.r * nc.r / 255), uint8_t(lc.g * nc.g / 255), uint8_t(lc.b * nc.b / 255));
        paintCoverage(surface, letterToPixels, cell, letterScale, one.coverage(),
                      styleOf(*label, tint, opacityOf(label) * (letter->getOpacity() / 255.f), letterScale));
    }
    return true;
}

}  // namespace render
