// RollerSplat on its largest sample stage (20 x 20): a frame of the game while the ball rolls, with the screen's
// per-frame work (the step, the paint scan near the ball, the spray, the tail), and the rules' tick alone.
//
// Bench BM_RollerSplatRollingFrame: on the 20 by 20 stage, one frame of the game with the ball rolling: the
//     screen's tick (step, paint scan, spray, tail) and the engine's frame. Target: under 0.1 ms.
// Bench BM_RollerSplatTickOnly: the rules' share of it, one rolling tick on plain values.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "engine/node.h"
#include "puzzles/roller_splat/roller_splat_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace rs = lumareef::roller_splat;

constexpr int kLargestStage = 6;

soak::GameSession& rollerGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("roller_splat", eGAME_STATE_ROLLER_SPLAT, eGAME_NAME_ROLLER_SPLAT, kLargestStage);
    return *session;
}

RollerSplatGamePlay& screen() { return *GameBase::getShareGameBase()->getRollerSplatGamePlay(); }

bool onLargestStage(benchmark::State& state) {
    rollerGame();
    const RollerSplatGamePlay* s = GameBase::getShareGameBase()->getRollerSplatGamePlay();
    if (s == nullptr || s->game().board().size() != lumareef::BoardSize{20, 20}) {
        state.SkipWithError("the 20 x 20 stage was not built");
        return false;
    }
    return true;
}

// A swipe through the screen's touch handlers in the first direction the ball can roll.
void startRoll(RollerSplatGamePlay& s) {
    constexpr float kBy[4][2] = {{0.f, 80.f}, {0.f, -80.f}, {-80.f, 0.f}, {80.f, 0.f}};
    for (int code = 0; code < 4 && !s.game().rolling(); ++code) {
        const rs::DirectionRow* row = rs::directionRow(code + 1);
        const lumareef::PlanePoint at = s.game().ball();
        lumareef::Cell cell{-1, -1};
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c)
                if (s.game().centre({c, r}) == at) cell = {c, r};
        if (!s.game().board().floor({cell.column + row->step.column, cell.row + row->step.row})) continue;
        const eng::Vec2 from = s.boardNode()->convertToWorldSpace(eng::Vec2(at.x, at.y));
        eng::Touch* touch = eng::Touch::create(0, from);
        s.onTouchBegan(touch, nullptr);
        touch->moveTo(eng::Vec2(from.x + kBy[code][0], from.y + kBy[code][1]));
        s.onTouchMoved(touch, nullptr);
        s.onTouchEnded(touch, nullptr);
    }
}

void BM_RollerSplatRollingFrame(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    soak::GameSession& game = rollerGame();
    RollerSplatGamePlay& s = screen();
    for (auto _ : state) {
        if (!s.game().rolling()) {
            state.PauseTiming();
            startRoll(s);
            state.ResumeTiming();
        }
        game.frame();
    }
    if (s.cleared()) state.SkipWithError("the stage cleared");
}
BENCHMARK(BM_RollerSplatRollingFrame)->Unit(benchmark::kMicrosecond);

void BM_RollerSplatTickOnly(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    const rs::Game start = screen().game();
    rs::Game game = start;
    for (auto _ : state) {
        if (!game.rolling()) {
            state.PauseTiming();
            game = start;
            game.touchBegan(game.ball());
            for (int code = 0; code < 4 && !game.rolling(); ++code) {
                game.touchEnded();
                game.touchBegan(game.ball());
                const float by[4][2] = {{0.f, 80.f}, {0.f, -80.f}, {-80.f, 0.f}, {80.f, 0.f}};
                game.touchMoved({game.ball().x + by[code][0], game.ball().y + by[code][1]});
            }
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(game.tick(1.f / 60.f));
    }
}
BENCHMARK(BM_RollerSplatTickOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
