// Tests of the cloud-save text: the exact text written, reading it back into a fresh store, and hostile texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/cloud_save_text.h"
#include "user_data_fixture.h"

namespace {

using testdata::storeContents;
using Contents = std::map<std::string, std::string>;

// Numbers in a cloud text that lie beyond these limits are expected to be stored as the nearer
// limit.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Values as storeContents() shows them.
std::string intValue(int32_t value) { return "b0 i" + std::to_string(value) + " s''"; }
// A snapshot shows each key read as bool, integer and string at once. A text shows 0 as its
// integer even when it starts with digits, as "4@12@0@0@1" does.
std::string textValue(const std::string& value) { return "b0 i0 s'" + value + "'"; }
std::string trueValue() { return "b1 i0 s''"; }

// The keys whose value differs between two snapshots (a key that went away shows as "gone").
Contents changes(const Contents& before, const Contents& after) {
    // Holds new and altered keys with their new value; a key with the same value in both snapshots
    // is left out.
    Contents changed;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value) changed[key] = value;
    }
    // A second pass is needed because the first walks only the later snapshot and can't meet a
    // removed key. "gone" can't be mistaken for a value, since those start with "b0" or "b1".
    for (const auto& [key, value] : before)
        if (after.count(key) == 0) changed[key] = "gone";
    return changed;
}

// A fish kind 7 with one copy placed in theme 2, and a decoration kind 12 as the placement strings write them.
const std::string kFishText = "7!1@1#0#$2#0#$3#0#2%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#";
// Also serves as the valid placement text in kReadCases, so it must keep to the bytes the reader
// accepts there.
const std::string kDecoText = "12!1@0@310#420#3%2@2@%3@0@";

// Kind 4 has two rows and kind 7 one, yet the saved text carries one pair per kind: "4!1@7!0".
const char* kAchievementTable =
    "kind,uisort,kindsort,condition,reward,titleIndex,textIndex,ico_filename\r\n"
    "4,1,1,10,100,300,301,ach_clear\r\n"
    "4,1,2,50,200,302,303,ach_clear\r\n"
    "7,2,1,5,100,304,305,ach_numberlink\r\n";

class UserDataCloud : public testdata::UserDataTest {
protected:
    // Reading every key back as all three types logs a line per mismatch: they stay in the capture only.
    void SetUp() override { eng::LogCapture::instance().setEchoToStderr(false); }

    // A player with clears, placements, achievements and every carried counter away from its default.
    GameUserData* richPlayer() {
        // The table and the stored value are in place before user() builds the records. Kind 7
        // gets no stored value and is saved as 0.
        world.writeContent("data/aquarium_achievement.csv", kAchievementTable);
        store().setIntegerForKey("achievement_4", 1);
        GameUserData* data = user();
        // Two clears and the coin unlock make the record "4@2@0@0@1"; the single NUMBER_LINK clear
        // below makes "0@1@0@0@0".
        data->fnGameClearCountUpdate(eGAME_NAME_SLIDE);
        data->fnGameClearCountUpdate(eGAME_NAME_SLIDE);
        data->fnOpenPuzzleAtCoin(eGAME_NAME_SLIDE);
        data->fnGameClearCountUpdate(eGAME_NAME_NUMBER_LINK);
        data->fnGiftAttence();
        data->fnTreasureBoxUpdate(true);
        data->fnLastFoodTimerSave();
        data->fnDecoAdditionalEXP(25);
        // A new player starts with 200 coins, so the saved text must say 500.
        data->fnCoinUpdate(300, true);
        data->fnEventCoinUpdate(40, true);
        data->fnReviewView();
        // The placements go straight into the store and no call hands them to the records, so the
        // save has to find them there.
        store().setStringForKey("AquariumFIsh", kFishText);
        store().setStringForKey("AquariumDeco", kDecoText);
        return data;
    }

    // Reads the text into the store and returns what it changed.
    Contents readChanges(const std::string& text) {
        // The records are built before the snapshot, so the defaults a first start writes don't
        // count as changes made by the reader.
        GameUserData* data = user();
        const Contents before = storeContents();
        data->fnCloudDataRead(text.c_str());
        return changes(before, storeContents());
    }
};

