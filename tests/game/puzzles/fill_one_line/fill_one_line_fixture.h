// The FillOneLine screen tests on the shared puzzle-screen fixture: the kind's stage file and sheet, its cells as
// touch points, and paths drawn through them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "play/game_play_ui.h"
#include "puzzles/fill_one_line/fill_one_line_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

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

// The cell's centre.
inline eng::Vec2 tilePoint(FillOneLineGamePlay& screen, Cell cell) {
    const tagFILLTILEINFO* tile = screen.fnGetFillTileInfoAtMapPos(cell);
    EXPECT_NE(tile, nullptr) << text({cell});
    return tile != nullptr ? puzzletest::designPointIn(*screen.getBoard(), tile->m_Pos) : eng::Vec2();
}

inline const puzzletest::ScreenKind kFillOneLine{
    lumareef::kFillOneLineKind, {{"data/fillonline.csv", "stage,w,h,data"}}, {"img/game/fillplay"}};

class FillScreenTest : public puzzletest::PuzzleScreenFixture<FillOneLineGamePlay> {
protected:
    FillScreenTest() : PuzzleScreenFixture(kFillOneLine, &tilePoint) {}

    eng::Vec2 at(Cell cell) const { return pointOf(cell); }
    // Draws `path` from its first cell, which must be the end of the path on the board: one touch, four moves
    // per cell crossed.
    void draw(const Path& path) { drag(path, 4); }
    int wins() const { return plays("sound/Win"); }
};

}  // namespace filltest
