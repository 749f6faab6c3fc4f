// Label: UTF-8 decoding, the fixed glyph metrics, line breaking, alignment and letter sprites.
#include "engine/label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace eng {

namespace {

// U+FFFD is the standard replacement character; it is in neither range table below, so each bad
// byte takes up the default half em in the layout.
constexpr char32_t kReplacement = 0xFFFD;
// Widths are sums of float advances; this much overshoot still fits.
constexpr float kFitSlack = 1e-3f;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Each byte that does not start a well-formed sequence becomes one U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // Reads past the end give 0, which fails both the second-byte range and the continuation
        // test, so a sequence cut off by the end of the text is rejected without a separate length
        // check.
        auto at = [&](size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
        if (b0 < 0x80) {
            out.push_back(b0);
            i += 1;
            continue;
        }
        // A length left at 0 marks a byte that cannot start a sequence: a stray continuation byte,
        // C0, C1, or F5 and above.
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0) low = 0xA0;   // overlong
            if (b0 == 0xED) high = 0x9F;  // surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0) low = 0x90;   // overlong
            if (b0 == 0xF4) high = 0x8F;  // above U+10FFFF
        }
        bool ok = length > 0 && at(1) >= low && at(1) <= high;
        for (size_t k = 2; ok && k < length; ++k) ok = isContinuation(at(k));
        // Only one byte is skipped, so decoding picks up again at the very next byte. A text
        // ending in E2 82 gives two replacements: E2 lacks its third byte, then 82 cannot start a
        // sequence.
        if (!ok) {
            out.push_back(kReplacement);
            i += 1;
            continue;
        }
        // The shift leaves just the payload bits of the lead byte. For E2 82 AC the mask is 0x0F,
        // giving 2, then 0x82, then 0x20AC.
        char32_t cp = b0 & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (at(k) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

// Inverse of decodeUtf8 for one code point. It does no checking itself and relies on the decoder
// having let through neither surrogates nor values above U+10FFFF.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

bool isSpace(char32_t cp) { return cp == 0x20 || cp == 0xA0; }

struct Range {
    char32_t first, last;
};

// Scripts drawn at full em width; they may also break between any two glyphs.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
};

// Tabs, carriage returns and other control characters land here, so they become glyphs with no
// width. They are not spaces to isSpace, so a line cannot be broken at them and they count as ink.
constexpr Range kZeroWidth[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x0300, 0x036F}, {0x200B, 0x200F}, {0xFEFF, 0xFEFF},
};

template <size_t N>
bool inRanges(char32_t cp, const Range (&ranges)[N]) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [cp](const Range& r) { return cp >= r.first && cp <= r.last; });
}

bool isWide(char32_t cp) { return inRanges(cp, kWide); }

// Reads "key=value" from a line of a .fnt file; fallback when absent.
float fntValue(std::string_view line, std::string_view key, float fallback) {
    size_t at = 0;
    while ((at = line.find(key, at)) != std::string_view::npos) {
        // The key has to stand alone: at the start of the line or after a blank, and directly
        // before '='. Looking up "size" therefore passes over "fontsize=12" and goes on searching
        // behind it.
        const bool starts = at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t';
        const size_t value = at + key.size();
        if (starts && value < line.size() && line[value] == '=')
            return std::strtof(std::string(line.substr(value + 1)).c_str(), nullptr);
        at = value;
    }
    return fallback;
}

}  // namespace

float Label::advanceOf(char32_t codePoint, float fontSize) {
    // Half an em is the width of whatever matches no class below. At font size 20 a letter
    // advances 10, a digit 11, a space 5 and a wide glyph 20.
    double em = 0.5;
    if (inRanges(codePoint, kZeroWidth))
        em = 0.0;
    else if (isSpace(codePoint))
        em = 0.25;
    else if (codePoint >= U'0' && codePoint <= U'9')
        em = 0.55;
    else if (isWide(codePoint))
        em = 1.0;
    return float(em * double(fontSize));
}

// Rounded to whole units: size 24 gives 28.8, hence 29.
float Label::defaultLineHeight(float fontSize) { return std::round(1.2f * fontSize); }

Label* Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize, const Size& dimensions,
                            TextHAlignment h, TextVAlignment v) {
    return createAutoreleased<Label>(Kind::TrueType, text, fontFile, fontSize, dimensions, h, v);
}

