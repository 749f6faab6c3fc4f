// GameLabelMgr: the label service singleton; the current language code decides the font of labels and captions.
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/types.h"
#include "engine/ui/button.h"

class GameLabelMgr {
public:
    static GameLabelMgr* getShareGameLabelMgr();
    static GameLabelMgr* sm_pLBMgr;

    // The game's own TrueType font, used for "en" and "ko" only.
    static constexpr const char* kOwnFontFile = "fonts/BMJUA_ttf.ttf";

    // An empty code stores "en".
    void fnSetCurrentLanguage(std::string code);
    const std::string& fnGetCurrentLanguage() const { return m_strCurrentLanguage; }

    // A dark grey label in the own font ("en"/"ko", unless systemFont) or the system font; fontName is not used.
    // Zero dimensions mean no fixed box. Null when the engine cannot make it.
    eng::Label* fnLabelCreate(const std::string& text, const std::string& fontName, float size,
                              const eng::Size& dimensions, eng::TextHAlignment h, eng::TextVAlignment v,
                              bool systemFont);
    // A white TrueType label in every language; an empty fontName means the own font.
    eng::Label* fnLabelCreateTTF(const std::string& text, const std::string& fontName, float size,
                                 const eng::Size& dimensions, eng::TextHAlignment h, eng::TextVAlignment v);
    // Outline, then a shadow without blur; nothing for null.
    void fnCreateOutLine(eng::Label* label, eng::Color4B outlineColour, int outlineSize, eng::Color4B shadowColour,
                         eng::Size shadowOffset);
    // Sets a button's caption and fits it: at most 80 % of the button's width, 3 units above its centre.
    // Nothing for a null button or an empty text.
    void fnFontName(eng::ui::Button* button, std::string text, int size, eng::Color3B colour);

private:
    bool usesOwnFont() const;

    std::string m_strCurrentLanguage;  // empty until a language is chosen
};
