// GameBase puzzle dispatch: each request reaches the running screen of the state, by one table of the 18 kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/puzzle_kind_table.h"
#include "game/puzzles/clear_count.h"
#include "hub_flow_fixture.h"
#include "puzzles/all_light/all_light_screen.h"
#include "puzzles/bridge/bridge_screen.h"
#include "puzzles/color_tile/color_tile_screen.h"
#include "puzzles/number_link/number_link_screen.h"
#include "puzzles/pipe/pipe_screen.h"
#include "support/stand_in_stages.h"

namespace {

using Calls = std::vector<std::string>;

// The base fixture records each call the hub makes on a puzzle screen as text, with the class, the
// method and the arguments. A test triggers one hub request, takes the recorded calls and compares
// them, so order and argument values count as much as the method called.
class GameBaseDispatchTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        testkit::writeStandInPuzzleStages(world);
    }

protected:
    // The puzzle state entered from the aquarium, as the curtain would; the calls of the entry are dropped.
    void enter(eGAME_STATE state) {
        goThrough({eGAME_STATE_AQUARIUM, state});
        // Entering builds the screen, which may record calls of its own; without the clear they
        // would show up in the first comparison of the test.
        calls.clear();
    }
    // Searches the hub's children by type name and not through the hub's slots, which makes it an
    // independent check of the screen that the table finds. It gives the first match, or null when
    // there is none.
    eng::Node* screenOfType(const std::string& type) const {
        const std::vector<eng::Node*> found = hubtest::hubChildrenOfType(type.c_str());
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(GameBaseDispatchTest, TheTableHoldsEachPuzzleStateOnceAndFindsTheScreenTheHubBuilds) {
    std::set<int> kinds;
    for (size_t i = 0; i < lumareef::puzzleKindTable().size(); ++i) {
        const lumareef::PuzzleKindEntry& entry = *lumareef::puzzleKindTable()[i];
        SCOPED_TRACE(entry.screenType);
        // The index has to match the enum: entry 0 is number link and each later entry is the next
        // state value. Reordering either the table or the enum alone fails here.
        EXPECT_EQ(entry.state, eGAME_STATE_NUMBER_LINK + int(i));
        // Addresses are compared, so the lookup must return the table's own entry and not a copy
        // of it.
        EXPECT_EQ(lumareef::puzzleKindEntry(entry.state), &entry);
        EXPECT_EQ(lumareef::stateOfKind(entry.kind), entry.state);  // kind to state to kind
        // insert reports false for a value already in the set, so two entries with the same kind
        // fail at the second one.
        EXPECT_TRUE(kinds.insert(entry.kind).second);
        // The seven entry points have different function types; the cast lets one loop check them
        // all for null. Undo is not among them, since for several kinds the forward cases below
        // expect no undo call.
        for (const void* point : {(const void*)entry.screen, (const void*)entry.nextStage, (const void*)entry.restart,
                                  (const void*)entry.hint, (const void*)entry.touchBegan, (const void*)entry.touchMoved,
                                  (const void*)entry.touchEnded})
            EXPECT_NE(point, nullptr);
        // Entering the state builds a screen that the entry finds; the hub has no other of that type.
        enter(entry.state);
        eng::Node* built = screenOfType(entry.screenType);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(entry.screen(*hub), built);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        // The light puzzle is left out because its manager outlives the state, so its entry still
        // finds a screen in the aquarium.
        if (entry.state != eGAME_STATE_ALL_LIGHT) {
            EXPECT_EQ(entry.screen(*hub), nullptr);
        }
    }
    // Together with the check for duplicates this means that each kind below eGAME_NAME_NONE has
    // its one entry.
    EXPECT_EQ(kinds.size(), size_t(eGAME_NAME_NONE));
    // States outside the puzzles give null, and a caller has to test for that before using the
    // entry.
    EXPECT_EQ(lumareef::puzzleKindEntry(eGAME_STATE_AQUARIUM), nullptr);
    EXPECT_EQ(lumareef::puzzleKindEntry(eGAME_STATE_VIEW_CHANGE), nullptr);
}

// The exact calls expected for each hub request, in order; an empty list means that the hub must
// forward nothing. The cases are filled in by position, so a field added in the middle shifts the
// meaning of those after it.
struct ForwardCase {
    eGAME_STATE state;
    Calls next;
    Calls restart;
    Calls undo;
    Calls paidHint;  // the tutorial test comes first, then the hint
    Calls freeHint;
    // Calls made by fnPuzzlePlayTutorial. The same question comes before a hint, so this list is
    // also the start of both hint lists.
    Calls tutorial;
    // Calls made by fnGetCurrentStage. Where it is empty the hub answers 0 without asking the
    // screen.
    Calls stage;
    bool undoButton;
};

// What the hub asks of each kind's screen, as the dispatch table of the shell lays it down.
std::vector<ForwardCase> forwardCases() {
    // The first of the pair is the next stage and the second the restart. Both use the same build
    // method, and only the argument tells them apart: false for next, true for restart.
    auto stageCreate = [](const std::string& s) {
        return std::pair<Calls, Calls>{{s + "::fnStageCreate(false)"}, {s + "::fnStageCreate(true)"}};
    };
    auto stateCreate = [](const std::string& s) {
        return std::pair<Calls, Calls>{{s + "::fnStateCreate(false)"}, {s + "::fnStateCreate(true)"}};
    };
    // Builds the usual case: the undo list holds one call or none, and each hint list is the
    // tutorial question followed by fnHint with the price 100 or 0. For pipe the paid list is
    // PipeGamePlay::fnIsTutorial() and then PipeGamePlay::fnHint(100).
    auto simple = [&](eGAME_STATE state, const std::string& s, std::pair<Calls, Calls> builds, bool undo,
                      Calls tutorial, Calls stage, bool undoButton) {
        ForwardCase c{state, builds.first, builds.second, {}, {}, {}, tutorial, stage, undoButton};
        if (undo) c.undo = {s + "::fnUndo()"};
        c.paidHint = tutorial;
        // The hint goes in last, and the kinds with a different hint method rely on that when they
        // replace back().
        c.paidHint.push_back(s + "::fnHint(100)");
        c.freeHint = tutorial;
        c.freeHint.push_back(s + "::fnHint(0)");
        return c;
    };
    const Calls none;
    auto isTutorial = [](const std::string& s) { return Calls{s + "::fnIsTutorial()"}; };
    auto stageQuery = [](const std::string& s) { return Calls{s + "::getCurrentStage()"}; };
    std::vector<ForwardCase> cases;
    const std::string nl = "NumberLinkGamePlay";
    // Written out by hand because one request becomes several calls here. The old stage is
    // destroyed before the new one is built, a restart saves the hint positions before the
    // destroy, and undo and hint both end with a recolouring.
    cases.push_back({eGAME_STATE_NUMBER_LINK,
                     {nl + "::fnDestroy()", nl + "::fnStageCreate(false)"},
                     {nl + "::fnHintMapPosSave()", nl + "::fnDestroy()", nl + "::fnStageCreate(true)"},
                     {nl + "::fnUndo()", nl + "::fnColorBlindnessChangeGame()"},
                     {nl + "::fnIsTutorial()", nl + "::fnUseHint(1, 100)", nl + "::fnColorBlindnessChangeGame()"},
                     {nl + "::fnIsTutorial()", nl + "::fnUseHint(1, 0)", nl + "::fnColorBlindnessChangeGame()"},
                     isTutorial(nl),
                     none,
                     true});
    // Next and restart are two different methods here, so the pair is given directly; the square
    // puzzle further down does the same.
    cases.push_back(simple(eGAME_STATE_HEXA_GLOW, "GamePlayHexaGlow",
                           {{"GamePlayHexaGlow::fnCreateStage()"}, {"GamePlayHexaGlow::fnResetMap(true)"}}, false,
                           isTutorial("GamePlayHexaGlow"), none, false));
    ForwardCase oneLine = simple(eGAME_STATE_ONE_LINE, "GamePlayOneLine", stageCreate("GamePlayOneLine"), true,
                                 isTutorial("GamePlayOneLine"), none, true);
    // Paid or free, always the standard price.
    oneLine.paidHint.back() = "GamePlayOneLine::fnHint(true, 100)";
    // The free hint differs from the paid one only in its first argument.
    oneLine.freeHint.back() = "GamePlayOneLine::fnHint(false, 100)";
    cases.push_back(oneLine);
    // This screen has no tutorial question of its own in the table: the hub asks for the stage
    // number and decides from that. The same call therefore stands in both lists, as it does for
    // the unblock puzzle.
    cases.push_back(simple(eGAME_STATE_SLIDE, "SlideGamePlay", stageCreate("SlideGamePlay"), true,
                           stageQuery("SlideGamePlay"), stageQuery("SlideGamePlay"), true));
    cases.push_back(simple(eGAME_STATE_SQUARE, "SquareGamePlay",
                           {{"SquareGamePlay::fnCreateStage()"}, {"SquareGamePlay::fnResetMap(true)"}}, false,
                           isTutorial("SquareGamePlay"), none, false));
    cases.push_back(simple(eGAME_STATE_FILL_ONE_LINE, "FillOneLineGamePlay", stageCreate("FillOneLineGamePlay"), false,
                           isTutorial("FillOneLineGamePlay"), stageQuery("FillOneLineGamePlay"), false));
    cases.push_back(simple(eGAME_STATE_PIPE, "PipeGamePlay", stageCreate("PipeGamePlay"), true,
                           isTutorial("PipeGamePlay"), stageQuery("PipeGamePlay"), true));
    cases.push_back(simple(eGAME_STATE_UNBLOCK, "UnblockGamePlay", stageCreate("UnblockGamePlay"), true,
                           stageQuery("UnblockGamePlay"), stageQuery("UnblockGamePlay"), true));
    cases.push_back(simple(eGAME_STATE_MAZE_DASH, "MazeDashGamePlay", stageCreate("MazeDashGamePlay"), false,
                           isTutorial("MazeDashGamePlay"), none, false));
    cases.push_back(simple(eGAME_STATE_HUE, "HueGamePlay", stageCreate("HueGamePlay"), false,
                           isTutorial("HueGamePlay"), stageQuery("HueGamePlay"), false));
    // These two are asked for their stage number as the tutorial question, yet have no stage query
    // of their own, so fnGetCurrentStage answers 0 for them. Their hint method has another name,
    // which is why the last call of each hint list is replaced.
    for (auto [state, screen] : {std::pair{eGAME_STATE_UNCROSS, "UnCrossGamePlay"},
                                 std::pair{eGAME_STATE_ROLLER_SPLAT, "RollerSplatGamePlay"}}) {
        ForwardCase c = simple(state, screen, stageCreate(screen), false, stageQuery(screen), none, false);
        c.paidHint.back() = std::string(screen) + "::Use_Hint(100)";
        c.freeHint.back() = std::string(screen) + "::Use_Hint(0)";
        cases.push_back(c);
    }
    cases.push_back(simple(eGAME_STATE_TANGRAM, "TangramGamePlay", stageCreate("TangramGamePlay"), false,
                           isTutorial("TangramGamePlay"), none, false));
    // Sudoku has an undo, but no undo button.
    cases.push_back(simple(eGAME_STATE_SUDOKU, "SudokuGamePlay", stageCreate("SudokuGamePlay"), true,
                           {"SudokuGamePlay::fnisTutorial()"}, none, false));
    // Colour tile, folding and bridge build through fnStateCreate, not fnStageCreate; the
    // arguments keep their meaning.
    cases.push_back(simple(eGAME_STATE_COLOR_TILE, "ColorTileGamePlay", stateCreate("ColorTileGamePlay"), false,
                           isTutorial("ColorTileGamePlay"), none, false));
    cases.push_back(simple(eGAME_STATE_FOLDING, "FoldingGamePlay", stateCreate("FoldingGamePlay"), false,
                           isTutorial("FoldingGamePlay"), none, false));
    cases.push_back(simple(eGAME_STATE_BRIDGE, "BridgeGamePlay", stateCreate("BridgeGamePlay"), true,
                           isTutorial("BridgeGamePlay"), none, true));
    const std::string al = "AllLightGameManager";
    // The light puzzle gets no tutorial question, so its hint lists hold a single call. Undo is
    // forwarded although the hub shows no undo button for it.
    cases.push_back({eGAME_STATE_ALL_LIGHT,
                     {al + "::ResetGame_SelectStage(0)"},
                     {al + "::ResetGame()"},
                     {al + "::Undo_play()"},
                     {al + "::setting_HintMode(0, 100)"},
                     {al + "::setting_HintMode(0, 0)"},
                     none,
                     none,
                     false});
    return cases;
}

TEST_F(GameBaseDispatchTest, EachForwardCallsTheRunningScreenOfTheState) {
    const std::vector<ForwardCase> cases = forwardCases();
    // A kind left out of the list would simply go untested in the loop, so the count is checked
    // first and ends the test.
    ASSERT_EQ(cases.size(), size_t(eGAME_NAME_NONE));
    // Past the connection puzzle's tutorial stage (its stand-in stages are built), so that its hints are forwarded;
    // likewise past the paint-roller puzzle's.
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_PIPE);
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_ROLLER_SPLAT);
    // Likewise past the escape puzzle's tutorial stage, whose build finds no record here, and the sliding and
    // placement puzzles' (their stand-in stages are built).
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_UNBLOCK);
    // One recorded clear moves the next build from stage 1 to stage 2. That is where the 2 comes
    // from which slide, pipe and unblock report further down.
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_SLIDE);
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_HEXA_GLOW);
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_SQUARE);
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.state));
        // UnCross answers the tutorial test with its stage number: past stage 1 its hints are forwarded.
        if (c.state == eGAME_STATE_UNCROSS) puzzletest::setClearCount(eGAME_NAME_UNCROSS, 1);
        enter(c.state);
        hub->fnNextStage();
        // takeCalls also empties the record, so each comparison sees only the calls of the request
        // just before it.
        EXPECT_EQ(takeCalls(), c.next);
        hub->fnStageReset();
        EXPECT_EQ(takeCalls(), c.restart);
        hub->fnUndo();
        EXPECT_EQ(takeCalls(), c.undo);
        hub->fnHint();
        EXPECT_EQ(takeCalls(), c.paidHint);
        // The flag holds for a single hint: the first fnHint above ran without it and was paid,
        // this one is free.
        hub->setHintValueZero(true);
        hub->fnHint();
        EXPECT_EQ(takeCalls(), c.freeHint);
        EXPECT_FALSE(hub->getHintValueZero());  // the free hint is used up
        // If the answer were true here, the hub would hold the hints back and both hint
        // comparisons above would fail.
        EXPECT_FALSE(hub->fnPuzzlePlayTutorial());
        EXPECT_EQ(takeCalls(), c.tutorial);
        // The fill and Hue screens keep the stage number their build chose (1 here), found or not; the
        // connection puzzle reports the stage it built.
        EXPECT_EQ(hub->fnGetCurrentStage(), c.state == eGAME_STATE_FILL_ONE_LINE || c.state == eGAME_STATE_HUE ? 1
                                            : c.state == eGAME_STATE_PIPE || c.state == eGAME_STATE_UNBLOCK ||
                                                      c.state == eGAME_STATE_SLIDE
                                                ? 2
                                                : 0);
        EXPECT_EQ(takeCalls(), c.stage);
        EXPECT_EQ(hub->fnUndoVisible(), c.undoButton);
        // Leaving the state between cases means that each screen is entered from the aquarium and
        // the previous one does not stay the running screen.
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

