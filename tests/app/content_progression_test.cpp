// Tests of the sample pack's progression tables on the built content root: themes, creatures, puzzle kinds,
// levels, achievements, attendance and ornaments hold together and open step by step.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_image_mgr.h"
#include "data/aquarium_ownership.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/file_utils.h"
#include "engine/sprite.h"
#include "support/world.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

// Googletest builds a new fixture for each test, so each one gets its own `world`. That member is
// constructed before SetUp() sets the content root.
class PackProgression : public ::testing::Test {
protected:
    void SetUp() override { eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT); }
    static GameData* data() { return GameData::getShareGameData(); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    // An empty string counts as no text for that index.
    static bool hasText(int index) { return !data()->fnFindLanguageByIndex(index).empty(); }

    testkit::World world;
};

}  // namespace

TEST_F(PackProgression, ThemesOpenOneAfterAnotherByLevel) {
    // Starting from 0 makes the first theme need a level of at least 1; the check after the loop
    // pins it to exactly 1.
    int previousLevel = 0;
    for (int index = 1; index <= 6; ++index) {
        SCOPED_TRACE(index);
        const tagAQUARIUMBGDATA* theme = data()->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME(index));
        ASSERT_NE(theme, nullptr);
        EXPECT_GT(theme->nLimitLevel, previousLevel);
        // Looks the theme up at exactly the level where it opens, so a limit that is off by one in
        // the level search shows here. The same record must come back, not just an equal one.
        EXPECT_EQ(data()->fnFindAquariumBGDataAtLevel(theme->nLimitLevel), theme);
        EXPECT_TRUE(hasText(theme->nTitle));
        EXPECT_FALSE(theme->vecAllDeco.empty());
        previousLevel = theme->nLimitLevel;
    }
    EXPECT_EQ(data()->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME_01)->nLimitLevel, 1);
    // Together with the loop over 1 to 6, this shows that no theme is left unchecked.
    EXPECT_EQ(data()->fnGetAquariumThemeData().size(), 6u);
    // The levels reach the last theme.
    EXPECT_GE(data()->fnCurrentLevel(1000000), previousLevel);
}

TEST_F(PackProgression, EveryPuzzleKindOpensByClearsOfKindsOpenBeforeIt) {
    ASSERT_EQ(data()->fnPuzzleGameInfoDataCount(), 18);
    std::set<int> kinds;
    std::set<int> sorts;
    for (int sort = 1; sort <= 18; ++sort) {
        SCOPED_TRACE(sort);
        const tagPUZZLEGAMEINFO* game = data()->fnFindPuzzleGameInfoAtSortIndex(sort);
        ASSERT_NE(game, nullptr);
        // Kinds are gathered in sort order, so a prerequisite that first appears at a higher sort
        // index fails the check below.
        kinds.insert(int(game->eIndex));
        EXPECT_TRUE(hasText(game->nPuzzleName));
        EXPECT_GT(game->nStageTotalCount, 0);
        EXPECT_LE(game->nStartLimitLevel, game->nLimitLevel);
        for (int prerequisite : game->vecLimitPuzzle) {
            // 999 is not looked up as a kind.
            if (prerequisite == 999) continue;
            EXPECT_TRUE(kinds.count(prerequisite)) << "kind " << prerequisite;
        }
    }
    // 18 sort indexes giving 18 different kinds means that no kind is listed twice.
    EXPECT_EQ(kinds.size(), 18u);
    // Two kinds are open at the very start; clearing every stage of the open kinds opens the rest in turn.
    EXPECT_EQ(data()->fnPuzzleGameOpenCount(), 2);
    // The bound on the rounds ends the loop when clearing the open kinds opens nothing new; the
    // count after it then fails. From 2 open kinds, at most 16 rounds are needed if each opens at
    // least one more.
    for (int round = 0; round < 18 && data()->fnPuzzleGameOpenCount() < 18; ++round)
        for (tagPUZZLEGAMEINFO* open : data()->fnOpenPuzzleGames(0))
            while (user()->fnGetGameClearCount(open->eIndex) < open->nStageTotalCount)
                user()->fnGameClearCountUpdate(open->eIndex);
    EXPECT_EQ(data()->fnPuzzleGameOpenCount(), 18);
}

