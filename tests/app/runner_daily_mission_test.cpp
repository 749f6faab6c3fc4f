// The sample script app/scripts/daily_mission.txt in the runner: a mission stage entered with `screen mission`,
// handed over as solved, its coins taken; the mission panel pays step 5's box and leads on to step 6's stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

TEST(RunnerDailyMissionTest, TheStoredBoardsStepIsPlayedPaidAndTheNextMissionStageFollows) {
    const runnertest::RunResult run = runnertest::runSampleScript(
        "daily_mission.txt", 21,
        {{"Tutorial", 10000}, {"UserFirstSetting", true}, {"DailyMissionUpdateTime", int32_t(runnertest::kStart)},
         {"DailyMission", std::string("0!1#1#1#0^2#1#1#0^3#1#1#0^4#1#1#0^5#1#0#0^6#1#0#0")}});
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    const size_t entered = find(lines, "-> 12 number link", find(lines, "input screen mission"));
    const size_t cleared = find(lines, "d_event, 5, d_event_day", find(lines, "input clear", entered));
    const size_t take = find(lines, "input tap (360, 290)", cleared);
    const size_t letter = find(lines, "popup opened 52", take);
    const size_t closed = find(lines, "popup closed 52", letter);
    const size_t curtain = find(lines, "12 number link -> 30 screen change", closed);
    const size_t next = find(lines, "30 screen change -> 12 number link", curtain);
    ASSERT_LT(next, lines.size()) << trace;
    // The box pays 2 s after the panel's arrival; after the notice, 0.5 s, the completion and the indicator's
    // 1.75 s lead to the curtain.
    EXPECT_NEAR(lines[letter].time - lines[take].time, 2.0, 0.1);
    EXPECT_NEAR(lines[curtain].time - lines[closed].time, 2.55, 0.05);
}

}  // namespace
