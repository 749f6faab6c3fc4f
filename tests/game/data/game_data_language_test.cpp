// Tests of GameData's language choice, language texts and language change.
#include <gtest/gtest.h>

#include <string>

#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "support/world.h"

namespace {

// Both tables share their indexes but not their texts, so a looked-up text shows which file it
// came from.
const char kEnglish[] = "Index,Text\r\n1,Hello\r\n2,Aquarium\r\n";
const char kJapanese[] = "Index,Text\r\n1,Konnichiwa\r\n2,Suizokukan\r\n";
const char kReadLinePrefix[] = "### fnReadLanguageData read file ";

std::string readLine(const std::string& path) { return kReadLinePrefix + path + " ###"; }

// Counts read attempts through the log, where each attempt leaves one line, even when the file is
// missing or gives no rows.
size_t readsOf(const std::string& path) { return eng::LogCapture::instance().count(readLine(path)); }

// A fresh instance, as at the next start.
GameData* restart() {
    // The settings store is left alone, so a stored language carries over to the new instance.
    // Pointers to the old instance must not be used afterwards.
    GameData::fnClassDestroy();
    return GameData::getShareGameData();
}

}  // namespace

TEST(GameDataLanguage, ChoiceAtStart) {
    struct Case {
        const char* name;
        const char* stored;  // null: no "Language" key
        const char* device;
        const char* country;
        const char* expected;
        const char* logged;  // the "### language = ... ###" line, null when none is expected
        bool asksCountry;
    };
    // A stored code decides alone: if it has no table the result is English, and the device is not
    // consulted. Without one, the device code decides, and only es, pt and zh also need the
    // country. Spain and Portugal keep the plain code while other or unknown countries get es_419
    // or pt_BR; zh becomes zt for Taiwan. The log shows the code before the fallback, so sv is
    // logged but gives en. The match is on the whole code, so est is not taken for es.
    const Case cases[] = {
        {"stored pt_BR wins over the device", "pt_BR", "ko", "KR", "pt_BR", nullptr, false},
        {"stored ja", "ja", "en", "US", "ja", nullptr, false},
        {"stored code of no table", "xx", "ja", "JP", "en", nullptr, false},
        {"stored code is case-sensitive", "JA", "ja", "JP", "en", nullptr, false},
        {"stored path text", "../../secret", "ja", "JP", "en", nullptr, false},
        {"device es in Mexico", nullptr, "es", "MX", "es_419", "### language = es_419 ###", true},
        {"device es in Spain", nullptr, "es", "ES", "es", "### language = es ###", true},
        {"device es, country unknown", nullptr, "es", "", "es_419", "### language = es_419 ###", true},
        {"device pt in Portugal", nullptr, "pt", "PT", "pt", "### language = pt ###", true},
        {"device pt in Brazil", nullptr, "pt", "BR", "pt_BR", "### language = pt_BR ###", true},
        {"device pt elsewhere", nullptr, "pt", "AO", "pt_BR", "### language = pt_BR ###", true},
        {"device zh in China", nullptr, "zh", "CN", "zh", "### language = zh ###", true},
        {"device zh in Taiwan", nullptr, "zh", "TW", "zt", "### language = zt ###", true},
        {"device ko", nullptr, "ko", "KR", "ko", "### language = ko ###", false},
        {"device ar", nullptr, "ar", "EG", "ar", "### language = ar ###", false},
        {"device sv has no table", nullptr, "sv", "SE", "en", "### language = sv ###", false},
        {"three-letter code is not rewritten", nullptr, "est", "EE", "en", "### language = est ###", false},
        {"device code empty", nullptr, "", "US", "en", nullptr, false},
        {"device code with format directives", nullptr, "%s%n", "", "en", "### language = %s%n ###", false},
    };
    testkit::World world;
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old instance goes first, because the language is chosen when the next one is
        // created, and by then the store and device must hold this case's values.
        GameData::fnClassDestroy();
        store.clear();
        if (c.stored) store.setStringForKey("Language", c.stored);
        eng::DeviceInfo::instance().setLanguageCode(c.device);
        eng::DeviceInfo::instance().setCountryCode(c.country);
        // Clears whatever the setup logged, so the line counts below cover the choice alone.
        world.clearLog();

        GameData* data = GameData::getShareGameData();

        EXPECT_EQ(data->fnGetCurrentLanguage(), c.expected);
        // The label manager holds its own copy of the language, which has to follow the choice
        // made by GameData.
        EXPECT_EQ(GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage(), c.expected);
        if (c.logged) {
            // Asking for the country logs a line of its own, next to the line that names the
            // language.
            EXPECT_EQ(world.logLines().size(), c.asksCountry ? 2u : 1u);
            EXPECT_TRUE(world.logged(c.logged));
        } else {
            EXPECT_TRUE(world.logLines().empty());
        }
        EXPECT_EQ(world.logged("### fnCurrentCountry"), c.asksCountry);
        // The choice is never written back.
        if (c.stored) {
            EXPECT_EQ(store.getStringForKey("Language"), c.stored);
        } else {
            // Storing a choice taken from the device would fix it for good: a later start would
            // find the key and no longer follow the device.
            EXPECT_TRUE(store.keys().empty());
        }
    }
}

