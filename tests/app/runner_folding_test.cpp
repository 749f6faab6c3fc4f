// The Folding tutorial stage in the runner: app/scripts/folding.txt enters the kind (opened with coins) from the
// puzzle list, dragged to its end, through the curtain, makes the two tutorial swipes, and the cleared stage hands
// over to the result panel.
#include <gtest/gtest.h>

#include "runner_fixture.h"

namespace {

using runnertest::find;

TEST(RunnerFoldingTest, TheTutorialStageIsClearedByTwoSwipes) {
    // The down fold lands 0.5 s after it is made; the board moves into the result layout 1.5 s later for 0.5 s, and
    // the in-puzzle panel gives way to the result panel half a second after that: 2.9 s to 3.3 s after the swipe.
    const runnertest::StagePlay play = {.script = "folding.txt", .seconds = 42, .clears = "16@0@0@0@1",
                                        .state = "27 folding", .stage = "Folding_stage_001",
                                        .lastInput = "input drag (430, 762) -> (430, 622)", .handOver = 3.1,
                                        .tolerance = 0.2};
    runnertest::PlayedStage p;
    ASSERT_NO_FATAL_FAILURE(runnertest::playStage(play, p));
    EXPECT_LT(find(p.lines, "input drag (290, 762) -> (430, 762)", p.entered), p.last) << p.trace;
    EXPECT_EQ(find(p.lines, "### no stage"), p.lines.size()) << p.trace;
}

}  // namespace
