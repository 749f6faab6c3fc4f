// The wall clock (injectable for tests) and local-time conversion in the process's time zone.
#pragma once

#include <cstdint>
#include <functional>

namespace eng {

class Clock {
public:
    static Clock& instance();

    // Seconds since the epoch, cut to 32 bits as the game stores them.
    int32_t now() const;

    // A fixed time that moves only by advance(); advance() on the system clock fixes it first.
    void setFixedNow(int32_t seconds);
    void advance(int32_t seconds);
    // Any source of seconds since the epoch.
    void setSource(std::function<int64_t()> source);
    void useSystemClock();
    // The system clock, nothing fixed.
    void reset() { *this = Clock(); }

private:
    Clock() = default;
    std::function<int64_t()> source_;  // empty: the system clock
    bool fixed_ = false;
    int64_t fixedNow_ = 0;
};

// A broken-down local time. month is 1-12, weekday 0 = Sunday, yearDay 0 = 1 January,
// isDst > 0 in summer time, 0 outside it, < 0 when unknown.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int weekday = 4;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int yearDay = 0;
    int isDst = 0;
    bool operator==(const LocalTime&) const = default;
};

LocalTime localTime(int64_t time);

// The time of a local date, leaving summer time to the zone's rules (as mktime with isDst
// unknown). Out-of-range fields carry over (month 13 is January of the next year) and the
// normalised date is written back to `fields`. Returns -1 and leaves `fields` alone on failure.
int64_t makeTime(LocalTime& fields);

// Sets TZ (a zone name or a POSIX rule such as "EST5EDT,M3.2.0,M11.1.0"); null unsets it.
void setTimeZone(const char* tz);

}  // namespace eng
