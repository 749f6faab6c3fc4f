// One frame of a running puzzle under the stage result panel while its coins fly to the counter (under 0.2 ms).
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
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;

soak::GameSession& puzzleGame() {
    static std::unique_ptr<soak::GameSession> session = [] {
        static std::string dir = (fs::temp_directory_path() / "lumareef-bench-result-XXXXXX").string();
        if (mkdtemp(dir.data()) == nullptr) std::abort();
        soak::SessionOptions options;
        options.dataDir = dir;
        options.settings.push_back({"Tutorial", 10000});
        auto made = std::make_unique<soak::GameSession>(options);
        made->runUntilState(eGAME_STATE_AQUARIUM, 5000);
        // The day's entry popups close first: the take-coins press waits while one is open.
        for (int i = 0; i < 40 && !GamePopupMgr::sm_pGamePopupMgr->getPopupStack().empty(); ++i) {
            made->backKey();
            for (int f = 0; f < 60; ++f) made->frame();
        }
        hostsim::enterPuzzleState(eGAME_STATE_PIPE);
        made->runUntilState(eGAME_STATE_PIPE, 600);
        for (int f = 0; f < 120; ++f) made->frame();
        return made;
    }();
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
