// Tests of the fish and decoration placement texts: their grammar, the round trip, texts from the cloud and the
// restore of the current theme's creatures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_tables_fixture.h"
#include "core/game_base.h"
#include "data/aquarium_ownership.h"
#include "data/placed_creatures.h"

using testdata::csv;

namespace {

// Pins down the texts that keep stock and placements, mostly by parsing them into new tables and
// writing them back. Records are joined by ^ and split from their kind by !. A fish record has
// sizes joined by %, each with colours joined by $ as colour#stock#themes; a decoration record has
// colours joined by %, each as colour@stock@copies. Reading drops or limits what does not fit, and
// stock and placed copies share a room of 1000000000 per cell. The last test starts from stored
// texts and ends at the creatures of the current theme.
class AquariumPlacement : public testdata::ContentTablesTest {
protected:
    // The fish kinds are out of number order, so output that follows the table (7, 3, 9) can be
    // told from sorted output.
    void writeTables() {
        writeTable("aquarium_fish.csv", csv("kind", {"7", "3", "9"}));
        writeTable("aquarium_deco.csv", csv("Kind", {"12", "40"}));
    }

    // Parses into freshly read tables, as the start-up does, and writes the texts back.
    static std::string fishRoundTrip(std::string text) {
        GameData::fnClassDestroy();
        // The loader is handed a writable buffer. Since the text was passed by value, the caller's
        // copy stays as it was whatever happens to this one.
        data()->fnLoadFishSaveData(text.data());
        return data()->fnCreateFIshSaveData();
    }
    // Rebuilds the tables, so a record fetched before this call must be fetched again afterwards.
    static std::string decoRoundTrip(std::string text) {
        GameData::fnClassDestroy();
        data()->fnLoadDecoSaveData(text.data());
        return data()->fnCreateDecoSaveData();
    }

    // Looks the record up on every call, which keeps it usable after a round trip has replaced the
    // tables. The result is not checked, so the kind must be one from writeTables.
    static tagAQUARIUMFISHDATA& fish(int kind) {
        return *data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind));
    }
    static tagAQUARIUMDECODATA& deco(int kind) {
        return *data()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(kind));
    }

    // Puts a copy straight into the cell, past the checks the parser makes, and leaves the stock
    // alone.
    static void place(tagAQUARIUMDECODATA& record, int colour, float x, float y, int theme) {
        auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
        copy->Position = eng::Vec2(x, y);
        copy->eTheme = eAQUARIUM_THEME(theme);
        lumareef::decoCell(record, colour)->vecObject.push_back(std::move(copy));
    }
};

// Fish record with nothing owned, and the decoration records likewise.
const char kEmptyFish[] = "1@1#0#$2#0#$3#0#%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#";
// Three colours with stock 0 and no copies; decorations have no level for size.
const char kEmptyDeco[] = "1@0@%2@0@%3@0@";

}  // namespace

// Compares with texts written out by hand. A round trip alone would not notice a change made to
// writer and reader alike.
TEST_F(AquariumPlacement, GoldenTexts) {
    writeTables();
    // Colour 3 and size 1, so the theme appears in the third piece of the first size, as 3#0#2.
    lumareef::fishCell(fish(7), 3, 1)->vecAquariumIn.push_back(eAQUARIUM_THEME_02);
    EXPECT_EQ(fish(7).fnSaveInfo(), "1@1#0#$2#0#$3#0#2%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#");
    EXPECT_EQ(data()->fnCreateFIshSaveData(), "7!1@1#0#$2#0#$3#0#2%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#^3!" +
                                                  std::string(kEmptyFish) + "^9!" + kEmptyFish);

    lumareef::decoCell(deco(12), 2)->nCount = 2;
    // The fractions are lost in the text: 310.7 and 420.2 are written as 310#420.
    place(deco(12), 1, 310.7f, 420.2f, 3);
    EXPECT_EQ(deco(12).fnSaveData(), "1@0@310#420#3%2@2@%3@0@");
    EXPECT_EQ(data()->fnCreateDecoSaveData(), "12!1@0@310#420#3%2@2@%3@0@^40!" + std::string(kEmptyDeco));
}

