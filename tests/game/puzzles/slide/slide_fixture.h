// The Slide screen tests on the shared puzzle-screen fixture: the kind's stage file and sheet, its cells as design
// points, one-cell moves as the player drags them and the fewest moves that light a stage's line.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_data.h"
#include "data/records/slide_stage_records.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/slide/slide_screen.h"
#include "support/puzzle_screen_fixture.h"

namespace slidetest {

using lumareef::Cell;
namespace slide = lumareef::slide;

// The cell's centre.
inline eng::Vec2 cellPoint(SlideGamePlay& screen, Cell c) {
    const int tile = screen.board().tileAt(c);
    EXPECT_GE(tile, 0) << c.column << ", " << c.row;
    return tile >= 0 ? puzzletest::designPointIn(*screen.boardNode(), screen.tiles()[size_t(tile)].m_Pos) : eng::Vec2();
}

inline const puzzletest::ScreenKind kSlide{lumareef::kSlideKind,
                                           {{"data/Slide.csv", "stage,stageneme,SizeW,SizeH,Data"}},
                                           {"img/game/slideplay", "img/ui", "language", "fonts", "data/PuzzleGameInfo.csv"}};

struct Step {
    Cell from;
    Cell to;
};

// Every one-cell move a player can make: a pickable block into a neighbour without a block picture.
inline std::vector<std::pair<int, int>> movesOf(const slide::Board& board) {
    std::vector<std::pair<int, int>> moves;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        const slide::Tile& t = board.tiles[i];
        if (!t.hasBlockPicture() || t.block != slide::kMovable || !slide::canPick(board, int(i), false, {})) continue;
        for (int direction : {slide::kRight, slide::kDown, slide::kLeft, slide::kUp}) {
            const Cell step = slide::stepOf(direction);
            const int n = board.tileAt({t.cell.column + step.column, t.cell.row + step.row});
            if (n >= 0 && !board.tiles[size_t(n)].hasBlockPicture()) moves.emplace_back(int(i), n);
        }
    }
    return moves;
}

inline std::vector<int> layoutKey(const slide::Board& board) {
    std::vector<int> key;
    for (const slide::Tile& t : board.tiles) key.insert(key.end(), {t.line, t.direct, t.block, int(t.solutionBlockFlag)});
    return key;
}

// Breadth first over one-cell moves: the moves to the first layout whose walk lights the end.
inline std::optional<std::vector<Step>> solve(const slide::Board& start) {
    std::map<std::vector<int>, std::pair<std::vector<int>, Step>> parent;
    std::deque<slide::Board> open{start};
    parent[layoutKey(start)] = {{}, {}};
    while (!open.empty() && parent.size() < 500'000) {
        const slide::Board board = open.front();
        open.pop_front();
        if (slide::walkOf(board).reachesEnd) {
            std::vector<Step> steps;
            for (std::vector<int> key = layoutKey(board); key != layoutKey(start);) {
                const auto& [up, step] = parent.at(key);
                steps.push_back(step);
                key = up;
            }
            std::reverse(steps.begin(), steps.end());
            return steps;
        }
        for (auto [from, to] : movesOf(board)) {
            slide::Board next = board;
            slide::exchange(next, from, to);
            const std::vector<int> key = layoutKey(next);
            if (parent.count(key) != 0) continue;
            parent[key] = {layoutKey(board), {board.tiles[size_t(from)].cell, board.tiles[size_t(to)].cell}};
            open.push_back(std::move(next));
        }
    }
    return std::nullopt;
}

class SlideTest : public puzzletest::PuzzleScreenFixture<SlideGamePlay> {
protected:
    SlideTest() : PuzzleScreenFixture(kSlide, &cellPoint) {}

    const slide::Board& board() const { return screen->board(); }
    int tile(Cell c) const { return board().tileAt(c); }
    const slide::Tile& rules(Cell c) const { return board().tiles[size_t(tile(c))]; }
    const tagSLIDETILEINFO& pictures(Cell c) const { return screen->tiles()[size_t(tile(c))]; }

    // One touch dragging the block at `from` towards `to` by `cells` of a cell, in six frames.
    void slideBlock(Cell from, Cell to, float cells = 0.6f) {
        const eng::Vec2 a = pointOf(from);
        const eng::Vec2 b = pointOf(to);
        world.touchDown(a);
        world.step();
        for (int i = 1; i <= 6; ++i) {
            world.touchMove(a + (b - a) * (cells * float(i) / 6.f));
            // The clear's time 0 is the frame of the lighting move.
            if (screen->cleared()) {
                world.touchUp(a + (b - a) * cells);
                return;
            }
            world.step();
        }
        world.touchUp(a + (b - a) * cells);
        world.step();
    }
    // The cells the walk reached showing their reached-line picture.
    std::vector<Cell> midShown() const {
        std::vector<Cell> out;
        for (size_t i = 0; i < screen->tiles().size(); ++i)
            if (const eng::Sprite* mid = screen->tiles()[i].m_pLineMid; mid != nullptr && mid->isVisible())
                out.push_back(board().tiles[i].cell);
        return out;
    }
};

}  // namespace slidetest
