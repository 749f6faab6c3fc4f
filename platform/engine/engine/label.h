// Text labels (TrueType, system font, bitmap font) with deterministic, font-file-free metrics.
//
// Metrics (no font file is read; every length is in points and scales with the font size s):
//   advance: space (U+0020, U+00A0) 0.25 s; digits 0-9 0.55 s; wide code points (Hangul, CJK ideographs
//   and punctuation, kana, full-width forms, emoji; see advanceOf) 1.0 s; controls, combining marks and
//   zero-width characters 0; everything else (ASCII, Latin, Greek, Cyrillic, ...) 0.5 s. Text is UTF-8;
//   each byte that is not part of a valid sequence is one U+FFFD glyph of 0.5 s.
//   line height: round(1.2 s) until set; a bitmap font takes "lineHeight" of its .fnt file.
// Layout: "\n" breaks lines. With a wrap width (a non-zero dimension width, or a bitmap font's max line
// width) lines break at spaces; the spaces at a break are dropped; a word longer than the width breaks
// between glyphs; a wide glyph may break from its neighbours on either side; a wrapped line keeps at least
// one glyph. Content size: the dimension width, else the widest line; the dimension height, else
// lines x line height. An empty string has no lines. The outline and shadow are drawing properties only:
// they do not change the content size.
// Alignment places each line within the box: x offset 0, (W - w) / 2 or W - w for a line of width w in a
// box of width W; the block of lines sits at the top, middle or bottom of the box height.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    enum class Kind { TrueType, SystemFont, BitmapFont };

    // A TrueType label needs its font file to exist (null otherwise); a system-font label never fails.
    // Zero dimensions: the box fits the text; a non-zero width wraps lines at it.
    static Label* createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                                const Size& dimensions = {}, TextHAlignment h = TextHAlignment::Left,
                                TextVAlignment v = TextVAlignment::Top);
    static Label* createWithSystemFont(std::string_view text, std::string_view font, float fontSize,
                                       const Size& dimensions = {}, TextHAlignment h = TextHAlignment::Left,
                                       TextVAlignment v = TextVAlignment::Top);
    static Label* createWithBMFont(std::string_view fntFile, std::string_view text,
                                   TextHAlignment h = TextHAlignment::Left, int maxLineWidth = 0);

    const char* typeName() const override { return "Label"; }
    Kind getKind() const { return kind_; }

    virtual void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return font_; }
    float getFontSize() const { return fontSize_; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int size);
    void enableShadow(const Color4B& color, const Size& offset, int blurRadius);
    void disableEffect();
    bool isOutlined() const { return outlineSize_ > 0; }
    int getOutlineSize() const { return outlineSize_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    bool isShadowEnabled() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }

    // Distance between baselines, in points.
    void setLineHeight(float h);
    float getLineHeight() const { return lineHeight_; }
    int getStringNumLines() const { return int(lines_.size()); }
    // The wrapped lines, as laid out.
    const std::vector<std::string>& getLines() const { return lines_; }
    // Line i's width, its left edge within the box and its top edge (y up, the box's bottom at 0);
    // 0 past the end.
    float getLineWidth(int line) const;
    float getLineOffsetX(int line) const;
    float getLineTopY(int line) const;
    // Letters are UTF-8 code points, line breaks excluded. The letter sprite of index i, made on
    // first request and kept in step with the text; null past the end.
    int getStringLength() const;
    Sprite* getLetter(int index);
    // Where letter i's centre is laid out, in the label's space; zero past the end.
    Vec2 getLetterCenter(int index) const;
    // Read-only views of letter i for drawing, creating nothing: its code point and laid-out advance
    // (0 past the end), and its letter sprite when one was made (null otherwise).
    char32_t getLetterCodePoint(int index) const {
        return index >= 0 && size_t(index) < glyphs_.size() ? glyphs_[size_t(index)].codePoint : 0;
    }
    float getLetterAdvance(int index) const {
        return index >= 0 && size_t(index) < glyphs_.size() ? glyphs_[size_t(index)].advance : 0.f;
    }
    Sprite* findLetter(int index) const {
        return index >= 0 && size_t(index) < letters_.size() ? letters_[size_t(index)].get() : nullptr;
    }

    // The metrics every label uses, documented so layouts are stable without a font file.
    static float advanceOf(char32_t codePoint, float fontSize);
    static float defaultLineHeight(float fontSize);

    using Node::init;
    // A bitmap font reads its size ("info ... size=") and line height ("common lineHeight=") from the
    // .fnt file (size 32 when absent) unless fontSize is positive.
    bool init(Kind kind, std::string_view text, std::string_view font, float fontSize, const Size& dimensions,
              TextHAlignment h, TextVAlignment v);
    // Wrap width of a bitmap-font label (0 = none); the box keeps the widest line's width.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }

protected:
    ~Label() override = default;

private:
    // One letter as laid out; a space dropped at a wrap break keeps its place but takes no width.
    struct Glyph {
        char32_t codePoint = 0;
        int line = 0;
        float x = 0.f;        // left edge from the line's start
        float advance = 0.f;
    };
    void layout();
    void placeLetters();
    float wrapWidth() const;
    Kind kind_ = Kind::SystemFont;
    std::string text_;
    std::string font_;
    float fontSize_ = 12.f;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 0};
    int outlineSize_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 0};
    Size shadowOffset_;
    int shadowBlur_ = 0;
    float lineHeight_ = 0.f;
    float maxLineWidth_ = 0.f;
    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    std::vector<Glyph> glyphs_;
    std::vector<RefPtr<Sprite>> letters_;  // children, made lazily; null until asked for
};

}  // namespace eng
