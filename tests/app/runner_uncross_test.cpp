// The sample scripts app/scripts/uncross.txt and uncross_later.txt in the runner: UnCross opened with coins,
// entered from the aquarium through the puzzle list, its first and its third stage played to the clear and the
// result panel.
#include <gtest/gtest.h>

#include <string>

#include "runner_fixture.h"

namespace {

struct ScriptRun {
    runnertest::StagePlay play;
    double liftTime;  // the last drag's lift
};

// The lift of the last drag clears: 0.1 s later the clear starts (the result panel's sheet is loaded), the hand-over
// comes 2 s after it and the result panel 0.5 s after that.
runnertest::StagePlay uncross(std::string script, double seconds, std::string clears, std::string stage,
                              std::string lastDrag) {
    return {.script = std::move(script), .seconds = seconds, .clears = std::move(clears), .state = "22 uncross",
            .stage = std::move(stage), .lastInput = std::move(lastDrag),
            .timedFrom = "### fnImageFileReadPlist load img/ui/game_result.plist ###", .handOver = 2.5};
}

TEST(RunnerUnCrossTest, TheFirstAndALaterStageArePlayedFromTheAquariumToTheirClearAndTheResultPanel) {
    const ScriptRun runs[] = {
        {uncross("uncross.txt", 42, "11@0@0@0@1", "Uncross_stage_001", "input drag (171, 642) -> (471, 592)"), 34.0},
        {uncross("uncross_later.txt", 44, "11@2@0@0@1", "Uncross_stage_003", "input drag (500, 457) -> (140, 842)"),
         35.75},
    };
    for (const ScriptRun& r : runs) {
        SCOPED_TRACE(r.play.script);
        runnertest::PlayedStage p;
        ASSERT_NO_FATAL_FAILURE(runnertest::playStage(r.play, p));
        EXPECT_NEAR(p.lines[p.timed].time, r.liftTime + 0.1, 0.03);
        EXPECT_EQ(p.trace.find("### uncross stage"), std::string::npos) << p.trace;
        EXPECT_EQ(p.trace.find("### no stage"), std::string::npos) << p.trace;
    }
}

}  // namespace
