// Tests of the player's records at the first start and at later starts: keys written, values read, pending coins.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/game_jni_helper.h"
#include "user_data_fixture.h"

namespace {

using testdata::storeContents;

// One settings key and the value expected in it. The literal in a row picks the variant's type,
// and the tests choose getter or setter by that type, so false and 0 are different rows: one is a
// bool, the other an integer.
struct StoredValue {
    const char* key;
    std::variant<bool, int32_t, std::string> value;
};

class UserDataStart : public testdata::UserDataTest {};

// Every start stores the app's version as the host reports it.
const tagHOSTCALL kVersionAsked{"getVersion", {}};

// Taken as a mark just before the tested action, so that calls made while setting up do not count.
size_t hostCallCount() { return GameJniHelper::getShareGameJniHelper()->fnGetHostCalls().size(); }
// Copies the tail of the record, so later calls do not alter the result. The mark must not lie
// beyond the record's end, or the iterator range is invalid.
std::vector<tagHOSTCALL> hostCallsSince(size_t from) {
    const std::vector<tagHOSTCALL>& calls = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
    return {calls.begin() + std::ptrdiff_t(from), calls.end()};
}
// Builds the whole argument list of an analytics call: event, parameter, value and four fillers,
// seven strings in all. The comparison covers the full list, so the fillers count too.
tagHOSTCALL analytics(const char* event, const char* parameter, std::string value) {
    return {"fnFirebaseLogJNI", {event, parameter, std::move(value), "Empty", "Empty", "Empty", "Empty"}};
}

TEST_F(UserDataStart, FirstStartWritesTheStartingValuesAndNothingElse) {
    GameUserData* data = user();

    const std::vector<StoredValue> expected = {
        {"AquariumComBackCount", 0},
        {"LastLoginTimestamp", testkit::kDefaultNow},
        {"BGM", true},
        {"Sound", true},
        {"Notice", true},
        {"CoinCount", 200},
        {"UserFirstSetting", true},
        {"AquariumTheme", 1},
        {"Review", false},
        {"Google", true},
        {"CumulativeCoins", 0},
        {"TreasureBoxTime", 0},
        {"LowSpecification", false},
        {"version", "1.0.0"},  // no host: this build's version
        {"DecoAdditionalEXP", 0},
        {"event_coin", 0},
        {"DailyRouletteFree", false},
        {"CreatureShopEventTapRedDot", false},
        {"DailyRoulettePlayCount", 0},
        {"FirstRoulettePopupShow", false},
        {"RouletteADSFree", true},
        {"NewsVersion", 0},  // no news table in this world
        {"NewsVersionStart", 0},
        {"ColorBlindness", false},
        {"nGoHomeCount", 0},
        {"RouletteFirstOpen", false},
        {"AquariumRouletteAction", true},
        {"DailyMissionUpdateTime", 0},
        {"DailyMissionAllClearCount", 0},
        {"GoAquariumOnce", false},
        {"FixedTermEventCoin", 0},
        {"PlayingDay", 1},
    };
    // Added by hand because the text under this key is not compared here, just its presence; the
    // number of records in memory is checked at the end.
    std::set<std::string> expectedKeys = {"GameClearData"};
    for (const StoredValue& row : expected) {
        SCOPED_TRACE(row.key);
        expectedKeys.insert(row.key);
        // Read back as the other types too: each key must hold exactly its own type.
        const bool isBool = std::holds_alternative<bool>(row.value);
        const bool isInt = std::holds_alternative<int32_t>(row.value);
        // For a bool row the default is false, so a lost key whose expected value is false, such
        // as Review, shows up in the key comparison below and not here. Rows of other types expect
        // the default true back.
        EXPECT_EQ(store().getBoolForKey(row.key, !isBool), isBool ? std::get<bool>(row.value) : !isBool);
        // No row holds -7, so a stored 0 cannot be mistaken for the default.
        EXPECT_EQ(store().getIntegerForKey(row.key, -7), isInt ? std::get<int32_t>(row.value) : -7);
        if (std::holds_alternative<std::string>(row.value)) {
            EXPECT_EQ(store().getStringForKey(row.key, "?"), std::get<std::string>(row.value));
        }
    }
    // Compared as sets because the order of the keys does not matter. An extra key fails the test
    // just as a missing one does.
    const std::vector<std::string> keys = store().keys();
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expectedKeys);

