// The Hue screen on its largest sample stage (8 x 10) in a running game: a frame with one drag move, and a frame
// with a whole drag that ends in a swap and the win check. Target: under 0.1 ms each.
//
// Bench BM_HueDragMove8x10: on the largest sample stage (8 by 10) in a running game, a frame with one drag move.
//     Target: under 0.1 ms.
// Bench BM_HueDropAndWinCheck8x10: a frame with a whole drag ending in a swap and the win check over the 80 tiles.
//     Target: under 0.1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_base.h"
#include "data/game_user_data.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/hue/hue_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;
namespace hue = lumareef::hue;

constexpr int kLargestStage = 5;

// One game in the Hue state on the largest stage, its start animation over.
soak::GameSession& runningHue() {
    static std::unique_ptr<soak::GameSession> session = [] {
        auto made = benchgame::puzzleGame("hue", eGAME_STATE_HUE, eGAME_NAME_HUE, kLargestStage);
        const HueGamePlay* screen = GameBase::sm_pGameBase->getHueGamePlay();
        for (int f = 0; f < 60 * 12 && screen->getInputLock(); ++f) made->frame();
        return made;
    }();
    return *session;
}

HueGamePlay& screen() { return *GameBase::sm_pGameBase->getHueGamePlay(); }

eng::Vec2 cellPoint(int index) {
    const HueGamePlay& s = screen();
    return soak::GameSession::worldToDesign(s.getBoard()->convertToWorldSpace(s.getTiles()[size_t(index)].m_Centre));
}

void BM_HueDragMove8x10(benchmark::State& state) {
    soak::GameSession& game = runningHue();
    const std::vector<int> free = hue::freeTiles(screen().getGrid());
    const eng::Vec2 from = cellPoint(free[0]);
    game.touchDown(from, 0);
    for (int f = 0; f < 15; ++f) game.frame();
    state.counters["picked"] = screen().getPickedTile() != nullptr ? 1 : 0;
    bool out = false;
    for (auto _ : state) {
        out = !out;
        game.touchMove(from + (out ? eng::Vec2(40.f, 25.f) : eng::Vec2()), 0);
        game.frame();
    }
    game.touchUp(from, 0);
    for (int f = 0; f < 30; ++f) game.frame();
    state.counters["tiles"] = double(screen().getTiles().size());
}
BENCHMARK(BM_HueDragMove8x10)->Unit(benchmark::kMicrosecond);

// Two free tiles swap back and forth: every drop swaps and runs the win check over the 80 tiles.
void BM_HueDropAndWinCheck8x10(benchmark::State& state) {
    soak::GameSession& game = runningHue();
    const std::vector<int> free = hue::freeTiles(screen().getGrid());
    const eng::Vec2 a = cellPoint(free[0]), b = cellPoint(free[1]);
    bool forth = false;
    for (auto _ : state) {
        forth = !forth;
        game.touchDown(forth ? a : b, 0);
        game.touchMove(forth ? b : a, 0);
        game.touchUp(forth ? b : a, 0);
        game.frame();
    }
    for (int f = 0; f < 30; ++f) game.frame();
    state.counters["state"] = soak::GameSession::gameState();
    state.counters["clear_state"] = double(screen().getClearState());
}
BENCHMARK(BM_HueDropAndWinCheck8x10)->Unit(benchmark::kMicrosecond);

}  // namespace
