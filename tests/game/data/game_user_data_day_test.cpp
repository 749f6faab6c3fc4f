// Tests of the new-day rule at a later start: the daily resets, the attendance and daily VIP gifts, the clock guard.
#include <gtest/gtest.h>

#include <cstdint>

#include "user_data_fixture.h"
#include "guide/game_tutorial_mgr.h"

namespace {

constexpr int32_t kHour = 3600;
constexpr int32_t kJan5Noon = testkit::kDefaultNow;  // 2026-01-05 12:00 UTC
constexpr int32_t kFeb5Morning = 1770282000;         // 2026-02-05 09:00 UTC
constexpr int32_t kMar5Morning = 1772701200;         // 2026-03-05 09:00 UTC
constexpr int32_t kNov1EarlyEdt = 1793507400;        // 2026-11-01 00:30 EDT; that local day has 25 hours
constexpr const char* kNewYorkZone = "EST5EDT,M3.2.0,M11.1.0";

struct DayCase {
    const char* name;
    const char* zone;
    int32_t storedTime;  // time of the last start
    int32_t storedDay;   // day of the month of the last gift
    int32_t now;
    bool newDay;
    bool coinGiftDue;  // the daily coin gift compares the day of the month only
};

const DayCase kDayCases[] = {
    {"same day, later hour", "UTC0", kJan5Noon, 5, kJan5Noon + 6 * kHour, false, false},
    {"next day", "UTC0", kJan5Noon, 5, kJan5Noon + 21 * kHour, true, true},
    {"gift of today not yet taken", "UTC0", kJan5Noon, 4, kJan5Noon + 6 * kHour, true, true},
    {"same day of a later month", "UTC0", kJan5Noon, 5, kFeb5Morning, true, false},
    {"the 5th of March after the 5th of February", "UTC0", kFeb5Morning, 5, kMar5Morning, true, false},
    {"same day of the month a whole day later", kNewYorkZone, kNov1EarlyEdt, 1, kNov1EarlyEdt + 86400, true, false},
    {"same day of the month, a second short of a day", kNewYorkZone, kNov1EarlyEdt, 1, kNov1EarlyEdt + 86399, false,
     false},
    {"clock set back to another day", "UTC0", kJan5Noon + 48 * kHour, 7, kJan5Noon, false, false},
    {"clock set back a month to the same day", "UTC0", kFeb5Morning, 5, kJan5Noon, false, false},
    {"stored time equals now", "UTC0", kJan5Noon, 4, kJan5Noon, false, false},
};

class UserDataDay : public testdata::UserDataTest {
protected:
    // A finished first start, then yesterday's daily state as the store keeps it.
    void storeDailyState(const DayCase& c) {
        eng::setTimeZone(c.zone);
        user();
        store().setIntegerForKey("Tutorial", 10000);
        GameTutorialMgr::fnStoredStepChanged();
        store().setIntegerForKey("LastLoginTimestamp", c.storedTime);
        store().setIntegerForKey("LastLoginDay", c.storedDay);
        store().setIntegerForKey("LastVIPDailyRewardTimestamp", c.storedTime);
        store().setIntegerForKey("VIPDailyRewardDay", c.storedDay);
        store().setIntegerForKey("PlayingDay", 3);
        store().setBoolForKey("DailyRouletteFree", true);
        store().setIntegerForKey("DailyRoulettePlayCount", 4);
        store().setBoolForKey("RouletteADSFree", false);
        store().setBoolForKey("AquariumRouletteAction", false);
        setNow(c.now);
    }
};

TEST_F(UserDataDay, ANewDayResetsTheDailyStateOnlyWhenItBegins) {
    for (const DayCase& c : kDayCases) {
        SCOPED_TRACE(c.name);
        storeDailyState(c);
        GameUserData* data = restart();

        EXPECT_EQ(data->getAttence(), c.newDay);
        EXPECT_EQ(data->getDailyRouletteFree(), !c.newDay);
        EXPECT_EQ(data->getRouletteADSFree(), c.newDay);
        EXPECT_EQ(data->getAquariumRouletteAction(), c.newDay);
        EXPECT_EQ(store().getBoolForKey("DailyRouletteFree"), !c.newDay);
        EXPECT_EQ(store().getIntegerForKey("DailyRoulettePlayCount"), c.newDay ? 0 : 4);
        EXPECT_EQ(store().getBoolForKey("RouletteADSFree"), c.newDay);
        EXPECT_EQ(store().getBoolForKey("AquariumRouletteAction"), c.newDay);
        EXPECT_EQ(store().getIntegerForKey("PlayingDay"), c.newDay ? 4 : 3);
        // The daily VIP coins have their own pair of keys and their own rule.
        EXPECT_EQ(data->getVIPDailyReward(), c.coinGiftDue);
        // Every start records itself for tomorrow's test, whatever the rule said.
        EXPECT_EQ(store().getIntegerForKey("LastLoginTimestamp"), c.now);
        EXPECT_EQ(store().getIntegerForKey("LastVIPDailyRewardTimestamp"), c.now);
        GameUserData::fnClassDestroy();
        store().clear();
    }
}

TEST_F(UserDataDay, TheVIPGiftHasItsOwnDay) {
    // Attendance taken today, VIP coins not: only the VIP coins are due.
    laterStartAt(kJan5Noon);
    store().setIntegerForKey("LastLoginDay", 5);
    store().setIntegerForKey("VIPDailyRewardDay", 4);
    setNow(kJan5Noon + kHour);
    GameUserData* data = restart();
    EXPECT_FALSE(data->getAttence());
    EXPECT_TRUE(data->getVIPDailyReward());

    // Taking them writes today's day; the next start finds nothing due.
    data->fnVIPDailyRewardDayUpdate();
    data->setVIPDailyReward(false);
    EXPECT_EQ(store().getIntegerForKey("VIPDailyRewardDay"), 5);
    setNow(kJan5Noon + 2 * kHour);
    EXPECT_FALSE(restart()->getVIPDailyReward());
}

TEST_F(UserDataDay, TakingTheAttendanceGiftEndsTheNewDaysOfToday) {
    GameUserData* data = laterStartAt(kJan5Noon + 24 * kHour);  // Jan 6; the first start took no gift
    ASSERT_TRUE(data->getAttence());
    data->fnGiftAttence();
    EXPECT_FALSE(data->getAttence());
    EXPECT_EQ(data->getAttenceGift(), 1);
    EXPECT_EQ(store().getIntegerForKey("AttenceGift"), 1);
    EXPECT_EQ(store().getIntegerForKey("LastLoginDay"), 6);

    setNow(kJan5Noon + 30 * kHour);
    data = restart();
    EXPECT_FALSE(data->getAttence());
    EXPECT_EQ(store().getIntegerForKey("PlayingDay"), 2);

    setNow(kJan5Noon + 48 * kHour);
    EXPECT_TRUE(restart()->getAttence());
    EXPECT_EQ(store().getIntegerForKey("PlayingDay"), 3);
}

TEST_F(UserDataDay, DuringTheTutorialTheAttendanceIsDueAtEveryStart) {
    user();
    store().setIntegerForKey("LastLoginDay", 5);  // gift taken today
    store().setIntegerForKey("Tutorial", 4);
    GameTutorialMgr::fnStoredStepChanged();
    setNow(kJan5Noon + kHour);
    GameUserData* data = restart();
    EXPECT_TRUE(data->getAttence());
    EXPECT_EQ(store().getIntegerForKey("PlayingDay"), 1);  // yet no new day
}

TEST_F(UserDataDay, ADamagedStoredDayCountsAsNoGiftTaken) {
    laterStartAt(kJan5Noon);
    store().setIntegerForKey("LastLoginDay", 45);
    setNow(kJan5Noon + kHour);
    world.clearLog();
    EXPECT_TRUE(restart()->getAttence());
    EXPECT_TRUE(world.logged("### settings LastLoginDay = 45 out of range, 0 used ###"));
}

}  // namespace
