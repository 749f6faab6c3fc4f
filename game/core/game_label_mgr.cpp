// GameLabelMgr: labels and button captions in the game's text style for the current language.
#include "core/game_label_mgr.h"

#include <algorithm>
#include <utility>

// The stored language code picks the font: "en" and "ko" use kOwnFontFile, while other codes get a
// system font for labels and leave a button's font name as it is. The code must be set before
// texts are made, because changing it does not touch labels or captions that already exist.
// fnLabelCreateTTF ignores the language altogether. Labels are returned without being kept here,
// and a null from the engine is passed on to the caller.
GameLabelMgr* GameLabelMgr::sm_pLBMgr = nullptr;

namespace {
const eng::Color4B kLabelColour{51, 51, 51, 255};
// Hangul set in the own font crowds two-line texts; they get this much more line height.
constexpr float kKoreanExtraLineSpacing = 10.f;
constexpr float kCaptionWidthShare = 0.8f;
constexpr float kCaptionRaise = 3.f;

// The cast matters where char is signed: bytes from 0x80 up would be negative there and never pass
// the test.
bool hasNonAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A line feed after the first character: the text runs over more than one line.
bool hasLaterLineFeed(const std::string& text) { return text.size() > 1 && text.find('\n', 1) != std::string::npos; }
}  // namespace

GameLabelMgr* GameLabelMgr::getShareGameLabelMgr() {
    if (sm_pLBMgr == nullptr) sm_pLBMgr = new GameLabelMgr();
    return sm_pLBMgr;
}

void GameLabelMgr::fnSetCurrentLanguage(std::string code) {
    m_strCurrentLanguage = code.empty() ? std::string("en") : std::move(code);
}

// The match is exact, so a code such as "en-US" counts as another language.
bool GameLabelMgr::usesOwnFont() const { return m_strCurrentLanguage == "en" || m_strCurrentLanguage == "ko"; }

// fontName has no effect; the language and systemFont decide. The result is null when the engine
// makes no label.
eng::Label* GameLabelMgr::fnLabelCreate(const std::string& text, const std::string& /*fontName*/, float size,
                                        const eng::Size& dimensions, eng::TextHAlignment h, eng::TextVAlignment v,
                                        bool systemFont) {
    if (usesOwnFont() && !systemFont) {
        // In "ko", "가\n나" gets the extra 10, while "A\nB" and a text whose sole line feed comes
        // first get none.
        const float extraSpacing = m_strCurrentLanguage == "ko" && hasNonAscii(text) && hasLaterLineFeed(text)
                                       ? kKoreanExtraLineSpacing
                                       : 0.f;
        eng::Label* label = eng::Label::createWithTTF(text, kOwnFontFile, size, dimensions, h, v);
        if (label != nullptr) {
            label->setTextColor(kLabelColour);
            // Each line height set lays the text out again: only a real change pays for it.
            if (extraSpacing != 0.f) label->setLineHeight(label->getLineHeight() + extraSpacing);
        }
        return label;
    }
    eng::Label* label = eng::Label::createWithSystemFont(text, "", size, dimensions, h, v);
    if (label != nullptr) label->setTextColor(kLabelColour);
    return label;
}

eng::Label* GameLabelMgr::fnLabelCreateTTF(const std::string& text, const std::string& fontName, float size,
                                           const eng::Size& dimensions, eng::TextHAlignment h,
                                           eng::TextVAlignment v) {
    // An empty name falls back to the own font in every language.
    const std::string font = fontName.empty() ? std::string(kOwnFontFile) : fontName;
    eng::Label* label = eng::Label::createWithTTF(text, font, size, dimensions, h, v);
    if (label != nullptr) label->setTextColor(eng::Color4B(255, 255, 255, 255));
    return label;
}

void GameLabelMgr::fnCreateOutLine(eng::Label* label, eng::Color4B outlineColour, int outlineSize,
                                   eng::Color4B shadowColour, eng::Size shadowOffset) {
    if (label == nullptr) return;
    label->enableOutline(outlineColour, outlineSize);
    label->enableShadow(shadowColour, shadowOffset, 0);
}

// An empty text returns early, so the button keeps its previous caption and style.
void GameLabelMgr::fnFontName(eng::ui::Button* button, std::string text, int size, eng::Color3B colour) {
    if (button == nullptr || text.empty()) return;
    if (usesOwnFont()) button->setTitleFontName(kOwnFontFile);
    button->setTitleFontSize(float(size));
    button->setTitleText(text);
    button->setTitleColor(colour);

    eng::Label* caption = button->getTitleRenderer();
    if (caption == nullptr) return;
    const eng::Size buttonSize = button->getContentSize();
    // Measured after font, size and text are set, since each affects the width. A 320 wide caption
    // on a 200 wide button gets 200 * 0.8 / 320 = 0.5; a 100 wide one stays at 1, as captions are
    // never enlarged.
    const float captionWidth = caption->getContentSize().width;
    // A caption without width has nothing to shrink.
    const float scale =
        captionWidth > 0.f ? std::min(1.f, buttonSize.width * kCaptionWidthShare / captionWidth) : 1.f;
    caption->setScale(scale);
    caption->setPosition(eng::Vec2(buttonSize.width * 0.5f, buttonSize.height * 0.5f + kCaptionRaise));
}
