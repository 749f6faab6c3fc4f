// The RollerSplat screen's small helper: board points as engine points.
#pragma once

#include "engine/types.h"
#include "puzzles/board_cells.h"

namespace lumareef::roller_splat {

inline eng::Vec2 vec(PlanePoint p) { return {p.x, p.y}; }

}  // namespace lumareef::roller_splat
