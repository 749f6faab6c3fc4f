// The sample scripts app/scripts/unblock.txt and unblock_later.txt in the runner: Unblock, opened with coins, entered
// from the puzzle list; its tutorial stage won by two drags (block 2 down, the goal block out to the left), then the
// second stage by three, each to its clear, the hand-over to the result panel and the coins taken there.
#include <gtest/gtest.h>

#include "runner_fixture.h"

namespace {

using runnertest::find;

TEST(RunnerUnblockTest, AStageIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    // From the goal block's drag to the result panel: the passing half cell (0.85 of the drag's 0.25 s), the run out
    // (1 s), the hand-over (0.175 s) and the board's move (0.5 s).
    constexpr double kHandOver = 0.25 * 0.85 + 1.0 + 0.175 + 0.5;
    const runnertest::StagePlay kRuns[] = {
        {.script = "unblock.txt", .seconds = 39, .clears = "8@0@0@0@1", .state = "19 unblock",
         .stage = "Escape_stage_001", .lastInput = "input drag (408, 650.88) -> (350.4, 650.88)",
         .resultView = "### fnGameResultUIView 3 ###", .handOver = kHandOver, .tolerance = 0.06},
        {.script = "unblock_later.txt", .seconds = 40, .clears = "8@1@0@0@1", .state = "19 unblock",
         .stage = "Escape_stage_002", .lastInput = "input drag (252, 734.88) -> (295.2, 734.88)",
         .resultView = "### fnGameResultUIView 3 ###", .handOver = kHandOver, .tolerance = 0.06},
    };
    for (const runnertest::StagePlay& r : kRuns) {
        SCOPED_TRACE(r.script);
        runnertest::PlayedStage p;
        ASSERT_NO_FATAL_FAILURE(runnertest::playStage(r, p));
        EXPECT_LT(find(p.lines, "### unblock scale = ", p.entered), p.lines.size()) << p.trace;
    }
}

}  // namespace
