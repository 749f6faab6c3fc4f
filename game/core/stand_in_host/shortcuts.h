// Shortcuts the desktop runner and the soak take where a player would go through menus.
#pragma once

#include "core/game_enums.h"

namespace hostsim {

// Starts the curtain into a puzzle state, entered in the given mode; false without a hub or outside the
// puzzle states.
bool enterPuzzleState(int state, ePUZZLE_IN_STATE mode = ePUZZLE_IN_STATE_NORMAL);

}  // namespace hostsim
