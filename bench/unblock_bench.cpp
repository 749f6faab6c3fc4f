// Unblock on an 8 x 8 sample stage (nine blocks): one touch move of the held goal block with the screen's work for
// it (the probe, the move and every piece put where the rules have it; target under 0.1 ms), and one frame of the
// game with the block held.
//
// Bench BM_UnblockGoalDragStep: on the 8 by 8 stage, one touch move of the goal block by a tenth of a cell along its
//     axis, away from and back to its cell in turn, with every piece placed again. Target: under 0.1 ms.
// Bench BM_UnblockFrameWhileHeld: a frame with the goal block held.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "puzzles/unblock/unblock_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

constexpr int kLargestStage = 3;

soak::GameSession& unblockGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("unblock", eGAME_STATE_UNBLOCK, eGAME_NAME_UNBLOCK, kLargestStage);
    return *session;
}

UnblockGamePlay& screen() { return *GameBase::getShareGameBase()->getUnblockGamePlay(); }

eng::Vec2 worldAt(lumareef::Cell cell, float dx) {
    UnblockGamePlay& s = screen();
    const lumareef::PlanePoint p = s.board().tiles[size_t(s.board().tileAt(cell))].pos;
    return s.boardNode()->convertToWorldSpace({p.x + dx, p.y});
}

void BM_UnblockGoalDragStep(benchmark::State& state) {
    unblockGame();
    UnblockGamePlay& s = screen();
    if (s.stageInfo() == nullptr || s.board().size != lumareef::BoardSize{8, 8}) {
        state.SkipWithError("the 8 x 8 stage was not built");
        return;
    }
    const lumareef::Cell goal{2, 4};
    const float step = s.board().geometry.cell.width * 0.1f;
    eng::Touch* home = eng::Touch::create(0, worldAt(goal, 0.f));
    eng::Touch* away = eng::Touch::create(0, worldAt(goal, -step));
    home->retain();
    away->retain();
    s.onTouchBegan(home, nullptr);
    bool out = false;
    for (auto _ : state) {
        out = !out;
        s.onTouchMoved(out ? away : home, nullptr);
    }
    if (out) s.onTouchMoved(home, nullptr);
    s.onTouchEnded(home, nullptr);
    state.counters["cells"] = double(s.board().tiles.size());
    home->release();
    away->release();
}
BENCHMARK(BM_UnblockGoalDragStep)->Unit(benchmark::kMicrosecond);

void BM_UnblockFrameWhileHeld(benchmark::State& state) {
    soak::GameSession& game = unblockGame();
    UnblockGamePlay& s = screen();
    if (s.stageInfo() == nullptr) {
        state.SkipWithError("no stage");
        return;
    }
    eng::Touch* home = eng::Touch::create(0, worldAt({2, 4}, 0.f));
    home->retain();
    s.onTouchBegan(home, nullptr);
    for (auto _ : state) game.frame();
    s.onTouchEnded(home, nullptr);
    home->release();
}
BENCHMARK(BM_UnblockFrameWhileHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
