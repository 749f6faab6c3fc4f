// GamePopupLockPuzzleGame: the notice of a locked puzzle kind, with the clears still needed.
#pragma once

#include <string>

#include "popup/game_popup_base.h"

struct tagPUZZLEGAMEINFO;

class GamePopupLockPuzzleGame : public GamePopupBase {
public:
    GamePopupLockPuzzleGame() = default;
    void fnInit() override {}
    // Fills the popup right after it is shown.
    void fnPuzzleGame(std::string /*image*/, std::string /*title*/, std::string /*message*/, std::string /*extra*/,
                      tagPUZZLEGAMEINFO* /*puzzle*/) {}
    const char* typeName() const override { return "GamePopupLockPuzzleGame"; }
};
