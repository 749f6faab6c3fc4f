// The sample scripts app/scripts/fill_one_line.txt and fill_one_line_hint.txt in the runner: FillOneLine, opened with
// coins, entered from the puzzle list; its tutorial stage drawn in five drags to its clear and the hand-over to the
// result panel; then the next stage's paid hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

// FillOneLine opened with coins (its clears rule wants 4 clears).
constexpr const char* kOpenedWithCoins = "6@0@0@0@1";

TEST(RunnerFillOneLineTest, TheTutorialStageIsDrawnInFiveDragsToItsClear) {
    // Five drags, one per straight run. The last fills the last cell when it ends, 0.25 s after it starts; the panel
    // gives way to the result panel 1.3 s + 0.5 s later.
    const runnertest::StagePlay play = {.script = "fill_one_line.txt", .seconds = 42, .clears = kOpenedWithCoins,
                                        .state = "17 fill one line", .stage = "Fill Line_stage_001",
                                        .lastInput = "input drag", .occurrence = 5, .handOver = 0.25 + 1.3 + 0.5,
                                        .tolerance = 0.05};
    runnertest::PlayedStage p;
    ASSERT_NO_FATAL_FAILURE(runnertest::playStage(play, p));
    // The sheet loads and the 3 x 3 board fits without shrinking.
    EXPECT_LT(find(p.lines, "### fnImageFileReadPlist load img/game/fillplay/fillplay.plist ###", p.entered),
              p.lines.size());
    EXPECT_LT(find(p.lines, "### fWScale = 1.000000 ###", p.entered), p.lines.size());
    EXPECT_EQ(find(p.lines, "### no stage", p.entered), p.lines.size()) << p.trace;
}

// Stage 1's coins taken, the curtain brings stage 2; one paid hint, then a partial path of the player's own.
TEST(RunnerFillOneLineTest, TheNextStagesHintIsPaidOnceAndTheStageStaysInPlay) {
    // The drawn path leaves the board unsolved: the kind is kept to the end, and the hint's price is gone.
    const runnertest::StagePlay play = {.script = "fill_one_line_hint.txt", .seconds = 48, .clears = kOpenedWithCoins,
                                        .state = "17 fill one line", .stage = "Fill Line_stage_001",
                                        .coins = runnertest::kCoinsAfterFirstStage - 100};
    runnertest::PlayedStage p;
    ASSERT_NO_FATAL_FAILURE(runnertest::enterKind(play, p));
    runnertest::expectKeptToTheEnd(play, p);
    const std::vector<TraceLine>& lines = p.lines;
    const size_t taken = find(lines, "input back key", find(lines, "### fnGameResultUIView 2 ###"));
    ASSERT_LT(taken, lines.size()) << p.trace;
    const size_t stage2 = find(lines, "start_stage, start_event, Fill Line_stage_002", taken);
    ASSERT_LT(stage2, lines.size()) << p.trace;
    const size_t tap = find(lines, "input tap (602, 158)", stage2);
    ASSERT_LT(tap, lines.size()) << p.trace;
    const size_t hint = find(lines, "use_hint_100", stage2);
    ASSERT_LT(hint, lines.size()) << p.trace;
    EXPECT_GT(hint, tap);
    EXPECT_EQ(find(lines, "use_hint_", hint + 1), lines.size()) << "one charge";
    // No second result.
    EXPECT_EQ(find(lines, "### fnGameResultUIView 2 ###", stage2), lines.size()) << p.trace;
}

}  // namespace
