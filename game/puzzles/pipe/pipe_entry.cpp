// The Pipe row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/pipe/pipe_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = PipeGamePlay;

// Fills in the Pipe row: screenKind makes the base entry from the screen type and its GameBase
// accessors, then the assignments add what is Pipe's own, with its moves given as pointers to
// templates instantiated for PipeGamePlay.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getPipeGamePlay, &GameBase::setPipeGamePlay>(
        eGAME_NAME_PIPE, eGAME_STATE_PIPE, "PipeGamePlay");
    e.dropStageTable = &GameData::fnPipeDataDestroy;
    e.removalOrder = 6;
    e.analyticsName = "Touch & Connect";
    e.risingNote = true;
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_PIPE;
    e.help = {GamePopupHelp::ePAGE_PIPE, 704.f, {"howtodo/howtodo_pipe.png"}, 1, 306, false};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.undo = &undo<S>;
    e.undoButton = true;
    e.hint = &hint<S>;
    e.onTutorialStage = &isTutorial<S>;
    e.currentStage = &stageNumber<S>;
    return e;
}

}  // namespace

// Being constexpr, the row is built by the compiler, so a field value that is no constant
// expression fails the build.
constexpr PuzzleKindEntry kPipeKind = row();

}  // namespace lumareef