TEST_F(PackProgression, CreaturesHaveNamesPricesAndAStartingShop) {
    ASSERT_GE(data()->fnAquariumFishDataSize(eCREATURE_EVENT_TYPE_NORMAL), 20);
    std::set<int> kinds;
    for (const auto& fish : data()->fnGetAquariumFishData()) {
        SCOPED_TRACE(int(fish->eKind));
        // insert().second is false when the value was already in the set, so a kind that occurs
        // twice fails.
        EXPECT_TRUE(kinds.insert(int(fish->eKind)).second);
        EXPECT_TRUE(hasText(fish->nNameIndex));
        EXPECT_GT(lumareef::fishCell(*fish, 3, 1)->nPrice, 0);
    }
    ASSERT_GE(data()->fnAquariumDecoDataSize(), 12);
    // Fish and decorations number their kinds apart (folders and behaviour are per table).
    std::set<int> decoKinds;
    for (const auto& deco : data()->fnGetAquariumDecoData()) {
        SCOPED_TRACE(int(deco->eKind));
        EXPECT_TRUE(decoKinds.insert(int(deco->eKind)).second);
        // Other values of nSpine and nDecoCondition than 1 and 2, such as a 0 from an unfilled
        // column, fail.
        EXPECT_TRUE(deco->nSpine == 1 || deco->nSpine == 2);
        EXPECT_TRUE(deco->nDecoCondition == 1 || deco->nDecoCondition == 2);
        EXPECT_TRUE(hasText(deco->nNameIndex));
        // Index 2 is the third cell of the decoration; only its price is checked here.
        EXPECT_GT(deco->arrCell[2].nPrice, 0);
    }
    // A new player can buy something at once: more than one open fish, and open decorations.
    EXPECT_NE(data()->fnFindAquariumFishDataAtSortIndexAndOpen(2, false), nullptr);
    EXPECT_NE(data()->fnFindAquariumDecoDataAtSortIndexAndOpen(1, false), nullptr);
    EXPECT_NE(data()->fnFIndNextOpenAquariumFishData(eGAME_NAME_NUMBER_LINK, 0, 0), nullptr);
}

TEST_F(PackProgression, AchievementsHardStagesAndGamesServiceAchievements) {
    const std::vector<tagACHIEVEMENTDATA*> achievements = data()->fnGetAchievementData();
    ASSERT_EQ(achievements.size(), 22u);
    for (const tagACHIEVEMENTDATA* achievement : achievements) {
        SCOPED_TRACE(int(achievement->eKind));
        // An empty vecInfo would skip the loop below and pass unnoticed, so it has to fail here.
        ASSERT_FALSE(achievement->vecInfo.empty());
        for (const auto& step : achievement->vecInfo) {
            EXPECT_TRUE(hasText(step->nTitleIndex));
            EXPECT_TRUE(hasText(step->nTextIndex));
            EXPECT_GT(step->nReward, 0);
            // For this achievement kind nCondition holds a fish kind, so it must name a fish that
            // is in the table.
            if (achievement->eKind == eACHIEVEMENT_TYPE_FISH_ALL_SIZE) {
                EXPECT_NE(data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(step->nCondition)), nullptr);
            }
        }
    }
    EXPECT_NE(data()->fnGetPuzzleHardInfo(eGAME_NAME_NUMBER_LINK, 10), nullptr);
    // Nothing is met at the start of the game.
    data()->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_TOTAL_CLEAR);
    std::set<std::string> ids;
    for (const auto& market : data()->fnGetMarketAchievementData()) {
        // The unlock call above has already run for the total-clear kind, so this shows that it
        // unlocked nothing for a new player.
        EXPECT_FALSE(market->bUnlock);
        EXPECT_FALSE(market->strID.empty());
        EXPECT_TRUE(ids.insert(market->strID).second) << market->strID;
    }
    // Each ID was checked to be non-empty and new to the set, so its size is the number of
    // distinct IDs.
    EXPECT_GE(ids.size(), 6u);
}

