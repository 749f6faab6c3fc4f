// The lock and end-of-trial messages of a puzzle kind, filled with the clears it still needs: one builder for
// the puzzle list, the hub's end-of-trial notice and the locked-creature popup.
#pragma once

#include <string>

#include "play/new_item_icons.h"
#include "play/puzzle_list_rules.h"

struct tagPUZZLEGAMEINFO;

namespace lumareef {

// The kind's record and the player's progress as the list's rules read them.
PuzzleKindFacts puzzleKindFacts(const tagPUZZLEGAMEINFO& kind);

// Language text `textNumber` with the clears the kind still needs in its "%d"; a text without one shows as it
// stands.
std::string puzzleLockMessage(int textNumber, const tagPUZZLEGAMEINFO& kind);

}  // namespace lumareef
