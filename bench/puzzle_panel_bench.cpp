// One frame of a running puzzle with the in-puzzle panel and its next-unlock gauge shown (under 0.2 ms), on the
// sample content, at a later start with the tutorial done.
//
// Bench BM_PuzzleFrameWithPanel: one frame of a running puzzle with the in-puzzle panel and its next-unlock gauge
//     shown, no popup open. Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "core/stand_in_host/shortcuts.h"
#include "play/game_play_ui.h"
#include "popup/game_popup_mgr.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

// A game in the pipe state: the curtain has opened and the gauge has slid in; the hard-stage banner, if any, is
// closed.
soak::GameSession& panelGame() {
    static std::unique_ptr<soak::GameSession> session = [] {
        auto made = benchgame::puzzleGame("panel", eGAME_STATE_PIPE, eGAME_NAME_PIPE, 1);
        for (int f = 0; f < 60; ++f) made->frame();
        benchgame::closePopups(*made);
        return made;
    }();
    return *session;
}

void BM_PuzzleFrameWithPanel(benchmark::State& state) {
    soak::GameSession* game = &panelGame();
    const GamePlayUI* panel = GameUIMgr::sm_pGameUIMgr->getGamePlayUI();
    if (panel == nullptr || !panel->isVisible() || panel->getNextNode() == nullptr) {
        state.SkipWithError("no in-puzzle panel with its gauge");
    } else {
        for (auto _ : state) game->frame();
    }
    state.counters["popups"] = double(GamePopupMgr::sm_pGamePopupMgr->getPopupStack().size());
}
BENCHMARK(BM_PuzzleFrameWithPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
