// Picture names of the puzzle screens that carry a number: a skin, a colour or a frame.
#pragma once

#include <cstdio>
#include <string>

namespace lumareef {

// The name a printf pattern with one number makes ("bulb_off%04d.png" and 3: "bulb_off0003.png").
inline std::string numbered(const char* pattern, int number) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

}  // namespace lumareef
