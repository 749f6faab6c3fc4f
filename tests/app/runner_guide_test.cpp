// The guides in whole runs: the first clear's result guide, the idle play guide and the entry chain's guides all end,
// and the buttons they gate act again afterwards (app/scripts/first_clear.txt, idle_aquarium.txt, feeding_twice.txt).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "data/coin_credit.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/director.h"
#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

// Every guide that started has ended by the end of the run, each within `longest` seconds when that is given.
::testing::AssertionResult everyGuideEnded(const std::vector<TraceLine>& lines, double longest = 0.0) {
    for (size_t i = find(lines, "guide started "); i < lines.size(); i = find(lines, "guide started ", i + 1)) {
        const std::string kind = lines[i].text.substr(std::string("guide started ").size());
        const size_t ended = find(lines, "guide ended " + kind, i);
        if (ended >= lines.size())
            return ::testing::AssertionFailure() << "guide " << kind << " started at " << lines[i].time << " never ended";
        if (longest > 0.0 && lines[ended].time - lines[i].time > longest)
            return ::testing::AssertionFailure() << "guide " << kind << " ran from " << lines[i].time << " to "
                                                 << lines[ended].time;
    }
    return ::testing::AssertionSuccess();
}

// A line with `text` comes after the tap, on its frame or the next one.
::testing::AssertionResult answers(const std::vector<TraceLine>& lines, size_t tap, const std::string& text) {
    if (tap >= lines.size()) return ::testing::AssertionFailure() << "no tap before " << text;
    const size_t at = find(lines, text, tap);
    if (at >= lines.size()) return ::testing::AssertionFailure() << "no \"" << text << "\" after the tap at " << lines[tap].time;
    if (lines[at].time - lines[tap].time > 0.02)
        return ::testing::AssertionFailure() << "\"" << text << "\" came at " << lines[at].time << ", the tap at "
                                             << lines[tap].time;
    return ::testing::AssertionSuccess();
}

class RunnerGuideTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        firstClear_ = new runnertest::RunResult(runnertest::runSampleScript("first_clear.txt", 66, {{"Tutorial", 10000}}));
    }
    static void TearDownTestSuite() {
        delete firstClear_;
        firstClear_ = nullptr;
    }
    static runnertest::RunResult* firstClear_;
};

runnertest::RunResult* RunnerGuideTest::firstClear_ = nullptr;

