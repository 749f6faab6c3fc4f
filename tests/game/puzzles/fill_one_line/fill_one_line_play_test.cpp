// FillOneLine winning play: every sample stage drawn through the touch handlers clears, by its stored solution
// and by other covering paths found by a search, with the clear's timeline and the hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "data/game_data.h"
#include "data/records/line_stage_records.h"
#include "fill_one_line_fixture.h"
#include "puzzles/fill_one_line/fill_one_line_rules.h"

namespace {

using namespace filltest;
namespace rules = lumareef::fill_one_line;

// Every path of neighbouring stage cells from the start cell that covers the stage, up to `limit` of them.
std::vector<Path> coveringPaths(const Path& stage, size_t limit) {
    std::vector<Path> found;
    Path path = {stage.front()};
    const auto search = [&](auto&& self) -> void {
        if (found.size() >= limit) return;
        if (path.size() == stage.size()) {
            found.push_back(path);
            return;
        }
        for (const Cell& next : stage) {
            if (!rules::isNeighbour(path.back(), next) || std::find(path.begin(), path.end(), next) != path.end())
                continue;
            path.push_back(next);
            self(self);
            path.pop_back();
        }
    };
    search(search);
    return found;
}

class FillPlayTest : public FillScreenTest {
protected:
    // Builds stage `stage` in the running screen as the hub's next-stage call does.
    void build(int stage) {
        FillScreenTest::build(stage);
        ASSERT_NE(screen->getStageData(), nullptr);
        ASSERT_EQ(screen->getStageData()->m_nStage, stage);
    }

    // Plays `path` (its first cell the start cell) and sees exactly one clear start.
    void expectClearedBy(const Path& path) {
        const int before = wins();
        EXPECT_EQ(screen->getPath(), Path{path.front()});
        draw(path);
        EXPECT_TRUE(screen->getCleared()) << text(screen->getPath());
        EXPECT_EQ(wins(), before + 1);
        EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
        // Touches after the clear change nothing.
        const Path solved = screen->getPath();
        world.tap(at(path.front()));
        EXPECT_EQ(screen->getPath(), solved);
        EXPECT_EQ(wins(), before + 1);
    }
};

// Every sample stage with the path that wins it, as row-major cell numbers the way the stage file writes them: its
// stored solution.
struct SampleWin {
    int stage;
    std::vector<int> path;
    friend void PrintTo(const SampleWin& win, std::ostream* os) { *os << "stage " << win.stage; }
};

const SampleWin kSampleWins[] = {
    {1, {0, 1, 2, 5, 4, 3, 6, 7, 8}},
    {2, {0, 1, 2, 5, 4, 3, 6, 7, 8, 11, 10, 9}},
    {3, {0, 1, 2, 3, 7, 11, 15, 14, 13, 12, 8, 9, 10, 6, 5, 4}},
    {4, {0, 5, 10, 15, 20, 21, 22, 23, 24, 19, 18, 17, 12, 7, 8, 9, 4, 3, 2}},
    {5, {0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10, 11, 15, 14, 13, 12, 16, 17, 18, 19}},
    {6, {0, 3, 6, 9, 12, 15, 18, 19, 16, 13, 10, 7, 4, 1, 2, 5, 8, 11, 14, 17, 20}},
    // 8 x 10: up and down the columns.
    {7, {0,  8,  16, 24, 32, 40, 48, 56, 64, 72, 73, 65, 57, 49, 41, 33, 25, 17, 9,  1,  2,  10, 18, 26, 34, 42, 50,
         58, 66, 74, 75, 67, 59, 51, 43, 35, 27, 19, 11, 3,  4,  12, 20, 28, 36, 44, 52, 60, 68, 76, 77, 69, 61, 53,
         45, 37, 29, 21, 13, 5,  6,  14, 22, 30, 38, 46, 54, 62, 70, 78, 79, 71, 63, 55, 47, 39, 31, 23, 15, 7}},
};

class FillSampleStageTest : public FillPlayTest, public ::testing::WithParamInterface<SampleWin> {};

TEST_P(FillSampleStageTest, IsWonByDrawingItsStoredSolution) {
    const SampleWin& win = GetParam();
    ASSERT_NE(enter(win.stage), nullptr);
    ASSERT_NE(screen->getStageData(), nullptr);
    const rules::Board board = rules::boardOf(*screen->getStageData());
    // The stored path: two cells or more, inside the board, no repeats, orthogonal steps.
    ASSERT_GE(board.path.size(), 2u);
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < board.path.size(); ++i) {
        const Cell c = board.path[i];
        EXPECT_TRUE(c.column >= 0 && c.column < board.size.columns && c.row >= 0 && c.row < board.size.rows) << i;
        EXPECT_TRUE(seen.insert({c.column, c.row}).second) << "repeated cell " << i;
        if (i > 0) {
            EXPECT_TRUE(rules::isNeighbour(board.path[i - 1], c)) << "step " << i;
        }
    }

