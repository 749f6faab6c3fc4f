// HexaGlow on its largest sample stage (the full board: 50 cells, 12 pieces), through the placement screen's cases.
//
// Bench BM_HexaGlowDragMove: on the full-board stage, one touch move of a tray piece over the board: the images
//     moved, the lift, the previews reset and the hover match with its preview colours. Target: under 0.1 ms.
// Bench BM_HexaGlowPickAndDrop: a pick from the tray (the piece laid out at board shape) and its release off the
//     board, which sends it back to the tray. Target: under 0.1 ms.
#include "placement_bench.h"
#include "puzzles/hexa_glow/hexa_glow_screen.h"

namespace {

soak::GameSession& hexaGame() {
    static std::unique_ptr<soak::GameSession> session =
        placementbench::largestStage("hexa_glow", eGAME_STATE_HEXA_GLOW, eGAME_NAME_HEXA_GLOW, 5);
    return *session;
}

PlacementScreen* hexaScreen() { return GameBase::getShareGameBase()->getGamePlayHexaGlow(); }

const placementbench::Kind kHexaGlow{&hexaGame, &hexaScreen, 50};

void BM_HexaGlowDragMove(benchmark::State& state) { placementbench::dragMove(state, kHexaGlow); }
BENCHMARK(BM_HexaGlowDragMove)->Unit(benchmark::kMicrosecond);

void BM_HexaGlowPickAndDrop(benchmark::State& state) { placementbench::pickAndDrop(state, kHexaGlow); }
BENCHMARK(BM_HexaGlowPickAndDrop)->Unit(benchmark::kMicrosecond);

}  // namespace
