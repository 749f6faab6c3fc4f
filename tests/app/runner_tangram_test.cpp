// The sample scripts app/scripts/tangram.txt and tangram_later.txt in the runner: Tangram, opened with coins, entered
// from the end of the puzzle list; its tutorial stage won by carrying its two halves from the tray, then the second
// stage by its four triangles, each to its clear, the hand-over to the result panel and the coins taken there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

struct TangramRun {
    const char* script;
    int clears;  // the kind's clears stored before the start
    double seconds;
    const char* stage;  // the stage's analytics name
    int pieces;
    const char* lastDrag;
};

const TangramRun kRuns[] = {
    {"tangram.txt", 0, 41, "Tangram_stage_001", 2, "input drag (590.5, 370) -> (525.5, 525.7)"},
    {"tangram_later.txt", 1, 43, "Tangram_stage_002", 4, "input drag (622.1, 425) -> (557.1, 821.4)"},
};

TEST(RunnerTangramTest, AStageIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    for (const TangramRun& r : kRuns) {
        SCOPED_TRACE(r.script);
        const std::vector<lumareef::app::PresetSetting> settings = {
            {"Tutorial", 10000}, {"GameClearData", "13@" + std::to_string(r.clears) + "@0@0@1"}};
        const runnertest::RunResult run = runnertest::runSampleScript(r.script, r.seconds, settings);
        const std::string trace = run.all();
        ASSERT_EQ(run.exitCode, 0) << trace;
        const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

        const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
        EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
        const size_t entered = find(lines, "state 30 screen change -> 24 tangram", curtain);
        ASSERT_LT(entered, lines.size()) << trace;
        EXPECT_LT(find(lines, std::string("start_stage, start_event, ") + r.stage, entered), lines.size()) << trace;

        // Each drop is taken: the area test after it counts one more piece, the last one the whole board.
        size_t at = entered;
        for (int p = 1; p <= r.pieces; ++p) {
            at = find(lines, "### fBasicArea = 324900.000000, fObjectArea = ", at + 1);
            ASSERT_LT(at, lines.size()) << "drop " << p << "\n" << trace;
            const double expected = 324900.0 * p / r.pieces;
            EXPECT_NE(lines[at].text.find(std::to_string(expected).substr(0, 8)), std::string::npos) << lines[at].text;
        }
        // No clear before the last drag; the hand-over 2.1 s after its drop and the result panel 0.5 s later.
        const size_t last = find(lines, r.lastDrag, entered);
        ASSERT_LT(last, lines.size()) << trace;
        EXPECT_EQ(find(lines, std::string("success_stage, success_event, ") + r.stage, entered),
                  find(lines, std::string("success_stage, success_event, ") + r.stage, last));
        const size_t result = find(lines, "### fnGameResultUIView 3 ###", entered);
        ASSERT_LT(result, lines.size()) << trace;
        EXPECT_NEAR(lines[result].time - lines[last].time, 0.5 + 2.1 + 0.5, 0.06);
        EXPECT_EQ(find(lines, "state 24 tangram ->", entered), lines.size()) << trace;
        EXPECT_NE(trace.find("end: state 24 tangram"), std::string::npos);
        EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage) << trace;
    }
}

}  // namespace