TEST_F(RunnerGuideTest, TheFirstClearsResultGuideEndsWithTheTakeAndThePanelsButtonsActAgain) {
    const std::string trace = firstClear_->all();
    ASSERT_EQ(firstClear_->exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    // The result guide comes with the result panel and goes with the back key's take.
    const size_t result = find(lines, "### fnGameResultUIView 3 ###");
    const size_t started = find(lines, "guide started 3", result);
    ASSERT_LT(started, lines.size()) << trace;
    EXPECT_EQ(lines[started].time, lines[result].time);
    const size_t take = find(lines, "input back key", started);
    EXPECT_TRUE(answers(lines, take, "guide ended 3")) << trace;

    // Home from stage 2, then the aquarium panel's play and option buttons open their popups at once.
    const size_t home = find(lines, "input tap (87, 150)", take);
    const size_t aquarium = find(lines, "state 30 screen change -> 11 aquarium", home);
    ASSERT_LT(aquarium, lines.size()) << trace;
    EXPECT_TRUE(answers(lines, find(lines, "input tap (620, 131)", aquarium), "popup opened 24")) << trace;
    EXPECT_TRUE(answers(lines, find(lines, "input tap (140, 1190)", aquarium), "popup opened 5")) << trace;
    EXPECT_TRUE(everyGuideEnded(lines)) << trace;
}

TEST_F(RunnerGuideTest, AfterTheFirstClearStageTwosHintIsPaidAndEndsTheGoToAquariumGuide) {
    const std::string trace = firstClear_->all();
    ASSERT_EQ(firstClear_->exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    // The new fish and decoration bring the go-to-aquarium guide into stage 2; the hint button ends it and is paid.
    const size_t guide = find(lines, "guide started 2", find(lines, "guide ended 3"));
    ASSERT_LT(guide, lines.size()) << trace;
    const size_t hint = find(lines, "input tap (633, 150)", guide);
    EXPECT_TRUE(answers(lines, hint, "coin_change, use_hint_100")) << trace;
    EXPECT_TRUE(answers(lines, hint, "guide ended 2")) << trace;
    EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage - 100) << trace;
}

TEST(RunnerIdleGuideTest, SixMinutesUntouchedBringPlayGuidesThatAllLeaveAndTheOptionsStillOpen) {
    const runnertest::RunResult run = runnertest::runSampleScript(
        "idle_aquarium.txt", 392, {{"Tutorial", 10000}, {"guide_06", true}, {"guide_07", true}});
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    // Only the idle play guide comes, each time 20 s after the last touch or the last guide, and leaves by its
    // timer: 0.5 s wait, 1 s walk, 0.6 s balloon, 4 s shown.
    const size_t chainEnd = find(lines, "popup closed 47");
    size_t count = 0;
    double previous = lines[chainEnd].time;
    for (size_t i = find(lines, "guide started ", chainEnd); i < lines.size(); i = find(lines, "guide started ", i + 1)) {
        EXPECT_EQ(lines[i].text, "guide started 4") << trace;
        EXPECT_NEAR(lines[i].time - previous, 20.0, 0.05) << trace;
        previous = lines[find(lines, "guide ended", i)].time;
        ++count;
    }
    EXPECT_GE(count, 3u) << trace;
    EXPECT_TRUE(everyGuideEnded(lines, 6.1 + 0.05)) << trace;

    // The panel hid itself; the touch on the water brings it back and the option button opens the options.
    EXPECT_TRUE(answers(lines, find(lines, "input tap (140, 1190)", chainEnd), "popup opened 5")) << trace;
}

// The feedings' credits, heard in the run's child process.
std::vector<std::pair<double, int>> g_feedings;

TEST(RunnerFeedingGuideTest, ASecondFeedingAfterTheCooldownPaysAgainAndStoresItsTime) {
    const runnertest::RunResult run = runnertest::runSampleScript(
        "feeding_twice.txt", 640,
        {{"Tutorial", 10000},
         {"AquariumFIsh", std::string("1!1@1#0#1^2!2@2#0#1^4!2@1#1#^7!3@3#0#1^10!1@1#0#1^13!2@1#0#1^101!3@3#0#1")}},
        [] {
            std::ostringstream out;
            for (const auto& [time, coins] : g_feedings) out << "feeding credit " << coins << " at " << time << "\n";
            out << "stored feeding time " << lumareef::readSetting(lumareef::userkeys::kLastFoodTimer, 1) << "\n";
            return out.str();
        },
        [] {
            lumareef::setCoinCreditListener([](int coins, lumareef::CoinSource source) {
                if (source == lumareef::CoinSource::Feeding)
                    g_feedings.emplace_back(eng::Director::getInstance()->getTotalTime(), coins);
            });
        });
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;

    // One credit of 50 after each feeding tap, none from the tap during the cooldown.
    std::vector<std::pair<double, int>> credits;
    std::istringstream err(run.err);
    std::string line;
    long long stored = -1;
    while (std::getline(err, line)) {
        double time = 0.0;
        int coins = 0;
        if (std::sscanf(line.c_str(), "feeding credit %d at %lf", &coins, &time) == 2) credits.emplace_back(time, coins);
        std::sscanf(line.c_str(), "stored feeding time %lld", &stored);
    }
    ASSERT_EQ(credits.size(), 2u) << trace;
    EXPECT_EQ(credits[0].second, 50);
    EXPECT_EQ(credits[1].second, 50);
    EXPECT_GT(credits[0].first, 28.5);
    EXPECT_LT(credits[0].first, 100.0);
    EXPECT_GT(credits[1].first, 631.0);
    EXPECT_EQ(runnertest::coinsAtEnd(trace), 200 + runnertest::kSampleFirstAttendanceCoins + 50 + 50) << trace;
    // The second feeding's touch ended on the 631 s frame.
    EXPECT_EQ(stored, runnertest::kStart + 631) << trace;
}

}  // namespace