    EXPECT_EQ(data->getCoinCount(), 200);
    EXPECT_EQ(data->getAquariumTheme(), eAQUARIUM_THEME_01);
    EXPECT_TRUE(data->getAttence());
    EXPECT_TRUE(data->getVIPDailyReward());
    EXPECT_TRUE(data->getTreasureBoxNotOpen());
    EXPECT_TRUE(data->getRouletteADSFree());
    EXPECT_TRUE(data->getAquariumRouletteAction());
    EXPECT_TRUE(data->m_bSound && data->m_bBGM && data->m_bNotice && data->m_bGoogle);
    EXPECT_FALSE(data->m_bLowSpecification);
    EXPECT_FALSE(data->getFirstStart());  // false for the whole very first run
    EXPECT_EQ(data->fnGetGameClearData().size(), 18u);
}

// Comparing whole vectors fixes the order and rules out further calls: a first start sends no spin
// count, login milestone or sound state. The mark is taken before user() because building the
// object makes the calls.
TEST_F(UserDataStart, FirstStartAsksForTheVersionAndReportsOnlyTheCoins) {
    const size_t start = hostCallCount();
    user();
    EXPECT_EQ(hostCallsSince(start),
              (std::vector<tagHOSTCALL>{kVersionAsked, analytics("Current_Coin", "Current_Coin", "200")}));
}

// The milestone belongs to the day number after the start has raised it: a stored 2 becomes 3 and
// sends 3rd_day_login, 6 becomes 7, 13 becomes 14. The stored 1, 3 and 14 become 2, 4 and 15 and
// send none.
TEST_F(UserDataStart, ANewDayReportsYesterdaysSpinsAndTheLoginMilestones) {
    struct MilestoneCase {
        int playingDay;
        const char* event;  // null: none
    };
    for (const MilestoneCase& c :
         {MilestoneCase{1, nullptr}, MilestoneCase{2, "3rd_day_login"}, MilestoneCase{3, nullptr},
          MilestoneCase{6, "7th_day_login"}, MilestoneCase{13, "14th_day_login"}, MilestoneCase{14, nullptr}}) {
        SCOPED_TRACE(c.playingDay);
        user();
        store().setIntegerForKey("PlayingDay", c.playingDay);
        store().setIntegerForKey("DailyRoulettePlayCount", 4);
        // One day of 86400 seconds makes the restart a new day. The clock is not set back between
        // rounds, so each round's first start falls a day after the previous one.
        setNow(now() + 86400);
        const size_t start = hostCallCount();
        restart();
        // The spins come first, and the 4 is yesterday's count: the same new day also sets
        // DailyRoulettePlayCount back to 0, so it has to be picked up before that reset.
        std::vector<tagHOSTCALL> expected = {analytics("roulette_count", "roulette_count", "4")};
        if (c.event) expected.push_back(analytics(c.event, c.event, "1"));
        expected.push_back(kVersionAsked);
        expected.push_back(analytics("Current_Coin", "Current_Coin", "200"));
        EXPECT_EQ(hostCallsSince(start), expected);
        EXPECT_EQ(store().getIntegerForKey("PlayingDay"), c.playingDay + 1);
        // Both steps are needed: the next round must find neither a built object nor stored keys
        // to be a first start again.
        GameUserData::fnClassDestroy();
        store().clear();
    }
}

TEST_F(UserDataStart, ALaterStartTellsTheHostTheStoredSoundState) {
    user();
    store().setBoolForKey("BGM", false);
    const size_t start = hostCallCount();
    restart();
    // Music off alone makes the state "0", although Sound is still on from the first start. With
    // both on, as in the milestone test, a later start sends no sound state.
    EXPECT_EQ(hostCallsSince(start), (std::vector<tagHOSTCALL>{kVersionAsked, {"fnADMobSoundControllJNI", {"0"}},
                                                               analytics("Current_Coin", "Current_Coin", "200")}));
}

TEST_F(UserDataStart, FirstStartReadsNoLeftoverKeys) {
    // A store that lost its first-start flag but kept other keys starts over from the starting values.
    store().setIntegerForKey("AttenceGift", 5);
    store().setIntegerForKey("TreasureBoxOpenCount", 9);
    store().setIntegerForKey("FoodCount", 4);
    store().setStringForKey("BeforeEventWord", "Q");
    store().setIntegerForKey("CoinCount", 777);

    // The members hold starting values although the store had 5, 9, 4 and Q. CoinCount is also
    // overwritten, from 777 to 200, so the old balance cannot return at the next start.
    GameUserData* data = user();
    EXPECT_EQ(data->getAttenceGift(), 0);
    EXPECT_EQ(data->getTreasureBoxOpenCount(), 0);
    EXPECT_EQ(data->getFoodCount(), 0);
    EXPECT_EQ(data->getBeforeEventWord(), "");
    EXPECT_EQ(data->getCoinCount(), 200);
    EXPECT_EQ(store().getIntegerForKey("CoinCount"), 200);
}

