// Shared helpers of the runner tests: a run in a child process, temporary folders, and reading the stamped trace.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner/runner.h"

namespace runnertest {

namespace fs = std::filesystem;

constexpr int64_t kStart = 1767614400;  // 2026-01-05 12:00:00 UTC

struct RunResult {
    int exitCode = -1;
    std::string out;  // the trace
    std::string err;
    // The trace followed by the error text, as one text.
    std::string all() const { return out + err; }
};

// Each run gets a process of its own, as the app does: the game's singletons start fresh. In the child, `before`
// runs just before the game starts and the text of `after`, once it has run, is added to the error text: a test's
// probe of the game's state.
inline RunResult runInChild(const lumareef::app::RunnerOptions& options, const std::function<void()>& before = {},
                            const std::function<std::string()>& after = {}) {
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0) return {};
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        std::ostringstream out, err;
        if (before) before();
        const int code = lumareef::app::runGame(options, out, err);
        if (after) err << after();
        const std::string o = out.str(), e = err.str();
        (void)!write(outPipe[1], o.data(), o.size());
        (void)!write(errPipe[1], e.data(), e.size());
        _exit(code);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    RunResult result;
    auto drain = [](int fd, std::string& into) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0) into.append(buffer, size_t(n));
        close(fd);
    };
    drain(outPipe[0], result.out);
    drain(errPipe[0], result.err);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A fresh folder under the system's temporary directory, removed with everything in it at the end.
