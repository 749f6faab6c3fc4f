// Tests of the timers and counters: feeding and treasure-box waits, aquarium entries and go-home count.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "user_data_fixture.h"

namespace {

class UserDataTimers : public testdata::UserDataTest {};

// The wait is 600 seconds minus the time since the last feeding and does not stop at zero: 1000
// seconds after a feeding it is -400. The largest time used, 2147482001 + 1000 = 2147483001, still
// fits in an int32_t.
TEST_F(UserDataTimers, TheFeedingWaitCountsEverySecondAtLargeEpochTimes) {
    // Near these times a float holds only every 128th or 256th second.
    for (int32_t fedAt : {1767614401, 2000000001, 2147482001}) {
        SCOPED_TRACE(fedAt);
        setNow(fedAt);
        GameUserData* data = user();
        data->fnLastFoodTimerSave();
        for (int32_t later : {0, 1, 2, 63, 127, 129, 255, 257, 300, 599, 600, 601, 1000}) {
            SCOPED_TRACE(later);
            setNow(fedAt + later);
            EXPECT_EQ(data->fnFoodBtnTimer(), 600 - later);
        }
        // Without this the next feeding time would go on with the instance fed in this pass.
        GameUserData::fnClassDestroy();
    }
}

TEST_F(UserDataTimers, AFeedingLongAgoGivesALargeNegativeWaitWithoutOverflow) {
    setNow(2147480000);
    GameUserData* data = user();
    EXPECT_EQ(data->fnFoodBtnTimer(), 600 - 2147480000);  // never fed: last feeding time 0
    // The span since this stored time is 4294960000 seconds, so 600 minus it lies below the
    // int32_t range and the expected wait is held at the lowest value.
    store().setIntegerForKey("LastFoodTimer1", -2147480000);
    // The store was changed behind the object's back, so the feeding time has to be loaded again
    // before the wait is asked for.
    data->fnSetLastFeedTimer();
    EXPECT_EQ(data->fnFoodBtnTimer(), std::numeric_limits<int32_t>::min());
}

TEST_F(UserDataTimers, EachThemeKeepsItsOwnFeedingTime) {
    GameUserData* data = user();
    data->fnLastFoodTimerSave();
    EXPECT_EQ(store().getIntegerForKey("LastFoodTimer1"), now());
    EXPECT_EQ(store().getIntegerForKey("FoodCount"), 1);
    EXPECT_EQ(data->getFoodCount(), 1);

    setNow(now() + 100);
    data->fnAuariumThemeChange(eAQUARIUM_THEME_03);
    data->fnSetLastFeedTimer();  // entering the aquarium of the new theme
    EXPECT_LE(data->fnFoodBtnTimer(), 0);
    data->fnLastFoodTimerSave();
    EXPECT_EQ(data->fnFoodBtnTimer(), 600);
    // The feeding count is shared by the themes, unlike the feeding times.
    EXPECT_EQ(data->getFoodCount(), 2);

    setNow(now() + 50);
    data->fnAuariumThemeChange(eAQUARIUM_THEME_01);
    data->fnSetLastFeedTimer();
    // Theme 1 was fed 100 + 50 seconds ago, and 600 - 150 = 450; the later feeding in theme 3
    // leaves it alone.
    EXPECT_EQ(data->fnFoodBtnTimer(), 450);
    EXPECT_EQ(restart()->fnFoodBtnTimer(), 450);
}

TEST_F(UserDataTimers, TheTreasureBoxWaitsFiveMinutes) {
    GameUserData* data = user();
    data->fnTreasureBoxUpdate(false);
    EXPECT_EQ(store().getIntegerForKey("TreasureBoxTime"), now());
    EXPECT_EQ(store().getIntegerForKey("TreasureBoxOpenCount"), 0);
    // The limit is inclusive: 299 seconds are too few, 300 are enough.
    const int32_t start = now();
    setNow(start + 299);
    EXPECT_FALSE(data->fnTreasureBoxTimeCheck());
    setNow(start + 300);
    EXPECT_TRUE(data->fnTreasureBoxTimeCheck());

    // Passing true counts an opening and also starts the next wait from the current time; false
    // above only started the wait.
    data->fnTreasureBoxUpdate(true);
    EXPECT_FALSE(data->fnTreasureBoxTimeCheck());
    EXPECT_EQ(data->getTreasureBoxOpenCount(), 1);
    EXPECT_EQ(store().getIntegerForKey("TreasureBoxOpenCount"), 1);
    EXPECT_EQ(store().getIntegerForKey("TreasureBoxTime"), start + 300);
}

TEST_F(UserDataTimers, AquariumEntriesAreCountedUpToThree) {
    GameUserData* data = user();
    for (int entry = 1; entry <= 5; ++entry) data->fnAquariumComeBackCount();
    EXPECT_EQ(store().getIntegerForKey("AquariumComBackCount"), 3);
    // The cap also has to hold for a count read back from the store.
    restart()->fnAquariumComeBackCount();
    EXPECT_EQ(store().getIntegerForKey("AquariumComBackCount"), 3);
}

TEST_F(UserDataTimers, TheGoHomeCountSurvivesRestarts) {
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        GameUserData* data = run == 1 ? user() : restart();
        EXPECT_EQ(data->getGoHomeCount(), run - 1);
        data->fnGoHomeCountUpgrade();
    }
    EXPECT_EQ(restart()->getGoHomeCount(), 3);
    EXPECT_EQ(store().getIntegerForKey("nGoHomeCount"), 3);
}

TEST_F(UserDataTimers, DaysOfTheGiftsAreLocalDays) {
    // In this notation the sign is reversed: JST-9 is nine hours ahead of UTC, so the time below
    // is exactly local midnight and a UTC day would give 5.
    eng::setTimeZone("JST-9");
    setNow(1767625200);  // 2026-01-05 15:00 UTC, already 6 January in Tokyo
    GameUserData* data = user();
    data->fnAttendanceDayUpdate();
    data->fnVIPDailyRewardDayUpdate();
    EXPECT_EQ(store().getIntegerForKey("LastLoginDay"), 6);
    EXPECT_EQ(store().getIntegerForKey("VIPDailyRewardDay"), 6);
}

}  // namespace
