// The puzzle list on the sample content, at a later start with the tutorial done, in the aquarium: opening it (a
// new list of eighteen cells built and refreshed, under 2 ms) and a frame with it open (under 0.2 ms).
//
// Bench BM_PuzzleListOpen: the puzzle list's opening through the play button's opener on the sample content (the last
//     list dropped, a new one of 18 cells built and refreshed). Target: under 2 ms.
// Bench BM_FrameWithPuzzleListOpen: a frame with the list on top. Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"

namespace {

soak::GameSession& listGame() {
    static std::unique_ptr<soak::GameSession> session = benchgame::aquariumGame("list");
    return *session;
}

int cellCount(const GamePopupPuzzleList& list) {
    int cells = 0;
    for (const GamePopupPuzzleListItem* row : list.getRows()) cells += int(row->getCells().size());
    return cells;
}

// Each opening replaces the last list (the opener rebuilds it), as the play button does.
void BM_PuzzleListOpen(benchmark::State& state) {
    soak::GameSession* game = &listGame();
    GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    int cells = 0;
    for (auto _ : state) {
        popups->fnGamePopupPuzzleList();
        state.PauseTiming();
        if (auto* list = dynamic_cast<GamePopupPuzzleList*>(popups->fnGetPopup(ePOPUP_NUMBER_PUZZLE_LIST)))
            cells = cellCount(*list);
        // Closed at once, so the next opening finds it off the stack; the frame frees what the last one dropped.
        popups->fnClosePopup(ePOPUP_NUMBER_PUZZLE_LIST);
        game->frame();
        state.ResumeTiming();
    }
    if (cells != 18) state.SkipWithError("the list has not eighteen cells");
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_PuzzleListOpen)->Unit(benchmark::kMicrosecond);

void BM_FrameWithPuzzleListOpen(benchmark::State& state) {
    soak::GameSession* game = &listGame();
    GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    popups->fnGamePopupPuzzleList();
    // Past the opening animation and the draw-order step.
    for (int f = 0; f < 60; ++f) game->frame();
    if (popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_PUZZLE_LIST) {
        state.SkipWithError("the puzzle list is not on top");
        return;
    }
    for (auto _ : state) game->frame();
    state.counters["popups"] = double(popups->getPopupStack().size());
    popups->fnAllClosePopup();
}
BENCHMARK(BM_FrameWithPuzzleListOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