// Builds the expected table of games 0 to 17 in order, with an empty record for each game not in
// items. A key outside that range would be dropped silently.
std::string clearTableWith(const std::map<int, std::string>& items) {
    std::string text;
    for (int game = 0; game < 18; ++game) {
        const auto item = items.find(game);
        text += (game ? "!" : "") + (item != items.end() ? item->second : std::to_string(game) + "@0@0@0@0");
    }
    return text;
}

TEST_F(UserDataCloud, SaveWritesEveryCarriedValueInItemOrder) {
    GameUserData* data = richPlayer();
    const std::string clears = clearTableWith({{0, "0@1@0@0@0"}, {4, "4@2@0@0@1"}});
    // 2026-01-05 is the fifth day of the month: the attendance gift stores it as the last login day.
    const std::string expected = "(Version_1(GameClearData_" + clears + "(AquariumFIsh_" + kFishText +
                                 "(AquariumDeco_" + kDecoText +
                                 "(achievement_4!1@7!0"
                                 "(LastLoginDay_5(LastLoginTimestamp_1767614400(AttenceGift_1"
                                 "(TreasureBoxOpenCount_1(FoodCount_1(ADDExp_25(Coin_500(eventcoin_40(Review_1";
    // Compares the whole text, so a renamed or moved item fails. Item names differ from store keys
    // in places: Coin is CoinCount, eventcoin is event_coin and ADDExp is DecoAdditionalEXP. The
    // timestamp 1767614400 is noon UTC on 2026-01-05.
    EXPECT_EQ(data->fnCloudDataSave(), expected);
}

TEST_F(UserDataCloud, AFreshPlayerWithoutAchievementsWritesEmptyItems) {
    const std::string text = user()->fnCloudDataSave();
    EXPECT_EQ(text.rfind("(Version_1(GameClearData_", 0), 0u) << text;
    // An item without a value still appears with its name and underscore. Searching for the joined
    // run also proves that these items stand next to each other in this order.
    EXPECT_NE(text.find("(AquariumFIsh_(AquariumDeco_(achievement_(LastLoginDay_0("), std::string::npos) << text;
    EXPECT_NE(text.find("(Coin_200(eventcoin_0(Review_0"), std::string::npos) << text;
}

TEST_F(UserDataCloud, ATextReadIntoAFreshStoreRestoresEveryCarriedKey) {
    const std::string text = richPlayer()->fnCloudDataSave();
    // Must be taken before the store is cleared below, as it is what the restored keys are
    // compared with.
    const Contents original = storeContents();

    // Another phone: an empty store and a first start, then the cloud text.
    GameUserData::fnClassDestroy();
    // Both singletons go before the store is cleared, so nothing held in memory by the first phone
    // can stand in for what the text should bring.
    GameData::fnClassDestroy();
    store().clear();
    user()->fnCloudDataRead(text.c_str());

    const Contents restored = storeContents();
    for (const char* key : {"GameClearData", "AquariumFIsh", "AquariumDeco", "achievement_4", "LastLoginDay",
                            "LastLoginTimestamp", "AttenceGift", "TreasureBoxOpenCount", "FoodCount",
                            "DecoAdditionalEXP", "CoinCount", "event_coin", "Review"}) {
        SCOPED_TRACE(key);
        // Stops here when a key is missing; the at() on the next line would throw instead of
        // naming it.
        ASSERT_EQ(restored.count(key), 1u);
        EXPECT_EQ(restored.at(key), original.at(key));
    }
    // The text has no item for this key; the read sets it in addition to the carried values.
    EXPECT_EQ(restored.at("DailyRouletteFree"), trueValue());

    // The records rebuilt from that store write the same text again.
    GameData::fnClassDestroy();
    // Closes the circle of save, read, rebuild and save. The restart is needed because the read
    // leaves the members of the live records as they were.
    EXPECT_EQ(restart()->fnCloudDataSave(), text);
}