    const Path path = cells(win.path, board.size.columns);
    expectClearedBy(path);
    EXPECT_EQ(screen->getPath(), board.path);
    // The hand-over: the panel gives way T x (n - 1) + 0.7 s after the clear began, then the board moves into
    // the result layout in 0.5 s.
    world.runFor(rules::clearStepTime(path.size()) * float(path.size() - 1) + 0.7 + 0.55);
    EXPECT_TRUE(handedOver());
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->getPlayArea());
    EXPECT_NEAR(screen->getPlayArea()->getScale(), target.scale, 1e-4);
    EXPECT_NEAR(screen->getPlayArea()->getPositionY(), target.centreY, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(EverySampleStage, FillSampleStageTest, ::testing::ValuesIn(kSampleWins),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(FillPlayTest, OtherCoveringPathsFromTheStartCellClearToo) {
    ASSERT_NE(enter(1), nullptr);
    struct Case {
        int stage;
        size_t limit;
        size_t atLeast;
    };
    // Every covering path of the 3 x 3 tutorial stage (eight from a corner), a dozen of the 4 x 4 one.
    for (const Case c : {Case{1, 100, 8}, Case{3, 12, 12}}) {
        const Path stage = rules::boardOf(*GameData::getShareGameData()->fnFillMapData(c.stage)).path;
        const std::vector<Path> paths = coveringPaths(stage, c.limit);
        ASSERT_GE(paths.size(), c.atLeast);
        if (c.stage == 1) {
            EXPECT_EQ(paths.size(), 8u);
        }
        for (const Path& path : paths) {
            SCOPED_TRACE("stage " + std::to_string(c.stage) + ": " + text(path));
            build(c.stage);
            expectClearedBy(path);
        }
    }
}

// The clear begins on the stroke that fills the last cell; the panel is told at once and takes the hand-over
// T x (n - 1) + 0.7 s later.
TEST_F(FillPlayTest, ClearTimelineFollowsTheStepTimeOfThePathLength) {
    ASSERT_NE(enter(1), nullptr);
    struct Case {
        int stage;
        size_t cells;
        double handOver;  // seconds after the clear began
    };
    const Case cases[] = {
        {1, 9, 0.075 * 8 + 0.7},         // 1.3 s on the tutorial stage
        {5, 20, 0.075 * 19 + 0.7},       // full 4 x 5
        {6, 21, 1.5 / 21 * 20 + 0.7},    // full 3 x 7: the wave takes 1.5 s
    };
    constexpr double kFrame = 1.0 / 64;
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        build(c.stage);
        const Path solution = screen->getStageData() ? rules::boardOf(*screen->getStageData()).path : Path{};
        ASSERT_EQ(solution.size(), c.cells);
        draw(Path(solution.begin(), solution.end() - 1));
        ASSERT_FALSE(screen->getCleared());
        const int before = wins();
        world.touchDown(at(solution.back()));  // next to the path's end: the last cell joins it
        world.touchUp(at(solution.back()));
        EXPECT_TRUE(screen->getCleared());
        EXPECT_EQ(wins(), before + 1);
        EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
        EXPECT_FALSE(handedOver());
        // The first clear piece starts at once, the last one T x (n - 1) later.
        const tagFILLTILEINFO* first = screen->fnGetFillTileInfoAtMapPos(solution.front());
        const tagFILLTILEINFO* last = screen->fnGetFillTileInfoAtMapPos(solution.back());
        ASSERT_NE(first->m_pSlot[eFILL_SLOT_CLEAR], nullptr);
        ASSERT_NE(last->m_pSlot[eFILL_SLOT_CLEAR], nullptr);
        world.step();
        EXPECT_GT(first->m_pSlot[eFILL_SLOT_CLEAR]->getOpacity(), 0);
        EXPECT_EQ(last->m_pSlot[eFILL_SLOT_CLEAR]->getOpacity(), 0);

        world.runFor(c.handOver - 2 * kFrame);
        EXPECT_FALSE(handedOver());
        const float scaleBefore = screen->getPlayArea()->getScale();
        world.runFor(3 * kFrame);
        EXPECT_TRUE(handedOver());
        world.runFor(0.25);
        EXPECT_NE(screen->getPlayArea()->getScale(), scaleBefore);  // on its way into the result layout
        EXPECT_EQ(wins(), before + 1);
        world.runFor(0.5);  // the panel's own hand-over ends before the next build
    }
}

}  // namespace
