// The Pipe screen tests on the shared puzzle-screen fixture: the kind's stage file and sheet, its tiles as design
// points, taps that wait out their turn and the winning taps of a stage.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/line_stage_records.h"
#include "engine/sprite.h"
#include "puzzles/pipe/pipe_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace pipetest {

using lumareef::Cell;
namespace pipe = lumareef::pipe;

// The tile's centre.
inline eng::Vec2 tilePoint(PipeGamePlay& screen, Cell c) {
    const int tile = screen.game() != nullptr ? screen.game()->tileAt(c) : -1;
    EXPECT_GE(tile, 0) << c.column << ", " << c.row;
    return tile >= 0 ? puzzletest::designPointIn(*screen.boardNode(), screen.tiles()[size_t(tile)].m_vPosition) : eng::Vec2();
}

inline const puzzletest::ScreenKind kPipe{lumareef::kPipeKind,
                                          {{"data/pipedata.csv", "stage,w,h,data"}},
                                          {"img/game/pipeplay", "data/PuzzleGameInfo.csv"}};

// Taps that turn each turnable tile of a stage from its start to its solution: a tile's layers turn together,
// a straight is right on either end.
inline int tapsToSolve(const pipe::BoardTile& tile) {
    for (int taps = 0; taps < 4; ++taps) {
        bool right = true;
        for (const pipe::Piece& piece : tile.layers) {
            if (piece.kind < pipe::kStraight || piece.kind > pipe::kCross) continue;
            const int at = (piece.rotate + taps) % 4;
            right = right && (piece.kind == pipe::kStraight ? at % 2 == piece.solution % 2 : at == piece.solution);
        }
        if (right) return taps;
    }
    return -1;
}

class PipeTest : public puzzletest::PuzzleScreenFixture<PipeGamePlay> {
protected:
    PipeTest() : PuzzleScreenFixture(kPipe, &tilePoint) {}

    const pipe::Game& game() const { return *screen->game(); }
    int tile(Cell c) const { return game().tileAt(c); }
    const pipe::BoardTile& rules(Cell c) const { return game().tiles()[size_t(tile(c))]; }
    const tagPIPEGAMETILEINFO& pictures(Cell c) const { return screen->tiles()[size_t(tile(c))]; }
    int rotate(Cell c, int layer = 0) const { return rules(c).layers[size_t(layer)].rotate; }

    // A tap, and the turn waited out (its check runs 0.15 s after the tap).
    void turn(Cell c) {
        tap(c);
        world.runFor(0.2);
    }
    // The taps that turn every turnable tile to its solution, in tile order.
    std::vector<Cell> solvingTaps() const {
        std::vector<Cell> taps;
        for (const pipe::BoardTile& at : game().tiles()) {
            const int n = tapsToSolve(at);
            EXPECT_GE(n, 0) << "tile " << at.cell.column << ", " << at.cell.row << " never comes right";
            for (int i = 0; i < n; ++i) taps.push_back(at.cell);
        }
        return taps;
    }
    void solveByTaps() {
        for (Cell c : solvingTaps())
            if (!screen->complete()) turn(c);
    }
    // A finger down on the tile, frames until the stage is solved (its check 0.15 s later), then up.
    void solvingTap(Cell c) {
        world.touchDown(pointOf(c));
        for (int frame = 0; frame < 64 && !screen->complete(); ++frame) world.step();
        world.touchUp(pointOf(c));
    }

};

}  // namespace pipetest
