// Ownership tests and copy counts over the cells of the fish and decoration records.
#include "data/aquarium_ownership.h"

#include <algorithm>

#include "data/saturating_count.h"

namespace lumareef {

namespace {
// Only a change in this number carries meaning: readers compare it with the value they saw last.
uint64_t g_ownershipVersion = 0;
}  // namespace

uint64_t ownershipVersion() { return g_ownershipVersion; }

void noteOwnershipChange() { ++g_ownershipVersion; }

int32_t stockRoom(size_t placed) {
    // With 3 copies placed the room is 999,999,997; at the limit or beyond it is 0. The count is
    // capped before the cast so that a huge size_t cannot turn negative.
    return int32_t(std::max<int64_t>(kMaxCellCopies - int64_t(std::min<size_t>(placed, size_t(kMaxCellCopies))), 0));
}

int32_t addedStock(int32_t stock, int64_t delta, size_t placed) {
    // Stock 5, delta 10 and a room of 8 give 8; with a stock of 9 the result stays 9. A delta of 0
    // or less skips the room and may take the stock below 0.
    const int32_t sum = saturatingAdd(stock, delta);
    // An addition never lowers a stock that is already above the room.
    return delta > 0 ? std::max(stock, std::min(sum, stockRoom(placed))) : sum;
}

tagAQUARIUMFISHCELL* fishCell(tagAQUARIUMFISHDATA& fish, int colour, int size) {
    if (colour < 1 || colour > 3 || size < 1 || size > 3) return nullptr;
    // Cells lie in rows of three colours per size: size 2 with colour 3 is index 5.
    return &fish.arrCell[size_t((size - 1) * 3 + (colour - 1))];
}

tagAQUARIUMDECOCELL* decoCell(tagAQUARIUMDECODATA& deco, int colour) {
    if (colour < 1 || colour > 3) return nullptr;
    return &deco.arrCell[size_t(colour - 1)];
}

// A placed copy counts as owned even when the stock is 0 or negative.
bool isOwned(const tagAQUARIUMFISHCELL& cell) { return cell.nCount > 0 || !cell.vecAquariumIn.empty(); }

bool isOwned(const tagAQUARIUMDECOCELL& cell) { return cell.nCount > 0 || !cell.vecObject.empty(); }

bool isOwned(const tagAQUARIUMFISHDATA& fish) {
    return std::any_of(fish.arrCell.begin(), fish.arrCell.end(), [](const auto& cell) { return isOwned(cell); });
}

bool isOwned(const tagAQUARIUMDECODATA& deco) {
    return std::any_of(deco.arrCell.begin(), deco.arrCell.end(), [](const auto& cell) { return isOwned(cell); });
}

int64_t copyCount(const tagAQUARIUMFISHDATA& fish, bool clampStock) {
    int64_t copies = 0;
    // A cell with stock -2 and 3 placed copies adds 1, or 3 when clamped.
    for (const tagAQUARIUMFISHCELL& cell : fish.arrCell)
        copies += (clampStock ? std::max(cell.nCount, 0) : cell.nCount) + int64_t(cell.vecAquariumIn.size());
    return copies;
}

int64_t copyCount(const tagAQUARIUMDECODATA& deco) {
    int64_t copies = 0;
    // Negative stock is not clamped here, so it lowers the total.
    for (const tagAQUARIUMDECOCELL& cell : deco.arrCell) copies += cell.nCount + int64_t(cell.vecObject.size());
    return copies;
}

}  // namespace lumareef
