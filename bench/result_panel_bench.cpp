// One frame of a running puzzle under the stage result panel while its coins fly to the counter (under 0.2 ms).
//
// Bench BM_ResultPanelCoinFlightFrame: one frame of a running puzzle under the stage result panel while its 20 coins
//     fly to the counter (the flight restarted half-way, so every measured frame is a flight frame). Target: under
//     0.2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "core/stand_in_host/shortcuts.h"
#include "play/game_result.h"
#include "popup/game_popup_mgr.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

soak::GameSession& puzzleGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("result", eGAME_STATE_PIPE, eGAME_NAME_PIPE, 1);
    return *session;
}

// The result of one clear, its coins taken: the flight starts on the next frame. Once per process: a panel
// shown while another's coins still fly would take that flight for its own.
void showAndTake(soak::GameSession& game) {
    static bool shown = false;
    if (shown) return;
    shown = true;
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    ui->fnGameResultUIView(true);
    for (int f = 0; f < 100; ++f) game.frame();  // past the board's wait and fade
    ui->fnResultBackApply();
}

void BM_ResultPanelCoinFlightFrame(benchmark::State& state) {
    soak::GameSession& game = puzzleGame();
    GameBase* hub = GameBase::getShareGameBase();
    showAndTake(game);
    if (GameUIMgr::getShareGameUIMgr()->getGameResult() == nullptr ||
        hub->getCoinActionCount() >= GameBase::kCoinSpriteCount) {
        state.SkipWithError("the coins did not fly");
        return;
    }
    for (auto _ : state) {
        // A new showing half-way through the flight, so that every measured frame is one of a flight and the
        // last coin never lands (which would lead on to the next stage).
        if (hub->getCoinActionCount() >= GameBase::kCoinSpriteCount / 2) {
            state.PauseTiming();
            if (GameResult* result = GameUIMgr::getShareGameUIMgr()->getGameResult())
                hub->fnCoinAction(eng::Vec2(360.f, 640.f), result->fnCoinActionPosition(), false);
            state.ResumeTiming();
        }
        game.frame();
    }
    if (hub->getGameState() != eGAME_STATE_PIPE) state.SkipWithError("the flight led on");
}
BENCHMARK(BM_ResultPanelCoinFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
