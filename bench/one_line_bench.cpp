// OneLine on its grid-spanning sample stage (cells 0 to 1385): one touch move whose band crosses a bulb that no line
// joins to the stroke end, so the bulb box test, the band crossing and the shielding-line search run over every
// bulb and line, with the screen's per-frame tick (target under 0.1 ms); and one whole frame with a stroke held.
//
// Bench BM_OneLineBandMove: on the 33 x 42 grid-spanning stage, one touch move and the screen's tick: the touch box
//     of every bulb, the band across a bulb's box, every other line tried as its shield, a refused step. Target:
//     under 0.1 ms.
// Bench BM_OneLineFrameWhileHeld: a frame with a stroke held (the stroke end pulsing).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "puzzles/one_line/one_line_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

constexpr int kSpanningStage = 6;
constexpr lumareef::Cell kStrokeEnd{32, 0};
constexpr lumareef::Cell kPastFarBulb{-1, 43};  // beyond the bulb at (0, 41), which no line joins to (32, 0)

soak::GameSession& oneLineGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("oneline", eGAME_STATE_ONE_LINE, eGAME_NAME_ONE_LINE, kSpanningStage);
    return *session;
}

GamePlayOneLine& screen() { return *GameBase::getShareGameBase()->getGamePlayOneLine(); }

eng::Vec2 worldAt(lumareef::Cell cell) {
    GamePlayOneLine& s = screen();
    return s.boardNode()->convertToWorldSpace(s.cellPoint(cell));
}

bool ready(benchmark::State& state) {
    oneLineGame();
    GameBase* hub = GameBase::getShareGameBase();
    if (hub->getGamePlayOneLine() == nullptr || screen().currentStage() != kSpanningStage || screen().game().bulbs().size() < 5) {
        state.SkipWithError("the grid-spanning stage was not built");
        return false;
    }
    for (int i = 0; i < 60 && screen().stageStartAction(); ++i) oneLineGame().frame();
    return true;
}

void BM_OneLineBandMove(benchmark::State& state) {
    if (!ready(state)) return;
    GamePlayOneLine& s = screen();
    eng::Touch* start = eng::Touch::create(0, worldAt(kStrokeEnd));
    eng::Touch* far = eng::Touch::create(0, worldAt(kPastFarBulb));
    start->retain();
    far->retain();
    s.onTouchBegan(start, nullptr);
    if (!s.game().stroking()) state.SkipWithError("the stroke did not start");
    for (auto _ : state) {
        s.onTouchMoved(far, nullptr);
        s.fnTick(1.f / 60.f);
    }
    state.counters["passes"] = double(s.game().history().size());
    s.onTouchEnded(far, nullptr);
    start->release();
    far->release();
}
BENCHMARK(BM_OneLineBandMove)->Unit(benchmark::kMicrosecond);

void BM_OneLineFrameWhileHeld(benchmark::State& state) {
    if (!ready(state)) return;
    GamePlayOneLine& s = screen();
    eng::Touch* start = eng::Touch::create(0, worldAt(kStrokeEnd));
    start->retain();
    s.onTouchBegan(start, nullptr);
    for (auto _ : state) oneLineGame().frame();
    s.onTouchEnded(start, nullptr);
    start->release();
}
BENCHMARK(BM_OneLineFrameWhileHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
