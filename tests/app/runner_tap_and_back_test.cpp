// The sample script app/scripts/tap_and_back.txt in the runner: a tap and the back key as the hub routes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

TEST(RunnerTapAndBackTest, TheSampleScriptsTapAndBackKeyDoWhatTheHubRoutesThemTo) {
    const runnertest::fs::path script = runnertest::sampleScript("tap_and_back.txt");
    ASSERT_TRUE(runnertest::fs::exists(script)) << script;
    const runnertest::TempDir dir("lumareef-tap-and-back");
    ASSERT_FALSE(dir.path().empty());
    lumareef::app::RunnerOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.startTime = runnertest::kStart;
    options.timeZone = "UTC0";
    options.scriptFile = script.string();
    options.seconds = 24;
    const runnertest::RunResult run = runnertest::runInChild(options);
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    // The title's back key and tap: nothing opens, and the title still leaves 4.4 s after it appeared.
    const size_t title = find(lines, "-> 10 title");
    const size_t firstBack = find(lines, "input back key");
    const size_t titleTap = find(lines, "input tap (360, 640)");
    const size_t aquarium = find(lines, "10 title -> 11 aquarium");
    ASSERT_LT(aquarium, lines.size()) << trace;
    EXPECT_LT(title, firstBack);
    EXPECT_LT(titleTap, aquarium);
    EXPECT_NEAR(lines[firstBack].time, 16.0, 0.02);
    EXPECT_NEAR(lines[aquarium].time - lines[title].time, 4.4, 0.02);
    for (size_t i = firstBack + 1; i < aquarium; ++i)
        EXPECT_EQ(lines[i].text.find("popup"), std::string::npos) << lines[i].text;

    // In the aquarium: the tap opens nothing; the back key, while the tutorial runs, opens the exit popup at once.
    const size_t aquariumTap = find(lines, "input tap (360, 640)", aquarium);
    const size_t secondBack = find(lines, "input back key", aquarium);
    ASSERT_LT(secondBack, lines.size()) << trace;
    EXPECT_NEAR(lines[aquariumTap].time, 21.0, 0.02);
    for (size_t i = aquariumTap + 1; i < secondBack; ++i)
        EXPECT_EQ(lines[i].text.find("popup requested"), std::string::npos) << lines[i].text;
    const size_t exitPopup = find(lines, "popup requested 14", secondBack);
    ASSERT_LT(exitPopup, lines.size()) << trace;
    EXPECT_NEAR(lines[exitPopup].time, lines[secondBack].time, 1e-9);
    // The touch outside the open exit popup closes nothing while the tutorial runs.
    const size_t outsideTap = find(lines, "input tap (40, 40)", secondBack);
    ASSERT_LT(outsideTap, lines.size()) << trace;
    EXPECT_EQ(find(lines, "popup closed 14", exitPopup), lines.size()) << trace;
    EXPECT_NE(trace.find("end: state 11 aquarium"), std::string::npos);
}

}  // namespace
