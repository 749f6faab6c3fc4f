// FoldingGamePlay on stage data it cannot use: a missing stage, a record without board cells, start cells off
// the board, missing pictures and model. Nothing crashes, nothing is cleared or paid.
#include <gtest/gtest.h>

#include "core/game_base.h"
#include "data/game_data.h"
#include "folding_fixture.h"

namespace {

using foldtest::FoldingTest;
using lumareef::Cell;
namespace fold = lumareef::folding;

TEST_F(FoldingTest, AMissingStageLeavesAnInertEmptyBoardAndLeadsHome) {
    enter(10);  // the pack holds nine
    EXPECT_TRUE(world.logged("### no stage 10 of FoldingGamePlay: back to the aquarium ###"));
    ASSERT_NE(screen, nullptr);  // under the curtain for a while
    EXPECT_TRUE(screen->getTiles().empty());
    EXPECT_FALSE(screen->fnCompleteCheck());
    EXPECT_FALSE(screen->fnIsTutorial());
    world.tap({360.f, 692.f});
    screen->fnHint(0);
    world.step(4);
    EXPECT_FALSE(screen->getClearStarted());
    world.runFor(3.0);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(hub->getFoldingGamePlay(), nullptr);
    EXPECT_EQ(plays("sound/Win"), 0);
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());
}

TEST_F(FoldingTest, ANextStageThatIsMissingCountsNoSecondClear) {
    enter(9);
    GameUserData::getShareGameUserData()->setCoinCount(500);
    screen->fnHint(100);
    screen->fnHint(100);  // the board is full
    world.runFor(3.0);
    ASSERT_TRUE(resultShown());

    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_FOLDING);
    screen->fnStateCreate(false);  // stage 10: none
    GameUIMgr::getShareGameUIMgr()->setResultAction(false);
    world.tap({360.f, 692.f});
    world.step(4);
    EXPECT_TRUE(screen->getTiles().empty());
    EXPECT_FALSE(screen->getClearStarted());
    world.runFor(3.0);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());
}

TEST_F(FoldingTest, ARecordWithoutBoardCellsBuildsNothing) {
    useStages({"1,2,2,-1,2$2#3$0#1"});
    GameUserData::getShareGameUserData()->setAquariumTheme(eAQUARIUM_THEME_05);  // a theme without a curtain
    enter(1);
    EXPECT_TRUE(world.logged("### Folding stage 1 cannot be laid out: no board cells ###"));
    EXPECT_TRUE(world.logged("### no stage 1 of FoldingGamePlay: back to the aquarium ###"));
    // Without a theme to curtain with, the way home is taken at the next frame.
    world.step();
    EXPECT_EQ(hub->getFoldingGamePlay(), nullptr);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
    EXPECT_EQ(plays("sound/Win"), 0);
}

TEST_F(FoldingTest, StartCellsOffTheBoardAreLeftOut) {
    // Block A starts on (2, 0), which is no board cell; B starts on (0, 0) and fills the board.
    useStages({"1,9,9,0#0#0", "2,3,1,0#1,2$1$2!0$2$0#1"});
    enter(2);
    ASSERT_EQ(screen->getTiles().size(), 2u);
    EXPECT_EQ(screen->getGrid().colourAt({0, 0}) > 0, true);
    EXPECT_EQ(screen->getTiles()[1].m_pBox, nullptr);
    swipe({0, 0}, fold::Fold::Right);
    world.runFor(0.5);
    EXPECT_TRUE(screen->getClearStarted());
}

TEST_F(FoldingTest, MissingPicturesAndModelLeaveTheirSpritesOut) {
    useStages({"1,9,9,0", "2,4,1,0#1#2#3,0$2#2$0#1#2#3"});
    removeContent();
    enter(2);
    ASSERT_EQ(screen->getTiles().size(), 4u);
    for (const tagFOLDINGTILEINFO& tile : screen->getTiles()) {
        EXPECT_EQ(tile.m_pBackground, nullptr);
        EXPECT_EQ(tile.m_pBox, nullptr);
    }
    // The cells still take touches: a tile is its cell's square.
    swipe({0, 0}, fold::Fold::Right);
    EXPECT_NE(screen->getColors()[0].m_pFoldNode, nullptr);
    EXPECT_TRUE(screen->getColors()[0].m_pFoldNode->getChildren().empty());
    world.runFor(0.5);
    swipe({0, 0}, fold::Fold::Right);
    world.runFor(0.5);
    EXPECT_TRUE(screen->getClearStarted());
    world.runFor(6.0);
    EXPECT_TRUE(resultShown());
}

}  // namespace

namespace {

TEST_F(FoldingTest, TheTutorialGoesOnWithoutItsHandPicture) {
    useStages({"1,2,2,0#1#2#3,2$2#3$0#1#2#3"});
    removeContent();
    enter(1);
    ASSERT_TRUE(screen->fnIsTutorial());
    EXPECT_EQ(screen->getTutorialHand(), nullptr);
    swipe({0, 1}, fold::Fold::Right);
    world.runFor(0.5);
    EXPECT_EQ(screen->getTutorialStep(), 2);
    swipe({1, 1}, fold::Fold::Down);
    world.runFor(0.5);
    EXPECT_TRUE(screen->getClearStarted());
}

}  // namespace
