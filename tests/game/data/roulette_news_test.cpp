// Tests of the roulette sectors and their draw, the running news rows, and the creature of the week.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content_tables_fixture.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "engine/random.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

using testdata::csv;

namespace {

// Writes small CSV tables, sets the clock and the random source, and checks what GameData makes of
// them: which roulette sector a number wins, which news rows run today, and which creature belongs
// to this week's Monday. The fixture supplies the clock, the tables and the user data, and the
// helpers below build rows in the column order of these headers. GameData keeps what it has read,
// so several tests free the class or one table to force a new read. User data matters too: the
// first roulette notice, the number of clears and the red dot change the answers.
const char kRouletteHeader[] = "where,rewardtype,index,rewardvalue,percent,reward_img";
const char kNewsHeader[] = "type,titleindex,start_year,start_mon,start_day,end_year,end_mon,end_day,icon,plist,version";
const char kCreatureHeader[] = "Creature_Type,Event_Year,Event_Mon,Event_Day,CreatureNumber";
// Five hours behind UTC in winter and four in summer, so its days differ from UTC days and two of
// them a year are not 24 hours long.
const char kEastern[] = "EST5EDT";

// The argument order is not the column order: index and percent come first because they vary most,
// type and value follow. sector(1, 1, 30, 1, 5, "ev.png") gives "1,1,1,5,30,ev.png".
std::string sector(int where, int index, int percent, int type = 3, int value = 100, const char* img = "r.png") {
    return std::to_string(where) + "," + std::to_string(type) + "," + std::to_string(index) + "," +
           std::to_string(value) + "," + std::to_string(percent) + "," + img;
}

// Dates as "y,m,d".
std::string news(int type, int title, const char* start, const char* end, int version, const char* icon = "news/n.png",
                 int plist = 0) {
    // start and end each fill three columns, so seven arguments make the eleven of the header.
    // version is passed before icon and plist but written last.
    return std::to_string(type) + "," + std::to_string(title) + "," + start + "," + end + "," + icon + "," +
           std::to_string(plist) + "," + std::to_string(version);
}

std::string creature(int type, int year, int month, int day, int number) {
    return std::to_string(type) + "," + std::to_string(year) + "," + std::to_string(month) + "," +
           std::to_string(day) + "," + std::to_string(number);
}

// Keeps the order of the rows, so comparing titles also checks the order of the list.
std::vector<int32_t> titles(const std::vector<tagNEWSDATA*>& rows) {
    std::vector<int32_t> out;
    for (const tagNEWSDATA* row : rows) out.push_back(row->titleindex);
    return out;
}

class RouletteNews : public testdata::ContentTablesTest {
protected:
    // The daily roulette at 30 / 60 / 100, the one after a stage up to 120.
    void writeRoulettes() {
        // percent is the top of a sector's range, not its width. The daily sectors cover 1-30,
        // 31-60 and 61-100; those of the other roulette cover 1-50 and 51-120.
        writeTable("roulette.csv", csv(kRouletteHeader, {sector(1, 1, 30, 1, 5, "ev.png"), sector(1, 2, 60, 2, 40),
                                                         sector(1, 3, 100, 3, 300), sector(2, 1, 50),
                                                         sector(2, 2, 120)}));
    }

