// The MazeDash screen tests on the shared puzzle-screen fixture: the kind's stage file and sheet, its tiles as design
// points, swipes in design points that wait out their slide, and the winning swipes of a stage's groups.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "puzzles/maze_dash/maze_dash_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace mazedashtest {

using lumareef::Cell;
namespace md = lumareef::maze_dash;

inline eng::Vec2 tilePoint(MazeDashGamePlay& screen, Cell c) {
    const int tile = screen.game() != nullptr ? screen.game()->tileAt(c) : -1;
    EXPECT_GE(tile, 0) << c.column << ", " << c.row;
    return tile >= 0 ? puzzletest::designPointIn(*screen.boardNode(), screen.tiles()[size_t(tile)].m_Pos) : eng::Vec2();
}

inline const puzzletest::ScreenKind kMazeDash{
    lumareef::kMazeDashKind,
    {{"data/MazeRun.csv",
      "Width,Height,MapIndex,Rotate,BlinkCount,LineCount,BoxCount,ArrowCount,GatewayCount,KeyboxCount,MapData,MapNumber,"
      "MapObjectData"}},
    {"img/game/mazedash", "data/PuzzleGameInfo.csv"}};

// A screen swipe of 120 design points from the board's middle.
inline eng::Vec2 swipeVector(int screenDirect) {
    const Cell step = md::stepOf(screenDirect);
    return eng::Vec2(float(step.column) * 120.f, float(step.row) * 120.f);
}

class MazeDashTest : public puzzletest::PuzzleScreenFixture<MazeDashGamePlay> {
protected:
    MazeDashTest() : PuzzleScreenFixture(kMazeDash, &tilePoint) {}

    const md::Game& game() const { return *screen->game(); }
    int tile(Cell c) const { return game().tileAt(c); }
    const tagMAZEDASHTILEINFO& pictures(Cell c) const { return screen->tiles()[size_t(tile(c))]; }
    Cell face() const { return game().face().value_or(Cell{-1, -1}); }

    // The input lock of a fresh build waited out.
    void settle() { world.runFor(0.35); }
    // A drag of (dx, dy) design points from the board's middle, in four moves, frames between.
    void swipeBy(eng::Vec2 by) {
        const eng::Vec2 from = puzzletest::designCentreOf(*screen->boardNode());
        world.touchDown(from);
        world.step();
        for (int move = 1; move <= 4; ++move) {
            world.touchMove(from + by * (float(move) / 4.f));
            world.step();
        }
        world.touchUp(from + by);
    }
    // A screen swipe, then frames until the slide has ended (at most two seconds).
    void swipe(int screenDirect) {
        swipeBy(swipeVector(screenDirect));
        for (int frame = 0; frame < 120 && screen->game() != nullptr && game().sliding(); ++frame) world.step();
    }
    // The map direction of the next solution slide from where the face stands; none when no group cell is next to it.
    int solutionDirect(int group) const {
        for (const md::Group& g : game().stage().groups)
            if (g.number == group) return md::chooseDirect(g, face());
        return md::kNone;
    }
    // The solution slide of `group` as a swipe on the screen.
    void playGroup(int group) { swipe(md::screenDirectOf(solutionDirect(group), game().stage().rotate)); }
};

}  // namespace mazedashtest
