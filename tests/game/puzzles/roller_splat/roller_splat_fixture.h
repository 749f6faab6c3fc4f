// The RollerSplat screen tests on the shared puzzle-screen fixture: the kind's stage lines and sheet, cells as
// design points, swipes of stepped frames and the stored rolls played through the screen's touch handlers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_jni_helper.h"
#include "data/game_user_data.h"
#include "engine/sprite.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/roller_splat/roller_splat_screen.h"
#include "support/puzzle_screen_fixture.h"

namespace rollersplattest {

using lumareef::Cell;
namespace rs = lumareef::roller_splat;

// A cell's centre on the running board.
inline eng::Vec2 cellPoint(RollerSplatGamePlay& screen, Cell c) {
    const lumareef::PlanePoint p = screen.game().centre(c);
    return puzzletest::designPointIn(*screen.boardNode(), eng::Vec2(p.x, p.y));
}

inline const puzzletest::ScreenKind kRollerSplat{
    lumareef::kRollerSplatKind,
    {{"data/rollersplat.csv", "Stage,Width,Height,Move,Star,Level,Map,Solution"}},
    {"img/game/rollersplat", "game/rollersplat", "img/Particles", "data/PuzzleGameInfo.csv"}};

// The design vector of a stored move's code (0 up, 1 down, 2 left, 3 right), `units` long.
inline eng::Vec2 swipeOf(int code, float units) {
    constexpr float kSteps[4][2] = {{0.f, 1.f}, {0.f, -1.f}, {-1.f, 0.f}, {1.f, 0.f}};
    return {kSteps[code][0] * units, kSteps[code][1] * units};
}

class RollerSplatTest : public puzzletest::PuzzleScreenFixture<RollerSplatGamePlay> {
protected:
    RollerSplatTest() : PuzzleScreenFixture(kRollerSplat, &cellPoint) {}

    const rs::Game& game() const { return screen->game(); }
    // The design units of `board` units on the board node (its scale and the screen's).
    float designUnits(float board) const {
        const eng::Vec2 a = puzzletest::designPointIn(*screen->boardNode(), eng::Vec2(0.f, 0.f));
        const eng::Vec2 b = puzzletest::designPointIn(*screen->boardNode(), eng::Vec2(board, 0.f));
        return b.x - a.x;
    }
    // A finger down at the ball, moved `design` units along a code's direction in `moves` frames, then up.
    void swipe(int code, float design = 80.f, int moves = 4) {
        const eng::Vec2 from = cellPoint(*screen, ballCell());
        const eng::Vec2 by = swipeOf(code, design);
        world.touchDown(from);
        world.step();
        for (int i = 1; i <= moves; ++i) {
            world.touchMove(eng::Vec2(from.x + by.x * float(i) / float(moves), from.y + by.y * float(i) / float(moves)));
            world.step();
        }
        world.touchUp(eng::Vec2(from.x + by.x, from.y + by.y));
        world.step();
    }
    // Frames until the ball stands still, at most `limit` seconds.
    void untilIdle(double limit = 3.0) {
        const int frames = int(limit * 60.0);
        for (int i = 0; i < frames && game().rolling(); ++i) world.step();
    }
    // The cell the ball stands on (its centre exactly, when idle).
    Cell ballCell() const {
        const lumareef::BoardSize size = game().board().size();
        for (int row = 0; row < size.rows; ++row)
            for (int column = 0; column < size.columns; ++column)
                if (game().centre({column, row}) == game().ball()) return {column, row};
        return {-1, -1};
    }
    int paintedCount() const {
        return int(std::count(game().painted().begin(), game().painted().end(), true));
    }
    int visiblePaint() const {
        int n = 0;
        for (const eng::Sprite* paint : screen->paints()) n += paint->isVisible() ? 1 : 0;
        return n;
    }

};

}  // namespace rollersplattest