    // Scripts r as the next random number and then draws, so a test picks the number that is
    // looked up. The row returned belongs to GameData, and the result is null when no sector wins.
    static tagROULETTE_DATA* drawWith(int r, eROULETTE_WHERE_OPEN where) {
        eng::Random::instance().pushScripted({r});
        return data()->fnRouletteRandonRewardInfo(where);
    }
};

TEST_F(RouletteNews, DrawFindsTheSectorWhoseRangeHoldsTheNumber) {
    writeRoulettes();
    // Until the first notice has been seen, a daily draw gives sector 3 whatever the number, so it
    // must be marked as seen before ranges can be tested.
    user()->fnFirstRoulettePopupWatch();
    struct Case {
        int r;
        eROULETTE_WHERE_OPEN where;
        int index;  // 0: no sector
    };
    // Pairs on either side of an edge show that the top of a range belongs to it: 30 still wins
    // sector 1 and 31 wins sector 2. The same 110 wins nothing in the daily roulette and sector 2
    // in the other.
    const Case cases[] = {
        {1, eROULETTE_WHERE_OPEN_DAILY, 1},    {30, eROULETTE_WHERE_OPEN_DAILY, 1},
        {31, eROULETTE_WHERE_OPEN_DAILY, 2},   {60, eROULETTE_WHERE_OPEN_DAILY, 2},
        {61, eROULETTE_WHERE_OPEN_DAILY, 3},   {100, eROULETTE_WHERE_OPEN_DAILY, 3},
        {110, eROULETTE_WHERE_OPEN_DAILY, 0},  // above the daily top, within the other roulette's range
        {50, eROULETTE_WHERE_OPEN_RESULT, 1},  {110, eROULETTE_WHERE_OPEN_RESULT, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("r " + std::to_string(c.r) + " roulette " + std::to_string(c.where));
        const tagROULETTE_DATA* won = drawWith(c.r, c.where);
        if (c.index == 0) {
            EXPECT_EQ(won, nullptr);
        } else {
            ASSERT_NE(won, nullptr);
            EXPECT_EQ(won->index, c.index);
            EXPECT_EQ(won->where, c.where);
        }
    }
}

TEST_F(RouletteNews, DrawRangeIsTheLargestPercentOfBothRoulettes) {
    writeRoulettes();
    user();
    eng::Random& random = eng::Random::instance();
    // Recording keeps the bounds asked for in each draw, which the returned row cannot show.
    random.setRecording(true);
    data()->fnRouletteRandonRewardInfo(eROULETTE_WHERE_OPEN_DAILY);
    ASSERT_EQ(random.draws().size(), 1u);
    EXPECT_EQ(random.draws()[0].low, 1);
    // 120 is the top of the other roulette, although the daily one is being drawn.
    EXPECT_EQ(random.draws()[0].high, 120);

    // A re-read after the table is freed starts the largest percent again.
    data()->fnDestroyRouletteData();
    // The new top, 40, is below the old one, so a maximum left over from the first read would
    // still show as 120.
    writeTable("roulette.csv", csv(kRouletteHeader, {sector(1, 3, 40)}));
    // Without this, draws()[0] would still be the draw made before the table changed.
    random.clearDraws();
    data()->fnRouletteRandonRewardInfo(eROULETTE_WHERE_OPEN_DAILY);
    ASSERT_EQ(random.draws().size(), 1u);
    EXPECT_EQ(random.draws()[0].high, 40);
}

TEST_F(RouletteNews, BeforeTheFirstRouletteNoticeEveryDrawGivesSectorThree) {
    writeRoulettes();
    ASSERT_FALSE(user()->getFirstRoulettePopupShow());
    // Going by the ranges, these would win sector 1, sector 2, sector 3 and nothing, so getting
    // sector 3 four times shows that the number is not used.
    for (int r : {1, 45, 100, 120}) {
        SCOPED_TRACE(r);
        const tagROULETTE_DATA* won = drawWith(r, eROULETTE_WHERE_OPEN_DAILY);
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(won->index, 3);
        EXPECT_EQ(won->rewardvalue, 300);
        // The roulette after a stage has no sector 3.
        EXPECT_EQ(drawWith(r, eROULETTE_WHERE_OPEN_RESULT), nullptr);
    }
}

// An index is unique only within its roulette: index 2 exists in both, index 3 only in the daily
// one, index 9 in neither.
TEST_F(RouletteNews, SectorLookupByIndexAndRoulette) {
    writeRoulettes();
    const tagROULETTE_DATA* first = data()->fnGetRouletteRewardImgFileName(1, eROULETTE_WHERE_OPEN_DAILY);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rewardtype, 1);
    EXPECT_EQ(first->rewardvalue, 5);
    EXPECT_EQ(first->percent, 30);
    EXPECT_EQ(first->reward_img, "ev.png");
    EXPECT_EQ(data()->fnGetRouletteRewardImgFileName(2, eROULETTE_WHERE_OPEN_RESULT)->percent, 120);
    EXPECT_EQ(data()->fnGetRouletteRewardImgFileName(3, eROULETTE_WHERE_OPEN_RESULT), nullptr);
    EXPECT_EQ(data()->fnGetRouletteRewardImgFileName(9, eROULETTE_WHERE_OPEN_DAILY), nullptr);
}

TEST_F(RouletteNews, WithoutARouletteTableNothingIsWon) {
    // With the notice seen, the draw goes by the number and not by the fixed sector 3.
    user()->fnFirstRoulettePopupWatch();
    EXPECT_EQ(data()->fnGetRouletteRewardImgFileName(1, eROULETTE_WHERE_OPEN_DAILY), nullptr);
    EXPECT_EQ(drawWith(1, eROULETTE_WHERE_OPEN_DAILY), nullptr);
}

TEST_F(RouletteNews, NewsRowEndingTodayIsShownUntilItsLastSecondAndGoneAfterMidnight) {
    writeTable("news.csv", csv(kNewsHeader, {
                                                news(1, 10, "2026,1,1", "2026,1,5", 4),   // ends today
                                                news(2, 11, "2026,1,6", "2026,1,9", 7),   // starts tomorrow
                                                news(3, 12, "2025,12,1", "2026,1,4", 2),  // over
                                                news(4, 13, "2026,1,5", "2026,1,31", 1),  // starts today
                                            }));
    setNow(1767657598);  // 2026-01-05 23:59:58 UTC
    EXPECT_EQ(titles(data()->fnGetNewsData()), (std::vector<int32_t>{10, 13}));
    EXPECT_EQ(data()->fnGetNewsVersion(), 7);  // rows that do not run count too

    setNow(1767657600);  // the next midnight: the next read drops it and takes tomorrow's row
    // The next data() call builds a new GameData, which reads the table at the new time.
    GameData::fnClassDestroy();
    EXPECT_EQ(titles(data()->fnGetNewsData()), (std::vector<int32_t>{11, 13}));
}

TEST_F(RouletteNews, NewsRecordHoldsItsRow) {
    // The rows come back in file order, not sorted by type, so rows[0] is the one of type 4.
    writeTable("news.csv", csv(kNewsHeader, {news(4, 20, "2026,1,1", "2026,1,9", 1, "theme_choise.png", 1),
                                             news(1, 21, "2026,1,1", "2026,1,9", 1, "news/a.png", 2)}));
    const std::vector<tagNEWSDATA*> rows = data()->fnGetNewsData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->type, 4);
    EXPECT_EQ(rows[0]->icon, "theme_choise.png");
    EXPECT_TRUE(rows[0]->plist);
    // A period starts at midnight and its last day counts in full: nine days from 1767225600 end
    // at 1767225600 + 9 * 86400 - 1 = 1768003199.
    EXPECT_EQ(rows[0]->start, 1767225600);  // 2026-01-01 00:00:00 UTC
    EXPECT_EQ(rows[0]->end, 1768003199);    // 2026-01-09 23:59:59 UTC
    EXPECT_FALSE(rows[1]->plist);           // only 1 means a sheet frame
}

