// The Hue screen on stage rows of its own: the gradient as built, lock patterns, and bad data (a missing stage,
// a board without tiles, missing pictures) giving an empty or partial board that never clears.
#include <gtest/gtest.h>

#include <filesystem>

#include "hue_fixture.h"
#include "play/game_result.h"

namespace {

using huetest::HueTest;
namespace hue = lumareef::hue;

std::vector<int> spriteReds(const HueGamePlay& screen, int row) {
    std::vector<int> out;
    const hue::Grid& grid = screen.getGrid();
    for (int x = 0; x < grid.size.columns; ++x)
        out.push_back(screen.getTiles()[size_t(grid.indexOf({x, row}))].m_pTile->getColor().r);
    return out;
}

// Nothing a player does on the screen starts a clear or charges a coin.
void expectInert(testkit::World& world, HueGamePlay& screen, bool hint) {
    world.drag({200.f, 600.f}, {500.f, 700.f}, 4);
    world.tap({360.f, 700.f});
    if (hint) screen.fnHint(100);
    world.runFor(6);
    world.drag({200.f, 600.f}, {500.f, 700.f}, 4);
    world.runFor(2);
    EXPECT_EQ(screen.getClearState(), 0u);
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_EQ(flowtest::soundPlays(world, "sound/Win"), 0);
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), 1000);
}

TEST_F(HueTest, TheStageRowsCornersBuildItsGradientWithTheWidthAsDivisor) {
    useStages({"9,5,2,0,0#0#0,255#0#0,0#0#0,255#0#0", "10,1,3,0,0#0#0,0#0#0,255#0#0,90#0#0"}, {});
    enter(9);
    ASSERT_EQ(screen->getTiles().size(), 10u);
    EXPECT_EQ(spriteReds(*screen, 0), (std::vector<int>{0, 51, 102, 153, 255}));
    EXPECT_EQ(spriteReds(*screen, 1), (std::vector<int>{0, 51, 102, 153, 255}));
    EXPECT_FLOAT_EQ(tile(0).m_CellSize.width, 678.f / 5);
    EXPECT_FLOAT_EQ(tile(0).m_CellSize.height, 816.f / 2);
    EXPECT_EQ(tile(7).m_Centre, eng::Vec2(678.f / 5 * 2.5f, 816.f / 2 * 1.5f));
    for (const tagHUETILEINFO& t : screen->getTiles()) EXPECT_EQ(t.m_pLockDot, nullptr);  // no pattern 0

    // One tile wide: the column runs from colour 1 (which replaced colour 0) to colour 3.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    enter(10);
    ASSERT_EQ(screen->getTiles().size(), 3u);
    EXPECT_EQ(tile(0).m_pTile->getColor().r, 0);
    EXPECT_EQ(tile(1).m_pTile->getColor().r, 30);
    EXPECT_EQ(tile(2).m_pTile->getColor().r, 90);
}

TEST_F(HueTest, LockCellsOffTheBoardAndAPatternThatDoesNotExistAddNoDot) {
    useStages({"2,4,4,1,0#0#0,255#0#0,0#0#255,255#0#255", "3,4,4,7,0#0#0,255#0#0,0#0#255,255#0#255"},
              {"1,4,4,0#3#16#99"});
    enter(2);
    std::vector<int> dotted;
    for (size_t i = 0; i < screen->getTiles().size(); ++i)
        if (tile(int(i)).m_pLockDot != nullptr) dotted.push_back(int(i));
    EXPECT_EQ(dotted, (std::vector<int>{0, 3}));
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    enter(3);
    ASSERT_EQ(screen->getTiles().size(), 16u);
    EXPECT_EQ(hue::freeTiles(grid()).size(), 16u);
}

TEST_F(HueTest, AMissingStageLeavesAnEmptyBoardThatNeverClearsAndLeadsBackToTheAquarium) {
    enter(6);  // the sample pack has five
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getTiles().empty());
    EXPECT_FALSE(screen->fnIsTutorial());
    EXPECT_EQ(screen->getCurrentStage(), 6);
    EXPECT_TRUE(world.logged("### no stage 6 of HueGamePlay: back to the aquarium ###"));
    expectInert(world, *screen, true);
}