TEST(GameDataLanguage, TextLookupRules) {
    testkit::World world;
    world.writeContent("language/Language_en.csv",
                       "Index,Text\r\n"
                       "1,Hello\r\n"
                       "2,-1\r\n"
                       "3,\r\n"
                       "1,Duplicate\r\n"
                       "2,Second\r\n"
                       "4,\"a, \"\"b\"\"\"\r\n"
                       "5,line%nbreak\r\n");
    // No language is set here, so the test relies on a new World starting in English.
    GameData* data = GameData::getShareGameData();
    struct Case {
        const char* name;
        int index;
        const char* expected;
    };
    // Rows without text are dropped before the search, so index 2 skips its "-1" row and finds
    // "Second", whereas index 1 stops at "Hello" and never reaches "Duplicate". Index 3 has only
    // an empty row and answers like an unknown index. In the quoted cell, doubled quotes become
    // single ones and the comma stays in the text. The mark %n turns into a line break.
    const Case cases[] = {
        {"first row of a shared index wins", 1, "Hello"},
        {"a -1 text row is dropped, so a later row answers", 2, "Second"},
        {"an empty text row is dropped", 3, ""},
        {"quoted cell", 4, "a, \"b\""},
        {"line break mark", 5, "line\nbreak"},
        {"no such index", 99, ""},
        {"negative index", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(data->fnFindLanguageByIndex(c.index), c.expected);
    }
    // One read serves all the lookups, including those that found nothing.
    EXPECT_EQ(readsOf("language/Language_en.csv"), 1u);
}

TEST(GameDataLanguage, TextsAreReadOnFirstLookupAndAgainAfterDestroy) {
    testkit::World world;
    world.writeContent("language/Language_en.csv", kEnglish);
    GameData* data = GameData::getShareGameData();
    // Creating the instance chooses the language but does not yet read its texts.
    EXPECT_EQ(readsOf("language/Language_en.csv"), 0u);

    EXPECT_EQ(data->fnFindLanguageByIndex(1), "Hello");
    EXPECT_EQ(data->fnFindLanguageByIndex(2), "Aquarium");
    EXPECT_EQ(readsOf("language/Language_en.csv"), 1u);

    // Held texts are not re-read, even when the file changes.
    world.writeContent("language/Language_en.csv", "Index,Text\r\n1,Hi again\r\n");
    EXPECT_EQ(data->fnFindLanguageByIndex(1), "Hello");
    // An explicit read does nothing while texts are held; they have to be destroyed first.
    data->fnReadLanguageData();
    EXPECT_EQ(readsOf("language/Language_en.csv"), 1u);

    data->fnDestroyLanguageData();
    EXPECT_EQ(data->fnFindLanguageByIndex(1), "Hi again");
    // The new file has no index 2, so an empty answer shows that the old texts were replaced and
    // not merged with the new ones.
    EXPECT_EQ(data->fnFindLanguageByIndex(2), "");
    EXPECT_EQ(readsOf("language/Language_en.csv"), 2u);
}

TEST(GameDataLanguage, FileGivingNoRowsIsTriedAgainOnEveryLookup) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
    };
    // All four contents leave the text list empty, which counts the same as not having read yet.
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"header only", "Index,Text\r\n"},
        {"only dropped rows", "Index,Text\r\n1,-1\r\n2,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World for each case lets the read count start from zero and removes the file
        // written at the end of the case before.
        testkit::World world;
        if (c.content) world.writeContent("language/Language_en.csv", c.content);
        GameData* data = restart();
        for (size_t lookup = 1; lookup <= 3; ++lookup) {
            EXPECT_EQ(data->fnFindLanguageByIndex(1), "");
            EXPECT_EQ(readsOf("language/Language_en.csv"), lookup);
        }
        // Once the file gives rows, the next lookup finds them and later ones read nothing.
        world.writeContent("language/Language_en.csv", kEnglish);
        EXPECT_EQ(data->fnFindLanguageByIndex(1), "Hello");
        EXPECT_EQ(data->fnFindLanguageByIndex(1), "Hello");
        // Three lookups that found no rows and the one that succeeded make four reads; the last
        // lookup uses the held texts.
        EXPECT_EQ(readsOf("language/Language_en.csv"), 4u);
        GameData::fnClassDestroy();
    }
}

