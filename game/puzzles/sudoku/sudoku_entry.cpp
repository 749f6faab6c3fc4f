// The Sudoku row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/sudoku/sudoku_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = SudokuGamePlay;

// Builds one table row at compile time from screenKind's base entry and adds the stage-table
// cleanup, help page and hooks. Most hooks are shared templates, but the tutorial query needs the
// function here, which reports the call through called() and then asks the node, taken as the
// Sudoku screen. The node must therefore really be that screen.
bool sudokuIsTutorial(const eng::Node& s) {
    called(s, "fnisTutorial()");
    return as<S>(s).fnisTutorial();
}

constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getSudokuGamePlay, &GameBase::setSudokuGamePlay>(
        eGAME_NAME_SUDOKU, eGAME_STATE_SUDOKU, "SudokuGamePlay");
    e.dropStageTable = &GameData::fnSudokuMapDataDestroy;
    e.removalOrder = 13;
    e.analyticsName = "Sudoku";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_SUDOKU;
    e.help = {GamePopupHelp::ePAGE_SUDOKU, 704.f, {"howtodo/howtodo_sudoku.png"}, 1, 324, true};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.undo = &undo<S>;  // the panel shows no undo button for it
    e.hint = &hint<S>;
    e.onTutorialStage = &sudokuIsTutorial;
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kSudokuKind = row();

}  // namespace lumareef
