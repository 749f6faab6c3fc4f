// The mission-board snapshot scripts in the runner, run with their own header options: the day's board (49), the
// start-of-day board (50) and the choice of the day's puzzles (48) come from the buttons a player taps, not from
// the runner's `open` shortcut.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner/options.h"
#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

constexpr const char* kDailyMissionButton = "input tap (50, 1019)";
constexpr double kFrame = 1.0 / 60.0;

// The script's "# Options:" header line as the runner's own options, on a fresh data folder from the fixed start.
runnertest::RunResult runWithHeaderOptions(const std::string& name) {
    const runnertest::fs::path script = runnertest::sampleScript(name);
    std::ifstream in(script);
    std::string line, header;
    while (std::getline(in, line))
        if (line.rfind("# Options: ", 0) == 0) header = line.substr(11);
    std::istringstream words(header);
    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word);
    lumareef::app::RunnerOptions options;
    std::string error;
    if (header.empty() || !lumareef::app::parseOptions(args, options, error))
        return runnertest::RunResult{2, "", "no usable options header in " + script.string() + ": " + error};
    const runnertest::TempDir dir("lumareef-" + runnertest::fs::path(name).stem().string());
    options.dataDir = (dir.path() / "data").string();
    options.startTime = runnertest::kStart;
    options.timeZone = "UTC0";
    options.scriptFile = script.string();
    return runnertest::runInChild(options);
}

// The stamped lines of the script's run; a failure when the run failed or took the runner's `open` shortcut.
std::vector<TraceLine> linesOfTappedRun(const std::string& name, std::string& trace) {
    const runnertest::RunResult run = runWithHeaderOptions(name);
    trace = run.all();
    EXPECT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);
    EXPECT_EQ(find(lines, "input open"), lines.size()) << "a popup opened by the runner's shortcut";
    return lines;
}

// The popups open just before line `at`, from the trace's opened and closed lines.
std::vector<std::string> openBefore(const std::vector<TraceLine>& lines, size_t at) {
    std::vector<std::string> open;
    for (size_t i = 0; i < at && i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        if (text.rfind("popup opened ", 0) == 0) open.push_back(text.substr(13));
        if (text.rfind("popup closed ", 0) == 0) {
            const auto it = std::find(open.begin(), open.end(), text.substr(13));
            if (it != open.end()) open.erase(it);
        }
    }
    return open;
}

// The tap's release, on the frame after its press, opened `kind` and nothing else came between.
::testing::AssertionResult tapOpened(const std::vector<TraceLine>& lines, size_t tap, const std::string& kind) {
    if (tap >= lines.size()) return ::testing::AssertionFailure() << "no tap";
    const size_t opened = find(lines, "popup opened ", tap + 1);
    if (opened >= lines.size()) return ::testing::AssertionFailure() << "nothing opened after the tap";
    if (lines[opened].text != "popup opened " + kind)
        return ::testing::AssertionFailure() << "the tap opened " << lines[opened].text;
    if (lines[opened].time - lines[tap].time > kFrame + 1e-3)
        return ::testing::AssertionFailure() << "opened " << lines[opened].time - lines[tap].time << " s after the tap";
    return ::testing::AssertionSuccess();
}

TEST(RunnerDailyBoardsTest, TheDaysBoardComesFromThePanelsDailyMissionButton) {
    std::string trace;
    const std::vector<TraceLine> lines = linesOfTappedRun("snapshots_mission.txt", trace);

    const size_t tap = find(lines, kDailyMissionButton);
    ASSERT_LT(tap, lines.size()) << trace;
    // Nothing stands over the panel, and the board was made today: the button opens the day's board.
    EXPECT_TRUE(openBefore(lines, tap).empty());
    EXPECT_TRUE(tapOpened(lines, tap, "49")) << trace;
    EXPECT_EQ(find(lines, "popup opened 50"), lines.size());
    EXPECT_LT(find(lines, "popup closed 49", tap), lines.size());
}

TEST(RunnerDailyBoardsTest, TheStartOfDayBoardComesFromTheButtonAndItsStartButtonOpensTheChoice) {
    std::string trace;
    const std::vector<TraceLine> lines = linesOfTappedRun("snapshots_attendance.txt", trace);

    // The attendance's close leaves the missions due: the entry chain shows the start-of-day board with the
    // new-event notice over it, and the back key closes both before the button is tapped.
    const size_t attendance = find(lines, "popup closed 13");
    const size_t chainBoard = find(lines, "popup opened 50", attendance);
    const size_t notice = find(lines, "popup opened 51", chainBoard);
    const size_t tap = find(lines, kDailyMissionButton, notice);
    ASSERT_LT(tap, lines.size()) << trace;
    EXPECT_TRUE(openBefore(lines, tap).empty()) << trace;

    // The button opens the start-of-day board again, without the notice: the event's version is stored.
    EXPECT_TRUE(tapOpened(lines, tap, "50")) << trace;
    const size_t start = find(lines, "input tap (360, 258)", tap);
    ASSERT_LT(start, lines.size()) << trace;
    EXPECT_GE(find(lines, "popup opened 51", tap), start);
    EXPECT_EQ(openBefore(lines, start), std::vector<std::string>{"50"});

    // Its start button closes it and opens the choice on the same frame.
    EXPECT_TRUE(tapOpened(lines, start, "48")) << trace;
    const size_t closed = find(lines, "popup closed 50", start);
    const size_t choice = find(lines, "popup opened 48", start);
    ASSERT_LT(choice, lines.size());
    ASSERT_LT(closed, lines.size());
    EXPECT_EQ(lines[closed].time, lines[choice].time);
    // The three ticks come while the choice is open.
    EXPECT_EQ(openBefore(lines, find(lines, "input tap (536, 971)", choice)), std::vector<std::string>{"48"});
}

}  // namespace
