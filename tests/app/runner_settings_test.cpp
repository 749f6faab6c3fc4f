// The runner's preset settings: keys looked up in the settings-key table, values read by the key's type, bad
// ones refused before the run; and every key the game stores is one the table knows, with its type.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/file_utils.h"
#include "engine/settings_store.h"
#include "runner/setting_presets.h"
#include "runner_fixture.h"

namespace {

using lumareef::SettingKeyEntry;
using lumareef::SettingType;
using lumareef::app::findSettingKey;
using lumareef::app::parsePresetSetting;
using lumareef::app::PresetSetting;

// Each text goes into a fresh setting, and the whole result is compared, key and value together.
// The looked-up key decides how the value is read, never the look of the value: 12 is a text under
// version, while 10000 is an integer under Tutorial.
TEST(RunnerSettingsTest, EachValueIsReadByItsKeysType) {
    struct Case {
        const char* text;
        PresetSetting expected;
    };
    // The two CoinCount rows are the ends of the 32-bit range and must still be accepted; the
    // refusal test below takes the numbers one step beyond them. The LastFoodTimer3 value,
    // 1767614400, stays under the upper end of 2147483647. The guide rows show a number padded to
    // two digits: 3 is written 03, and 12 needs no padding.
    const Case cases[] = {
        {"Tutorial=10000", {"Tutorial", 10000}},
        {"CoinCount=-2147483648", {"CoinCount", INT32_MIN}},
        {"CoinCount=2147483647", {"CoinCount", INT32_MAX}},
        {"Sound=true", {"Sound", true}},
        {"LowSpecification=false", {"LowSpecification", false}},
        {"GameClearData=0@3@0@0@0!1@0@0@0@0", {"GameClearData", std::string("0@3@0@0@0!1@0@0@0@0")}},
        {"BeforeEventWord=", {"BeforeEventWord", std::string()}},           // an empty text is a text
        {"Language=a=b c", {"Language", std::string("a=b c")}},             // the first '=' ends the key
        {"version=12", {"version", std::string("12")}},                     // digits of a text key stay a text
        {"LastFoodTimer3=1767614400", {"LastFoodTimer3", 1767614400}},     // numbered keys, filled in
        {"achievement_0=7", {"achievement_0", 7}},
        {"PuzzleOpenCheck_17=true", {"PuzzleOpenCheck_17", true}},
        {"themefixingdeco_120=false", {"themefixingdeco_120", false}},
        {"guide_03=true", {"guide_03", true}},
        {"guide_12=true", {"guide_12", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PresetSetting setting;
        std::string error;
        // A failed parse ends the whole test here, with the parser's reason in the message,
        // because comparing a setting that was never filled would say nothing more.
        ASSERT_TRUE(parsePresetSetting(c.text, setting, error)) << error;
        EXPECT_EQ(setting, c.expected);
    }
}

// Three kinds of refusal are covered: a text without a key and '=', a key the table does not have,
// and a value that does not fit the key's type. The reasons are compared as whole strings, so a
// changed wording must be changed here as well.
TEST(RunnerSettingsTest, UnknownKeysAndValuesOfTheWrongTypeAreRefusedWithTheirReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A numbered name must be spelled just as its pattern prints the number. LastFoodTimer3 is a
    // key but LastFoodTimer03 is not, while guide_03 is one and guide_3 is not. A sign is refused
    // too, and so is 99999999999, which is beyond a 32-bit integer.
    const Case cases[] = {
        {"Tutorial", "--setting needs KEY=VALUE, not \"Tutorial\""},
        {"=5", "--setting needs KEY=VALUE, not \"=5\""},
        {"Coin=5", "--setting: unknown settings key \"Coin\""},
        {"tutorial=5", "--setting: unknown settings key \"tutorial\""},  // keys are case-sensitive
        {"Tutorial =5", "--setting: unknown settings key \"Tutorial \""},
        // A numbered key only as the game forms it: a number in place of the pattern's one.
        {"LastFoodTimer=5", "--setting: unknown settings key \"LastFoodTimer\""},
        {"LastFoodTimer%d=5", "--setting: unknown settings key \"LastFoodTimer%d\""},
        {"LastFoodTimerX=5", "--setting: unknown settings key \"LastFoodTimerX\""},
        {"LastFoodTimer03=5", "--setting: unknown settings key \"LastFoodTimer03\""},
        {"LastFoodTimer-1=5", "--setting: unknown settings key \"LastFoodTimer-1\""},
        {"LastFoodTimer+1=5", "--setting: unknown settings key \"LastFoodTimer+1\""},
        {"LastFoodTimer99999999999=5", "--setting: unknown settings key \"LastFoodTimer99999999999\""},
        {"guide_3=true", "--setting: unknown settings key \"guide_3\""},
        {"Tutorial=abc", "--setting Tutorial needs a 32-bit integer, not \"abc\""},
        {"Tutorial=", "--setting Tutorial needs a 32-bit integer, not \"\""},
        {"Tutorial=1.5", "--setting Tutorial needs a 32-bit integer, not \"1.5\""},
        {"Tutorial= 5", "--setting Tutorial needs a 32-bit integer, not \" 5\""},
        {"Tutorial=+5", "--setting Tutorial needs a 32-bit integer, not \"+5\""},
        {"CoinCount=2147483648", "--setting CoinCount needs a 32-bit integer, not \"2147483648\""},
        {"CoinCount=-2147483649", "--setting CoinCount needs a 32-bit integer, not \"-2147483649\""},
        {"achievement_4=true", "--setting achievement_4 needs a 32-bit integer, not \"true\""},
        {"Sound=maybe", "--setting Sound needs true or false, not \"maybe\""},
        {"Sound=1", "--setting Sound needs true or false, not \"1\""},
        {"Sound=TRUE", "--setting Sound needs true or false, not \"TRUE\""},
        {"Sound=", "--setting Sound needs true or false, not \"\""},
        {"PuzzleOpenCheck_2=0", "--setting PuzzleOpenCheck_2 needs true or false, not \"0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The setting starts with recognisable contents, so that a parser that writes the key or
        // value before it finds the fault is caught by the last check of the loop.
        PresetSetting setting{"before", 1};
        std::string error;
        EXPECT_FALSE(parsePresetSetting(c.text, setting, error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(setting, (PresetSetting{"before", 1}));  // left as it was
    }
}

TEST(RunnerSettingsTest, ARefusedSettingStopsTheRunnerBeforeTheGameStarts) {
    // One text for each way a setting with an '=' can fail: an unknown key, a bad integer and a
    // bad boolean.
    for (const char* text : {"NoSuchKey=1", "Tutorial=abc", "Sound=maybe"}) {
        SCOPED_TRACE(text);
        std::ostringstream out, err;
        // A good setting comes first, so one bad setting among good ones must be enough to refuse
        // the run. The runner is called in this process rather than in a child, as it has to
        // return 2 before a game exists.
        EXPECT_EQ(lumareef::app::runnerMain({"--setting", "Tutorial=10000", "--setting", text}, out, err), 2);
        EXPECT_EQ(out.str(), "");
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the error output begins with the reason; the usage text may follow anywhere after
        // it.
        EXPECT_EQ(err.str().rfind("lumareef_run: --setting", 0), 0u) << err.str();
        EXPECT_NE(err.str().find("usage: lumareef_run"), std::string::npos);
    }
}

// The type a stored key holds: a typed read that ignores its default is the stored type.
SettingType storedType(eng::SettingsStore& store, const std::string& key) {
    // Example: for a stored integer 10000 the boolean reads give back their defaults, false and
    // true, and differ; the integer reads both give 10000, so the type is Integer.
    if (store.getBoolForKey(key, false) == store.getBoolForKey(key, true)) return SettingType::Bool;
    if (store.getIntegerForKey(key, 0) == store.getIntegerForKey(key, 1)) return SettingType::Integer;
    // Text is what remains when neither pair agrees, and no read confirms it. Ask only about keys
    // known to be in the store, or a missing one passes for a text.
    return SettingType::Text;
}

TEST(RunnerSettingsTest, PresetsAreStoredEachWithItsType) {
    runnertest::TempDir dir("lumareef-presets");
    ASSERT_FALSE(dir.path().empty());
    // The store is one shared instance, so the writable path has to be set before the reopen;
    // otherwise the test would work on whatever file was open before.
    eng::FileUtils::instance().setWritablePath(dir.path().string());
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.reopen();
    const std::vector<PresetSetting> presets = {
        {"Tutorial", 10000}, {"Sound", false}, {"guide_03", true}, {"GameClearData", std::string("0@3@0@0@0")}};
    lumareef::app::storePresetSettings(presets);
    store.reopen();  // read back from the file
    // The list must match exactly, so an extra stored key fails too. The order is by character
    // code, which puts the capitals before guide_03.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"GameClearData", "Sound", "Tutorial", "guide_03"}));
    EXPECT_EQ(storedType(store, "Tutorial"), SettingType::Integer);
    EXPECT_EQ(store.getIntegerForKey("Tutorial"), 10000);
    EXPECT_EQ(storedType(store, "Sound"), SettingType::Bool);
    // The default is the opposite of the stored value, so a read that fell back to it would fail
    // here.
    EXPECT_FALSE(store.getBoolForKey("Sound", true));
    EXPECT_TRUE(store.getBoolForKey("guide_03"));
    EXPECT_EQ(storedType(store, "GameClearData"), SettingType::Text);
    EXPECT_EQ(store.getStringForKey("GameClearData"), "0@3@0@0@0");
}

// Every entry answers for its own name, or for a numbered one its filled-in names, and for no other entry's.
TEST(RunnerSettingsTest, EveryTableEntryIsFoundByItsOwnNames) {
    std::set<std::string_view> patterns;
    for (const SettingKeyEntry& entry : lumareef::userkeys::kSettingKeyTable) {
        SCOPED_TRACE(std::string(entry.pattern));
        EXPECT_TRUE(patterns.insert(entry.pattern).second) << "listed twice";
        // The flag and the pattern have to agree: an entry is numbered exactly when its pattern
        // has a '%' to fill in.
        EXPECT_EQ(entry.numbered, entry.pattern.find('%') != std::string_view::npos);
        if (!entry.numbered) {
            // Comparing addresses asks for this very entry; another one of the same type would not
            // do.
            EXPECT_EQ(findSettingKey(entry.pattern), &entry);
            continue;
        }
        // A string_view need not end in a null character, but the key takes a C string. The copy
        // therefore has to live as long as the key made from it.
        const std::string pattern(entry.pattern);
        const lumareef::NumberedSettingKey<int32_t> key{pattern.c_str()};
        // The numbers try one digit, a digit that may need padding, and three digits: under a
        // two-digit pattern they give 00, 07 and 120, and the last must be found although it is
        // wider than the padding.
        for (int number : {0, 7, 120}) {
            const std::string name = lumareef::settingKeyName(key, number);
            EXPECT_EQ(findSettingKey(name), &entry) << name;
        }
    }
}

// Runs of the game store only keys of the table, each with the table's type: a first start into the aquarium,
// then the next day's start with a finished tutorial through the day's entry popups.
TEST(RunnerSettingsTest, EveryKeyTheGameStoresIsInTheTableWithItsType) {
    runnertest::TempDir dir("lumareef-store-keys");
    ASSERT_FALSE(dir.path().empty());
    lumareef::app::RunnerOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.startTime = runnertest::kStart;
    options.timeZone = "UTC0";
    const runnertest::RunResult first = runnertest::runInChild(options);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // 86400 seconds make the start exactly one day later. The data folder stays the same, so the
    // second run builds on what the first one stored.
    options.startTime = runnertest::kStart + 86400;
    options.settings = {{"Tutorial", 10000}};
    options.scriptFile = runnertest::sampleScript("entry_chain.txt").string();
    options.seconds = 30;
    const runnertest::RunResult next = runnertest::runInChild(options);
    ASSERT_EQ(next.exitCode, 0) << next.err;

    // Both child runs have ended by now; this process points its own store at their folder and
    // reopens it to see the keys they wrote.
    eng::FileUtils::instance().setWritablePath(options.dataDir);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.reopen();
    const std::vector<std::string> keys = store.keys();
    // Without this lower bound an empty or nearly empty store would let the loop below pass while
    // checking almost nothing.
    EXPECT_GT(keys.size(), 30u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const SettingKeyEntry* entry = findSettingKey(key);
        // This has to be an ASSERT, since the next check reads through the pointer.
        ASSERT_NE(entry, nullptr) << "not in the table";
        EXPECT_EQ(storedType(store, key), entry->type);
    }
}

}  // namespace
