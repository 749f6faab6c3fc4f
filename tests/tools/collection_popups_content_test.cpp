// The built pack holds what the theme picker, the chest, the daily gift, the level-up, level guide and put-back
// popups and the word event's shop rows show: pictures, sounds, the guide character, the sparks and every text,
// each fitting where it stands in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "aquarium/popups/creature_shop_tables_rules.h"
#include "built_pack.h"
#include "data/table_loader.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/sprite_frame.h"
#include "skeleton/skeleton_animation.h"
#include "support/world.h"

using builtpack::frame;
using builtpack::frameSize;
using lumareef::loadTable;

namespace {

struct ThemeRow {
    int limitLevel = 0;
    int title = 0;
    std::string picture;
};

struct Exchange {
    int words = 0;
    int coins = 0;
    int name = 0;
    std::string image;
};

class BuiltCollectionPopups : public ::testing::Test {
protected:
    void SetUp() override {
        builtpack::useBuiltRoot();
        builtpack::loadPopupSheets();
        loadTable("data/aquarium_theme.csv", {}, [&](const CCSVReader& reader, int row) {
            const char* picture = reader.getDataChar(row, "popup_img");
            themes.push_back({int(reader.getDataVal(row, "limitlevel")), int(reader.getDataVal(row, "title")),
                              picture != nullptr ? picture : ""});
        });
        loadTable("data/salethecoin.csv", {}, [&](const CCSVReader& reader, int row) {
            const char* image = reader.getDataChar(row, "image");
            exchanges.push_back({int(reader.getDataVal(row, "wordcount")), int(reader.getDataVal(row, "coincount")),
                                 int(reader.getDataVal(row, "nameindex")), image != nullptr ? image : ""});
        });
    }

    static float width(const std::string& shown, float fontSize) {
        eng::Label* label = eng::Label::createWithSystemFont(shown, "", fontSize);
        return label != nullptr ? label->getContentSize().width : 1e9f;
    }
    static std::string filled(const std::string& format, int value) {
        char out[256];
        std::snprintf(out, sizeof out, format.c_str(), value);
        return out;
    }

    testkit::World world;
    std::vector<ThemeRow> themes;
    std::vector<Exchange> exchanges;
};

// A format must hold exactly the holes its popup fills.
void expectHoles(const std::string& text, const std::string& hole, int count) {
    int found = 0;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        EXPECT_EQ(text.compare(at, hole.size(), hole), 0) << text;
        ++found;
    }
    EXPECT_EQ(found, count) << text;
}

}  // namespace