TEST_F(UserDataStart, LaterStartReadsEveryStoredValue) {
    user();
    // None of these values is the one a first start leaves, so a member that kept its starting
    // value fails its check.
    const std::vector<StoredValue> stored = {
        {"CoinCount", 1234},
        {"AquariumTheme", 4},
        {"Sound", false},
        {"Notice", false},
        {"BGM", false},
        {"AttenceGift", 3},
        {"Review", true},
        {"Google", false},
        {"AquariumComBackCount", 2},
        {"TreasureBoxTime", 5555},
        {"TreasureBoxOpenCount", 6},
        {"LowSpecification", true},
        {"DecoAdditionalEXP", 70},
        {"event_coin", 80},
        {"CreatureDisCountDay", std::string("2026_1_5")},
        {"CreatureShopEventTapRedDot", true},
        {"FirstRoulettePopupShow", true},
        {"NewsVersion", 9},
        {"NewsVersionStart", 8},
        {"ColorBlindness", true},
        {"nGoHomeCount", 5},
        {"RouletteFirstOpen", true},
        {"GoAquariumOnce", true},
        {"FixedTermEventCoin", 90},
        {"FixedTermEventVersion", 12},
        {"BeforeEventWord", std::string("K")},
        {"LastFoodTimer4", testkit::kDefaultNow - 100},
        {"FoodCount", 21},
        {"DailyMissionUpdateTime", 3333},
        {"DailyMissionAllClearCount", 2},
    };
    for (const StoredValue& row : stored) {
        // get_if gives null for a type the row does not hold, so exactly one of the three setters
        // runs per row.
        if (auto* b = std::get_if<bool>(&row.value)) store().setBoolForKey(row.key, *b);
        if (auto* i = std::get_if<int32_t>(&row.value)) store().setIntegerForKey(row.key, *i);
        if (auto* s = std::get_if<std::string>(&row.value)) store().setStringForKey(row.key, *s);
    }

    // A decoy for the feeding wait. Theme 4 was fed 100 seconds ago and 500 are left, 600 in all;
    // the timer of theme 1, fed at this very moment, would give 600 instead.
    store().setIntegerForKey("LastFoodTimer1", testkit::kDefaultNow);

    GameUserData* data = restart();
    // True means that the store already held a first start; during the very first run the getter
    // gives false.
    EXPECT_TRUE(data->getFirstStart());
    EXPECT_EQ(data->getCoinCount(), 1234);
    EXPECT_EQ(data->getAquariumTheme(), eAQUARIUM_THEME_04);
    EXPECT_FALSE(data->m_bSound);
    EXPECT_FALSE(data->m_bNotice);
    EXPECT_FALSE(data->m_bBGM);
    EXPECT_EQ(data->getAttenceGift(), 3);
    EXPECT_TRUE(data->getReview());
    EXPECT_FALSE(data->m_bGoogle);
    EXPECT_EQ(data->getTreasureBox(), 5555);
    EXPECT_EQ(data->getTreasureBoxOpenCount(), 6);
    EXPECT_TRUE(data->m_bLowSpecification);
    EXPECT_EQ(data->getDecoAdditionalEXP(), 70);
    EXPECT_EQ(data->getEventCoin(), 80);
    EXPECT_EQ(data->getCreatureDisCountDay(), "2026_1_5");
    EXPECT_TRUE(data->getCreatureShopEventTapRedDot());
    EXPECT_TRUE(data->getFirstRoulettePopupShow());
    EXPECT_EQ(data->getNewsVersion(), 9);
    EXPECT_EQ(data->getNewsVersionStart(), 8);
    EXPECT_TRUE(data->getColorBlindness());
    EXPECT_EQ(data->getGoHomeCount(), 5);
    EXPECT_TRUE(data->getRouletteFirstOpen());
    EXPECT_TRUE(data->getGoAquariumOnce());
    EXPECT_EQ(data->getFixedTermEventCoin(), 90);
    EXPECT_EQ(data->getFixedTermEventVersion(), 12);
    EXPECT_EQ(data->getBeforeEventWord(), "K");
    EXPECT_EQ(data->getFoodCount(), 21);  // feedings of the stored theme
    EXPECT_EQ(data->getDailyMissionUpdateTime(), 3333);
    EXPECT_EQ(data->getDailyMissionAllClearCount(), 2);
    EXPECT_TRUE(data->getTreasureBoxNotOpen());  // not stored: held back at every start
    EXPECT_EQ(data->fnFoodBtnTimer(), 500);      // the feeding time of the stored theme
}

TEST_F(UserDataStart, AStoredThemeBeyondTheSixShowsTheFirst) {
    // 7 and 0 lie just outside the themes 1 to 6, -3 and 1000 far outside. The first theme
    // replaces them in memory alone.
    for (int stored : {7, 0, -3, 1000}) {
        SCOPED_TRACE(stored);
        user();
        store().setIntegerForKey("AquariumTheme", stored);
        world.clearLog();
        EXPECT_EQ(restart()->getAquariumTheme(), eAQUARIUM_THEME_01);
        EXPECT_EQ(store().getIntegerForKey("AquariumTheme"), stored);  // the key keeps what it holds
        EXPECT_TRUE(world.logged("### settings AquariumTheme = " + std::to_string(stored)));
    }
}

