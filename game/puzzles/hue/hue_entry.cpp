// The Hue row of the puzzle-kind table.
#include "data/game_data.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/hue/hue_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = HueGamePlay;

// Takes the row that screenKind fills in for S and overrides the fields below. Fields left out,
// such as tick and clearAchievement, keep what screenKind put there.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getHueGamePlay, &GameBase::setHueGamePlay>(
        eGAME_NAME_HUE, eGAME_STATE_HUE, "HueGamePlay");
    e.dropStageTable = &GameData::fnHueGameDataDestroy;
    e.removalOrder = 9;
    e.analyticsName = "Hue";
    e.help = {GamePopupHelp::ePAGE_HUE, 704.f, {"howtodo/howtodo_hue.png"}, 1, 309, true};
    // On the screen, fnStageCreate(false) forgets the hinted cells and fnStageCreate(true) puts
    // them back on the new board.
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.hint = &hint<S>;
    e.onTutorialStage = &isTutorial<S>;
    e.currentStage = &stageNumber<S>;
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kHueKind = row();

}  // namespace lumareef
