// The RollerSplat row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/roller_splat/roller_splat_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = RollerSplatGamePlay;

// Builds one table row at compile time. screenKind makes the base entry from the screen class, its
// GameBase accessors and its ids; the assignments then add this kind's settings and hooks, which
// are helper templates instantiated for the screen type.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getRollerSplatGamePlay, &GameBase::setRollerSplatGamePlay>(
        eGAME_NAME_ROLLER_SPLAT, eGAME_STATE_ROLLER_SPLAT, "RollerSplatGamePlay");
    e.removalOrder = 11;
    e.analyticsName = "RollerSplat";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_ROLLER_SPLAT;
    e.help = {GamePopupHelp::ePAGE_ROLLER_SPLAT, 704.f, {"howtodo/howtodo_splat.png"}, 1, 465, true};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    // Undo has no line in this row, so it keeps what screenKind set.
    e.hint = &useHint<S>;
    e.onTutorialStage = &onStageOne<S>;
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kRollerSplatKind = row();

}  // namespace lumareef
