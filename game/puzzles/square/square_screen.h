// SquareGamePlay: the Square screen: fit square pieces from the zooming tray into the board.
#pragma once

#include "puzzles/placement_screen.h"

class SquareGamePlay : public PlacementScreen {
public:
    SquareGamePlay();
    ~SquareGamePlay() override = default;

    const char* typeName() const override { return "SquareGamePlay"; }
};
