// The sample scripts app/scripts/uncross.txt and uncross_later.txt in the runner: UnCross opened with coins,
// entered from the aquarium through the puzzle list, its first and its third stage played to the clear and the
// result panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

struct ScriptRun {
    const char* script;
    double seconds;
    const char* clears;
    const char* lastDrag;  // the drag that clears
    double liftTime;
};

TEST(RunnerUnCrossTest, TheFirstAndALaterStageArePlayedFromTheAquariumToTheirClearAndTheResultPanel) {
    const ScriptRun runs[] = {
        {"uncross.txt", 42, "11@0@0@0@1", "input drag (171, 642) -> (471, 592)", 34.0},
        {"uncross_later.txt", 44, "11@2@0@0@1", "input drag (500, 457) -> (140, 842)", 35.75},
    };
    for (const ScriptRun& r : runs) {
        SCOPED_TRACE(r.script);
        const runnertest::RunResult run =
            runnertest::runSampleScript(r.script, r.seconds, {{"Tutorial", 10000}, {"GameClearData", std::string(r.clears)}});
        const std::string trace = run.all();
        ASSERT_EQ(run.exitCode, 0) << trace;
        const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

        const size_t curtain = find(lines, "11 aquarium -> 30 screen change");
        EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
        const size_t entered = find(lines, "30 screen change -> 22 uncross", curtain);
        ASSERT_LT(entered, lines.size()) << trace;
        EXPECT_NEAR(lines[entered].time - lines[curtain].time, 1.3, 0.02);
        EXPECT_EQ(trace.find("### uncross stage"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("### no stage"), std::string::npos) << trace;

        // The lift of the last drag clears: 0.1 s later the clear starts (the result panel's sheet is loaded),
        // the hand-over comes 2 s after it and the result panel 0.5 s after that.
        const size_t lastDrag = find(lines, r.lastDrag, entered);
        ASSERT_LT(lastDrag, lines.size()) << trace;
        const size_t clear = find(lines, "### fnImageFileReadPlist load img/ui/game_result.plist ###", lastDrag);
        ASSERT_LT(clear, lines.size()) << trace;
        EXPECT_NEAR(lines[clear].time, r.liftTime + 0.1, 0.03);
        const size_t result = find(lines, "### fnGameResultUIView 1 ###", clear);
        ASSERT_LT(result, lines.size()) << trace;
        EXPECT_NEAR(lines[result].time - lines[clear].time, 2.5, 0.02);
        EXPECT_NE(trace.find("end: state 22 uncross"), std::string::npos) << trace;
        // The back key on the result panel took the stage's coins.
        EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage) << trace;
    }
}

}  // namespace
