// Labels: metrics and line breaking, alignment, font checks, line height and per-letter sprites.
#include "engine/label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "support/world.h"

using namespace eng;
using testkit::World;

namespace {

// At size 20: letters 10, spaces 5, digits 11, wide glyphs 20; line height 24.
constexpr float kSize = 20.f;

}  // namespace

// Each row gives the exact lines and size a string must produce. Widths add up the advances listed
// above: "Lv 12 레벨" is 20 for "Lv", 5, 22 for "12", 5 and 40 for the two wide glyphs, 92 in all.
// Heights are the number of lines times 24, so the trailing newline in "ab\ncdef\n" adds an empty
// third line and gives 72.
TEST(LabelTest, MetricsAndWrappingTable) {
    World world;
    struct Case {
        const char* name;
        std::string text;
        // A zero means that side is not fixed: a zero width turns wrapping off, and a zero height
        // lets the lines decide. A side that is set is reported back as the content size, even
        // when the text is smaller or empty.
        Size dimensions;
        std::vector<std::string> lines;
        Size size;
    };
    // Wrapping by numbers: in a width of 55, "aa bb" takes 45 and adding " cc" would make 70, so
    // the line breaks there. A width of 35 holds three 10-wide letters, and 45 holds two 20-wide
    // glyphs. Each invalid byte becomes U+FFFD, three bytes in UTF-8 but 10 wide like a letter.
    // Those literals are split before "b" because a hex escape would otherwise take the b as one
    // more digit.
    const Case cases[] = {
        {"ascii", "Hello", {}, {"Hello"}, {50, 24}},
        {"digits and a space", "a 12", {}, {"a 12"}, {37, 24}},
        {"korean", "안녕하세요", {}, {"안녕하세요"}, {100, 24}},
        {"mixed", "Lv 12 레벨", {}, {"Lv 12 레벨"}, {92, 24}},
        {"explicit newlines", "ab\ncdef\n", {}, {"ab", "cdef", ""}, {40, 72}},
        {"wrap at a space", "aa bb cc", {55, 0}, {"aa bb", "cc"}, {55, 48}},
        {"box height given", "aa bb cc", {55, 100}, {"aa bb", "cc"}, {55, 100}},
        {"long word breaks by glyphs", "abcdefgh", {35, 0}, {"abc", "def", "gh"}, {35, 72}},
        {"long word after a short one", "x abcdefgh", {35, 0}, {"x", "abc", "def", "gh"}, {35, 96}},
        {"korean breaks between glyphs", "안녕하세요", {45, 0}, {"안녕", "하세", "요"}, {45, 72}},
        {"latin then korean", "Lv 레벨업", {40, 0}, {"Lv", "레벨", "업"}, {40, 72}},
        {"spaces at a break are dropped", "ab   cd", {25, 0}, {"ab", "cd"}, {25, 48}},
        {"newline inside wrapped text", "aa\nbb cc", {55, 0}, {"aa", "bb cc"}, {55, 48}},
        {"empty", "", {}, {}, {0, 0}},
        {"empty in a box", "", {100, 50}, {}, {100, 50}},
        {"invalid bytes are one glyph each", "a\xff\xfe" "b", {}, {"a\xEF\xBF\xBD\xEF\xBF\xBD" "b"}, {40, 24}},
        {"truncated sequence", "\xe3\x81", {}, {"\xEF\xBF\xBD\xEF\xBF\xBD"}, {20, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithSystemFont(c.text, "", kSize, c.dimensions);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getLines(), c.lines);
        EXPECT_EQ(label->getStringNumLines(), int(c.lines.size()));
        // The wrapped rows expect the box width here, not the widest line: "aa bb" is 45 wide but
        // the label reports 55.
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.size.width);
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.size.height);
    }
}

// Advances scale linearly with the font size: a digit at 36 is 0.55 * 36 = 19.8. Hangul, Han and
// kana take a full em, an accented Latin letter the same half em as a plain one, and a tab
// nothing.
TEST(LabelTest, AdvancesFollowTheFontSize) {
    struct Case {
        char32_t codePoint;
        float em;
    };
    const Case cases[] = {{U'A', 0.5f}, {U'é', 0.5f}, {U' ', 0.25f}, {U'7', 0.55f},
                          {U'한', 1.f}, {U'漢', 1.f},  {U'か', 1.f},  {U'\t', 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.codePoint));
        EXPECT_FLOAT_EQ(Label::advanceOf(c.codePoint, 36.f), c.em * 36.f);
    }
    // Both values fit 1.2 times the size made whole: 43.2 gives 43, and 25 gives exactly 30.
    EXPECT_FLOAT_EQ(Label::defaultLineHeight(36.f), 43.f);
    EXPECT_FLOAT_EQ(Label::defaultLineHeight(25.f), 30.f);
}

