// The built pack's UnCross stages: each is a tangle that its solved layout, dragged point by point, clears on the
// last lift, and that free hints clear as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "engine/file_utils.h"
#include "puzzles/uncross/uncross_rules.h"
#include "uncross_solved_layouts.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

using namespace lumareef::uncross;
using Vec2 = lumareef::PlanePoint;
using uctest::Solved;
using uctest::solvedLayouts;

// Half the point picture as the pick sees it, in layout units; the layouts keep their points further apart.
constexpr lumareef::PlaneSize kHalfBox{24.f, 24.f};

// Reads the stages of the built pack through GameData, so these tests follow the shipped file and
// not a sample. Boards are built at scale 1, where board units equal layout units and the solved
// targets compare directly.
class UncrossContent : public ::testing::Test {
protected:
    // The content root has to be set before the load, which reads the stage file from under it.
    // The lines are then kept in the fixture, with stage n at index n - 1.
    void SetUp() override {
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        GameData* data = GameData::getShareGameData();
        data->fnUncross_File_Load_Data();
        lines = data->fnGetUnCrossLines();
    }
    // A stage that does not build is recorded as a failure with its fault text, and an empty board
    // stands in so that the caller can carry on. ASSERT_TRUE cannot be used here, because it needs
    // a function that returns void.
    Board board(int stage) const {
        StageBuild build = buildStage(lines, stage, 1.f);
        EXPECT_TRUE(build.board.has_value()) << build.fault;
        return build.board.value_or(Board{});
    }
    std::vector<std::string> lines;
};

// Whether p lies on segment a-b strictly between its ends.
bool onSegment(Vec2 p, Vec2 a, Vec2 b) {
    // Zero only when p is on the line through a and b. The exact comparison holds because products
    // of whole layout coordinates of this size have no rounding in a float.
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const float along = (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y);
    // This is the squared length, the same measure as along. For a (100, 400), b (500, 400) and p
    // (300, 400), along is 80000 of 160000, so p is inside. An end gives 0 or the full length and
    // is left out, and a zero-length segment holds nothing.
    const float length = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    return cross == 0.f && along > 0.f && along < length;
}

TEST_F(UncrossContent, EveryStageHasASolvedLayoutAndTheCountFollowsTheFile) {
    // One solved layout per line of the file: a stage added to the pack without a layout stops
    // here.
    ASSERT_EQ(lines.size(), solvedLayouts().size());
    const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_UNCROSS);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nStageTotalCount, int(lines.size()));
    // The tutorial hand starts beside the fourth point.
    EXPECT_GE(board(1).points.size(), 4u);
    size_t largest = 0;
    bool throughAPoint = false;
    for (int stage = 1; stage <= int(lines.size()); ++stage) {
        const Board b = board(stage);
        largest = std::max(largest, b.points.size());
        for (size_t p = 0; p < b.points.size(); ++p) {
            for (const Segment& s : b.segments) {
                // A segment's own ends never count, since onSegment leaves both ends out. A hit
                // therefore means a point resting on the inside of a segment, the position the
                // crossing rule does not count as a crossing.
                throughAPoint |= onSegment(b.points[p], b.points[size_t(s.start)], b.points[size_t(s.end)]);
            }
        }
    }
    // Keeps at least one stage of twelve points or more in the pack.
    EXPECT_GE(largest, 12u);
    EXPECT_TRUE(throughAPoint) << "no stage runs a segment through another's point";
}

TEST_F(UncrossContent, DraggingEveryPointToItsTargetClearsOnTheLastLift) {
    for (const Solved& solved : solvedLayouts()) {
        SCOPED_TRACE("stage " + std::to_string(solved.stage));
        // Each layout gets a game of its own, because a cleared game ignores further touches.
        Game game(board(solved.stage));
        ASSERT_EQ(game.board().points.size(), solved.targets.size());
        // A stage that starts without a crossing would clear on the first lift, whatever was
        // dragged.
        EXPECT_GT(game.crossings().pairs, 0) << "not a tangle";

        // The targets are put on a copy of the board first, so a wrong layout shows up here and
        // not as a drag that failed to clear.
        Board target = game.board();
        target.points = solved.targets;
        EXPECT_EQ(Check_CrossLine(target).pairs, 0);

        for (size_t i = 0; i < solved.targets.size(); ++i) {
            SCOPED_TRACE("point " + std::to_string(i));
            const Vec2 to = solved.targets[i];
            // A target outside the margin would be moved by touchMoved, and the point would come
            // to rest somewhere other than in the layout.
            EXPECT_EQ(clampToBoard(to, 1.f), to) << "outside the margin";
            // Touching a point at its own place must pick that same point. It fails if another
            // point's box covers the spot and comes earlier in the pick order, so start and target
            // places both have to be far enough apart.
            ASSERT_EQ(game.touchBegan(game.board().points[i], kHalfBox, 1.f), int(i));
            game.touchMoved(to, 1.f);
            game.tick();
            const Game::TouchEnd end = game.touchEnded();
            ASSERT_TRUE(end.handled);
            EXPECT_TRUE(end.hadPoint);
            // Every lift but the last must leave a crossing. An earlier clear would also end the
            // game, and the next touchBegan would return -1.
            EXPECT_EQ(end.clear, i + 1 == solved.targets.size());
        }
        EXPECT_TRUE(game.complete());
        EXPECT_EQ(game.board().points, solved.targets);
    }
}

TEST_F(UncrossContent, FreeHintsClearEveryStage) {
    for (int stage = 1; stage <= int(lines.size()); ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        Game game(board(stage));
        const size_t points = game.board().points.size();
        // Each hint takes away at least one point, so the number of points limits the loop even if
        // the stage never clears.
        for (size_t hints = 0; !game.complete() && hints < points; ++hints) {
            const int before = game.crossings().pairs;
            const auto hint = game.hint();
            ASSERT_TRUE(hint.has_value());
            // The count has to fall strictly with each hint, which is what brings the loop to a
            // board without crossings.
            EXPECT_LT(game.crossings().pairs, before);
        }
        EXPECT_TRUE(game.complete());
        EXPECT_FALSE(game.crossings().any());
    }
}

}  // namespace
