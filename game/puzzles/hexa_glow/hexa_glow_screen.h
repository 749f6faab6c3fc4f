// GamePlayHexaGlow: the HexaGlow screen: fit hexagon pieces from the tray into the board.
#pragma once

#include "puzzles/placement_screen.h"

class GamePlayHexaGlow : public PlacementScreen {
public:
    GamePlayHexaGlow();
    ~GamePlayHexaGlow() override = default;

    const char* typeName() const override { return "GamePlayHexaGlow"; }
};