TEST_F(BuiltCollectionPopups, EveryPictureSoundParticleAndAnimationIsThere) {
    for (const char* name : {"popup/theme/theme_Lock.png", "popup/theme/theme_choise.png", "red_dot.png",
                             "bg_color.png", "ico_vip.png", "vip_3.png", "vip_4.png", "popup/level_up/coin_bg.png",
                             "popup/common/common_bg.png", "popup/level_up/new.png", "popup/level_up/deco.png",
                             "popup/level_up/level_up_ballon.png", "popup/common/circle.png",
                             "creature_shop_event02.png", "word.png"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(frameSize(name).width, 0.f);
    }
    for (const char* file : {"img/common/bubble.png", "img/common/coin_137.png", "img/aquarium/treasurebox/chest_lock.png",
                             "sound/Levelup.ogg", "sound/Button.ogg"})
        EXPECT_TRUE(eng::FileUtils::instance().isFileExist(file)) << file;

    eng::ParticleSystem* sparks = eng::ParticleSystem::create("img/Particles/firecracker.plist");
    ASSERT_NE(sparks, nullptr);
    EXPECT_NE(sparks->getTexture(), nullptr);
    EXPECT_GT(sparks->getTotalParticles(), 0);

    skel::SkeletonAnimation* urchin =
        skel::SkeletonAnimation::createWithJsonFile("img/tutorial/sea_urchin.json", "img/tutorial/sea_urchin.atlas");
    ASSERT_NE(urchin, nullptr);
    for (const char* animation : {"normal", "normal2"}) EXPECT_TRUE(urchin->findAnimation(animation)) << animation;
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
}

// Where the popups lay the pictures out, they must not stray over their neighbours or out of their frame.
TEST_F(BuiltCollectionPopups, PicturesFitWhereThePopupsPlaceThem) {
    ASSERT_FALSE(themes.empty());
    for (const ThemeRow& theme : themes) {
        SCOPED_TRACE(theme.picture);
        const eng::Size picture = frameSize(theme.picture.c_str());
        ASSERT_GT(picture.width, 0.f) << "no frame for the theme's picture";
        // Two to a 530 x 422 row, centred at x 131 and 396 and y 232, the name 30 below the picture.
        EXPECT_LE(picture.width, 2.f * 131.f);
        EXPECT_LE(picture.height / 2.f + 30.f + 17.f, 232.f);
        EXPECT_LE(picture.height / 2.f, 422.f - 232.f);
        // The marker's picture sits on the button's centre, inside it.
        EXPECT_LE(frameSize("theme_choise.png").width, picture.width);
    }
    // The level-up card's frame is cut from the nine-slice's 124 x 124 corner.
    EXPECT_GE(frameSize("common_bg.png").width, 124.f);
    EXPECT_GE(frameSize("common_bg.png").height, 124.f);
    // The ornament stands on the level-up frame's top edge from x 455 of a 630-wide frame.
    EXPECT_LE(455.f + frameSize("deco.png").width, 630.f);
    EXPECT_LE(frameSize("vip_4.png").width, 630.f);
    // The put-back circle at y 310 of a 542-high frame, above the question (two lines of 36 at y 165) and below
    // the title.
    const eng::Size circle = frameSize("circle.png");
    EXPECT_LE(310.f - circle.height / 2.f, 542.f - 47.f - 25.f);
    EXPECT_GE(310.f - circle.height / 2.f, 165.f + 42.f);
    // The chest result's amount starts at x 134 of the coin line: the largest chest still ends inside it.
    EXPECT_LE(134.f + width("+ 600", 38), frameSize("coin_bg.png").width);
    // A frame in two sheets is whichever sheet loads first: the aquarium's popup sheets give the result panels'
    // mark, so both must be the same picture.
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    const eng::Size mark = frameSize("ico_vip.png");
    cache.removeSpriteFramesFromFile("img/popup/plist/popup_04.plist");
    cache.addSpriteFramesWithFile("img/ui/game_result.plist");
    EXPECT_GT(mark.width, 0.f);
    EXPECT_EQ(frameSize("ico_vip.png").width, mark.width);
    EXPECT_EQ(frameSize("ico_vip.png").height, mark.height);
    cache.removeSpriteFramesFromFile("img/ui/game_result.plist");
    cache.addSpriteFramesWithFile("img/popup/plist/popup_04.plist");
    EXPECT_TRUE(world.logLines().empty()) << world.logLines().front();
}

// The word event's fish are priced in its own letters, sold in the one size the word column serves, and its
// exchange rows give letters for coins with a picture of their own.
TEST_F(BuiltCollectionPopups, WordPricedFishAndExchangeRowsAreValid) {
    int wordEventSkin = 0, letterSet = -1;
    loadTable("data/event.csv", {}, [&](const CCSVReader& reader, int row) {
        if (int(reader.getDataVal(row, "eventkind")) != 2) return;
        wordEventSkin = int(reader.getDataVal(row, "EventSkin"));
        letterSet = int(reader.getDataVal(row, "eventwordkind"));
    });
    ASSERT_GT(wordEventSkin, 0);
    std::set<std::string> letters;
    loadTable("data/eventstringinfo.csv", {}, [&](const CCSVReader& reader, int row) {
        if (int(reader.getDataVal(row, "eventwordkind")) == letterSet) letters.insert(reader.getDataChar(row, "spell"));
    });
    ASSERT_FALSE(letters.empty());

    int wordFish = 0;
    loadTable("data/aquarium_fish.csv", {}, [&](const CCSVReader& reader, int row) {
        if (int(reader.getDataVal(row, "priceType")) != 2) return;
        const int kind = int(reader.getDataVal(row, "kind"));
        SCOPED_TRACE(kind);
        EXPECT_TRUE(lumareef::creature_shop::singleSizeKind(kind));
        EXPECT_EQ(int(reader.getDataVal(row, "event")), wordEventSkin + 1) << "not a creature of the word event";
        const char* word = reader.getDataChar(row, "wordPrice");
        ASSERT_NE(word, nullptr);
        const std::string price = word;
        EXPECT_FALSE(price.empty() || price == "-1");
        for (const char c : price) EXPECT_TRUE(letters.count(std::string(1, c))) << "letter " << c;
        ++wordFish;
    });
    EXPECT_GT(wordFish, 0);

    ASSERT_FALSE(exchanges.empty());
    const std::map<int, std::string> english = builtpack::languageRows("en");
    bool tenForFiveHundred = false;
    for (const Exchange& row : exchanges) {
        SCOPED_TRACE(row.image);
        EXPECT_GE(row.words, 1);
        EXPECT_GE(row.coins, 1);
        EXPECT_TRUE(builtpack::text(english, row.name)) << "coin name " << row.name;
        EXPECT_NE(frame(row.image), nullptr);
        tenForFiveHundred = tenForFiveHundred || (row.words == 10 && row.coins == 500);
    }
    EXPECT_TRUE(tenForFiveHundred);
}

TEST_F(BuiltCollectionPopups, TextsAreThereAndFitTheirRoom) {
    struct Case {
        int index;
        float fontSize;
        float room;  // design units
        int maxLines;
        const char* where;
    };
    const std::vector<Case> cases = {
        {25, 44, 470, 1, "theme picker's title (630-wide frame, the close button at its corner)"},
        {351, 44, 470, 1, "level-up popup's title"},
        {363, 44, 470, 1, "level guide's title"},
        {441, 44, 470, 1, "chest popup's title"},
        {293, 38, 560, 1, "OK on a one-button bar (630 wide)"},
        {353, 38, 560, 1, "level-up popup's button (630-wide bar)"},
        {2, 38, 285, 1, "the confirming right button of a two-button bar, the buy confirmation's (315 wide)"},
        {3, 38, 285, 1, "put-back popup's left button (315 wide)"},
        {4, 38, 285, 1, "put-back popup's right button (315 wide)"},
        {19, 38, 285, 1, "theme unlock notice's left button (315 wide)"},
        {20, 38, 285, 1, "theme unlock notice's shop button (315 wide)"},
        {29, 28, 250, 2, "a theme not yet available, on its button (two to a 530-wide row)"},
        {161, 36, 590, 2, "put-back question for a fish (630-wide frame)"},
        {162, 36, 590, 2, "put-back question for a decoration (630-wide frame)"},
        {364, 38, 590, 2, "level guide's hint (630-wide frame)"},
        {442, 36, 590, 2, "chest popup's message (630-wide frame)"},
    };
    const float button = frameSize("creature_shop_event02.png").width;
    ASSERT_GT(button, 0.f);
    std::vector<std::string> wordPrices;
    loadTable("data/aquarium_fish.csv", {}, [&](const CCSVReader& reader, int row) {
        if (int(reader.getDataVal(row, "priceType")) == 2) wordPrices.push_back(reader.getDataChar(row, "wordPrice"));
    });

    for (const char* code : builtpack::kLanguages) {
        SCOPED_TRACE(code);
        const std::map<int, std::string> rows = builtpack::languageRows(code);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.where);
            const std::optional<std::string> found = builtpack::text(rows, c.index);
            ASSERT_TRUE(found) << "text " << c.index << " is missing or empty";
            expectHoles(*found, "", 0);
            builtpack::expectFits(*found, c.fontSize, c.room, c.maxLines);
        }
        // Formats with the one number their popup gives them.
        const std::optional<std::string> unlock = builtpack::text(rows, 185), missing = builtpack::text(rows, 379);
        ASSERT_TRUE(unlock && missing) << "text 185 or 379 is missing or empty";
        expectHoles(*unlock, "%d", 1);
        expectHoles(*missing, "%d", 1);
        for (const ThemeRow& theme : themes) {
            SCOPED_TRACE(theme.title);
            const std::optional<std::string> name = builtpack::text(rows, theme.title);
            ASSERT_TRUE(name) << "theme name " << theme.title;
            builtpack::expectFits(*name, 44, 470, 1);  // the unlock notice's title
            builtpack::expectFits(*name, 28, 250, 1);  // under its picture in the picker
            if (theme.limitLevel != 9999) builtpack::expectFits(filled(*unlock, theme.limitLevel), 34, 590, 2);
        }
        builtpack::expectFits(filled(*missing, 99999), 34, 590, 2);

        // The word button: text 91 centred at 0.85 of its width stays on it, right of the price or the count.
        const std::optional<std::string> word = builtpack::text(rows, 91);
        ASSERT_TRUE(word) << "text 91 is missing or empty";
        expectHoles(*word, "", 0);
        const float wordWidth = width(*word, 30);
        EXPECT_LE(wordWidth, 2.f * 0.15f * button) << *word;
        const float wordLeft = 0.85f * button - wordWidth / 2.f;
        for (const std::string& price : wordPrices) EXPECT_LE(0.1f * button + width(price, 30), wordLeft) << price;
        for (const Exchange& row : exchanges) {
            EXPECT_LE(0.36f * button + width(std::to_string(row.words), 38), wordLeft) << row.words;
            const std::optional<std::string> coinName = builtpack::text(rows, row.name);
            ASSERT_TRUE(coinName) << "coin name " << row.name;
            builtpack::expectFits(std::to_string(row.coins) + " " + *coinName, 30, 510, 1);  // the row's title
        }
    }
    // The exchange mark, at half size, ends at 0.35 of the button: it must not hang off its left edge.
    EXPECT_GE(0.35f * button, 0.5f * frameSize("word.png").width);
}

