// The refusal of a puzzle hint that finds nothing to show: the one-button message, nothing charged.
#pragma once

namespace lumareef {

// Title text 82 and body text 85 over a half-dark curtain, no slide-in, no close button.
void showNoHintMessage();

}  // namespace lumareef
