// The Square row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/square/square_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = SquareGamePlay;

// The row is computed at compile time: screenKind supplies the part built from the screen type and
// its GameBase accessors, and the assignments after it add this kind's own values and handlers.
// They must stay after that call, which creates the entry they change.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getSquareGamePlay, &GameBase::setSquareGamePlay>(
        eGAME_NAME_SQUARE, eGAME_STATE_SQUARE, "SquareGamePlay");
    e.tick = &entry::tick<S>;
    e.dropStageTable = &GameData::fnSquareDestroy;
    e.removalOrder = 4;
    e.analyticsName = "Square Block";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_SQUARE;
    e.help = {GamePopupHelp::ePAGE_SQUARE, 704.f, {"howtodo/howtodo_squareblock.png"}, 1, 301, false};
    e.nextStage = &createStage<S>;
    e.restart = &resetMap<S>;
    e.hint = &hint<S>;
    e.risingNote = true;
    e.onTutorialStage = &isTutorial<S>;
    return e;
}

}  // namespace

// Being constexpr, the table row needs each value set in row() to be a constant expression.
constexpr PuzzleKindEntry kSquareKind = row();

}  // namespace lumareef
