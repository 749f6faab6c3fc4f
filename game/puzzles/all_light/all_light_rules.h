// AllLight rules: which map file holds a level; every level is one map file, fifty to a folder.
#pragma once

#include <string>

namespace lumareef::all_light {

struct MapFile {
    int folder = 0;  // 1 for levels 0 to 49, 2 for 50 to 99, ...
    int file = 0;    // the level within its folder, 0 to 49
    bool operator==(const MapFile&) const = default;
};

// The map file of a level (0 or more; a negative level reads as 0).
MapFile mapFileOf(int level);

// The stem of the level's map file name, "data/map/<folder>/<file>"; the file name adds ".map".
std::string mapStemOf(int level);

}  // namespace lumareef::all_light
