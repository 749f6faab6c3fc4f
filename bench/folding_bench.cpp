// The Folding screen on the sample content: the touch-move that folds a block (the fold rule, the hidden boxes
// and the 3D flip it builds) and the frame after it, on the 10 x 6 stage and on the stage of twelve blocks.
// Target: under 0.1 ms.
//
// Bench BM_FoldingSwipeFold: the touch-move that folds a block of stage S (4: the 10 by 6 board, 5: twelve blocks),
//     with the 3D flip it builds and the game frame after it. Target: under 0.1 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_base.h"
#include "core/game_base_managers.h"
#include "popup/game_popup_mgr.h"
#include "core/stand_in_host/shortcuts.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "puzzles/folding/folding_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;
namespace fold = lumareef::folding;

constexpr int kWidestStage = 4;       // 10 x 6, six blocks
constexpr int kTwelveBlockStage = 5;  // 8 x 6, twelve blocks of 2 x 2

// One game per process, entered into the Folding state on the given stage.
struct FoldingGame {
    explicit FoldingGame(int stage) {
        session = benchgame::puzzleGame("folding", eGAME_STATE_FOLDING, eGAME_NAME_FOLDING, stage);
        screen = GameBase::getShareGameBase()->getFoldingGamePlay();
        if (screen == nullptr || screen->getTiles().empty()) std::abort();
    }
    // The design point of a cell's centre.
    eng::Vec2 at(lumareef::Cell c) const {
        const float cell = screen->getCellSize();
        return soak::GameSession::worldToDesign(screen->getBoardNode()->convertToWorldSpace(
            {(float(c.column) + 0.5f) * cell, (float(c.row) + 0.5f) * cell}));
    }

    std::unique_ptr<soak::GameSession> session;
    FoldingGamePlay* screen = nullptr;
};

// Each round starts from the stage as built: the first block's first stored fold.
void BM_FoldingSwipeFold(benchmark::State& state) {
    FoldingGame game(int(state.range(0)));
    const tagFOLDINGMAPDATA* record = GameData::getShareGameData()->fnGetFoldingMapData(int(state.range(0)));
    const fold::Stage stage = *fold::stageOf(*record);
    const fold::Block& block = stage.blocks.front();
    static const eng::Vec2 kBy[] = {{-60.f, 0.f}, {60.f, 0.f}, {0.f, -60.f}, {0.f, 60.f}};
    const eng::Vec2 by = kBy[int(block.folds.front()) - 1];
    for (auto _ : state) {
        state.PauseTiming();
        game.screen->fnStateCreate(true);
        const eng::Vec2 from = game.at(block.start.front());
        game.session->touchDown(from, 0);
        state.ResumeTiming();
        game.session->touchMove(from + by, 0);
        game.session->frame();
        state.PauseTiming();
        const bool folded = game.screen->getColors().front().m_pFoldNode != nullptr;
        game.session->touchUp(from + by, 0);
        if (!folded) {
            state.SkipWithError("the swipe made no fold");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FoldingSwipeFold)->Arg(kWidestStage)->Arg(kTwelveBlockStage)->Unit(benchmark::kMicrosecond);

}  // namespace
