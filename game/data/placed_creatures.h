// The creatures placed in one aquarium theme, in the order the aquarium is given them when it is built.
#pragma once

#include <vector>

#include "base/aquarium_enums.h"
#include "data/records/aquarium_records.h"
#include "data/records/owned_list.h"
#include "engine/types.h"

namespace lumareef {

struct PlacedFish {
    tagAQUARIUMFISHDATA* fish = nullptr;
    eAQUARIUM_COLOR_KIND colour = eAQUARIUM_COLOR_KIND_01;
    eAQUARIUM_FISH_SIZE_KIND size = eAQUARIUM_FISH_SIZE_KIND_S;
};

struct PlacedDeco {
    tagAQUARIUMDECODATA* deco = nullptr;
    eAQUARIUM_COLOR_KIND colour = eAQUARIUM_COLOR_KIND_01;
    eng::Vec2 position;
};

// One entry per placed copy: kinds in table order, sizes then colours 1 to 3, copies in list order.
std::vector<PlacedFish> placedFish(const OwnedList<tagAQUARIUMFISHDATA>& fishes, eAQUARIUM_THEME theme);
// One entry per placed copy: kinds in table order, colours 1 to 3, copies in list order.
std::vector<PlacedDeco> placedDecos(const OwnedList<tagAQUARIUMDECODATA>& decos, eAQUARIUM_THEME theme);

}  // namespace lumareef
