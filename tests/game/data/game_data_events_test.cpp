// Tests of GameData's table of running timed events (data/event.csv) under a fixed clock and time zone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "engine/clock.h"
#include "support/world.h"

namespace {

// The column order must match the order in which row() joins its values. Each date fills three
// columns, so two date arguments cover the first six.
const char kHeader[] =
    "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,FolderName,"
    "eventwordkind\r\n";
// POSIX zone rule: five hours behind UTC in winter, four in summer. Summer time runs from the
// second Sunday of March to the first Sunday of November, which in 2026 are March 8 and November
// 1.
const char kEastern[] = "EST5EDT,M3.2.0,M11.1.0";

// One event row; dates as "y,m,d".
std::string row(const char* startDate, const char* endDate, int index, int eventkind = 1, int skin = 3,
                int title = 900, const char* folder = "fx", int wordKind = 0) {
    // The dates bring their own commas. The folder goes in unquoted, so a comma in it would push
    // the word kind into a wrong column.
    return std::string(startDate) + "," + endDate + "," + std::to_string(skin) + "," + std::to_string(eventkind) +
           "," + std::to_string(index) + "," + std::to_string(title) + "," + folder + "," +
           std::to_string(wordKind) + "\r\n";
}

// The events a fresh instance keeps from `rows` at `now`.
const lumareef::OwnedList<tagEVENTINFO>& readAt(const testkit::World& world, int32_t now, const std::string& rows) {
    // File and clock are both set before the new instance exists, so it sees them whether it reads
    // at creation or on first request. The result is a reference, not a copy: finish with it
    // before the next call destroys that instance.
    world.writeContent("data/event.csv", kHeader + rows);
    eng::Clock::instance().setFixedNow(now);
    GameData::fnClassDestroy();
    return GameData::getShareGameData()->fnGetEventInfoList();
}

// Keeps the list's order, so comparing the result checks which events were kept and also their
// sequence.
std::vector<int32_t> indexes(const lumareef::OwnedList<tagEVENTINFO>& events) {
    std::vector<int32_t> out;
    for (const auto& event : events) out.push_back(event->index);
    return out;
}

}  // namespace

TEST(GameDataEvents, RowsAreKeptOnlyWhileTheirPeriodHoldsInUtc) {
    testkit::World world;  // 2026-01-05 12:00:00 UTC
    // With the clock at noon on January 5, rows 1 and 4 miss by one day on either side, while rows
    // 2 and 3 touch today with their last and first day.
    const std::string rows = row("2025,12,20", "2026,1,4", 1) +            // over yesterday
                             row("2026,1,1", "2026,1,5", 2, 2, 4, 901, "winter", 7) +  // ends today
                             row("2026,1,5", "2026,1,9", 3, 1, 1, 902, "-1") +      // starts today
                             row("2026,1,6", "2026,1,9", 4);                         // starts tomorrow
    const auto& events = readAt(world, testkit::kDefaultNow, rows);

    ASSERT_EQ(indexes(events), (std::vector<int32_t>{2, 3}));
    const tagEVENTINFO& endsToday = *events[0];
    // Both ends of the period are whole seconds inside it: five days from January 1 are 432000
    // seconds, and 1767225600 + 432000 - 1 gives the end below.
    EXPECT_EQ(endsToday.start, 1767225600);  // 2026-01-01 00:00:00 UTC
    EXPECT_EQ(endsToday.end, 1767657599);    // 2026-01-05 23:59:59 UTC
    // Row 2 uses a different value in each of these columns, so a reader that mixes up two columns
    // fails here.
    EXPECT_EQ(endsToday.EventSkin, 4);
    EXPECT_EQ(endsToday.eventkind, 2);
    EXPECT_EQ(endsToday.TitleIndex, 901);
    EXPECT_EQ(endsToday.FolderName, "winter");
    EXPECT_EQ(endsToday.eventwordkind, 7);
    EXPECT_EQ(events[1]->start, 1767571200);  // 2026-01-05 00:00:00 UTC
    EXPECT_EQ(events[1]->FolderName, "");     // "-1" is no text
}

TEST(GameDataEvents, PeriodsRunFromLocalMidnightToLocal235959AcrossSummerTime) {
    struct Case {
        const char* name;
        const char* zone;
        int32_t now;
        const char* startDate;
        const char* endDate;
        bool kept;
        int64_t start;
        int64_t end;
    };
    // The period includes its start but not its end: the spring-forward case is kept with the
    // clock exactly on its start, while the 23:59:59 case is dropped with the clock exactly on its
    // end. Each limit needs the offset of its own date, not that of the clock. An event read in
    // winter and ending on March 8 ends at 1773028799; the winter offset would put that 3600
    // seconds later. The short day spans 82800 seconds and the long one 90000.
    const Case cases[] = {
        {"ends today, local evening after UTC midnight", kEastern, 1767673800, "2026,1,1", "2026,1,5", true,
         1767243600, 1767675599},
        {"ends today, its last second", kEastern, 1767675598, "2026,1,1", "2026,1,5", true, 1767243600, 1767675599},
        {"ends today, gone from 23:59:59 on", kEastern, 1767675599, "2026,1,1", "2026,1,5", false, 0, 0},
        {"read in winter, ends on the spring-forward day", kEastern, 1772384400, "2026,2,1", "2026,3,8", true,
         1769922000, 1773028799},
        {"the 23-hour spring-forward day", kEastern, 1772946000, "2026,3,8", "2026,3,8", true, 1772946000,
         1773028799},
        {"read in summer, ends on the fall-back day", kEastern, 1782921600, "2026,6,1", "2026,11,1", true,
         1780286400, 1793595599},
        {"the 25-hour fall-back day", kEastern, 1793505600, "2026,11,1", "2026,11,1", true, 1793505600,
         1793595599},
        {"starts at the next local midnight", kEastern, 1772945999, "2026,3,8", "2026,3,10", false, 0, 0},
        // Summer time starting at 23:30 leaves no 23:59:59 on that day: the event ends with the day's
        // last second, 23:29:59, not a day later.
        {"end in a summer-time gap", "XST5XDT,M3.2.0/23:30,M11.1.0", 1772712000, "2026,3,1", "2026,3,8", true,
         1772341200, 1773030599},
    };
    testkit::World world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the read, because the row's dates become seconds under the zone in
        // force at that time.
        eng::setTimeZone(c.zone);
        const auto& events = readAt(world, c.now, row(c.startDate, c.endDate, 1));
        // A fatal check, since the lines below index the first event and would run past an empty
        // list.
        ASSERT_EQ(events.size(), c.kept ? 1u : 0u);
        // Dropped events have no limits to compare; the zeros in their cases are only fillers.
        if (!c.kept) continue;
        EXPECT_EQ(events[0]->start, c.start);
        EXPECT_EQ(events[0]->end, c.end);
        // The end is the last second of the end date: one second later is the next day.
        const eng::LocalTime end = eng::localTime(events[0]->end);
        const eng::LocalTime next = eng::localTime(events[0]->end + 1);
        // In the gap case the clock jumps from 23:29:59 to 00:30 on March 9, so this holds there
        // too, although the next day does not begin at midnight.
        EXPECT_NE(end.day, next.day);
    }
}

