// The grid points the OneLine tests build their small stages on: a row of three bulbs ten columns apart and three
// more ten rows above them.
#pragma once

#include "puzzles/board_cells.h"

namespace oltest::points {

inline constexpr lumareef::Cell A{5, 10};
inline constexpr lumareef::Cell B{15, 10};
inline constexpr lumareef::Cell C{25, 10};
inline constexpr lumareef::Cell D{15, 20};
inline constexpr lumareef::Cell E{25, 20};
inline constexpr lumareef::Cell F{5, 20};

}  // namespace oltest::points
