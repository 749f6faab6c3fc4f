// AllLight's map files: a level's enciphered map read from the content root, deciphered and parsed.
#pragma once

#include "puzzles/all_light/all_light_rules.h"

namespace lumareef::all_light {

// The level's map; a file that is missing, empty or not whole cipher blocks is the empty map with the line that
// names it. The deciphered text is read up to the file's length or its first zero byte.
Map readMap(int level);

}  // namespace lumareef::all_light
