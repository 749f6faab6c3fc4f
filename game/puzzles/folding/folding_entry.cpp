// The Folding row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/folding/folding_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = FoldingGamePlay;

constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getFoldingGamePlay, &GameBase::setFoldingGamePlay>(
        eGAME_NAME_FOLDING, eGAME_STATE_FOLDING, "FoldingGamePlay");
    e.dropStageTable = &GameData::fnFoldingMapDataDestroy;
    e.removalOrder = 16;
    e.analyticsName = "Folding";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_FOLDING;
    e.help = {GamePopupHelp::ePAGE_FOLDING, 704.f, {"howtodo/howtodo_folding.png"}, 1, 313, true};
    e.nextStage = &stateCreateNext<S>;
    e.restart = &stateCreateAgain<S>;
    e.hint = &hint<S>;
    e.onTutorialStage = &isTutorial<S>;
    e.moveSkipsCoinFlight = true;  // played by dragging, so a drag is enough to skip the coin flight
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kFoldingKind = row();

}  // namespace lumareef