TEST_F(UserDataCloud, ReadingChangesTheStoreOnlyNeverTheMembers) {
    GameUserData* data = user();
    data->fnCloudDataRead("(Coin_999(FoodCount_4");
    EXPECT_EQ(store().getIntegerForKey("CoinCount"), 999);
    // The member is now behind the store. fnCoinUpdate calculates from the member, so earning 1
    // coin here would store 201 over the 999; the records have to be rebuilt after a read.
    EXPECT_EQ(data->getCoinCount(), 200);
    EXPECT_EQ(data->getFoodCount(), 0);
}

TEST_F(UserDataCloud, ANullTextChangesNothing) {
    GameUserData* data = user();
    const Contents before = storeContents();
    // Null is turned away before any write: even DailyRouletteFree stays as it was, while a text
    // without one usable item still sets it.
    data->fnCloudDataRead(nullptr);
    EXPECT_EQ(storeContents(), before);
}

struct ReadCase {
    const char* name;
    std::string text;
    // A value the fresh store already shows is no change, which is why "Review_0" is not listed in
    // the first case.
    Contents changed;  // besides "DailyRouletteFree", which every read sets
};

// A value ends at the next underscore, so "Coin_7__x" stores 7. Out-of-range numbers are clamped,
// 2147483648 to 2147483647, but negative counts and malformed numbers are dropped whole and leave
// the old value. In the achievement list "007!3" means kind 7, "3!4!8" takes the 4, and "23!1" and
// "5!-1" are skipped. The clear text "!!4@@12@0@0@1!!9@x" is rewritten in clean form, without the
// empty parts and with zeros for what game 9 lacks.
const std::vector<ReadCase> kReadCases = {
    {"coin and review 0", "(Coin_500(Review_0", {{"CoinCount", intValue(500)}}},
    {"review 1", "(Review_1", {{"Review", trueValue()}}},
    {"a text of one item without its parenthesis", "Coin_5", {{"CoinCount", intValue(5)}}},
    {"empty values", "(Coin_(GameClearData_(AquariumFIsh_(AquariumDeco_(achievement_(Review_(FoodCount", {}},
    {"items without a name", "(_5(__7(", {}},
    {"unknown and near-miss names", "(Gems_9(coin_9(COIN_9(CoinCount_9(Coin 9_1(achievementX_1!2(Version_2", {}},
    {"more separators", "((Coin_7__x(FoodCount_3_9", {{"CoinCount", intValue(7)}, {"FoodCount", intValue(3)}}},
    {"numbers beyond 32 bits are held to the range",
     "(Coin_99999999999999999999(FoodCount_2147483648(LastLoginTimestamp_-99999999999",
     {{"CoinCount", intValue(kIntMax)}, {"FoodCount", intValue(kIntMax)}, {"LastLoginTimestamp", intValue(kIntMin)}}},
    {"negative counts and currencies are refused",
     "(Coin_-5(eventcoin_-1(ADDExp_-3(AttenceGift_-2(TreasureBoxOpenCount_-1(FoodCount_-9", {}},
    {"negative zero and a negative timestamp", "(Coin_-0(LastLoginTimestamp_-60",
     {{"CoinCount", intValue(0)}, {"LastLoginTimestamp", intValue(-60)}}},
    {"values that are not whole numbers", "(Coin_12abc(FoodCount_0x10(AttenceGift_ 5(ADDExp_1.5(eventcoin_+4(Coin_-", {}},
    {"a day of the month out of range", "(LastLoginDay_32(LastLoginDay_-1", {}},
    {"the last of two items wins", "(Coin_5(Coin_6", {{"CoinCount", intValue(6)}}},
    {"two achievement pairs", "(achievement_4!2@7!1", {{"achievement_4", intValue(2)}, {"achievement_7", intValue(1)}}},
    {"achievement kinds are decimal kinds 1 to 22 only",
     "(achievement_0!1@23!1@-4!1@abc!1@%s!1@7x!1@22!5@007!3@5!-1@6!x@9!@!9@3!4!8",
     {{"achievement_22", intValue(5)}, {"achievement_7", intValue(3)}, {"achievement_3", intValue(4)}}},
    {"a clear table is stored as its reader reads it", "(GameClearData_!!4@@12@0@0@1!!9@x",
     {{"GameClearData", textValue("4@12@0@0@1!9@0@0@0@0")}}},
    {"a clear table without a usable record is refused", "(GameClearData_garbage!99@1@1@1@1", {}},
    {"a placement text as written is stored", "(AquariumDeco_" + kDecoText, {{"AquariumDeco", textValue(kDecoText)}}},
    {"a placement text with foreign bytes is refused", "(AquariumFIsh_7!1@1#0#x(AquariumDeco_12!1@0@3.5#4#3", {}},
};

