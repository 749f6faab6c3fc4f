// Shortcuts the desktop runner and the soak take where a player would go through menus.
#pragma once

#include <optional>
#include <vector>

#include "base/game_enums.h"
#include "engine/types.h"

namespace hostsim {

// Starts the curtain into a puzzle state, entered in the given mode; false without a hub or outside the
// puzzle states.
bool enterPuzzleState(int state, ePUZZLE_IN_STATE mode = ePUZZLE_IN_STATE_NORMAL);

// Starts the curtain into the puzzle of the day's current mission step, entered in mission play. Where no
// stage of the board has been chosen yet, `choice` (when not empty) is picked first as the day's mission
// puzzles, as the player picks them in the mission puzzle list. False without a hub, without a current step or
// when the step has no stage of a puzzle kind.
bool enterDailyMissionStage(const std::vector<eGAME_NAME>& choice = {});

// Hands the running stage over as a screen that has just been solved does: the win sound, the clear hold on
// the panels, then the in-puzzle panel's hand-over to the result panel. False outside the puzzle states, or
// while a stage is already being handed over or its result is shown.
bool clearStage();

// Takes one copy of the fish variant out of the inventory into the aquarium, as the inventory's take-out does:
// it arrives in its bubble. False without the aquarium, without such a kind or variant, or without a copy in stock.
bool placeFish(int kind, int colour, int size);

// The world point of the first fish of the kind that swims in the aquarium now (one still arriving in its
// bubble does not count), where a tap selects it; nothing without the aquarium or such a fish.
std::optional<eng::Vec2> fishTouchPoint(int kind);

}  // namespace hostsim