TEST_F(UserDataStart, PendingCoinsArePaidOnceAtTheNextStart) {
    GameUserData* data = user();
    // The two kinds of coins go different ways: 200 + 100 = 300 is in the balance at once, while
    // the 30 wait under CumulativeCoins until the next start makes it 330.
    data->fnCoinUpdate(100, true);
    data->fnCumulativeCoinsAdd(30);
    EXPECT_EQ(data->getCumulativeCoins(), 30);
    EXPECT_EQ(store().getIntegerForKey("CumulativeCoins"), 30);

    data = restart();
    EXPECT_EQ(data->getCoinCount(), 330);
    EXPECT_EQ(data->getCumulativeCoins(), 0);
    EXPECT_EQ(store().getIntegerForKey("CoinCount"), 330);
    EXPECT_EQ(store().getIntegerForKey("CumulativeCoins"), 0);

    // The payment also set the stored pending amount to 0; had the 30 stayed there, this start
    // would give 360.
    EXPECT_EQ(restart()->getCoinCount(), 330);
}

TEST_F(UserDataStart, PendingCoinsOnAFullPurseStayAtTheLargestBalance) {
    user();
    // The plain sum, 2147483637 + 50, would be 40 above the largest int32_t, and signed overflow
    // is undefined. The balance stops at 2147483647, in memory and in the store.
    store().setIntegerForKey("CoinCount", std::numeric_limits<int32_t>::max() - 10);
    store().setIntegerForKey("CumulativeCoins", 50);
    EXPECT_EQ(restart()->getCoinCount(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store().getIntegerForKey("CoinCount"), std::numeric_limits<int32_t>::max());
}

TEST_F(UserDataStart, DamagedNumbersFallBackAloneAndTheRestIsKept) {
    user();
    store().setIntegerForKey("CoinCount", -500);
    store().setIntegerForKey("event_coin", -1);
    store().setIntegerForKey("CumulativeCoins", -20);
    store().setIntegerForKey("AquariumComBackCount", 9);
    // This value and the two after it are in range. They must come through unchanged, which shows
    // that a bad number does not send the whole store back to starting values.
    store().setIntegerForKey("FixedTermEventCoin", 44);
    store().setIntegerForKey("nGoHomeCount", 2);
    store().setStringForKey("GameClearData", "3@6@0@0@0");
    world.clearLog();

    GameUserData* data = restart();
    EXPECT_EQ(data->getCoinCount(), 0);
    EXPECT_EQ(data->getEventCoin(), 0);
    EXPECT_EQ(data->getFixedTermEventCoin(), 44);
    EXPECT_EQ(data->getGoHomeCount(), 2);
    EXPECT_EQ(data->fnGetGameClearCount(eGAME_NAME_ALL_LIGHT), 6);
    for (const char* line : {"### settings CoinCount = -500 out of range, 0 used ###",
                             "### settings event_coin = -1 out of range, 0 used ###",
                             "### settings CumulativeCoins = -20 out of range, 0 used ###",
                             "### settings AquariumComBackCount = 9 out of range, 0 used ###"}) {
        SCOPED_TRACE(line);
        // Exactly one line per damaged key. The log was cleared before the restart, so a second
        // report of the same value would fail.
        EXPECT_EQ(eng::LogCapture::instance().count(line), 1u);
    }
    // Paying the (mended) pending coins writes the mended balance back.
    EXPECT_EQ(store().getIntegerForKey("CoinCount"), 0);
    EXPECT_EQ(store().getIntegerForKey("CumulativeCoins"), 0);
}

TEST_F(UserDataStart, ARebuildAfterDestroyReadsTheStoreAgain) {
    GameUserData* first = user();
    EXPECT_EQ(GameUserData::sm_pGameUserData, first);
    // The store holds 205 after this, so the 42 found later must come from a fresh read.
    first->fnCoinUpdate(5, true);
    GameUserData::fnClassDestroy();
    EXPECT_EQ(GameUserData::sm_pGameUserData, nullptr);
    store().setIntegerForKey("CoinCount", 42);  // what a cloud load leaves in the store
    GameUserData* rebuilt = user();
    // The process is still in its first run, but the flag kept in the store makes the rebuilt
    // object count as a later start.
    EXPECT_TRUE(rebuilt->getFirstStart());
    EXPECT_EQ(rebuilt->getCoinCount(), 42);
}

}  // namespace
