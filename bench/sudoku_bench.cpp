// Sudoku on the largest sample stage (9 x 9, stage 5): one key press on a player cell through the pad's handler
// (the entry, the error check of every cell, the win check, the key refresh) followed by one frame of the running
// game; and the same rules work alone. Target: the press with its frame under 0.1 ms.
//
// Bench BM_SudokuKeyPressWithFrame9x9: a key press on a player cell of the largest sample stage (9 by 9) through the
//     pad's handler (the entry, the error check of every cell, the win check, the key refresh) and one frame of the
//     running game. Target: under 0.1 ms.
// Bench BM_SudokuRulesPress9x9: the rules' part alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_base.h"
#include "core/stand_in_host/shortcuts.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/sudoku/sudoku_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace fs = std::filesystem;
namespace sd = lumareef::sudoku;

constexpr int kLargestStage = 5;

// A running game on the largest stage, its numbers landed, a player cell selected.
soak::GameSession& sudokuGame() {
    static std::unique_ptr<soak::GameSession> session = [] {
        auto made = benchgame::puzzleGame("sudoku", eGAME_STATE_SUDOKU, eGAME_NAME_SUDOKU, kLargestStage);
        for (int f = 0; f < 60; ++f) made->frame();  // every number has landed
        return made;
    }();
    return *session;
}

// The first player cell of the board, selected by a tap on its centre.
int selectPlayerCell(soak::GameSession& game, SudokuGamePlay& screen) {
    const sd::Board& board = screen.getBoard();
    for (size_t index = 0; index < board.cells.size(); ++index) {
        if (board.cells[index].kind != sd::Kind::Player) continue;
        const eng::Rect box = screen.fnFindTIleInfoAtMapPos(board.cellAt(int(index)))->image->getBoundingBox();
        const eng::Vec2 world = screen.getBoardNode()->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMidY()));
        game.touchDown(soak::GameSession::worldToDesign(world), 0);
        game.frame();
        game.touchUp(soak::GameSession::worldToDesign(world), 0);
        for (int f = 0; f < 60; ++f) game.frame();
        return int(index);
    }
    return -1;
}

void BM_SudokuKeyPressWithFrame9x9(benchmark::State& state) {
    soak::GameSession& game = sudokuGame();
    SudokuGamePlay* screen = GameBase::getShareGameBase()->getSudokuGamePlay();
    if (screen == nullptr || screen->getBoard().side != 9) {
        state.SkipWithError("no 9 x 9 Sudoku stage running");
        return;
    }
    const int cell = selectPlayerCell(game, *screen);
    const int answer = screen->getBoard().cells[size_t(cell)].answer;
    // Two numbers in turn, neither the answer, so every press is an entry and the board stays unsolved.
    const int first = answer % 9 + 1, second = (answer + 1) % 9 + 1;
    eng::ui::Button* keys[2] = {screen->getPadKey(first), screen->getPadKey(second)};
    int turn = 0;
    for (auto _ : state) {
        screen->fnSudokuPadBtn(keys[turn], eng::ui::Widget::TouchEventType::ENDED);
        turn ^= 1;
        game.frame();
    }
    state.counters["cells"] = double(screen->getBoard().cells.size());
    // Every press leaves an undo record: the entries were made.
    state.counters["entries"] = double(screen->getBoard().undo.size());
}
BENCHMARK(BM_SudokuKeyPressWithFrame9x9)->Unit(benchmark::kMicrosecond);

void BM_SudokuRulesPress9x9(benchmark::State& state) {
    sudokuGame();
    const tagSUDOKUMAPDATA* stage = GameData::getShareGameData()->fnGetSudokuMapData(kLargestStage);
    if (stage == nullptr) {
        state.SkipWithError("no sample stage 5");
        return;
    }
    sd::Board board = sd::boardOf(*stage).board;
    int cell = 0;
    while (board.cells[size_t(cell)].kind != sd::Kind::Player) ++cell;
    const int answer = board.cells[size_t(cell)].answer;
    const int numbers[2] = {answer % 9 + 1, (answer + 1) % 9 + 1};
    int turn = 0;
    for (auto _ : state) {
        const sd::Change change = sd::press(board, cell, numbers[turn], false, false);
        sd::recheckErrors(board);
        benchmark::DoNotOptimize(change.solved);
        turn ^= 1;
        if (board.undo.size() > 64) board.undo.clear();
    }
}
BENCHMARK(BM_SudokuRulesPress9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
