// A cleared mission step's pending reward.
#include "play/daily_mission_pending_rules.h"

#include <charconv>
#include <vector>

namespace lumareef {

namespace {

// Converts the pending reward to and from its stored text and decides what is still owed, without
// touching settings or the board. A field counts as a number only if all of it is consumed: empty
// text, "12a", "+5" and values beyond 32 bits are refused. The parser depends on that strictness
// to tell a damaged record from a usable one.
std::optional<int32_t> number(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Step 12 with 50 coins and a closed box becomes "12#50#1".
std::string missionPendingText(const std::optional<MissionPending>& pending) {
    if (!pending) return {};
    return std::to_string(pending->stage) + "#" + std::to_string(pending->coins) + "#" + (pending->box ? "1" : "0");
}

std::optional<MissionPending> parseMissionPending(std::string_view text, bool* damaged) {
    if (damaged != nullptr) *damaged = false;
    if (text.empty()) return std::nullopt;
    std::vector<std::string_view> fields;
    // The last field has no '#' after it and is added before the loop ends. "12##1" gives an empty
    // middle field and "12#50#1#" a fourth one, so both are refused below.
    for (size_t from = 0;;) {
        const size_t at = text.find('#', from);
        fields.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    std::optional<int32_t> stage, coins, box;
    if (fields.size() == 3) {
        stage = number(fields[0]);
        coins = number(fields[1]);
        box = number(fields[2]);
    }
    if (!stage || !coins || !box || *coins < 0 || (*box != 0 && *box != 1)) {
        if (damaged != nullptr) *damaged = true;
        return std::nullopt;
    }
    return MissionPending{*stage, *coins, *box == 1};
}

// {12, 50, true} becomes {12, 0, true}, so a later entry pays the box without paying the coins
// again.
std::optional<MissionPending> afterTake(const MissionPending& pending) {
    if (!pending.box) return std::nullopt;
    MissionPending left = pending;
    left.coins = 0;
    return left;
}

PendingPayout pendingPayout(const MissionPending& pending, bool stepCleared, bool stepBoxOpened, int32_t rewardType) {
    PendingPayout payout;
    payout.coins = pending.coins;
    // A reward type of 0 means the step has no box reward to pay.
    payout.box = pending.box && stepCleared && !stepBoxOpened && rewardType != 0;
    return payout;
}

}  // namespace lumareef
