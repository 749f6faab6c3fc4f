// The Tangram row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/tangram/tangram_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = TangramGamePlay;

// Builds the Tangram row at compile time: screenKind fills the base from the screen class and its
// GameBase accessors, and the assignments add the stage, hint and tutorial handlers, mostly
// templates instantiated for S.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getTangramGamePlay, &GameBase::setTangramGamePlay>(
        eGAME_NAME_TANGRAM, eGAME_STATE_TANGRAM, "TangramGamePlay");
    e.tick = &entry::tick<S>;
    e.dropStageTable = &GameData::fnTangramDataDestroy;
    e.removalOrder = 12;
    e.analyticsName = "Tangram";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_TANGRAM;
    e.help = {GamePopupHelp::ePAGE_TANGRAM, 704.f, {"howtodo/howtodo_tangram.png"}, 1, 310, true};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.hint = &hint<S>;
    e.onTutorialStage = &isTutorial<S>;
    return e;
}

}  // namespace

// The row is a constant expression, so whatever row() calls or assigns must stay usable at compile
// time.
constexpr PuzzleKindEntry kTangramKind = row();

}  // namespace lumareef
