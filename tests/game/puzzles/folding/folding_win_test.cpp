// Every sample Folding stage is won by swipes through the screen's touch handlers, and the sample stages' fold
// lists.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "data/game_data.h"
#include "folding_fixture.h"

namespace {

using foldtest::FoldingTest;
using lumareef::Cell;
namespace fold = lumareef::folding;

constexpr int kSampleStages = 9;

constexpr fold::Fold L = fold::Fold::Left, R = fold::Fold::Right, D = fold::Fold::Down, U = fold::Fold::Up;

// A swipe on a cell of a block, its way.
struct Swipe {
    Cell cell;
    fold::Fold direction;
};

// Every sample stage with swipes that win it: the stored folds block by block in record order, and on the one
// stage they leave open (7), the fewest folds that fill what is left.
struct SampleWin {
    int stage;
    std::vector<Swipe> swipes;
    friend void PrintTo(const SampleWin& win, std::ostream* os) { *os << "stage " << win.stage; }
};

const SampleWin kSampleWins[] = {
    {1, {{{0, 1}, R}, {{0, 1}, D}}},
    {2, {{{0, 0}, R}, {{0, 0}, R}, {{3, 1}, L}, {{2, 1}, L}}},
    {3, {{{0, 0}, R}, {{0, 0}, U}, {{2, 1}, D}, {{0, 2}, R}}},
    {4, {{{0, 0}, R}, {{0, 0}, R}, {{0, 0}, U}, {{4, 0}, R}, {{4, 0}, R}, {{4, 0}, U}, {{8, 0}, R}, {{8, 0}, U},
         {{8, 0}, U}, {{0, 2}, R}, {{0, 2}, R}, {{0, 2}, U}, {{0, 2}, U}, {{7, 5}, L}, {{6, 5}, L}, {{4, 5}, D},
         {{4, 4}, D}, {{9, 5}, L}, {{8, 5}, D}}},
    {5, {{{0, 0}, R}, {{0, 0}, U}, {{3, 0}, U}, {{3, 0}, L}, {{5, 1}, D}, {{5, 0}, L}, {{6, 1}, R}, {{6, 1}, D},
         {{1, 2}, U}, {{1, 2}, L}, {{3, 3}, D}, {{3, 2}, L}, {{4, 3}, R}, {{4, 3}, D}, {{6, 2}, R}, {{6, 2}, U},
         {{1, 5}, D}, {{1, 4}, L}, {{2, 5}, R}, {{2, 5}, D}, {{4, 4}, R}, {{4, 4}, U}, {{7, 4}, U}, {{7, 4}, L}}},
    {6, {{{0, 0}, U}, {{0, 0}, U}, {{2, 0}, U}, {{4, 2}, U}, {{4, 2}, L}, {{0, 4}, R}, {{0, 4}, R}}},
    {7, {{{0, 0}, R}, {{0, 0}, U}, {{3, 0}, L}, {{2, 0}, U}, {{0, 0}, U}, {{2, 0}, U}}},
    {8, {{{2, 1}, L}, {{1, 1}, D}, {{1, 0}, U}, {{0, 0}, U}, {{0, 0}, U}, {{3, 1}, R}, {{3, 1}, R}, {{3, 1}, D},
         {{3, 0}, U}}},
    {9, {{{0, 0}, R}, {{2, 0}, R}}},
};

class FoldingWinTest : public FoldingTest, public ::testing::WithParamInterface<SampleWin> {};

TEST_P(FoldingWinTest, TheStageIsWonBySwipes) {
    const SampleWin& win = GetParam();
    enter(win.stage);
    ASSERT_NE(screen, nullptr);
    const tagFOLDINGMAPDATA* record = GameData::getShareGameData()->fnGetFoldingMapData(win.stage);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(fold::stageOf(*record));
    EXPECT_EQ(screen->fnIsTutorial(), win.stage == 1);

    for (const Swipe& swipe : win.swipes) {
        EXPECT_FALSE(screen->getComplete()) << fold::textOf(screen->getGrid());
        // Touches a tile of a block and swipes 60 units its way, then lets the flip land.
        ASSERT_GT(screen->getGrid().colourAt(swipe.cell), 0) << fold::textOf(screen->getGrid());
        this->swipe(swipe.cell, swipe.direction);
        world.runFor(0.5);
    }

    ASSERT_TRUE(screen->getComplete()) << fold::textOf(screen->getGrid());
    EXPECT_TRUE(screen->fnCompleteCheck());
    EXPECT_TRUE(screen->getClearStarted());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_FALSE(resultShown());
    world.runFor(1.5);  // the board's move into the result layout starts
    EXPECT_FALSE(resultShown());
    world.runFor(1.5);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(plays("sound/Win"), 1);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, FoldingWinTest, ::testing::ValuesIn(kSampleWins),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(FoldingTest, TheSampleStagesAreNumberedOneToNineAndTheirFoldListsCoverAllButOne) {
    GameData* data = GameData::getShareGameData();
    EXPECT_EQ(data->fnGetFoldingMapData(kSampleStages + 1), nullptr);
    int filledByTheirLists = 0;
    size_t mostBlocks = 0;
    for (int n = 1; n <= kSampleStages; ++n) {
        SCOPED_TRACE(n);
        const tagFOLDINGMAPDATA* record = data->fnGetFoldingMapData(n);
        ASSERT_NE(record, nullptr);
        std::optional<fold::Stage> stage = fold::stageOf(*record);
        ASSERT_TRUE(stage);
        fold::Board board = stage->board;
        for (const fold::Block& block : stage->blocks)
            for (fold::Fold direction : block.folds) fold::foldColour(board, direction, block.colour);
        filledByTheirLists += fold::complete(board) ? 1 : 0;
        mostBlocks = std::max(mostBlocks, stage->blocks.size());
    }
    EXPECT_EQ(filledByTheirLists, kSampleStages - 1);
    EXPECT_EQ(mostBlocks, 12u);  // the most a row can colour apart
}

}  // namespace
