// The stored text of the clear table: reading it (with its completion) and writing it.
#pragma once

#include <string>
#include <string_view>

#include "data/records/owned_list.h"
#include "data/records/user_records.h"

namespace lumareef {

inline constexpr int kClearTableKinds = 18;  // puzzle kinds 0..17

// Items cut at "!", fields at "@" (runs of separators count as one), read as game, clear count, trial
// clear count, opened for trial, opened with coins; records kept in text order, duplicates included.
// An item of separators only is skipped. One that is not exactly five whole decimal numbers in range is
// logged once: without a usable game (0..17) it is dropped, otherwise a missing, non-numeric or negative
// count reads 0 and a missing or non-numeric flag false; any other flag value is true.
OwnedList<tagGAME_CLEAR_DATA> parseClearTable(std::string_view text);

// Appends an empty record for every kind 0..17 that has none, in kind order.
void completeClearTable(OwnedList<tagGAME_CLEAR_DATA>& records);

// "%d@%d@%d@%d@%d" per record, joined by "!"; "" for no records.
std::string formatClearTable(const OwnedList<tagGAME_CLEAR_DATA>& records);

}  // namespace lumareef