TEST_F(PackProgression, FourWeeksOfAttendanceNameExistingGifts) {
    std::set<int> ornaments;
    for (int week = 0; week < 4; ++week) {
        // The argument is the first day of the week, counted from 0: 0, 7, 14 and 21.
        const std::vector<tagATTENDANCEDATA*> gifts = data()->fnGetAttendaceData(week * 7);
        // Has to stop the test on a mismatch, as the loop below indexes gifts 0 to 6.
        ASSERT_EQ(gifts.size(), 7u);
        for (int day = 0; day < 7; ++day) {
            const tagATTENDANCEDATA& gift = *gifts[size_t(day)];
            SCOPED_TRACE(gift.nDay);
            // Days run on across the weeks: week 2, day 4 is nDay 18.
            EXPECT_EQ(gift.nDay, week * 7 + day);
            // The reward kind decides which field must be filled: 2 a fish, 3 a decoration, 4 an
            // ornament. With any other kind the gift must hold coins.
            switch (gift.nRewardKind) {
                case 2: EXPECT_NE(gift.pFish, nullptr); break;
                case 3: EXPECT_NE(gift.pDeco, nullptr); break;
                case 4:
                    // An ASSERT, because the next line reads through the pointer.
                    ASSERT_NE(gift.pThemeFixingDeco, nullptr);
                    ornaments.insert(gift.pThemeFixingDeco->nIndex);
                    break;
                default: EXPECT_GT(gift.nCoin, 0);
            }
        }
    }
    EXPECT_EQ(ornaments.size(), 6u);  // every ornament is given once
}

TEST_F(PackProgression, OrnamentsAppearOnTheirThemeBackdrops) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    // The sheet's plist and texture paths start with "img/", while the backdrop name passed to
    // fnCreateImg goes without it.
    struct Sheet {
        int theme;
        const char* plist;
        const char* texture;
        const char* backdrop;
    };
    const Sheet sheets[] = {
        {1, "img/aquarium/theme/01_theme/01_theme_01.plist", "img/aquarium/theme/01_theme/01_theme_01.png",
         "aquarium/theme/01_theme/01_theme_bg_01.png"},
        {2, "img/aquarium/theme/02_theme/02_theme.plist", "img/aquarium/theme/02_theme/02_theme.png",
         "aquarium/theme/02_theme/02_theme_bg_01.png"},
        {3, "img/aquarium/theme/03_theme/03_theme.plist", "img/aquarium/theme/03_theme/03_theme.png",
         "aquarium/theme/03_theme/03_theme_bg_01.png"},
        {4, "img/aquarium/theme/04_theme/04_theme.plist", "img/aquarium/theme/04_theme/04_theme.png",
         "aquarium/theme/04_theme/04_theme_bg_01.png"},
        {5, "img/aquarium/theme/05_theme/05_theme.plist", "img/aquarium/theme/05_theme/05_theme.png",
         "aquarium/theme/05_theme/05_theme_bg_01.png"},
    };
    size_t shown = 0;
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.theme);
        // Each sheet is read before the backdrop of its theme is created.
        images->fnImageFileReadPlist(sheet.plist, sheet.texture);
        eng::Sprite* backdrop = images->fnCreateImg(sheet.backdrop, false, false, false, false);
        ASSERT_NE(backdrop, nullptr);
        EXPECT_FALSE(backdrop->getChildren().empty());
        shown += backdrop->getChildrenCount();
        // The ornaments are there as children from the start but stay hidden on a newly created
        // backdrop.
        for (eng::Node* ornament : backdrop->getChildren()) EXPECT_FALSE(ornament->isVisible());
    }
    // Five backdrops with at least one ornament each and six in all means that exactly one
    // backdrop carries two.
    EXPECT_EQ(shown, 6u);
    for (int index = 1; index <= 6; ++index) {
        const tagTHEMEFIXINGDECO* ornament = data()->fnFInddThemeFixingDecoAtIndex(index);
        ASSERT_NE(ornament, nullptr);
        // The icon names are stored without the "img/" folder; an empty full path means that the
        // file wasn't found.
        EXPECT_FALSE(eng::FileUtils::instance().fullPathForFilename("img/" + ornament->strIcoFileName).empty());
    }
}
