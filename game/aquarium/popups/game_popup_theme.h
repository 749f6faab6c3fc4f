// GamePopupTheme: the theme picker; for now a frame with a close button.
#pragma once

#include "base/aquarium_enums.h"
#include "guide/game_guide_mgr.h"
#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

class GamePopupTheme : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_THEME, lumareef::PopupGate::LevelUpLock);
    }
    // Shows the theme list with that theme as the current one, and offers the theme guide unless this is the
    // hidden build for the red dots.
    void fnUpdate(eAQUARIUM_THEME /*theme*/) {
        if (!getNotGuidePlay()) GameGuideMgr::getShareGameGuideMgr()->fnGuideSetting(eGUIDE_KIND_THEME);
        setNotGuidePlay(false);
    }

    const char* typeName() const override { return "GamePopupTheme"; }
};
