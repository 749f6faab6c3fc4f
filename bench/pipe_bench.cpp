// Pipe on its largest sample stage (8 x 8, six sources): one tap with its move's end, the flow check that repaints
// the board (target under 0.1 ms), the rules' check alone, and one whole frame of the stage in play.
//
// Bench BM_PipeTapAndCheck: on the 8 by 8 stage, a tap that turns a tile and the end of its move: the flow check
//     of all six sources and every picture brought in line with it. Target: under 0.1 ms.
// Bench BM_PipeFlowCheckOnly: the rules' share of it, the flow check on plain values.
// Bench BM_PipeFrame: a frame of the game with the stage in play.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "puzzles/pipe/pipe_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

constexpr int kLargestStage = 6;

soak::GameSession& pipeGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("pipe", eGAME_STATE_PIPE, eGAME_NAME_PIPE, kLargestStage);
    return *session;
}

PipeGamePlay& screen() { return *GameBase::getShareGameBase()->getPipeGamePlay(); }

bool onLargestStage(benchmark::State& state) {
    pipeGame();
    const PipeGamePlay& s = screen();
    if (s.game() == nullptr || s.game()->board().size != lumareef::BoardSize{8, 8}) {
        state.SkipWithError("the 8 x 8 stage was not built");
        return false;
    }
    return true;
}

// The straight at (3, 4) on the middle of the board, where a flow of the left sources passes.
void BM_PipeTapAndCheck(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    PipeGamePlay& s = screen();
    const int t = s.game()->tileAt({3, 4});
    const tagPIPEGAMETILEINFO& tile = s.tiles()[size_t(t)];
    eng::Touch* touch = eng::Touch::create(0, s.boardNode()->convertToWorldSpace(tile.m_vPosition));
    touch->retain();
    for (auto _ : state) {
        s.onTouchBegan(touch, nullptr);
        s.CBPipeActionEnd();
        state.PauseTiming();
        // The turn's timed steps are not waited for here.
        s.stopAllActions();
        for (const tagPIPEGAMETILEINFO& at : s.tiles())
            for (eng::Sprite* picture : {at.m_pLineOn[0], at.m_pLineOn[1], at.m_pLineOff[0], at.m_pLineOff[1]})
                if (picture != nullptr) picture->stopAllActions();
        state.ResumeTiming();
    }
    if (s.complete()) state.SkipWithError("the stage cleared");
    touch->release();
}
BENCHMARK(BM_PipeTapAndCheck)->Unit(benchmark::kMicrosecond);

void BM_PipeFlowCheckOnly(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    lumareef::pipe::Game game = *screen().game();
    for (auto _ : state) benchmark::DoNotOptimize(game.check());
}
BENCHMARK(BM_PipeFlowCheckOnly)->Unit(benchmark::kMicrosecond);

void BM_PipeFrame(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    soak::GameSession& game = pipeGame();
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_PipeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
