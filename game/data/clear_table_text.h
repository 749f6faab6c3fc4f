// The stored text of the clear table: reading it (with its completion) and writing it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/records/owned_list.h"
#include "data/records/user_records.h"

namespace lumareef {

inline constexpr int kClearTableKinds = 18;  // puzzle kinds 0..17

// Items cut at "!", fields at "@" (runs of separators count as one), read as game, clear count, trial
// clear count, opened for trial, opened with coins; records kept in text order, duplicates included.
// Each field is read as atoi reads it (leading blanks and sign, the digits up to the first other
// character, 0 without digits; held to 32 bits), so a damaged item keeps what it holds: "12x" is 12.
// An item of separators only is skipped. One that is not exactly five whole decimal numbers in range is
// logged once: a game outside 0..17 is kept as read, a negative count reads 0, a missing field 0 and a
// flag is true for any value but 0. `kindItems`, when given, gets how many items
// named one of the eighteen kinds with digits (the others read kind 0 from a field without any).
OwnedList<tagGAME_CLEAR_DATA> parseClearTable(std::string_view text, size_t* kindItems = nullptr);

// Appends an empty record for every kind 0..17 that has none, in kind order.
void completeClearTable(OwnedList<tagGAME_CLEAR_DATA>& records);

// "%d@%d@%d@%d@%d" per record, joined by "!"; "" for no records.
std::string formatClearTable(const OwnedList<tagGAME_CLEAR_DATA>& records);

}  // namespace lumareef
