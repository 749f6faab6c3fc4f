// The RollerSplat screen's small picture helpers: numbered frame names and board points as engine points.
#pragma once

#include <cstdio>
#include <string>

#include "engine/types.h"
#include "puzzles/board_cells.h"

namespace lumareef::roller_splat {

// A numbered frame's name ("splat_ball%04d.png" and its number).
inline std::string numbered(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

inline eng::Vec2 vec(PlanePoint p) { return {p.x, p.y}; }

}  // namespace lumareef::roller_splat
