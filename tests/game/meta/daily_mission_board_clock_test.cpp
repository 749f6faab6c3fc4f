// The mission boards' countdown on an injected clock and zone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/clock.h"
#include "meta/daily_mission_board_clock.h"

namespace {

namespace board = lumareef::mission_board;
using board::BoardKind;

// A POSIX zone rule: one hour ahead of UTC in winter, two in summer, changing on the last Sunday
// of March (at 02:00 by default) and on the last Sunday of October at 03:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// The destructor runs at the end of each loop turn, so a case's zone does not reach the next case.
struct ZoneGuard {
    explicit ZoneGuard(const char* zone) { eng::setTimeZone(zone); }
    ~ZoneGuard() { eng::setTimeZone(nullptr); }
};

TEST(DailyMissionBoardClock, SecondsToMidnightByBoardAndDay) {
    struct Case {
        const char* name;
        const char* zone;
        BoardKind kind;
        int64_t made, now;
        float left;
    };
    // Each `now` is a fixed instant in UTC seconds; which local day and hour it falls on depends
    // on the case's zone.
    const int64_t noonUtc = 1798459200;       // 2026-12-28 12:00:00 UTC
    const int64_t springCet = 1774742400;     // 2026-03-29 01:00 CET, the day has 23 hours
    const int64_t autumnCest = 1792882800;    // 2026-10-25 01:00 CEST, the day has 25 hours
    const int64_t lateCet = 1798498770;       // 2026-12-28 23:59:30 CET
    // A Day board has time left only if it was made on the same local day as `now`; made 0 is a
    // day in 1970 and so gives 0. A Start board ignores `made`. On the change days the next
    // midnight is 22 or 24 hours after 01:00, where 86400 minus the time of day would give 23 both
    // times.
    const Case cases[] = {
        {"made this morning", "UTC0", BoardKind::Day, noonUtc - 3 * 3600, noonUtc, 43200.f},
        {"made yesterday", "UTC0", BoardKind::Day, noonUtc - 86400, noonUtc, 0.f},
        {"never made", "UTC0", BoardKind::Day, 0, noonUtc, 0.f},
        {"the preview ignores the stored day", "UTC0", BoardKind::Start, noonUtc - 86400, noonUtc, 43200.f},
        {"the preview of a board never made", "UTC0", BoardKind::Start, 0, noonUtc, 43200.f},
        {"half a minute before midnight", kCentralEurope, BoardKind::Start, 0, lateCet, 30.f},
        {"made yesterday in the zone's terms", kCentralEurope, BoardKind::Day, lateCet - 86400, lateCet, 0.f},
        {"the day the clocks go forward", kCentralEurope, BoardKind::Day, springCet, springCet, 22.f * 3600.f},
        {"the day the clocks go back", kCentralEurope, BoardKind::Day, autumnCest, autumnCest, 24.f * 3600.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard must stand before the call below, which works out midnight in the zone set at
        // that moment.
        const ZoneGuard zone(c.zone);
        // Exact comparison is fine: whole seconds up to 86400 fit a float without rounding.
        EXPECT_EQ(board::boardSecondsLeft(c.kind, c.made, c.now), c.left);
    }
}

TEST(DailyMissionBoardClock, CountdownFramesReadTheTimeLeftAndCloseAtZero) {
    struct Case {
        const char* name;
        float left, dt;
        bool close;
        std::string text;
        float after;
    };
    // A frame that starts at or below zero closes and leaves the time as it was, so -0.2 stays
    // -0.2. Otherwise dt comes off first and the text shows whole seconds: 3570.5 - 0.5 = 3570
    // reads 00:59:30. With less than a second left the text is empty, but the board stays open.
    const Case cases[] = {
        {"59 min 30 s left", 3570.5f, 0.5f, false, "Ends 00:59:30", 3570.f},
        {"hours left", 43200.f, 0.f, false, "Ends 12:00:00", 43200.f},
        {"half a minute", 30.f, 0.f, false, "Ends 00:00:30", 30.f},
        {"a fraction of a second", 0.5f, 0.1f, false, "", 0.4f},
        {"zero at the start of the frame", 0.f, 0.1f, true, "", 0.f},
        {"below zero", -0.2f, 0.1f, true, "", -0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const board::CountdownFrame frame = board::countdownFrame(c.left, c.dt, "Ends ");
        EXPECT_EQ(frame.close, c.close);
        EXPECT_EQ(frame.text, c.text);
        EXPECT_FLOAT_EQ(frame.secondsLeft, c.after);
    }
}

}  // namespace
