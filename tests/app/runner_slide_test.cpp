// The sample scripts app/scripts/slide.txt and slide_later.txt in the runner: Slide, opened with coins, entered
// from the puzzle list; its tutorial stage lit by one drag, then the 4 x 6 stage 5 after an undo and a paid hint,
// each to its clear, the hand-over to the result panel and the coins taken there.
#include <gtest/gtest.h>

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
    runnertest::StagePlay play;
    const char* states;  // the screen's play states, in order
    int hintsPaid;
};

// The last move commits on the drag's fourth frame, past a third of half the block's width; the light walk lights
// the end bulb 0.2 s + 0.13 s a line cell later, the blocks off the line fly 0.5 s after that, the board moves
// 0.5 s later with the hand-over, and the result panel shows 0.5 s after that.
const SlideRun kRuns[] = {
    {{.script = "slide.txt", .seconds = 38, .clears = "4@0@0@0@1", .state = "15 slide",
      .stage = "Sliding Puzzle_stage_001", .lastInput = "input drag (465.5, 700) -> (338.9, 700)",
      .resultView = "### fnGameResultUIView 3 ###", .handOver = 4 / 60.0 + 0.2 + 0.13 * 1 + 0.5 + 0.5 + 0.5},
     "moves 0\nmoves 1, lit\n", 0},
    // Two moves, the second undone, the first taken back by the hint with the straight on (3, 4); then five.
    {{.script = "slide_later.txt", .seconds = 47, .clears = "4@4@0@0@1", .state = "15 slide",
      .stage = "Sliding Puzzle_stage_005", .lastInput = "input drag (412.7, 647.3) -> (476, 647.3)",
      .resultView = "### fnGameResultUIView 3 ###", .handOver = 4 / 60.0 + 0.2 + 0.13 * 7 + 0.5 + 0.5 + 0.5,
      .coins = runnertest::kCoinsAfterFirstStage - 100},
     "moves 0\nmoves 1\nmoves 2\nmoves 1\nmoves 0, hint took (3, 4)\nmoves 1, hint took (3, 4)\n"
     "moves 2, hint took (3, 4)\nmoves 3, hint took (3, 4)\nmoves 4, hint took (3, 4)\n"
     "moves 5, hint took (3, 4), lit\n",
     1},
};

TEST(RunnerSlideTest, AStageIsPlayedFromTheAquariumToItsClearAndTheResultPanel) {
    for (const SlideRun& r : kRuns) {
        SCOPED_TRACE(r.play.script);
        runnertest::PlayedStage p;
        ASSERT_NO_FATAL_FAILURE(
            runnertest::enterKind(r.play, p, watchThePlay, [] { return "\nplay states:\n" + g_states; }));
        const std::vector<TraceLine>& lines = p.lines;
        EXPECT_LT(find(lines, "### fnImageFileReadPlist load img/game/slideplay/slideplay.plist ###", p.entered),
                  lines.size());
        // The colour theme is drawn after the seed, as the board is built.
        const size_t built = find(lines, "### SlideGamePlay::fnStageCreate 06 ###", p.entered);
        ASSERT_LT(built, lines.size()) << p.trace;
        EXPECT_LT(find(lines, "input seed"), built) << p.trace;

        // The moves, the undo, the hint and the lit line as the screen saw them.
        EXPECT_NE(p.run.err.find(std::string("play states:\n") + r.states), std::string::npos) << p.run.err;
        size_t paid = 0;
        for (size_t i = find(lines, "coin_change, use_hint_100", p.entered); i < lines.size();
             i = find(lines, "coin_change, use_hint_100", i + 1))
            ++paid;
        EXPECT_EQ(paid, size_t(r.hintsPaid)) << p.trace;

        ASSERT_NO_FATAL_FAILURE(runnertest::expectClearedToTheResultPanel(r.play, p));
        // The back key on the result panel took the stage's coins, less the hints paid.
        EXPECT_LT(find(lines, "fnLeaderboardUpdate(lumareef_total_clears", p.result), lines.size()) << p.trace;
        runnertest::expectKeptToTheEnd(r.play, p);
    }
}

}  // namespace
