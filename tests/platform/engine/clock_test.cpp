// Tests of the injectable clock and of local-time breakdown and normalisation.
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>

namespace eng {
namespace {

constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";  // summer time from the second Sunday of March
constexpr const char* kSeoul = "KST-9";

LocalTime date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

int64_t timeOf(LocalTime fields) { return makeTime(fields); }

TEST(Clock, FixedTimeMovesOnlyWhenAdvanced) {
    Clock& clock = Clock::instance();
    clock.setFixedNow(1700000000);
    EXPECT_EQ(clock.now(), 1700000000);
    clock.advance(86400);
    EXPECT_EQ(clock.now(), 1700086400);
    clock.advance(-1);
    EXPECT_EQ(clock.now(), 1700086399);
}

TEST(Clock, SourceSecondsAreCutTo32Bits) {
    Clock& clock = Clock::instance();
    int64_t seconds = 0;
    clock.setSource([&] { return seconds; });
    seconds = 1234;
    EXPECT_EQ(clock.now(), 1234);
    seconds = int64_t(INT32_MAX) + 1;  // 2038-01-19 03:14:08 UTC
    EXPECT_EQ(clock.now(), INT32_MIN);
    seconds = (int64_t(1) << 32) + 5;
    EXPECT_EQ(clock.now(), 5);

    clock.setFixedNow(INT32_MAX);
    clock.advance(1);
    EXPECT_EQ(clock.now(), INT32_MIN);
}

TEST(Clock, SystemClockIsTheDefaultAndCanBeRestored) {
    Clock& clock = Clock::instance();
    const int32_t before = int32_t(std::time(nullptr));
    EXPECT_GE(clock.now(), before);
    clock.setFixedNow(5);
    clock.useSystemClock();
    EXPECT_GE(clock.now(), before);
}

TEST(LocalTime, BreaksDownInTheProcessTimeZone) {
    const int64_t t = 1709982000;  // 2024-03-09 11:00:00 UTC, a Saturday
    setTimeZone("UTC0");
    EXPECT_EQ(localTime(t), (LocalTime{2024, 3, 9, 6, 11, 0, 0, 68, 0}));
    setTimeZone(kSeoul);
    EXPECT_EQ(localTime(t), (LocalTime{2024, 3, 9, 6, 20, 0, 0, 68, 0}));
    setTimeZone(kNewYork);
    EXPECT_EQ(localTime(t), (LocalTime{2024, 3, 9, 6, 6, 0, 0, 68, 0}));
}

TEST(LocalTime, NormalisesOverflowingFields) {
    setTimeZone("UTC0");
    struct Case {
        LocalTime given;
        LocalTime normalised;
    };
    const Case cases[] = {
        {date(2023, 13, 1), {2024, 1, 1, 1, 0, 0, 0, 0, 0}},
        {date(2024, 0, 15), {2023, 12, 15, 5, 0, 0, 0, 348, 0}},
        {date(2024, 1, 32), {2024, 2, 1, 4, 0, 0, 0, 31, 0}},
        {date(2024, 2, 29), {2024, 2, 29, 4, 0, 0, 0, 59, 0}},  // leap day
        {date(2023, 2, 29), {2023, 3, 1, 3, 0, 0, 0, 59, 0}},
        {date(2024, 3, 0), {2024, 2, 29, 4, 0, 0, 0, 59, 0}},
        {date(2100, 2, 29), {2100, 3, 1, 1, 0, 0, 0, 59, 0}},   // not a leap year
        {date(2024, 12, 31, 23, 59, 60), {2025, 1, 1, 3, 0, 0, 0, 0, 0}},
        {date(2024, 6, 1, -1, 0, 0), {2024, 5, 31, 5, 23, 0, 0, 151, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.year << "-" << c.given.month << "-" << c.given.day);
        LocalTime fields = c.given;
        const int64_t t = makeTime(fields);
        EXPECT_EQ(fields, c.normalised);
        EXPECT_EQ(localTime(t), c.normalised);
    }
}

// Past January 2038 a 32-bit time_t wraps: times are 64-bit on every processor.
TEST(LocalTime, TimesAfter2038BreakDownAndBuildBack) {
    setTimeZone("UTC0");
    const int64_t t = 2240611200;  // 2041-01-01 00:00:00 UTC, a Tuesday
    const LocalTime fields{2041, 1, 1, 2, 0, 0, 0, 0, 0};
    EXPECT_EQ(localTime(t), fields);
    LocalTime built = date(2041, 1, 1);
    EXPECT_EQ(makeTime(built), t);
    EXPECT_EQ(built, fields);
}

TEST(LocalTime, SpringForwardDayHas23Hours) {
    setTimeZone(kNewYork);
    const int64_t start = timeOf(date(2024, 3, 10));
    const int64_t next = timeOf(date(2024, 3, 11));
    EXPECT_EQ(next - start, 23 * 3600);
    EXPECT_EQ(timeOf(date(2024, 11, 4)) - timeOf(date(2024, 11, 3)), 25 * 3600);

    // The last second of the short day is in summer time and one second before midnight.
    LocalTime last = date(2024, 3, 10, 23, 59, 59);
    const int64_t t = makeTime(last);
    EXPECT_EQ(t, next - 1);
    EXPECT_EQ(last, (LocalTime{2024, 3, 10, 0, 23, 59, 59, 69, 1}));
    EXPECT_EQ(localTime(start).isDst, 0);

    // 02:30 does not exist that day: whatever the system picks is written back consistently.
    LocalTime missing = date(2024, 3, 10, 2, 30, 0);
    const int64_t shifted = makeTime(missing);
    EXPECT_EQ(missing, localTime(shifted));
    EXPECT_NE(missing.hour, 2);
}

TEST(LocalTime, DayArithmeticAcrossTheChangeUsesLocalMidnight) {
    setTimeZone(kNewYork);
    LocalTime day = date(2024, 3, 9, 23, 59, 59);
    makeTime(day);
    day.day += 1;  // the next day's 23:59:59, found by carrying the day field
    const int64_t t = makeTime(day);
    EXPECT_EQ(day, (LocalTime{2024, 3, 10, 0, 23, 59, 59, 69, 1}));
    EXPECT_EQ(t, timeOf(date(2024, 3, 11)) - 1);
}

TEST(LocalTime, MonthDayCarryKeepsTheSummerTimeOfTheResult) {
    setTimeZone(kNewYork);
    // 2024-02-40 is 2024-03-11, already in summer time: noon there, not 13:00 or 11:00.
    LocalTime fields = date(2024, 2, 40, 12, 0, 0);
    const int64_t t = makeTime(fields);
    EXPECT_EQ(fields, (LocalTime{2024, 3, 11, 1, 12, 0, 0, 70, 1}));
    EXPECT_EQ(t, 1710172800);  // 16:00 UTC
}

}  // namespace
}  // namespace eng
