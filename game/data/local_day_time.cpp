// Day starts and ends of content periods in local time.
#include "data/local_day_time.h"

#include "engine/clock.h"

namespace lumareef {

namespace {

eng::LocalTime localFields(int year, int month, int day, int hour, int minute, int second) {
    eng::LocalTime fields;
    fields.year = year;
    fields.month = month;
    fields.day = day;
    fields.hour = hour;
    fields.minute = minute;
    fields.second = second;
    return fields;
}

}  // namespace

int64_t localDayStart(int year, int month, int day) {
    eng::LocalTime fields = localFields(year, month, day, 0, 0, 0);
    return eng::makeTime(fields);
}

int64_t localDayEnd(int year, int month, int day) {
    eng::LocalTime fields = localFields(year, month, day, 23, 59, 59);
    const int64_t end = eng::makeTime(fields);
    if (end == -1) return -1;
    if (fields.hour == 23 && fields.minute == 59 && fields.second == 59) return end;
    // 23:59:59 falls in a summer-time gap, so that day has no such second. Adding the
    // difference of the clock readings would overshoot into the next day; take the day's
    // last second instead: the last instant whose local date is still the (normalised) date.
    eng::LocalTime noon = localFields(year, month, day, 12, 0, 0);
    if (eng::makeTime(noon) == -1) return end;
    const auto dateKey = [](const eng::LocalTime& t) { return t.year * 10000 + t.month * 100 + t.day; };
    const int lastDate = dateKey(noon);
    int64_t lo = end - 2 * 86400;  // still on or before the date
    int64_t hi = end + 2 * 86400;  // after it
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        (dateKey(eng::localTime(mid)) <= lastDate ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace lumareef
