// The Bridge screen: board layout, line pieces, labels, undo, hints, restart, tutorial and refused stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_math.h"
#include "bridge_screen_fixture.h"
#include "engine/label.h"
#include "game/core/game_base_fixture.h"

namespace {

using bridgescreen::BridgeTest;
using bridgescreen::fixtureRow;
using lumareef::Cell;
using Cells = std::vector<Cell>;

const Cells kRow = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}};     // colour 1, over the bridge
const Cells kColumn = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};  // colour 2, under it

TEST_F(BridgeTest, TheBoardShows680DesignUnitsWideWithGridLinesOnlyUpToStage10) {
    struct Case {
        int stage;
        int side;
        size_t gridLines;
    };
    const std::string eight = ",8,18!45,16!17!18!19!20!28#1!2!10!18!26!34#43!44!45!46!47#36!37!45!53!61#0!8#56!57!49";
    useStages({fixtureRow(2), "5" + eight, "10" + eight, "11" + eight});
    const Case cases[] = {{2, 5, 12u}, {5, 8, 18u}, {10, 8, 18u}, {11, 8, 0u}};
    const float s = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        goThrough({eGAME_STATE_START});
        ASSERT_NE(enter(c.stage), nullptr);
        ASSERT_NE(screen->game(), nullptr);
        eng::Node* board = screen->boardNode();
        EXPECT_FLOAT_EQ(board->getScale(), s * 680.f / (136.f * float(c.side)));
        EXPECT_EQ(board->getContentSize().width, 136.f * float(c.side));
        EXPECT_EQ(screen->gridLines().size(), c.gridLines);
        // Cells row by row from the bottom, 136 apart, all on the board at z-order 10.
        ASSERT_EQ(screen->tiles().size(), size_t(c.side * c.side));
        const tagBRIDGETILEINFO& last = screen->tiles().back();
        EXPECT_EQ(last.m_vPosition, eng::Vec2(68.f + 136.f * float(c.side - 1), 68.f + 136.f * float(c.side - 1)));
        EXPECT_EQ(last.m_pTile->getLocalZOrder(), 10);
        // The backdrop stays at design size, at the board's centre.
        EXPECT_FLOAT_EQ(screen->backdrop()->getScale() * board->getScale(), 1.f);
        EXPECT_EQ(screen->backdrop()->getPosition(), eng::Vec2(68.f * float(c.side), 68.f * float(c.side)));
        hub->fnChangeState(eGAME_STATE_START);
        GameData::getShareGameData()->fnBridgeDataDestroy();
    }
}

TEST_F(BridgeTest, BridgesBulbsAndDotsStandWhereTheStageSaysAndLabelsShowOnlyInColourBlindMode) {
    useStages({fixtureRow(2)});
    enter(2);
    EXPECT_NE(pics({2, 2}).m_pBridge, nullptr);
    EXPECT_EQ(pics({2, 2}).m_pCenterDot, nullptr);  // bridges get no dot
    for (Cell bulb : {Cell{0, 2}, Cell{4, 2}, Cell{2, 0}, Cell{2, 4}, Cell{0, 0}, Cell{1, 0}}) {
        ASSERT_NE(pics(bulb).m_pBulb, nullptr);
        EXPECT_FALSE(pics(bulb).m_pBulbOn->isVisible());
        EXPECT_FALSE(pics(bulb).m_pHintIcon->isVisible());
    }
    for (Cell inner : {Cell{1, 2}, Cell{3, 2}, Cell{2, 1}, Cell{2, 3}}) {
        ASSERT_NE(pics(inner).m_pCenterDot, nullptr);
        EXPECT_TRUE(pics(inner).m_pCenterDot->isVisible());
        EXPECT_FLOAT_EQ(pics(inner).m_pCenterDot->getBoundingBox().size.width, 18.f);
    }
    EXPECT_EQ(pics({4, 4}).m_pCenterDot, nullptr);
    ASSERT_EQ(screen->colourLabels().size(), 6u);
    for (eng::Label* label : screen->colourLabels()) EXPECT_FALSE(label->isVisible());

    // Turned bulbs keep their numbers upright once the setting is on.
    draw(kRow);
    ASSERT_EQ(pics({0, 2}).m_pBulb->getRotation(), 270.f);
    GameUserData::getShareGameUserData()->setColorBlindness(true);
    hub->fnColorBlindnessChangeGame();
    for (eng::Label* label : screen->colourLabels()) {
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getRotation(), -label->getParent()->getRotation());
    }
    EXPECT_EQ(pics({0, 2}).m_pBulb->getChildren().size(), 3u);  // label, lit bulb and hint icon
}

