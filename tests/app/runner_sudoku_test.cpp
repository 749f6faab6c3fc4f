// The sample script app/scripts/sudoku.txt in the runner: the Sudoku tutorial stage, the kind opened with coins,
// entered from the aquarium through the puzzle list and played to its clear and the result panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

TEST(RunnerSudokuTest, TheTutorialStageIsPlayedToItsClearAndTheResultPanel) {
    const runnertest::RunResult run = runnertest::runSampleScript(
        "sudoku.txt", 48, {{"Tutorial", 10000}, {"GameClearData", std::string("14@0@0@0@1")}});
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    // The puzzle list's cell starts the curtain into the puzzle state.
    const size_t curtain = find(lines, "11 aquarium -> 30 screen change");
    EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
    const size_t entered = find(lines, "30 screen change -> 25 sudoku", curtain);
    ASSERT_LT(entered, lines.size()) << trace;
    EXPECT_NEAR(lines[curtain].time, 29.0, 0.02);
    EXPECT_NEAR(lines[entered].time, 30.3, 0.02);
    // The tutorial's help page opens with the first entry, key 7 at 32.5 s, and the back key closes it.
    const size_t help = find(lines, "popup opened 2", entered);
    ASSERT_LT(help, lines.size()) << trace;
    EXPECT_NEAR(lines[help].time, 32.5, 0.05);
    const size_t helpClosed = find(lines, "popup closed 2", help);
    ASSERT_LT(helpClosed, lines.size()) << trace;
    EXPECT_NEAR(lines[helpClosed].time, 33.5, 0.02);
    // The last entry (43.5 s) clears the stage: the board moves into the result layout and the result panel shows.
    const size_t lastEntry = find(lines, "input tap (226, 449.8)", find(lines, "input tap (480.8, 1050.8)", helpClosed));
    const size_t result = find(lines, "### fnGameResultUIView 4 1 ###", lastEntry);
    ASSERT_LT(result, lines.size()) << trace;
    EXPECT_NEAR(lines[lastEntry].time, 43.5, 0.02);
    EXPECT_GT(lines[result].time, lines[lastEntry].time + 0.5);
    EXPECT_LT(lines[result].time, lines[lastEntry].time + 2.6);
    EXPECT_EQ(find(lines, "popup opened", helpClosed), lines.size()) << trace;
    EXPECT_EQ(trace.find("### no stage"), std::string::npos) << trace;
    EXPECT_NE(trace.find("end: state 25 sudoku"), std::string::npos) << trace;
    // The back key on the result panel took the stage's coins.
    EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage) << trace;
}

}  // namespace
