// Shared fixture of the screen-flow tests: theme table and curtain pictures, the tutorial gate, the calls the hub
// forwards to puzzle screens, and opening a popup when the popup manager can.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base_managers.h"
#include "data/game_user_data.h"
#include "engine/audio.h"
#include "engine/settings_store.h"
#include "game_base_fixture.h"
#include "guide/game_tutorial_mgr.h"

namespace flowtest {

// Two themes are enough for the curtain: every other theme number has no record.
inline void writeThemeTable(const testkit::World& world) {
    world.writeContent("data/aquarium_theme.csv",
                       "index,limitlevel,title,limitcountfish,limitcountdeco,popup_img,AllDeco,DecoPart,DecoInitPosX,"
                       "DecoInitPosY\r\n"
                       "1,1,5100,8,6,popup/theme/theme_01.png,1@0@0,-1,360,300\r\n"
                       "2,3,5101,10,8,popup/theme/theme_02.png,1@0@0,-1,360,300\r\n");
}

inline void writeCurtainAssets(const testkit::World& world) {
    world.writePng("img/title/1.png", 72, 128);
    world.writePng("img/title/2.png", 72, 128);
    world.writePng("img/title/title.png", 56, 30);
    world.writePng("img/Particles/spark.png", 8, 8);
    world.writeContent("img/Particles/ViewChange2.plist",
                       "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>800</integer>"
                       "<key>particleLifespan</key><real>1</real><key>duration</key><real>1</real>"
                       "<key>textureFileName</key><string>spark.png</string></dict></plist>");
}

inline void setTutorialFinished(bool finished) {
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", finished ? eTUTORIAL_NUM_END : eTUTORIAL_NUM_NONE);
    GameTutorialMgr::fnStoredStepChanged();
}

inline bool popupOpen() { return !lumareef::hubPopupMgr()->getPopupStack().empty(); }

// Plays of one sound effect ("sound/Wave") so far.
inline int soundPlays(const testkit::World& world, const std::string& name) {
    int plays = 0;
    for (const eng::AudioCall& call : world.audioCalls())
        if (call.op == eng::AudioOp::PlayEffect && call.file == name + ".ogg") ++plays;
    return plays;
}

class FlowTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        writeThemeTable(world);
        writeCurtainAssets(world);
        // The player records exist before the steps under test (first start: theme 1), and nothing of the
        // aquarium-entry popup chain is due, so that no popup opens by itself.
        GameUserData* user = GameUserData::getShareGameUserData();
        user->setAttence(false);
        user->setVIPDailyReward(false);
        user->setRouletteFirstOpen(true);
        hub->setPuzzleCallObserver([this](const std::string& call) { calls.push_back(call); });
    }
    void TearDown() override { hub->setPuzzleCallObserver(nullptr); }

    // Opens a plain popup through its opener; whether it is open.
    bool openPopup() {
        lumareef::hubPopupMgr()->fnGamePopupTextPopup("title", "text");
        return popupOpen();
    }

    std::vector<std::string> takeCalls() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    std::vector<std::string> calls;  // "Class::method(arguments)" in order
};

}  // namespace flowtest
