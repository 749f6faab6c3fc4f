// OneLine rules: the board of a stage as plain values, its lines in the order of the one-stroke solution.
#pragma once

#include <vector>

#include "puzzles/board_cells.h"

struct tagONELINEMAPINFO;

namespace lumareef::one_line {

// One line, its ends in the direction the solution's stroke runs.
struct Line {
    Cell from;
    Cell to;
    bool operator==(const Line&) const = default;
};

struct Board {
    std::vector<Cell> bulbs;  // on the 33-column dot grid
    std::vector<Line> stroke;
};

Board boardOf(const tagONELINEMAPINFO& stage);

}  // namespace lumareef::one_line
