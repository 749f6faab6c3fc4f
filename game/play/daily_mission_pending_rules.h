// A cleared mission step's reward that is still to pay, over plain values: stored with the clear, paid by the
// take (the stage coins) and the box's opening (the box), or at the next aquarium entry when a kill came first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumareef {

struct MissionPending {
    int32_t stage = 0;  // the cleared step
    int32_t coins = 0;  // the stage coins the take pays
    bool box = false;   // its box is still to open
    bool operator==(const MissionPending&) const = default;
};

// "stage#coins#box"; the empty text for nothing pending.
std::string missionPendingText(const std::optional<MissionPending>& pending);
// Nothing for the empty text; nothing, and `damaged` set, for a text that is not three numbers.
std::optional<MissionPending> parseMissionPending(std::string_view text, bool* damaged = nullptr);

// What is left once the take paid the stage coins: the box, or nothing.
std::optional<MissionPending> afterTake(const MissionPending& pending);

// What the next aquarium entry pays: the coins as stored, and the box only when the step it names is still
// cleared with its box closed on the board (so a box opened before the kill is not paid twice).
struct PendingPayout {
    int32_t coins = 0;
    bool box = false;
};
PendingPayout pendingPayout(const MissionPending& pending, bool stepCleared, bool stepBoxOpened, int32_t rewardType);

}  // namespace lumareef
