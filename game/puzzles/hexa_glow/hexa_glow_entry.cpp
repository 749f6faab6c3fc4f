// The HexaGlow row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/hexa_glow/hexa_glow_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = GamePlayHexaGlow;

// Starts from the row that screenKind makes and overwrites single fields, so a field not assigned
// here keeps the value it got there. As the result initialises a constexpr variable, everything
// assigned must be a constant expression, such as a literal or a function's address.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getGamePlayHexaGlow, &GameBase::setGamePlayHexaGlow>(
        eGAME_NAME_HEXA_GLOW, eGAME_STATE_HEXA_GLOW, "GamePlayHexaGlow");
    e.tick = &entry::tick<S>;
    e.dropStageTable = &GameData::fnHexaMapDataDestroy;
    e.removalOrder = 1;
    // Differs from the "GamePlayHexaGlow" passed above, so a text search for one misses the other.
    e.analyticsName = "Hexa Block";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_HEXA_GLOW;
    e.help = {GamePopupHelp::ePAGE_HEXA_GLOW, 704.f, {"howtodo/howtodo_hexablock.png"}, 1, 301, false};
    e.nextStage = &createStage<S>;
    e.restart = &resetMap<S>;
    e.restartOnlyWhileVisible = true;
    e.hint = &hint<S>;
    e.risingNote = true;
    e.onTutorialStage = &isTutorial<S>;
    return e;
}

}  // namespace

// Constant-initialised, so it can be read even while other globals are still being constructed.
constexpr PuzzleKindEntry kHexaGlowKind = row();

}  // namespace lumareef
