// The in-puzzle panel's geometry and counters on plain values: the bottom bar's buttons, the bar's lift, the
// hint price's box, the stage caption's number and the coin counter during a coin flight.
#pragma once

#include <optional>

#include "engine/types.h"
#include "play/puzzle_stage_rule.h"

namespace lumareef {

enum class PanelButton { Home, Option, Reset, Undo, Hint };

// A button's centre in the bottom bar's own unscaled units (width and height of the bar); the bar holds six
// places with the undo button and five without.
eng::Vec2 bottomButtonPlace(PanelButton button, eng::Size bar, bool withUndo);

// The bottom bar's centre height: lifted so that its lower edge never lies below 10.
float bottomBarCentreY(float centreY, float unscaledHeight);

// The hint price: a coin icon scaled by 0.42 left of the number, 5 apart, in a box of both.
struct HintPriceBox {
    eng::Size size;
    eng::Vec2 labelAt;  // the number's middle-left point in the box
};
HintPriceBox hintPriceBox(eng::Size icon, eng::Size label);
inline constexpr float kHintPriceIconScale = 0.42f;

// The number after the stage caption's word: trial clears + 1 in trial play, the mission step's place on its
// board of twenty (1 to 20) in daily-mission play, else clears + 1; none when mission play has no step to show.
std::optional<int> stageCaptionNumber(const StageRuleFacts& facts);

// The coin counter while a flight of `sprites` coins is under way: the share of the gain that has arrived,
// the gain divided first.
int flightCoinValue(int before, int balance, int arrived, int sprites);

}  // namespace lumareef
