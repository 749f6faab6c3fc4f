// The colour-number labels colour-blind players read on the bulbs of the line boards.
#pragma once

#include <vector>

namespace eng {
class Label;
class Node;
}  // namespace eng

namespace lumareef {

// A white number at the bulb's middle, half the bulb's height, shown only while colour-blind mode is on; null, and
// nothing added, where no label could be made.
eng::Label* addColourLabel(eng::Node& bulb, int colour);

// After the mode changed: every label shown or hidden by it, and turned upright.
void showColourLabels(const std::vector<eng::Label*>& labels);

// Each label turned against its bulb's rotation, so that it reads upright however the bulb turned.
void uprightColourLabels(const std::vector<eng::Label*>& labels);

}  // namespace lumareef
