// The shop's stored player states.
#include "soak/soak_shop_states.h"

#include <iterator>

namespace soak {

namespace {

// Theme 1 holds 8 fish and 6 decorations. Fish are kind!size@colour#stock#themes, decorations
// kind!colour@stock@x#y#theme%... as the game stores them. Level 3 needs 30 experience: each state stays at 29,
// so that the first copy bought raises the level.
const ShopState kStates[] = {
    // Eight fish fill theme 1 (17 experience); the one-per-player decoration kind 12 is placed (4).
    {"full",
     {{"AquariumTheme", 1}, {"CoinCount", 5000}, {"DecoAdditionalEXP", 8}},
     {{"AquariumFIsh", "1!1@3#0#1^1!2@3#0#1^1!3@3#0#1^2!1@3#0#1^2!2@3#0#1^2!3@3#0#1^4!2@3#0#1^7!2@3#0#1"},
      {"AquariumDeco", "12!1@0@300#120#1%2@0@%3@0@"}}},
    // No clears: locked fish and decorations, some of them for one other theme; no event coins. Two fish placed
    // (4 experience).
    {"locked",
     {{"AquariumTheme", 1}, {"CoinCount", 5000}, {"DecoAdditionalEXP", 25}, {"event_coin", 0}},
     {{"AquariumFIsh", "1!2@3#0#1^2!2@3#0#1"}}},
    // Clears enough for the word event's tab, with no letters and no fixed-term or event coins. No creature yet.
    {"word",
     {{"AquariumTheme", 1},
      {"CoinCount", 5000},
      {"DecoAdditionalEXP", 29},
      {"event_coin", 0},
      {"FixedTermEventCoin", 0}},
     {{"GameClearData", "0@12@0@0@0!1@6@0@0@0!2@4@0@0@0"}}},
};

}  // namespace

std::span<const ShopState> shopStates() { return kStates; }

const ShopState* findShopState(int n) {
    if (n < 1 || size_t(n) > std::size(kStates)) return nullptr;
    return &kStates[n - 1];
}

}  // namespace soak