TEST_F(RouletteNews, NewsPeriodsEndAtLocal235959OnSummerTimeChangeDays) {
    struct Case {
        const char* name;
        int32_t now;
        const char* end;
        bool shown;
        int64_t endTime;
    };
    // The end must come from the local calendar, not from midnight plus 86399 seconds. March 8
    // lasts 23 hours here, so that sum would end an hour late, at 1773032399. November 1 lasts 25
    // hours, so it would end an hour early, at 1793591999.
    const Case cases[] = {
        {"spring-forward day, noon", 1772985600, "2026,3,8", true, 1773028799},
        {"spring-forward day, 23:59:58", 1773028798, "2026,3,8", true, 1773028799},
        {"after the spring-forward day", 1773028800, "2026,3,8", false, 0},
        {"fall-back day, 23:59:58", 1793595598, "2026,11,1", true, 1793595599},
        {"after the fall-back day", 1793595600, "2026,11,1", false, 0},
    };
    eng::setTimeZone(kEastern);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTable("news.csv", csv(kNewsHeader, {news(1, 30, "2026,3,1", c.end, 1)}));
        setNow(c.now);
        // Table and clock are both in place before the old data goes, so the next data() call sees
        // this case alone.
        GameData::fnClassDestroy();
        const std::vector<tagNEWSDATA*> rows = data()->fnGetNewsData();
        // Stops the test on a wrong count, which also guards rows[0] below. endTime is not looked
        // at for a row that is not shown.
        ASSERT_EQ(rows.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(rows[0]->end, c.endTime);
        }
    }
}

