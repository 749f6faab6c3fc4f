// Shared fixture of the Hue screen tests: the hub in Hue's state on the sample stages or on stage rows written
// for the test, the board's cells as design points, and drags that play it.
#pragma once

#include "game/puzzles/clear_count.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "data/xml_encrypt_helper.h"
#include "engine/director.h"
#include "engine/ref.h"
#include "game/core/hub_flow_fixture.h"
#include "game/data/stage_file_fixture.h"
#include "puzzles/hue/hue_rules.h"
#include "puzzles/hue/hue_screen.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace huetest {

namespace fs = std::filesystem;
namespace hue = lumareef::hue;

constexpr const char* kStageHeader = "stage,w,h,lock_index,Color_0,Color_1,Color_2,Color_3";
constexpr const char* kLockHeader = "lock_index,lock_w,lock_h,lock_pos";

// Frames of 1/64 s covering the start animation of a board of `tiles` tiles with `free` of them movable.
inline double startSeconds(int tiles, int free) { return 0.5 + 2.0 * (3.0 * free / tiles + 0.3); }

class HueTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        flowtest::setTutorialFinished(true);
        const fs::path pack(LUMAREEF_CONTENT_ROOT);
        fs::create_directories(world.contentRoot() / "data");
        for (const char* file : {"data/HueData.csv", "data/HueLockData.csv"})
            fs::copy_file(pack / file, world.contentRoot() / file);
        fs::create_directories(world.contentRoot() / "img/game");
        fs::copy(pack / "img/game/hue", world.contentRoot() / "img/game/hue", fs::copy_options::recursive);
        user()->setCoinCount(1000);
    }

    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    static GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }

    // Stage files of the test's own, in place of the sample ones.
    void writeStages(const std::vector<std::string>& stages, const std::vector<std::string>& locks) const {
        CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey);
        world.writeContent("data/HueData.csv", stagetest::encipher(stagetest::csv(kStageHeader, stages)));
        world.writeContent("data/HueLockData.csv", stagetest::encipher(stagetest::csv(kLockHeader, locks)));
    }

    // The hub enters Hue from the aquarium with stage - 1 clears counted (never fewer than before): the screen
    // builds `stage`.
    HueGamePlay* enter(int stage) {
        puzzletest::setClearCount(eGAME_NAME_HUE, stage - 1);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        hub->fnChangeState(eGAME_STATE_HUE);
        screen = hub->getHueGamePlay();
        kept = screen;
        entered = eng::Director::getInstance()->getTotalFrames();
        return screen;
    }

    // Seconds of frames since the screen was built.
    double elapsed() const { return double(eng::Director::getInstance()->getTotalFrames() - entered) * world.frameDt(); }
    // Steps until `seconds` after the build.
    void runUntil(double seconds) {
        while (elapsed() + 1e-9 < seconds) world.step();
    }

    // Steps until the start animation has opened the input (at most 12 s).
    void untilPlayable() {
        for (int frame = 0; frame < 12 * 64 && screen->getInputLock(); ++frame) world.step();
        ASSERT_FALSE(screen->getInputLock());
    }

    const hue::Grid& grid() const { return screen->getGrid(); }
    const tagHUETILEINFO& tile(int index) const { return screen->getTiles()[size_t(index)]; }
    // The design point of a cell's centre (the test screen is the design screen).
    eng::Vec2 at(int index) const { return screen->getBoard()->convertToWorldSpace(tile(index).m_Centre); }

    // A drag from one cell onto another, then the drop's 0.2 s.
    void dragTile(int from, int to) {
        world.drag(at(from), at(to), 4);
        world.runFor(0.25);
    }

    // The first misplaced free tile other than `cell` holding `cell`'s answer colour; -1 with none.
    int holderOf(int cell) const {
        for (int i : hue::misplaced(grid()))
            if (i != cell && grid().tiles[size_t(i)].colour == grid().answer[size_t(cell)]) return i;
        return -1;
    }

    // Every wrong cell in board order gets its colour by a drag; the last drag is left to the caller when
    // `leaveLast` is set. Returns the cells still to fill (0 or 1).
    int solveByDrags(bool leaveLast = false) {
        for (size_t cell = 0; cell < grid().tiles.size(); ++cell) {
            if (grid().right(int(cell))) continue;
            if (leaveLast && hue::misplaced(grid()).size() == 2) return 1;
            const int from = holderOf(int(cell));
            EXPECT_GE(from, 0) << hue::dump(grid());
            if (from < 0) return 1;
            dragTile(from, int(cell));
            EXPECT_TRUE(grid().right(int(cell))) << "cell " << cell << "\n" << hue::dump(grid());
        }
        return 0;
    }

    HueGamePlay* screen = nullptr;
    eng::RefPtr<HueGamePlay> kept;  // readable after the hub takes it down
    unsigned long long entered = 0;
};

}  // namespace huetest