TEST_F(BridgeTest, PiecesFollowTheStepsTheJoinsTheCornersAndTheBridgeLayers) {
    useStages({fixtureRow(2)});
    enter(2);
    // Colour 3: one step right between neighbouring bulbs, 26 long, starting 30 inside the first cell.
    draw({{0, 0}, {1, 0}});
    const eng::Sprite* join = pics({0, 0}).m_pLine[0];
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->getRotation(), 270.f);
    EXPECT_EQ(join->getPosition(), eng::Vec2(136.f - 30.f, 68.f));
    EXPECT_FLOAT_EQ(join->getBoundingBox().size.width, 26.f);  // turned a quarter: the length lies along x
    EXPECT_FLOAT_EQ(join->getBoundingBox().size.height, 48.f);
    EXPECT_EQ(pics({0, 0}).m_pBulb->getRotation(), 270.f);
    EXPECT_EQ(pics({1, 0}).m_pBulb->getRotation(), 90.f);
    EXPECT_TRUE(pics({0, 0}).m_pBulbOn->isVisible());
    EXPECT_TRUE(pics({1, 0}).m_pBulbOn->isVisible());

    // The horizontal line over the bridge, the vertical one under it.
    draw(kRow);
    draw(kColumn);
    const tagBRIDGETILEINFO& bridge = pics({2, 2});
    ASSERT_NE(bridge.m_pCrossLine[1], nullptr);
    ASSERT_NE(bridge.m_pCrossLine[0], nullptr);
    EXPECT_EQ(bridge.m_pCrossLine[1]->getLocalZOrder(), 1);
    EXPECT_EQ(bridge.m_pBridge->getLocalZOrder(), 0);
    EXPECT_EQ(bridge.m_pCrossLine[0]->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(bridge.m_pCrossLine[0]->getBoundingBox().size.height, 136.f);
    EXPECT_FLOAT_EQ(bridge.m_pCrossLine[0]->getBoundingBox().size.width, 48.f);
    // Out of the bridge both ways: a horizontal segment in slot 1, a vertical one in slot 0, each 68 long.
    ASSERT_NE(bridge.m_pLine[1], nullptr);
    ASSERT_NE(bridge.m_pLine[0], nullptr);
    EXPECT_EQ(bridge.m_pLine[1]->getRotation(), 270.f);
    EXPECT_EQ(bridge.m_pLine[0]->getRotation(), 180.f);
    EXPECT_EQ(bridge.m_pLine[0]->getPosition(), eng::Vec2(2 * 136.f + 68.f, 3 * 136.f));

    // An L of three cells: one corner, on its middle cell, gone once the line is cut before it.
    useStages({"2,5,-1,0!1!6!11#4!9"});
    hub->fnChangeState(eGAME_STATE_START);
    enter(2);
    down({0, 0});
    move({1, 0});
    move({1, 1});
    ASSERT_NE(pics({1, 0}).m_pQuarterCircle, nullptr);
    EXPECT_EQ(pics({1, 0}).m_pQuarterCircle->getRotation(), 270.f);  // in right, out up
    EXPECT_EQ(pics({1, 1}).m_pQuarterCircle, nullptr);
    ASSERT_NE(pics({1, 1}).m_pLineEnd, nullptr);  // the open end's cap, turned up
    EXPECT_EQ(pics({1, 1}).m_pLineEnd->getRotation(), 270.f);
    EXPECT_FALSE(pics({1, 1}).m_pCenterDot->isVisible());
    up({1, 1});
    EXPECT_EQ(pics({1, 1}).m_pLineEnd->getScale(), 1.2f);  // the lift's round cap
    down({1, 0});  // resumed there: the rest is cut
    EXPECT_EQ(pics({1, 0}).m_pQuarterCircle, nullptr);
    EXPECT_TRUE(pics({1, 1}).m_pCenterDot->isVisible());
    EXPECT_EQ(pics({1, 1}).m_pLineEnd, nullptr);
    up({1, 0});
}

