// The Bridge row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/bridge/bridge_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = BridgeGamePlay;

constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getBridgeGamePlay, &GameBase::setBridgeGamePlay>(
        eGAME_NAME_BRIDGE, eGAME_STATE_BRIDGE, "BridgeGamePlay");
    e.dropStageTable = &GameData::fnBridgeDataDestroy;
    e.removalOrder = 15;
    e.analyticsName = "Bridge";
    e.risingNote = true;
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_BRIDGE;
    e.help = {GamePopupHelp::ePAGE_BRIDGE, 704.f, {"howtodo/howtodo_bridge.png"}, 1, 300, true};
    e.nextStage = &stateCreateNext<S>;
    e.restart = &stateCreateAgain<S>;
    e.undo = &undo<S>;
    e.undoButton = true;
    e.hint = &hint<S>;
    e.onTutorialStage = &isTutorial<S>;
    e.recolour = &recolour<S>;
    e.moveSkipsCoinFlight = true;  // played by dragging, so a drag is enough to skip the coin flight
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kBridgeKind = row();

}  // namespace lumareef
