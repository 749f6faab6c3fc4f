// The MazeDash row of the puzzle-kind table.
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/maze_dash/maze_dash_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = MazeDashGamePlay;

// Builds the table row through which shared puzzle code drives the maze screen. screenKind fills
// in the screen type and its GameBase accessors; the assignments after it add stage, hint,
// tutorial and help entries.
constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getMazeDashGamePlay, &GameBase::setMazeDashGamePlay>(
        eGAME_NAME_MAZE_DASH, eGAME_STATE_MAZE_DASH, "MazeDashGamePlay");
    e.dropStageTable = &GameData::fnDestroyMazeDashData;
    e.removalOrder = 8;
    e.analyticsName = "Maze Run";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_MAZE_DASH;
    e.help = {GamePopupHelp::ePAGE_MAZE_DASH, 704.f, {"howtodo/howtodo_maze.png"}, 1, 308, true};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.hint = &hint<S>;
    e.onTutorialStage = &isTutorial<S>;
    return e;
}

}  // namespace

// Evaluated at compile time, so each value row() stores has to be a constant expression.
constexpr PuzzleKindEntry kMazeDashKind = row();

}  // namespace lumareef
