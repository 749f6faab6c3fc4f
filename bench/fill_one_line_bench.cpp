// FillOneLine: one touch-move on the largest sample stage (8 x 10) with a long path and a revealed hint, through
// the hub's touch routing (the stroke rule, the path redraw, the hint display), and the frame after it. Target:
// under 0.1 ms.
//
// Bench BM_FillTouchMoveOnTheLargestStage: one touch-move on the 8 by 10 sample stage with a 79-cell path and a
//     revealed hint (the stroke rule, the path redraw, the hint display) and the frame after it. Target: under 0.1
//     ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_base.h"
#include "data/game_user_data.h"
#include "data/records/line_stage_records.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/fill_one_line/fill_one_line_rules.h"
#include "puzzles/fill_one_line/fill_one_line_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;
namespace rules = lumareef::fill_one_line;

constexpr int kLargestStage = 7;

struct FillGame {
    FillGame() {
        game = benchgame::puzzleGame("fill", eGAME_STATE_FILL_ONE_LINE, eGAME_NAME_FILL_ONE_LINE, kLargestStage);
        GameUserData* user = GameUserData::getShareGameUserData();
        user->setCoinCount(1000);
        screen = GameBase::getShareGameBase()->getFillOneLineGamePlay();
        solution = rules::boardOf(*screen->getStageData()).path;
        // A revealed hint, replayed, then the path drawn to the cell before the last.
        screen->fnHint(100);
        for (int f = 0; f < 90; ++f) game->frame();  // the replay takes (5 + 1) x 0.2 s
        for (size_t i = 1; i + 1 < solution.size(); ++i) screen->fnAddFillTileInfoHistory(solution[i], false);
        screen->fnFillTileInfoHistoryShow();
    }
    eng::Vec2 design(lumareef::Cell cell) const {
        const tagFILLTILEINFO* tile = screen->fnGetFillTileInfoAtMapPos(cell);
        return soak::GameSession::worldToDesign(screen->getBoard()->convertToWorldSpace(tile->m_Pos));
    }

    std::unique_ptr<soak::GameSession> game;
    FillOneLineGamePlay* screen = nullptr;
    std::vector<lumareef::Cell> solution;
};

// The finger slides back onto the second-to-last cell (the last leaves the path) and forward again (it joins).
void BM_FillTouchMoveOnTheLargestStage(benchmark::State& state) {
    FillGame fill;
    const size_t n = fill.solution.size();
    const eng::Vec2 back = fill.design(fill.solution[n - 3]);
    const eng::Vec2 forth = fill.design(fill.solution[n - 2]);
    fill.game->touchDown(forth, 0);
    bool toBack = true;
    for (auto _ : state) {
        fill.game->touchMove(toBack ? back : forth, 0);
        fill.game->frame();
        toBack = !toBack;
    }
    fill.game->touchUp(forth, 0);
    state.counters["cells"] = double(n);
    state.counters["path"] = double(fill.screen->getPath().size());
}
BENCHMARK(BM_FillTouchMoveOnTheLargestStage)->Unit(benchmark::kMicrosecond);

}  // namespace
