// MazeDash on its largest sample stage (the 8 x 8 spiral): a swipe's first live cell step with a long trail behind
// the face (target under 0.1 ms), and one whole frame of the stage in play.
//
// Bench BM_MazeDashLiveStep: on the 8 by 8 stage with ten slides played (a trail of 44 cells), a swipe that starts
//     the next slide: its first live cell step with the trail's pictures brought in line, the streak and the face's
//     move. Target: under 0.1 ms.
// Bench BM_MazeDashFrame: a frame of the game with the stage in play.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "puzzles/maze_dash/maze_dash_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace md = lumareef::maze_dash;

constexpr int kLargestStage = 8;
constexpr int kSlidesPlayed = 10;

soak::GameSession& mazeGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("maze_dash", eGAME_STATE_MAZE_DASH, eGAME_NAME_MAZE_DASH, kLargestStage);
    return *session;
}

MazeDashGamePlay& screen() { return *GameBase::getShareGameBase()->getMazeDashGamePlay(); }

bool onLargestStage(benchmark::State& state) {
    mazeGame();
    const MazeDashGamePlay& s = screen();
    if (s.game() == nullptr || s.game()->stage().size != lumareef::BoardSize{8, 8}) {
        state.SkipWithError("the 8 x 8 stage was not built");
        return false;
    }
    return true;
}

// A swipe of 120 points toward the solution's next slide, from the board's middle.
void swipeToward(MazeDashGamePlay& s, int group) {
    int direct = md::kNone;
    for (const md::Group& g : s.game()->stage().groups)
        if (g.number == group) direct = md::chooseDirect(g, *s.game()->face());
    const lumareef::Cell step = md::stepOf(md::screenDirectOf(direct, s.game()->stage().rotate));
    eng::Touch* down = eng::Touch::create(0, eng::Vec2(360.f, 700.f));
    eng::Touch* up = eng::Touch::create(0, eng::Vec2(360.f + 120.f * float(step.column), 700.f + 120.f * float(step.row)));
    s.onTouchBegan(down, nullptr);
    s.onTouchEnded(up, nullptr);
}

// The stage built again and its first slides run out, step by step, without waiting for their times.
void playFirstSlides(MazeDashGamePlay& s) {
    s.fnStageCreate(true);
    s.stopAllActions();
    s.fnStartUnlock();
    for (int group = 2; group < 2 + kSlidesPlayed; ++group) {
        swipeToward(s, group);
        while (s.game()->sliding()) {
            s.stopAllActions();
            s.fnDragMoveAction();
        }
        s.stopAllActions();
    }
}

void BM_MazeDashLiveStep(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    MazeDashGamePlay& s = screen();
    for (auto _ : state) {
        state.PauseTiming();
        playFirstSlides(s);
        state.ResumeTiming();
        swipeToward(s, 2 + kSlidesPlayed);
    }
    if (s.game()->trail().size() < 40) state.SkipWithError("the trail is short");
    if (s.cleared()) state.SkipWithError("the stage cleared");
}
// Each iteration rebuilds the stage and replays its first slides untimed: a fixed count keeps the run short.
BENCHMARK(BM_MazeDashLiveStep)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_MazeDashFrame(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    soak::GameSession& game = mazeGame();
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_MazeDashFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
