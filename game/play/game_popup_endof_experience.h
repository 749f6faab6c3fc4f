// GamePopupEndofExperience: the notice that the trial of a locked puzzle kind has ended.
#pragma once

#include <string>

#include "popup/game_popup_base.h"

struct tagPUZZLEGAMEINFO;

class GamePopupEndofExperience : public GamePopupBase {
public:
    GamePopupEndofExperience() = default;
    void fnInit() override {}
    // Fills the popup before it is shown.
    void fnPuzzleGame(std::string /*image*/, std::string /*title*/, std::string /*message*/, std::string /*extra*/,
                      tagPUZZLEGAMEINFO* /*puzzle*/) {}
    const char* typeName() const override { return "GamePopupEndofExperience"; }
};