TEST_F(BridgeTest, TheMarkerTakesTheLineColourAndAFreeCellDrawsNothing) {
    useStages({fixtureRow(2)});
    enter(2);
    ASSERT_NE(screen->touchCircle(), nullptr);
    EXPECT_EQ(screen->touchCircle()->getLocalZOrder(), 100);
    EXPECT_FALSE(screen->touchCircle()->isVisible());
    down({0, 2});
    EXPECT_TRUE(screen->touchCircle()->isVisible());
    EXPECT_EQ(screen->touchCircle()->getColor(), GameData::getShareGameData()->fnGetBridgeColorForIndex(0));
    EXPECT_EQ(screen->touchCircle()->getOpacity(), 100);
    EXPECT_EQ(screen->touchCircle()->getScale(), 1.5f);
    // The other bulb of the colour pulses while the line is held.
    EXPECT_GT(pics({4, 2}).m_pBulb->getNumberOfRunningActions(), 0u);
    up({0, 2});
    EXPECT_FALSE(screen->touchCircle()->isVisible());
    EXPECT_EQ(pics({4, 2}).m_pBulb->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pics({4, 2}).m_pBulb->getScale(), 1.f);
    down({4, 4});
    EXPECT_FALSE(screen->touchCircle()->isVisible());
    move({4, 3});
    up({4, 3});
    EXPECT_TRUE(lineCells(0).empty());
    EXPECT_EQ(pics({4, 3}).m_pLine[0], nullptr);
}

TEST_F(BridgeTest, UndoBringsBackTheBoardOfTheLastTouchAndATapThatChangedALineStaysUndoable) {
    useStages({fixtureRow(2)});
    enter(2);
    // The first line of a stage cannot be undone; a tap on its open end changes nothing, and its snapshot is
    // dropped again: with the list empty the button goes off.
    draw({{0, 2}, {1, 2}});
    EXPECT_FALSE(undoOn());
    tap({1, 2});
    EXPECT_FALSE(undoOn());
    EXPECT_TRUE(game().snapshots().empty());
    EXPECT_EQ(lineCells(1), (Cells{{0, 2}, {1, 2}}));

    draw({{0, 0}, {1, 0}});
    EXPECT_TRUE(undoOn());
    // A tap on a bulb erases its line: that touch is undoable too.
    tap({0, 0});
    EXPECT_LT(lineCells(3).size(), 2u);
    EXPECT_TRUE(undoOn());
    screen->fnUndo();
    EXPECT_EQ(lineCells(3), (Cells{{0, 0}, {1, 0}}));
    EXPECT_TRUE(pics({0, 0}).m_pBulbOn->isVisible());
    EXPECT_TRUE(undoOn());
    // Back to the board before the second line: only the first, and the button off.
    screen->fnUndo();
    EXPECT_TRUE(lineCells(3).empty());
    EXPECT_EQ(lineCells(1), (Cells{{0, 2}, {1, 2}}));
    EXPECT_EQ(pics({0, 0}).m_pLine[0], nullptr);
    EXPECT_FALSE(pics({0, 0}).m_pBulbOn->isVisible());
    EXPECT_FALSE(undoOn());
    // With nothing left an undo erases every unlocked line.
    screen->fnUndo();
    EXPECT_LT(lineCells(1).size(), 2u);
    EXPECT_TRUE(pics({1, 2}).m_pCenterDot->isVisible());
}

