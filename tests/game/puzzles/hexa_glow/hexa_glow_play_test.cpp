// HexaGlow played through the screen's drags: every sample stage won, the clear's three steps and the hand-over.
#include <gtest/gtest.h>

#include "../placement_screen_fixture.h"

namespace {

constexpr int kSampleStages = 5;

class HexaGlowWinningPlay : public placementtest::PlacementTest<GamePlayHexaGlow>, public ::testing::WithParamInterface<int> {
protected:
    HexaGlowWinningPlay() : PlacementTest(placementtest::kHexaGlow) {}
};

TEST_P(HexaGlowWinningPlay, EveryPieceDraggedOntoItsAnswerClearsTheStageAndHandsItOver) { expectWonAndHandedOver(GetParam()); }

INSTANTIATE_TEST_SUITE_P(SampleStages, HexaGlowWinningPlay, ::testing::Range(1, kSampleStages + 1));

}  // namespace
