// Plain board of the piece-placement puzzles whose stages list pieces and locked cells (HexaGlow, Square).
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

namespace lumareef::placement {

struct Piece {
    std::vector<Cell> cells;  // board cells of the solved position; a fixed piece: its tray cells
    std::vector<Cell> tray;   // the shape as laid out on the tray grid
    int colour = 0;
    bool fixed = false;       // the hint never offers a fixed piece
};

struct Board {
    std::vector<Piece> pieces;
    std::vector<Cell> locked;  // blocked board cells
};

}  // namespace lumareef::placement
