// Shared fixture of the aquarium scene tests: the six themes' tables, floor cells, sheets and water pictures
// written at test time, the hub taken into the aquarium, and creature records made in place.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aquarium/aquarium.h"
#include "aquarium/aquarium_bg_cell_data.h"
#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/sprite_frame.h"
#include "game/core/game_base_fixture.h"
#include "game/core/sheet_fixture.h"
#include "popup/game_popup_mgr.h"
#include "game/aquarium/fish_fixture.h"
#include "support/png_fixture.h"
#include "guide/game_tutorial_mgr.h"

namespace aquatest {

constexpr int kFloorBand = 310;  // design units: the sample floor's opaque band
constexpr int kFishLimit = 2;
constexpr int kDecoLimit = 2;

inline std::string themeFolder(int theme) {
    char folder[64];
    std::snprintf(folder, sizeof folder, "img/aquarium/theme/%02d_theme/", theme);
    return folder;
}

// A full-screen cell picture, opaque only in its bottom `band` rows (none for 0).
inline void writeCell(const testkit::World& world, int theme, int index, int band) {
    char name[24];
    std::snprintf(name, sizeof name, "%02d.png", index);
    world.writeContent(themeFolder(theme) + name, testkit::makePng(720, 1280, [band](int, int y) {
                           return 1280 - y <= band ? eng::Color4B(90, 160, 120, 255) : eng::Color4B(0, 0, 0, 0);
                       }));
}

// Every theme: cell 1 on the floor list; theme 3 also cell 2 on the part list. Limits 2 and 2.
inline void writeThemeTable(const testkit::World& world) {
    std::string csv =
        "index,limitlevel,title,limitcountfish,limitcountdeco,popup_img,AllDeco,DecoPart,DecoInitPosX,DecoInitPosY\r\n";
    for (int theme = 1; theme <= 6; ++theme)
        csv += std::to_string(theme) + ",1,5100," + std::to_string(kFishLimit) + "," + std::to_string(kDecoLimit) +
               ",popup/theme/theme_01.png,1@0@0," + (theme == 3 ? "2@0@0" : "-1") + ",360,250\r\n";
    world.writeContent("data/aquarium_theme.csv", csv);
}

// The theme's sheet with its layer, stripe and bubble frames (layers 16 by 16 for the table's sizes).
inline void writeThemeSheet(const testkit::World& world, int theme, const char* leftOut = nullptr) {
    std::vector<testkit::SheetFrame> frames = {{"theme_bg_line.png", eng::Rect(0, 0, 100, 23)},
                                               {"theme_bubble.png", eng::Rect(100, 0, 20, 20)}};
    const char* layers[] = {"_02_under.png", "_bg_02.png", "_03.png", "_04.png", "_05.png", "_03_under.png"};
    float x = 0.f;
    for (const char* layer : layers) {
        char name[32];
        std::snprintf(name, sizeof name, "%02d_theme%s", theme, layer);
        if (leftOut != nullptr && std::string(name) == leftOut) continue;
        frames.push_back({name, eng::Rect(x, 40, 40, 30)});
        x += 40.f;
    }
    const std::string folder = themeFolder(theme);
    char base[32];
    std::snprintf(base, sizeof base, "%02d_theme", theme);
    if (theme == 1) {
        testkit::writeSheet(world, folder + "01_theme_01.plist", folder + "01_theme_01.png", 256, 128, frames);
        testkit::writeSheet(world, folder + "01_theme_02.plist", folder + "01_theme_02.png", 8, 8,
                            {{"theme_01_extra.png", eng::Rect(0, 0, 8, 8)}});
    } else {
        testkit::writeSheet(world, folder + base + ".plist", folder + base + ".png", 256, 128, frames);
    }
}

inline void writeLightSheet(const testkit::World& world) {
    testkit::writeSheet(world, "img/aquarium/theme/light.plist", "img/aquarium/theme/light.png", 128, 128,
                        {{"light_1.png", eng::Rect(0, 0, 20, 100)},
                         {"light_2.png", eng::Rect(20, 0, 20, 100)},
                         {"theme_0.png", eng::Rect(40, 0, 60, 60)}});
}

inline void writeParticle(const testkit::World& world, const std::string& path) {
    world.writeContent(path,
                       "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>20</integer>"
                       "<key>particleLifespan</key><real>1</real><key>duration</key><real>-1</real></dict></plist>");
}

// Everything the scene draws for the theme.
inline void writeTheme(const testkit::World& world, int theme) {
    writeCell(world, theme, 1, kFloorBand);
    if (theme == 3) writeCell(world, theme, 2, kFloorBand);
    writeThemeSheet(world, theme);
    char name[64];
    std::snprintf(name, sizeof name, "%02d_theme_bg_01.png", theme);
    world.writePng(themeFolder(theme) + name, 72, 128);
    if (theme <= 4) world.writePng(themeFolder(theme) + "bg_wave_shadow.png", 60, 20);
}

inline void setTutorialFinished(bool finished) {
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", finished ? eTUTORIAL_NUM_END : eTUTORIAL_NUM_NONE);
    GameTutorialMgr::fnStoredStepChanged();
}

inline bool frameLoaded(const std::string& plist) {
    return eng::SpriteFrameCache::instance().isSpriteFramesWithFileLoaded(plist);
}

// Creature records made in place, as the tables would give them.
struct Records {
    tagAQUARIUMFISHDATA fish;
    tagAQUARIUMFISHDATA quickFish;
    tagAQUARIUMFISHDATA brokenFish;  // no animation: it cannot be built
    tagAQUARIUMDECODATA deco;
    tagAQUARIUMDECODATA brokenDeco;    // no picture kind
    tagAQUARIUMDECODATA hangingDeco;  // hangs from the top of the screen
    Records() {
        fish.eKind = eAQUARIUM_FISH_KIND(3);
        fish.fScale = 0.8f;
        fish.vecAnimation = {1};
        fish.strFileName = "clown";
        fish.nMovePercent = 70;
        fish.nStopPercent = 30;
        fish.nNextActionTimeMin = 200;
        fish.nNextActionTimeMax = 400;
        fish.nDistanceMin = 10;
        fish.nDistanceMax = 30;
        quickFish.eKind = eAQUARIUM_FISH_KIND(4);
        quickFish.fScale = 1.f;
        quickFish.nMoveType = 1;
        quickFish.vecAnimation = {1};
        quickFish.strFileName = "tang";
        quickFish.nMovePercent = 70;
        quickFish.nStopPercent = 30;
        quickFish.nNextActionTimeMin = 200;
        quickFish.nNextActionTimeMax = 400;
        quickFish.nDistanceMin = 10;
        quickFish.nDistanceMax = 30;
        brokenFish.eKind = eAQUARIUM_FISH_KIND(5);
        brokenFish.fScale = 1.f;
        brokenFish.strFileName = "broken";
        deco.eKind = eAQUARIUM_DECO_KIND(101);
        deco.nSpine = 1;
        deco.fScale = 0.5f;
        brokenDeco.eKind = eAQUARIUM_DECO_KIND(102);
        brokenDeco.nSpine = 0;
        brokenDeco.fScale = 1.f;
        hangingDeco.eKind = eAQUARIUM_DECO_KIND(103);
        hangingDeco.nSpine = 1;
        hangingDeco.fScale = 0.5f;
        hangingDeco.FixedPos = {300.f, 0.f};
    }
};

class AquariumTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        writeThemeTable(world);
        writeLightSheet(world);
        writeParticle(world, "img/aquarium/theme/inwater.plist");
        writeParticle(world, "img/aquarium/theme/inwater1.plist");
        world.writePng("img/common/bg_color.png", 1, 1);
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        // The info panel's pictures, taken from the loaded sheets by their frame names.
        testkit::writeSheet(world, "img/popup/plist/creature_info.plist", "img/popup/plist/creature_info.png", 256, 64,
                            {{"creature_info_bg.png", eng::Rect(0, 0, 164, 64)},
                             {"info.png", eng::Rect(164, 0, 40, 40)},
                             {"fish_inven.png", eng::Rect(204, 0, 40, 40)},
                             {"deco_inven.png", eng::Rect(204, 0, 40, 40)}});
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/creature_info.plist",
                                                                   "img/popup/plist/creature_info.png");
        setTutorialFinished(true);
        // The fish's skeletons (the broken fish has them too: its record names no animation).
        for (const tagAQUARIUMFISHDATA* fish : {&records.fish, &records.quickFish, &records.brokenFish})
            fishtest::writeFishAssets(world, *fish);
        fishtest::writeFishPictures(world);
        // Nothing of the aquarium-entry popup chain is due.
        GameUserData* user = GameUserData::getShareGameUserData();
        user->setAttence(false);
        user->setVIPDailyReward(false);
        user->setRouletteFirstOpen(true);
    }

    // Builds the scene of the theme behind the title and enters the aquarium with it.
    Aquarium* enter(int theme, bool withAssets = true) {
        if (withAssets) writeTheme(world, theme);
        GameUserData::getShareGameUserData()->fnAuariumThemeChange(eAQUARIUM_THEME(theme));
        goThrough({eGAME_STATE_DATA_LOAD, eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
        return hub->getAquarium();
    }

    // Past the opening frame, on which the scene only asks for the greeting.
    void open() {
        hub->setAppStart(true);
        world.step();
    }

    tagAQUARIUMBGDATA* theme(int index) const {
        return GameData::getShareGameData()->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME(index));
    }

    Records records;
};

}  // namespace aquatest
