// Pipe rules: the board of a stage as plain values.
#pragma once

#include <array>
#include <vector>

#include "puzzles/board_cells.h"

struct tagPIPESTAGEINFO;

namespace lumareef::pipe {

// One of a tile's two layers.
struct Layer {
    int kind = 0;           // 1 bulb, 2 line end, 3 straight, 4 curve, 5 cross; other values: empty
    int solutionTurns = 0;  // quarter turns that solve the stage
    int startTurns = 0;     // quarter turns when the stage starts
    int colour = 0;         // bulbs: 1-based index into the stage's colour set
};

struct Tile {
    Cell cell;
    std::array<Layer, 2> layers;
};

struct Board {
    BoardSize size;
    std::vector<Tile> tiles;
};

Board boardOf(const tagPIPESTAGEINFO& stage);

}  // namespace lumareef::pipe
