// Bridge in the runner: app/scripts/bridge.txt enters the kind (opened with coins) from the puzzle list and clears
// the tutorial stage; app/scripts/bridge_later.txt plays stage 3 after two clears, a cut line on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;

// The board moves from 1 s after the clear to 1.5 s, the panel then hands over to the result panel: 1.9 s to 2.4 s
// after the winning line.
runnertest::StagePlay bridge(std::string script, double seconds, std::string clears, std::string stage,
                             std::string lastDrag) {
    return {.script = std::move(script), .seconds = seconds, .clears = std::move(clears), .state = "28 bridge",
            .stage = std::move(stage), .lastInput = std::move(lastDrag), .handOver = 2.15, .tolerance = 0.25};
}

TEST(RunnerBridgeTest, TheTutorialStageIsClearedByItsTwoLinesAndTheResultPanelPays) {
    runnertest::PlayedStage p;
    ASSERT_NO_FATAL_FAILURE(runnertest::playStage(
        bridge("bridge.txt", 42, "17@0@0@0@1", "Bridge_stage_001", "input drag (360, 465.3) -> (360, 918.7)"), p));
    // Colour 1 over the bridge rings the first rising note; colour 2 under it wins without one.
    const size_t first = find(p.lines, "input drag (133.3, 692) -> (586.7, 692)", p.entered);
    const size_t note = find(p.lines, "host call fnSoundPlayJNI(sound/foward.ogg, 1.000000)", first);
    EXPECT_LT(note, p.last) << p.trace;
    EXPECT_EQ(find(p.lines, "fnSoundPlayJNI(sound/foward", p.last), p.lines.size()) << "the winning line rings no note";
}

TEST(RunnerBridgeTest, AfterTwoClearsStageThreeIsBuiltAndClearedPastACutLine) {
    runnertest::PlayedStage p;
    // Stage 3 pays in the same band as the first stage.
    ASSERT_NO_FATAL_FAILURE(runnertest::playStage(
        bridge("bridge_later.txt", 46, "17@2@0@0@1", "Bridge_stage_003", "input drag (88, 964) -> (224, 964)"), p));
    // Four joins before the last ring the rising note, each higher; the fifth clears the stage.
    std::vector<size_t> notes;
    for (size_t at = find(p.lines, "fnSoundPlayJNI(sound/foward", p.entered); at < p.lines.size();
         at = find(p.lines, "fnSoundPlayJNI(sound/foward", at + 1))
        notes.push_back(at);
    EXPECT_EQ(notes.size(), 4u) << p.trace;
    EXPECT_LT(find(p.lines, "fnLeaderboardUpdate(lumareef_total_clears, 3)", p.result), p.lines.size()) << p.trace;
}

}  // namespace
