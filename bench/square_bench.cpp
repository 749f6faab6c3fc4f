// Square on its largest sample stage (the full board: 90 cells in 12 colours, its tray at zoom 1), through the
// placement screen's cases.
//
// Bench BM_SquareDragMove: on the full-board stage, one touch move of a tray piece over the board: the images
//     moved, the lift, the previews reset and the hover match with its preview colours. Target: under 0.1 ms.
// Bench BM_SquarePickAndDrop: a pick from the tray (the piece laid out at board shape) and its release off the
//     board, which sends it back to the tray. Target: under 0.1 ms.
#include "placement_bench.h"
#include "puzzles/square/square_screen.h"

namespace {

soak::GameSession& squareGame() {
    static std::unique_ptr<soak::GameSession> session =
        placementbench::largestStage("square", eGAME_STATE_SQUARE, eGAME_NAME_SQUARE, 5);
    return *session;
}

PlacementScreen* squareScreen() { return GameBase::getShareGameBase()->getSquareGamePlay(); }

const placementbench::Kind kSquare{&squareGame, &squareScreen, 90};

void BM_SquareDragMove(benchmark::State& state) { placementbench::dragMove(state, kSquare); }
BENCHMARK(BM_SquareDragMove)->Unit(benchmark::kMicrosecond);

void BM_SquarePickAndDrop(benchmark::State& state) { placementbench::pickAndDrop(state, kSquare); }
BENCHMARK(BM_SquarePickAndDrop)->Unit(benchmark::kMicrosecond);

}  // namespace
