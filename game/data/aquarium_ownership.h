// What the player owns of a fish or decoration kind: the cell of a variant, owned tests and copy counts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/aquarium_enums.h"
#include "data/records/aquarium_records.h"

namespace lumareef {

// The cell of that colour and size; null outside 1 to 3.
tagAQUARIUMFISHCELL* fishCell(tagAQUARIUMFISHDATA& fish, int colour, int size);
tagAQUARIUMDECOCELL* decoCell(tagAQUARIUMDECODATA& deco, int colour);

// Any cell with stock above 0 or a placed copy.
bool isOwned(const tagAQUARIUMFISHCELL& cell);
bool isOwned(const tagAQUARIUMDECOCELL& cell);
bool isOwned(const tagAQUARIUMFISHDATA& fish);
bool isOwned(const tagAQUARIUMDECODATA& deco);

// Stock plus placed copies over every cell; with `clampStock` a negative stock counts 0.
int64_t copyCount(const tagAQUARIUMFISHDATA& fish, bool clampStock = false);
int64_t copyCount(const tagAQUARIUMDECODATA& deco);

// The most copies (stock plus placed) one cell holds: far beyond what play can reach, and far enough below the
// int limit that adding a copy to a stock can never wrap it.
inline constexpr int64_t kMaxCellCopies = 1'000'000'000;

// The most stock a cell with `placed` copies out may hold.
int32_t stockRoom(size_t placed);

// stock + delta held to the int range; an addition also stops at stockRoom(placed) (or the stock, if above it).
int32_t addedStock(int32_t stock, int64_t delta, size_t placed);

// A counter that moves with every change to what the player owns: stock, placements, or the records themselves
// (a table read or dropped). Sums over the records (experience) are kept until it moves, so every writer of a
// cell's stock or copies calls noteOwnershipChange.
uint64_t ownershipVersion();
void noteOwnershipChange();

}  // namespace lumareef
