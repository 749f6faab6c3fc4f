// The wall clock and local-time conversion.
#include "engine/clock.h"

#include <climits>
#include <cstdlib>
#include <ctime>

#include "engine/log.h"

namespace eng {

namespace {

// Tells the current time in seconds and converts between such times and calendar fields in the
// process's local time zone. The clock can be fixed, fed by a source function or left to the
// system. Both conversions fill their result here, so they agree on full years and months counted
// from 1.
LocalTime fromTm(const std::tm& t) {
    LocalTime out;
    out.year = t.tm_year + 1900;
    out.month = t.tm_mon + 1;
    out.day = t.tm_mday;
    out.weekday = t.tm_wday;
    out.hour = t.tm_hour;
    out.minute = t.tm_min;
    out.second = t.tm_sec;
    out.yearDay = t.tm_yday;
    out.isDst = t.tm_isdst;
    return out;
}

}  // namespace

Clock& Clock::instance() {
    static Clock* clock = new Clock();
    return *clock;
}

int32_t Clock::now() const {
    // A fixed time wins over a source, and a source over the system clock.
    const int64_t seconds = fixed_ ? fixedNow_ : source_ ? source_() : int64_t(std::time(nullptr));
    // Keeps the low 32 bits, so times past the signed range wrap: 2147483648 becomes -2147483648.
    return int32_t(uint32_t(uint64_t(seconds)));
}

void Clock::setFixedNow(int32_t seconds) {
    fixed_ = true;
    fixedNow_ = seconds;
}

// Added as unsigned numbers, so an overflow wraps instead of being undefined. A running clock is
// frozen at the new time.
void Clock::advance(int32_t seconds) { setFixedNow(int32_t(uint32_t(now()) + uint32_t(seconds))); }

void Clock::setSource(std::function<int64_t()> source) {
    fixed_ = false;
    source_ = std::move(source);
}

void Clock::useSystemClock() { setSource(nullptr); }

LocalTime localTime(int64_t time) {
    const std::time_t t = std::time_t(time);
    std::tm parts{};
    if (localtime_r(&t, &parts) == nullptr) {
        log("### localTime failed for %lld ###", static_cast<long long>(time));
        return {};
    }
    return fromTm(parts);
}

int64_t makeTime(LocalTime& fields) {
    // Below these limits, subtracting 1900 or 1 would overflow an int.
    if (fields.year < INT_MIN + 1900 || fields.month == INT_MIN) {
        log("### makeTime given year %d month %d ###", fields.year, fields.month);
        return -1;
    }
    std::tm parts{};
    parts.tm_year = fields.year - 1900;
    parts.tm_mon = fields.month - 1;
    parts.tm_mday = fields.day;
    parts.tm_hour = fields.hour;
    parts.tm_min = fields.minute;
    parts.tm_sec = fields.second;
    // Lets mktime work out daylight saving time; the caller's isDst, weekday and yearDay are not
    // read.
    parts.tm_isdst = -1;
    // -1 is also a valid time, so success is told by mktime filling in the weekday.
    parts.tm_wday = -1;
    const std::time_t t = std::mktime(&parts);
    if (t == std::time_t(-1) && parts.tm_wday == -1) {
        log("### makeTime cannot represent %d-%d-%d %d:%d:%d ###", fields.year, fields.month, fields.day,
            fields.hour, fields.minute, fields.second);
        return -1;
    }
    // The caller's fields come back normalised: 31 April becomes 1 May, with weekday and yearDay
    // filled in. On failure they are left as they were.
    fields = fromTm(parts);
    return int64_t(t);
}

// Changes the zone for the whole process; null returns to the system's default. The tzset call is
// needed because localtime_r need not reread TZ by itself.
void setTimeZone(const char* tz) {
    if (tz == nullptr) {
        ::unsetenv("TZ");
    } else {
        ::setenv("TZ", tz, 1);
    }
    ::tzset();
}

}  // namespace eng
