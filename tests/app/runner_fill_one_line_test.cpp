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

// A player who finished the tutorial and opened FillOneLine with coins (its clears rule wants 4 clears).
const std::vector<lumareef::app::PresetSetting> kOpenedWithCoins = {
    {"Tutorial", 10000}, {"GameClearData", std::string("6@0@0@0@1")}};

TEST(RunnerFillOneLineTest, TheTutorialStageIsDrawnInFiveDragsToItsClear) {
    const runnertest::RunResult run = runnertest::runSampleScript("fill_one_line.txt", 42, kOpenedWithCoins);
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    // From the puzzle list through the curtain: the sheet loads and the 3 x 3 board fits without shrinking.
    const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
    EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
    const size_t entered = find(lines, "state 30 screen change -> 17 fill one line", curtain);
    ASSERT_LT(entered, lines.size()) << trace;
    EXPECT_NEAR(lines[entered].time - lines[curtain].time, 1.3, 0.02);
    EXPECT_LT(find(lines, "### fnImageFileReadPlist load img/game/fillplay/fillplay.plist ###", entered), lines.size());
    EXPECT_LT(find(lines, "### fWScale = 1.000000 ###", entered), lines.size());

    // Five drags, one per straight run; no stage change or result before the last.
    size_t drag = entered;
    for (int i = 0; i < 5; ++i) {
        drag = find(lines, "input drag", drag + 1);
        ASSERT_LT(drag, lines.size()) << "drag " << i << "\n" << trace;
    }
    const size_t result = find(lines, "### fnGameResultUIView 1 ###", entered);
    ASSERT_LT(result, lines.size()) << trace;
    EXPECT_GT(result, drag);
    // The last drag fills the last cell when it ends, 0.25 s after it starts; the panel gives way to the result
    // panel 1.3 s + 0.5 s later.
    EXPECT_NEAR(lines[result].time - lines[drag].time, 0.25 + 1.3 + 0.5, 0.05);
    EXPECT_EQ(find(lines, "state 17 fill one line ->", entered), lines.size()) << trace;
    EXPECT_EQ(find(lines, "### no stage", entered), lines.size()) << trace;
    EXPECT_NE(trace.find("end: state 17 fill one line"), std::string::npos);
    // The back key on the result panel took the stage's coins.
    EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage) << trace;
}

// Stage 1's coins taken, the curtain brings stage 2; one paid hint, then a partial path of the player's own.
TEST(RunnerFillOneLineTest, TheNextStagesHintIsPaidOnceAndTheStageStaysInPlay) {
    const runnertest::RunResult run = runnertest::runSampleScript("fill_one_line_hint.txt", 48, kOpenedWithCoins);
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, find(lines, "state 11 aquarium -> 30 screen change")))
        << trace;
    const size_t taken = find(lines, "input back key", find(lines, "### fnGameResultUIView 2 ###"));
    ASSERT_LT(taken, lines.size()) << trace;
    const size_t stage2 = find(lines, "start_stage, start_event, Fill Line_stage_002", taken);
    ASSERT_LT(stage2, lines.size()) << trace;
    const size_t tap = find(lines, "input tap (602, 158)", stage2);
    ASSERT_LT(tap, lines.size()) << trace;
    const size_t hint = find(lines, "use_hint_100", stage2);
    ASSERT_LT(hint, lines.size()) << trace;
    EXPECT_GT(hint, tap);
    EXPECT_EQ(find(lines, "use_hint_", hint + 1), lines.size()) << "one charge";
    // The drawn path leaves the board unsolved: no second result, no change of state.
    EXPECT_EQ(find(lines, "### fnGameResultUIView 2 ###", stage2), lines.size()) << trace;
    EXPECT_EQ(find(lines, "state 17 fill one line ->", stage2), lines.size()) << trace;
    EXPECT_NE(trace.find("end: state 17 fill one line"), std::string::npos);
    EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage - 100) << trace;
}

}  // namespace
