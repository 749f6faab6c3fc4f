// GameLabelMgr: the label service singleton; keeps the current language code that decides the font.
#pragma once

#include <string>

class GameLabelMgr {
public:
    static GameLabelMgr* getShareGameLabelMgr();
    static GameLabelMgr* sm_pLBMgr;

    // An empty code stores "en".
    void fnSetCurrentLanguage(std::string code);
    const std::string& fnGetCurrentLanguage() const { return m_strCurrentLanguage; }

private:
    std::string m_strCurrentLanguage;  // empty until a language is chosen
};