TEST_F(BridgeTest, AHintDrawsAndLocksOneUnfinishedLineForItsPriceAndIsRefusedWhenCoinsAreShort) {
    useStages({fixtureRow(2)});
    enter(2);
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(50);
    hub->fnHint();
    EXPECT_EQ(coins(), 50);
    EXPECT_TRUE(game().records().empty());

    draw({{0, 0}, {1, 0}});
    draw(kRow);
    ASSERT_TRUE(undoOn());
    user->setCoinCount(150);
    const size_t from = hubtest::hostCallCount();
    hub->fnHint();  // only colour 2 is left
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(reports("use_hint_100", from), 1);
    EXPECT_EQ(lineCells(2), kColumn);
    EXPECT_FALSE(undoOn());
    EXPECT_TRUE(game().snapshots().empty());
    for (Cell bulb : {kColumn.front(), kColumn.back()}) {
        EXPECT_TRUE(pics(bulb).m_pHintIcon->isVisible());
        EXPECT_EQ(pics(bulb).m_pHintIcon->getRotation(), -pics(bulb).m_pBulb->getRotation());
        EXPECT_EQ(pics(bulb).m_pBulb->getChildren().size(), 2u);  // the label is gone
    }
    EXPECT_EQ(screen->colourLabels().size(), 4u);
    // The hint joined the last pair: the stage clears once.
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_EQ(screen->clearState(), 1);
}

