// The instants at which a content period's days begin and end, in local time.
#pragma once

#include <cstdint>

namespace lumareef {

// 00:00:00 local time of the date, summer time decided by the zone; -1 when it cannot be represented.
int64_t localDayStart(int year, int month, int day);

// 23:59:59 local time of the date, summer time decided by the zone. When the conversion normalises
// that time (it falls into a summer-time gap), the result is moved by (23 - hour) h, (59 - minute) min
// and (59 - second) s of the normalised reading, so that it reads 23:59:59 again. -1 when it cannot be represented.
int64_t localDayEnd(int year, int month, int day);

}  // namespace lumareef
