// Tests of the bridge's text conversion: what Java's own modified UTF-8 gets wrong, and malformed input.
#include "core/jni/jni_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lumareef::jni::utf16FromUtf8;
using lumareef::jni::utf8FromUtf16;

// Each row is converted in both directions, so the two functions must be exact inverses on
// well-formed text.
TEST(JniTextTest, WellFormedTextsGoBothWaysUnchanged) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // The row with a NUL gives its length of 3, as a plain literal would end at the NUL. A
    // character outside the basic plane is four bytes on one side and a surrogate pair on the
    // other.
    const Case cases[] = {
        {"empty", "", u""},
        {"ASCII", "coin_Event", u"coin_Event"},
        {"NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"two-byte", "Ünïcode", u"Ünïcode"},
        {"three-byte", "물고기 値 €", u"물고기 値 €"},
        {"outside the basic plane", "🐠𝄞", u"🐠𝄞"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"U+FFFF itself", "\xEF\xBF\xBF", u"\uFFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
    }
}

// Checked in one direction, since a replacement character cannot be turned back into the bytes it
// stands for.
TEST(JniTextTest, MalformedUtf8BecomesReplacementCharactersAndReadingGoesOn) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // The number of marks is part of the contract: C0 80 gives two, E0 80 AF one for all three
    // bytes, and a surrogate pair encoded as two three-byte groups one for each group. The last
    // literal is split so that the a is not read as a further hex digit.
    const Case cases[] = {
        {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"lead byte without its continuation", "a\xC3z", u"a\uFFFDz"},
        {"truncated at the end", "a\xF0\x9F\x90", u"a\uFFFD"},
        {"overlong NUL (Java's modified form)", "a\xC0\x80z", u"a\uFFFD\uFFFDz"},
        {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD"},
        {"encoded surrogate (Java's modified form)", "\xED\xA0\xBD\xED\xB0\xA0", u"\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"invalid lead byte", "\xFF" "a", u"\uFFFDa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
    }
}

TEST(JniTextTest, UnpairedSurrogatesFromJavaBecomeReplacementCharacters) {
    const std::u16string loneHigh = {u'a', char16_t(0xD83D), u'z'};
    const std::u16string loneLow = {char16_t(0xDC20), u'z'};
    // Low before high does not make a pair, so each unit gets its own mark of three bytes, EF BF
    // BD.
    const std::u16string swapped = {char16_t(0xDC20), char16_t(0xD83D)};
    EXPECT_EQ(utf8FromUtf16(loneHigh), "a\xEF\xBF\xBDz");
    EXPECT_EQ(utf8FromUtf16(loneLow), "\xEF\xBF\xBDz");
    EXPECT_EQ(utf8FromUtf16(swapped), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