TEST_F(AquariumPlacement, EmptyTablesGiveEmptyTexts) {
    EXPECT_EQ(data()->fnCreateFIshSaveData(), "");
    EXPECT_EQ(data()->fnCreateDecoSaveData(), "");
    data()->fnLoadFishSaveData(nullptr);
    data()->fnLoadDecoSaveData(nullptr);
    EXPECT_TRUE(data()->fnGetAquariumFishData().empty());  // a null text reads nothing
}

TEST_F(AquariumPlacement, RichTextsSurviveTheRoundTrip) {
    writeTables();
    lumareef::fishCell(fish(7), 1, 1)->nCount = 3;
    // The same theme twice means two fish, so neither the repeat nor the order may be lost.
    lumareef::fishCell(fish(7), 3, 2)->vecAquariumIn = {eAQUARIUM_THEME_01, eAQUARIUM_THEME_06, eAQUARIUM_THEME_01};
    lumareef::fishCell(fish(9), 2, 3)->nCount = 12;
    lumareef::fishCell(fish(9), 2, 3)->vecAquariumIn = {eAQUARIUM_THEME_04};
    lumareef::fishCell(fish(9), 3, 3)->vecAquariumIn = {eAQUARIUM_THEME_05, eAQUARIUM_THEME_02};
    lumareef::decoCell(deco(12), 1)->nCount = 1;
    place(deco(12), 1, 100.f, 200.f, 1);
    place(deco(12), 1, -15.f, 0.f, 6);
    place(deco(40), 3, 719.f, 1279.f, 2);
    lumareef::decoCell(deco(40), 2)->nCount = 4;
    const std::string fishText = data()->fnCreateFIshSaveData();
    const std::string decoText = data()->fnCreateDecoSaveData();
    // Copies in one colour are joined by $, each as x#y#theme, and a position left of zero keeps
    // its sign.
    EXPECT_EQ(decoText, "12!1@1@100#200#1$-15#0#6%2@0@%3@0@^40!1@0@%2@4@%3@0@719#1279#2");

    EXPECT_EQ(fishRoundTrip(fishText), fishText);
    EXPECT_EQ(lumareef::fishCell(fish(7), 3, 2)->vecAquariumIn,
              (std::vector<eAQUARIUM_THEME>{eAQUARIUM_THEME_01, eAQUARIUM_THEME_06, eAQUARIUM_THEME_01}));
    EXPECT_EQ(lumareef::fishCell(fish(9), 2, 3)->nCount, 12);
    EXPECT_EQ(decoRoundTrip(decoText), decoText);
    ASSERT_EQ(lumareef::decoCell(deco(12), 1)->vecObject.size(), 2u);
    EXPECT_EQ(lumareef::decoCell(deco(12), 1)->vecObject[1]->Position, eng::Vec2(-15.f, 0.f));
    EXPECT_EQ(lumareef::decoCell(deco(12), 1)->vecObject[1]->eTheme, eAQUARIUM_THEME_06);
}