// The put-back popup shows the icon of the placed copy: a fish in any colour and size, a decoration in the
// colour its shop row sells (the second for a decoration of listed themes, else the third).
TEST_F(BuiltCollectionPopups, EveryCreatureHasThePutBackIcon) {
    const auto expectFile = [](const std::string& path) {
        EXPECT_TRUE(eng::FileUtils::instance().isFileExist("img/" + path)) << path;
    };
    int fish = 0, decorations = 0;
    loadTable("data/aquarium_fish.csv", {}, [&](const CCSVReader& reader, int row) {
        const int kind = int(reader.getDataVal(row, "kind"));
        const std::string name = reader.getDataChar(row, "fishfilename");
        for (const char* colour : {"01", "02", "ad"})
            for (const char* size : {"s", "m", "l"}) {
                char path[160];
                std::snprintf(path, sizeof path, "aquarium/fish/%02d_%s/%s_%s_%s/ico.png", kind, name.c_str(),
                              name.c_str(), colour, size);
                expectFile(path);
            }
        ++fish;
    });
    loadTable("data/aquarium_deco.csv", {}, [&](const CCSVReader& reader, int row) {
        const char* themes = reader.getDataChar(row, "theme");
        const std::string list = themes != nullptr ? themes : "-1";
        const bool themed = !list.empty() && list != "-1";
        char path[160];
        std::snprintf(path, sizeof path, "aquarium/deco/%02d_deco/deco_%s/ico.png", int(reader.getDataVal(row, "Kind")),
                      themed ? "02" : "ad");
        expectFile(path);
        ++decorations;
    });
    EXPECT_GT(fish, 0);
    EXPECT_GT(decorations, 0);
}
