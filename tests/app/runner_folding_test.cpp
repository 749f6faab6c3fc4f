// The Folding tutorial stage in the runner: app/scripts/folding.txt enters the kind (opened with coins) from the
// puzzle list, dragged to its end, through the curtain, makes the two tutorial swipes, and the cleared stage hands
// over to the result panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

TEST(RunnerFoldingTest, TheTutorialStageIsClearedByTwoSwipes) {
    const runnertest::TempDir dir("lumareef-folding");
    ASSERT_FALSE(dir.path().empty());
    lumareef::app::RunnerOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.startTime = runnertest::kStart;
    options.timeZone = "UTC0";
    options.scriptFile = runnertest::sampleScript("folding.txt").string();
    options.seconds = 42;
    options.settings = {{"Tutorial", 10000}, {"GameClearData", std::string("16@0@0@0@1")}};
    const runnertest::RunResult run = runnertest::runInChild(options);
    ASSERT_EQ(run.exitCode, 0) << run.all();
    const std::vector<TraceLine> lines = runnertest::stampedLines(run.out);

    const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
    EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << run.out;
    const size_t entered = find(lines, "state 30 screen change -> 27 folding", curtain);
    ASSERT_LT(entered, lines.size()) << run.out;
    const size_t right = find(lines, "input drag (290, 762) -> (430, 762)", entered);
    const size_t down = find(lines, "input drag (430, 762) -> (430, 622)", right);
    ASSERT_LT(down, lines.size()) << run.out;
    // The down fold lands 0.5 s after it is made; the board moves into the result layout 1.5 s later for
    // 0.5 s, and the in-puzzle panel gives way to the result panel half a second after that.
    const size_t result = find(lines, "### fnGameResultUIView 1 ###", down);
    ASSERT_LT(result, lines.size()) << run.out;
    EXPECT_GT(lines[result].time, lines[down].time + 2.9);
    EXPECT_LT(lines[result].time, lines[down].time + 3.3);
    EXPECT_EQ(find(lines, "### no stage"), lines.size()) << run.out;
    EXPECT_EQ(find(lines, "end: state 27 folding"), lines.size() - 1) << run.out;
    // The back key on the result panel took the stage's coins.
    EXPECT_EQ(runnertest::coinsAtEnd(run.out), runnertest::kCoinsAfterFirstStage) << run.out;
}

}  // namespace
