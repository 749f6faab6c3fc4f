// Feeding on plain values.
#include "aquarium/aquarium_feeding_rules.h"

#include <algorithm>

namespace lumareef::feeding_rules {

namespace {

// The drop area: origin at the cell's middle, 0.3 of its width by 0.4 of its height.
constexpr float kDropWidth = 0.3f;
constexpr float kDropHeight = 0.4f;
constexpr float kDropShiftX = 0.75f;  // of the drop width, back to the left of the middle

}  // namespace

int pelletCount(int pelletsSoFar, int fishLimit, const Draw& draw) {
    if (pelletsSoFar == 0) return std::max(0, draw(1, fishLimit / 2));
    return std::max(0, fishLimit - pelletsSoFar);
}

eng::Vec2 landingPoint(eng::Size cell, const Draw& draw) {
    const float w = cell.width * kDropWidth;
    const float h = cell.height * kDropHeight;
    const int x = draw(0, int(w));
    const int y = draw(0, int(h));
    return {cell.width * 0.5f + float(x) - w * kDropShiftX, cell.height * 0.5f + float(y) - h};
}

int pelletTaker(const std::vector<Feeder>& fish) {
    for (int i = 0; i < int(fish.size()); ++i)
        if (!fish[size_t(i)].arriving && !fish[size_t(i)].eating) return i;
    return -1;
}

bool eatingOver(int eatenPellets, int eatingFish) { return eatenPellets > 0 && eatingFish == 0; }

FeedingEnd feedingEnd(bool finished, int pellets, int fish, int eatenPellets, int eatingFish) {
    if (finished || pellets == 0) return FeedingEnd::kWait;
    if (fish == 0) return FeedingEnd::kPayNow;
    return eatingOver(eatenPellets, eatingFish) ? FeedingEnd::kFadeThenPay : FeedingEnd::kWait;
}

bool FeedingPayment::claim() {
    if (m_bPaid) return false;
    m_bPaid = true;
    return true;
}

}  // namespace lumareef::feeding_rules
