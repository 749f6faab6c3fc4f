// The stored reward of a cleared mission step that is still to pay: written with the clear, settled by the take
// and the box's opening, and paid at the next aquarium entry when a kill (or a way home without the take) came
// between the clear and the payment. Each write goes into the caller's batch.
#pragma once

#include "play/daily_mission_pending_rules.h"

namespace lumareef {

// Stores `pending`; nothing clears it.
void storeMissionPending(const std::optional<MissionPending>& pending);
std::optional<MissionPending> storedMissionPending();
// The take paid the stage coins: only the box, if any, stays pending.
void missionPendingCoinsTaken();
// The box's reward was credited: nothing stays pending.
void missionPendingBoxOpened();
// At the aquarium entry: pays what is still pending, once, in one flush with its clearing.
void payPendingMissionReward();

}  // namespace lumareef
