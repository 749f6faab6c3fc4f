// Shared fixture of the in-puzzle panel's tests: the hub's flow fixture with the panels' sheet, the label font
// and the panel's language texts, a puzzle state entered directly, and pressing the panel's buttons.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_image_mgr.h"
#include "core/game_ui_mgr.h"
#include "engine/label.h"
#include "engine/ui/button.h"
#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "data/game_user_data.h"
#include "engine/log.h"
#include "game/core/hub_flow_fixture.h"
#include "game/core/sheet_fixture.h"
#include "play/game_play_ui.h"
#include "support/stand_in_stages.h"

namespace paneltest {

// The panel's pictures: the bars, the buttons and the gauge, each of its own size (sheet pixels, design units).
struct FrameSize {
    const char* name;
    int width;
    int height;
};
inline const std::vector<FrameSize>& panelFrames() {
    static const std::vector<FrameSize> frames = {
        {"aquarium_coin_bg.png", 180, 50}, {"ui_coin_35.png", 35, 35},     {"aquarium_ico_bg.png", 720, 100},
        {"aquarium_exp_bg.png", 200, 34},  {"ui_exp_32.png", 32, 32},      {"aquarium_exp_gage.png", 190, 24},
        {"play_02.png", 40, 40},           {"ui_btn_bg.png", 720, 140},    {"play_1.png", 90, 90},
        {"play_2.png", 90, 90},            {"play_3.png", 90, 90},         {"play_4.png", 90, 90},
        {"play_5.png", 90, 90},            {"play_6.png", 100, 100},       {"play_7.png", 70, 30},
        {"puzzle_play_new.png", 30, 30},   {"nextbg.png", 160, 65},        {"nextgagebg.png", 100, 24},
        {"nextgage.png", 96, 20},
    };
    return frames;
}

inline const FrameSize& frameSize(const std::string& name) {
    for (const FrameSize& f : panelFrames())
        if (name == f.name) return f;
    static const FrameSize none{"", 0, 0};
    return none;
}

// One sheet of 1024 by 1024 with the frames in rows.
inline void writePanelSheet(const testkit::World& world) {
    std::vector<testkit::SheetFrame> frames;
    float x = 0.f, y = 0.f, row = 0.f;
    for (const FrameSize& f : panelFrames()) {
        if (x + float(f.width) > 1024.f) {
            x = 0.f;
            y += row;
            row = 0.f;
        }
        frames.push_back({f.name, eng::Rect(x, y, float(f.width), float(f.height))});
        x += float(f.width);
        row = std::max(row, float(f.height));
    }
    testkit::writeSheet(world, "img/ui/ui.plist", "img/ui/ui.png", 1024, 1024, frames);
}

inline void writePanelTexts(const testkit::World& world) {
    std::string csv = "Index,Text\r\n1,Lv.%d\r\n15,Stage\r\n101,Tutorial\r\n";
    for (int index = 314; index <= 322; ++index) csv += std::to_string(index) + ",Step " + std::to_string(index) + "\r\n";
    world.writeContent("language/Language_en.csv", csv);
}

class PanelTest : public ::testing::Test {
protected:
    explicit PanelTest(const testkit::WorldOptions& options = {}) : world(options) {}

    void SetUp() override {
        eng::LogCapture::instance().setEchoToStderr(false);
        hub = GameBase::getShareGameBase();
        world.scene()->addChild(hub);
        flowtest::writeThemeTable(world);
        flowtest::writeCurtainAssets(world);
        writePanelSheet(world);
        testkit::writeStandInPuzzleStages(world);
        writePanelTexts(world);
        world.writeContent("fonts/BMJUA_ttf.ttf", "");  // labels in the game's own font check only that it exists
        world.writePng("img/common/coin_35.png", 35, 35);
        flowtest::setTutorialFinished(true);
        // Nothing of the aquarium-entry popup chain is due, so that no popup opens by itself.
        GameUserData* user = GameUserData::getShareGameUserData();
        user->setAttence(false);
        user->setVIPDailyReward(false);
        user->setRouletteFirstOpen(true);
        hub->setPuzzleCallObserver([this](const std::string& call) { calls.push_back(call); });
        ui = lumareef::hubUIMgr();
    }
    void TearDown() override { hub->setPuzzleCallObserver(nullptr); }

    void goThrough(const std::vector<eGAME_STATE>& path) {
        for (eGAME_STATE state : path) hub->fnChangeState(state);
    }

    // The aquarium, then the puzzle state; its screen's first build shows the panel.
    GamePlayUI* enter(eGAME_STATE state, ePUZZLE_IN_STATE mode = ePUZZLE_IN_STATE_NORMAL) {
        hub->setPuzzleGameInState(mode);
        goThrough({eGAME_STATE_AQUARIUM, state});
        return ui->getGamePlayUI();
    }

    // Past the connection puzzle's tutorial stage, on which the panel holds its hint button still.
    static void pastTheTutorialStage() { GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_PIPE); }

    std::vector<std::string> takeCalls() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    // A tap on the button, as the player's finger, one frame each for down and up.
    void press(eng::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        world.tap(button);
    }

    // Down and up on the button within the same frame, so that nothing else runs between.
    void pressNow(const eng::Node* button) {
        ASSERT_NE(button, nullptr);
        const eng::Rect box = button->getParent()->getNodeToWorldTransform().applyToRect(button->getBoundingBox());
        const eng::Vec2 at(box.getMidX(), box.getMidY());
        world.touchDown(at);
        world.touchUp(at);
    }

    static std::string text(const eng::Label* label) { return label != nullptr ? label->getString() : "<none>"; }

    // The values of the analytics events of that name sent so far.
    static std::vector<std::string> analytics(const std::string& event) {
        std::vector<std::string> values;
        for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
            if (call.method == "fnFirebaseLogJNI" && call.args.size() > 2 && call.args[0] == event)
                values.push_back(call.args[2]);
        return values;
    }

    testkit::World world;
    HostCallRecorder hostCallRecord;  // what the host-call readers read
    GameBase* hub = nullptr;
    GameUIMgr* ui = nullptr;
    std::vector<std::string> calls;  // "Class::method(arguments)" the hub forwarded to the running screen
};

}  // namespace paneltest
