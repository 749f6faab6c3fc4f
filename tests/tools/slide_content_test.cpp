// The built Slide stages: a breadth-first search over one-cell moves finds, for each, a layout whose walk lights
// the end, lighting exactly the stored solution cells with their stored line kinds; the set holds the figures the
// screen's cases need, and the puzzle list counts them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

#include <set>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "engine/file_utils.h"
#include "puzzles/slide/slide_rules.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

namespace rules = lumareef::slide;

struct Stage {
    int number = 0;
    rules::Board board;
};

// A layout as the travelling fields of every tile, to tell layouts apart.
std::vector<int> layoutKey(const rules::Board& board) {
    std::vector<int> key;
    key.reserve(board.tiles.size() * 4);
    for (const rules::Tile& t : board.tiles) key.insert(key.end(), {t.line, t.direct, t.block, int(t.solutionBlockFlag)});
    return key;
}

// Every one-cell move a player can make: a pickable block into an empty neighbour.
std::vector<std::pair<int, int>> movesOf(const rules::Board& board) {
    std::vector<std::pair<int, int>> moves;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        const rules::Tile& t = board.tiles[i];
        if (!t.hasBlockPicture() || !rules::canPick(board, int(i), false, {})) continue;
        for (int direction : {rules::kRight, rules::kDown, rules::kLeft, rules::kUp}) {
            const lumareef::Cell step = rules::stepOf(direction);
            const int n = board.tileAt({t.cell.column + step.column, t.cell.row + step.row});
            if (n >= 0 && !board.tiles[size_t(n)].hasBlockPicture()) moves.emplace_back(int(i), n);
        }
    }
    return moves;
}

// The fewest moves to a lit line; empty when none within the search's bound.
std::optional<rules::Board> solve(const rules::Board& start, size_t& depth) {
    std::set<std::vector<int>> seen{layoutKey(start)};
    std::deque<std::pair<rules::Board, size_t>> open{{start, 0}};
    while (!open.empty() && seen.size() < 2'000'000) {
        auto [board, moves] = open.front();
        open.pop_front();
        if (rules::walkOf(board).reachesEnd) {
            depth = moves;
            return board;
        }
        for (auto [from, to] : movesOf(board)) {
            rules::Board next = board;
            rules::exchange(next, from, to);
            if (seen.insert(layoutKey(next)).second) open.emplace_back(std::move(next), moves + 1);
        }
    }
    return std::nullopt;
}

class BuiltSlideStages : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        GameData* data = GameData::getShareGameData();
        for (int number = 1; const tagSLIDESTAGEDATA* record = data->fnFindDataAtIndexForSlide(number); ++number)
            stages.push_back({number, rules::boardOf(record, nullptr)});
    }
    std::vector<Stage> stages;
};

}  // namespace

TEST_F(BuiltSlideStages, EveryStageIsWonByMovesAndLightsItsStoredSolution) {
    ASSERT_GE(stages.size(), 5u);
    for (const Stage& stage : stages) {
        SCOPED_TRACE("Slide " + std::to_string(stage.number));
        ASSERT_EQ(stage.board.result, rules::BuildResult::Built);
        EXPECT_FALSE(rules::walkOf(stage.board).reachesEnd) << "solved at its start";
        size_t depth = 0;
        const std::optional<rules::Board> solved = solve(stage.board, depth);
        ASSERT_TRUE(solved.has_value()) << "no layout lights the end";
        const rules::Walk walk = rules::walkOf(*solved);
        std::vector<int> lit = walk.reached;
        std::sort(lit.begin(), lit.end());
        std::vector<int> stored;
        for (size_t i = 0; i < solved->tiles.size(); ++i)
            if (solved->tiles[i].solutionCell) stored.push_back(int(i));
        EXPECT_EQ(lit, stored);
        for (int tile : walk.reached) {
            const rules::Tile& t = solved->tiles[size_t(tile)];
            EXPECT_EQ(t.line, t.solutionLine) << "cell (" << t.cell.column << ", " << t.cell.row << ")";
        }
        // Stage 1 is the tutorial's: its hand shows the one move that wins it.
        if (stage.number == 1) {
            EXPECT_EQ(depth, 1u);
            const rules::TutorialMarks marks = rules::tutorialMarksOf(stage.board);
            ASSERT_GE(marks.source, 0);
            ASSERT_GE(marks.target, 0);
            rules::Board moved = stage.board;
            rules::exchange(moved, marks.source, marks.target);
            EXPECT_TRUE(rules::walkOf(moved).reachesEnd);
        }
    }
}

TEST_F(BuiltSlideStages, TheSetHoldsTheFiguresThePuzzleIsShownWith) {
    ASSERT_FALSE(stages.empty());
    std::set<int> curves;
    bool fourBySix = false;
    bool twoRemovable = false;
    for (const Stage& stage : stages) {
        for (const rules::Tile& t : stage.board.tiles)
            if (t.solutionLine == rules::kCurve) curves.insert(t.solutionDirect);
        fourBySix = fourBySix || stage.board.size == lumareef::BoardSize{4, 6};
        twoRemovable = twoRemovable || rules::removableTiles(stage.board).size() >= 2;
    }
    EXPECT_EQ(curves, (std::set<int>{1, 2, 3, 4})) << "a curve of every orientation";
    EXPECT_TRUE(fourBySix) << "a 4 x 6 stage";
    EXPECT_TRUE(twoRemovable) << "a stage with two blocks a hint may remove";
    const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_SLIDE);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nStageTotalCount, int(stages.size()));
}
