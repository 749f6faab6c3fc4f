// The daily-mission countdown: its text and the seconds left of today.
#include <gtest/gtest.h>

#include <string>

#include "engine/clock.h"
#include "play/daily_mission_countdown.h"

namespace {

TEST(DailyMissionCountdown, ShowsHoursMinutesAndSecondsThenSecondsThenNothing) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions of a second are dropped, so 3599.5 shows 59:59 and 0.9 counts as zero. Below one
    // whole second the prefix goes too, leaving an empty text. A full day reads 24:00:00 and does
    // not wrap to 00.
    const Case cases[] = {
        {3661.f, "Ends in 01:01:01"}, {3600.f, "Ends in 01:00:00"}, {86400.f, "Ends in 24:00:00"},
        {3599.5f, "Ends in 00:59:59"}, {60.f, "Ends in 00:01:00"}, {59.f, "Ends in 00:00:59"},
        {1.f, "Ends in 00:00:01"}, {0.9f, ""}, {0.f, ""}, {-4.f, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(lumareef::missionCountdownText("Ends in ", c.seconds), c.text) << c.seconds;
    // The prefix is a language text: its own placeholders stay as they are.
    EXPECT_EQ(lumareef::missionCountdownText("%d%s ", 59.f), "%d%s 00:00:59");
}

TEST(DailyMissionCountdown, CountsToTheEndOfTodayOnlyForMissionsMadeToday) {
    // Days are split at local midnight, so the zone is fixed to make the noon below a local noon.
    eng::setTimeZone("UTC0");
    const int64_t noon = 1798459200;  // 2026-12-28 12:00:00 UTC
    struct Case {
        const char* name;
        int64_t made, now;
        float left;
    };
    // At noon 86400 - 43200 = 43200 seconds remain, and noon + 43199 is 23:59:59, which leaves 1.
    // A mission made on another day, earlier or later, gives 0.
    const Case cases[] = {
        {"made this morning, now noon", noon - 3 * 3600, noon, 43200.f},
        {"the last second of the day", noon - 3600, noon + 43199, 1.f},
        {"made yesterday", noon - 86400, noon, 0.f},
        {"made tomorrow (clock turned back)", noon + 86400, noon, 0.f},
    };
    for (const Case& c : cases) EXPECT_EQ(lumareef::missionSecondsLeft(c.made, c.now), c.left) << c.name;
    eng::setTimeZone(nullptr);
}

}  // namespace
