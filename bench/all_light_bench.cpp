// AllLight on its largest sample level (the whole 9 x 9 grid, two batteries, seven bulbs): one touch move that
// finds the far end and lays the drag wire and its spark (target under 0.1 ms), and one touch end that lays,
// doubles or removes the wire and evaluates the board: lighting, labels, frames and the win test.
//
// Bench BM_AllLightDragMove: on level 8, one touch move from the battery at (0, 0) along the bottom row to the
//     bulb at (8, 0), past seven empty cells. Target: under 0.1 ms.
// Bench BM_AllLightTouchEndEvaluation: the touch end of that drag: the wire laid, made double or removed in turn,
//     then the board's lighting, labels and win test. Target: under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "core/game_base.h"
#include "engine/event.h"
#include "puzzles/all_light/all_light_board.h"
#include "puzzles/all_light/all_light_screen.h"
#include "soak/game_session.h"

namespace {

constexpr int kLargestLevel = 8;

soak::GameSession& allLightGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("alllight", eGAME_STATE_ALL_LIGHT, eGAME_NAME_ALL_LIGHT, kLargestLevel);
    return *session;
}

AllLightGameManager* manager() { return AllLightGameManager::_sm_SharedAlllightGameManager; }

eng::Vec2 worldAt(lumareef::Cell cell) {
    const lumareef::PlanePoint centre = lumareef::all_light::centreOf(cell);
    return manager()->getLightMap()->convertToWorldSpace(eng::Vec2(centre.x, centre.y));
}

bool ready(benchmark::State& state) {
    allLightGame();
    if (manager() == nullptr || manager()->getLightMap() == nullptr || manager()->getNowLevel() != kLargestLevel) {
        state.SkipWithError("level 8 was not built");
        return false;
    }
    return true;
}

// One drag from the battery at (0, 0) to the bulb at (8, 0) per iteration, its touch move or its touch end timed;
// the end lays, doubles or removes the wire in turn.
void timedDrag(benchmark::State& state, bool timeTheEnd) {
    if (!ready(state)) return;
    AllLightGameManager& m = *manager();
    eng::Touch* battery = eng::Touch::create(0, worldAt({0, 0}));
    eng::Touch* far = eng::Touch::create(0, worldAt({8, 0}));
    battery->retain();
    far->retain();
    for (auto _ : state) {
        state.PauseTiming();
        m.onTouchBegan(battery, nullptr);
        if (timeTheEnd) m.onTouchMoved(far, nullptr);
        state.ResumeTiming();
        if (!timeTheEnd) {
            m.onTouchMoved(far, nullptr);
            state.PauseTiming();
        }
        m.onTouchEnded(far, nullptr);
        if (!timeTheEnd) state.ResumeTiming();
    }
    battery->release();
    far->release();
}

void BM_AllLightDragMove(benchmark::State& state) { timedDrag(state, false); }
BENCHMARK(BM_AllLightDragMove)->Unit(benchmark::kMicrosecond);

void BM_AllLightTouchEndEvaluation(benchmark::State& state) { timedDrag(state, true); }
BENCHMARK(BM_AllLightTouchEndEvaluation)->Unit(benchmark::kMicrosecond);

}  // namespace
