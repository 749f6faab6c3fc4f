// The price of a puzzle hint: asked before the hint, taken only once the hint changes the board.
#pragma once

namespace lumareef {

// Whether the player holds `price` coins (always true for the free hint, price 0).
bool hintAffordable(int price);

// Takes the coins and reports the change to analytics (a free hint reports a change of 0).
void chargeHint(int price);

}  // namespace lumareef
