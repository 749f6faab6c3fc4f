// Tests of the attendance table: the gift of each day with the item it names, and the week a day counter shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_tables_fixture.h"

using testdata::csv;

namespace {

// Writes small CSV tables, lets GameData load them, and checks which item each gift points to and
// which days a counter selects. The first test uses hand-picked rows, one for each way a reward
// can or cannot find its item; the second generates plain rows and varies only the table size and
// the counter. Tables are written before data() is asked for gifts, and the second test drops the
// GameData instance between cases so that each one starts from its own file.
const char kHeader[] = "RewardKind,day,coin,fishkind,fishcolor,fishsize";

std::vector<int> daysOf(const std::vector<tagATTENDANCEDATA*>& gifts) {
    std::vector<int> days;
    for (const tagATTENDANCEDATA* gift : gifts) days.push_back(gift->nDay);
    return days;
}

// Both ends are included, so range(0, 6) is a week of seven days.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

class Attendance : public testdata::ContentTablesTest {
protected:
    // Days count from 0, so 28 rows hold days 0 to 27, and a count of 0 leaves the header alone.
    void writeDays(int count) {
        std::string text = std::string(kHeader) + "\r\n";
        for (int day = 0; day < count; ++day) text += "1," + std::to_string(day) + ",100,0,0,0\r\n";
        writeTable("Attendance.csv", text);
    }
};

}  // namespace

TEST_F(Attendance, GiftsNameTheirItems) {
    // Kind 5 stands twice on purpose: a gift of that kind must point to the first of the two rows.
    writeTable("aquarium_fish.csv", csv("kind", {"5", "6", "5"}));
    writeTable("aquarium_deco.csv", csv("Kind", {"101", "102"}));
    writeTable("aquarium_theme_deco.csv", csv("theme_index,index", {"1,1", "2,4"}));
    writeTable("Attendance.csv", csv(kHeader, {
                                                  "1,0,100,5,3,2",  // coins: names nothing
                                                  "2,1,0,5,3,2",    // the first fish of kind 5
                                                  "3,2,0,102,2,3",  // a decoration: colour only
                                                  "4,3,0,4,1,1",    // an ornament: neither
                                                  "2,4,0,9,3,1",    // a fish not in the table
                                                  "2,5,20,0,3,1",   // kind 0 names nothing
                                                  "5,6,0,5,1,1",    // an unknown reward kind
                                              }));
    const std::vector<tagATTENDANCEDATA*> week = data()->fnGetAttendaceData(0);
    ASSERT_EQ(week.size(), 7u);
    // The item pointers are untyped so that one struct covers three table types; the test compares
    // identity, not content.
    struct Expected {
        int coin;
        const void* fish;
        const void* deco;
        const void* ornament;
        int colour, size, rewardKind;
    };
    // Taken by position, not by a search for kind 5, so the check does not lean on the lookup it
    // is meant to confirm.
    const void* fish5 = data()->fnGetAquariumFishData()[0].get();
    const void* deco102 = data()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(102));
    const void* ornament4 = data()->fnFInddThemeFixingDecoAtIndex(4);
    // A missing fish also clears colour and size: day 4 has 3 and 1 in its cells but 0 and 0 here.
    // Coins do not depend on an item, so day 5 keeps its 20.
    const Expected expected[] = {
        {100, nullptr, nullptr, nullptr, 0, 0, 1}, {0, fish5, nullptr, nullptr, 3, 2, 2},
        {0, nullptr, deco102, nullptr, 2, 0, 3},   {0, nullptr, nullptr, ornament4, 0, 0, 4},
        {0, nullptr, nullptr, nullptr, 0, 0, 2},   {20, nullptr, nullptr, nullptr, 0, 0, 2},
        {0, nullptr, nullptr, nullptr, 0, 0, 5},
    };
    for (size_t i = 0; i < week.size(); ++i) {
        SCOPED_TRACE(i);
        const tagATTENDANCEDATA& gift = *week[i];
        EXPECT_EQ(gift.nDay, int(i));
        EXPECT_EQ(gift.nCoin, expected[i].coin);
        EXPECT_EQ(static_cast<const void*>(gift.pFish), expected[i].fish);
        EXPECT_EQ(static_cast<const void*>(gift.pDeco), expected[i].deco);
        EXPECT_EQ(static_cast<const void*>(gift.pThemeFixingDeco), expected[i].ornament);
        EXPECT_EQ(gift.nColor, expected[i].colour);
        EXPECT_EQ(gift.nSize, expected[i].size);
        EXPECT_EQ(gift.nRewardKind, expected[i].rewardKind);
    }

    struct Lookup {
        int kind, colour, size, result;
    };
    // Only day 1 gives a fish, kind 5 with colour 3 and size 2. Another size or another fish gives
    // 0.
    const Lookup lookups[] = {{5, 3, 2, 2}, {5, 3, 1, 0}, {6, 3, 2, 0}};
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(testing::Message() << "fish " << l.kind << " colour " << l.colour << " size " << l.size);
        tagAQUARIUMFISHDATA* fish = data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(l.kind));
        EXPECT_EQ(
            data()->fnGetAttendaceFishData(fish, eAQUARIUM_COLOR_KIND(l.colour), eAQUARIUM_FISH_SIZE_KIND(l.size)),
            l.result);
    }
    // Gifts without a fish hold a null pFish, yet asking for a null fish must still give 0.
    EXPECT_EQ(data()->fnGetAttendaceFishData(nullptr, eAQUARIUM_COLOR_KIND_AD, eAQUARIUM_FISH_SIZE_KIND_M), 0);
}

TEST_F(Attendance, TheWeekOfADayCounter) {
    struct Case {
        int rows;
        int counter;
        std::vector<int> days;
    };
    // The week starts at counter / 7 * 7: counter 9 gives 7, so days 7 to 13. Counter 40 gives 35,
    // which 28 rows do not reach, so the last seven answer.
    const Case cases[] = {
        {28, 0, range(0, 6)},
        {28, 6, range(0, 6)},
        {28, 9, range(7, 13)},
        {28, 27, range(21, 27)},
        {28, 40, range(21, 27)},  // past the calendar: its last seven rows
        {28, -3, range(0, 6)},    // -3 / 7 is 0 toward zero
        {5, 3, range(0, 4)},
        {5, 20, {}},  // fewer than seven rows and no match: nothing
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, counter " << c.counter);
        // Must come before the new table is read, or rows held from the previous case could
        // answer.
        GameData::fnClassDestroy();
        writeDays(c.rows);
        EXPECT_EQ(daysOf(data()->fnGetAttendaceData(c.counter)), c.days);
    }
}