TEST_F(HueTest, ANextStageThatIsMissingAfterAClearLeavesNothingToCountOrPay) {
    useStages({"1,4,1,1,0#0#0,200#0#0,0#0#0,200#0#0"}, {"1,4,1,0#3"});
    enter(1);
    untilPlayable();
    screen->fnHint(0);  // nothing to repair on the solved board: the clear
    ASSERT_EQ(screen->getClearState(), 1u);
    world.runFor(3);
    ASSERT_TRUE(ui()->getGameResult()->isVisible());
    const int wins = flowtest::soundPlays(world, "sound/Win");

    // The result panel's next stage (it has counted stage 1): stage 2 has no record, and the panel of stage 1 still
    // exists.
    ASSERT_EQ(user()->fnGetGameClearCount(eGAME_NAME_HUE), 1);
    ui()->setResultAction(false);
    ui()->fnGameResultUIView(false);
    world.clearLog();
    screen->fnStageCreate(false);
    EXPECT_TRUE(screen->getTiles().empty());
    EXPECT_EQ(screen->getClearState(), 0u);
    EXPECT_TRUE(world.logged("### no stage 2 of HueGamePlay: back to the aquarium ###"));
    world.touchDown({360.f, 700.f});
    world.touchUp({360.f, 700.f});
    screen->fnHint(100);
    world.runFor(2.5);
    EXPECT_FALSE(ui()->getResultAction());
    // The curtain back to the aquarium has taken the result panel down, unshown.
    EXPECT_TRUE(ui()->getGameResult() == nullptr || !ui()->getGameResult()->isVisible());
    EXPECT_EQ(flowtest::soundPlays(world, "sound/Win"), wins);
    EXPECT_EQ(user()->getCoinCount(), 1000);
}

TEST_F(HueTest, ARecordWithASideBelowOneIsAMissingStageNamedInTheLog) {
    struct Case {
        const char* name;
        const char* row;
        const char* line;
    };
    const Case cases[] = {
        {"no columns", "1,0,4,1,0#0#0,0#0#0,0#0#0,0#0#0", "### hue stage 1 lays out no board: 0 x 4 tiles ###"},
        {"under one row", "1,3,0.5,1,0#0#0,0#0#0,0#0#0,0#0#0", "### hue stage 1 lays out no board: 3 x 0.5 tiles ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useStages({c.row}, {"1,4,4,0"});
        enter(1);
        EXPECT_TRUE(screen->getTiles().empty());
        EXPECT_FALSE(screen->fnIsTutorial());
        EXPECT_TRUE(world.logged(c.line));
        EXPECT_TRUE(world.logged("### no stage 1 of HueGamePlay: back to the aquarium ###"));
        expectInert(world, *screen, true);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        world.clearLog();
    }
}

TEST_F(HueTest, MissingPicturesLeaveAPartialBoardThatPlaysOnWithoutACrash) {
    std::filesystem::remove(world.contentRoot() / "img/game/hue/hue_tile.png");
    std::filesystem::remove(world.contentRoot() / "img/game/hue/hue_dot_black.png");
    std::filesystem::remove(world.contentRoot() / "img/game/hue/hue_tuto_hand0002.png");
    enter(1);
    ASSERT_EQ(screen->getTiles().size(), 16u);
    EXPECT_EQ(tile(1).m_pTile, nullptr);
    EXPECT_EQ(tile(0).m_pLockDot, nullptr);
    EXPECT_NE(tile(0).m_pGlow, nullptr);
    EXPECT_TRUE(grid().tiles[0].locked);  // still fixed without its dot
    untilPlayable();
    EXPECT_EQ(screen->getTutorialHand(), nullptr);
    expectInert(world, *screen, false);
}

}  // namespace
