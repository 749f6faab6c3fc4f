// The in-puzzle panel's geometry and counters.
#include "play/play_panel_layout.h"

#include <algorithm>

namespace lumareef {

namespace {

// Computes positions and numbers for the in-puzzle panel from plain arguments. The functions share
// no state and do not call one another, so they can be used in any order. Bar positions are
// fractions of the bar's size with fixed nudges added, and the counters are integer arithmetic.
constexpr float kLowestBarEdge = 10.f;
constexpr int kMissionStepsPerBoard = 20;

}  // namespace

eng::Vec2 bottomButtonPlace(PanelButton button, eng::Size bar, bool withUndo) {
    const float w = bar.width;
    const float h = bar.height;
    const float middle = h / 2.f;
    // The outer buttons sit further out than an even spread, the inner ones closer in.
    switch (button) {
        case PanelButton::Home:
            // On a bar 600 wide this gives 100 - 33 = 67 with the undo button and 120 - 33 = 87
            // without it.
            return {w / (withUndo ? 6.f : 5.f) - 33.f, middle};
        case PanelButton::Option:
            return {withUndo ? 2.f * w / 6.f - 17.f : 2.f * w / 5.f - 10.f, middle};
        case PanelButton::Reset:
            return {withUndo ? 3.f * w / 6.f : 3.f * w / 5.f + 10.f, middle};
        case PanelButton::Undo:
            return {4.f * w / 6.f + 17.f, middle};
        case PanelButton::Hint:
            // Without undo the hint button sits slightly above the middle line the others share.
            return withUndo ? eng::Vec2(5.f * w / 6.f + 33.f, middle) : eng::Vec2(4.f * w / 5.f + 26.f, 0.55f * h);
    }
    return {};
}

float bottomBarCentreY(float centreY, float unscaledHeight) {
    const float half = unscaledHeight / 2.f;
    // A centre at 30 with height 60 puts the lower edge at 0, so the centre moves up to 40.
    return centreY - half < kLowestBarEdge ? kLowestBarEdge + half : centreY;
}

HintPriceBox hintPriceBox(eng::Size icon, eng::Size label) {
    HintPriceBox box;
    box.size.width = kHintPriceIconScale * icon.width + 5.f + label.width;
    box.size.height = std::max(kHintPriceIconScale * icon.height, label.height);
    box.labelAt = {box.size.width - label.width - 2.5f, box.size.height / 2.f};
    return box;
}

std::optional<int> stageCaptionNumber(const StageRuleFacts& facts) {
    switch (facts.mode) {
        case ePUZZLE_IN_STATE_EXPERIENCE:
            return facts.trialClears + 1;
        case ePUZZLE_IN_STATE_DAILY_MISSION: {
            if (!facts.missionStep || !facts.missionChosen) return std::nullopt;
            // A stored step number below 0 still lands on the board.
            const int place = (facts.missionStepNumber % kMissionStepsPerBoard + kMissionStepsPerBoard) % kMissionStepsPerBoard;
            // Step 45 gives 5, step 40 gives 0 and so shows 20, and step -3 gives 17.
            return place == 0 ? kMissionStepsPerBoard : place;
        }
        default:
            return facts.clears + 1;
    }
}

int flightCoinValue(int before, int balance, int arrived, int sprites) {
    // Guards the division below. Otherwise, going from 100 to 160 with 6 sprites, each is worth
    // 10, and 3 arrived show 130.
    if (sprites <= 0) return balance;
    return before + (balance - before) / sprites * arrived;
}

}  // namespace lumareef
