// The FillOneLine row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/fill_one_line/fill_one_line_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = FillOneLineGamePlay;

// Everything set here must be usable in a constant expression. The hook templates are instantiated
// for S, so the screen class has to keep the members they call; renaming one breaks the build here
// rather than at run time.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getFillOneLineGamePlay, &GameBase::setFillOneLineGamePlay>(
        eGAME_NAME_FILL_ONE_LINE, eGAME_STATE_FILL_ONE_LINE, "FillOneLineGamePlay");
    e.dropStageTable = &GameData::fnFillDestroyData;
    e.removalOrder = 5;
    e.analyticsName = "Fill Line";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_FILL_ONE_LINE;
    e.help = {GamePopupHelp::ePAGE_FILL_ONE_LINE, 704.f, {"howtodo/howtodo_fill.png"}, 1, 305, false};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.hint = &hint<S>;
    e.onTutorialStage = &isTutorial<S>;
    e.currentStage = &stageNumber<S>;
    return e;
}

}  // namespace

// The constexpr object forces row() to be evaluated by the compiler, so no start-up order can
// expose a half-filled row.
constexpr PuzzleKindEntry kFillOneLineKind = row();

}  // namespace lumareef
