// The plain facts the creature shop's rules read, taken from the records and the player's data.
#pragma once

#include "aquarium/popups/creature_shop_lists_rules.h"
#include "aquarium/popups/creature_shop_payment_rules.h"
#include "aquarium/popups/creature_shop_row_rules.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMFISHCELL;
struct tagAQUARIUMDECODATA;

namespace lumareef::creature_shop {

// Only the third colour is sold.
inline constexpr eAQUARIUM_COLOR_KIND kShopFishColour = eAQUARIUM_COLOR_KIND_AD;

Clears playerClears();
Balances playerBalances();
UnlockRule fishUnlock(const tagAQUARIUMFISHDATA& fish);
UnlockRule decoUnlock(const tagAQUARIUMDECODATA& deco);

FishFacts fishFacts(const tagAQUARIUMFISHDATA& fish);
DecoFacts decoFacts(const tagAQUARIUMDECODATA& deco);
// Cell (3, size); null for a record that lacks it.
tagAQUARIUMFISHCELL* shopFishCell(tagAQUARIUMFISHDATA& fish, int size);
const tagAQUARIUMFISHCELL* shopFishCell(const tagAQUARIUMFISHDATA& fish, int size);
Cell fishCell(const tagAQUARIUMFISHCELL* cell);
FishRow fishRow(const tagAQUARIUMFISHDATA& fish);
DecoRow decoRow(const tagAQUARIUMDECODATA& deco, int currentTheme);

// Every fish and decoration record, as the lists read them.
std::vector<FishFacts> allFishFacts();
std::vector<DecoFacts> allDecoFacts();

}  // namespace lumareef::creature_shop