Label* Label::createWithSystemFont(std::string_view text, std::string_view font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    return createAutoreleased<Label>(Kind::SystemFont, text, font, fontSize, dimensions, h, v);
}

Label* Label::createWithBMFont(std::string_view fntFile, std::string_view text, TextHAlignment h, int maxLineWidth) {
    // Font size 0 tells init to take the size from the .fnt file. The width limit can only be set
    // once the label exists, so a limited label is laid out twice.
    Label* label = createAutoreleased<Label>(Kind::BitmapFont, text, fntFile, 0.f, Size(), h, TextVAlignment::Top);
    if (label != nullptr && maxLineWidth > 0) label->setMaxLineWidth(float(maxLineWidth));
    return label;
}

bool Label::init(Kind kind, std::string_view text, std::string_view font, float fontSize, const Size& dimensions,
                 TextHAlignment h, TextVAlignment v) {
    const std::string fontName(font);
    // System fonts are looked up by name, not as files, so they skip this check. Failing here
    // leaves the members untouched.
    if (kind != Kind::SystemFont && !FileUtils::instance().isFileExist(fontName)) {
        log("### Label: %s \"%s\" not found ###", kind == Kind::TrueType ? "font file" : "bitmap font",
            fontName.c_str());
        return false;
    }
    // Written as a negated comparison so that NaN is caught too; a plain "fontSize < 0" would let
    // it through.
    if (!(fontSize >= 0.f) || std::isinf(fontSize)) {
        log("### Label: font size %g is invalid, 0 is used ###", double(fontSize));
        fontSize = 0.f;
    }
    kind_ = kind;
    font_ = fontName;
    fontSize_ = fontSize;
    lineHeight_ = defaultLineHeight(fontSize);
    if (kind == Kind::BitmapFont) {
        float size = 32.f, lineHeight = 0.f;
        const std::string fnt = FileUtils::instance().getStringFromFile(fontName);
        size_t start = 0;
        while (start < fnt.size()) {
            size_t end = fnt.find('\n', start);
            if (end == std::string::npos) end = fnt.size();
            const std::string_view line(fnt.data() + start, end - start);
            // The sign is dropped, so size=-32 in the file counts as 32. Without a size entry the
            // 32 set above stands.
            if (line.starts_with("info ")) size = std::fabs(fntValue(line, "size", size));
            if (line.starts_with("common ")) lineHeight = fntValue(line, "lineHeight", lineHeight);
            start = end + 1;
        }
        // A size given by the caller wins over the file's, while the line height still comes from
        // the file whenever it has a positive one.
        if (fontSize <= 0.f) fontSize_ = size;
        lineHeight_ = lineHeight > 0.f ? lineHeight : defaultLineHeight(fontSize_);
    }
    // Zero on an axis means no fixed box there. Negative values are folded into that case.
    dimensions_ = {std::max(0.f, dimensions.width), std::max(0.f, dimensions.height)};
    hAlign_ = h;
    vAlign_ = v;
    setAnchorPoint({0.5f, 0.5f});
    // Assigned directly because setString returns early when the text is unchanged, which would
    // skip the layout for an empty text.
    text_ = std::string(text);
    layout();
    return true;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    // The temporary string is complete before text_ changes, so the argument may be a view into
    // text_ itself.
    text_ = std::string(text);
    // New text, new letters: the old letter sprites go with their colours.
    for (RefPtr<Sprite>& letter : letters_)
        if (letter && letter->getParent() == this) removeChild(letter.get(), true);
    letters_.clear();
    layout();
}

void Label::setDimensions(float width, float height) {
    // The text stays the same, so the glyph count does too, and letter sprites already handed out
    // keep their index and are only moved.
    dimensions_ = {std::max(0.f, width), std::max(0.f, height)};
    layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    layout();
}

void Label::setMaxLineWidth(float width) {
    // Has an effect only while the dimensions have no width; see wrapWidth.
    maxLineWidth_ = std::max(0.f, width);
    layout();
}

void Label::setLineHeight(float h) {
    // A negative, infinite or NaN height is refused and the previous one stays in force.
    if (!(h >= 0.f) || std::isinf(h)) {
        log("### Label: line height %g is invalid ###", double(h));
        return;
    }
    lineHeight_ = h;
    layout();
}

void Label::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    // Neither outline nor shadow enters the metrics, so these setters need no new layout.
    outlineSize_ = std::max(0, size);
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = std::max(0, blurRadius);
}