TEST_F(AquariumPlacement, FishTextsParseLeniently) {
    writeTables();
    struct Case {
        const char* name;
        std::string text;
        std::string fish7;  // the cell text of kind 7 after parsing into fresh tables
    };
    const std::string empty = kEmptyFish;
    // With themes 1 and 4 placed, a huge stock is held to 1000000000 - 2 = 999999998, so that all
    // copies still fit once taken back. A record needs a kind and a body around its !, so a bare 7
    // and a body without a kind are skipped, as is kind 8, which is not in the table. In
    // 7!1@3#2#2&2 the cell is size 1, colour 3, with stock 2 and two fish in theme 2.
    const Case cases[] = {
        {"unowned record comes back unchanged", "7!" + empty, empty},
        {"stock and two copies in one theme", "7!1@3#2#2&2", "1@1#0#$2#0#$3#2#2&2%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#"},
        {"colour 4 and size 0 are ignored", "7!1@4#5#1$1#1#%0@1#9#3",
         "1@1#1#$2#0#$3#0#%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#"},
        {"records without both parts and unknown kinds are skipped", "7^!1@1#5#^8!1@1#5#1", empty},
        {"runs of separators count as one", "7!2@2##4", "1@1#0#$2#0#$3#0#%2@1#0#$2#4#$3#0#%3@1#0#$2#0#$3#0#"},
        // From the cloud: only the six themes are kept, stocks below 0 count 0, huge numbers are held.
        {"themes outside 1 to 6 are dropped", "7!1@1#0#0&7&3&-2&6",
         "1@1#0#3&6$2#0#$3#0#%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#"},
        {"a stock below 0 counts 0", "7!3@2#-5#", empty},
        {"a stock beyond the int range is held to the cell's room", "7!1@1#99999999999#",
         "1@1#1000000000#$2#0#$3#0#%2@1#0#$2#0#$3#0#%3@1#0#$2#0#$3#0#"},
        {"placed copies take their share of the room", "7!2@1#2147483647#1&4",
         "1@1#0#$2#0#$3#0#%2@1#999999998#1&4$2#0#$3#0#%3@1#0#$2#0#$3#0#"},
        {"garbage", "7!%%$$##@@&&!!^^", empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fishRoundTrip(c.text);
        EXPECT_EQ(fish(7).fnSaveInfo(), c.fish7);
        // No text here names kind 3, so a change in it would mean that a piece reached the wrong
        // record.
        EXPECT_EQ(fish(3).fnSaveInfo(), empty);
    }
}

TEST_F(AquariumPlacement, ParsingTwiceDoublesThePlacementsOnly) {
    writeTables();
    std::string text = "7!1@3#2#2&5";
    data()->fnLoadFishSaveData(text.data());
    // Filled again because the first load had a writable buffer and may have changed it.
    text = "7!1@3#2#2&5";
    data()->fnLoadFishSaveData(text.data());
    const tagAQUARIUMFISHCELL& cell = *lumareef::fishCell(fish(7), 3, 1);
    // The stock is set but the placements are appended, so loading into tables that are already
    // filled doubles the placed fish. The round trip helpers avoid this by starting with new
    // tables.
    EXPECT_EQ(cell.nCount, 2);
    EXPECT_EQ(cell.vecAquariumIn, (std::vector<eAQUARIUM_THEME>{eAQUARIUM_THEME_02, eAQUARIUM_THEME_05,
                                                                eAQUARIUM_THEME_02, eAQUARIUM_THEME_05}));
}

TEST_F(AquariumPlacement, DecoTextsParseLeniently) {
    writeTables();
    struct Case {
        const char* name;
        std::string text;
        std::string deco12;
    };
    // The piece at position n must name colour n: in the second case the second piece names colour
    // 3 and is dropped, while the third names colour 3 and counts. Writing cuts toward zero, so
    // -0.5 becomes 0 without a sign. A full stock with one copy out is held to 999999999, while
    // colour 3 with none out keeps 1000000000.
    const Case cases[] = {
        {"a copy is written toward zero", "12!1@0@99.9#-0.5#2", "1@0@99#0#2%2@0@%3@0@"},
        {"a piece naming another colour is ignored", "12!1@1@%3@5@10#10#1%3@2@", "1@1@%2@0@%3@2@"},
        {"pieces after the third are ignored", "12!1@1@%2@2@%3@3@%1@9@", "1@1@%2@2@%3@3@"},
        {"a piece without stock has none", "12!1@%2@7", "1@0@%2@7@%3@0@"},
        // From the cloud.
        {"non-finite positions are 0", "12!1@0@nan#inf#2$-inf#1e300#3", "1@0@0#0#2$0#0#3%2@0@%3@0@"},
        {"copies outside the six themes are dropped", "12!1@0@5#5#7$6#6#0$7#7$8#8#6", "1@0@8#8#6%2@0@%3@0@"},
        {"a stock below 0 counts 0", "12!1@-3@%2@-1@", kEmptyDeco},
        {"a stock at the int limit is held to the cell's room", "12!1@2147483647@5#5#2%2@0@%3@1000000000@",
         "1@999999999@5#5#2%2@0@%3@1000000000@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        decoRoundTrip(c.text);
        EXPECT_EQ(deco(12).fnSaveData(), c.deco12);
        EXPECT_EQ(deco(40).fnSaveData(), kEmptyDeco);
    }
    decoRoundTrip("12!1@0@99.9#-0.5#2");
    EXPECT_EQ(lumareef::decoCell(deco(12), 1)->vecObject.at(0)->Position, eng::Vec2(99.9f, -0.5f));
    // The first parse kept 99.9 and -0.5 in memory; only writing cuts them, so the position moves
    // on this second trip to 99 and 0.
    decoRoundTrip("12!" + deco(12).fnSaveData());
    EXPECT_EQ(lumareef::decoCell(deco(12), 1)->vecObject.at(0)->Position, eng::Vec2(99.f, 0.f));
}

// A damaged store or cloud text with a stock at the int limit: taking the placed copies back into stock must
// neither wrap the stock below zero nor lose a copy the player really has.
TEST_F(AquariumPlacement, TakingCopiesBackNeverWrapsAStoredStock) {
    writeTables();
    struct Case {
        const char* name;
        std::string stored;  // stock and placements of fish 7, colour 1, size 2
        int back;            // copies of theme 1 taken back
        int32_t stock;       // the stock afterwards
        bool logged;         // the stored stock was out of its room
    };
    // In the first case the stock is read as 999999999, leaving room for the one copy out, and
    // taking it back gives 1000000000. In the second, three copies are out, so it is read as
    // 999999997; two come back for 999999999, and the copy in theme 2 stays placed. A stock that
    // fits exactly is not logged.
    const Case cases[] = {
        {"a stock at the int limit with one copy out", "2147483647#1", 1, 1000000000, true},
        {"a stock at the int limit with three copies out", "2147483647#1&1&2", 2, 999999999, true},
        {"a stock filling the room exactly", "999999999#1", 1, 1000000000, false},
        {"an ordinary stock", "5#1&1", 2, 7, false},
        // No placement there still raises the stock by one.
        {"nothing placed in the theme", "4#2", 1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.clearLog();
        // The case text follows the prefix for size 2 and colour 1, so 5#1&1 becomes 7!2@1#5#1&1.
        fishRoundTrip("7!2@1#" + c.stored);
        EXPECT_EQ(world.logged("### fish 7 colour 1 size 2: stored stock "), c.logged);
        fish(7).fnFishToGoInven(eAQUARIUM_COLOR_KIND_01, eAQUARIUM_FISH_SIZE_KIND(2), eAQUARIUM_THEME_01, c.back);
        EXPECT_EQ(lumareef::fishCell(fish(7), 1, 2)->nCount, c.stock);
    }

    // A stock already at the limit in memory (raised there by some other writer) stays there.
    tagAQUARIUMFISHCELL& full = *lumareef::fishCell(fish(7), 1, 2);
    // Set in memory, past the parser's limit; one more would be 2147483648, which an int32_t
    // cannot hold.
    full.nCount = 2147483647;
    full.vecAquariumIn.assign(1, eAQUARIUM_THEME_01);
    fish(7).fnFishToGoInven(eAQUARIUM_COLOR_KIND_01, eAQUARIUM_FISH_SIZE_KIND(2), eAQUARIUM_THEME_01, 1);
    EXPECT_EQ(full.nCount, 2147483647);

    world.clearLog();
    // Two copies are out, so the stock is read as 1000000000 - 2 = 999999998, and taking both back
    // fills the room exactly.
    decoRoundTrip("12!1@2147483647@5#5#1$6#6#1");
    EXPECT_TRUE(
        world.logged("### deco 12 colour 1: stored stock 2147483647 outside 0..999999998, read as 999999998 ###"));
    // A placed decoration is named by colour, theme and position, so both calls give the exact
    // spot from the text.
    ASSERT_TRUE(deco(12).fnGoToInve(eAQUARIUM_COLOR_KIND_01, eAQUARIUM_THEME_01, eng::Vec2(5.f, 5.f)));
    ASSERT_TRUE(deco(12).fnGoToInve(eAQUARIUM_COLOR_KIND_01, eAQUARIUM_THEME_01, eng::Vec2(6.f, 6.f)));
    EXPECT_EQ(lumareef::decoCell(deco(12), 1)->nCount, 1000000000);
}

TEST_F(AquariumPlacement, StoredTextsRestoreTheCurrentThemesCreatures) {
    writeTables();
    // A later start of a player whose current theme is 2.
    store().setBoolForKey("UserFirstSetting", true);
    // The keys must be in the store before user() is called below, because the test makes no load
    // call of its own and relies on the start-up to read them.
    store().setIntegerForKey("AquariumTheme", 2);
    store().setStringForKey("AquariumFIsh", "9!1@2#1#2&2&1%3@3#0#2^7!2@1#0#3&2^3!1@1#4#");
    store().setStringForKey("AquariumDeco", "40!1@0@10#20#2$30#40#1%2@0@%3@1@50#60#2^12!1@0@%2@0@70#80#2");
    GameUserData* player = user();
    ASSERT_EQ(player->getAquariumTheme(), eAQUARIUM_THEME_02);

    struct Fish {
        int kind, colour, size;
    };
    std::vector<Fish> fishes;
    for (const lumareef::PlacedFish& placed :
         lumareef::placedFish(data()->fnGetAquariumFishData(), player->getAquariumTheme()))
        fishes.push_back({int(placed.fish->eKind), placed.colour, placed.size});
    // Table order 7, 3, 9; sizes then colours; a cell placed twice in the theme gives two fish.
    const std::vector<Fish> expectedFish = {{7, 1, 2}, {9, 2, 1}, {9, 2, 1}, {9, 3, 3}};
    ASSERT_EQ(fishes.size(), expectedFish.size());
    for (size_t i = 0; i < fishes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fishes[i].kind, expectedFish[i].kind);
        EXPECT_EQ(fishes[i].colour, expectedFish[i].colour);
        EXPECT_EQ(fishes[i].size, expectedFish[i].size);
    }
    // Fish in stock are not placed anywhere, but their count is restored all the same.
    EXPECT_EQ(lumareef::fishCell(fish(3), 1, 1)->nCount, 4);

    // Kind and colour are packed into one number: kind 12 in colour 2 gives 122.
    std::vector<std::pair<int, eng::Vec2>> decos;
    for (const lumareef::PlacedDeco& placed :
         lumareef::placedDecos(data()->fnGetAquariumDecoData(), eAQUARIUM_THEME_02))
        decos.push_back({int(placed.deco->eKind) * 10 + placed.colour, placed.position});
    // The copy at 30, 40 belongs to theme 1 and is left out, and the decorations follow table
    // order, not the order in the stored text.
    EXPECT_EQ(decos,
              (std::vector<std::pair<int, eng::Vec2>>{{122, {70.f, 80.f}}, {401, {10.f, 20.f}}, {403, {50.f, 60.f}}}));
    EXPECT_TRUE(lumareef::placedFish(data()->fnGetAquariumFishData(), eAQUARIUM_THEME_05).empty());

    // With no hub there is no aquarium to hand them to, and nothing is built for it.
    data()->fnAquariumInFish();
    data()->fnAquariumDeco();
    EXPECT_EQ(GameBase::sm_pGameBase, nullptr);
}
