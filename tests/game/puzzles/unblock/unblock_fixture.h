// The Unblock screen tests on the shared puzzle-screen fixture: the kind's stage file and sheet, cells as design
// points, drags of a block along its axis, and a breadth-first search for the winning drags of a stage.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/game_jni_helper.h"
#include "data/game_user_data.h"
#include "engine/clipping_node.h"
#include "engine/sprite.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/unblock/unblock_screen.h"
#include "support/puzzle_screen_fixture.h"

namespace unblocktest {

using lumareef::Cell;
namespace ub = lumareef::unblock;

// A cell's centre.
inline eng::Vec2 cellPoint(UnblockGamePlay& screen, Cell c) {
    const int tile = screen.board().tileAt(c);
    EXPECT_GE(tile, 0) << c.column << ", " << c.row;
    if (tile < 0 || screen.boardNode() == nullptr) return {};
    const lumareef::PlanePoint p = screen.board().tiles[size_t(tile)].pos;
    return puzzletest::designPointIn(*screen.boardNode(), {p.x, p.y});
}

inline const puzzletest::ScreenKind kUnblock{lumareef::kUnblockKind,
                                             {{"data/unblock.csv", "Goal,stage,size_w,size_h,data"}},
                                             {"img/game/unblock", "data/PuzzleGameInfo.csv"}};

// One drag: the block on `cell` pulled one cell by `sign` along its axis.
struct Move {
    Cell cell;
    int sign = 1;
};

// The drag of 0.6 cell in the rules alone: its step's result, the board left as the lift leaves it.
inline ub::Step ruleDrag(ub::Board& board, const Move& m) {
    const int t = board.tileAt(m.cell);
    ub::Hold hold;
    hold.begin(board, board.tiles[size_t(t)].pos);
    const bool across = board.tiles[size_t(t)].axis == ub::kHorizontal;
    const float along = 0.6f * float(m.sign) * (across ? board.geometry.cell.width : board.geometry.cell.height);
    const ub::Step step = hold.step(board, across ? lumareef::PlanePoint{along, 0.f} : lumareef::PlanePoint{0.f, along});
    if (step != ub::Step::Cleared) hold.end(board);
    return step;
}

// Breadth-first over one-cell moves until the first layout from which a goal-block drag clears; that drag last.
inline std::vector<Move> solve(const ub::Board& start) {
    const auto key = [](const ub::Board& b) {
        std::vector<int> k;
        for (const ub::Tile& t : b.tiles) k.push_back(t.blockNumber);
        return k;
    };
    std::map<std::vector<int>, std::vector<Move>> seen{{key(start), {}}};
    std::deque<ub::Board> queue{start};
    while (!queue.empty()) {
        const ub::Board board = queue.front();
        queue.pop_front();
        const std::vector<Move> path = seen[key(board)];
        std::vector<int> firsts;
        for (const ub::Tile& t : board.tiles)
            if (!t.empty() && std::find(firsts.begin(), firsts.end(), t.blockNumber) == firsts.end()) firsts.push_back(t.blockNumber);
        for (int block : firsts) {
            const Cell cell = board.tiles[size_t(board.tilesOf(block).front())].cell;
            for (int sign : {1, -1}) {
                ub::Board next = board;
                const ub::Step step = ruleDrag(next, {cell, sign});
                std::vector<Move> longer = path;
                longer.push_back({cell, sign});
                if (step == ub::Step::Cleared) return longer;
                if (step != ub::Step::Shifted || seen.count(key(next)) != 0) continue;
                seen.emplace(key(next), longer);
                queue.push_back(next);
            }
        }
    }
    return {};
}

class UnblockTest : public puzzletest::PuzzleScreenFixture<UnblockGamePlay> {
protected:
    UnblockTest() : PuzzleScreenFixture(kUnblock, &cellPoint) {}

    const ub::Board& board() const { return screen->board(); }
    const ub::Tile& at(Cell c) const { return board().tiles[size_t(board().tileAt(c))]; }
    const tagUNBLOCKTILEINFO& pictures(Cell c) const { return screen->tiles()[size_t(board().tileAt(c))]; }
    int blockAt(Cell c) const { return at(c).blockNumber; }

    // The design point `cells` cells from the cell's centre along the block's axis there.
    eng::Vec2 along(Cell c, float cells) const {
        const ub::Tile& t = at(c);
        const bool across = t.axis == ub::kHorizontal;
        lumareef::PlanePoint p = t.pos;
        (across ? p.x : p.y) += cells * (across ? board().geometry.cell.width : board().geometry.cell.height);
        return puzzletest::designPointIn(*screen->boardNode(), {p.x, p.y});
    }
    // A finger down on the cell, `steps` moves to `cells` along the axis, up there; the settle waited out.
    void pull(Cell c, float cells, int steps = 6, bool lift = true) {
        const eng::Vec2 from = pointOf(c);
        const eng::Vec2 to = along(c, cells);
        world.touchDown(from);
        world.step();
        for (int i = 1; i <= steps; ++i) {
            world.touchMove(from + (to - from) * (float(i) / float(steps)));
            world.step();
        }
        if (!lift) return;
        world.touchUp(to);
        world.step();
    }
    void play(const Move& m) {
        pull(m.cell, 0.6f * float(m.sign));
        world.runFor(0.3);
    }

};

}  // namespace unblocktest
