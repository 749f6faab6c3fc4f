// FillOneLine winning play: every sample stage drawn through the touch handlers clears, by its stored solution
// and by other covering paths found by a search, with the clear's timeline and the hand-over.
#include <gtest/gtest.h>

#include <algorithm>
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
        GameUserData* user = GameUserData::getShareGameUserData();
        while (user->fnGetGameClearCount(eGAME_NAME_FILL_ONE_LINE) + 1 < stage) user->fnGameClearCountUpdate(eGAME_NAME_FILL_ONE_LINE);
        screen->fnStageCreate(false);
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

TEST_F(FillPlayTest, EverySampleStageIsWonByDrawingItsStoredSolution) {
    useSamplePack();
    ASSERT_NE(enter(1), nullptr);
    int stages = 0;
    for (int stage = 1; GameData::getShareGameData()->fnFillMapData(stage) != nullptr; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const tagFILLBASICDATA& record = *GameData::getShareGameData()->fnFillMapData(stage);
        const rules::Board board = rules::boardOf(record);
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

        build(stage);
        expectClearedBy(board.path);
        EXPECT_EQ(screen->getPath(), board.path);
        // The hand-over: the panel gives way T x (n - 1) + 0.7 s after the clear began, then the board moves into
        // the result layout in 0.5 s.
        world.runFor(rules::clearStepTime(board.path.size()) * float(board.path.size() - 1) + 0.7 + 0.55);
        EXPECT_TRUE(handedOver());
        const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->getPlayArea());
        EXPECT_NEAR(screen->getPlayArea()->getScale(), target.scale, 1e-4);
        EXPECT_NEAR(screen->getPlayArea()->getPositionY(), target.centreY, 1e-3);
        ++stages;
    }
    EXPECT_GE(stages, 5);
}

TEST_F(FillPlayTest, OtherCoveringPathsFromTheStartCellClearToo) {
    useSamplePack();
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
    useSamplePack();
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