TEST(LabelTest, AlignmentPlacesLinesInTheBox) {
    World world;
    struct Case {
        const char* name;
        TextHAlignment h;
        TextVAlignment v;
        // The expected left edges of the two lines and the top of the first, measured from the
        // box's bottom left corner with y pointing up.
        float line0X, line1X, line0Top;
    };
    // Lines of 20 and 40 in a 100 x 100 box; the two lines take 48.
    const Case cases[] = {
        {"left top", TextHAlignment::Left, TextVAlignment::Top, 0, 0, 100},
        {"centre middle", TextHAlignment::Center, TextVAlignment::Center, 40, 30, 74},
        {"right bottom", TextHAlignment::Right, TextVAlignment::Bottom, 80, 60, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the centred case the spare height is 100 - 48 = 52, so the first line's top is 26
        // below the box top, at 74, and the lines start at (100 - 20) / 2 = 40 and (100 - 40) / 2
        // = 30. At the bottom the block ends at 0, so its top is 48.
        Label* label = Label::createWithSystemFont("ab\nabcd", "", kSize, {100, 100}, c.h, c.v);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getLineOffsetX(0), c.line0X);
        EXPECT_FLOAT_EQ(label->getLineOffsetX(1), c.line1X);
        EXPECT_FLOAT_EQ(label->getLineTopY(0), c.line0Top);
        EXPECT_FLOAT_EQ(label->getLineTopY(1), c.line0Top - 24);
        // The first letter of the second line sits half a glyph in, half a line down.
        EXPECT_EQ(label->getLetterCenter(2), Vec2(c.line1X + 5, c.line0Top - 36));
    }
    Label* label = Label::createWithSystemFont("ab\nabcd", "", kSize, {100, 100});
    // Changing the alignment of a finished label must lay it out again: the 20-wide first line
    // moves to 100 - 20 = 80.
    label->setAlignment(TextHAlignment::Right, TextVAlignment::Top);
    EXPECT_FLOAT_EQ(label->getLineOffsetX(0), 80);
    // The label has two lines, so index 5 is out of range and answers 0.
    EXPECT_FLOAT_EQ(label->getLineOffsetX(5), 0);
}

// A missing TrueType or bitmap font file gives a null label and a log line naming the path, while
// a system font name is accepted as it is.
TEST(LabelTest, FontFilesMustExist) {
    World world;
    // The errors below are expected, so they are kept off stderr. They are still captured, which
    // the logged() checks rely on.
    LogCapture::instance().setEchoToStderr(false);
    EXPECT_EQ(Label::createWithTTF("Hi", "fonts/missing.ttf", kSize), nullptr);
    EXPECT_TRUE(world.logged("### Label: font file \"fonts/missing.ttf\" not found ###"));
    EXPECT_EQ(Label::createWithBMFont("fonts/missing.fnt", "Hi"), nullptr);
    EXPECT_TRUE(world.logged("### Label: bitmap font \"fonts/missing.fnt\" not found ###"));

    // The file has to exist, but its content is no font at all. The width of 20 below is therefore
    // two letters at the usual 10, not metrics taken from the file.
    world.writeContent("fonts/BMJUA_ttf.ttf", "not read");
    Label* ttf = Label::createWithTTF("Hi", "fonts/BMJUA_ttf.ttf", kSize);
    ASSERT_NE(ttf, nullptr);
    EXPECT_EQ(ttf->getKind(), Label::Kind::TrueType);
    EXPECT_FLOAT_EQ(ttf->getContentSize().width, 20);

    // The two failures above left lines in the log, so it must be emptied before the check that a
    // system font adds none.
    world.clearLog();
    Label* system = Label::createWithSystemFont("Hi", "no such font", kSize);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(world.logLines().empty());
}

