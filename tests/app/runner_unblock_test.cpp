// The sample scripts app/scripts/unblock.txt and unblock_later.txt in the runner: Unblock, opened with coins, entered
// from the puzzle list; its tutorial stage won by two drags (block 2 down, the goal block out to the left), then the
// second stage by three, each to its clear, the hand-over to the result panel and the coins taken there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

struct UnblockRun {
    const char* script;
    int clears;  // the kind's clears stored before the start
    double seconds;
    const char* stage;  // the stage's analytics name
    const char* lastDrag;
};

const UnblockRun kRuns[] = {
    {"unblock.txt", 0, 39, "Escape_stage_001", "input drag (408, 650.88) -> (350.4, 650.88)"},
    {"unblock_later.txt", 1, 40, "Escape_stage_002", "input drag (252, 734.88) -> (295.2, 734.88)"},
};

TEST(RunnerUnblockTest, AStageIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    for (const UnblockRun& r : kRuns) {
        SCOPED_TRACE(r.script);
        const std::vector<lumareef::app::PresetSetting> settings = {
            {"Tutorial", 10000}, {"GameClearData", "8@" + std::to_string(r.clears) + "@0@0@1"}};
        const runnertest::RunResult run = runnertest::runSampleScript(r.script, r.seconds, settings);
        const std::string trace = run.all();
        ASSERT_EQ(run.exitCode, 0) << trace;
        const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

        const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
        EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
        const size_t entered = find(lines, "state 30 screen change -> 19 unblock", curtain);
        ASSERT_LT(entered, lines.size()) << trace;
        EXPECT_LT(find(lines, std::string("start_stage, start_event, ") + r.stage, entered), lines.size()) << trace;
        EXPECT_LT(find(lines, "### unblock scale = ", entered), lines.size()) << trace;

        // No clear before the goal block's drag; the result panel after the passing half cell (0.85 of the drag's
        // 0.25 s), the run out (1 s), the hand-over (0.175 s) and the board's move (0.5 s).
        const size_t last = find(lines, r.lastDrag, entered);
        ASSERT_LT(last, lines.size()) << trace;
        const size_t cleared = find(lines, std::string("success_stage, success_event, ") + r.stage, entered);
        EXPECT_GT(cleared, last);
        const size_t result = find(lines, "### fnGameResultUIView 3 ###", entered);
        ASSERT_LT(result, lines.size()) << trace;
        EXPECT_NEAR(lines[result].time - lines[last].time, 0.25 * 0.85 + 1.0 + 0.175 + 0.5, 0.06);
        EXPECT_EQ(find(lines, "state 19 unblock ->", entered), lines.size()) << trace;
        EXPECT_NE(trace.find("end: state 19 unblock"), std::string::npos);
        EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage) << trace;
    }
}

}  // namespace
