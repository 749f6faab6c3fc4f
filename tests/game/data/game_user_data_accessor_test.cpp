// Tests of the accessor pairs of the player's records: they change the member and never the store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "user_data_fixture.h"

namespace {

using testdata::storeContents;

// One row per accessor pair. The lambdas hide the value's type, so integers, flags, texts and an
// enum share one table and one test loop.
struct AccessorCase {
    const char* name;
    // The value must differ from what a new player holds and from what the restarted records hold
    // a day later. That is why Attence is set to false: its getter returns true at the start, and
    // setting true would fail the first check of the loop.
    std::function<void(GameUserData&)> set;    // a value unlike the one held
    // Compares with the same constant that set passes, so the two must be changed together.
    std::function<bool(GameUserData&)> reads;  // whether the getter returns it
};

// The lambdas capture nothing and receive the records when called, so a row works on the first
// instance and again on the one built by the restart.
const std::vector<AccessorCase> kAccessors = {
    {"CoinCount", [](GameUserData& d) { d.setCoinCount(9001); },
     [](GameUserData& d) { return d.getCoinCount() == 9001; }},
    {"CumulativeCoins", [](GameUserData& d) { d.setCumulativeCoins(17); },
     [](GameUserData& d) { return d.getCumulativeCoins() == 17; }},
    {"AquariumTheme", [](GameUserData& d) { d.setAquariumTheme(eAQUARIUM_THEME_05); },
     [](GameUserData& d) { return d.getAquariumTheme() == eAQUARIUM_THEME_05; }},
    {"Attence", [](GameUserData& d) { d.setAttence(false); }, [](GameUserData& d) { return !d.getAttence(); }},
    {"AttenceGift", [](GameUserData& d) { d.setAttenceGift(6); },
     [](GameUserData& d) { return d.getAttenceGift() == 6; }},
    {"Review", [](GameUserData& d) { d.setReview(true); }, [](GameUserData& d) { return d.getReview(); }},
    {"FoodCount", [](GameUserData& d) { d.setFoodCount(8); }, [](GameUserData& d) { return d.getFoodCount() == 8; }},
    {"TreasureBox", [](GameUserData& d) { d.setTreasureBox(123456); },
     [](GameUserData& d) { return d.getTreasureBox() == 123456; }},
    {"TreasureBoxOpenCount", [](GameUserData& d) { d.setTreasureBoxOpenCount(3); },
     [](GameUserData& d) { return d.getTreasureBoxOpenCount() == 3; }},
    {"FirstStart", [](GameUserData& d) { d.setFirstStart(true); }, [](GameUserData& d) { return d.getFirstStart(); }},
    {"TreasureBoxNotOpen", [](GameUserData& d) { d.setTreasureBoxNotOpen(false); },
     [](GameUserData& d) { return !d.getTreasureBoxNotOpen(); }},
    {"VIPDailyReward", [](GameUserData& d) { d.setVIPDailyReward(false); },
     [](GameUserData& d) { return !d.getVIPDailyReward(); }},
    {"DecoAdditionalEXP", [](GameUserData& d) { d.setDecoAdditionalEXP(40); },
     [](GameUserData& d) { return d.getDecoAdditionalEXP() == 40; }},
    {"EventCoin", [](GameUserData& d) { d.setEventCoin(11); }, [](GameUserData& d) { return d.getEventCoin() == 11; }},
    {"DailyRouletteFree", [](GameUserData& d) { d.setDailyRouletteFree(true); },
     [](GameUserData& d) { return d.getDailyRouletteFree(); }},
    {"CreatureDisCountDay", [](GameUserData& d) { d.setCreatureDisCountDay("2026_1_5"); },
     [](GameUserData& d) { return d.getCreatureDisCountDay() == "2026_1_5"; }},
    {"CreatureShopEventTapRedDot", [](GameUserData& d) { d.setCreatureShopEventTapRedDot(true); },
     [](GameUserData& d) { return d.getCreatureShopEventTapRedDot(); }},
    {"FirstRoulettePopupShow", [](GameUserData& d) { d.setFirstRoulettePopupShow(true); },
     [](GameUserData& d) { return d.getFirstRoulettePopupShow(); }},
    {"RouletteADSFree", [](GameUserData& d) { d.setRouletteADSFree(false); },
     [](GameUserData& d) { return !d.getRouletteADSFree(); }},
    {"NewsVersion", [](GameUserData& d) { d.setNewsVersion(5); },
     [](GameUserData& d) { return d.getNewsVersion() == 5; }},
    {"NewsVersionStart", [](GameUserData& d) { d.setNewsVersionStart(4); },
     [](GameUserData& d) { return d.getNewsVersionStart() == 4; }},
    {"ColorBlindness", [](GameUserData& d) { d.setColorBlindness(true); },
     [](GameUserData& d) { return d.getColorBlindness(); }},
    {"GoHomeCount", [](GameUserData& d) { d.setGoHomeCount(2); },
     [](GameUserData& d) { return d.getGoHomeCount() == 2; }},
    {"RouletteFirstOpen", [](GameUserData& d) { d.setRouletteFirstOpen(true); },
     [](GameUserData& d) { return d.getRouletteFirstOpen(); }},
    {"AquariumRouletteAction", [](GameUserData& d) { d.setAquariumRouletteAction(false); },
     [](GameUserData& d) { return !d.getAquariumRouletteAction(); }},
    {"DailyMissionUpdateTime", [](GameUserData& d) { d.setDailyMissionUpdateTime(777); },
     [](GameUserData& d) { return d.getDailyMissionUpdateTime() == 777; }},
    {"DailyMissionAllClearCount", [](GameUserData& d) { d.setDailyMissionAllClearCount(3); },
     [](GameUserData& d) { return d.getDailyMissionAllClearCount() == 3; }},
    {"GoAquariumOnce", [](GameUserData& d) { d.setGoAquariumOnce(true); },
     [](GameUserData& d) { return d.getGoAquariumOnce(); }},
    {"FixedTermEventCoin", [](GameUserData& d) { d.setFixedTermEventCoin(12); },
     [](GameUserData& d) { return d.getFixedTermEventCoin() == 12; }},
    {"FixedTermEventVersion", [](GameUserData& d) { d.setFixedTermEventVersion(21); },
     [](GameUserData& d) { return d.getFixedTermEventVersion() == 21; }},
    {"BeforeEventWord", [](GameUserData& d) { d.setBeforeEventWord("Z"); },
     [](GameUserData& d) { return d.getBeforeEventWord() == "Z"; }},
};

// Adds nothing to the shared fixture; it gives the suite its own name in the test output.
class UserDataAccessors : public testdata::UserDataTest {};

// Runs the table twice: first each setter is tried against a snapshot of the store, then the
// records are rebuilt and each value must be gone. The second pass covers what a snapshot can't
// show, namely that the rebuilt records take nothing over from the old members.
TEST_F(UserDataAccessors, EverySetterChangesTheMemberAndLeavesTheStoreAlone) {
    GameUserData* data = user();
    // Taken after user(), because building the records for a new player writes to the store
    // itself, the empty clear table for one. An earlier snapshot would blame those writes on the
    // first setter.
    const auto before = storeContents();
    for (const AccessorCase& c : kAccessors) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.reads(*data));  // the case must set something new
        c.set(*data);
        EXPECT_TRUE(c.reads(*data));
        // The snapshot is never renewed, so one setter that writes makes the rows after it fail
        // too. The first name in the trace is the one to look at.
        EXPECT_EQ(storeContents(), before);
    }
    // Nothing of it survives a restart (a day later, so that the daily gifts are due again).
    setNow(now() + 86400);
    // Replaces the pointer along with the records: the second loop must read the new instance, not
    // the one the setters changed.
    data = restart();
    for (const AccessorCase& c : kAccessors) {
        SCOPED_TRACE(c.name);
        // This row is left out, so the test makes no statement about FirstStart after a restart.
        // The std::string matters: comparing the plain pointer with the literal would compare
        // addresses, not characters.
        if (std::string(c.name) != "FirstStart") {
            // Asks only that the set value is gone, not which value came back: CoinCount may be
            // anything but 9001.
            EXPECT_FALSE(c.reads(*data));
        }
    }
}

}  // namespace
