// Bridge in the runner: app/scripts/bridge.txt enters the kind (opened with coins) from the puzzle list and clears
// the tutorial stage; app/scripts/bridge_later.txt plays stage 3 after two clears, a cut line on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

struct Played {
    runnertest::RunResult run;
    std::vector<TraceLine> lines;
    size_t entered = 0;
};

Played play(const char* script, double seconds, const char* clears) {
    Played p{runnertest::runSampleScript(script, seconds, {{"Tutorial", 10000}, {"GameClearData", std::string(clears)}}), {}, 0};
    p.lines = runnertest::stampedLines(p.run.out);
    const size_t curtain = find(p.lines, "state 11 aquarium -> 30 screen change");
    EXPECT_TRUE(runnertest::enteredFromThePuzzleList(p.lines, curtain)) << p.run.out;
    p.entered = find(p.lines, "state 30 screen change -> 28 bridge", curtain);
    return p;
}

TEST(RunnerBridgeTest, TheTutorialStageIsClearedByItsTwoLinesAndTheResultPanelPays) {
    const Played p = play("bridge.txt", 42, "17@0@0@0@1");
    ASSERT_EQ(p.run.exitCode, 0) << p.run.all();
    ASSERT_LT(p.entered, p.lines.size()) << p.run.out;
    EXPECT_LT(find(p.lines, "start_stage, start_event, Bridge_stage_001", p.entered), p.lines.size()) << p.run.out;
    // Colour 1 over the bridge rings the first rising note; colour 2 under it wins without one.
    const size_t first = find(p.lines, "input drag (133.3, 692) -> (586.7, 692)", p.entered);
    const size_t note = find(p.lines, "host call fnSoundPlayJNI(sound/foward.ogg, 1.000000)", first);
    const size_t last = find(p.lines, "input drag (360, 465.3) -> (360, 918.7)", note);
    ASSERT_LT(last, p.lines.size()) << p.run.out;
    EXPECT_EQ(find(p.lines, "fnSoundPlayJNI(sound/foward", last), p.lines.size()) << "the winning line rings no note";
    // The board moves from 1 s after the clear to 1.5 s, the panel then hands over to the result panel.
    const size_t result = find(p.lines, "### fnGameResultUIView 1 ###", last);
    ASSERT_LT(result, p.lines.size()) << p.run.out;
    EXPECT_GT(p.lines[result].time, p.lines[last].time + 1.9);
    EXPECT_LT(p.lines[result].time, p.lines[last].time + 2.4);
    EXPECT_LT(find(p.lines, "success_stage, success_event, Bridge_stage_001", last), p.lines.size()) << p.run.out;
    EXPECT_EQ(find(p.lines, "end: state 28 bridge"), p.lines.size() - 1) << p.run.out;
    EXPECT_EQ(runnertest::coinsAtEnd(p.run.out), runnertest::kCoinsAfterFirstStage) << p.run.out;
}

TEST(RunnerBridgeTest, AfterTwoClearsStageThreeIsBuiltAndClearedPastACutLine) {
    const Played p = play("bridge_later.txt", 46, "17@2@0@0@1");
    ASSERT_EQ(p.run.exitCode, 0) << p.run.all();
    ASSERT_LT(p.entered, p.lines.size()) << p.run.out;
    EXPECT_LT(find(p.lines, "start_stage, start_event, Bridge_stage_003", p.entered), p.lines.size()) << p.run.out;
    // Four joins before the last ring the rising note, each higher; the fifth clears the stage.
    std::vector<size_t> notes;
    for (size_t at = find(p.lines, "fnSoundPlayJNI(sound/foward", p.entered); at < p.lines.size();
         at = find(p.lines, "fnSoundPlayJNI(sound/foward", at + 1))
        notes.push_back(at);
    EXPECT_EQ(notes.size(), 4u) << p.run.out;
    const size_t last = find(p.lines, "input drag (88, 964) -> (224, 964)", p.entered);
    ASSERT_LT(last, p.lines.size()) << p.run.out;
    const size_t result = find(p.lines, "### fnGameResultUIView 1 ###", last);
    ASSERT_LT(result, p.lines.size()) << p.run.out;
    EXPECT_GT(p.lines[result].time, p.lines[last].time + 1.9);
    EXPECT_LT(p.lines[result].time, p.lines[last].time + 2.4);
    EXPECT_LT(find(p.lines, "success_stage, success_event, Bridge_stage_003", last), p.lines.size()) << p.run.out;
    EXPECT_LT(find(p.lines, "fnLeaderboardUpdate(lumareef_total_clears, 3)", result), p.lines.size()) << p.run.out;
    // Stage 3 pays in the same band as the first stage.
    EXPECT_EQ(runnertest::coinsAtEnd(p.run.out), runnertest::kCoinsAfterFirstStage) << p.run.out;
}

}  // namespace
