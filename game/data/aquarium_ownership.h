// What the player owns of a fish or decoration kind: the cell of a variant, owned tests and copy counts.
#pragma once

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

// A counter that moves with every change to what the player owns: stock, placements, or the records themselves
// (a table read or dropped). Sums over the records (experience) are kept until it moves, so every writer of a
// cell's stock or copies calls noteOwnershipChange.
uint64_t ownershipVersion();
void noteOwnershipChange();

}  // namespace lumareef