TEST(GameDataEvents, ListIsReadOncePerInstance) {
    testkit::World world;
    eng::setTimeZone(kEastern);
    const auto& events = readAt(world, 1767673800, row("2026,1,1", "2026,1,5", 1));  // 2026-01-05 23:30 EST
    ASSERT_EQ(events.size(), 1u);

    // Past the end, and a new row that has begun: the running instance sees neither.
    eng::Clock::instance().advance(3600);
    // The clock now stands at 00:30 on January 6, Eastern time. Event 1 has ended and event 2 has
    // begun, so a fresh read would give 2 and the held list still gives 1.
    world.writeContent("data/event.csv", std::string(kHeader) + row("2026,1,6", "2026,1,9", 2));
    EXPECT_EQ(indexes(GameData::getShareGameData()->fnGetEventInfoList()), std::vector<int32_t>{1});

    GameData::fnClassDestroy();
    EXPECT_EQ(indexes(GameData::getShareGameData()->fnGetEventInfoList()), std::vector<int32_t>{2});

    // Dropping the list does not cause a new read: event 2 is still running and in the file, yet
    // the same instance then reports no events.
    GameData::getShareGameData()->fnEventDataDestroy();
    EXPECT_TRUE(GameData::getShareGameData()->fnGetEventInfoList().empty());
}

TEST(GameDataEvents, OnlyTheFirstRunningWordEventGetsItsLetters) {
    // Letter sets 1 and 2; every running word event below uses set 1 or 2, so a letter list shows who read it.
    const std::string letters =
        "eventwordkind,percent1,percent2,percent3,R,G,B,spell\r\n"
        "1,10,0,0,255,0,0,A\r\n"
        "2,10,0,0,0,255,0,X\r\n"
        "1,0,5,0,0,0,255,B\r\n";
    const std::string order =
        "eventwordkind,index,alphabet\r\n"
        "1,1,B\r\n"
        "2,1,X\r\n"
        "1,2,A\r\n";
    struct Case {
        const char* name;
        std::string rows;
        // An empty inner list is a kept event without letters, so {{}} means one such event and {}
        // means that no event was kept.
        std::vector<std::vector<std::string>> spells;  // per kept event
        std::vector<std::vector<std::string>> orders;
    };
    // In the first case event 5 is over and event 6 is not of kind 2, though it names set 1. Event
    // 7 is the first running word event and takes set 1. Event 8 gets nothing, although set 2 has
    // a letter for it. In the second case the only word event starts tomorrow, so the kept event
    // stays without letters.
    const Case cases[] = {
        {"two running word events",
         row("2025,12,1", "2025,12,31", 5, 2, 3, 900, "fx", 2) +  // a word event that is over
             row("2026,1,1", "2026,1,9", 6, 1, 3, 900, "fx", 1) + row("2026,1,1", "2026,1,9", 7, 2, 3, 900, "fx", 1) +
             row("2026,1,2", "2026,1,8", 8, 2, 3, 900, "fx", 2),
         {{}, {"A", "B"}, {}},
         {{}, {"B", "A"}, {}}},
        {"no running word event",
         row("2026,1,1", "2026,1,9", 6, 1, 3, 900, "fx", 1) + row("2026,1,6", "2026,1,9", 7, 2, 3, 900, "fx", 1),
         {{}},
         {{}}},
        {"no event file rows", "", {}, {}},
    };
    testkit::World world;
    // Written once for all cases, since readAt replaces only the event file.
    world.writeContent("data/eventstringinfo.csv", letters);
    world.writeContent("data/eventstringlist.csv", order);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& events = readAt(world, testkit::kDefaultNow, c.rows);
        ASSERT_EQ(events.size(), c.spells.size());
        for (size_t i = 0; i < events.size(); ++i) {
            std::vector<std::string> spells;
            for (const auto& letter : events[i]->letters) spells.push_back(letter->spell);
            std::vector<std::string> alphabets;
            for (const auto& entry : events[i]->letterOrder) alphabets.push_back(entry->alphabet);
            EXPECT_EQ(spells, c.spells[i]) << "event " << events[i]->index;
            EXPECT_EQ(alphabets, c.orders[i]) << "event " << events[i]->index;
        }
    }
}
