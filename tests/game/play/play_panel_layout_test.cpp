// The in-puzzle panel's geometry and counters on plain values.
#include <gtest/gtest.h>

#include "play/play_panel_layout.h"

namespace {

using lumareef::PanelButton;
using lumareef::StageRuleFacts;

// With undo the bar is cut into sixths, without it into fifths, and each button stands at its cut
// plus a small sideways shift. On the 720 wide bar home lands at 120 - 33 = 87 with undo and at
// 144 - 33 = 111 without.
TEST(PlayPanelLayout, ButtonsSpreadOverSixPlacesWithUndoAndFiveWithout) {
    struct Case {
        const char* name;
        PanelButton button;
        bool withUndo;
        float x;
        float y;
    };
    const eng::Size bar(720.f, 140.f);
    const Case cases[] = {
        {"home, six", PanelButton::Home, true, 720.f / 6.f - 33.f, 70.f},
        {"option, six", PanelButton::Option, true, 2.f * 720.f / 6.f - 17.f, 70.f},
        {"reset, six", PanelButton::Reset, true, 3.f * 720.f / 6.f, 70.f},
        {"undo, six", PanelButton::Undo, true, 4.f * 720.f / 6.f + 17.f, 70.f},
        {"hint, six: mid-height", PanelButton::Hint, true, 5.f * 720.f / 6.f + 33.f, 70.f},
        {"home, five", PanelButton::Home, false, 720.f / 5.f - 33.f, 70.f},
        {"option, five", PanelButton::Option, false, 2.f * 720.f / 5.f - 10.f, 70.f},
        {"reset, five", PanelButton::Reset, false, 3.f * 720.f / 5.f + 10.f, 70.f},
        {"hint, five: a little higher", PanelButton::Hint, false, 4.f * 720.f / 5.f + 26.f, 0.55f * 140.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Vec2 at = lumareef::bottomButtonPlace(c.button, bar, c.withUndo);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
}

// The centre may not go below half the height plus 10: a 140 high bar stops at 80, a 60 high one
// at 40. A centre of exactly 80 stays, while 79 is lifted.
TEST(PlayPanelLayout, TheBottomBarIsRaisedToKeepItsLowerEdgeAtTen) {
    struct Case {
        float centre;
        float height;
        float expected;
    };
    const Case cases[] = {{150.f, 140.f, 150.f}, {80.f, 140.f, 80.f}, {79.f, 140.f, 80.f}, {30.f, 140.f, 80.f},
                          {-20.f, 60.f, 40.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(lumareef::bottomBarCentreY(c.centre, c.height), c.expected) << c.centre << " " << c.height;
}

// The width is the coin at 0.42 of its size, a gap of 5 and the number: 14.7 + 5 + 30 = 49.7. The
// height is the larger of the scaled coin and the number, so 22 wins over 14.7 but loses to 33.6.
TEST(PlayPanelLayout, TheHintPriceBoxHoldsTheScaledCoinAndTheNumber) {
    const lumareef::HintPriceBox wide = lumareef::hintPriceBox(eng::Size(35.f, 35.f), eng::Size(30.f, 22.f));
    EXPECT_FLOAT_EQ(wide.size.width, 0.42f * 35.f + 5.f + 30.f);
    EXPECT_FLOAT_EQ(wide.size.height, 22.f);  // the number is the taller
    EXPECT_FLOAT_EQ(wide.labelAt.x, wide.size.width - 30.f - 2.5f);
    EXPECT_FLOAT_EQ(wide.labelAt.y, 11.f);
    const lumareef::HintPriceBox tall = lumareef::hintPriceBox(eng::Size(35.f, 80.f), eng::Size(10.f, 22.f));
    EXPECT_FLOAT_EQ(tall.size.height, 0.42f * 80.f);
    // An empty icon size adds nothing, yet the gap stays: 0 + 5 + 10 = 15.
    const lumareef::HintPriceBox noIcon = lumareef::hintPriceBox(eng::Size(), eng::Size(10.f, 22.f));
    EXPECT_FLOAT_EQ(noIcon.size.width, 15.f);
}

// A mission step wraps on a board of 20 as ((step - 1) mod 20) + 1, so 40 gives 20 and 41 gives 1.
// The remainder has to be made non-negative: for -3, C++ yields -4 % 20 = -4, which needs 20 added
// to reach 17.
TEST(PlayPanelLayout, TheStageCaptionCountsByTheWayThePuzzleWasEntered) {
    struct Case {
        const char* name;
        StageRuleFacts facts;
        std::optional<int> shown;
    };
    StageRuleFacts mission{ePUZZLE_IN_STATE_DAILY_MISSION, 4, 9, true, true, false, 3, 40};
    StageRuleFacts missionFirst = mission;
    missionFirst.missionStepNumber = 41;
    StageRuleFacts missionMiddle = mission;
    missionMiddle.missionStepNumber = 7;
    StageRuleFacts missionCorrupt = mission;
    missionCorrupt.missionStepNumber = -3;
    StageRuleFacts noStep = mission;
    noStep.missionStep = false;
    StageRuleFacts notChosen = mission;
    notChosen.missionChosen = false;
    const Case cases[] = {
        {"normal: clears + 1", {ePUZZLE_IN_STATE_NORMAL, 4, 9, false, false, false, 0, 0}, 5},
        {"trial: trial clears + 1", {ePUZZLE_IN_STATE_EXPERIENCE, 4, 9, false, false, false, 0, 0}, 10},
        {"mission step 40 is the board's twentieth", mission, 20},
        {"mission step 41 begins the next board", missionFirst, 1},
        {"mission step 7", missionMiddle, 7},
        {"a stored step below 0 still lands on the board", missionCorrupt, 17},
        {"mission without a step", noStep, std::nullopt},
        {"mission step without a chosen stage", notChosen, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(lumareef::stageCaptionNumber(c.facts), c.shown) << c.name;
}

// The gain is first split into 20 whole shares, rounding toward zero, and then multiplied by the
// arrivals: 30 / 20 = 1, so ten arrivals show 110, where multiplying first would show 115. A gain
// of 19 has shares of 0 and does not move the counter; a drop of 200 counts down in tens.
TEST(PlayPanelLayout, TheCoinCounterDividesTheGainBeforeCountingTheArrivals) {
    struct Case {
        int before, balance, arrived, shown;
    };
    const Case cases[] = {{100, 130, 10, 110}, {100, 130, 0, 100}, {100, 130, 19, 119}, {100, 140, 20, 140},
                          {100, 119, 10, 100}, {500, 300, 10, 400}};
    for (const Case& c : cases)
        EXPECT_EQ(lumareef::flightCoinValue(c.before, c.balance, c.arrived, 20), c.shown)
            << c.before << " -> " << c.balance << ", " << c.arrived << " arrived";
}

}  // namespace
