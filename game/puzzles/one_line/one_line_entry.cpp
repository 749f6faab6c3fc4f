// The OneLine row of the puzzle-kind table.
#include <string>

#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/one_line/one_line_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = GamePlayOneLine;

// The one-line screen takes "paid or free" and always the standard price.
void oneLineHint(eng::Node& s, int price) {
    // Any price other than zero counts as paid. The amount itself goes no further than this test,
    // so a price of 30 and one of 100 lead to the same call.
    const bool paid = price != 0;
    as<S>(s).fnHint(paid, 100);
    // The text spells out the 100 by hand, so it has to change together with the call above.
    called(s, std::string("fnHint(") + (paid ? "true" : "false") + ", 100)");
}

constexpr PuzzleKindEntry row() {
    // Fields not assigned below keep whatever screenKind put in them.
    PuzzleKindEntry e = screenKind<S, &GameBase::getGamePlayOneLine, &GameBase::setGamePlayOneLine>(
        eGAME_NAME_ONE_LINE, eGAME_STATE_ONE_LINE, "GamePlayOneLine");
    e.tick = &entry::tick<S>;
    e.dropStageTable = &GameData::fnOneLineDataDestroy;
    e.removalOrder = 2;
    e.analyticsName = "One-Touch Puzzle";
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_ONE_LINE;
    e.help = {GamePopupHelp::ePAGE_ONE_LINE, 704.f, {"howtodo/howtodo_oneline.png"}, 1, 303, false};
    e.nextStage = &stageCreateNext<S>;
    e.restart = &stageCreateAgain<S>;
    e.restartOnlyWhileVisible = true;
    e.undo = &undo<S>;
    e.undoButton = true;
    e.hint = &oneLineHint;
    e.onTutorialStage = &isTutorial<S>;
    return e;
}

}  // namespace

// Being constexpr, the row is built at compile time, so everything row() calls or assigns must
// stay usable in a constant expression.
constexpr PuzzleKindEntry kOneLineKind = row();

}  // namespace lumareef
