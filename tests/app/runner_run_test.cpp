// The runner end to end on the built content root: a cold first start into the aquarium, then a later start.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "runner_fixture.h"

namespace {

namespace fs = std::filesystem;
using lumareef::app::RunnerOptions;
using runnertest::kStart;
using runnertest::RunResult;
using runnertest::runInChild;
using runnertest::timeOf;

// Each test runs the game in a child process on its own temporary folder, then reads the captured
// output and the exit code. A test's first run therefore finds no saved data, and a second run in
// the same test finds what the first one stored. Timing checks compare the stamps on trace lines,
// not the time the test itself takes.
class RunnerRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X's in place, so it needs a writable string,
        // and the result is read back from that same string.
        std::string pattern = (fs::temp_directory_path() / "lumareef-runner-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        // With an error code remove_all reports a failed cleanup there instead of throwing, so it
        // cannot fail the test.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The fixed time zone keeps clock texts in the trace, such as 12_00, the same on every
    // machine.
    RunnerOptions options(int64_t start) const {
        RunnerOptions o;
        o.dataDir = (root / "data").string();
        o.startTime = start;
        o.timeZone = "UTC0";
        return o;
    }
    fs::path root;
};

TEST_F(RunnerRunTest, AColdFirstStartGoesThroughTheStartUpAndTheTitleIntoTheAquarium) {
    const RunResult run = runInChild(options(kStart));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& t = run.out;
    EXPECT_NE(t.find("host: native entry"), std::string::npos);
    EXPECT_NE(t.find("host: launch finished -> true"), std::string::npos);
    EXPECT_NE(t.find("player: first start"), std::string::npos);
    EXPECT_NE(t.find("host call fnFirebaseLogJNI(Start_time, time, 12_00"), std::string::npos);
    // The first launch waits the whole 15 s for a sign-in answer that never comes.
    const double signInLeft = timeOf(t, "state 2 sign-in -> 3 memory check");
    EXPECT_NEAR(signInLeft, 15.0, 0.05);
    EXPECT_NE(t.find("### m_fFirstStartCloudDataLodingDelayTimer == 0 ###"), std::string::npos);
    // Then one start-up state per frame up to the title, and the title's own exit 4.4 s later.
    const double title = timeOf(t, "state 9 notification -> 10 title");
    // Going from state 3 to state 10 takes seven frames at 60 per second, about 0.117 s. One frame
    // more or less is 0.017 s, far outside the 1 ms allowed.
    EXPECT_NEAR(title - signInLeft, 7.0 / 60, 1e-3);
    EXPECT_NEAR(timeOf(t, "state 10 title -> 11 aquarium") - title, 4.4, 0.02);
    EXPECT_EQ(t.find("-> 30 screen change"), std::string::npos);
    EXPECT_NE(t.find("end: state 11 aquarium"), std::string::npos);
}

TEST_F(RunnerRunTest, ASecondRunOnTheSameDataDirectoryIsALaterStart) {
    const RunResult first = runInChild(options(kStart));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const size_t at = first.out.find("player: first start, coins ");
    ASSERT_NE(at, std::string::npos);
    // The text "player: first start, " is 21 characters long, so the cut begins at the word
    // "coins" and runs to the next comma. It holds the word and the number together, ready to be
    // put into the later start's line.
    const std::string coins = first.out.substr(at + 21, first.out.find(',', at + 21) - (at + 21));
    // The next day: a later start, no sign-in wait, and the day's gifts due again.
    RunnerOptions next = options(kStart + 86400);
    // Enough without the sign-in wait: the title leaves after 4.4 s, so the aquarium is reached
    // well before the end.
    next.seconds = 8;
    const RunResult run = runInChild(next);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& t = run.out;
    EXPECT_NE(t.find("player: later start, " + coins + ","), std::string::npos) << "stored " << coins;
    EXPECT_NE(t.find("attendance due yes"), std::string::npos);
    EXPECT_LT(timeOf(t, "state 2 sign-in -> 3 memory check"), 0.05);
    EXPECT_NE(t.find("host call fnGoogleLoginStartJNI()"), std::string::npos);
    EXPECT_NE(t.find("end: state 11 aquarium"), std::string::npos);
}

// The allowed 0.02 s is a little more than one frame, since an event waits for the first frame at
// or after its time. A drag is traced when it begins, at 1.0, not when it ends half a second
// later.
TEST_F(RunnerRunTest, ScriptedInputIsDeliveredAndTracedAtItsTime) {
    const fs::path script = root / "input.txt";
    std::ofstream(script) << "# one of each\n0.5 tap 360 640\n1 drag 100 100 300 300 0.5\n2 back\n";
    RunnerOptions o = options(kStart);
    o.scriptFile = script.string();
    o.seconds = 3;
    o.showEngineLog = false;
    const RunResult run = runInChild(o);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NEAR(timeOf(run.out, "input tap (360, 640)"), 0.5, 0.02);
    EXPECT_NEAR(timeOf(run.out, "input drag (100, 100) -> (300, 300)"), 1.0, 0.02);
    EXPECT_NEAR(timeOf(run.out, "input back key"), 2.0, 0.02);
    EXPECT_EQ(run.out.find("###"), std::string::npos);  // hidden by the switch
}

TEST_F(RunnerRunTest, AMissingContentRootOrScriptStopsBeforeTheGameStarts) {
    RunnerOptions o = options(kStart);
    o.contentRoot = (root / "nowhere").string();
    RunResult run = runInChild(o);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("no content root"), std::string::npos);
    EXPECT_EQ(run.out.find("host: native entry"), std::string::npos);

    // Fresh options drop the bad content root, which would otherwise still be there to stop the
    // run in place of the script error.
    o = options(kStart);
    const fs::path script = root / "bad.txt";
    std::ofstream(script) << "1 wiggle\n";
    o.scriptFile = script.string();
    run = runInChild(o);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 1: unknown event \"wiggle\""), std::string::npos);
}

}  // namespace
