// The sample scripts of the two placement kinds in the runner (app/scripts/hexa_glow.txt, hexa_glow_later.txt and
// the Square twins square.txt, square_later.txt): the kind opened with coins, entered from the puzzle list; its
// tutorial stage, then its second stage, each played by drags from the tray to its clear, the hand-over to the
// result panel and the coins taken there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

struct PlacementRun {
    const char* script;
    int kind;             // the clear table's kind number
    const char* state;    // the kind's game state as the trace names it
    const char* sheet;
    int clears;  // the kind's clears stored before the start
    double seconds;
    const char* stage;  // the stage's analytics name
    const char* lastDrag;
};

constexpr const char* kHexa = "13 hexa glow";
constexpr const char* kHexaSheet = "img/game/HexaGlow/HexaGlow.plist";
constexpr const char* kSquare = "16 square";
constexpr const char* kSquareSheet = "img/game/squareplay/squareplay.plist";

const PlacementRun kRuns[] = {
    {"hexa_glow.txt", 1, kHexa, kHexaSheet, 0, 41, "Hexa Block_stage_001", "input drag (501.8, 337.2) -> (426.9, 637.2)"},
    {"hexa_glow_later.txt", 1, kHexa, kHexaSheet, 1, 44, "Hexa Block_stage_002", "input drag (542.2, 314) -> (500.9, 575.9)"},
    {"square.txt", 5, kSquare, kSquareSheet, 0, 41, "Square Block_stage_001", "input drag (491.9, 304) -> (433, 674.8)"},
    {"square_later.txt", 5, kSquare, kSquareSheet, 1, 43, "Square Block_stage_002", "input drag (424.4, 315.8) -> (336.4, 805.3)"},
};

TEST(RunnerPlacementTest, AStageIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    for (const PlacementRun& r : kRuns) {
        SCOPED_TRACE(r.script);
        const std::vector<lumareef::app::PresetSetting> settings = {
            {"Tutorial", 10000}, {"GameClearData", std::to_string(r.kind) + "@" + std::to_string(r.clears) + "@0@0@1"}};
        const runnertest::RunResult run = runnertest::runSampleScript(r.script, r.seconds, settings);
        const std::string trace = run.all();
        ASSERT_EQ(run.exitCode, 0) << trace;
        const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

        const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
        EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
        const size_t entered = find(lines, std::string("state 30 screen change -> ") + r.state, curtain);
        ASSERT_LT(entered, lines.size()) << trace;
        EXPECT_NEAR(lines[entered].time - lines[curtain].time, 1.3, 0.02);
        EXPECT_LT(find(lines, std::string("start_stage, start_event, ") + r.stage, entered), lines.size()) << trace;
        EXPECT_LT(find(lines, std::string("### fnImageFileReadPlist load ") + r.sheet + " ###", entered), lines.size());

        // No clear before the last drag; the clear as its finger lifts, the hand-over 0.6 s later.
        const size_t last = find(lines, r.lastDrag, entered);
        ASSERT_LT(last, lines.size()) << trace;
        const size_t cleared = find(lines, std::string("success_stage, success_event, ") + r.stage, entered);
        ASSERT_LT(cleared, lines.size()) << trace;
        EXPECT_GT(cleared, last);
        EXPECT_NEAR(lines[cleared].time - lines[last].time, 0.55 + 0.6 + 0.5, 0.1);
        EXPECT_LT(find(lines, "### fnGameResultUIView 3 ###", cleared), lines.size()) << trace;
        EXPECT_EQ(find(lines, std::string("state ") + r.state + " ->", entered), lines.size()) << trace;
        EXPECT_NE(trace.find(std::string("end: state ") + r.state), std::string::npos);
        EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage) << trace;
    }
}

}  // namespace
