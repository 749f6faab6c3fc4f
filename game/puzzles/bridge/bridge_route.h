// Bridge routing: the game's path finder behind the rules' router.
#pragma once

#include "puzzles/bridge/bridge_rules.h"

namespace lumareef::bridge {

// A router over one path finder of side x side cells, shared by the copies of the router.
Router aStarRouter(int side);

}  // namespace lumareef::bridge
