// The attendance week over plain values: today's place, the rows today's gift and the closing flight take
// (full, short and repeated weeks), the cells' looks, what a row gives and how its cells draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/attendance_rules.h"

namespace at = lumareef::attendance;

namespace {

// Both ends are included, so days(21, 25) gives five rows; a `from` above `to` gives an empty
// week.
std::vector<int32_t> days(int from, int to) {
    std::vector<int32_t> out;
    for (int d = from; d <= to; ++d) out.push_back(d);
    return out;
}

// The week the calendar shows for a count, as the table reader hands it over, and what the count makes of it.
TEST(AttendanceWeek, TodayAndTheFlightFindTheirRows) {
    struct Case {
        const char* name;
        std::vector<int32_t> week;  // the rows' days
        int32_t giftsBefore;
        int today;
        int todayRow;  // -1: no row for today
        int seventhRow;
    };
    // Taken modulo 7 these days sit at places 5, 6, 0, 1, 2, 3, 4, so place 0 is row 2 and place 6
    // is row 1. That is why count 28 expects row 2 and count 33 (place 5) row 0: a row is found by
    // its day's place, not by its index in the week.
    std::vector<int32_t> repeated = days(19, 25);  // past a table whose last week is days 21 to 25
    // Weeks are passed in ready cut, so a count never chooses the week here. The negative count is
    // the edge of the modulo: C++ gives -3 % 7 as -3, while the place must lie in 0 to 6, hence -3
    // + 7 = 4.
    const std::vector<Case> cases = {
        {"seven rows, count 0", days(0, 6), 0, 0, 0, 6},
        {"seven rows, count 6", days(0, 6), 6, 6, 6, 6},
        {"seven rows, count 7: the same week again", days(0, 6), 7, 0, 0, 6},
        {"four weeks, count 7", days(7, 13), 7, 0, 0, 6},
        {"four weeks, count 13", days(7, 13), 13, 6, 6, 6},
        {"four weeks, count 27", days(21, 27), 27, 6, 6, 6},
        {"short last week, count 23", days(21, 25), 23, 2, 2, -1},
        {"short last week, count 26: no row for today", days(21, 25), 26, 5, -1, -1},
        {"past the table, count 28: its last seven rows", repeated, 28, 0, 2, 1},
        {"past the table, count 33", repeated, 33, 5, 0, 1},
        {"a count read back negative", days(0, 6), -3, 4, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The place is the count modulo 7, whatever rows the week holds: count 23 gives 2, and
        // count 26 gives 5 although the short week has no such row.
        EXPECT_EQ(at::todayPlace(c.giftsBefore), c.today);
        EXPECT_EQ(at::todayRow(c.week, c.giftsBefore), c.todayRow);
        // The seventh row is looked up apart from today's, so the short week of days 21 to 25
        // gives -1 here even when today has its row.
        EXPECT_EQ(at::rowAtPlace(c.week, at::kSeventhDay), c.seventhRow);
        // The close runs with the count after today's gift and must find the very row that was granted.
        EXPECT_EQ(at::flightRow(c.week, c.giftsBefore + 1), c.todayRow);
    }
}

TEST(AttendanceWeek, TheFirstRowOfAPlaceWins) {
    // Days 3 and 10 share place 3 (10 % 7 = 3). The lower index wins, so the answer is row 0 and
    // never row 1; place 5 has no day and gives -1.
    const std::vector<int32_t> week = {3, 10, 4};
    EXPECT_EQ(at::rowAtPlace(week, 3), 0);
    EXPECT_EQ(at::rowAtPlace(week, 4), 2);
    EXPECT_EQ(at::rowAtPlace(week, 5), -1);
}

TEST(AttendanceCells, LooksAndPlaces) {
    struct Case {
        int place, today;
        at::CellLook look;
    };
    // The look only compares the two places: below today is Past, equal is Today, above is Coming.
    // Whether a gift was really taken does not enter.
    for (const Case& c : std::vector<Case>{{0, 0, at::CellLook::Today},
                                           {1, 0, at::CellLook::Coming},
                                           {5, 0, at::CellLook::Coming},
                                           {2, 3, at::CellLook::Past},
                                           {3, 3, at::CellLook::Today},
                                           {5, 6, at::CellLook::Past}}) {
        SCOPED_TRACE(std::to_string(c.place) + " with today " + std::to_string(c.today));
        EXPECT_EQ(at::cellLook(c.place, c.today), c.look);
    }
    struct Place {
        int place;
        float x, y;
    };
    // Grey bases of 140 by 150.
    for (const Place& p : std::vector<Place>{{0, 55.f, 456.f}, {2, 413.f, 456.f}, {3, 55.f, 271.f}, {5, 413.f, 271.f}}) {
        SCOPED_TRACE(p.place);
        const at::Point origin = at::smallCellOrigin(p.place, 140.f, 150.f);
        EXPECT_FLOAT_EQ(origin.x, p.x);
        EXPECT_FLOAT_EQ(origin.y, p.y);
    }
}

TEST(AttendanceGift, CreaturesFallThroughAndCoinsComeAlongside) {
    // RowFacts is filled by position: the row's type, its coins, then flags which the case names
    // read as fish record, fish variant, decoration record, decoration colour and theme decoration
    // record. Flags left off the end count as false, so a new field in the middle of RowFacts
    // would silently shift these cases.
    struct Case {
        const char* name;
        at::RowFacts row;
        at::Creature creature;
        int32_t coins;
        bool missing;
    };
    using C = at::Creature;
    const std::vector<Case> cases = {
        {"coins", {1, 100}, C::None, 100, false},
        {"a fish", {2, 0, true, true}, C::Fish, 0, false},
        {"a fish with coins", {2, 30, true, true}, C::Fish, 30, false},
        {"a fish without the row's variant falls to its decoration", {2, 0, true, false, true, true}, C::Deco, 0,
         false},
        {"a fish without its variant and no decoration falls to the theme decoration",
         {2, 0, true, false, false, false, true},
         C::ThemeDeco,
         0,
         false},
        {"a decoration", {3, 0, false, false, true, true}, C::Deco, 0, false},
        {"a decoration without its colour falls to the theme decoration", {3, 0, false, false, true, false, true},
         C::ThemeDeco, 0, false},
        {"a theme decoration", {4, 0, false, false, false, false, true}, C::ThemeDeco, 0, false},
        {"a fish row naming no record still pays its coins", {2, 20}, C::None, 20, true},
        {"a decoration row naming no record", {3, 0}, C::None, 0, true},
        {"a theme decoration row naming no record", {4, 0}, C::None, 0, true},
        {"negative coins pay nothing", {1, -5}, C::None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The creature is the first usable one in the order fish, decoration, theme decoration,
        // starting at the row's own type. Row {2, 0, true, false, true, true} has its fish but not
        // the variant, so it ends at Deco.
        EXPECT_EQ(at::creatureOf(c.row), c.creature);
        // Coins do not depend on the creature: a type 2 row with 20 coins pays them even when no
        // creature is found. Below zero is cut to 0, so -5 takes nothing away.
        EXPECT_EQ(at::coinsOf(c.row), c.coins);
        // Missing means that a row of type 2, 3 or 4 ended without a creature. A type 1 row
        // promises none, so {1, -5} is not missing although it gives nothing.
        EXPECT_EQ(at::creatureRowMissing(c.row), c.missing);
    }
}

TEST(AttendanceDrawing, RibbonByLanguage) {
    struct Case {
        const char* language;
        float size, x;
    };
    // Only the size and x change with the language: "it" and "ru" get the smaller text, and an
    // empty code takes the same values as "en".
    for (const Case& c : std::vector<Case>{{"it", 18.f, 31.f}, {"ru", 18.f, 31.f}, {"en", 26.f, 29.f},
                                           {"ko", 26.f, 29.f}, {"", 26.f, 29.f}}) {
        SCOPED_TRACE(c.language);
        const at::Ribbon ribbon = at::ribbonOf(c.language);
        EXPECT_FLOAT_EQ(ribbon.size, c.size);
        EXPECT_FLOAT_EQ(ribbon.at.x, c.x);
        EXPECT_FLOAT_EQ(ribbon.at.y, 128.f);
    }
    // Places count from 0 and the ribbon from 1, so the last place, 6, reads 7.
    EXPECT_EQ(at::ribbonDayNumber(0), 1);
    EXPECT_EQ(at::ribbonDayNumber(6), 7);
}

TEST(AttendanceDrawing, CopiesKeepTheirScaleUnlessTheyOverflow) {
    struct Case {
        const char* name;
        float kindScale, width, height;
        float creature;  // in a 100 by 200 cell
        float theme;
    };
    // A picture 100 wide at scale 2 is 200 wide in a cell of 100, so it shrinks to 90 percent of
    // the cell: 2 * 0.9 * 100 / 200 = 0.9. The theme copy starts from scale 1 and shrinks to 80
    // percent instead; at exactly 100 wide it still fits and keeps 1. A picture without a size
    // keeps its scale, which also avoids a division by zero.
    const std::vector<Case> cases = {
        {"fits", 0.5f, 100.f, 100.f, 0.5f, 1.f},
        {"too wide at its scale", 2.f, 100.f, 50.f, 2.f * 0.9f * 100.f / 200.f, 1.f},
        {"too high", 1.f, 50.f, 400.f, 0.9f * 200.f / 400.f, 0.8f * 200.f / 400.f},
        {"no size", 0.7f, 0.f, 0.f, 0.7f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(at::creatureScale(c.kindScale, c.width, c.height, 100.f, 200.f), c.creature);
        EXPECT_FLOAT_EQ(at::themeDecoScale(c.width, c.height, 100.f, 200.f), c.theme);
    }
    // An icon 106 wide at scale 0.5 is shown 53 wide.
    EXPECT_FLOAT_EQ(at::coinIconScale(106.f), 0.5f);
}

}  // namespace
