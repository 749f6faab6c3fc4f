// The Hue screen tests on the shared puzzle-screen fixture: the kind's stage and lock tables and pictures, the
// board's cells (by tile index, as the board keeps them) as design points, and drags that play it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "puzzles/hue/hue_rules.h"
#include "puzzles/hue/hue_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace huetest {

namespace hue = lumareef::hue;

// The cell's centre.
inline eng::Vec2 tilePoint(HueGamePlay& screen, lumareef::Cell cell) {
    const int index = screen.getGrid().indexOf(cell);
    EXPECT_GE(index, 0) << cell.column << ", " << cell.row;
    return index >= 0 ? puzzletest::designPointIn(*screen.getBoard(), screen.getTiles()[size_t(index)].m_Centre)
                      : eng::Vec2();
}

inline const puzzletest::ScreenKind kHue{lumareef::kHueKind,
                                         {{"data/HueData.csv", "stage,w,h,lock_index,Color_0,Color_1,Color_2,Color_3"},
                                          {"data/HueLockData.csv", "lock_index,lock_w,lock_h,lock_pos"}},
                                         {"img/game/hue"}};

class HueTest : public puzzletest::PuzzleScreenFixture<HueGamePlay> {
protected:
    HueTest() : PuzzleScreenFixture(kHue, &tilePoint) {}

    void SetUp() override {
        PuzzleScreenFixture::SetUp();
        user()->setCoinCount(1000);
    }

    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    static GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }

    // Seconds of frames since the screen was built.
    double elapsed() const { return sinceBuilt(); }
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
    eng::Vec2 at(int index) const { return pointOf(grid().cellAt(index)); }

    // A drag from one cell onto another, then the drop's 0.2 s.
    void dragTile(int from, int to) {
        drag({grid().cellAt(from), grid().cellAt(to)}, 4);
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
};

}  // namespace huetest