TEST_F(UserDataCloud, HandWrittenTextsChangeOnlyWhatTheyValidlyHold) {
    for (const ReadCase& row : kReadCases) {
        SCOPED_TRACE(row.name);
        Contents expected = row.changed;
        expected["DailyRouletteFree"] = trueValue();
        // Equality of the whole maps makes an unexpected write fail as surely as a missing one.
        EXPECT_EQ(readChanges(row.text), expected);
        // Each case starts from the same store.
        GameUserData::fnClassDestroy();
        store().clear();
    }
}

// Texts made of the separators, digits, letters of the names and random bytes; whatever they hold, the reader
// writes only the keys a cloud text carries, and the records rebuild from the result.
TEST_F(UserDataCloud, RandomTextsWriteNoKeyOutsideTheCarriedSetAndTheRecordsRebuild) {
    // The standard fixes the output of mt19937, so this seed gives the same texts on each run and
    // a failing round can be repeated. The remainders below keep that property, which the
    // library's distributions don't promise.
    std::mt19937 random(2024);
    // The space ends the escape before it. A hexadecimal digit directly after \xff would be read
    // as part of the same escape.
    const std::string alphabet = "(_!@#$%^&-0123456789CoinGameClearDataAquariumFIshDecoachievementReview\x01\xff ";
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        eng::LogCapture::instance().clear();
        std::string text;
        // Gives 0 to 399 bytes, so an empty text can occur as well.
        const int length = int(random() % 400);
        for (int i = 0; i < length; ++i) {
            const bool rawByte = random() % 8 == 0;
            // Raw bytes run from 1 to 255. A zero byte would end the text early, because the
            // reader gets it through c_str().
            text += rawByte ? char(1 + random() % 255) : alphabet[random() % alphabet.size()];
        }
        GameUserData::fnClassDestroy();
        GameData::fnClassDestroy();
        store().clear();
        GameUserData* data = user();
        const Contents before = storeContents();
        data->fnCloudDataRead(text.c_str());
        for (const auto& [key, value] : changes(before, storeContents())) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(lumareef::isCloudSaveKey(key)) << value;
            // The reader may add or overwrite keys but must not remove one.
            EXPECT_NE(value, "gone");
        }
        GameUserData* rebuilt = restart();
        // At least 18, not exactly: a table that names game 2 twice keeps both records, which with
        // the 17 other games makes 19.
        EXPECT_GE(rebuilt->fnGetGameClearData().size(), 18u);
        EXPECT_GE(rebuilt->getCoinCount(), 0);
    }
}

TEST(CloudSaveText, ItemsAreCutAtParenthesesAndUnderscores) {
    // The pieces are "Coin_5_x", "_7", "Review", "Food_" and "A_b". The first loses its third
    // part, and the middle three are dropped for lacking a name or a value.
    const std::vector<lumareef::CloudSaveItem> items = lumareef::cutCloudSaveItems("((Coin_5_x(_7(Review(Food_(A_b");
    // The count is asserted because the lines below index both items.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "Coin");
    EXPECT_EQ(items[0].value, "5");
    EXPECT_EQ(items[1].name, "A");
    EXPECT_EQ(items[1].value, "b");
}

TEST(CloudSaveText, TheClearSumAddsSecondFieldsWithinTheRange) {
    // Adds 3 and 12. In the next text "x" and -5 both count as 0 and "2" has no second field; in
    // the last the sum 4294967294 is held to the 32-bit limit.
    EXPECT_EQ(lumareef::cloudClearCountSum("0@3@1@1@0!4@12@0@0@1"), 15);
    EXPECT_EQ(lumareef::cloudClearCountSum("0@x!1@-5!2"), 0);
    EXPECT_EQ(lumareef::cloudClearCountSum("0@2147483647!1@2147483647"), kIntMax);
}

}  // namespace