void Label::disableEffect() {
    outlineSize_ = 0;
    outlineColor_ = {0, 0, 0, 0};
    shadow_ = false;
    shadowColor_ = {0, 0, 0, 0};
    shadowOffset_ = {};
    shadowBlur_ = 0;
}

// A result of 0 means lines end only at '\n'.
float Label::wrapWidth() const { return dimensions_.width > 0.f ? dimensions_.width : maxLineWidth_; }

// Rebuilds glyphs, lines and widths from text_. Every code point except '\n' yields one glyph, in
// text order, so glyph indices do not depend on where lines break. Any change to text, font size,
// line height, box or alignment has to end here, since the getters read the stored results.
void Label::layout() {
    glyphs_.clear();
    lines_.clear();
    lineWidths_.clear();

    const float wrap = wrapWidth();
    std::vector<size_t> line;  // glyph indices of the line being built
    float width = 0.f;
    bool afterWrap = false;    // the current line began at a wrap break
    size_t ink = 0;            // glyphs on the line other than spaces

    auto hasInk = [&] { return ink > 0; };
    auto place = [&](size_t g) {
        // The line being built is not in lines_ yet, so the current size of lines_ is its index.
        glyphs_[g].line = int(lines_.size());
        glyphs_[g].x = width;
        width += glyphs_[g].advance;
        line.push_back(g);
        if (!isSpace(glyphs_[g].codePoint)) ++ink;
    };
    auto finishLine = [&](bool wrapped) {
        if (wrapped) {
            // The spaces at a break stay where they were but no longer count.
            while (!line.empty() && isSpace(glyphs_[line.back()].codePoint)) {
                width -= glyphs_[line.back()].advance;
                line.pop_back();
            }
        }
        std::string textOfLine;
        for (size_t g : line) appendUtf8(textOfLine, glyphs_[g].codePoint);
        lines_.push_back(std::move(textOfLine));
        // Subtracting the advances of dropped spaces can leave a tiny negative rounding error,
        // which the clamp removes.
        lineWidths_.push_back(std::max(0.f, width));
        line.clear();
        width = 0.f;
        ink = 0;
        afterWrap = wrapped;
    };
    auto fits = [&](float extra) { return width + extra <= wrap + kFitSlack; };

    const std::vector<char32_t> codePoints = decodeUtf8(text_);
    // Empty text has no lines at all, whereas "\n" has two empty ones.
    if (codePoints.empty()) {
        placeLetters();
        return;
    }
    // One glyph per code point at most: room made once instead of growing letter by letter.
    glyphs_.reserve(codePoints.size());
    line.reserve(codePoints.size());
    size_t i = 0;
    // Runs one step past the last code point so that the final line is closed by the same branch
    // as a '\n'.
    while (i <= codePoints.size()) {
        if (i == codePoints.size() || codePoints[i] == U'\n') {
            finishLine(false);
            ++i;
            continue;
        }
        if (wrap <= 0.f) {
            glyphs_.push_back({codePoints[i], 0, 0.f, advanceOf(codePoints[i], fontSize_)});
            place(glyphs_.size() - 1);
            ++i;
            continue;
        }
        if (isSpace(codePoints[i])) {
            glyphs_.push_back({codePoints[i], 0, 0.f, advanceOf(codePoints[i], fontSize_)});
            const size_t g = glyphs_.size() - 1;
            if (line.empty() && afterWrap) {
                // Leading space of a wrapped line: kept as a letter, laid out nowhere.
                glyphs_[g].line = int(lines_.size());
            } else {
                place(g);
            }
            ++i;
            continue;
        }
        // A unit that may not be broken at: one wide glyph, or a run of other glyphs up to a space.
        size_t end = i + 1;
        if (!isWide(codePoints[i]))
            while (end < codePoints.size() && codePoints[end] != U'\n' && !isSpace(codePoints[end]) &&
                   !isWide(codePoints[end]))
                ++end;
        const size_t first = glyphs_.size();
        float unitWidth = 0.f;
        for (size_t k = i; k < end; ++k) {
            glyphs_.push_back({codePoints[k], 0, 0.f, advanceOf(codePoints[k], fontSize_)});
            unitWidth += glyphs_.back().advance;
        }
        // At size 20 and wrap width 40, "ab cd" reaches 25 after the space; "cd" needs 20 more, so
        // the line closes as "ab" with width 20. Without ink there is no break, so spaces alone
        // never form a wrapped line.
        if (hasInk() && !fits(unitWidth)) finishLine(true);
        // Measured again because the break above may have emptied the line. A unit still too wide
        // is split glyph by glyph: "abcde" at size 20 and wrap width 20 becomes "ab", "cd", "e".
        const bool whole = fits(unitWidth);
        for (size_t g = first; g < glyphs_.size(); ++g) {
            // The ink test lets at least one glyph onto each line, so a glyph wider than the wrap
            // width sticks out instead of leaving empty lines before it.
            if (!whole && hasInk() && !fits(glyphs_[g].advance)) finishLine(true);
            place(g);
        }
        i = end;
    }
    placeLetters();
}

