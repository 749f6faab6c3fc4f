// GamePopupEndofExperience: the notice that a locked kind's trial has ended; for now a frame with a close button.
#pragma once

#include <string>

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagPUZZLEGAMEINFO;

class GamePopupEndofExperience : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_END_OF_EXPERIENCE, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup before it is shown.
    void fnPuzzleGame(std::string /*image*/, std::string /*title*/, std::string /*message*/,
                      std::string /*extra*/, tagPUZZLEGAMEINFO* /*puzzle*/) {}

    const char* typeName() const override { return "GamePopupEndofExperience"; }
};
