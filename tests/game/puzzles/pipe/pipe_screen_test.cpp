// The Pipe screen: layout, pictures, taps and turns, undo, hints and their charge, the tutorial hand, restarts,
// refused stages and the rebuild during a clear.
#include <gtest/gtest.h>

#include <cmath>

#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "engine/action_interval.h"
#include "pipe_fixture.h"
#include "play/game_play_ui.h"

namespace {

using lumareef::Cell;
using pipetest::PipeTest;
namespace pipe = lumareef::pipe;

// One row: a source facing right, a straight standing up, a goal facing left.
const char* kOneTurn = "2,3,1,0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^1#0^0#0!2#0^2#0^2#0^2#0^1#0";
// 2 x 2: a source facing up at (0,0), a curve above it, a curve to its right, a goal facing down at (1,0).
const char* kTwoCurves = "2,2,2,0#0^1#0^3#0^3#0^1#0!0#1^4#0^1#0^0#0^0#0!1#1^4#0^2#0^0#0^0#0!1#0^2#0^3#0^3#0^1#0";
// One row: a source, a tile of two crossing straights and nothing after it, so it never clears.
const char* kTwinStraights = "2,3,1,0#0^1#0^0#0^0#0^1#0!1#0^3#3^0#1^1#2^0#0";

TEST_F(PipeTest, TheBoardStandsAtItsDesignPointAndTheTilesFillItCentred) {
    enter(6);  // 8 x 8
    ASSERT_NE(screen->game(), nullptr);
    const eng::Node* board = screen->boardNode();
    const float k = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    EXPECT_EQ(board->getContentSize(), eng::Size(710.f * k, 710.f * k));
    EXPECT_FLOAT_EQ(board->getScale(), 0.95f);
    const eng::Vec2 centre = puzzletest::designCentreOf(*board);
    EXPECT_NEAR(centre.x, 360.f, 0.01f);
    EXPECT_NEAR(centre.y, 700.f, 0.01f);
    ASSERT_EQ(screen->tiles().size(), 64u);
    const eng::Vec2 first = pipetest::tilePoint(*screen, {0, 0});
    const eng::Vec2 last = pipetest::tilePoint(*screen, {7, 7});
    EXPECT_NEAR((first.x + last.x) / 2.f, 360.f, 0.01f);
    EXPECT_NEAR((first.y + last.y) / 2.f, 700.f, 0.01f);
    // Row 0 at the bottom, column 0 on the left; the grid fills the board's scaled width.
    EXPECT_LT(first.x, last.x);
    EXPECT_LT(first.y, last.y);
    const tagPIPEGAMETILEINFO& corner = pictures({0, 0});
    ASSERT_NE(corner.m_pTile, nullptr);
    EXPECT_NEAR(corner.m_pTile->getContentSize().width * corner.m_fScale * 8.f, board->getContentSize().width * 0.95f, 0.01f);
    EXPECT_FALSE(corner.m_pTile->isVisible());
    EXPECT_EQ(corner.m_pTile->getLocalZOrder(), 3);
    ASSERT_NE(screen->background(), nullptr);
    EXPECT_TRUE(screen->background()->isVisible());
    EXPECT_FLOAT_EQ(screen->background()->getScale(),
                    (corner.m_pTile->getContentSize().width * corner.m_fScale * 8.f + 1.f) / screen->background()->getContentSize().width);
}

TEST_F(PipeTest, SourcesAndGoalsFaceTheirSidesAndPipesStartGreyAtTheirStartRotation) {
    useStages({kTwoCurves});
    enter(2);
    ASSERT_NE(screen->game(), nullptr);
    struct Case {
        Cell cell;
        float degrees;
    };
    const tagPIPEGAMETILEINFO& source = pictures({0, 0});
    const tagPIPEGAMETILEINFO& goal = pictures({1, 0});
    ASSERT_NE(source.m_pBulb, nullptr);
    EXPECT_EQ(source.m_pBulb->getRotation(), 270.f);  // facing up: three quarter turns
    EXPECT_EQ(source.m_pBulb->getLocalZOrder(), 4);
    EXPECT_EQ(source.m_pBulb->getChildrenCount(), 1u);  // its arrow
    ASSERT_NE(source.m_pLineOn[0], nullptr);            // the coloured stub
    EXPECT_EQ(source.m_pLineOn[0]->getLocalZOrder(), 9);
    ASSERT_NE(goal.m_pLineEnd, nullptr);
    EXPECT_EQ(goal.m_pLineEnd->getRotation(), 270.f);
    EXPECT_EQ(goal.m_pLineEnd->getLocalZOrder(), 5);
    ASSERT_NE(goal.m_pGoalGlow, nullptr);
    EXPECT_FALSE(goal.m_pGoalGlow->isVisible());
    EXPECT_EQ(goal.m_pLineOn[0], nullptr);  // not reached yet
    for (Cell c : {Cell{0, 1}, Cell{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.column));
        const tagPIPEGAMETILEINFO& curve = pictures(c);
        ASSERT_NE(curve.m_pLineOff[0], nullptr);
        EXPECT_TRUE(curve.m_pLineOff[0]->isVisible());
        EXPECT_EQ(curve.m_pLineOff[0]->getRotation(), 0.f);
        EXPECT_EQ(curve.m_pLineOff[0]->getLocalZOrder(), 9);
    }
    // The colour set: more colours than sources, each a picture number 1..10.
    EXPECT_GE(screen->colours().size(), 2u);
}

TEST_F(PipeTest, ATapTurnsAQuarterTurnInTheTurnTimeAndATapMidTurnIsIgnored) {
    useStages({kTwoCurves});
    enter(2);
    const int buttons = plays("sound/Button");
    tap({0, 1});
    EXPECT_EQ(rotate({0, 1}), 1);
    EXPECT_EQ(plays("sound/Button"), buttons + 1);
    tap({0, 1});  // mid-turn: nothing, not even the sound
    EXPECT_EQ(rotate({0, 1}), 1);
    EXPECT_EQ(plays("sound/Button"), buttons + 1);
    world.runFor(0.2);
    EXPECT_EQ(pictures({0, 1}).m_pLineOff[0]->getRotation(), 90.f);
    EXPECT_FALSE(game().turning());
    // Three more taps bring it round: 0.15 s each, the short way, so 270 goes on to 360.
    for (int i = 0; i < 3; ++i) turn({0, 1});
    EXPECT_EQ(rotate({0, 1}), 0);
    EXPECT_EQ(std::fmod(pictures({0, 1}).m_pLineOff[0]->getRotation(), 360.f), 0.f);
    // A tap on the source turns nothing but sounds and checks.
    tap({0, 0});
    EXPECT_EQ(plays("sound/Button"), buttons + 5);
    EXPECT_FALSE(game().turning());
    EXPECT_EQ(game().undoEntries().size(), 4u);
}

TEST_F(PipeTest, ReachingAGoalColoursThePipesAndTheGoalAndRingsOnceAndTheLastTurnWins) {
    useStages({kTwoCurves});
    enter(2);
    // Up and right: the flow reaches the right curve, which still turns it away.
    turn({0, 1});
    EXPECT_NE(pictures({0, 1}).m_pLineOn[0], nullptr);
    EXPECT_FALSE(pictures({0, 1}).m_pLineOff[0]->isVisible());
    EXPECT_TRUE(risingNotes().empty());
    turn({1, 1});
    turn({1, 1});
    EXPECT_TRUE(screen->complete());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(risingNotes().empty()) << "the solving check rings no note";
    ASSERT_NE(pictures({1, 0}).m_pLineOn[0], nullptr);
}

TEST_F(PipeTest, TheGoalNoteRingsOnEachCheckThatFirstReachesAGoalAndRisesOverTheBuild) {
    // Two sources, two goals, one straight each to turn.
    useStages({"2,3,2,0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^1#0^0#0!2#0^2#0^2#0^2#0^1#0!"
               "0#1^1#0^0#0^0#0^2#0!1#1^3#0^0#0^1#0^0#0!2#1^2#0^2#0^2#0^2#0"});
    enter(2);
    turn({1, 0});
    ASSERT_EQ(risingNotes().size(), 1u);
    EXPECT_NE(pictures({1, 0}).m_pLineOn[0], nullptr);
    turn({1, 0});  // cut off: the pipe goes grey, the goal keeps its stub
    EXPECT_EQ(pictures({1, 0}).m_pLineOn[0], nullptr);
    EXPECT_NE(pictures({2, 0}).m_pLineOn[0], nullptr);
    turn({1, 0});  // reached again: no note
    EXPECT_EQ(risingNotes().size(), 1u);
    turn({1, 1});
    EXPECT_TRUE(screen->complete());
    EXPECT_EQ(risingNotes().size(), 1u);
}

TEST_F(PipeTest, UndoTurnsBothLayersOfATileBackAndTheButtonGoesOffWithTheLastEntry) {
    useStages({kTwinStraights});
    enter(2);
    turn({1, 0});
    EXPECT_EQ(rotate({1, 0}, 0), 2);
    EXPECT_EQ(rotate({1, 0}, 1), 3);
    ASSERT_EQ(game().undoEntries().size(), 1u);
    screen->fnUndo();
    EXPECT_EQ(rotate({1, 0}, 0), 1);
    EXPECT_EQ(rotate({1, 0}, 1), 2);
    screen->fnUndo();  // mid-turn: ignored
    world.runFor(0.2);
    EXPECT_EQ(pictures({1, 0}).m_pLineOff[0]->getRotation(), 90.f);
    EXPECT_EQ(pictures({1, 0}).m_pLineOff[1]->getRotation(), 180.f);
    EXPECT_TRUE(game().undoEntries().empty());
}

TEST_F(PipeTest, AHintTurnsOneWrongTileLocksItAndChargesAndShortCoinsOrNothingToHintCostNothing) {
    useStages({kTwoCurves});
    enter(2);
    coins(150);
    turn({0, 1});  // right now: only the other curve is wrong
    screen->fnHint(100);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(reports("use_hint_100"), 1);
    EXPECT_EQ(rotate({1, 1}), 2);
    EXPECT_TRUE(rules({1, 1}).hint);
    screen->fnHint(100);  // while the hint turns
    EXPECT_EQ(coins(), 50);
    world.runFor(0.25);
    EXPECT_TRUE(screen->complete());
    EXPECT_NE(pictures({1, 1}).m_pHintMark[0], nullptr);  // shown once the check repainted the tile
    EXPECT_EQ(game().hintedCells(), (std::vector<Cell>{{1, 1}}));

    // Short coins: refused without a charge; a board with nothing to hint: free.
    useStages({kTwoCurves});
    build(2);
    coins(99);
    screen->fnHint(100);
    EXPECT_FALSE(game().hintRunning());
    EXPECT_EQ(coins(), 99);
    useStages({"2,3,1,0#0^1#0^0#0^0#0^1#0!1#0^5#0^0#0^1#0^0#0!2#0^2#0^2#0^2#0^1#0"});  // a lone cross
    build(2);
    coins(500);
    screen->fnHint(100);
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(reports("use_hint_100"), 1);
}

TEST_F(PipeTest, ARestartKeepsColoursAndHintedTilesLockedAndTheNextStageDrawsAnew) {
    enter(3);
    coins(1000);
    screen->fnHint(100);
    world.runFor(0.25);
    ASSERT_EQ(game().hintedCells().size(), 1u);
    const Cell hinted = game().hintedCells().front();
    const std::vector<int> colours = screen->colours();
    lumareef::kPipeKind.restart(*screen);
    EXPECT_EQ(screen->colours(), colours);
    EXPECT_TRUE(rules(hinted).hint);
    EXPECT_EQ(rotate(hinted), rules(hinted).layers[0].solution);
    EXPECT_NE(pictures(hinted).m_pHintMark[0], nullptr);
    const int turns = rotate(hinted);
    tap(hinted);
    EXPECT_EQ(rotate(hinted), turns);  // locked
    EXPECT_EQ(coins(), 900);           // shown again for nothing
    // The next stage forgets the hints and draws its colours again.
    build(3);
    EXPECT_TRUE(game().hintedCells().empty());
    EXPECT_FALSE(rules(hinted).hint);
}

TEST_F(PipeTest, OnTheTutorialStageOnlyTheIndicatedTileTurnsAndTheHandStandsOnIt) {
    enter(1);
    ASSERT_TRUE(screen->fnIsTutorial());
    ASSERT_NE(screen->tutorialHand(), nullptr);
    EXPECT_EQ(screen->tutorialHand()->getLocalZOrder(), 10000);
    EXPECT_EQ(screen->tutorialHand()->getAnchorPoint(), eng::Vec2(0.16875f, 0.74375f));
    const int indicated = game().tutorialTile();
    ASSERT_GE(indicated, 0);
    EXPECT_EQ(screen->tutorialHand()->getPosition(), screen->tiles()[size_t(indicated)].m_vPosition);
    EXPECT_GT(screen->tutorialHand()->getNumberOfRunningActions(), 0u);  // the two-frame tap
    // The hub refuses the hint on the tutorial stage.
    coins(1000);
    hub->fnHint();
    EXPECT_EQ(coins(), 1000);
    solveByTaps();
    EXPECT_TRUE(screen->complete());
    EXPECT_EQ(screen->tutorialHand(), nullptr);  // gone with the clear's start
}

TEST_F(PipeTest, MissingGarbledAndOffGridStagesBuildNoPlayableBoard) {
    struct Case {
        const char* row;
        const char* log;
    };
    const Case cases[] = {
        {"2,1e9,3,0#0^1#0^0#0^0#0^1#0", "### pipe stage 2 refused: a board of 1e+09 x 3 tiles ###"},
        {"2,inf,inf,0#0^1#0^0#0^0#0^1#0", "### pipe stage 2 refused: a board of inf x inf tiles ###"},
        {"2,51,2,0#0^1#0^0#0^0#0^1#0", "### pipe stage 2 refused: a board of 51 x 2 tiles ###"},
        {"3,3,1,0#0^1#0^0#0^0#0^1#0", "### nothing: stage 2 has no record ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        goThrough({eGAME_STATE_START});
        useStages({c.row});
        world.clearLog();
        enter(2);
        ASSERT_NE(screen, nullptr);
        if (c.row[0] == '2') {
            EXPECT_TRUE(world.logged(c.log));
        }
        EXPECT_EQ(screen->game(), nullptr);
        EXPECT_EQ(screen->stageInfo(), nullptr);
        EXPECT_TRUE(screen->tiles().empty());
        world.tap({360.f, 700.f});  // the board's middle
        world.step();
        screen->fnHint(0);
        screen->fnUndo();
        world.runFor(1.5);
        EXPECT_NE(hub->getGameState(), eGAME_STATE_PIPE);  // back towards the aquarium
        world.runFor(2.0);
    }
    // A tile off the grid ends the build there: no check, no clear even though the rest is solved.
    goThrough({eGAME_STATE_START});
    useStages({"2,3,1,0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^0#0^0#0!2#0^2#0^2#0^2#0^1#0!5#5^3#0^0#0^0#0^0#0"});
    enter(2);
    ASSERT_NE(screen->game(), nullptr);
    EXPECT_FALSE(game().builtWhole());
    EXPECT_FALSE(screen->complete());
}

TEST_F(PipeTest, AStageBuiltSolvedClearsAtOnceAndABoardWithoutSourcesHandsOverAfterTheFade) {
    struct Case {
        const char* row;
        double handOver;  // seconds from the build: 0.87 s of fade, the arrivals less 0.5 s, then 0.7 s
    };
    const Case cases[] = {
        {"2,3,1,0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^0#0^0#0!2#0^2#0^2#0^2#0^1#0", 0.87 + 0.7},
        {"2,2,1,0#0^3#0^0#0^1#0^0#0", 0.87 + 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        goThrough({eGAME_STATE_START});
        useStages({c.row});
        enter(2);
        ASSERT_NE(screen->game(), nullptr);
        EXPECT_TRUE(screen->complete());
        EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
        EXPECT_NEAR(runToHandOver(), c.handOver, 0.04);
    }
}

// A rebuild during the clear: the steps of the board before neither fill the new tiles nor hand the new board
// over, and the panel's buttons wait from the clear's first step on.
TEST_F(PipeTest, ARebuildDuringTheClearCancelsItsStepsAndTheButtonsWaitFromTheFirstStep) {
    useStages({kOneTurn});
    enter(2);
    turn({1, 0});
    ASSERT_TRUE(screen->complete());
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    world.runFor(0.3);
    screen->fnStageCreate(true);
    ASSERT_FALSE(screen->complete());
    world.runFor(3.0);
    EXPECT_FALSE(handedOver());
    for (const tagPIPEGAMETILEINFO& t : screen->tiles())
        for (const eng::ProgressTimer* fill : t.m_pFill) EXPECT_EQ(fill, nullptr);
    EXPECT_FALSE(screen->complete());
    // The new board plays on and clears by itself.
    turn({1, 0});
    EXPECT_TRUE(screen->complete());
}

// The panel's restart and hint during the fade: neither acts, and the clear goes on to its hand-over.
TEST_F(PipeTest, DuringTheClearThePanelsRestartAndHintWaitForTheResultPanel) {
    useStages({kOneTurn});
    enter(2);
    coins(500);
    turn({1, 0});
    ASSERT_TRUE(screen->complete());
    GamePlayUI* ui = panel();
    ASSERT_NE(ui, nullptr);
    ui->CBResetBtn(ui->getResetBtn(), eng::ui::Widget::TouchEventType::ENDED);
    ui->CBHintBtn(ui->getHintBtn(), eng::ui::Widget::TouchEventType::ENDED);
    const std::vector<Change> before = changes;
    EXPECT_GT(runToHandOver(), 1.0);
    EXPECT_TRUE(handedOver());
    EXPECT_EQ(changes, before) << "no curtain of a restart";
    EXPECT_EQ(coins(), 500);
}

}  // namespace
