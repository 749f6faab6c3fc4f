// The soak's watch on the daily-mission result panel: once arrived, it is left (the next mission stage, the
// after-stage roulette or the aquarium) within 15 s of game time, not counting the time a popup is open.
#pragma once

#include <cstdint>
#include <string>

namespace soak {

class MissionPanelCheck {
public:
    // "" while the rule holds; otherwise what failed. Call after every frame.
    std::string check();

private:
    uint64_t lastFrame_ = 0;
    double waited_ = 0.0;  // game seconds the arrived panel has stood with no popup open
};

}  // namespace soak
