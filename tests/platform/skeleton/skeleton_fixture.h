// A small skeleton and atlas shared by the skeleton tests, with a recorder of listener calls.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "skeleton/animation_state.h"

namespace skeltest {

// Durations are exact binary fractions, so sums of 1/64 s frames compare exactly.
inline constexpr const char* kSkeletonJson = R"({
  "skeleton": {"x": -20, "y": 0, "width": 120, "height": 80},
  "skins": ["default", "normal"],
  "animations": {
    "normal":     {"duration": 0.25},
    "normal2":    {"duration": 0.50390625},
    "normal_end": {"duration": 0.375},
    "turn":       {"duration": 1.0},
    "open":       {"duration": 4.0, "bounds": {"x": -40, "y": -10, "width": 160, "height": 140}},
    "end":        {"duration": 0}
  }
})";

inline constexpr const char* kAtlas = "page fish.png\nregion body 0 0 64 32\n";

// The content names the node tests write those two files under.
inline constexpr const char* kJsonFile = "img/fish/fish.json";
inline constexpr const char* kAtlasFile = "img/fish/fish.atlas";

inline constexpr float kFrame = 1.f / 64;

// Listener calls as "start:name", "complete:name", "end:name".
struct EventLog {
    std::vector<std::string> lines;

    void attach(skel::AnimationState& state) {
        state.setStartListener([this](skel::TrackEntry* e) { lines.push_back("start:" + e->getAnimationName()); });
        state.setCompleteListener(
            [this](skel::TrackEntry* e) { lines.push_back("complete:" + e->getAnimationName()); });
        state.setEndListener([this](skel::TrackEntry* e) { lines.push_back("end:" + e->getAnimationName()); });
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

}  // namespace skeltest
