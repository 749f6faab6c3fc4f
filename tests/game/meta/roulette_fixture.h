// Shared fixture of the roulette popup tests: the wheel's sheet, the reward pictures and rows, the aquarium
// entered, and helpers that tap the wheel's buttons and run its timeline.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game_ads_mgr.h"
#include "core/game_image_mgr.h"
#include "data/game_user_data.h"
#include "engine/settings_store.h"
#include "game/aquarium/aquarium_fixture.h"
#include "game/meta/meta_popup_fixture.h"
#include "game/popup/popup_fixture.h"
#include "meta/game_popup_first_roulette.h"
#include "meta/game_popup_puzzle_result_roulette.h"
#include "meta/game_popup_roulette.h"
#include "popup/game_popup_mgr.h"

namespace roulettetest {

// Coins in the sectors of both roulettes; sector 3 of each pays event coins, sector 5 experience.
inline void writeRows(const testkit::World& world) {
    std::string csv = "where,rewardtype,index,rewardvalue,percent,reward_img\r\n";
    for (int where = 1; where <= 2; ++where)
        for (int index = 1; index <= 8; ++index) {
            const int type = index == 3 ? 1 : index == 5 ? 2 : 3;
            csv += std::to_string(where) + "," + std::to_string(type) + "," + std::to_string(index) + "," +
                   std::to_string(index * 100) + "," + std::to_string(index * 12) + ",roulette/reward_" +
                   std::to_string(type) + ".png\r\n";
        }
    world.writeContent("data/roulette.csv", csv);
}

inline void writeWheelSheet(const testkit::World& world) {
    metatest::loadSheet(world, "img/popup/plist/roulette", 1024, 1024,
                        {{"rotation_bg.png", eng::Rect(0, 0, 300, 300)},
                         {"roulette_effect.png", eng::Rect(300, 0, 300, 300)},
                         {"rotating_plate.png", eng::Rect(600, 0, 240, 240)},
                         {"rotating_plate_black.png", eng::Rect(600, 240, 240, 240)},
                         {"roulette_yellow.png", eng::Rect(0, 300, 20, 20)},
                         {"roulette_blue.png", eng::Rect(20, 300, 20, 20)},
                         {"rotation_collider.png", eng::Rect(40, 300, 10, 40)},
                         {"rotating_center.png", eng::Rect(60, 300, 60, 60)},
                         {"rotating_arrow.png", eng::Rect(120, 300, 48, 80)},
                         {"roulette_btn.png", eng::Rect(0, 400, 260, 100)},
                         {"popup_coin_35.png", eng::Rect(260, 400, 35, 35)},
                         {"ico_vip.png", eng::Rect(300, 400, 40, 40)},
                         {"rotating_event_font.png", eng::Rect(0, 500, 400, 40)},
                         {"rotating_event_coin_bg.png", eng::Rect(400, 500, 180, 50)},
                         {"rotating_event_bg.png", eng::Rect(0, 560, 720, 200)},
                         {"Special_Chance.png", eng::Rect(0, 760, 400, 80)},
                         {"next_ads_btn.png", eng::Rect(400, 760, 300, 100)},
                         {"next_ads_btn_gray.png", eng::Rect(700, 760, 300, 100)}});
}

class RouletteTest : public aquatest::AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        popuptest::writePopupSheet(world);
        writeWheelSheet(world);
        writeRows(world);
        for (int type = 1; type <= 3; ++type)
            world.writePng("img/roulette/reward_" + std::to_string(type) + ".png", 80, 80);
        world.writePng("img/common/event_coin.png", 60, 60);
        aquatest::writeParticle(world, "img/Particles/roulette_reward_effect.plist");
        world.writeContent("language/Language_en.csv",
                           "Index,Text\r\n20,Shop\r\n35,Next\r\n159,Roulette\r\n160,Event coins\r\n330,Spin\r\n"
                           "400,Event\r\n493,Back\r\n");
    }

    // The aquarium, settled, with nothing of the entry chain open.
    void inAquarium() {
        enter(1);
        open();
        world.runFor(1.0);
    }
    GamePopupRoulette* openDaily() {
        popups()->fnGamePopupRoulette();
        world.runFor(1.0);
        return daily();
    }
    // The after-stage roulette, once the notice was seen; null when it did not open.
    GamePopupPuzzleResultRoulette* openResult() {
        user()->setFirstRoulettePopupShow(true);
        if (!popups()->fnGamePopupPuzzleResultRoulette()) return nullptr;
        world.runFor(1.0);
        return result();
    }
    static GamePopupRoulette* daily() {
        return dynamic_cast<GamePopupRoulette*>(popups()->fnGetPopup(ePOPUP_NUMBER_ROULETTE));
    }
    static GamePopupPuzzleResultRoulette* result() {
        return dynamic_cast<GamePopupPuzzleResultRoulette*>(
            popups()->fnGetPopup(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE));
    }
    static GamePopupFirstRoulette* notice() {
        return dynamic_cast<GamePopupFirstRoulette*>(popups()->fnGetPopup(ePOPUP_NUMBER_FIRST_ROULETTE));
    }
    static bool shown(ePOPUP_NUMBER kind) {
        const GamePopupBase* popup = popups()->fnGetPopup(kind);
        return popup != nullptr && popup->isVisible() && !popup->getCloseAction();
    }
    // Taps a button the way a finger would: began and ended on it.
    void press(const eng::Node* button) { world.tap(button); }
    // Runs the reward offer's delivery frames.
    void deliverOffer() { world.step(GameADSMgr::kDeliveryFrames + 1); }
    // From the spin to the reward step and a little after.
    void runThroughSpin() { world.runFor(7.3 + 1.0 + 2.3 + 0.2); }
    // From the spin to just after the reward step: the show's sound, then 2.3 s.
    void runToRewardStep() {
        const size_t before = popuptest::plays(world, "sound/roulette_select.ogg");
        for (int frame = 0; frame < 600 && popuptest::plays(world, "sound/roulette_select.ogg") == before; ++frame)
            world.step();
        world.runFor(2.3 + 0.05);
    }

    static GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    static int storedInt(const char* key) { return eng::SettingsStore::instance().getIntegerForKey(key); }
    static bool storedBool(const char* key) { return eng::SettingsStore::instance().getBoolForKey(key); }
};

}  // namespace roulettetest