TEST_F(BridgeTest, OnceClearedNeitherHintNorUndoChangesTheBoardOrTakesCoins) {
    // Colour 1 joined the long way round: its solution cell (1, 0) stays free, so a hint would still pick it.
    useStages({"2,5,-1,0!1!2#10!11!12"});
    enter(2);
    const Cells detour = {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}};
    draw(detour);
    draw({{0, 2}, {1, 2}, {2, 2}});
    ASSERT_EQ(screen->clearState(), 1);
    ASSERT_EQ(game().hintCandidates(), (std::vector<int>{1}));
    ASSERT_TRUE(undoOn());  // the panel still takes presses until the hand-over
    GameUserData::getShareGameUserData()->setCoinCount(500);
    const size_t from = hubtest::hostCallCount();
    hub->fnHint();
    hub->fnUndo();
    world.runFor(0.5);
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(reports("use_hint_100", from), 0);
    EXPECT_EQ(lineCells(1), detour);
    EXPECT_EQ(lineCells(2), (Cells{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_TRUE(game().hintedColours().empty());
    EXPECT_EQ(plays("sound/Win"), 1);
}

TEST_F(BridgeTest, ARestartKeepsTheHintedLinesLockedAndDropsTheDrawnOnes) {
    useStages({"2,5,-1,0!1!2#5!6!7#10!11!12#15!16!17"});
    enter(2);
    GameUserData::getShareGameUserData()->setCoinCount(1000);
    draw({{0, 0}, {1, 0}, {2, 0}});
    hub->fnHint();
    hub->fnHint();
    ASSERT_EQ(coins(), 800);
    const std::vector<int> hinted = game().hintedColours();
    ASSERT_EQ(hinted.size(), 2u);
    hub->fnStageReset();
    EXPECT_EQ(game().hintedColours(), hinted);
    for (int colour : hinted) {
        EXPECT_EQ(lineCells(colour), solution(colour));
        const Cell bulb = solution(colour).front();
        EXPECT_TRUE(pics(bulb).m_pHintIcon->isVisible());
        tap(bulb);  // locked
        EXPECT_EQ(lineCells(colour), solution(colour));
    }
    EXPECT_EQ(coins(), 800);
    EXPECT_EQ(game().records().size(), 2u);
}

TEST_F(BridgeTest, JoinsRingTheRisingNotePitchedByTheLineRecordsJoinedOrNot) {
    useStages({"2,5,-1,0!1#5!6#10!11"});
    enter(2);
    draw({{0, 2}, {0, 3}});  // colour 3 begun, not joined: no note, but a record
    EXPECT_TRUE(risingNotes().empty());
    draw({{0, 0}, {1, 0}});
    draw({{0, 1}, {1, 1}});
    // Pitch indices 2 and 3 at the host's pitch player.
    EXPECT_EQ(risingNotes(),
              (std::vector<puzzletest::RisingNote>{{"sound/foward.ogg", "1.120000"}, {"sound/foward.ogg", "1.260000"}}));
    // A replayed line rings nothing: an undo redraws colour 1 and 3 silently.
    screen->fnUndo();
    EXPECT_EQ(risingNotes().size(), 2u);
    EXPECT_EQ(lineCells(1), (Cells{{0, 0}, {1, 0}}));
}

TEST_F(BridgeTest, TheTutorialHandWalksColourOneInHalfSecondStepsAndOnlyItsCellsTakeTouches) {
    enter(1);
    ASSERT_TRUE(screen->fnIsTutorial());
    ASSERT_NE(screen->tutorialHand(), nullptr);
    EXPECT_EQ(screen->tutorialHand()->getLocalZOrder(), 1000);
    const Cells one = solution(1);
    const Cells two = solution(2);
    const auto at = [&](Cell c) { return pics(c).m_vPosition; };
    EXPECT_EQ(screen->tutorialHand()->getPosition(), at(one[0]));
    world.runFor(0.51);
    EXPECT_NEAR(screen->tutorialHand()->getPosition().x, at(one[1]).x, 12.f);
    EXPECT_NEAR(screen->tutorialHand()->getPosition().y, at(one[1]).y, 12.f);
    // A hint is refused on the tutorial stage, and colour 2 takes no touch yet.
    hub->fnHint();
    EXPECT_TRUE(game().records().empty());
    draw(two);
    EXPECT_TRUE(lineCells(2).empty());
    EXPECT_FALSE(screen->touchCircle()->isVisible());

    draw(one);
    EXPECT_EQ(lineCells(1), one);
    EXPECT_NEAR(screen->tutorialHand()->getPosition().x, at(two[0]).x, 12.f);
    EXPECT_NEAR(screen->tutorialHand()->getPosition().y, at(two[0]).y, 12.f);
    world.runFor(0.5);
    EXPECT_NEAR(screen->tutorialHand()->getPosition().y, at(two[1]).y, 12.f);
    draw(two);
    EXPECT_EQ(screen->clearState(), 1);
    EXPECT_EQ(screen->tutorialHand(), nullptr);
}

TEST_F(BridgeTest, AStageTooLargeOrMissingLeavesTheBoardEmptyWithoutACrash) {
    struct Case {
        const char* name;
        std::string row;
        const char* logged;
    };
    const Case cases[] = {
        {"size 51", "2,51,-1,0!1", "### Bridge stage 2: size 51 outside 1..50, board left empty ###"},
        {"size 0", "2,0,-1,0!1", nullptr},
        {"no such stage", "3,5,-1,0!1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough({eGAME_STATE_START});
        useStages({c.row});
        enterStage(2);
        BridgeGamePlay* s = hub->getBridgeGamePlay();
        if (s != nullptr) {
            EXPECT_EQ(s->game(), nullptr);
            EXPECT_TRUE(s->tiles().empty());
        }
        if (c.logged != nullptr) {
            EXPECT_TRUE(world.logged(c.logged));
        }
        hub->fnChangeState(eGAME_STATE_START);
        GameData::getShareGameData()->fnBridgeDataDestroy();
    }
    // Points off the board find no cell and are skipped: a bridge at cell 30 of 25, a line ending at cell 99.
    useStages({"2,5,30,0!1#3!99"});
    ASSERT_NE(enter(2), nullptr);
    ASSERT_NE(screen->game(), nullptr);
    EXPECT_EQ(screen->tiles().size(), 25u);
    EXPECT_NE(pics({3, 0}).m_pBulb, nullptr);
    GameUserData::getShareGameUserData()->setCoinCount(500);
    draw({{0, 0}, {1, 0}});
    hub->fnHint();  // colour 2 cannot be drawn to its missing end: nothing is drawn, nothing paid
    EXPECT_EQ(coins(), 500);
    EXPECT_TRUE(game().hintedColours().empty());
    draw({{3, 0}, {4, 0}});
    EXPECT_EQ(screen->clearState(), 0);
    hub->fnChangeState(eGAME_STATE_START);
    GameData::getShareGameData()->fnBridgeDataDestroy();

    // A stage without bridges ("-1") builds and routes.
    useStages({"2,5,-1,0!1!2!3!4"});
    ASSERT_NE(enter(2), nullptr);
    ASSERT_NE(screen->game(), nullptr);
    down({0, 0});
    move({3, 0});  // a jump over free cells is routed
    EXPECT_EQ(lineCells(1), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    up({3, 0});
}

}  // namespace
