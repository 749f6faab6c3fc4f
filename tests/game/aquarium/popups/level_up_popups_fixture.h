// Shared fixture of the level-up, level guide and put-back popup tests: the aquarium entered on theme 1, the
// popups' texts, sheet pictures and the sea urchin, a level table, and a fish and a decoration from the tables.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio.h"
#include "game/aquarium/fish_scene_fixture.h"
#include "game/core/sheet_fixture.h"
#include "platform/skeleton/skeleton_fixture.h"

namespace leveluptest {

constexpr int kFishKind = 3;   // the fixture's clown, whose skeleton is written
constexpr int kDecoKind = 21;

// Builds on the fish fixture and adds what these popups read. Files are written before the call
// that loads them, so a new picture or text belongs above the matching load.
class LevelUpPopupsTest : public fishtest::FishTest {
protected:
    void SetUp() override {
        // Runs first because the lines below write into the world and replace language data that
        // the base set-up may already have loaded.
        FishTest::SetUp();
        // Texts are found by index, so the numbers must match those the popups ask for: 161 and
        // 162, for example, are the put-back bodies for a fish and a decoration.
        world.writeContent("language/Language_en.csv",
                           "Index,Text\r\n2,Put it back?\r\n3,Cancel\r\n4,Put back\r\n25,Back to stock\r\n"
                           "161,The fish goes back\r\n162,The decoration goes back\r\n293,OK\r\n351,Level up\r\n"
                           "353,Choose a theme\r\n363,Level\r\n364,Next level\r\n379,%d EXP to go\r\n"
                           "5200,Clown\r\n5300,Coral\r\n");
        // Drops texts loaded before the file above was written; otherwise lookups could still
        // answer from the old table.
        GameData::getShareGameData()->fnDestroyLanguageData();
        // The frames must not overlap and must stay inside 1024 x 512; the bottom bar ends exactly
        // at the edge, 400 + 112 = 512. The three theme pictures have the sizes used in the fit
        // rules' test: wide, small and tall.
        testkit::writeSheet(world, "img/popup/plist/level_up_test.plist", "img/popup/plist/level_up_test.png", 1024,
                            512,
                            {{"theme_wide.png", eng::Rect(0, 0, 400, 300)},
                             {"theme_small.png", eng::Rect(400, 0, 60, 50)},
                             {"theme_tall.png", eng::Rect(460, 0, 100, 400)},
                             {"common_bg.png", eng::Rect(560, 0, 124, 124)},
                             {"new.png", eng::Rect(684, 0, 80, 30)},
                             {"deco.png", eng::Rect(764, 0, 100, 40)},
                             {"level_up_ballon.png", eng::Rect(864, 0, 90, 60)},
                             {"circle.png", eng::Rect(560, 200, 200, 200)},
                             // the frame's and the bottom bar's own pieces
                             {"bg_color.png", eng::Rect(0, 420, 4, 4)},
                             {"close.png", eng::Rect(10, 420, 40, 40)},
                             {"popup_bottom_bg.png", eng::Rect(60, 400, 124, 112)},
                             {"popup_bottom_left_half_btn.png", eng::Rect(200, 420, 60, 60)},
                             {"popup_bottom_right_half_btn.png", eng::Rect(270, 420, 60, 60)}});
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/level_up_test.plist",
                                                                   "img/popup/plist/level_up_test.png");
        world.writeContent("img/tutorial/sea_urchin.json", skeltest::kSkeletonJson);
        world.writeContent("img/tutorial/sea_urchin.atlas", skeltest::kAtlas);
        world.writeContent("data/Level_Table.csv", "level,exp,coin\r\n1,0,0\r\n2,50,0\r\n3,100,0\r\n");
        fishtest::writeFishTable(world, {{kFishKind, "clown"}});
        fishtest::writeDecoTable(world, {{kDecoKind, false}});
        // The folder number repeats kDecoKind by hand, so changing that constant means changing
        // this path too.
        world.writePng("img/aquarium/deco/21_deco/deco_01/deco_01.png", 80, 60);
        popups = GamePopupMgr::getShareGamePopupMgr();
    }

    static tagAQUARIUMFISHDATA* fishRecord() {
        return GameData::getShareGameData()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kFishKind));
    }
    static tagAQUARIUMDECODATA* decoRecord() {
        return GameData::getShareGameData()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(kDecoKind));
    }

    // How many times the effect ("sound/Button" and the like) was played.
    size_t plays(const std::string& sound) const {
        // Counts over the whole recorded list, including plays from set-up or earlier steps; a
        // test interested in one tap should compare the count before and after it.
        size_t n = 0;
        // The extension is added here, so callers pass the name without it: "sound/Button" matches
        // "sound/Button.ogg".
        for (const eng::AudioCall& call : world.audioCalls())
            if (call.op == eng::AudioOp::PlayEffect && call.file == sound + ".ogg") ++n;
        return n;
    }

    // Null until the last line of SetUp; the fixture does not delete it.
    GamePopupMgr* popups = nullptr;
};

}  // namespace leveluptest
