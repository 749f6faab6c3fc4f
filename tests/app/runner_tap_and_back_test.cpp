// The sample script app/scripts/tap_and_back.txt in the runner: a tap and the back key as the hub routes them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "runner/runner.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kStart = 1767614400;  // 2026-01-05 12:00:00 UTC

// The run in a process of its own, as the app has: the game's singletons start fresh. Returns the trace.
std::string runInChild(const lumareef::app::RunnerOptions& options, int& exitCode) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        std::ostringstream trace, err;
        const int code = lumareef::app::runGame(options, trace, err);
        const std::string text = trace.str() + err.str();
        (void)!write(out[1], text.data(), text.size());
        _exit(code);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return text;
}

struct TraceLine {
    double time;
    std::string text;
};

std::vector<TraceLine> stampedLines(const std::string& trace) {
    std::vector<TraceLine> out;
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t close = line.find("] ");
        if (line.size() > 2 && line[0] == '[' && close != std::string::npos)
            out.push_back({std::stod(line.substr(1, close - 1)), line.substr(close + 2)});
    }
    return out;
}

// Index of the first line at or after `from` that contains `text`; lines.size() when none.
size_t find(const std::vector<TraceLine>& lines, const std::string& text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return i;
    return lines.size();
}

TEST(RunnerTapAndBackTest, TheSampleScriptsTapAndBackKeyDoWhatTheHubRoutesThemTo) {
    const fs::path script = fs::path(__FILE__).parent_path().parent_path().parent_path() / "app" / "scripts" /
                            "tap_and_back.txt";
    ASSERT_TRUE(fs::exists(script)) << script;
    std::string pattern = (fs::temp_directory_path() / "lumareef-tap-and-back-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    lumareef::app::RunnerOptions options;
    options.dataDir = pattern + "/data";
    options.startTime = kStart;
    options.timeZone = "UTC0";
    options.scriptFile = script.string();
    options.seconds = 24;
    int exitCode = -1;
    const std::string trace = runInChild(options, exitCode);
    std::error_code ec;
    fs::remove_all(pattern, ec);
    ASSERT_EQ(exitCode, 0) << trace;
    const std::vector<TraceLine> lines = stampedLines(trace);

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