class TempDir {
public:
    explicit TempDir(const std::string& prefix) {
        std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // Empty when the folder could not be made.
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A sample script of app/scripts.
inline fs::path sampleScript(const std::string& name) {
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "app" / "scripts" / name;
}

// The game time stamped on the first trace line that contains `text`, or -1.
inline double timeOf(const std::string& trace, const std::string& text) {
    std::istringstream lines(trace);
    std::string line;
    while (std::getline(lines, line))
        if (line.find(text) != std::string::npos && line.size() > 2 && line[0] == '[') return std::stod(line.substr(1));
    return -1.0;
}

struct TraceLine {
    double time;
    std::string text;
};

// The stamped lines of a trace, without their stamps.
inline std::vector<TraceLine> stampedLines(const std::string& trace) {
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
inline size_t find(const std::vector<TraceLine>& lines, const std::string& text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return i;
    return lines.size();
}

// The kinds opened, in order, as "popup opened N" lines of the trace, from line `from` up to (not with) line `to`.
inline std::vector<std::string> openedPopups(const std::vector<TraceLine>& lines, size_t from = 0,
                                             size_t to = std::string::npos) {
    std::vector<std::string> kinds;
    for (size_t i = from; i < to && i < lines.size(); ++i)
        if (lines[i].text.rfind("popup opened ", 0) == 0) kinds.push_back(lines[i].text.substr(13));
    return kinds;
}

// A kind entered the player's way, up to the curtain's line: the aquarium panel's play button opened the puzzle list
// (24), a tap on it closed it on the frame the curtain started, and no `screen` shortcut was taken.
inline ::testing::AssertionResult enteredFromThePuzzleList(const std::vector<TraceLine>& lines, size_t curtain) {
    if (curtain >= lines.size()) return ::testing::AssertionFailure() << "no curtain";
    if (find(lines, "input screen") < lines.size()) return ::testing::AssertionFailure() << "a screen shortcut";
    const size_t opened = find(lines, "popup opened 24", find(lines, "input tap (620, 131)"));
    if (opened >= curtain) return ::testing::AssertionFailure() << "the play button opened no puzzle list";
    const size_t cell = find(lines, "input tap", opened);
    const size_t closed = find(lines, "popup closed 24", cell);
    if (closed >= curtain || lines[closed].time != lines[curtain].time)
        return ::testing::AssertionFailure() << "no cell's tap closed the list as the curtain started";
    return ::testing::AssertionSuccess();
}

// A sample script of app/scripts/ run in a child on a fresh data folder, from the fixed start in UTC; an
// exit code of 2 and the reason when the script is missing or no folder could be made. `after` and `before` as for
// runInChild.
inline RunResult runSampleScript(const std::string& name, double seconds,
                                 std::vector<lumareef::app::PresetSetting> settings = {},
                                 const std::function<std::string()>& after = {},
                                 const std::function<void()>& before = {}) {
    const fs::path script = sampleScript(name);
    const TempDir dir("lumareef-" + fs::path(name).stem().string());
    if (!fs::exists(script) || dir.path().empty()) return RunResult{2, "", "no script " + script.string() + " or no folder"};
    lumareef::app::RunnerOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.startTime = kStart;
    options.timeZone = "UTC0";
    options.scriptFile = script.string();
    options.seconds = seconds;
    options.settings = std::move(settings);
    return runInChild(options, before, after);
}

// The player's coins when the run ended ("player: coins N"); -1 when the trace has no such line.
inline int coinsAtEnd(const std::string& trace) {
    const std::string key = "player: coins ";
    const size_t at = trace.rfind(key);
    return at == std::string::npos ? -1 : std::atoi(trace.c_str() + at + key.size());
}

// What a new player holds after the first stage with the sample content: the 30-coin band of stage 1, doubled by
// the sample event and by the VIP factor, on top of the 200 coins a first start holds and the first day's
// 100-coin attendance gift.
inline constexpr int kSampleFirstAttendanceCoins = 100;
inline constexpr int kCoinsAfterFirstStage = 200 + kSampleFirstAttendanceCoins + 30 * 2 * 2;


// A kind's stage played by a sample script the player's way: the tutorial done and the kind's clears stored, into the
// kind from the aquarium's puzzle list, the stage cleared after its last input, the result panel shown and its back
// key taking the coins.
struct StagePlay {
    std::string script = {};
    double seconds = 0;
    std::string clears = {};  // the "GameClearData" setting; empty: none stored
    std::string state = {};   // the kind's state as the trace names it: "18 pipe"
    std::string stage = {};   // the stage's analytics name: its start and success events; empty: not looked for
    // The input after which the stage clears: the occurrence-th line after the entry that contains the text.
    std::string lastInput = {};
    int occurrence = 1;
    std::string timedFrom = {};  // the line after the last input the hand-over is timed from; empty: the input's own
    std::string resultView = "### fnGameResultUIView 1 ###";
    double handOver = 0;  // from the timed line to the result view
    double tolerance = 0.02;
    int coins = kCoinsAfterFirstStage;  // when the run ended
};

// What a played stage left: the trace (with the error text) and where in it each step was found.
struct PlayedStage {
    RunResult run;
    std::string trace;
    std::vector<TraceLine> lines;
    size_t curtain = 0;
    size_t entered = 0;
    size_t last = 0;   // the last input
    size_t timed = 0;  // the line the hand-over is timed from
    size_t result = 0;
};

// The run and the entry: the curtain from the puzzle list, the kind's state 1.3 s later, the stage's start event.
// A fatal failure when the run failed or never came into the kind. `before` and `after` as for runInChild.
inline void enterKind(const StagePlay& play, PlayedStage& p, const std::function<void()>& before = {},
                      const std::function<std::string()>& after = {}) {
    std::vector<lumareef::app::PresetSetting> settings = {{"Tutorial", 10000}};
    if (!play.clears.empty()) settings.push_back({"GameClearData", play.clears});
    p.run = runSampleScript(play.script, play.seconds, settings, after, before);
    p.trace = p.run.all();
    ASSERT_EQ(p.run.exitCode, 0) << p.trace;
    p.lines = stampedLines(p.trace);
    p.curtain = find(p.lines, "state 11 aquarium -> 30 screen change");
    EXPECT_TRUE(enteredFromThePuzzleList(p.lines, p.curtain)) << p.trace;
    p.entered = find(p.lines, "state 30 screen change -> " + play.state, p.curtain);
    ASSERT_LT(p.entered, p.lines.size()) << p.trace;
    EXPECT_NEAR(p.lines[p.entered].time - p.lines[p.curtain].time, 1.3, 0.02);
    if (!play.stage.empty()) {
        EXPECT_LT(find(p.lines, "start_stage, start_event, " + play.stage, p.entered), p.lines.size()) << p.trace;
    }
}

// The clear: no success event before the last input, the result view `handOver` seconds after the timed line.
inline void expectClearedToTheResultPanel(const StagePlay& play, PlayedStage& p) {
    p.last = p.entered;
    for (int i = 1; i <= play.occurrence; ++i) {
        p.last = find(p.lines, play.lastInput, p.last + 1);
        ASSERT_LT(p.last, p.lines.size()) << play.lastInput << " #" << i << "\n" << p.trace;
    }
    p.timed = play.timedFrom.empty() ? p.last : find(p.lines, play.timedFrom, p.last);
    ASSERT_LT(p.timed, p.lines.size()) << play.timedFrom << "\n" << p.trace;
    if (!play.stage.empty()) {
        const size_t cleared = find(p.lines, "success_stage, success_event, " + play.stage, p.entered);
        EXPECT_LT(cleared, p.lines.size()) << p.trace;
        EXPECT_GT(cleared, p.last) << p.trace;
    }
    p.result = find(p.lines, play.resultView, p.entered);
    ASSERT_LT(p.result, p.lines.size()) << p.trace;
    EXPECT_GT(p.result, p.timed) << p.trace;
    EXPECT_NEAR(p.lines[p.result].time - p.lines[p.timed].time, play.handOver, play.tolerance) << p.trace;
}

// The kind kept from the entry to the run's last line, and the coins held then.
inline void expectKeptToTheEnd(const StagePlay& play, const PlayedStage& p) {
    EXPECT_EQ(find(p.lines, "state " + play.state + " ->", p.entered), p.lines.size()) << p.trace;
    ASSERT_FALSE(p.lines.empty());
    EXPECT_EQ(p.lines.back().text, "end: state " + play.state) << p.trace;
    EXPECT_EQ(coinsAtEnd(p.trace), play.coins) << p.trace;
}

// The whole play, from the aquarium to the coins the result panel paid.
inline void playStage(const StagePlay& play, PlayedStage& p) {
    ASSERT_NO_FATAL_FAILURE(enterKind(play, p));
    ASSERT_NO_FATAL_FAILURE(expectClearedToTheResultPanel(play, p));
    expectKeptToTheEnd(play, p);
}

}  // namespace runnertest
