// The soak's store checks: its own reader of the settings file, and the comparisons with the live store.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "engine/settings_store.h"
#include "soak/store_check.h"
#include "support/world.h"

namespace {

// The raw bytes, for the tests that damage them before decoding.
std::string fileBytes() {
    std::ifstream in(soak::storeFilePath(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class StoreCheckTest : public ::testing::Test {
protected:
    // One value of each type, plus two awkward strings: one with a newline and a zero byte inside,
    // and one under an empty key. The tests read the file from disk, so the flush has to come
    // before them.
    void SetUp() override {
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setBoolForKey("Sound", true);
        store.setIntegerForKey("CoinCount", -17);
        store.setStringForKey("Line", std::string("a\nb\0c", 5));
        store.setStringForKey("", "empty key");
        store.flush();
    }
    // A member is built before SetUp runs, so the world is already in place when the store is
    // filled.
    testkit::World world_;
};

TEST_F(StoreCheckTest, ReadsWhatTheEngineWrote) {
    std::string problem;
    const std::optional<soak::StoreContents> file = soak::readStoreFile(soak::storeFilePath(), problem);
    ASSERT_TRUE(file.has_value()) << problem;
    // The explicit length 5 keeps the part after the zero byte, which a plain literal would drop.
    // The bool set as true is expected as the text "1".
    const soak::StoreContents expected = {{"", {'s', "empty key"}},
                                          {"CoinCount", {'i', "-17"}},
                                          {"Line", {'s', std::string("a\nb\0c", 5)}},
                                          {"Sound", {'b', "1"}}};
    EXPECT_EQ(*file, expected);
    EXPECT_EQ(soak::compareWithLiveStore(*file), "");
}

TEST_F(StoreCheckTest, RefusesDamagedFiles) {
    const std::string whole = fileBytes();
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flipped = whole;
    // Turns -17 into -27, which has the same length and is still a valid integer. The record
    // itself stays well formed, so only the checksum can refuse it.
    flipped[whole.find("-17") + 1] = '2';
    std::string noHeader = whole;
    noHeader[0] = 'L';
    // The cases stop at different checks. Without the end line all the records still parse, and
    // the reader then finds no further newline. The extra "x" leaves a correct checksum but puts
    // the end line's newline before the last byte.
    const Case cases[] = {
        {"empty", ""},
        {"cut in a record", whole.substr(0, whole.size() / 2)},
        {"cut before the end line", whole.substr(0, whole.rfind("end "))},
        {"a value changed", flipped},
        {"another header", noHeader},
        {"data after the end", whole + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_FALSE(soak::decodeStore(c.bytes, problem).has_value());
        EXPECT_FALSE(problem.empty());
    }
}

// The file is read first and the store changed afterwards without a flush, so the two differ just
// as they would after a forgotten write.
TEST_F(StoreCheckTest, FindsChangesLeftUnwritten) {
    std::string problem;
    const soak::StoreContents file = *soak::readStoreFile(soak::storeFilePath(), problem);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setIntegerForKey("CoinCount", 5);
    EXPECT_NE(soak::compareWithLiveStore(file).find("CoinCount"), std::string::npos);
    // The old value goes back first, because the comparison reports only one difference and could
    // name CoinCount again instead of NewKey.
    store.setIntegerForKey("CoinCount", -17);
    store.setIntegerForKey("NewKey", 1);
    EXPECT_NE(soak::compareWithLiveStore(file).find("NewKey"), std::string::npos);
}

TEST_F(StoreCheckTest, FindsKeysOnlyTheFileHas) {
    std::string problem;
    soak::StoreContents file = *soak::readStoreFile(soak::storeFilePath(), problem);
    // Added to the parsed copy and not to the disk. All live keys still match, so the difference
    // shows only in the count, five keys against four.
    file["Gone"] = {'i', "3"};
    EXPECT_NE(soak::compareWithLiveStore(file).find("Gone"), std::string::npos);
}

}  // namespace

namespace {

// A kind of two steps with the store holding `stored`.
struct AchievementCase {
    const char* name;
    // Written to the settings store and flushed before the file is read.
    int stored;
    // Set straight on the record, so the store does not learn of it.
    int liveStep;
    const char* found;  // in the answer; "" for agreement
};

}  // namespace

TEST(StoreCheckAchievements, StepsAgainstTheStore) {
    // The ladder has two steps. A stored 99 is held to 2 and agrees with a live 2, while a live 3
    // is refused by the range check before the stored 2 is looked at.
    const AchievementCase cases[] = {
        {"agree", 1, 1, ""},
        {"claimed but not stored", 1, 2, "achievement_6"},
        {"a damaged store value read as the end of the ladder", 99, 2, ""},
        {"past the ladder", 2, 3, "achievement_6 is at step 3 of 2"},
    };
    for (const AchievementCase& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::World world;
        // Two rows of kind 6 give that kind its two steps, and as the only kind in the table it is
        // the record at index 0 below.
        world.writeContent("data/aquarium_achievement.csv",
                           "kind,uisort,kindsort,condition,reward,titleIndex,textIndex,ico_filename\r\n"
                           "6,1,1,5,50,595,615,a.png\r\n6,1,2,20,100,595,615,a.png\r\n");
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setIntegerForKey("achievement_6", c.stored);
        store.flush();
        std::string problem;
        const soak::StoreContents file = *soak::readStoreFile(soak::storeFilePath(), problem);
        GameData::getShareGameData()->fnGetAchievementData().at(0)->nCurrentStep = c.liveStep;
        const std::string answer = soak::compareAchievementSteps(file);
        // Agreement needs its own test, because searching for an empty text succeeds in any
        // answer.
        if (*c.found == '\0') EXPECT_EQ(answer, "");
        else EXPECT_NE(answer.find(c.found), std::string::npos) << answer;
    }
}
