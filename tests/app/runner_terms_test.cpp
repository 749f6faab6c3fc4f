// The sample script app/scripts/terms_agree.txt in the runner: a first start on a Korean device waits in the terms
// until both boxes are ticked, then goes on through the sign-in and the title into the aquarium.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

lumareef::app::RunnerOptions koreanFirstStart(const runnertest::TempDir& dir, const std::string& script,
                                              double seconds) {
    lumareef::app::RunnerOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.startTime = runnertest::kStart;
    options.timeZone = "UTC0";
    options.language = "ko";
    options.scriptFile = script;
    options.seconds = seconds;
    return options;
}

TEST(RunnerTermsTest, WithoutAnAgreementAKoreanFirstStartWaitsInTheTerms) {
    const runnertest::TempDir dir("lumareef-terms-wait");
    ASSERT_FALSE(dir.path().empty());
    const runnertest::RunResult run = runnertest::runInChild(koreanFirstStart(dir, "", 20));
    ASSERT_EQ(run.exitCode, 0) << run.all();
    const std::vector<TraceLine> lines = runnertest::stampedLines(run.out);
    const size_t terms = find(lines, "state 0 start -> 1 terms");
    ASSERT_LT(terms, lines.size()) << run.out;
    EXPECT_LT(find(lines, "popup opened 37", terms), lines.size());
    EXPECT_EQ(find(lines, "-> 2 sign-in"), lines.size()) << run.out;
    EXPECT_NE(run.out.find("end: state 1 terms"), std::string::npos);
}

TEST(RunnerTermsTest, TheScriptedAgreementLetsTheStartUpGoOnToTheAquarium) {
    const runnertest::fs::path script = runnertest::sampleScript("terms_agree.txt");
    ASSERT_TRUE(runnertest::fs::exists(script)) << script;
    const runnertest::TempDir dir("lumareef-terms-agree");
    ASSERT_FALSE(dir.path().empty());
    const runnertest::RunResult run = runnertest::runInChild(koreanFirstStart(dir, script.string(), 25));
    ASSERT_EQ(run.exitCode, 0) << run.all();
    const std::vector<TraceLine> lines = runnertest::stampedLines(run.out);

    // The terms from the first frame; the three service taps leave it ticked, the privacy tap completes it.
    const size_t opened = find(lines, "popup opened 37");
    const size_t lastTap = find(lines, "input tap (396, 497)");
    const size_t closed = find(lines, "popup closed 37");
    const size_t signIn = find(lines, "state 1 terms -> 2 sign-in");
    ASSERT_LT(signIn, lines.size()) << run.out;
    EXPECT_LT(opened, lastTap);
    EXPECT_LT(lastTap, closed);
    EXPECT_NEAR(lines[closed].time - lines[lastTap].time, 0.3, 0.03);
    EXPECT_DOUBLE_EQ(lines[signIn].time, lines[closed].time);
    // The agreement shows the host's spinner, and so does the sign-in state it enters, on the same frame.
    size_t spinners = 0;
    for (const TraceLine& line : lines)
        if (line.text == "host call fnProgressVisibleJNI(1)" && line.time == lines[closed].time) ++spinners;
    EXPECT_EQ(spinners, 2u);
    // Then the first start's sign-in wait, the title and the aquarium.
    const size_t aquarium = find(lines, "state 10 title -> 11 aquarium", signIn);
    ASSERT_LT(aquarium, lines.size()) << run.out;
    EXPECT_NE(run.out.find("end: state 11 aquarium"), std::string::npos);

    // The agreement is stored: a later start on the same data shows no terms.
    lumareef::app::RunnerOptions later = koreanFirstStart(dir, "", 2);
    later.startTime = runnertest::kStart + 3600;
    const runnertest::RunResult next = runnertest::runInChild(later);
    ASSERT_EQ(next.exitCode, 0) << next.all();
    EXPECT_NE(next.out.find("state 0 start -> 2 sign-in"), std::string::npos) << next.out;
    EXPECT_EQ(next.out.find("popup requested 37"), std::string::npos);
}

}  // namespace
