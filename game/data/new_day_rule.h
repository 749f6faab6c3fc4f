// When a start of the game counts as a new day for the daily gifts, against what the last start stored.
#pragma once

#include <cstdint>

namespace lumareef {

inline constexpr int64_t kSecondsPerDay = 86400;

// The local day of the month (1..31) of a time.
int localDayOfMonth(int32_t time);

// Never when the stored time is not earlier than now (the clock was set back). Otherwise when the local
// day of the month of now differs from `storedDay`, or when a whole day has passed since the stored
// time, so that a return on the same day of a later month still counts.
bool isNewDay(int32_t storedTime, int32_t storedDay, int32_t now);

// The daily coin gift compares the day of the month only: never when the stored time is not earlier than now,
// otherwise when the local day of the month of now differs from `storedDay`. A return on the same day of a
// later month finds it taken.
bool isCoinGiftDay(int32_t storedTime, int32_t storedDay, int32_t now);

}  // namespace lumareef
