// ColorTile in the runner: app/scripts/color_tile.txt closes the day's entry popups, goes into the kind (opened with
// coins) from the puzzle list, dragged to its end, through the curtain and clears the tutorial stage with its three
// guided taps; the result panel follows.
#include <gtest/gtest.h>

#include "runner_fixture.h"

namespace {

using runnertest::find;

TEST(RunnerColorTileTest, TheThreeTutorialTapsClearTheFirstStageAndTheResultPanelFollows) {
    // The clear 0.6 s after the last tap, the hand-over 2.0 s later, the panel's own 0.5 s, then the result panel.
    const runnertest::StagePlay play = {.script = "color_tile.txt", .seconds = 42, .clears = "15@0@0@0@1",
                                        .state = "26 color tile", .stage = "ColorTile_stage_001",
                                        .lastInput = "input tap (438.5, 770.5)", .handOver = 0.6 + 2.0 + 0.5,
                                        .tolerance = 0.05};
    runnertest::PlayedStage p;
    ASSERT_NO_FATAL_FAILURE(runnertest::playStage(play, p));
    EXPECT_NEAR(p.lines[p.curtain].time, 29.0, 0.02);
    EXPECT_LT(find(p.lines, "popup closed 47"), p.curtain) << p.trace;  // no popup over the board
    // Nothing went wrong on the way: no missing stage, no refused record.
    EXPECT_EQ(find(p.lines, "no stage"), p.lines.size()) << p.trace;
    EXPECT_EQ(find(p.lines, "color tile stage"), p.lines.size()) << p.trace;
}

}  // namespace
