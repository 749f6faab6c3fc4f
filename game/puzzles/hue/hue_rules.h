// Hue rules: the board of a stage as plain values.
#pragma once

#include <array>

#include "puzzles/board_cells.h"

struct tagHUESTAGEINFO;

namespace lumareef::hue {

struct Board {
    BoardSize size;  // in tiles
    // The corners: 0 at (0, 0), 1 at (columns - 1, 0), 2 at (0, rows - 1), 3 at (columns - 1, rows - 1).
    std::array<Rgb, 4> corners;
    int lockPattern = 0;  // key of the locked-tile pattern
};

Board boardOf(const tagHUESTAGEINFO& stage);

}  // namespace lumareef::hue
