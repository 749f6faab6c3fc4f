// Shared fixture of the FillOneLine screen tests: the screen entered through the hub on the sample pack or on
// stages written at test time, cells as touch points, and drawing a path one straight run per drag.
#pragma once

#include "game/puzzles/clear_count.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "engine/file_utils.h"
#include "game/core/hub_flow_fixture.h"
#include "game/data/stage_file_fixture.h"
#include "play/game_play_ui.h"
#include "puzzles/fill_one_line/fill_one_line_screen.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace filltest {

using lumareef::Cell;
using Path = std::vector<Cell>;

inline std::string text(const Path& path) {
    std::string out;
    for (const Cell& c : path) out += "(" + std::to_string(c.column) + "," + std::to_string(c.row) + ") ";
    return out;
}

// Cells of a row-major index list on a grid `width` wide, as the stage file writes them.
inline Path cells(const std::vector<int>& indices, int width) {
    Path out;
    for (int v : indices) out.push_back({v % width, v / width});
    return out;
}

class FillScreenTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        flowtest::setTutorialFinished(true);
    }

    void useSamplePack() const { eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT); }

    // A stage file of these rows in the test's own content root, with the sample pack's sprite sheet unless told,
    // less the frames whose names `dropFrame` picks (the test reset puts the content key back).
    using FramePick = std::function<bool(const std::string& name)>;
    void useStages(const std::vector<std::string>& rows, bool withSheet = true, const FramePick& dropFrame = {}) const {
        CHMXMLEncryptHelper::_instance.setKey(stagetest::kTestKey);
        world.writeContent("data/fillonline.csv", stagetest::encipher(stagetest::csv("stage,w,h,data", rows)));
        if (!withSheet) return;
        const std::filesystem::path sheet = "img/game/fillplay";
        std::filesystem::create_directories(world.contentRoot() / sheet);
        std::filesystem::copy(std::filesystem::path(LUMAREEF_CONTENT_ROOT) / sheet, world.contentRoot() / sheet,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        if (!dropFrame) return;
        const std::filesystem::path plist = world.contentRoot() / sheet / "fillplay.plist";
        std::ifstream in(plist);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A frame's entry is its name key and one flat dictionary.
        for (size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at + 1)) {
            const size_t nameEnd = text.find("</key>", at);
            const std::string name = text.substr(at + 5, nameEnd - at - 5);
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0 || !dropFrame(name)) continue;
            const size_t entryEnd = text.find("</dict>", nameEnd) + 7;
            text.erase(at, entryEnd - at);
            --at;
        }
        std::ofstream(plist, std::ios::trunc) << text;
    }

    // Enters the puzzle state the way the hub does, on stage `stage` of normal play (0: as the clears stand).
    FillOneLineGamePlay* enter(int stage = 0) {
        if (stage > 0) puzzletest::setClearCount(eGAME_NAME_FILL_ONE_LINE, stage - 1);
        hub->fnChangeState(eGAME_STATE_FILL_ONE_LINE);
        world.step();
        screen = hub->getFillOneLineGamePlay();
        return screen;
    }

    // The cell's centre on the screen (design and world points agree on the 720 x 1280 test screen).
    eng::Vec2 at(Cell cell) const {
        const tagFILLTILEINFO* tile = screen->fnGetFillTileInfoAtMapPos(cell);
        EXPECT_NE(tile, nullptr) << text({cell});
        if (tile == nullptr) return {};
        return screen->getBoard()->convertToWorldSpace(tile->m_Pos);
    }

    // Draws `path` from its first cell, which must be the end of the path on the board: one drag per straight run,
    // four moves per cell crossed.
    void draw(const Path& path) {
        size_t from = 0;
        while (from + 1 < path.size()) {
            size_t to = from + 1;
            const int dx = path[to].column - path[from].column;
            const int dy = path[to].row - path[from].row;
            while (to + 1 < path.size() && path[to + 1].column - path[to].column == dx &&
                   path[to + 1].row - path[to].row == dy)
                ++to;
            world.drag(at(path[from]), at(path[to]), 4 * int(to - from));
            from = to;
        }
    }

    int wins() const { return flowtest::soundPlays(world, "sound/Win"); }
    GamePlayUI* panel() const { return GameUIMgr::getShareGameUIMgr()->getGamePlayUI(); }
    // Back button off: the panel took the hand-over of the cleared board.
    bool handedOver() const { return panel() != nullptr && !panel()->getBackBtnEnable(); }

    FillOneLineGamePlay* screen = nullptr;
};

}  // namespace filltest
