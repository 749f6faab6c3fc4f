// Shared fixture of the guide tests: the hub in a running scene with the guide figures' pictures, skeleton,
// particle and texts, buttons to register as targets, and the guide manager with its state read back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "game/core/hub_flow_fixture.h"
#include "guide/game_guide_mgr.h"

namespace guidetest {

// Bounds 120 by 120 around the root; "normal2" is the greeting.
inline constexpr const char* kUrchinJson = R"({
  "skeleton": {"x": -60, "y": -60, "width": 120, "height": 120},
  "skins": ["default"],
  "animations": {"normal": {"duration": 1.0}, "normal2": {"duration": 1.5}}
})";
inline constexpr const char* kUrchinAtlas = "page sea_urchin.png\nregion body 0 0 120 120\n";

inline void writeFigureAssets(const testkit::World& world) {
    world.writeContent("img/tutorial/sea_urchin.json", kUrchinJson);
    world.writeContent("img/tutorial/sea_urchin.atlas", kUrchinAtlas);
    world.writePng("img/tutorial/sea_urchin.png", 120, 120);
    world.writePng("img/Particles/CrabBubble.png", 8, 8);
    world.writeContent("img/Particles/CrabBubble.plist",
                       "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>20</integer>"
                       "<key>particleLifespan</key><real>1</real>"
                       "<key>textureFileName</key><string>CrabBubble.png</string></dict></plist>");
    world.writePng("img/tutorial/ballon.png", 124, 124);
    world.writePng("img/tutorial/ballon_arrow.png", 30, 24);
    world.writePng("img/tutorial/arrow.png", 60, 80);
    world.writePng("img/tutorial/arrow2.png", 60, 80);
    world.writeContent("fonts/BMJUA_ttf.ttf", "");  // labels in the game's own font check only that it exists
}

// The guides' texts, marked by language so a rebuilt balloon shows which table it read.
inline void writeGuideTexts(const testkit::World& world, const std::string& code) {
    std::string csv = "Index,Text\r\n157,first " + code + "\r\n";
    for (int index : {347, 365, 374, 375, 383, 397, 398, 399})
        csv += std::to_string(index) + ",text " + std::to_string(index) + " " + code + "\r\n";
    world.writeContent("language/Language_" + code + ".csv", csv);
}

inline std::string guideText(int index, const std::string& code = "en") {
    return "text " + std::to_string(index) + " " + code;
}

inline std::string storeFile() {
    std::ifstream in(eng::SettingsStore::instance().filePath(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class GuideTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeFigureAssets(world);
        for (const char* code : {"en", "ko", "de"}) writeGuideTexts(world, code);
        flowtest::setTutorialFinished(true);
        GameData::getShareGameData()->fnChangeLanguage("en");
        guide = GameGuideMgr::getShareGameGuideMgr();
    }

    // A button of that design size on a parent node of the scene, at a design point.
    eng::ui::Button* addButton(eng::Vec2 at, eng::Size size = {100.f, 100.f}) {
        eng::Node* parent = eng::Node::create();
        world.scene()->addChild(parent, 1);
        eng::ui::Button* button = eng::ui::Button::create();
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(size);
        button->setPosition(at);
        parent->addChild(button);
        return button;
    }

    void addClears(int count) {
        GameUserData* user = GameUserData::getShareGameUserData();
        for (int i = 0; i < count; ++i) user->fnGameClearCountUpdate(eGAME_NAME(i % 2));
    }

    void enterAquarium() { goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM}); }
    // The test root holds no NumberLink stage: the hub's way home from the missing stage is taken off, so the
    // guides stand in a puzzle state (the curtain home would end them).
    void enterPuzzle() {
        goThrough({eGAME_STATE_AQUARIUM, eGAME_STATE_NUMBER_LINK});
        hub->unschedule("puzzle_stage_missing");
    }

    // Asks for the guide and runs its entry out, arrow shown.
    void showFully(eGUIDE_KIND kind) {
        guide->fnGuideSetting(kind);
        ASSERT_EQ(guide->m_eGuideKind, kind);
        world.runFor(2.7);
        ASSERT_FALSE(guide->getAction());
    }

    eng::Node* character() const { return guide->figures().character(); }
    eng::Vec2 characterAt() const { return character()->getPosition(); }

    GameGuideMgr* guide = nullptr;
};

}  // namespace guidetest
