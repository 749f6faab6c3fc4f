// Shared fixture of the theme picker's screen tests: the popup sheets with the theme pictures, the texts, a
// level table and an odd theme table with one theme not yet available, and a player of level 3 in theme 1.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aquarium/popups/game_popup_theme.h"
#include "aquarium/popups/game_popup_theme_scroll_item.h"
#include "aquarium/popups/game_popup_theme_unlock_info.h"
#include "core/game_base.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "game/core/sheet_fixture.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"
#include "support/world.h"

namespace themetest {

constexpr int kTutorialFinished = 10000;
constexpr int kPlayerLevel = 3;
constexpr int kExpOfLevel3 = 30;

// The table, in this order: index, opening level, name text.
struct FixtureTheme {
    int index;
    int limit;
    int title;
};
inline constexpr FixtureTheme kThemes[] = {
    {1, 1, 5100},     // open from the start: the player's theme
    {2, 3, 5101},     // opens at exactly the player's level
    {3, 5, 5102},     // locked
    {4, 9999, 5103},  // not yet available
    {5, 2, 5104},     // open
};
constexpr int kAtLevelTheme = 2;
constexpr int kLockedTheme = 3;
constexpr int kNotYetTheme = 4;
constexpr int kOpenTheme = 5;

inline void writePictures(const testkit::World& world) {
    std::vector<testkit::SheetFrame> frames = {
        {"bg_color.png", eng::Rect(0, 0, 4, 4)},
        {"common_bg.png", eng::Rect(4, 0, 124, 124)},
        {"close.png", eng::Rect(128, 0, 40, 40)},
        {"popup_bottom_bg.png", eng::Rect(168, 0, 124, 124)},
        {"popup_bottom_left_half_btn.png", eng::Rect(292, 0, 60, 60)},
        {"popup_bottom_right_half_btn.png", eng::Rect(352, 0, 60, 60)},
        {"red_dot.png", eng::Rect(412, 0, 16, 16)},
        {"theme_choise.png", eng::Rect(0, 128, 100, 100)},
        {"theme_Lock.png", eng::Rect(100, 128, 60, 60)},
    };
    // Theme pictures 200 x 300, each its own, so a test can tell them apart by position in the sheet.
    for (const FixtureTheme& theme : kThemes)
        frames.push_back({"theme_0" + std::to_string(theme.index) + ".png",
                          eng::Rect(float(theme.index - 1) * 200.f, 256.f, 200.f, 300.f)});
    testkit::writeSheet(world, "img/popup/plist/popup_01.plist", "img/popup/plist/popup_01.png", 1024, 1024, frames);
    for (int sheet = 2; sheet <= 6; ++sheet) {
        const std::string base = "img/popup/plist/popup_0" + std::to_string(sheet);
        testkit::writeSheet(world, base + ".plist", base + ".png", 8, 8,
                            {{"sheet_" + std::to_string(sheet) + ".png", eng::Rect(0, 0, 8, 8)}});
    }
    world.writePng("img/common/bubble.png", 20, 20);
}

inline void writeTexts(const testkit::World& world) {
    // Text 185 carries a text placeholder too: a translation must not be able to make the formatter read more.
    world.writeContent("language/Language_en.csv",
                       "Index,Text\r\n1,Lv.%d\r\n2,Notice\r\n19,Close\r\n20,Shop\r\n25,Themes\r\n29,Coming soon\r\n"
                       "171,Locked theme\r\n185,Reach Lv.%d %s\r\n293,OK\r\n5100,Reef\r\n5101,Kelp\r\n5102,Cave\r\n"
                       "5103,Ice\r\n5104,Wreck\r\n");
}

inline void writeTables(const testkit::World& world) {
    std::string themes =
        "index,limitlevel,title,limitcountfish,limitcountdeco,popup_img,AllDeco,DecoPart,DecoInitPosX,DecoInitPosY\r\n";
    for (const FixtureTheme& theme : kThemes)
        themes += std::to_string(theme.index) + "," + std::to_string(theme.limit) + "," + std::to_string(theme.title) +
                  ",3,3,popup/theme/theme_0" + std::to_string(theme.index) + ".png,1@0@0,-1,360,300\r\n";
    world.writeContent("data/aquarium_theme.csv", themes);
    world.writeContent("data/Level_Table.csv", "level,exp,coin\r\n1,0,0\r\n2,10,60\r\n3,30,70\r\n4,60,80\r\n"
                                               "5,100,90\r\n6,1000,100\r\n");
    world.writeContent("data/event.csv", "StartYear\r\n");
    world.writeContent("data/aquarium_creature_event.csv", "Creature_Type\r\n");
    world.writeContent("fonts/BMJUA_ttf.ttf", "");
}

class ThemePickerTest : public ::testing::Test {
public:
    void SetUp() override {
        eng::LogCapture::instance().setEchoToStderr(false);
        writePictures(world);
        writeTexts(world);
        writeTables(world);
        eng::SettingsStore::instance().setIntegerForKey("Tutorial", kTutorialFinished);
        GameTutorialMgr::fnStoredStepChanged();
        world.scene()->addChild(GameBase::getShareGameBase());
        popups = GamePopupMgr::getShareGamePopupMgr();
        world.scene()->addChild(popups);
        GameData* data = GameData::getShareGameData();
        if (data->fnGetAquariumThemeData().empty()) data->fnAquariumThemeDataRead();
        user()->fnAuariumThemeChange(eAQUARIUM_THEME(1));
        user()->setDecoAdditionalEXP(kExpOfLevel3);
    }

    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    static tagAQUARIUMBGDATA* theme(int index) {
        return GameData::getShareGameData()->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME(index));
    }

