// The built Unblock stages: a breadth-first search over one-cell moves finds, for each, a layout in which half a
// cell's drag of the goal block passes the exit test; stage 1 is the tutorial's; the set holds the figures the
// screen's cases need, and the puzzle list counts them all.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "data/records/slide_stage_records.h"
#include "engine/file_utils.h"
#include "puzzles/unblock/unblock_rules.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

namespace rules = lumareef::unblock;
using lumareef::PlanePoint;

constexpr rules::Geometry kGeometry{{144.f, 144.f}, 144.f};

std::vector<int> layoutKey(const rules::Board& board) {
    std::vector<int> key;
    key.reserve(board.tiles.size());
    for (const rules::Tile& t : board.tiles) key.push_back(t.blockNumber);
    return key;
}

int goalBlock(const rules::Board& board) {
    for (const rules::Tile& t : board.tiles)
        if (t.kind == rules::kGoal) return t.blockNumber;
    return 0;
}

// One touch dragging a block half a cell along its axis: the step the screen takes.
rules::Step dragHalfCell(rules::Board& board, int block, float way) {
    const std::vector<int> cells = board.tilesOf(block);
    rules::Hold hold;
    hold.begin(board, board.tiles[size_t(cells.front())].pos);
    const bool across = board.tiles[size_t(cells.front())].axis == rules::kHorizontal;
    const rules::Step step = hold.step(board, across ? PlanePoint{72.f * way, 0.f} : PlanePoint{0.f, 72.f * way});
    hold.end(board);
    return step;
}

// The fewest moves after which the goal block runs out; nothing within the search's bound.
std::optional<size_t> solve(const rules::Board& start) {
    const int goal = goalBlock(start);
    std::set<std::vector<int>> seen{layoutKey(start)};
    std::deque<std::pair<rules::Board, size_t>> open{{start, 0}};
    int blocks = 0;
    for (const rules::Tile& t : start.tiles) blocks = std::max(blocks, t.blockNumber);
    while (!open.empty() && seen.size() < 500'000) {
        auto [board, moves] = open.front();
        open.pop_front();
        if (rules::exitIsFree(board, goal)) return moves;
        for (int block = 1; block <= blocks; ++block) {
            if (board.tilesOf(block).empty()) continue;
            for (float way : {-1.f, 1.f}) {
                rules::Board next = board;
                if (dragHalfCell(next, block, way) != rules::Step::Shifted) continue;
                if (seen.insert(layoutKey(next)).second) open.emplace_back(std::move(next), moves + 1);
            }
        }
    }
    return std::nullopt;
}

class BuiltUnblockStages : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        GameData* data = GameData::getShareGameData();
        data->fnUnblockDataRead();
        for (const auto& stage : data->fnGetUnblockData())
            if (stage != nullptr) stages.push_back({stage->m_nStage, rules::boardOf(stage.get(), {}, kGeometry)});
    }
    struct Stage {
        int number = 0;
        rules::Board board;
    };
    std::vector<Stage> stages;
};

}  // namespace

TEST_F(BuiltUnblockStages, EveryStageIsWonByMovesAndIsNotWonAtItsStart) {
    ASSERT_GE(stages.size(), 5u);
    for (size_t i = 0; i < stages.size(); ++i) {
        const Stage& stage = stages[i];
        SCOPED_TRACE("Unblock " + std::to_string(stage.number));
        EXPECT_EQ(stage.number, int(i) + 1) << "stages in order from 1";
        ASSERT_EQ(stage.board.result, rules::BuildResult::Built);
        const int goal = goalBlock(stage.board);
        ASSERT_NE(goal, 0) << "no goal block";
        EXPECT_TRUE(stage.board.tiles[size_t(stage.board.tileAt(stage.board.goal))].exit) << "the exit is on the ring";
        EXPECT_FALSE(rules::exitIsFree(stage.board, goal)) << "won at its start";
        const std::optional<size_t> moves = solve(stage.board);
        ASSERT_TRUE(moves.has_value()) << "the goal block never gets out";
        EXPECT_GE(*moves, 1u);
    }
}

TEST_F(BuiltUnblockStages, TheTutorialStageIsPlayedAsItsHandShows) {
    ASSERT_FALSE(stages.empty());
    rules::Board board = stages.front().board;
    ASSERT_TRUE(rules::tutorialHand(board, 2).has_value());
    // Block 2 down two cells, onto (2, 0) and (2, 1): the hand moves on to the goal block, which then runs out.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(dragHalfCell(board, 2, -1.f), rules::Step::Shifted);
    EXPECT_EQ(rules::tutorialStepAfter(board, 2), 1);
    ASSERT_TRUE(rules::tutorialHand(board, 1).has_value());
    EXPECT_TRUE(rules::exitIsFree(board, goalBlock(board)));
}

TEST_F(BuiltUnblockStages, TheSetHoldsTheFiguresThePuzzleIsShownWith) {
    bool verticalGoal = false;
    bool largest = false;
    for (const Stage& stage : stages) {
        for (const rules::Tile& t : stage.board.tiles)
            verticalGoal = verticalGoal || (t.kind == rules::kGoal && t.axis == rules::kVertical);
        largest = largest || stage.board.size == lumareef::BoardSize{8, 8};
    }
    EXPECT_TRUE(verticalGoal) << "a stage with a vertical goal block";
    EXPECT_TRUE(largest) << "an 8 x 8 stage";
    const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_UNBLOCK);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nStageTotalCount, int(stages.size()));
}
