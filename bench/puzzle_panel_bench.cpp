// One frame of a running puzzle with the in-puzzle panel and its next-unlock gauge shown (under 0.2 ms), on the
// sample content, at a later start with the tutorial done.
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
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;

std::string freshDir() {
    std::string pattern = (fs::temp_directory_path() / "lumareef-bench-panel-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void BM_PuzzleFrameWithPanel(benchmark::State& state) {
    soak::SessionOptions options;
    const std::string dir = freshDir();
    options.dataDir = dir;
    options.settings.push_back({"Tutorial", 10000});
    auto game = std::make_unique<soak::GameSession>(options);
    game->runUntilState(eGAME_STATE_AQUARIUM, 5000);
    for (int i = 0; i < 40 && !GamePopupMgr::sm_pGamePopupMgr->getPopupStack().empty(); ++i) {
        game->backKey();
        for (int f = 0; f < 60; ++f) game->frame();
    }
    hostsim::enterPuzzleState(eGAME_STATE_PIPE);
    game->runUntilState(eGAME_STATE_PIPE, 600);
    // The curtain has opened and the gauge has slid in; the hard-stage banner, if any, is closed.
    for (int f = 0; f < 180; ++f) game->frame();
    for (int i = 0; i < 5 && !GamePopupMgr::sm_pGamePopupMgr->getPopupStack().empty(); ++i) {
        game->backKey();
        for (int f = 0; f < 60; ++f) game->frame();
    }
    const GamePlayUI* panel = GameUIMgr::sm_pGameUIMgr->getGamePlayUI();
    if (panel == nullptr || !panel->isVisible() || panel->getNextNode() == nullptr) {
        state.SkipWithError("no in-puzzle panel with its gauge");
    } else {
        for (auto _ : state) game->frame();
    }
    state.counters["popups"] = double(GamePopupMgr::sm_pGamePopupMgr->getPopupStack().size());
    game.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_PuzzleFrameWithPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