TEST_F(RouletteNews, DailyMissionNewsIsShownFromTwentyClears) {
    writeTable("news.csv",
               csv(kNewsHeader, {news(6, 40, "2026,1,1", "2026,1,9", 1), news(5, 41, "2026,1,1", "2026,1,9", 1)}));
    // 19 clears in one game and one in another make 20: the count runs over the games together.
    // Nothing is freed between the two lists, so the second has to ask for the count again.
    addClears(eGAME_NAME_HEXA_GLOW, 19);
    EXPECT_EQ(titles(data()->fnGetNewsData()), std::vector<int32_t>{41});
    addClears(eGAME_NAME_ONE_LINE, 1);
    EXPECT_EQ(titles(data()->fnGetNewsData()), (std::vector<int32_t>{40, 41}));
}

// The panel's every-frame question answers as the list does. The clears only grow, case by case.
TEST_F(RouletteNews, AnyNewsShownAnswersAsTheListDoes) {
    struct Case {
        const char* name;
        std::string table;
        int clears;  // in all, so far
        bool shown;
    };
    const Case cases[] = {
        {"an empty table", csv(kNewsHeader, {}), 0, false},
        {"a daily-mission row below twenty clears", csv(kNewsHeader, {news(6, 40, "2026,1,1", "2026,1,9", 1)}), 19,
         false},
        {"another row beside it",
         csv(kNewsHeader, {news(6, 40, "2026,1,1", "2026,1,9", 1), news(5, 41, "2026,1,1", "2026,1,9", 1)}), 19, true},
        {"a row not running yet", csv(kNewsHeader, {news(5, 41, "2026,1,7", "2026,1,9", 1)}), 19, false},
        {"a daily-mission row at twenty clears", csv(kNewsHeader, {news(6, 40, "2026,1,1", "2026,1,9", 1)}), 20, true},
    };
    // addClears adds to what is there, so the loop passes the difference: 19 for the second case,
    // nothing for the next two, 1 for the last. Cases must therefore be listed with clears that do
    // not fall.
    int clears = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTable("news.csv", c.table);
        GameData::fnClassDestroy();
        if (c.clears > clears) addClears(eGAME_NAME_HEXA_GLOW, c.clears - clears);
        clears = c.clears;
        // Asked before the list, on a newly built GameData, so the answer cannot lean on an
        // earlier fnGetNewsData call.
        EXPECT_EQ(data()->fnAnyNewsShown(), c.shown);
        EXPECT_EQ(!data()->fnGetNewsData().empty(), c.shown);
    }
}

TEST_F(RouletteNews, NewsTableIsReadAgainWhileNoRowRuns) {
    writeTable("news.csv", csv(kNewsHeader, {news(1, 50, "2026,1,7", "2026,1,9", 3)}));
    EXPECT_TRUE(data()->fnGetNewsData().empty());
    EXPECT_EQ(data()->fnGetNewsVersion(), 3);
    // Two days on, the row starts. The data was not freed, so an empty list must not be kept as
    // the final answer.
    setNow(1767614400 + 2 * 86400);  // 2026-01-07
    EXPECT_EQ(titles(data()->fnGetNewsData()), std::vector<int32_t>{50});

    // Freed, the rows and their version come from the file as it is now.
    writeTable("news.csv", csv(kNewsHeader, {news(1, 51, "2026,1,1", "2026,1,9", 2)}));
    data()->fnNewsDataDestroy();
    // The version is asked for before the list, so this call has to read the table by itself.
    EXPECT_EQ(data()->fnGetNewsVersion(), 2);
    EXPECT_EQ(titles(data()->fnGetNewsData()), std::vector<int32_t>{51});
}

TEST_F(RouletteNews, WithoutANewsTableThereIsNoNews) {
    EXPECT_TRUE(data()->fnGetNewsData().empty());
    EXPECT_EQ(data()->fnGetNewsVersion(), 0);
}

