// Shared fixture of the aquarium panel tests: the panel's sheet (frames of distinct sizes, so a picture can be told
// by its size), its event pictures and texts, and a panel built in the running scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/panel/game_aquarium_ui.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/ui/button.h"
#include "game/popup/popup_fixture.h"

namespace paneltest {

struct Frame {
    const char* name;
    int width;
    int height;
};

// Sizes of the sample pack where it has them; the "ja" pictures and the event pictures differ on purpose.
inline const std::vector<Frame>& panelFrames() {
    static const std::vector<Frame> frames = {
        {"aquarium_coin_bg.png", 180, 50}, {"ui_coin_35.png", 35, 35},       {"aquarium_ico_bg.png", 700, 60},
        {"theme.png", 56, 48},             {"option.png", 56, 48},          {"aquarium_exp_bg.png", 200, 34},
        {"ui_exp_32.png", 32, 32},         {"aquarium_exp_gage.png", 190, 24}, {"ui_bg_color.png", 8, 8},
        {"ico_news.png", 76, 76},          {"ico_achievement.png", 76, 76}, {"ico_roulette.png", 76, 76},
        {"ico_daily.png", 70, 70},         {"food_bg.png", 90, 90},         {"ui_food.png", 70, 70},
        {"food_deco.png", 90, 24},         {"skip.png", 150, 50},           {"ui_shop.png", 140, 140},
        {"ui_shop_ja.png", 150, 140},      {"play.png", 150, 140},          {"play_ja.png", 160, 140},
        {"ui_red_dot.png", 24, 24},
    };
    return frames;
}

// The panel's sheet, frames packed in rows; `leftOut` names frames to leave out.
inline void writePanelSheet(const testkit::World& world, const std::vector<std::string>& leftOut = {}) {
    std::vector<testkit::SheetFrame> frames;
    int x = 0, y = 0, row = 0;
    for (const Frame& f : panelFrames()) {
        if (std::find(leftOut.begin(), leftOut.end(), f.name) != leftOut.end()) continue;
        if (x + f.width > 1024) {
            x = 0;
            y += row;
            row = 0;
        }
        frames.push_back({f.name, eng::Rect(float(x), float(y), float(f.width), float(f.height))});
        x += f.width;
        row = std::max(row, f.height);
    }
    testkit::writeSheet(world, "img/ui/ui.plist", "img/ui/ui.png", 1024, 512, frames);
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/ui/ui.plist", "img/ui/ui.png");
}

inline void writePanelTexts(const testkit::World& world) {
    world.writeContent("language/Language_en.csv",
                       "Index,Text\r\n1,Lv.%d\r\n2,Notice\r\n13,Skip\r\n87,Exit\r\n156,Skip tutorial\r\n181,Notice\r\n"
                       "186,Notice\r\n268,Terms\r\n346,Go home\r\n410,All missions cleared!\r\n");
}

// A timed event of that kind and skin running now, with its pictures (candy 64 x 64, ghost 80, mistletoe 84).
inline void writePanelEvent(const testkit::World& world, int kind, int skin) {
    world.writeContent("data/event.csv",
                       "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                       "FolderName,eventwordkind\r\n2025,1,1,2027,12,31," +
                           std::to_string(skin) + "," + std::to_string(kind) + ",1,9001,fest,0\r\n");
    world.writePng("img/eventskin/fest/icon_candy.png", 64, 64);
    world.writePng("img/eventskin/fest/icon_ghost.png", 80, 80);
    world.writePng("img/eventskin/fest/icon_mistletoe.png", 84, 84);
}

class PanelTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        writePanelTexts(world);
        world.writePng("img/common/event_tag.png", 110, 56);
        world.writePng("img/common/event_coin.png", 64, 64);
        // The hub exists for the whole game; kept here out of the scene, so its own cycle stays paused.
        hub = GameBase::getShareGameBase();
        hub->retain();
    }

    void TearDown() override {
        if (panel != nullptr) panel->removeFromParentAndCleanup(true);
        hub->release();
        PopupTest::TearDown();
    }

    GameAquariumUI* build() {
        panel = new GameAquariumUI();  // autoreleased by the panel base; the scene keeps it
        panel->fnInit();
        world.scene()->addChild(panel);
        return panel;
    }

    const GameAquariumUI::Nodes& nodes() const { return panel->getNodes(); }

    size_t requestsOf(ePOPUP_NUMBER kind) const { return popuptest::countOf(popups->fnGetRequestedPopups(), kind); }

    static eng::Vec2 worldAt(const eng::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    GameAquariumUI* panel = nullptr;
    GameBase* hub = nullptr;
};

}  // namespace paneltest
