// Tests of the GameData singleton: building on first use, destroying, and rebuilding after a cloud load.
#include <gtest/gtest.h>

#include <string>

#include "data/game_data.h"
#include "engine/settings_store.h"
#include "support/world.h"

namespace {

// Column order for the event rows in the rebuild test. The ninth field is the index, so the row
// "2026,1,1,2026,1,9,1,1,11,0,a,0" gives index 11.
const char kEventHeader[] =
    "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,FolderName,"
    "eventwordkind\r\n";

}  // namespace

TEST(GameDataLifecycle, OneInstanceUntilDestroyed) {
    testkit::World world;
    EXPECT_EQ(GameData::sm_pGameData, nullptr);
    GameData::fnClassDestroy();  // nothing to destroy: harmless

    GameData* first = GameData::getShareGameData();
    EXPECT_EQ(GameData::sm_pGameData, first);
    EXPECT_EQ(GameData::getShareGameData(), first);

    GameData::fnClassDestroy();
    EXPECT_EQ(GameData::sm_pGameData, nullptr);
    // Checked against null only. An allocator may hand out a freed address again, so comparing
    // with first would prove nothing.
    EXPECT_NE(GameData::getShareGameData(), nullptr);
}

TEST(GameDataLifecycle, RebuildChoosesTheLanguageAndReadsEveryTableAgain) {
    testkit::World world;  // 2026-01-05 UTC
    world.writeContent("language/Language_en.csv", "Index,Text\r\n1,Old text\r\n");
    world.writeContent("data/event.csv", std::string(kEventHeader) + "2026,1,1,2026,1,9,1,1,11,0,a,0\r\n");
    GameData* data = GameData::getShareGameData();
    ASSERT_EQ(data->fnFindLanguageByIndex(1), "Old text");
    ASSERT_EQ(data->fnGetEventInfoList().size(), 1u);
    // Moves this member off its starting value, so that the check for 0 at the end can tell a
    // rebuilt object from a kept one.
    data->setAchievementRewardInfo(eACHIEVEMENT_TYPE_FEED);

    // What a loaded cloud save brings: another stored language, other files.
    eng::SettingsStore::instance().setStringForKey("Language", "ko");
    world.writeContent("language/Language_ko.csv", "Index,Text\r\n1,Korean text\r\n");
    world.writeContent("language/Language_en.csv", "Index,Text\r\n1,New text\r\n");
    world.writeContent("data/event.csv", std::string(kEventHeader) + "2026,1,2,2026,1,9,1,1,22,0,b,0\r\n");
    // The live instance still answers "en" although the store already says "ko": new settings and
    // files count only after destroy and rebuild.
    EXPECT_EQ(data->fnGetCurrentLanguage(), "en");

    GameData::fnClassDestroy();
    EXPECT_EQ(GameData::getShareGameData()->fnFindLanguageByIndex(1), "Korean text");

    // The earlier pointer belongs to the destroyed instance and must be fetched again before use.
    data = GameData::getShareGameData();
    EXPECT_EQ(data->fnGetCurrentLanguage(), "ko");
    ASSERT_EQ(data->fnGetEventInfoList().size(), 1u);
    // Index 22 comes from the second event file. With the size of 1 above, it shows that the old
    // row 11 was replaced, not added to.
    EXPECT_EQ(data->fnGetEventInfoList()[0]->index, 22);
    EXPECT_EQ(data->getAchievementRewardInfo(), eACHIEVEMENT_TYPE(0));
}

TEST(GameDataLifecycle, DestroyingLogsOnlyTheTablesThatSayTheirName) {
    testkit::World world;
    GameData* data = GameData::getShareGameData();
    world.clearLog();
    data->fnSquareDestroy();
    data->fnSlideDestroy();
    EXPECT_EQ(world.logLines(), (std::vector<std::string>{"### fnSquareDestroy ###", "### fnSlideDestroy ###"}));

    world.clearLog();
    GameData::fnClassDestroy();
    // Both tables were already destroyed above, yet the full destroy logs the slide line again and
    // no square line.
    EXPECT_EQ(world.logLines(), std::vector<std::string>{"### fnSlideDestroy ###"});
}
