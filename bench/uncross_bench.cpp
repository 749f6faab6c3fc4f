// UnCross on its largest sample stage (15 points, 30 segments): one touch move of a point with the 0.1 s crossing
// test that recolours every segment (target under 0.1 ms), and one whole frame with a point held.
//
// Bench BM_UnCrossDragMoveWithCheck: on the 15-point stage, one touch move of the most-connected point across the
//     board, its segments laid again, then the tick's crossing test over all pairs and the recolouring. Target:
//     under 0.1 ms.
// Bench BM_UnCrossFrameWhileHeld: a frame with a point held.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "puzzles/uncross/uncross_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

constexpr int kLargestStage = 5;

soak::GameSession& unCrossGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("uncross", eGAME_STATE_UNCROSS, eGAME_NAME_UNCROSS, kLargestStage);
    return *session;
}

UnCrossGamePlay& screen() { return *GameBase::getShareGameBase()->getUnCrossGamePlay(); }

// The point with the most segments.
int busiestPoint(const UnCrossGamePlay& s) {
    int best = 0;
    size_t most = 0;
    for (size_t p = 0; p < s.game().board().points.size(); ++p) {
        const size_t n = lumareef::uncross::segmentsOf(s.game().board(), int(p)).size();
        if (n > most) {
            most = n;
            best = int(p);
        }
    }
    return best;
}

eng::Vec2 worldOfPoint(UnCrossGamePlay& s, int p) {
    const lumareef::PlanePoint at = s.game().board().points[size_t(p)];
    return s.boardNode()->convertToWorldSpace(eng::Vec2(at.x, at.y));
}

void BM_UnCrossDragMoveWithCheck(benchmark::State& state) {
    unCrossGame();
    UnCrossGamePlay& s = screen();
    if (!s.game().built() || s.game().board().points.size() < 15) {
        state.SkipWithError("the 15-point stage was not built");
        return;
    }
    const int p = busiestPoint(s);
    const eng::Vec2 home = worldOfPoint(s, p);
    const eng::Vec2 across = s.boardNode()->convertToWorldSpace(eng::Vec2(s.boardNode()->getContentSize().width * 0.7f,
                                                                          s.boardNode()->getContentSize().height * 0.3f));
    eng::Touch* down = eng::Touch::create(0, home);
    eng::Touch* moves[2] = {eng::Touch::create(0, across), eng::Touch::create(0, home)};
    down->retain();
    for (eng::Touch* t : moves) t->retain();
    s.onTouchBegan(down, nullptr);
    size_t i = 0;
    for (auto _ : state) {
        s.onTouchMoved(moves[i++ % 2], nullptr);
        s.tick(0.1f);
    }
    state.counters["segments"] = double(s.lines().size());
    state.counters["pairs"] = double(s.game().crossings().pairs);
    s.onTouchMoved(moves[1], nullptr);
    s.onTouchEnded(moves[1], nullptr);
    down->release();
    for (eng::Touch* t : moves) t->release();
}
BENCHMARK(BM_UnCrossDragMoveWithCheck)->Unit(benchmark::kMicrosecond);

void BM_UnCrossFrameWhileHeld(benchmark::State& state) {
    soak::GameSession& game = unCrossGame();
    UnCrossGamePlay& s = screen();
    if (!s.game().built()) {
        state.SkipWithError("no stage");
        return;
    }
    eng::Touch* down = eng::Touch::create(0, worldOfPoint(s, busiestPoint(s)));
    down->retain();
    s.onTouchBegan(down, nullptr);
    for (auto _ : state) game.frame();
    s.onTouchEnded(down, nullptr);
    down->release();
}
BENCHMARK(BM_UnCrossFrameWhileHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
