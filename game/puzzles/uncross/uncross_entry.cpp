// The UnCross row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/uncross/uncross_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = UnCrossGamePlay;

// Builds the UnCross row at compile time from the base that screenKind returns, then adds the
// handlers instantiated for S. Fields not assigned here, such as dropStageTable and undo, keep the
// value screenKind gave them.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getUnCrossGamePlay, &GameBase::setUnCrossGamePlay>(
        eGAME_NAME_UNCROSS, eGAME_STATE_UNCROSS, "UnCrossGamePlay");
    e.removalOrder = 10;
    e.analyticsName = "Uncross";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_UNCROSS;
    e.help = {GamePopupHelp::ePAGE_UNCROSS, 704.f, {"howtodo/howtodo_uncross.png"}, 1, 323, true};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.hint = &useHint<S>;
    e.onTutorialStage = &onStageOne<S>;
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kUnCrossKind = row();

}  // namespace lumareef