void Label::placeLetters() {
    float widest = 0.f;
    for (float w : lineWidths_) widest = std::max(widest, w);
    const float boxWidth = dimensions_.width > 0.f ? dimensions_.width : widest;
    const float boxHeight = dimensions_.height > 0.f ? dimensions_.height : float(lines_.size()) * lineHeight_;
    // The box must be set before letters are placed, because getLetterCenter works out its offsets
    // from the content size.
    Node::setContentSize({boxWidth, boxHeight});

    // New slots are empty; getLetter fills them on demand, so a label whose letters are never
    // asked for has no letter sprites.
    letters_.resize(glyphs_.size());
    for (size_t g = 0; g < letters_.size(); ++g) {
        if (!letters_[g]) continue;
        letters_[g]->setContentSize({glyphs_[g].advance, lineHeight_});
        letters_[g]->setPosition(getLetterCenter(int(g)));
    }
}

// Counts glyphs, so spaces are included and line breaks are not. Valid getLetter indices run from
// 0 to one less than this.
int Label::getStringLength() const { return int(glyphs_.size()); }

float Label::getLineWidth(int line) const {
    return line >= 0 && size_t(line) < lineWidths_.size() ? lineWidths_[size_t(line)] : 0.f;
}

float Label::getLineOffsetX(int line) const {
    if (line < 0 || size_t(line) >= lineWidths_.size()) return 0.f;
    // Negative when a line is wider than the box: centred text then sticks out on both sides,
    // right-aligned text on the left.
    const float room = getContentSize().width - lineWidths_[size_t(line)];
    switch (hAlign_) {
        case TextHAlignment::Left: return 0.f;
        case TextHAlignment::Center: return room * 0.5f;
        case TextHAlignment::Right: return room;
    }
    return 0.f;
}

float Label::getLineTopY(int line) const {
    if (line < 0 || size_t(line) >= lines_.size()) return 0.f;
    const float boxHeight = getContentSize().height;
    const float room = boxHeight - float(lines_.size()) * lineHeight_;
    float below = 0.f;  // from the box's top down to the block's top
    switch (vAlign_) {
        case TextVAlignment::Top: below = 0.f; break;
        case TextVAlignment::Center: below = room * 0.5f; break;
        case TextVAlignment::Bottom: below = room; break;
    }
    return boxHeight - below - float(line) * lineHeight_;
}

// For "ab" at size 20 with line height 24, no fixed box and left alignment, the centre of "b" is
// (10 + 5, 24 - 12), that is (15, 12).
Vec2 Label::getLetterCenter(int index) const {
    if (index < 0 || size_t(index) >= glyphs_.size()) return {};
    const Glyph& g = glyphs_[size_t(index)];
    return {getLineOffsetX(g.line) + g.x + g.advance * 0.5f, getLineTopY(g.line) - lineHeight_ * 0.5f};
}

Sprite* Label::getLetter(int index) {
    if (index < 0 || size_t(index) >= glyphs_.size()) return nullptr;
    // letters_ always has as many slots as glyphs_ after a layout, so the check against glyphs_
    // covers this access as well.
    RefPtr<Sprite>& letter = letters_[size_t(index)];
    if (!letter) {
        Sprite* made = Sprite::create();
        if (made == nullptr) return nullptr;
        letter.reset(made);
        // The anchor has to be the middle because getLetterCenter returns a centre, here and when
        // placeLetters moves the sprite later.
        made->setAnchorPoint({0.5f, 0.5f});
        made->setContentSize({glyphs_[size_t(index)].advance, lineHeight_});
        made->setPosition(getLetterCenter(index));
        addChild(made);
    }
    return letter.get();
}

}  // namespace eng
