// The new-day rule of the daily gifts, in 64-bit arithmetic so that no pair of stored times can overflow it.
#include "data/new_day_rule.h"

#include "engine/clock.h"

namespace lumareef {

int localDayOfMonth(int32_t time) { return eng::localTime(time).day; }

bool isNewDay(int32_t storedTime, int32_t storedDay, int32_t now) {
    if (storedTime >= now) return false;
    if (storedDay != localDayOfMonth(now)) return true;
    return int64_t(now) - int64_t(storedTime) >= kSecondsPerDay;
}

bool isCoinGiftDay(int32_t storedTime, int32_t storedDay, int32_t now) {
    return storedTime < now && storedDay != localDayOfMonth(now);
}

}  // namespace lumareef
