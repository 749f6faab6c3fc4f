// Stored player states that bring the creature shop's notices within a tap: a full aquarium, a creature owned up
// to its limit, locked rows, event coins and letters short, and a purchase one copy short of a level-up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace soak {

struct ShopState {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> settings;
    std::vector<std::pair<std::string, std::string>> textSettings;
};

// A first start stores its own coins and experience over the stored ones; a player who has started before
// keeps them.
inline constexpr const char* kStartedBefore = "UserFirstSetting";

// The states by number; a plan's shop state n (1 and on) is the n-th, 0 is none.
std::span<const ShopState> shopStates();
// State n, or null for 0 and numbers past the table.
const ShopState* findShopState(int n);

}  // namespace soak
