// Cell-index lists of the stage files as board points, and the grid-width guard every such list needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/owned_list.h"
#include "data/table_loader.h"
#include "engine/types.h"

namespace lumareef {

// Stage files are stored enciphered.
inline constexpr TableLoadOptions kStageFileOptions{.enciphered = true};

// The first record of `table` whose `key` equals `value`, or null: tables may hold duplicates.
template <class T>
T* firstRecordWith(const OwnedList<T>& table, int32_t T::*key, int32_t value) {
    for (const auto& record : table)
        if ((*record).*key == value) return record.get();
    return nullptr;
}

// A puzzle palette's colour for a colour index that wraps around the palette: the remainder by the palette's
// size, white when that remainder is negative (so -N still gives the first colour).
template <size_t N>
eng::Color3B wrappedPaletteColour(const eng::Color3B (&palette)[N], int index) {
    const int r = index % int(N);
    return r < 0 ? eng::Color3B::white() : palette[r];
}

// The cell indices of `text`, cut at `separator`, as points on a grid `width` wide (width >= 1).
// With skipNegative, indices below 0 are left out. Null gives none.
std::vector<eng::Vec2> cutCellPoints(const char* text, char separator, int width, bool skipNegative = false);
inline std::vector<eng::Vec2> cutCellPoints(const std::string& text, char separator, int width,
                                            bool skipNegative = false) {
    return cutCellPoints(text.c_str(), separator, width, skipNegative);
}

// Whether a record's grid width can place cell indices. A width below 1 would divide by zero, so the
// record is skipped: logs "### <file> <key> <value>: width <w>, record skipped ###" and answers false.
bool usableStageWidth(std::string_view file, const char* key, int value, int width);

// A number truncated toward zero and held to the 32-bit range; NaN gives 0.
int32_t truncatedInt(double value);

}  // namespace lumareef
