// The Folding screen tests on the shared puzzle-screen fixture: the kind's stage file and pictures, its cells as
// design points, and swipes on the board.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "play/game_result.h"
#include "puzzles/folding/folding_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace foldtest {

using lumareef::Cell;
namespace fold = lumareef::folding;

// The cell's centre.
inline eng::Vec2 cellPoint(FoldingGamePlay& screen, Cell c) {
    const float cell = screen.getCellSize();
    return puzzletest::designPointIn(*screen.getBoardNode(),
                                     {(float(c.column) + 0.5f) * cell, (float(c.row) + 0.5f) * cell});
}

inline const puzzletest::ScreenKind kFolding{
    lumareef::kFoldingKind, {{"data/Folding.csv", "stage,size_w,size_h,usetile,firsttile"}}, {"img/game/folding"}};

class FoldingTest : public puzzletest::PuzzleScreenFixture<FoldingGamePlay> {
protected:
    FoldingTest() : PuzzleScreenFixture(kFolding, &cellPoint) {}

    eng::Vec2 at(Cell c) const { return pointOf(c); }
    // Down on the cell, one move by (dx, dy), up, with no frame between.
    void swipe(Cell from, eng::Vec2 by) {
        const eng::Vec2 start = at(from);
        world.touchDown(start);
        world.touchMove(start + by);
        world.touchUp(start + by);
    }
    void swipe(Cell from, fold::Fold direction) {
        static const eng::Vec2 kBy[] = {{-60.f, 0.f}, {60.f, 0.f}, {0.f, -60.f}, {0.f, 60.f}};
        swipe(from, kBy[int(direction) - 1]);
    }
    std::string grid() const { return fold::textOf(screen->getGrid()); }
};

}  // namespace foldtest
