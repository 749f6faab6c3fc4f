// The puzzle-kind table: per kind, which screen runs and which of its operations each hub forward calls.
#include "core/puzzle_kind_table.h"

#include <string>
#include <string_view>

#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "engine/log.h"
#include "puzzles/all_light/all_light_screen.h"
#include "puzzles/bridge/bridge_screen.h"
#include "puzzles/color_tile/color_tile_screen.h"
#include "puzzles/fill_one_line/fill_one_line_screen.h"
#include "puzzles/folding/folding_screen.h"
#include "puzzles/hexa_glow/hexa_glow_screen.h"
#include "puzzles/hue/hue_screen.h"
#include "puzzles/maze_dash/maze_dash_screen.h"
#include "puzzles/number_link/number_link_screen.h"
#include "puzzles/one_line/one_line_screen.h"
#include "puzzles/pipe/pipe_screen.h"
#include "puzzles/roller_splat/roller_splat_screen.h"
#include "puzzles/slide/slide_screen.h"
#include "puzzles/square/square_screen.h"
#include "puzzles/sudoku/sudoku_screen.h"
#include "puzzles/tangram/tangram_screen.h"
#include "puzzles/unblock/unblock_screen.h"
#include "puzzles/uncross/uncross_screen.h"

namespace lumareef {

namespace {

// Builds one constant row per puzzle kind out of small functions that cast a plain node to the
// kind's screen class and call it. A caller looks a row up by state, asks it for the running
// screen and passes that node back into the row's other functions. The casts are unchecked, so a
// node may only go to the row it came from. Each forwarded call is also reported to the hub's
// observer when there is one: actions after they return, touches and queries before they run.
template <class S>
S& as(eng::Node& node) {
    return static_cast<S&>(node);
}
template <class S>
const S& as(const eng::Node& node) {
    return static_cast<const S&>(node);
}

// Tells the hub's observer which call went to the screen.
void called(const eng::Node& screen, std::string_view call) {
    // The hub may not exist yet, and the text is joined only when an observer listens. An undo on
    // a screen whose typeName() is X is reported as "X::fnUndo()".
    const GameBase* hub = GameBase::sm_pGameBase;
    if (hub != nullptr && hub->hasPuzzleCallObserver())
        hub->fnNotePuzzleCall(std::string(screen.typeName()) + "::" + std::string(call));
}

// Puts the real price into the reported text: fnHint with a price of 100 is reported as
// "fnHint(100)".
std::string priceCall(const char* method, int price) { return std::string(method) + "(" + std::to_string(price) + ")"; }

// --- the running screen ---

template <class S, S* (GameBase::*Get)() const>
eng::Node* running(const GameBase& hub) {
    // The getter is a template argument, so every kind gets its own plain function that fits the
    // table's screen column. A null from the getter stays null and means that no such screen runs.
    return (hub.*Get)();
}

// The hub is not asked: the parameter is there only to fit the column's signature, and the shared
// manager pointer is returned as it stands, null included.
eng::Node* runningAllLight(const GameBase&) { return AllLightGameManager::_sm_SharedAlllightGameManager; }

// --- stage builds ---

template <class S>
void stageCreateNext(eng::Node& s) {
    // False goes with the next-stage column, while the restart twin below passes true. The report
    // reads the node's type name after the build, so the screen must still exist when
    // fnStageCreate returns.
    as<S>(s).fnStageCreate(false);
    called(s, "fnStageCreate(false)");
}
template <class S>
void stageCreateAgain(eng::Node& s) {
    as<S>(s).fnStageCreate(true);
    called(s, "fnStageCreate(true)");
}
template <class S>
void stateCreateNext(eng::Node& s) {
    // The same pair for the screens whose build method is called fnStateCreate; a template can
    // only be used for a class that has the method it names.
    as<S>(s).fnStateCreate(false);
    called(s, "fnStateCreate(false)");
}
template <class S>
void stateCreateAgain(eng::Node& s) {
    as<S>(s).fnStateCreate(true);
    called(s, "fnStateCreate(true)");
}
template <class S>
void createStage(eng::Node& s) {
    // This method has no restart flag, so the kinds using it pair it with resetMap for their
    // restart.
    as<S>(s).fnCreateStage();
    called(s, "fnCreateStage()");
}
template <class S>
void resetMap(eng::Node& s) {
    as<S>(s).fnResetMap(true);
    called(s, "fnResetMap(true)");
}

// The board goes first; a restart keeps the hinted lines to show them again.
void numberLinkNext(eng::Node& s) {
    auto& screen = as<NumberLinkGamePlay>(s);
    screen.fnDestroy();
    called(s, "fnDestroy()");
    screen.fnStageCreate(false);
    called(s, "fnStageCreate(false)");
    // Only logged; the value does not affect the stage that was just built.
    eng::log("### g_GAMEUI->getComeBackAquarium() = %d ###", GameUIMgr::getShareGameUIMgr()->getComeBackAquarium());
}
void numberLinkAgain(eng::Node& s) {
    auto& screen = as<NumberLinkGamePlay>(s);
    // Must stay ahead of fnDestroy, because the hinted lines have to be saved while the board
    // still holds them. Moving on to the next stage has no such step.
    screen.fnHintMapPosSave();
    called(s, "fnHintMapPosSave()");
    screen.fnDestroy();
    called(s, "fnDestroy()");
    screen.fnStageCreate(true);
    called(s, "fnStageCreate(true)");
}

void allLightNext(eng::Node& s) {
    // The light manager shares no method names with the puzzle screens, so its next stage,
    // restart, undo and hint each need a wrapper of their own instead of a template.
    as<AllLightGameManager>(s).ResetGame_SelectStage(0);
    called(s, "ResetGame_SelectStage(0)");
}
void allLightAgain(eng::Node& s) {
    as<AllLightGameManager>(s).ResetGame();
    called(s, "ResetGame()");
}

// --- undo ---

template <class S>
void undo(eng::Node& s) {
    // Only for classes with an fnUndo() that needs no follow-up; kinds without an undo leave the
    // column null instead of using an empty function.
    as<S>(s).fnUndo();
    called(s, "fnUndo()");
}
// Undone lines take the board's colours again.
void numberLinkUndo(eng::Node& s) {
    auto& screen = as<NumberLinkGamePlay>(s);
    screen.fnUndo();
    called(s, "fnUndo()");
    screen.fnColorBlindnessChangeGame();
    called(s, "fnColorBlindnessChangeGame()");
}
void allLightUndo(eng::Node& s) {
    as<AllLightGameManager>(s).Undo_play();
    called(s, "Undo_play()");
}

// --- hints ---

template <class S>
void hint(eng::Node& s, int price) {
    // The price is handed on unchanged, and charging for the hint is not done here.
    as<S>(s).fnHint(price);
    called(s, priceCall("fnHint", price));
}
template <class S>
void useHint(eng::Node& s, int price) {
    // The variant for screens whose hint method is called Use_Hint; it takes the price the same
    // way.
    as<S>(s).Use_Hint(price);
    called(s, priceCall("Use_Hint", price));
}
void numberLinkHint(eng::Node& s, int price) {
    auto& screen = as<NumberLinkGamePlay>(s);
    // The 1 in the report below is typed by hand and not taken from eHINT_STATE_FIRST, so a change
    // to the enum does not reach the reported text.
    screen.fnUseHint(eHINT_STATE_FIRST, price);
    called(s, "fnUseHint(1, " + std::to_string(price) + ")");
    // Comes last, as after an undo, so that the colour step works on the board as the hint left
    // it.
    screen.fnColorBlindnessChangeGame();
    called(s, "fnColorBlindnessChangeGame()");
}
// The one-line screen takes "paid or free" and always the standard price.
void oneLineHint(eng::Node& s, int price) {
    // Only zero or not zero survives: a price of 30 becomes fnHint(true, 100) and a price of 0
    // becomes fnHint(false, 100).
    const bool paid = price != 0;
    as<GamePlayOneLine>(s).fnHint(paid, 100);
    called(s, std::string("fnHint(") + (paid ? "true" : "false") + ", 100)");
}
void allLightHint(eng::Node& s, int price) {
    as<AllLightGameManager>(s).setting_HintMode(0, price);
    called(s, "setting_HintMode(0, " + std::to_string(price) + ")");
}

// --- tutorial stage and stage number ---

template <class S>
bool isTutorial(const eng::Node& s) {
    // Queries are reported first because their answer is returned directly; the observer sees the
    // question but not the result.
    called(s, "fnIsTutorial()");
    return as<S>(s).fnIsTutorial();
}
bool sudokuIsTutorial(const eng::Node& s) {
    // Sudoku spells this method with a small "i", so the isTutorial template does not fit it.
    called(s, "fnisTutorial()");
    return as<SudokuGamePlay>(s).fnisTutorial();
}
// Kinds that answer with their stage number: stage 1 is the tutorial stage.
template <class S>
bool onStageOne(const eng::Node& s) {
    // Reported under the method really called, so the observer cannot tell this test from
    // stageNumber below.
    called(s, "getCurrentStage()");
    return as<S>(s).getCurrentStage() == 1;
}
template <class S>
int stageNumber(const eng::Node& s) {
    called(s, "getCurrentStage()");
    return as<S>(s).getCurrentStage();
}

template <class S>
void recolour(eng::Node& s) {
    // Used alone as the recolour column, and only by kinds with colours to change; the others
    // leave it null.
    as<S>(s).fnColorBlindnessChangeGame();
    called(s, "fnColorBlindnessChangeGame()");
}

// --- touches ---

template <class S>
bool touchBegan(eng::Node& s, eng::Touch* touch, eng::Event* event) {
    // Reported before the handler runs, so a touch that the screen refuses by returning false is
    // still seen by the observer.
    called(s, "onTouchBegan");
    return as<S>(s).onTouchBegan(touch, event);
}
template <class S>
void touchMoved(eng::Node& s, eng::Touch* touch, eng::Event* event) {
    called(s, "onTouchMoved");
    as<S>(s).onTouchMoved(touch, event);
}
template <class S>
void touchEnded(eng::Node& s, eng::Touch* touch, eng::Event* event) {
    called(s, "onTouchEnded");
    as<S>(s).onTouchEnded(touch, event);
}
void playAreaCheck(eng::Node& s, eng::Touch* touch) {
    called(s, "fnGamePlayTouchCheck");
    // One function serves all the screens because the method belongs to their common base, so the
    // cast goes to GamePlayBase and not to the kind's own class. It must not be given the light
    // puzzle's manager, whose row holds null here.
    as<GamePlayBase>(s).fnGamePlayTouchCheck(touch);
}

template <class S, S* (GameBase::*Get)() const>
constexpr PuzzleKindEntry screenEntry(eGAME_STATE state, const char* type) {
    // Value-initialised, so every column not set below is null or false until with() fills it in.
    PuzzleKindEntry e{};
    e.state = state;
    // Derived from the state, so a row cannot pair a state with the wrong kind.
    e.kind = kindOfState(state);
    e.screenType = type;
    e.screen = &running<S, Get>;
    e.touchBegan = &touchBegan<S>;
    e.touchMoved = &touchMoved<S>;
    e.touchEnded = &touchEnded<S>;
    e.playAreaCheck = &playAreaCheck;
    return e;
}

// Columns that differ per kind, filled on top of the common screen entry.
struct Columns {
    // The rows fill this struct by position, so the field order is fixed. Neighbours of the same
    // type, such as nextStage and restart, could be swapped in a row and still compile.
    void (*nextStage)(eng::Node&);
    void (*restart)(eng::Node&);
    bool restartOnlyWhileVisible;
    void (*undo)(eng::Node&);
    bool undoButton;
    void (*hint)(eng::Node&, int);
    bool (*onTutorialStage)(const eng::Node&);
    int (*currentStage)(const eng::Node&);
    void (*recolour)(eng::Node&);
    bool moveSkipsCoinFlight;
};

// Works on its own copy of the row and sets just the columns in Columns; the state, the screen
// getter and the touch functions keep what the entry had before. A column added to Columns must be
// copied here too, or the table will silently keep its null or false.
constexpr PuzzleKindEntry with(PuzzleKindEntry e, const Columns& c) {
    e.nextStage = c.nextStage;
    e.restart = c.restart;
    e.restartOnlyWhileVisible = c.restartOnlyWhileVisible;
    e.undo = c.undo;
    e.undoButton = c.undoButton;
    e.hint = c.hint;
    e.onTutorialStage = c.onTutorialStage;
    e.currentStage = c.currentStage;
    e.recolour = c.recolour;
    e.moveSkipsCoinFlight = c.moveSkipsCoinFlight;
    return e;
}

// #Screen turns the class name into the type-name text, so the name in a row always matches the
// class its functions cast to. The getter must return that same class, or the template does not
// compile.
#define LUMAREEF_SCREEN(Screen, getter, state) screenEntry<Screen, &GameBase::getter>(state, #Screen)

// The light puzzle: a process-wide manager rather than a screen of the puzzle-screen base.
constexpr PuzzleKindEntry allLightEntry() {
    // Filled by hand because screenEntry needs a getter that is a member of GameBase, and this
    // manager is reached through its own static pointer.
    PuzzleKindEntry e{};
    e.state = eGAME_STATE_ALL_LIGHT;
    e.kind = eGAME_NAME_ALL_LIGHT;
    e.screenType = "AllLightGameManager";
    e.screen = &runningAllLight;
    e.touchBegan = &touchBegan<AllLightGameManager>;
    e.touchMoved = &touchMoved<AllLightGameManager>;
    e.touchEnded = &touchEnded<AllLightGameManager>;
    // playAreaCheck casts to GamePlayBase, which this manager is not, so callers must test for
    // null before using the column.
    e.playAreaCheck = nullptr;
    // There is an undo but no undo button, and the three nulls mean no tutorial stage, a reported
    // stage number of 0 and nothing to recolour.
    return with(e, {&allLightNext, &allLightAgain, false, &allLightUndo, false, &allLightHint, nullptr, nullptr,
                    nullptr, false});
}

}  // namespace

// The table is built once and then shared, so the returned reference and pointers to its rows stay
// valid. Rows must stand in the order of the state values, because puzzleKindEntry finds them by
// position alone. One row too many does not compile, but one too few does, leaving a last row full
// of nulls.
const std::array<PuzzleKindEntry, kPuzzleKindCount>& puzzleKindTable() {
    // Columns: next stage, restart, restart only while visible, undo, undo button, hint, tutorial stage,
    // stage number, recolour, touch move skips the coin flight.
    static const std::array<PuzzleKindEntry, kPuzzleKindCount> kTable = {{
        with(LUMAREEF_SCREEN(NumberLinkGamePlay, getNumberLinkGamePlay, eGAME_STATE_NUMBER_LINK),
             {&numberLinkNext, &numberLinkAgain, false, &numberLinkUndo, true, &numberLinkHint,
              &isTutorial<NumberLinkGamePlay>, nullptr, &recolour<NumberLinkGamePlay>, false}),
        with(LUMAREEF_SCREEN(GamePlayHexaGlow, getGamePlayHexaGlow, eGAME_STATE_HEXA_GLOW),
             {&createStage<GamePlayHexaGlow>, &resetMap<GamePlayHexaGlow>, true, nullptr, false,
              &hint<GamePlayHexaGlow>, &isTutorial<GamePlayHexaGlow>, nullptr, nullptr, false}),
        with(LUMAREEF_SCREEN(GamePlayOneLine, getGamePlayOneLine, eGAME_STATE_ONE_LINE),
             {&stageCreateNext<GamePlayOneLine>, &stageCreateAgain<GamePlayOneLine>, true, &undo<GamePlayOneLine>,
              true, &oneLineHint, &isTutorial<GamePlayOneLine>, nullptr, nullptr, false}),
        with(LUMAREEF_SCREEN(SlideGamePlay, getSlideGamePlay, eGAME_STATE_SLIDE),
             {&stageCreateNext<SlideGamePlay>, &stageCreateAgain<SlideGamePlay>, false, &undo<SlideGamePlay>, true,
              &hint<SlideGamePlay>, &onStageOne<SlideGamePlay>, &stageNumber<SlideGamePlay>, nullptr, false}),
        with(LUMAREEF_SCREEN(SquareGamePlay, getSquareGamePlay, eGAME_STATE_SQUARE),
             {&createStage<SquareGamePlay>, &resetMap<SquareGamePlay>, false, nullptr, false, &hint<SquareGamePlay>,
              &isTutorial<SquareGamePlay>, nullptr, nullptr, false}),
        with(LUMAREEF_SCREEN(FillOneLineGamePlay, getFillOneLineGamePlay, eGAME_STATE_FILL_ONE_LINE),
             {&stageCreateNext<FillOneLineGamePlay>, &stageCreateAgain<FillOneLineGamePlay>, false, nullptr, false,
              &hint<FillOneLineGamePlay>, &isTutorial<FillOneLineGamePlay>, &stageNumber<FillOneLineGamePlay>,
              nullptr, false}),
        with(LUMAREEF_SCREEN(PipeGamePlay, getPipeGamePlay, eGAME_STATE_PIPE),
             {&stageCreateNext<PipeGamePlay>, &stageCreateAgain<PipeGamePlay>, false, &undo<PipeGamePlay>, true,
              &hint<PipeGamePlay>, &isTutorial<PipeGamePlay>, nullptr, nullptr, false}),
        with(LUMAREEF_SCREEN(UnblockGamePlay, getUnblockGamePlay, eGAME_STATE_UNBLOCK),
             {&stageCreateNext<UnblockGamePlay>, &stageCreateAgain<UnblockGamePlay>, false, &undo<UnblockGamePlay>,
              true, &hint<UnblockGamePlay>, &onStageOne<UnblockGamePlay>, &stageNumber<UnblockGamePlay>, nullptr,
              false}),
        with(LUMAREEF_SCREEN(MazeDashGamePlay, getMazeDashGamePlay, eGAME_STATE_MAZE_DASH),
             {&stageCreateNext<MazeDashGamePlay>, &stageCreateAgain<MazeDashGamePlay>, false, nullptr, false,
              &hint<MazeDashGamePlay>, &isTutorial<MazeDashGamePlay>, nullptr, nullptr, false}),
        with(LUMAREEF_SCREEN(HueGamePlay, getHueGamePlay, eGAME_STATE_HUE),
             {&stageCreateNext<HueGamePlay>, &stageCreateAgain<HueGamePlay>, false, nullptr, false,
              &hint<HueGamePlay>, &isTutorial<HueGamePlay>, &stageNumber<HueGamePlay>, nullptr, false}),
        with(LUMAREEF_SCREEN(UnCrossGamePlay, getUnCrossGamePlay, eGAME_STATE_UNCROSS),
             {&stageCreateNext<UnCrossGamePlay>, &stageCreateAgain<UnCrossGamePlay>, false, nullptr, false,
              &useHint<UnCrossGamePlay>, &onStageOne<UnCrossGamePlay>, nullptr, nullptr, false}),
        with(LUMAREEF_SCREEN(RollerSplatGamePlay, getRollerSplatGamePlay, eGAME_STATE_ROLLER_SPLAT),
             {&stageCreateNext<RollerSplatGamePlay>, &stageCreateAgain<RollerSplatGamePlay>, false, nullptr, false,
              &useHint<RollerSplatGamePlay>, &onStageOne<RollerSplatGamePlay>, nullptr, nullptr, false}),
        with(LUMAREEF_SCREEN(TangramGamePlay, getTangramGamePlay, eGAME_STATE_TANGRAM),
             {&stageCreateNext<TangramGamePlay>, &stageCreateAgain<TangramGamePlay>, false, nullptr, false,
              &hint<TangramGamePlay>, &isTutorial<TangramGamePlay>, nullptr, nullptr, false}),
        // Sudoku has an undo but the panel shows no undo button for it.
        with(LUMAREEF_SCREEN(SudokuGamePlay, getSudokuGamePlay, eGAME_STATE_SUDOKU),
             {&stageCreateNext<SudokuGamePlay>, &stageCreateAgain<SudokuGamePlay>, false, &undo<SudokuGamePlay>,
              false, &hint<SudokuGamePlay>, &sudokuIsTutorial, nullptr, nullptr, false}),
        with(LUMAREEF_SCREEN(ColorTileGamePlay, getColorTileGamePlay, eGAME_STATE_COLOR_TILE),
             {&stateCreateNext<ColorTileGamePlay>, &stateCreateAgain<ColorTileGamePlay>, false, nullptr, false,
              &hint<ColorTileGamePlay>, &isTutorial<ColorTileGamePlay>, nullptr, &recolour<ColorTileGamePlay>,
              false}),
        // Folding and bridge play by dragging, so a drag is enough to skip the coin flight.
        with(LUMAREEF_SCREEN(FoldingGamePlay, getFoldingGamePlay, eGAME_STATE_FOLDING),
             {&stateCreateNext<FoldingGamePlay>, &stateCreateAgain<FoldingGamePlay>, false, nullptr, false,
              &hint<FoldingGamePlay>, &isTutorial<FoldingGamePlay>, nullptr, nullptr, true}),
        with(LUMAREEF_SCREEN(BridgeGamePlay, getBridgeGamePlay, eGAME_STATE_BRIDGE),
             {&stateCreateNext<BridgeGamePlay>, &stateCreateAgain<BridgeGamePlay>, false, &undo<BridgeGamePlay>, true,
              &hint<BridgeGamePlay>, &isTutorial<BridgeGamePlay>, nullptr, &recolour<BridgeGamePlay>, true}),
        allLightEntry(),
    }};
    return kTable;
}

#undef LUMAREEF_SCREEN

const PuzzleKindEntry* puzzleKindEntry(int state) {
    // Has to come before the index: a state below the first one would give a negative difference,
    // which turns into a huge std::size_t.
    if (!isPuzzleState(state)) return nullptr;
    // With the first puzzle state at 12, state 14 gives row 2, the one-line puzzle.
    return &puzzleKindTable()[static_cast<std::size_t>(state - kFirstPuzzleState)];
}

}  // namespace lumareef