TEST(LabelTest, BitmapFontTakesItsMetricsFromTheFntFile) {
    World world;
    // The size in the file is negative and its absolute value, 40, becomes the font size. The line
    // height of 44 is taken from the file too; the default rule would give 48 for this size.
    world.writeContent("fonts/num.fnt", "info face=\"num\" size=-40 bold=0\ncommon lineHeight=44 base=36\n");
    // At size 40 a letter is 20 and a space 10. "ab" takes 40, and "ab c" would take 70, over the
    // wrap width of 50, so the text breaks at the space.
    Label* label = Label::createWithBMFont("fonts/num.fnt", "ab cd", TextHAlignment::Left, 50);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getFontSize(), 40);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 44);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"ab", "cd"}));
    // The box is as wide as the widest line, not the wrap width.
    EXPECT_EQ(label->getContentSize(), Size(40, 88));
}

TEST(LabelTest, LineHeightChangesTheLayout) {
    World world;
    Label* label = Label::createWithSystemFont("가\n나", "", kSize);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 24);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 48);
    // The sprite is fetched before the line height changes, so the later position check proves
    // that existing letters are moved rather than made anew.
    Sprite* second = label->getLetter(1);
    ASSERT_NE(second, nullptr);

    label->setLineHeight(label->getLineHeight() + 10);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 68);
    // With lines of 34 the second one spans 0 to 34, so its centre is at 17. The glyph is 20 wide,
    // which puts x at 10.
    EXPECT_EQ(second->getPosition(), Vec2(10, 17));

    LogCapture::instance().setEchoToStderr(false);
    // A negative height is refused with a log line, and the last good value, 34, stays in force.
    label->setLineHeight(-1);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 34);
    EXPECT_TRUE(world.logged("### Label: line height -1 is invalid ###"));
}

TEST(LabelTest, OutlineAndShadowAreKeptWithoutChangingTheSize) {
    World world;
    Label* label = Label::createWithSystemFont("Hello", "", kSize);
    const Size before = label->getContentSize();
    label->enableOutline({10, 20, 30, 255}, 3);
    label->enableShadow({0, 0, 0, 128}, {2, -2}, 0);
    EXPECT_EQ(label->getContentSize(), before);
    EXPECT_TRUE(label->isOutlined());
    EXPECT_EQ(label->getOutlineColor(), Color4B(10, 20, 30, 255));
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
    // One call drops both the outline and the shadow.
    label->disableEffect();
    EXPECT_FALSE(label->isOutlined());
    EXPECT_FALSE(label->isShadowEnabled());
}

TEST(LabelTest, LettersAreSpritesAtTheirGlyphCentres) {
    World world;
    Label* label = Label::createWithSystemFont("a b\n가", "", kSize);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getStringLength(), 4);  // the line break is no letter
    EXPECT_EQ(label->getLetter(4), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);

    // The space counts as a letter with its own 5-wide slot: "a" spans 0 to 10, the space 10 to 15
    // and "b" 15 to 25, hence 5, 12.5 and 20. The two lines fill 48, so their centres lie at 36
    // and 12.
    const Vec2 centres[] = {{5, 36}, {12.5f, 36}, {20, 36}, {10, 12}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Sprite* letter = label->getLetter(i);
        ASSERT_NE(letter, nullptr);
        EXPECT_EQ(letter->getParent(), label);
        EXPECT_EQ(letter->getPosition(), centres[i]);
        EXPECT_EQ(label->getLetter(i), letter);  // made once
    }
    EXPECT_EQ(label->getChildrenCount(), 4u);
    label->getLetter(3)->setColor({255, 0, 0});
    // A width of 100 with no fixed height keeps the text at 48 high, so centring the 20-wide glyph
    // moves its centre to x = 50 and leaves y at 12.
    label->setDimensions(100, 0);
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Top);
    // Re-laid out, the same sprites move and keep their colour.
    EXPECT_EQ(label->getLetter(3)->getPosition(), Vec2(50, 12));
    EXPECT_EQ(label->getLetter(3)->getColor(), Color3B(255, 0, 0));

    // A new string makes new letters; the old ones leave the label.
    RefPtr<Sprite> old = label->getLetter(0);
    label->setString("xyz");
    EXPECT_EQ(old->getParent(), nullptr);
    // Sprites are made on request: the new string already has its three letters counted, yet no
    // child exists until getLetter asks for one.
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getStringLength(), 3);
    Sprite* fresh = label->getLetter(0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    EXPECT_EQ(fresh->getColor(), Color3B(255, 255, 255));
}
