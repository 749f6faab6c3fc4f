// The sample scripts app/scripts/all_light.txt and all_light_later.txt in the runner: AllLight, opened with coins,
// entered from the puzzle list; its first level won by one drag through the teaching check, then the seventh by a
// paid hint and two drags judged at once, each to its clear, the hand-over to the result panel and the coins taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

constexpr double kDragEnd = 0.25 + 1.0 / 60;  // the drag's moves, then its touch up on the next frame
constexpr double kTeachingCheck = 1.5;        // the first levels judge a wire change 1.5 s after it
constexpr double kResultStep = 0.5;           // from the clear to the shared result step
constexpr double kOwnResult = 0.8;            // from the clear to the board's own call for the result panel
constexpr int kHintPrice = 100;

struct AllLightRun {
    const char* script;
    int clears;  // the kind's clears stored before the start
    double seconds;
    const char* stage;  // the stage's analytics name
    const char* level;  // the build's "Join_Event" value
    const char* lastDrag;
    double toClear;  // from the last drag's line to the clear
    int hints;       // paid hints
};

const AllLightRun kRuns[] = {
    {"all_light.txt", 0, 40, "All Light_stage_001", "All Light_1", "input drag (215, 686) -> (503, 686)",
     kDragEnd + kTeachingCheck, 0},
    {"all_light_later.txt", 6, 38, "All Light_stage_007", "All Light_7", "input drag (144, 470) -> (576, 470)", kDragEnd,
     1},
};

TEST(RunnerAllLightTest, ALevelIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    for (const AllLightRun& r : kRuns) {
        SCOPED_TRACE(r.script);
        const std::vector<lumareef::app::PresetSetting> settings = {
            {"Tutorial", 10000}, {"GameClearData", "3@" + std::to_string(r.clears) + "@0@0@1"}};
        const runnertest::RunResult run = runnertest::runSampleScript(r.script, r.seconds, settings);
        const std::string trace = run.all();
        ASSERT_EQ(run.exitCode, 0) << trace;
        const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

        const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
        EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
        const size_t entered = find(lines, "state 30 screen change -> 29 all light", curtain);
        ASSERT_LT(entered, lines.size()) << trace;
        EXPECT_NEAR(lines[entered].time - lines[curtain].time, 1.3, 0.02);
        EXPECT_LT(find(lines, std::string("start_stage, start_event, ") + r.stage, entered), lines.size()) << trace;
        EXPECT_LT(find(lines, std::string("Join_Event, Try_Event, ") + r.level, entered), lines.size()) << trace;
        EXPECT_LT(find(lines, "### fnImageFileReadPlist load img/game/alllight/light/light.plist ###", entered), lines.size())
            << trace;
        EXPECT_EQ(find(lines, "cannot read the sheet", entered), lines.size()) << trace;

        // The hints paid on the way, each reported once.
        size_t hints = 0;
        for (size_t at = find(lines, "use_hint_100", entered); at < lines.size(); at = find(lines, "use_hint_100", at + 1))
            ++hints;
        EXPECT_EQ(hints, size_t(r.hints));

        // No clear before the last drag; the shared result step 0.5 s after the clear, the board's own call at 0.8 s.
        const size_t last = find(lines, r.lastDrag, entered);
        ASSERT_LT(last, lines.size()) << trace;
        const size_t cleared = find(lines, std::string("success_stage, success_event, ") + r.stage, entered);
        ASSERT_LT(cleared, lines.size()) << trace;
        EXPECT_GT(cleared, last);
        EXPECT_NEAR(lines[cleared].time - lines[last].time, r.toClear + kResultStep, 0.02);
        const size_t result = find(lines, "### fnGameResultUIView 3 ###", entered);
        ASSERT_LT(result, lines.size()) << trace;
        EXPECT_GT(result, last);
        EXPECT_NEAR(lines[result].time - lines[last].time, r.toClear + kResultStep, 0.02);
        const size_t own = find(lines, "### fnGameResultUIView 1 ###", result);
        ASSERT_LT(own, lines.size()) << trace;
        EXPECT_NEAR(lines[own].time - lines[last].time, r.toClear + kOwnResult, 0.02);
        EXPECT_EQ(find(lines, "state 29 all light ->", entered), lines.size()) << trace;
        EXPECT_NE(trace.find("end: state 29 all light"), std::string::npos);
        // The back key on the result panel took the level's coins, once; the hint's price went once.
        EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage - r.hints * kHintPrice) << trace;
    }
}

}  // namespace
