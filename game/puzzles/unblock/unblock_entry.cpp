// The Unblock row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/unblock/unblock_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = UnblockGamePlay;

// Builds the Unblock row at compile time, starting from what screenKind derives from the screen
// class and its GameBase accessors. The handlers added afterwards are templates instantiated for
// S, so the screen must offer the members they use.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getUnblockGamePlay, &GameBase::setUnblockGamePlay>(
        eGAME_NAME_UNBLOCK, eGAME_STATE_UNBLOCK, "UnblockGamePlay");
    e.dropStageTable = &GameData::fnUnblockDataDestroy;
    e.removalOrder = 7;
    e.analyticsName = "Escape";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_UNBLOCK;
    e.help = {GamePopupHelp::ePAGE_UNBLOCK, 704.f, {"howtodo/howtodo_unblock.png"}, 1, 307, false};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    // The undo handler and the undoButton flag are separate fields; this row sets both.
    e.undo = &undo<S>;
    e.undoButton = true;
    e.hint = &hint<S>;
    e.onTutorialStage = &onStageOne<S>;
    e.currentStage = &stageNumber<S>;
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kUnblockKind = row();

}  // namespace lumareef
