// Every sample Folding stage is won by swipes through the screen's touch handlers: the stored folds block by
// block in record order, then a breadth-first search for whatever those leave open.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>

#include "data/game_data.h"
#include "folding_fixture.h"

namespace {

using foldtest::FoldingTest;
using lumareef::Cell;
namespace fold = lumareef::folding;

constexpr int kSampleStages = 9;

struct Move {
    int colour;
    fold::Fold direction;
};

// The fewest folds that fill the board from `start`, over every (block, direction); nothing when none does.
std::optional<std::vector<Move>> solve(const fold::Stage& stage, const fold::Board& start) {
    std::map<std::vector<int>, std::vector<Move>> seen{{start.cells, {}}};
    std::deque<fold::Board> open{start};
    while (!open.empty()) {
        const fold::Board board = open.front();
        open.pop_front();
        const std::vector<Move> path = seen[board.cells];
        if (fold::complete(board)) return path;
        for (const fold::Block& block : stage.blocks) {
            for (fold::Fold direction : {fold::Fold::Left, fold::Fold::Right, fold::Fold::Down, fold::Fold::Up}) {
                fold::Board next = board;
                if (!fold::foldColour(next, direction, block.colour).allowed || seen.count(next.cells) != 0) continue;
                std::vector<Move> longer = path;
                longer.push_back({block.colour, direction});
                seen.emplace(next.cells, longer);
                open.push_back(next);
            }
        }
    }
    return std::nullopt;
}

class FoldingWinTest : public FoldingTest, public ::testing::WithParamInterface<int> {
protected:
    // Touches a tile of the colour and swipes 60 units its way, then lets the flip land.
    void play(const Move& move) {
        const std::vector<Cell> cells = screen->getGrid().cellsOf(move.colour);
        ASSERT_FALSE(cells.empty()) << fold::textOf(screen->getGrid());
        EXPECT_FALSE(screen->getComplete()) << fold::textOf(screen->getGrid());
        swipe(cells.front(), move.direction);
        world.runFor(0.5);
    }
};

TEST_P(FoldingWinTest, TheStageIsWonBySwipes) {
    const int stageNumber = GetParam();
    enter(stageNumber);
    const tagFOLDINGMAPDATA* record = GameData::getShareGameData()->fnGetFoldingMapData(stageNumber);
    ASSERT_NE(record, nullptr);
    const std::optional<fold::Stage> stage = fold::stageOf(*record);
    ASSERT_TRUE(stage);
    EXPECT_EQ(screen->fnIsTutorial(), stageNumber == 1);

    for (const fold::Block& block : stage->blocks)
        for (fold::Fold direction : block.folds) {
            if (screen->getComplete()) break;
            play({block.colour, direction});
        }
    if (!screen->getComplete()) {
        const std::optional<std::vector<Move>> rest = solve(*stage, screen->getGrid());
        ASSERT_TRUE(rest) << "no folds fill " << fold::textOf(screen->getGrid());
        for (const Move& move : *rest) play(move);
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

INSTANTIATE_TEST_SUITE_P(SampleStages, FoldingWinTest, ::testing::Range(1, kSampleStages + 1));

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
