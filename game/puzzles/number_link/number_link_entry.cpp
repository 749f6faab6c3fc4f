// The NumberLink row of the puzzle-kind table.
#include <string>

#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/line_stage_records.h"
#include "data/records/achievement_records.h"
#include "engine/log.h"
#include "popup/game_popup_help.h"
#include "puzzles/puzzle_entry_parts.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/number_link/number_link_screen.h"

namespace lumareef {

namespace {

using namespace entry;
using S = NumberLinkGamePlay;

// The board goes first; a restart keeps the hinted lines to show them again.
void numberLinkNext(eng::Node& s) {
    // Connects the puzzle-kind table to the line-drawing screen. Small adapters turn a table
    // callback into the screen calls it needs, in a fixed order, and pass the text of each such
    // call to called(). row() then stores their addresses beside the constants of this kind.
    auto& screen = as<S>(s);
    screen.fnDestroy();
    called(s, "fnDestroy()");
    screen.fnStageCreate(false);
    called(s, "fnStageCreate(false)");
    eng::log("### g_GAMEUI->getComeBackAquarium() = %d ###", GameUIMgr::getShareGameUIMgr()->getComeBackAquarium());
}
void numberLinkAgain(eng::Node& s) {
    auto& screen = as<S>(s);
    // Has to run before fnDestroy(), so that the hinted cells are saved while the board still
    // stands.
    screen.fnHintMapPosSave();
    called(s, "fnHintMapPosSave()");
    screen.fnDestroy();
    called(s, "fnDestroy()");
    screen.fnStageCreate(true);
    called(s, "fnStageCreate(true)");
}
// Undone lines take the board's colours again.
void numberLinkUndo(eng::Node& s) {
    auto& screen = as<S>(s);
    screen.fnUndo();
    called(s, "fnUndo()");
    screen.fnColorBlindnessChangeGame();
    called(s, "fnColorBlindnessChangeGame()");
}
void numberLinkHint(eng::Node& s, int price) {
    auto& screen = as<S>(s);
    // The text for called() spells the hint state as 1 while the call uses the constant, so a
    // change to one needs the same change in the other.
    screen.fnUseHint(eHINT_STATE_FIRST, price);
    called(s, "fnUseHint(1, " + std::to_string(price) + ")");
    screen.fnColorBlindnessChangeGame();
    called(s, "fnColorBlindnessChangeGame()");
}

// The stage record's number: the image box remembers per stage whether it was shown.
int numberLinkStage(const eng::Node& s) {
    const tagNUMBERLINK_STAGE_DATA* stage = as<S>(s).stageInfo();
    // 0 stands for a screen without a stage record.
    return stage != nullptr ? stage->m_nStage : 0;
}

constexpr PuzzleKindEntry row() {
    PuzzleKindEntry e = screenKind<S, &GameBase::getNumberLinkGamePlay, &GameBase::setNumberLinkGamePlay>(
        eGAME_NAME_NUMBER_LINK, eGAME_STATE_NUMBER_LINK, "NumberLinkGamePlay");
    e.dropStageTable = &GameData::fnDestroyNumberLinkData;
    e.removalOrder = 0;
    e.analyticsName = "Number Link";
    e.risingNote = true;
    e.clearAchievement = eACHIEVEMENT_TYPE_CLEAR_NUMBER_LINK;
    e.help = {GamePopupHelp::ePAGE_NUMBER_LINK, 672.f,
              {"howtodo/howtodo_numberlink.png", "howtodo/howtodo_numberlink0002.png"}, 2, 300, false};
    // Next, restart, undo and hint go through the adapters above because each needs more than one
    // screen call; the tutorial test and recolouring use the shared templates.
    e.nextStage = &numberLinkNext;
    e.restart = &numberLinkAgain;
    e.undo = &numberLinkUndo;
    e.undoButton = true;
    e.hint = &numberLinkHint;
    e.onTutorialStage = &isTutorial<S>;
    e.currentStage = &numberLinkStage;
    e.recolour = &recolour<S>;
    return e;
}

}  // namespace

constexpr PuzzleKindEntry kNumberLinkKind = row();

}  // namespace lumareef
