// The ColorTile row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/color_tile/color_tile_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = ColorTileGamePlay;

// Builds the table entry that ties this puzzle to its screen. screenKind fills the common part
// from the screen type, its accessors and its name; the assignments then add the data cleanup, the
// help page and the template functions that forward stage, hint, tutorial and recolour calls to
// that screen type.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getColorTileGamePlay, &GameBase::setColorTileGamePlay>(
        eGAME_NAME_COLOR_TILE, eGAME_STATE_COLOR_TILE, "ColorTileGamePlay");
    e.dropStageTable = &GameData::fnColorTileDataDestroy;
    e.removalOrder = 14;
    e.analyticsName = "ColorTile";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_COLOR_TILE;
    e.help = {GamePopupHelp::ePAGE_COLOR_TILE, 704.f, {"howtodo/howtodo_colortile.png"}, 1, 325, true};
    e.nextStage = &stateCreateNext<S>;
    e.restart = &stateCreateAgain<S>;
    e.hint = &hint<S>;
    e.onTutorialStage = &isTutorial<S>;
    e.recolour = &recolour<S>;
    return e;
}

}  // namespace

// row() runs at compile time, so whatever it assigns must stay a constant expression.
constexpr PuzzleKindEntry kColorTileKind = row();

}  // namespace lumareef
