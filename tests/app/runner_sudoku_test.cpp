// The sample script app/scripts/sudoku.txt in the runner: the Sudoku tutorial stage, the kind opened with coins,
// entered from the aquarium through the puzzle list and played to its clear and the result panel.
#include <gtest/gtest.h>

#include <string>

#include "runner_fixture.h"

namespace {

using runnertest::find;

TEST(RunnerSudokuTest, TheTutorialStageIsPlayedToItsClearAndTheResultPanel) {
    // The last entry (the second on its cell) clears the stage: the board moves into the result layout and the
    // result panel shows 0.5 s to 2.6 s later.
    const runnertest::StagePlay play = {.script = "sudoku.txt", .seconds = 48, .clears = "14@0@0@0@1",
                                        .state = "25 sudoku", .stage = "Sudoku_stage_001",
                                        .lastInput = "input tap (226, 449.8)", .occurrence = 2,
                                        .resultView = "### fnGameResultUIView 4 1 ###", .handOver = 1.55,
                                        .tolerance = 1.05};
    runnertest::PlayedStage p;
    ASSERT_NO_FATAL_FAILURE(runnertest::playStage(play, p));
    EXPECT_NEAR(p.lines[p.curtain].time, 29.0, 0.02);
    EXPECT_NEAR(p.lines[p.entered].time, 30.3, 0.02);
    // The tutorial's help page opens with the first entry, key 7 at 32.5 s, and the back key closes it.
    const size_t help = find(p.lines, "popup opened 2", p.entered);
    ASSERT_LT(help, p.lines.size()) << p.trace;
    EXPECT_NEAR(p.lines[help].time, 32.5, 0.05);
    const size_t helpClosed = find(p.lines, "popup closed 2", help);
    ASSERT_LT(helpClosed, p.lines.size()) << p.trace;
    EXPECT_NEAR(p.lines[helpClosed].time, 33.5, 0.02);
    // The last entry comes at 43.5 s, after the entry on (480.8, 1050.8).
    EXPECT_LT(find(p.lines, "input tap (480.8, 1050.8)", helpClosed), p.last) << p.trace;
    EXPECT_NEAR(p.lines[p.last].time, 43.5, 0.02);
    EXPECT_EQ(find(p.lines, "popup opened", helpClosed), p.lines.size()) << p.trace;
    EXPECT_EQ(p.trace.find("### no stage"), std::string::npos) << p.trace;
}

}  // namespace