TEST(GameDataLanguage, ChangeIsStoredReadAtOnceAndKeptByTheNextStart) {
    testkit::World world;
    world.writeContent("language/Language_en.csv", kEnglish);
    world.writeContent("language/Language_ja.csv", kJapanese);
    GameData* data = GameData::getShareGameData();
    ASSERT_EQ(data->fnFindLanguageByIndex(1), "Hello");

    // Unlike the first start, a change reads the new table immediately. It also replaces the texts
    // already held, so index 1 no longer answers "Hello".
    data->fnChangeLanguage("ja");
    EXPECT_EQ(readsOf("language/Language_ja.csv"), 1u);  // before any lookup
    EXPECT_EQ(data->fnGetCurrentLanguage(), "ja");
    EXPECT_EQ(GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage(), "ja");
    EXPECT_EQ(data->fnFindLanguageByIndex(1), "Konnichiwa");
    EXPECT_EQ(data->fnFindLanguageByIndex(2), "Suizokukan");
    EXPECT_EQ(readsOf("language/Language_ja.csv"), 1u);

    // The next start, on a device still in English, keeps Japanese.
    eng::SettingsStore::instance().reopen();
    EXPECT_EQ(eng::SettingsStore::instance().getStringForKey("Language"), "ja");
    // The pointer has to be taken again, because restart destroys the instance it pointed to.
    data = restart();
    EXPECT_EQ(data->fnGetCurrentLanguage(), "ja");
    EXPECT_EQ(data->fnFindLanguageByIndex(1), "Konnichiwa");
}

TEST(GameDataLanguage, UnknownCodeGivenToChangeBecomesEnglish) {
    // Codes must match exactly: neither case, a trailing space nor a line break is forgiven, and
    // an empty code is unknown too.
    const char* const codes[] = {"xx", "JA", "ja ", "", "../../secret", "../Language_ja", "%s%s%n%n", "ja\n"};
    testkit::World world;
    world.writeContent("language/Language_en.csv", kEnglish);
    world.writeContent("language/Language_ja.csv", kJapanese);
    // This table exists, yet xx still falls back to English, so a code is judged by the known
    // languages and not by whether a file can be found.
    world.writeContent("language/Language_xx.csv", "Index,Text\r\n1,Wrong table\r\n");
    world.writeContent("secret.csv", "Index,Text\r\n1,Outside the language folder\r\n");
    GameData* data = GameData::getShareGameData();
    for (const char* code : codes) {
        SCOPED_TRACE(std::string("code \"") + code + "\"");
        // Starting from Japanese makes every pass a real change, in which the stored "ja" must be
        // overwritten. Otherwise the "en" left by the previous pass would satisfy the checks.
        data->fnChangeLanguage("ja");
        world.clearLog();

        data->fnChangeLanguage(code);

        EXPECT_EQ(data->fnGetCurrentLanguage(), "en");
        EXPECT_EQ(GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage(), "en");
        // What gets stored is the fallback and not the code that was passed in, so the next start
        // finds a valid language.
        EXPECT_EQ(eng::SettingsStore::instance().getStringForKey("Language"), "en");
        // The whole log is compared, so this also shows that no other table was tried and that the
        // rejected code was not logged.
        EXPECT_EQ(world.logLines(), std::vector<std::string>{readLine("language/Language_en.csv")});
        EXPECT_EQ(data->fnFindLanguageByIndex(1), "Hello");
    }
}
