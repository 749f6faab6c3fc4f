// Tests of GameLabelMgr: font choice by language, Korean line spacing, outlines and button captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/ui/button.h"
#include "support/world.h"

using eng::Label;
using eng::Size;
using eng::TextHAlignment;
using eng::TextVAlignment;

namespace {

// Checks which font a new label gets from the language and the system-font flag, when Korean text
// gets extra line height, and how outlines and button captions are applied. Several tests share
// one manager that remembers its language between calls, so a result depends on the last code set;
// the font table builds a separate manager for each row. A font loads once a file of that name
// exists in the test world's content folder, even an empty one, so tests write it before expecting
// a TrueType label.
constexpr char kOwnFont[] = "fonts/BMJUA_ttf.ttf";
const eng::Color4B kDarkGrey{51, 51, 51, 255};

GameLabelMgr* labels() { return GameLabelMgr::getShareGameLabelMgr(); }

// The font name passed here has no file in the content folder, so a TrueType label from this
// helper shows that fnLabelCreate used its own font instead. The Korean spacing test computes its
// normal line height from the default size of 20, so change both together.
Label* makeLabel(const std::string& text, bool systemFont = false, float size = 20.f) {
    return labels()->fnLabelCreate(text, "ignored.ttf", size, Size(), TextHAlignment::Center,
                                   TextVAlignment::Center, systemFont);
}

}  // namespace

TEST(GameLabelMgrTest, EmptyLanguageCodeMeansEnglish) {
    // Needs a shared manager on which no language has been set yet: once a code is set, an empty
    // one is stored as en.
    EXPECT_EQ(labels()->fnGetCurrentLanguage(), "");
    labels()->fnSetCurrentLanguage("");
    EXPECT_EQ(labels()->fnGetCurrentLanguage(), "en");
    labels()->fnSetCurrentLanguage("pt_BR");
    EXPECT_EQ(labels()->fnGetCurrentLanguage(), "pt_BR");
}

TEST(GameLabelMgrTest, FontFollowsTheLanguage) {
    struct Case {
        const char* language;  // "" leaves the language unset
        bool systemFont;
        bool fontFileExists;
        bool made;
        Label::Kind kind;
    };
    const Case cases[] = {
        {"en", false, true, true, Label::Kind::TrueType},
        {"ko", false, true, true, Label::Kind::TrueType},
        {"ja", false, true, true, Label::Kind::SystemFont},
        {"zh", false, true, true, Label::Kind::SystemFont},
        {"en", true, true, true, Label::Kind::SystemFont},
        {"ko", true, true, true, Label::Kind::SystemFont},
        {"", false, true, true, Label::Kind::SystemFont},
        {"en", false, false, false, Label::Kind::TrueType},  // the own font cannot be read: nothing
        {"ja", false, false, true, Label::Kind::SystemFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.systemFont ? " system" : "") + (c.fontFileExists ? "" : " nofont"));
        // A new world for each row keeps a font written for one row from being found in a row that
        // needs it missing.
        testkit::World world;
        if (c.fontFileExists) world.writeContent(kOwnFont, "");
        // A separate manager lets the row with no language start unset; the shared one would still
        // hold the code of an earlier row. That row expects a system font, so unset is not treated
        // as en here.
        GameLabelMgr label;
        if (*c.language != '\0') label.fnSetCurrentLanguage(c.language);
        Label* made = label.fnLabelCreate("Play", "ignored.ttf", 24.f, Size(300, 60), TextHAlignment::Right,
                                          TextVAlignment::Bottom, c.systemFont);
        ASSERT_EQ(made != nullptr, c.made);
        if (!c.made) continue;
        EXPECT_EQ(made->getKind(), c.kind);
        EXPECT_EQ(made->getFontName(), c.kind == Label::Kind::TrueType ? kOwnFont : "");
        EXPECT_EQ(made->getTextColor(), kDarkGrey);
        EXPECT_FLOAT_EQ(made->getFontSize(), 24.f);
        EXPECT_EQ(made->getDimensions(), Size(300, 60));
        EXPECT_EQ(made->getHorizontalAlignment(), TextHAlignment::Right);
        EXPECT_EQ(made->getVerticalAlignment(), TextVAlignment::Bottom);
    }
}

// Ten units are added only when four things hold together: the language is ko, the own font is
// used, the text has a Hangul letter, and a line feed stands after the first character. Each ko
// row with the normal height breaks one of them.
TEST(GameLabelMgrTest, KoreanTwoLineTextsGetMoreLineHeight) {
    testkit::World world;
    world.writeContent(kOwnFont, "");
    const float normal = Label::defaultLineHeight(20.f);
    struct Case {
        const char* language;
        const char* text;
        bool systemFont;
        float lineHeight;
    };
    const Case cases[] = {
        {"ko", "\xEC\x95\x88\xEB\x85\x95\n\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94", false, normal + 10.f},
        {"ko", "Go\n\xEC\x95\x88", false, normal + 10.f},         // one Hangul letter is enough
        {"ko", "\xEC\x95\x88\xEB\x85\x95\n", false, normal + 10.f},  // the line feed may be last
        {"ko", "\xEC\x95\x88\xEB\x85\x95", false, normal},          // one line
        {"ko", "\n\xEC\x95\x88\xEB\x85\x95", false, normal},        // a leading line feed does not count
        {"ko", "Hello\nWorld", false, normal},                       // ASCII only
        {"en", "Hello\nWorld", false, normal},
        {"en", "Caf\xC3\xA9\nBar", false, normal},                   // non-ASCII, but not Korean
        {"ko", "\xEC\x95\x88\xEB\x85\x95\n\xED\x95\x98", true, normal},  // system font
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text);
        labels()->fnSetCurrentLanguage(c.language);
        Label* label = makeLabel(c.text, c.systemFont);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getLineHeight(), c.lineHeight);
    }
}

