// The sample script app/scripts/tutorial.txt in the runner: a new player's first start, the tutorial played by taps
// from the greeting to NumberLink's cell, the first stage cleared, then home to the day's entry chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings_store.h"
#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::openedPopups;
using runnertest::TraceLine;

constexpr double kSeconds = 80;
constexpr int kTutorialFishPrice = 150;  // the large tutorial fish of the sample pack

std::string stepLine(int step) { return "### tutrial number = " + std::to_string(step) + " ###"; }

TEST(RunnerTutorialTest, ANewPlayersTapsLeadThroughEveryStepIntoTheFirstPuzzleAndTheEntryChain) {
    const runnertest::RunResult run = runnertest::runSampleScript("tutorial.txt", kSeconds, {}, [] {
        return "\nstored tutorial " + std::to_string(eng::SettingsStore::instance().getIntegerForKey("Tutorial", -1)) +
               "\n";
    });
    const std::string trace = run.all();
    ASSERT_EQ(run.exitCode, 0) << trace;
    const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

    // What the player's taps bring, in the order they must come: each step's line, the touch that ends it where a
    // touch does, the purchase, the curtain into the puzzle and the way home.
    struct Milestone {
        std::string text;
        const char* what;
    };
    const std::vector<Milestone> milestones = {
        {"state 10 title -> 11 aquarium", "the first aquarium"},
        {stepLine(1), "the greeting"},
        {"input tap (360, 900)", "a catcher tap ends the greeting's wait"},
        {stepLine(2), "the aquarium-list button's step"},
        {"input tap (108, 131)", "the aquarium-list button"},
        {stepLine(3), "the walk into the shop"},
        {"popup opened 23", "the shop"},
        {stepLine(4), "the fish row's step"},
        {stepLine(5), "the buy step, after the row's wait"},
        {"input tap (183, 729)", "the large size's buy button"},
        {"fnFirebaseLogJNI(Pure_fish, pure_fish, 4", "the tutorial fish bought"},
        {stepLine(6), "the bought fish in its bubble"},
        {"popup closed 23", "the shop closed by the purchase"},
        {"input tap (360, 628)", "the bubble burst"},
        {stepLine(7), "the zoom talk"},
        {stepLine(8), "the play button's step"},
        {"input tap (620, 131)", "the play button"},
        {stepLine(9), "NumberLink's cell's step"},
        {"popup opened 24", "the puzzle list"},
        {"fnFirebaseLogJNI(tutorial_event, tutorial_log, 9", "the cell's touch passed the gate"},
        {"state 11 aquarium -> 30 screen change", "the curtain"},
        {"state 30 screen change -> 12 number link", "NumberLink's state"},
        {"### fnGameResultUIView 3 ###", "the first stage's clear"},
        {"state 12 number link -> 30 screen change", "home"},
        {"state 30 screen change -> 11 aquarium", "the aquarium again"},
    };
    size_t at = 0;
    for (const Milestone& milestone : milestones) {
        SCOPED_TRACE(milestone.what);
        const size_t next = find(lines, milestone.text, at);
        ASSERT_LT(next, lines.size()) << milestone.text << " after line " << at << "\n" << trace;
        at = next;
    }
    const size_t home = at;

    // Each step starts once, and the tutorial ended with the cell's touch: nothing of it is left to resume.
    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE(step);
        const size_t first = find(lines, stepLine(step));
        EXPECT_EQ(find(lines, stepLine(step), first + 1), lines.size()) << trace;
    }
    const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
    EXPECT_EQ(lines[find(lines, "fnFirebaseLogJNI(tutorial_event, tutorial_log, 9")].time, lines[curtain].time);
    EXPECT_NE(trace.find("stored tutorial 10000"), std::string::npos) << trace;

    // No entry-chain popup while the tutorial ran; at home the chain opens its popups one after another (the
    // event information waits for the run's opening, which the tutorial's aquarium already had).
    // Before home: the shop, the puzzle list and stage 2's banner.
    EXPECT_EQ(openedPopups(lines, 0, home), (std::vector<std::string>{"23", "24", "29"})) << trace;
    EXPECT_EQ(openedPopups(lines, home), (std::vector<std::string>{"40", "13"})) << trace;
    EXPECT_LT(find(lines, "popup closed 40", home), find(lines, "popup opened 13", home));
    EXPECT_LT(find(lines, "popup closed 13", home), lines.size()) << trace;

    // One purchase paid, then the stage's coins.
    EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage - kTutorialFishPrice) << trace;
    EXPECT_NE(trace.find("end: state 11 aquarium"), std::string::npos);
}

}  // namespace
