// The sample scripts app/scripts/hexa_glow.txt and hexa_glow_later.txt in the runner: HexaGlow, opened with coins, entered from the
// puzzle list; its tutorial stage, then its second stage, each played by drags from the tray to its clear, the
// hand-over to the result panel and the coins taken there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

struct HexaGlowRun {
    const char* script;
    int clears;  // the kind's clears stored before the start
    double seconds;
    const char* stage;  // the stage's analytics name
    const char* lastDrag;
};

const HexaGlowRun kRuns[] = {
    {"hexa_glow.txt", 0, 41, "Hexa Block_stage_001", "input drag (501.8, 337.2) -> (426.9, 637.2)"},
    {"hexa_glow_later.txt", 1, 44, "Hexa Block_stage_002", "input drag (542.2, 314) -> (500.9, 575.9)"},
};

TEST(RunnerHexaGlowTest, AStageIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    for (const HexaGlowRun& r : kRuns) {
        SCOPED_TRACE(r.script);
        const std::vector<lumareef::app::PresetSetting> settings = {
            {"Tutorial", 10000}, {"GameClearData", "1@" + std::to_string(r.clears) + "@0@0@1"}};
        const runnertest::RunResult run = runnertest::runSampleScript(r.script, r.seconds, settings);
        const std::string trace = run.all();
        ASSERT_EQ(run.exitCode, 0) << trace;
        const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

        const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
        EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
        const size_t entered = find(lines, "state 30 screen change -> 13 hexa glow", curtain);
        ASSERT_LT(entered, lines.size()) << trace;
        EXPECT_NEAR(lines[entered].time - lines[curtain].time, 1.3, 0.02);
        EXPECT_LT(find(lines, std::string("start_stage, start_event, ") + r.stage, entered), lines.size()) << trace;
        EXPECT_LT(find(lines, "### fnImageFileReadPlist load img/game/HexaGlow/HexaGlow.plist ###", entered), lines.size());

        // No clear before the last drag; the clear as its finger lifts, the hand-over 0.6 s later.
        const size_t last = find(lines, r.lastDrag, entered);
        ASSERT_LT(last, lines.size()) << trace;
        const size_t cleared = find(lines, std::string("success_stage, success_event, ") + r.stage, entered);
        ASSERT_LT(cleared, lines.size()) << trace;
        EXPECT_GT(cleared, last);
        EXPECT_NEAR(lines[cleared].time - lines[last].time, 0.55 + 0.6 + 0.5, 0.1);
        EXPECT_LT(find(lines, "### fnGameResultUIView 3 ###", cleared), lines.size()) << trace;
        EXPECT_EQ(find(lines, "state 13 hexa glow ->", entered), lines.size()) << trace;
        EXPECT_NE(trace.find("end: state 13 hexa glow"), std::string::npos);
        EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage) << trace;
    }
}

}  // namespace
