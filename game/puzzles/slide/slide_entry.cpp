// The Slide row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/slide/slide_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = SlideGamePlay;

// Builds one table row at compile time, starting from screenKind's base entry for the screen class
// and its GameBase accessors. The assignments after it add the stage-table cleanup, the help page
// and the hooks, including undo and the current stage number.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getSlideGamePlay, &GameBase::setSlideGamePlay>(
        eGAME_NAME_SLIDE, eGAME_STATE_SLIDE, "SlideGamePlay");
    e.dropStageTable = &GameData::fnSlideDestroy;
    e.removalOrder = 3;
    e.analyticsName = "Sliding Puzzle";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_SLIDE;
    e.help = {GamePopupHelp::ePAGE_SLIDE, 704.f, {"howtodo/howtodo_slide01.png"}, 1, 302, false};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.undo = &undo<S>;
    e.undoButton = true;
    e.hint = &hint<S>;
    e.onTutorialStage = &onStageOne<S>;
    e.currentStage = &stageNumber<S>;
    return e;
}

}  // namespace

// The header's extern declaration gives this constant external linkage; constexpr alone would keep
// it private here.
constexpr PuzzleKindEntry kSlideKind = row();

}  // namespace lumareef