TEST_F(RouletteNews, CreatureOfTheWeekIsTheRowOfThisWeeksMonday) {
    writeTable("aquarium_creature_event.csv",
               csv(kCreatureHeader, {creature(1, 2025, 12, 29, 3), creature(1, 2026, 1, 5, 4),
                                     creature(1, 2026, 2, 23, 5), creature(1, 2026, 12, 21, 6),
                                     creature(1, 2026, 12, 28, 7)}));
    struct Case {
        const char* name;
        const char* zone;
        int32_t now;
        int kind;
        const char* date;
    };
    // Neighbouring cases fall in different weeks on purpose. The red dot lights for a date not
    // seen last, so two cases in a row with the same Monday would fail the dot check.
    const Case cases[] = {
        {"a Monday", "UTC0", 1767614400, 4, "2026_1_5"},
        {"Monday in UTC, still Sunday in local time", kEastern, 1767582000 + 3600, 3, "2025_12_29"},
        {"a Sunday: the Monday six days earlier", "UTC0", 1798372800, 6, "2026_12_21"},
        {"a Sunday across the month boundary", "UTC0", 1772366400, 5, "2026_2_23"},
        {"a Saturday across the year boundary", "UTC0", 1798891200, 7, "2026_12_28"},
        {"a Thursday whose Monday lies in the year before", "UTC0", 1767268800, 3, "2025_12_29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::setTimeZone(c.zone);
        setNow(c.now);
        data()->fnSetCurrentEventInfo();
        EXPECT_EQ(data()->fnCurrentEventFishKind(), c.kind);
        // The stored date is the Monday of the row, not today, with no leading zeros in month and
        // day.
        EXPECT_EQ(user()->getCreatureDisCountDay(), c.date);
        EXPECT_TRUE(user()->getCreatureShopEventTapRedDot());
        // Puts the dot out so that the next case proves it was lit again.
        user()->fnCreatureShopEventTapRedDotUpdate();
    }
}

TEST_F(RouletteNews, RedDotLightsOncePerNewCreatureOfTheWeek) {
    writeTable("aquarium_creature_event.csv",
               csv(kCreatureHeader, {creature(1, 2026, 1, 5, 4), creature(1, 2026, 1, 12, 8)}));
    data()->fnSetCurrentEventInfo();
    EXPECT_TRUE(user()->getCreatureShopEventTapRedDot());
    // The date is kept in the store as well as in memory; it tells a new week from one already
    // announced.
    EXPECT_EQ(store().getStringForKey("CreatureDisCountDay"), "2026_1_5");
    user()->fnCreatureShopEventTapRedDotUpdate();

    // Another pass through the start-up in the same week: the dot stays off.
    GameData::fnClassDestroy();
    data()->fnSetCurrentEventInfo();
    EXPECT_EQ(data()->fnCurrentEventFishKind(), 4);
    EXPECT_FALSE(user()->getCreatureShopEventTapRedDot());

    // One week later, Monday January 12: the new row is found without freeing GameData first.
    setNow(1767614400 + 7 * 86400);
    data()->fnSetCurrentEventInfo();
    EXPECT_EQ(data()->fnCurrentEventFishKind(), 8);
    EXPECT_TRUE(user()->getCreatureShopEventTapRedDot());
    EXPECT_TRUE(store().getBoolForKey("CreatureShopEventTapRedDot"));
}

TEST_F(RouletteNews, CreatureOfTheWeekMarksOnlyFishOfItsKind) {
    tagAQUARIUMFISHDATA fish;
    fish.eKind = eAQUARIUM_FISH_KIND(4);
    tagAQUARIUMFISHDATA other;
    other.eKind = eAQUARIUM_FISH_KIND(5);

    EXPECT_FALSE(data()->fnCurrentEventCheck(&fish));  // none found yet
    writeTable("aquarium_creature_event.csv", csv(kCreatureHeader, {creature(1, 2026, 1, 5, 4)}));
    data()->fnSetCurrentEventInfo();
    EXPECT_TRUE(data()->fnCurrentEventCheck(&fish));
    EXPECT_FALSE(data()->fnCurrentEventCheck(&other));
    EXPECT_FALSE(data()->fnCurrentEventCheck(nullptr));

    // A creature of another type is no fish kind.
    writeTable("aquarium_creature_event.csv", csv(kCreatureHeader, {creature(2, 2026, 1, 5, 4)}));
    data()->fnSetCurrentEventInfo();
    // The row itself is still found for this week; only its number is not taken as a fish kind,
    // which leaves 0.
    ASSERT_NE(data()->fnGetCreatureEventData(), nullptr);
    EXPECT_EQ(data()->fnCurrentEventFishKind(), 0);
    EXPECT_FALSE(data()->fnCurrentEventCheck(&fish));
}

TEST_F(RouletteNews, CreatureOfTheWeekIsDroppedOnlyByATableWithoutThisWeek) {
    writeTable("aquarium_creature_event.csv", csv(kCreatureHeader, {creature(1, 2026, 1, 5, 4)}));
    data()->fnSetCurrentEventInfo();
    ASSERT_EQ(data()->fnCurrentEventFishKind(), 4);

    // No rows at all differs from rows without this week: here the creature found before stays,
    // while the table written below clears it.
    writeTable("aquarium_creature_event.csv", "");  // an empty file keeps what was found
    data()->fnSetCurrentEventInfo();
    EXPECT_EQ(data()->fnCurrentEventFishKind(), 4);

    // January 12 is next week's Monday and the clock is still in the week of January 5, so no row
    // matches.
    writeTable("aquarium_creature_event.csv", csv(kCreatureHeader, {creature(1, 2026, 1, 12, 9)}));
    data()->fnSetCurrentEventInfo();
    EXPECT_EQ(data()->fnGetCreatureEventData(), nullptr);
    EXPECT_EQ(data()->fnCurrentEventFishKind(), 0);
}

TEST_F(RouletteNews, SamplePackHasBothRoulettesRunningNewsAndACreatureOfTheWeek) {
    eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
    setNow(1798372800);  // 2026-12-27 12:00:00 UTC, a Sunday
    // Content root and clock are changed first, so the tables are read from the sample pack at
    // that time.
    GameData::fnClassDestroy();

    // Each roulette climbs to 100 in rising steps, and the daily one has the first-spin sector 3.
    ASSERT_NE(data()->fnGetRouletteRewardImgFileName(3, eROULETTE_WHERE_OPEN_DAILY), nullptr);
    for (eROULETTE_WHERE_OPEN where : {eROULETTE_WHERE_OPEN_DAILY, eROULETTE_WHERE_OPEN_RESULT}) {
        SCOPED_TRACE(where);
        int last = 0;
        // Stops at the first missing index, so sectors must be numbered from 1 without a gap. Rows
        // after a gap would not be visited, and last would stay at the percent before it.
        for (int index = 1; data()->fnGetRouletteRewardImgFileName(index, where) != nullptr; ++index) {
            const tagROULETTE_DATA* row = data()->fnGetRouletteRewardImgFileName(index, where);
            // last starts at 0, so the first sector needs at least 1 percent, and an equal step
            // fails because its sector could not be won.
            EXPECT_GT(row->percent, last) << index;
            EXPECT_FALSE(row->reward_img.empty()) << index;
            last = row->percent;
        }
        EXPECT_EQ(last, 100);
    }

    // Rows of type 6 are held back below 20 clears, so without these the daily mission news could
    // not be found.
    addClears(eGAME_NAME_NUMBER_LINK, 20);
    const std::vector<tagNEWSDATA*> rows = data()->fnGetNewsData();
    ASSERT_FALSE(rows.empty());
    bool dailyMissionNews = false;
    for (const tagNEWSDATA* row : rows) {
        dailyMissionNews = dailyMissionNews || row->type == 6;
        // A title index without a text in the language table would leave the news without a title.
        EXPECT_FALSE(data()->fnFindLanguageByIndex(row->titleindex).empty()) << row->titleindex;
    }
    EXPECT_TRUE(dailyMissionNews);
    EXPECT_GT(data()->fnGetNewsVersion(), 0);

    data()->fnSetCurrentEventInfo();
    const tagCREATUREEVENTDATA* creature = data()->fnGetCreatureEventData();
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->month * 100 + creature->day, 1221);  // the Monday before
    // The number in the event table has to name a fish that exists. A row of another type gives
    // kind 0 here.
    EXPECT_NE(data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(data()->fnCurrentEventFishKind())), nullptr);
}

}  // namespace