    // Opens the picker through its opener, the opening animation over.
    GamePopupTheme* open() {
        popups->fnThemePopup();
        world.runFor(1.0);
        return picker();
    }
    GamePopupTheme* picker() const {
        return dynamic_cast<GamePopupTheme*>(popups->fnGetPopup(ePOPUP_NUMBER_THEME));
    }
    GamePopupThemeUnlockInfo* notice() const {
        return dynamic_cast<GamePopupThemeUnlockInfo*>(popups->fnGetPopup(ePOPUP_NUMBER_THEME_UNLOCK_INFO));
    }
    GamePopupThemeScrollItem* item(int index) const {
        GamePopupTheme* popup = picker();
        if (popup == nullptr) return nullptr;
        for (GamePopupThemeScrollItem* each : popup->getItems())
            if (each->getThemeData() != nullptr && int(each->getThemeData()->eIndex) == index) return each;
        return nullptr;
    }
    void tapTheme(int index) {
        GamePopupThemeScrollItem* target = item(index);
        ASSERT_NE(target, nullptr);
        ASSERT_NE(target->getBtn(), nullptr);
        // The list's window holds two rows: the last row comes into it at the bottom.
        eng::ui::ListView* list = picker()->getListView();
        ASSERT_NE(list, nullptr);
        if (index == kOpenTheme) list->jumpToBottom();
        else list->jumpToTop();
        world.step();
        world.tap(target->getBtn());
        world.runFor(1.0);
    }
    // A tap at the button's centre.
    void press(eng::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        world.tap(button);
    }
    size_t plays(const std::string& file) const {
        size_t n = 0;
        for (const eng::AudioCall& call : world.audioCalls())
            if (call.op == eng::AudioOp::PlayEffect && call.file == file) ++n;
        return n;
    }
    // The stored red-dot state of a theme, read back by a new reader over the same store.
    static int storedRedDot(int index) {
        const auto reader = std::make_unique<GameUserData>();
        reader->fnNewOpenRedDotAtThemeInit();
        for (const auto& entry : reader->fnGetRedDotTheme())
            if (int(entry->pData->eIndex) == index) return entry->nState;
        return -1;
    }

    testkit::World world;
    GamePopupMgr* popups = nullptr;
};

}  // namespace themetest