TEST_F(GameBaseDispatchTest, VisibilityMovesTheRunningScreenAndAHiddenHexaGlowOrOneLineIgnoresARestart) {
    for (const lumareef::PuzzleKindEntry* kind : lumareef::puzzleKindTable()) {
        const lumareef::PuzzleKindEntry& entry = *kind;
        SCOPED_TRACE(entry.screenType);
        enter(entry.state);
        eng::Node* screen = screenOfType(entry.screenType);
        ASSERT_NE(screen, nullptr);
        hub->fnPuzzleVisible(false);
        EXPECT_FALSE(screen->isVisible());
        hub->fnStageReset();
        // Only these two check that they are visible before a restart; the other kinds rebuild
        // while hidden. The empty record is therefore compared with the flag and not simply
        // expected.
        const bool ignored = entry.state == eGAME_STATE_HEXA_GLOW || entry.state == eGAME_STATE_ONE_LINE;
        EXPECT_EQ(takeCalls().empty(), ignored);
        // Showing the screen again proves that the ignored restart left it in place and that the
        // hub still reaches it.
        hub->fnPuzzleVisible(true);
        EXPECT_TRUE(screen->isVisible());
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

TEST_F(GameBaseDispatchTest, OutsideThePuzzlesOrWithoutItsScreenNothingIsForwardedButAFreeHintIsUsedUp) {
    struct Case {
        const char* name;
        std::vector<eGAME_STATE> path;
        bool dropScreen;
        bool undoButton;  // follows the state alone
    };
    const std::vector<Case> cases = {
        {"aquarium", {eGAME_STATE_AQUARIUM}, false, false},
        {"closed curtain over a puzzle", {eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE, eGAME_STATE_VIEW_CHANGE}, false,
         false},
        {"pipe state without its screen", {eGAME_STATE_AQUARIUM, eGAME_STATE_PIPE}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough(c.path);
        // Node and slot are handled together: the slot is needed to reach the node, and left set
        // it would point to a screen the hub no longer holds. The state stays at pipe, which gives
        // a puzzle state with nothing to forward to.
        if (c.dropScreen) {
            hub->getPipeGamePlay()->removeFromParentAndCleanup(true);
            hub->setPipeGamePlay(nullptr);
        }
        calls.clear();
        // Set before the requests so that the hint below has a free one to use up, although no
        // screen is there to give it.
        hub->setHintValueZero(true);
        hub->fnNextStage();
        hub->fnStageReset();
        hub->fnUndo();
        hub->fnHint();
        hub->fnPuzzleVisible(false);
        EXPECT_FALSE(hub->fnPuzzlePlayTutorial());
        // Without a screen to ask, the hub falls back to fixed answers: not a tutorial, and stage
        // 0.
        EXPECT_EQ(hub->fnGetCurrentStage(), 0);
        EXPECT_EQ(hub->fnUndoVisible(), c.undoButton);
        // One check for the whole run of requests above, none of which may have reached a screen.
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(hub->getHintValueZero());
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

TEST_F(GameBaseDispatchTest, TheColourBlindChangeRecoloursEveryExistingNumberLinkColorTileAndBridgeScreenInThatOrder) {
    enter(eGAME_STATE_BRIDGE);
    // Screens of the other two kinds left in their slots, as happens under the closed curtain.
    auto* colorTile = new ColorTileGamePlay();
    // Each extra screen needs both steps: as a child it belongs to the scene, and through its slot
    // the hub finds it for the recolouring.
    hub->addChild(colorTile, GameBase::kPuzzleScreenZOrder);
    hub->setColorTileGamePlay(colorTile);
    auto* numberLink = new NumberLinkGamePlay();
    hub->addChild(numberLink, GameBase::kPuzzleScreenZOrder);
    hub->setNumberLinkGamePlay(numberLink);
    hub->fnColorBlindnessChangeGame();
    // The screens came into being in the reverse order, bridge first and number link last. The
    // expected order is thus the hub's own and not that of creation.
    EXPECT_EQ(takeCalls(), (Calls{"NumberLinkGamePlay::fnColorBlindnessChangeGame()",
                                  "ColorTileGamePlay::fnColorBlindnessChangeGame()",
                                  "BridgeGamePlay::fnColorBlindnessChangeGame()"}));

    // Not bound to the state: in the aquarium the screens that still exist follow the setting too.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    calls.clear();
    hub->fnColorBlindnessChangeGame();
    // Leaving the bridge state removed the bridge screen alone; the two set by hand stay in their
    // slots and are still recoloured.
    EXPECT_EQ(takeCalls(), (Calls{"NumberLinkGamePlay::fnColorBlindnessChangeGame()",
                                  "ColorTileGamePlay::fnColorBlindnessChangeGame()"}));
}

TEST_F(GameBaseDispatchTest, NumberLinkNextStageLogsTheComeBackCountAfterTheRebuild) {
    enter(eGAME_STATE_NUMBER_LINK);
    lumareef::hubUIMgr()->setComeBackAquarium(3);
    // Entering the puzzle may have written the same line, so the log is emptied to leave only what
    // the next stage writes.
    world.clearLog();
    hub->fnNextStage();
    EXPECT_TRUE(world.logged("### g_GAMEUI->getComeBackAquarium() = 3 ###"));
    hub->fnStageReset();
    // The restart runs after the next stage and the count is still 1, so only the next stage
    // writes this line.
    EXPECT_EQ(std::count(world.logLines().begin(), world.logLines().end(),
                         "### g_GAMEUI->getComeBackAquarium() = 3 ###"),
              1);
}

TEST_F(GameBaseDispatchTest, TheLightPuzzleIsNeverOnATutorialStageAndAnEarlierVisitLeavesOtherKindsAlone) {
    enter(eGAME_STATE_ALL_LIGHT);
    // The hub answers this without asking the light screen, whose tutorial list is empty.
    EXPECT_FALSE(hub->fnPuzzlePlayTutorial());
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    // The manager has to exist at this point, or the folding checks below would prove nothing
    // about a leftover one.
    ASSERT_NE(AllLightGameManager::_sm_SharedAlllightGameManager, nullptr);
    // Folding's restart rebuilds only the folding stage, although the light manager still exists.
    enter(eGAME_STATE_FOLDING);
    hub->fnStageReset();
    EXPECT_EQ(takeCalls(), Calls{"FoldingGamePlay::fnStateCreate(true)"});
    // The answer is not used; what counts is that folding alone was asked, and not the light
    // manager that still exists.
    hub->fnPuzzlePlayTutorial();
    EXPECT_EQ(takeCalls(), Calls{"FoldingGamePlay::fnIsTutorial()"});
}

}  // namespace
