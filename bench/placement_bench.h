// The placement screens' bench cases on a kind's largest sample stage (its full board): a touch move of a piece
// dragged from the tray with the hover match over every free cell, and a pick with its drop back into the tray.
// Each kind's bench file registers them with its own names and figures.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

#include "bench_game.h"
#include "core/game_base.h"
#include "engine/event.h"
#include "engine/node.h"
#include "puzzles/placement_screen.h"
#include "soak/game_session.h"

namespace placementbench {

// What the cases need of a kind: its session on the largest stage, its running screen and that stage's free cells.
struct Kind {
    soak::GameSession& (*game)();
    PlacementScreen* (*screen)();
    std::size_t fullBoardCells;
};

inline std::unique_ptr<soak::GameSession> largestStage(const char* kind, eGAME_STATE state, eGAME_NAME name,
                                                       int stage) {
    return benchgame::puzzleGame(kind, state, name, stage);
}

inline PlacementScreen* onLargestStage(benchmark::State& state, const Kind& kind) {
    kind.game();
    PlacementScreen* s = kind.screen();
    if (s == nullptr || s->play() == nullptr || s->play()->freeCells().size() != kind.fullBoardCells) {
        state.SkipWithError("the full-board stage was not built");
        return nullptr;
    }
    return s;
}

// The world point of a piece's first tray image.
inline eng::Vec2 trayWorld(const PlacementScreen& s, std::size_t piece) {
    const auto cells = s.trayCellsOf(piece);
    return s.trayNode()->convertToWorldSpace(cells.front()->position);
}

inline void dragMove(benchmark::State& state, const Kind& kind) {
    PlacementScreen* found = onLargestStage(state, kind);
    if (found == nullptr) return;
    PlacementScreen& s = *found;
    const std::size_t piece = s.play()->board().pieces.size() - 1;
    const eng::Vec2 from = trayWorld(s, piece);
    eng::Touch* touch = eng::Touch::create(0, from);
    s.onTouchBegan(touch, nullptr);
    kind.game().frame();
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

inline void pickAndDrop(benchmark::State& state, const Kind& kind) {
    PlacementScreen* found = onLargestStage(state, kind);
    if (found == nullptr) return;
    PlacementScreen& s = *found;
    const eng::Vec2 from = trayWorld(s, 0);
    eng::Touch* touch = eng::Touch::create(0, from);
    for (auto _ : state) {
        s.onTouchBegan(touch, nullptr);
        s.onTouchEnded(touch, nullptr);
    }
    if (!s.play()->inTray(0)) state.SkipWithError("the piece left the tray");
}

}  // namespace placementbench
