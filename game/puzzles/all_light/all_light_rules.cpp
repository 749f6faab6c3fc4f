// AllLight rules: the map file of a level.
#include "puzzles/all_light/all_light_rules.h"

#include <algorithm>

namespace lumareef::all_light {

namespace {

constexpr int kLevelsPerFolder = 50;

}  // namespace

MapFile mapFileOf(int level) {
    const int atLeastZero = std::max(level, 0);
    return {atLeastZero / kLevelsPerFolder + 1, atLeastZero % kLevelsPerFolder};
}

std::string mapStemOf(int level) {
    const MapFile map = mapFileOf(level);
    return "data/map/" + std::to_string(map.folder) + "/" + std::to_string(map.file);
}

}  // namespace lumareef::all_light
