// The sample scripts app/scripts/slide.txt and slide_later.txt in the runner: Slide, opened with coins, entered
// from the puzzle list; its tutorial stage lit by one drag, then the 4 x 6 stage 5 after an undo and a paid hint,
// each to its clear, the hand-over to the result panel and the coins taken there.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "puzzles/slide/slide_screen.h"
#include "runner_fixture.h"

namespace {

using runnertest::find;
using runnertest::TraceLine;

// The screen's play state, one line each time it changes: the undo list's length, the blocks a hint took away
// and whether the line is lit.
std::string g_states;

std::string stateOf(const SlideGamePlay& screen) {
    std::string text = "moves " + std::to_string(screen.moves().moves().size());
    if (const lumareef::slide::HintMemory* hints = screen.hintData())
        for (lumareef::Cell c : hints->removed)
            text += ", hint took (" + std::to_string(c.column) + ", " + std::to_string(c.row) + ")";
    return text + (screen.cleared() ? ", lit" : "");
}

void watchThePlay() {
    static eng::Node* const watcher = [] {
        eng::Node* node = eng::Node::create();
        node->retain();
        return node;
    }();
    eng::Scheduler::instance().schedule(
        watcher,
        [](float) {
            static std::string last;
            const GameBase* hub = GameBase::sm_pGameBase;
            const SlideGamePlay* screen = hub != nullptr ? hub->getSlideGamePlay() : nullptr;
            if (screen == nullptr || screen->tiles().empty()) return;
            const std::string now = stateOf(*screen);
            if (now != last) g_states += now + "\n";
            last = now;
        },
        0.f, -1, 0.f, "slide_play_watch", false);
}

struct SlideRun {
    const char* script;
    int clears;  // the kind's clears stored before the start
    double seconds;
    const char* stage;  // the stage's analytics name
    const char* lastDrag;
    double handOver;        // from the last drag's first event to the result panel
    const char* states;     // the screen's play states, in order
    int hintsPaid;
};

// The last move commits on the drag's fourth frame, past a third of half the block's width; the light walk lights
// the end bulb 0.2 s + 0.13 s a line cell later, the blocks off the line fly 0.5 s after that, the board moves
// 0.5 s later with the hand-over, and the result panel shows 0.5 s after that.
const SlideRun kRuns[] = {
    {"slide.txt", 0, 38, "Sliding Puzzle_stage_001", "input drag (465.5, 700) -> (338.9, 700)",
     4 / 60.0 + 0.2 + 0.13 * 1 + 0.5 + 0.5 + 0.5, "moves 0\nmoves 1, lit\n", 0},
    // Two moves, the second undone, the first taken back by the hint with the straight on (3, 4); then five.
    {"slide_later.txt", 4, 47, "Sliding Puzzle_stage_005", "input drag (412.7, 647.3) -> (476, 647.3)",
     4 / 60.0 + 0.2 + 0.13 * 7 + 0.5 + 0.5 + 0.5,
     "moves 0\nmoves 1\nmoves 2\nmoves 1\nmoves 0, hint took (3, 4)\nmoves 1, hint took (3, 4)\n"
     "moves 2, hint took (3, 4)\nmoves 3, hint took (3, 4)\nmoves 4, hint took (3, 4)\n"
     "moves 5, hint took (3, 4), lit\n",
     1},
};

TEST(RunnerSlideTest, AStageIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    for (const SlideRun& r : kRuns) {
        SCOPED_TRACE(r.script);
        g_states.clear();
        const std::vector<lumareef::app::PresetSetting> settings = {
            {"Tutorial", 10000}, {"GameClearData", "4@" + std::to_string(r.clears) + "@0@0@1"}};
        const runnertest::RunResult run = runnertest::runSampleScript(
            r.script, r.seconds, settings, [] { return "\nplay states:\n" + g_states; }, watchThePlay);
        const std::string trace = run.all();
        ASSERT_EQ(run.exitCode, 0) << trace;
        const std::vector<TraceLine> lines = runnertest::stampedLines(trace);

        const size_t curtain = find(lines, "state 11 aquarium -> 30 screen change");
        EXPECT_TRUE(runnertest::enteredFromThePuzzleList(lines, curtain)) << trace;
        const size_t entered = find(lines, "state 30 screen change -> 15 slide", curtain);
        ASSERT_LT(entered, lines.size()) << trace;
        EXPECT_NEAR(lines[entered].time - lines[curtain].time, 1.3, 0.02);
        EXPECT_LT(find(lines, std::string("start_stage, start_event, ") + r.stage, entered), lines.size()) << trace;
        EXPECT_LT(find(lines, "### fnImageFileReadPlist load img/game/slideplay/slideplay.plist ###", entered),
                  lines.size());
        // The colour theme is drawn after the seed, as the board is built.
        const size_t built = find(lines, "### SlideGamePlay::fnStageCreate 06 ###", entered);
        ASSERT_LT(built, lines.size()) << trace;
        EXPECT_LT(find(lines, "input seed"), built) << trace;

        // The moves, the undo, the hint and the lit line as the screen saw them.
        EXPECT_NE(run.err.find(std::string("play states:\n") + r.states), std::string::npos) << run.err;
        size_t paid = 0;
        for (size_t i = find(lines, "coin_change, use_hint_100", entered); i < lines.size();
             i = find(lines, "coin_change, use_hint_100", i + 1))
            ++paid;
        EXPECT_EQ(paid, size_t(r.hintsPaid)) << trace;

        // No clear before the last drag; the result panel after the clear's timeline.
        const size_t last = find(lines, r.lastDrag, entered);
        ASSERT_LT(last, lines.size()) << trace;
        const size_t cleared = find(lines, std::string("success_stage, success_event, ") + r.stage, entered);
        EXPECT_GT(cleared, last);
        const size_t result = find(lines, "### fnGameResultUIView 3 ###", entered);
        ASSERT_LT(result, lines.size()) << trace;
        EXPECT_GT(result, last);
        EXPECT_NEAR(lines[result].time - lines[last].time, r.handOver, 0.02);
        EXPECT_EQ(find(lines, "state 15 slide ->", entered), lines.size()) << trace;
        EXPECT_NE(trace.find("end: state 15 slide"), std::string::npos);
        // The back key on the result panel took the stage's coins, less the hints paid.
        EXPECT_LT(find(lines, "fnLeaderboardUpdate(lumareef_total_clears", result), lines.size()) << trace;
        EXPECT_EQ(runnertest::coinsAtEnd(trace), runnertest::kCoinsAfterFirstStage - 100 * r.hintsPaid) << trace;
    }
}

}  // namespace
