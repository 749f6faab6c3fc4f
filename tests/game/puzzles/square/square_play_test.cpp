// Square played through the screen's drags: every sample stage won, the clear's three steps and the hand-over.
#include <gtest/gtest.h>

#include "../placement_screen_fixture.h"

namespace {

constexpr int kSampleStages = 5;

class SquareWinningPlay : public placementtest::PlacementTest<SquareGamePlay>, public ::testing::WithParamInterface<int> {
protected:
    SquareWinningPlay() : PlacementTest(placementtest::kSquare) {}
};

TEST_P(SquareWinningPlay, EveryPieceDraggedOntoItsAnswerClearsTheStageAndHandsItOver) { expectWonAndHandedOver(GetParam()); }

INSTANTIATE_TEST_SUITE_P(SampleStages, SquareWinningPlay, ::testing::Range(1, kSampleStages + 1));

}  // namespace
