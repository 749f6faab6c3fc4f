// Bridge on its largest sample stage (8 x 8, two bridges, six colours): one touch move that routes a diagonal jump
// over free cells while two lines cut by the held line are restored as far as they can go (target under 0.1 ms),
// and one whole frame with the line held.
//
// Bench BM_BridgeRoutedMoveRestoringTwoCutLines: on the 8 by 8 stage, colour 2 held at (7, 2) after cutting colours
//     1 and 3; one touch move to (5, 0) routes the line over four free cells, redraws both cut lines from their
//     bulbs and refreshes the pieces of every changed cell. Target: under 0.1 ms.
// Bench BM_BridgeFrameWhileHeld: a frame with a line held (its other bulb pulsing).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/game_base.h"
#include "engine/event.h"
#include "puzzles/bridge/bridge_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

using lumareef::Cell;

constexpr int kLargestStage = 5;

soak::GameSession& bridgeGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("bridge", eGAME_STATE_BRIDGE, eGAME_NAME_BRIDGE, kLargestStage);
    return *session;
}

BridgeGamePlay& screen() { return *GameBase::getShareGameBase()->getBridgeGamePlay(); }

eng::Touch* touchAt(Cell cell) {
    BridgeGamePlay& s = screen();
    const tagBRIDGETILEINFO& tile = s.tiles()[static_cast<size_t>(s.game()->tileAt(cell))];
    eng::Touch* touch = eng::Touch::create(0, s.boardNode()->convertToWorldSpace(tile.m_vPosition));
    touch->retain();
    return touch;
}

// A touch held through these cells, lifted or not.
void stroke(const std::vector<Cell>& cells, bool lift) {
    BridgeGamePlay& s = screen();
    std::vector<eng::Touch*> touches;
    for (Cell c : cells) touches.push_back(touchAt(c));
    s.onTouchBegan(touches.front(), nullptr);
    for (size_t i = 1; i < touches.size(); ++i) s.onTouchMoved(touches[i], nullptr);
    if (lift) s.onTouchEnded(touches.back(), nullptr);
    for (eng::Touch* t : touches) t->release();
}

// Colour 1 along row 2 and colour 3 down column 7 from its bulb, on a fresh build of the stage.
void drawTwoLines() {
    screen().fnStateCreate(true);
    stroke({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 3}}, true);
    stroke({{7, 5}, {7, 4}, {7, 3}, {7, 2}, {7, 1}}, true);
}

// Colour 2 held from its bulb at (2, 4) over (3, 2), cutting colour 1, and on along row 2 to (7, 2), cutting
// colour 3. Its touch took an undo snapshot of the two lines, so an undo after the lift brings them back.
void holdAcrossTwoLines() { stroke({{2, 4}, {3, 4}, {3, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}, false); }

void BM_BridgeRoutedMoveRestoringTwoCutLines(benchmark::State& state) {
    bridgeGame();
    BridgeGamePlay& s = screen();
    if (s.game() == nullptr || s.game()->board().side != 8) {
        state.SkipWithError("the 8 x 8 stage was not built");
        return;
    }
    drawTwoLines();
    eng::Touch* corner = touchAt({5, 0});
    size_t cells = 0;
    size_t cut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        holdAcrossTwoLines();
        cut = s.game()->cutLines().size();
        state.ResumeTiming();
        s.onTouchMoved(corner, nullptr);
        state.PauseTiming();
        cells = s.game()->recordOf(2)->cells.size();
        s.onTouchEnded(corner, nullptr);
        // Back to the two whole lines without a new build, so the panel's build calls do not pile up.
        s.fnUndo();
        state.ResumeTiming();
    }
    if (cut != 2 || cells != 12) state.SkipWithError("the held line did not cut two lines and route to the corner");
    state.counters["line_cells"] = double(cells);
    corner->release();
}
BENCHMARK(BM_BridgeRoutedMoveRestoringTwoCutLines)->Unit(benchmark::kMicrosecond);

void BM_BridgeFrameWhileHeld(benchmark::State& state) {
    soak::GameSession& game = bridgeGame();
    BridgeGamePlay& s = screen();
    if (s.game() == nullptr) {
        state.SkipWithError("no stage");
        return;
    }
    drawTwoLines();
    holdAcrossTwoLines();
    for (auto _ : state) game.frame();
    eng::Touch* end = touchAt({7, 2});
    s.onTouchEnded(end, nullptr);
    end->release();
}
BENCHMARK(BM_BridgeFrameWhileHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
