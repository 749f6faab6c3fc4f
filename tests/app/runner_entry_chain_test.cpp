// The aquarium-entry chain in the runner: on a first start and on a start a day later, the day's popups open one
// after another as app/scripts/entry_chain.txt closes them with the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::openedPopups;
using runnertest::TraceLine;

constexpr int64_t kOneDay = 86400;

lumareef::app::RunnerOptions chainRun(const runnertest::TempDir& dir, int64_t start) {
    lumareef::app::RunnerOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.startTime = start;
    options.timeZone = "UTC0";
    options.scriptFile = runnertest::sampleScript("entry_chain.txt").string();
    options.seconds = 30;
    options.settings = {{"Tutorial", 10000}};  // a player who has finished the tutorial: the chain waits for it
    return options;
}

TEST(RunnerEntryChainTest, TheDaysPopupsOpenInTurnOnAFirstStartAndOnTheNextDay) {
    const runnertest::TempDir dir("lumareef-entry-chain");
    ASSERT_FALSE(dir.path().empty());
    for (const int64_t start : {runnertest::kStart, runnertest::kStart + kOneDay}) {
        SCOPED_TRACE(start);
        const runnertest::RunResult run = runnertest::runInChild(chainRun(dir, start));
        ASSERT_EQ(run.exitCode, 0) << run.all();
        const std::vector<TraceLine> lines = runnertest::stampedLines(run.out);
        const size_t aquarium = find(lines, "-> 11 aquarium");
        ASSERT_LT(aquarium, lines.size()) << run.out;
        // The gift, the attendance, then the running word event's information, each after the one before closed.
        EXPECT_EQ(openedPopups(lines), (std::vector<std::string>{"40", "13", "47"})) << run.out;
        const size_t gift = find(lines, "popup opened 40");
        const size_t attendance = find(lines, "popup opened 13");
        const size_t event = find(lines, "popup opened 47");
        EXPECT_LT(aquarium, gift);
        EXPECT_LT(find(lines, "popup closed 40"), attendance);
        EXPECT_LT(find(lines, "popup closed 13"), event + 1);
        EXPECT_LT(find(lines, "popup closed 47"), lines.size()) << run.out;
    }
}

}  // namespace
