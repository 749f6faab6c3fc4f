// NumberLink on its largest sample stage (9 x 9, twelve colours): one touch move that routes a far drag across the
// board and refreshes the caps and corners (target under 0.1 ms), the path finder's share of it, and one whole
// frame with the line held.
//
// Bench BM_NumberLinkFarDragMove: on the 9 by 9 stage, one touch move that routes a line over 19 empty cells and
//     refreshes every segment, cap and corner. Target: under 0.1 ms.
// Bench BM_NumberLinkFarDragSearchOnly: the path finder's share of that move.
// Bench BM_NumberLinkFrameWhileHeld: a frame with a line held.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/a_star.h"
#include "core/game_base.h"
#include "core/stand_in_host/shortcuts.h"
#include "data/game_user_data.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/number_link/number_link_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLargestStage = 6;

// A game in the NumberLink state on the 9 x 9 stage, no popup open.
soak::GameSession& numberLinkGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("numberlink", eGAME_STATE_NUMBER_LINK, eGAME_NAME_NUMBER_LINK, kLargestStage);
    return *session;
}

NumberLinkGamePlay& screen() { return *GameBase::getShareGameBase()->getNumberLinkGamePlay(); }

eng::Vec2 worldAt(lumareef::Cell cell) {
    NumberLinkGamePlay& s = screen();
    const eng::Sprite* sprite = s.tiles()[static_cast<size_t>(s.game()->tileAt(cell))].m_pTile;
    return s.boardNode()->convertToWorldSpace(sprite->getPosition());
}

// Colour 2 held at its bulb on the bottom row, dragged at once to the far side of the board: the route runs
// over 19 empty cells, each joined, and every cap and corner is looked at again.
void BM_NumberLinkFarDragMove(benchmark::State& state) {
    numberLinkGame();
    NumberLinkGamePlay& s = screen();
    if (s.game() == nullptr || s.game()->board().size != lumareef::BoardSize{9, 9}) {
        state.SkipWithError("the 9 x 9 stage was not built");
        return;
    }
    eng::Touch* bulb = eng::Touch::create(0, worldAt({4, 0}));
    eng::Touch* far = eng::Touch::create(0, worldAt({1, 6}));
    bulb->retain();
    far->retain();
    size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.onTouchBegan(bulb, nullptr);
        state.ResumeTiming();
        s.onTouchMoved(far, nullptr);
        state.PauseTiming();
        cells = s.game()->lineOf(2)->cells.size();
        s.onTouchEnded(far, nullptr);
        state.ResumeTiming();
    }
    state.counters["line_cells"] = double(cells);
    bulb->release();
    far->release();
}
BENCHMARK(BM_NumberLinkFarDragMove)->Unit(benchmark::kMicrosecond);

// One frame of the game while a line is held (the partner bulb pulsing).
void BM_NumberLinkFrameWhileHeld(benchmark::State& state) {
    soak::GameSession& game = numberLinkGame();
    NumberLinkGamePlay& s = screen();
    if (s.game() == nullptr) {
        state.SkipWithError("no stage");
        return;
    }
    eng::Touch* bulb = eng::Touch::create(0, worldAt({0, 0}));
    bulb->retain();
    s.onTouchBegan(bulb, nullptr);
    for (auto _ : state) game.frame();
    s.onTouchEnded(bulb, nullptr);
    bulb->release();
}
BENCHMARK(BM_NumberLinkFrameWhileHeld)->Unit(benchmark::kMicrosecond);

// The path finder's own share of the far drag: the same search on the stage's bulb grid.
void BM_NumberLinkFarDragSearchOnly(benchmark::State& state) {
    numberLinkGame();
    NumberLinkGamePlay& s = screen();
    AStar finder;
    finder.fnGetMap(nullptr, 9, 9);
    std::vector<int> cells(81);
    for (int t = 0; t < 81; ++t) cells[size_t(t)] = s.game()->tiles()[size_t(t)].bulb ? 1 : 0;
    std::vector<int*> lines(9);
    for (int r = 0; r < 9; ++r) lines[size_t(r)] = cells.data() + r * 9;
    finder.fnResetMap(lines.data());
    for (auto _ : state) benchmark::DoNotOptimize(finder.fnGetPath(eng::Vec2(4, 0), eng::Vec2(1, 6)));
}
BENCHMARK(BM_NumberLinkFarDragSearchOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