TEST(GameLabelMgrTest, TrueTypeLabelsInEveryLanguage) {
    testkit::World world;
    world.writeContent(kOwnFont, "");
    world.writeContent("fonts/other.ttf", "");
    labels()->fnSetCurrentLanguage("ja");

    // With ja set, fnLabelCreate would choose a system font; this call stays with TrueType and
    // takes an empty font name as the own font. The text is white, not the dark grey of
    // fnLabelCreate.
    Label* own = labels()->fnLabelCreateTTF("12:00", "", 30.f, Size(), TextHAlignment::Left, TextVAlignment::Top);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getKind(), Label::Kind::TrueType);
    EXPECT_EQ(own->getFontName(), kOwnFont);
    EXPECT_EQ(own->getTextColor(), eng::Color4B(255, 255, 255, 255));
    EXPECT_FLOAT_EQ(own->getLineHeight(), Label::defaultLineHeight(30.f));

    labels()->fnSetCurrentLanguage("ko");
    // Two lines of Korean keep the normal height here, so this way of making labels does not add
    // the extra spacing.
    Label* other = labels()->fnLabelCreateTTF("\xEC\x95\x88\n\xEC\x95\x88", "fonts/other.ttf", 30.f, Size(),
                                              TextHAlignment::Left, TextVAlignment::Top);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getFontName(), "fonts/other.ttf");
    EXPECT_FLOAT_EQ(other->getLineHeight(), Label::defaultLineHeight(30.f));

    // A named font that is not there gives null, with no fallback to the own font although that
    // file exists in this world.
    EXPECT_EQ(labels()->fnLabelCreateTTF("x", "fonts/none.ttf", 30.f, Size(), TextHAlignment::Left,
                                         TextVAlignment::Top),
              nullptr);
}

TEST(GameLabelMgrTest, OutlineThenShadowWithoutBlur) {
    testkit::World world;
    // No font file is written, so this works only while the shared manager's language leads to a
    // system font; with en or ko set, the label would be null.
    Label* label = makeLabel("Score");
    ASSERT_NE(label, nullptr);
    labels()->fnCreateOutLine(label, eng::Color4B(10, 20, 30, 255), 3, eng::Color4B(0, 0, 0, 128), Size(2, -2));
    EXPECT_EQ(label->getOutlineColor(), eng::Color4B(10, 20, 30, 255));
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowColor(), eng::Color4B(0, 0, 0, 128));
    EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(label->getShadowBlurRadius(), 0);
    labels()->fnCreateOutLine(nullptr, eng::Color4B(), 1, eng::Color4B(), Size());
}

TEST(GameLabelMgrTest, ButtonCaptionFitsTheButton) {
    testkit::World world;
    world.writeContent(kOwnFont, "");
    world.writePng("img/btn.png", 200, 80);
    struct Case {
        const char* language;
        const char* text;
        bool ownFont;
    };
    const Case cases[] = {
        {"en", "OK", true},
        {"ko", "A caption far wider than eighty percent of the button", true},
        {"ja", "A caption far wider than eighty percent of the button", false},
        {"de", "OK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text);
        labels()->fnSetCurrentLanguage(c.language);
        eng::ui::Button* button = eng::ui::Button::create("img/btn.png");
        ASSERT_NE(button, nullptr);
        labels()->fnFontName(button, c.text, 34, eng::Color3B(51, 51, 51));

        Label* caption = button->getTitleRenderer();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), c.text);
        EXPECT_EQ(button->getTitleFontName() == kOwnFont, c.ownFont);
        EXPECT_EQ(caption->getKind() == Label::Kind::TrueType, c.ownFont);
        EXPECT_FLOAT_EQ(caption->getFontSize(), 34.f);
        EXPECT_EQ(button->getTitleColor(), eng::Color3B(51, 51, 51));
        const float width = caption->getContentSize().width;
        // The caption may take 80 percent of the 200 wide button, which is 160. A caption 320 wide
        // gets scale 0.5, and one 100 wide keeps 1, so short captions are not enlarged. The width
        // read here is the unscaled one.
        EXPECT_FLOAT_EQ(caption->getScale(), std::min(1.f, 200.f * 0.8f / width));
        // The middle of a 200 by 80 button is (100, 40); the caption sits 3 higher.
        EXPECT_EQ(caption->getPosition(), eng::Vec2(100, 43));
    }
    // Long captions do shrink: the table above holds both kinds.
    eng::ui::Button* wide = eng::ui::Button::create("img/btn.png");
    labels()->fnFontName(wide, "A caption far wider than eighty percent of the button", 34, eng::Color3B());
    EXPECT_LT(wide->getTitleRenderer()->getScale(), 1.f);
    EXPECT_NEAR(wide->getTitleRenderer()->getContentSize().width * wide->getTitleRenderer()->getScale(), 160.f,
                0.01f);
}

TEST(GameLabelMgrTest, EmptyCaptionOrNoButtonChangesNothing) {
    testkit::World world;
    world.writePng("img/btn.png", 200, 80);
    labels()->fnSetCurrentLanguage("en");
    eng::ui::Button* button = eng::ui::Button::create("img/btn.png");
    labels()->fnFontName(button, "", 34, eng::Color3B(1, 2, 3));
    // An empty caption is turned away before a title is made, and the white title colour below
    // shows that the new colour is not applied either.
    EXPECT_EQ(button->getTitleRenderer(), nullptr);
    EXPECT_EQ(button->getTitleText(), "");
    EXPECT_EQ(button->getTitleColor(), eng::Color3B::white());
    labels()->fnFontName(nullptr, "OK", 34, eng::Color3B());
}
