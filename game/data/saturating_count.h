// Adding to the player's 32-bit counts and balances without overflowing them.
#pragma once

#include <cstdint>
#include <limits>

namespace lumareef {

// value + delta, held to the 32-bit range (a balance at the largest value stays there).
constexpr int32_t saturatingAdd(int32_t value, int64_t delta) {
    const int64_t sum = int64_t(value) + delta;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

}  // namespace lumareef
