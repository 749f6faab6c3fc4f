// Slide on its 4 x 6 sample stage: a drag's first touch-move (the mid walk with the line cut at the picked block
// and the drag decision), a committed move (the exchange of the travelling pictures and the walk), and a frame.
//
// Bench BM_SlideFirstTouchMove: on the 4 by 6 stage, a touch on a movable block and its first move, below the
//     threshold: the mid walk from the start bulb and the drawn offset. Target: under 0.1 ms.
// Bench BM_SlideCommittedMove: a touch whose move passes the threshold: the block moves into its empty neighbour
//     and the path is walked again (taken back by undo outside the timing). Target: under 0.1 ms.
// Bench BM_SlideFrame: a frame of the game with the stage in play.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "engine/sprite.h"
#include "puzzles/slide/slide_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace slide = lumareef::slide;

constexpr int kLargestStage = 5;

soak::GameSession& slideGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("slide", eGAME_STATE_SLIDE, eGAME_NAME_SLIDE, kLargestStage);
    return *session;
}

SlideGamePlay& screen() { return *GameBase::getShareGameBase()->getSlideGamePlay(); }

// A movable block and an empty neighbour on the screen's right; -1 when the stage has none.
std::pair<int, int> pickedMove(const SlideGamePlay& s) {
    const slide::Board& board = s.board();
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        const slide::Tile& t = board.tiles[i];
        if (t.block != slide::kMovable || !slide::canPick(board, int(i), false, {})) continue;
        const int n = board.tileAt({t.cell.column, t.cell.row + 1});
        if (n >= 0 && !board.tiles[size_t(n)].hasBlockPicture()) return {int(i), n};
    }
    return {-1, -1};
}

bool onLargestStage(benchmark::State& state) {
    slideGame();
    const SlideGamePlay& s = screen();
    if (s.board().size != lumareef::BoardSize{4, 6} || pickedMove(s).first < 0) {
        state.SkipWithError("the 4 x 6 stage was not built");
        return false;
    }
    return true;
}

struct Touches {
    eng::Touch* down;
    eng::Touch* move;
    ~Touches() {
        down->release();
        move->release();
    }
};

Touches touchesFor(SlideGamePlay& s, int tile, float cells) {
    const tagSLIDETILEINFO& at = s.tiles()[size_t(tile)];
    const float width = at.m_pBase != nullptr ? at.m_pBase->getContentSize().width * at.m_fScale : 0.f;
    eng::Touch* down = eng::Touch::create(0, s.boardNode()->convertToWorldSpace(at.m_Pos));
    eng::Touch* move = eng::Touch::create(0, s.boardNode()->convertToWorldSpace(at.m_Pos + eng::Vec2(width * cells, 0.f)));
    down->retain();
    move->retain();
    return {down, move};
}

void BM_SlideFirstTouchMove(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    SlideGamePlay& s = screen();
    const Touches touches = touchesFor(s, pickedMove(s).first, 0.1f);
    for (auto _ : state) {
        s.onTouchBegan(touches.down, nullptr);
        s.onTouchMoved(touches.move, nullptr);
        s.onTouchEnded(touches.move, nullptr);
    }
    if (!s.moves().empty() || s.cleared()) state.SkipWithError("a block moved");
}
BENCHMARK(BM_SlideFirstTouchMove)->Unit(benchmark::kMicrosecond);

void BM_SlideCommittedMove(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    SlideGamePlay& s = screen();
    const Touches touches = touchesFor(s, pickedMove(s).first, 0.6f);
    for (auto _ : state) {
        s.onTouchBegan(touches.down, nullptr);
        s.onTouchMoved(touches.move, nullptr);
        s.onTouchEnded(touches.move, nullptr);
        state.PauseTiming();
        s.fnUndo();
        state.ResumeTiming();
    }
    if (!s.moves().empty() || s.cleared()) state.SkipWithError("the move was not taken back");
}
BENCHMARK(BM_SlideCommittedMove)->Unit(benchmark::kMicrosecond);

void BM_SlideFrame(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    soak::GameSession& game = slideGame();
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_SlideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
