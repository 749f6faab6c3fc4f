// ColorTile on its largest sample board (12 x 12): a removing tap through the hub's touch routing with the move
// test after it and the frame that starts its lasers and flying tiles (target under 0.1 ms), and the move test alone.
//
// Bench BM_ColorTileTapWithMoveTest12x12: a removing tap on the 12 by 12 sample stage through the hub's touch
//     routing, the move test, and the game frame that starts the lasers and flying tiles. Target: under 0.1 ms.
// Bench BM_ColorTileMoveTest12x12: the move test alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_base.h"
#include "data/game_user_data.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/color_tile/color_tile_rules.h"
#include "puzzles/color_tile/color_tile_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;
namespace ct = lumareef::color_tile;

constexpr int kLargestStage = 6;

// A game in the ColorTile state on the largest sample stage; one per process.
struct Game {
    std::unique_ptr<soak::GameSession> session;
    ColorTileGamePlay* screen = nullptr;

    Game() {
        session = benchgame::puzzleGame("colortile", eGAME_STATE_COLOR_TILE, eGAME_NAME_COLOR_TILE, kLargestStage);
        screen = GameBase::getShareGameBase()->getColorTileGamePlay();
        if (screen == nullptr || screen->board().size.columns != 12 ||
            !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty())
            std::abort();
    }

    // The design point of the first empty cell whose tap removes tiles.
    eng::Vec2 removingTap() const {
        for (const tagCOLORTILETILEINFO& tile : screen->tiles())
            if (!ct::selectionAt(screen->board(), tile.m_MapPos).empty()) {
                const eng::Vec2 world = tile.m_pTile->getParent()->convertToWorldSpace(tile.m_pTile->getPosition());
                return soak::GameSession::worldToDesign(world);
            }
        std::abort();
    }
};

Game& game() {
    static Game* g = new Game();  // left to the exit, as the game leaves its singletons
    return *g;
}

void BM_ColorTileTapWithMoveTest12x12(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        state.PauseTiming();
        g.screen->fnStateCreate(true);
        g.session->frame();
        const eng::Vec2 at = g.removingTap();
        const int before = g.screen->board().tileCount();
        state.ResumeTiming();
        g.session->touchDown(at, 0);
        g.session->touchUp(at, 0);
        benchmark::DoNotOptimize(g.screen->fnShuffleCheck());
        g.session->frame();
        state.PauseTiming();
        if (g.screen->board().tileCount() >= before) state.SkipWithError("the tap removed nothing");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColorTileTapWithMoveTest12x12)->Unit(benchmark::kMicrosecond);

void BM_ColorTileMoveTest12x12(benchmark::State& state) {
    Game& g = game();
    g.screen->fnStateCreate(true);
    const ct::Board board = g.screen->board();
    for (auto _ : state) benchmark::DoNotOptimize(ct::stuck(board));
}
BENCHMARK(BM_ColorTileMoveTest12x12)->Unit(benchmark::kMicrosecond);

}  // namespace
