// ColorTile in the runner: app/scripts/color_tile.txt closes the day's entry popups, goes into the kind (opened with
// coins) from the puzzle list, dragged to its end, through the curtain and clears the tutorial stage with its three
// guided taps; the result panel follows.
#include <gtest/gtest.h>

#include <string>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

TEST(RunnerColorTileTest, TheThreeTutorialTapsClearTheFirstStageAndTheResultPanelFollows) {
    const runnertest::TempDir dir("lumareef-color-tile");
    ASSERT_FALSE(dir.path().empty());
    lumareef::app::RunnerOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.startTime = runnertest::kStart;
    options.timeZone = "UTC0";
    options.scriptFile = runnertest::sampleScript("color_tile.txt").string();
    options.seconds = 42;
    options.settings = {{"Tutorial", 10000}, {"GameClearData", std::string("15@0@0@0@1")}};
    const runnertest::RunResult run = runnertest::runInChild(options);
    ASSERT_EQ(run.exitCode, 0) << run.all();
    const std::vector<TraceLine> lines = runnertest::stampedLines(run.out);

    const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
    EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << run.out;
    const size_t puzzle = find(lines, "state 30 screen change -> 26 color tile", curtain);
    ASSERT_LT(puzzle, lines.size()) << run.out;
    EXPECT_NEAR(lines[curtain].time, 29.0, 0.02);
    EXPECT_LT(find(lines, "popup closed 47"), curtain) << run.out;  // no popup over the board
    const size_t lastTap = find(lines, "input tap (438.5, 770.5)", puzzle);
    ASSERT_LT(lastTap, lines.size()) << run.out;
    // The clear 0.6 s after the last tap, the hand-over 2.0 s later, the panel's own 0.5 s, then the result panel.
    const size_t result = find(lines, "### fnGameResultUIView 1 ###", lastTap);
    ASSERT_LT(result, lines.size()) << run.out;
    EXPECT_NEAR(lines[result].time - lines[lastTap].time, 0.6 + 2.0 + 0.5, 0.05);
    // Nothing went wrong on the way: no missing stage, no refused record, no screen left.
    EXPECT_EQ(find(lines, "no stage"), lines.size()) << run.out;
    EXPECT_EQ(find(lines, "color tile stage"), lines.size()) << run.out;
    EXPECT_NE(run.out.find("end: state 26 color tile"), std::string::npos) << run.out;
    // The back key on the result panel took the stage's coins.
    EXPECT_EQ(runnertest::coinsAtEnd(run.out), runnertest::kCoinsAfterFirstStage) << run.out;
}

}  // namespace
