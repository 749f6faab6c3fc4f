// Feeding on plain values: how many pellets a pour makes, where they land, which fish takes a landed pellet,
// when the eating is over and the once-only payment. Draws come from the given source, in rule order.
#pragma once

#include <vector>

#include "aquarium/fish/fish_rules.h"
#include "engine/types.h"

namespace lumareef::feeding_rules {

using lumareef::fish_rules::Draw;

inline constexpr int kFeedingCoins = 50;
inline constexpr int kPelletPictures = 3;  // "aquarium/food/ico_feed_%02d.png", 1 to 3

// Pellets of one pour: the first pour of a feeding draws 1 to half the theme's fish limit, the second makes up
// the rest of the limit. Never below 0.
int pelletCount(int pelletsSoFar, int fishLimit, const Draw& draw);

// The landing point of one pellet in the first cell of size `cell`: x from 0.275 to 0.575 of the width,
// y from 0.1 to 0.5 of the height. Draws x, then y.
eng::Vec2 landingPoint(eng::Size cell, const Draw& draw);

// A fish as a landing pellet sees it.
struct Feeder {
    bool arriving = false;
    bool eating = false;
};
// The first fish in list order that neither arrives nor eats; -1 when all are busy.
int pelletTaker(const std::vector<Feeder>& fish);

// The eating is over once a pellet has been eaten (it is hidden) and no fish still swims to one.
bool eatingOver(int eatenPellets, int eatingFish);

// What the end-of-feeding step of a frame does.
enum class FeedingEnd { kWait, kPayNow, kFadeThenPay };
FeedingEnd feedingEnd(bool finished, int pellets, int fish, int eatenPellets, int eatingFish);

// The coins of one feeding, paid at most once.
class FeedingPayment {
public:
    // A new feeding: its own payment is due again.
    void reset() { m_bPaid = false; }
    // True the first time only.
    bool claim();
    bool paid() const { return m_bPaid; }

private:
    bool m_bPaid = false;
};

}  // namespace lumareef::feeding_rules
