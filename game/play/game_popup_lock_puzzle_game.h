// GamePopupLockPuzzleGame: a locked puzzle kind and the clears it still needs; for now a frame with a close button.
#pragma once

#include <string>

#include "popup/game_popup_base.h"
#include "popup/plain_popup.h"

struct tagPUZZLEGAMEINFO;

class GamePopupLockPuzzleGame : public GamePopupBase {
public:
    // Builds the frame; the close button closes the popup.
    void fnInit() {
        lumareef::buildPlainPopup(this, "");
        lumareef::closeKindOnPress(getCloseBtn(), ePOPUP_NUMBER_LOCK_PUZZLE_GAME, lumareef::PopupGate::LevelUpLock);
    }
    // Fills the popup right after it is shown.
    void fnPuzzleGame(std::string /*image*/, std::string /*title*/, std::string /*message*/,
                      std::string /*extra*/, tagPUZZLEGAMEINFO* /*puzzle*/) {}

    const char* typeName() const override { return "GamePopupLockPuzzleGame"; }
};
