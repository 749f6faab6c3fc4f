// HexaGlow on its largest sample stage (the full board: 50 cells, 12 pieces): a touch move of a piece dragged from
// the tray with the hover match over every free cell, and a pick with its drop back into the tray.
//
// Bench BM_HexaGlowDragMove: on the full-board stage, one touch move of a tray piece over the board: the images
//     moved, the lift, the previews reset and the hover match with its preview colours. Target: under 0.1 ms.
// Bench BM_HexaGlowPickAndDrop: a pick from the tray (the piece laid out at board shape) and its release off the
//     board, which sends it back to the tray. Target: under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "puzzles/hexa_glow/hexa_glow_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

constexpr int kLargestStage = 5;
constexpr std::size_t kFullBoardCells = 50;

soak::GameSession& hexaGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("hexa_glow", eGAME_STATE_HEXA_GLOW, eGAME_NAME_HEXA_GLOW, kLargestStage);
    return *session;
}

GamePlayHexaGlow* screen() { return GameBase::getShareGameBase()->getGamePlayHexaGlow(); }

bool onLargestStage(benchmark::State& state) {
    hexaGame();
    const GamePlayHexaGlow* s = screen();
    if (s == nullptr || s->play() == nullptr || s->play()->freeCells().size() != kFullBoardCells) {
        state.SkipWithError("the full-board stage was not built");
        return false;
    }
    return true;
}

// The world point of a piece's first tray image.
eng::Vec2 trayWorld(const GamePlayHexaGlow& s, std::size_t piece) {
    const auto cells = s.trayCellsOf(piece);
    return s.trayNode()->convertToWorldSpace(cells.front()->position);
}

void BM_HexaGlowDragMove(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    GamePlayHexaGlow& s = *screen();
    const std::size_t piece = s.play()->board().pieces.size() - 1;
    const eng::Vec2 from = trayWorld(s, piece);
    eng::Touch* touch = eng::Touch::create(0, from);
    s.onTouchBegan(touch, nullptr);
    hexaGame().frame();
    const eng::Vec2 over = s.boardNode()->convertToWorldSpace(s.boardCell(s.play()->answerCells(piece).front())->position);
    bool there = false;
    for (auto _ : state) {
        touch->moveTo(there ? from : over);
        there = !there;
        s.onTouchMoved(touch, nullptr);
    }
    touch->moveTo(from);
    s.onTouchEnded(touch, nullptr);
}
BENCHMARK(BM_HexaGlowDragMove)->Unit(benchmark::kMicrosecond);

void BM_HexaGlowPickAndDrop(benchmark::State& state) {
    if (!onLargestStage(state)) return;
    GamePlayHexaGlow& s = *screen();
    const eng::Vec2 from = trayWorld(s, 0);
    eng::Touch* touch = eng::Touch::create(0, from);
    for (auto _ : state) {
        s.onTouchBegan(touch, nullptr);
        s.onTouchEnded(touch, nullptr);
    }
    if (!s.play()->inTray(0)) state.SkipWithError("the piece left the tray");
}
BENCHMARK(BM_HexaGlowPickAndDrop)->Unit(benchmark::kMicrosecond);

}  // namespace
