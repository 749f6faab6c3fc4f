// The runner's input script: taps, drags and back keys in design coordinates, and host callbacks, at given game times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"

namespace lumareef::app {

struct ScriptEvent {
    enum class Kind { Tap, Drag, Back, Host, Screen, Clear, Fish, Open, Seed };
    double time = 0.0;  // game seconds
    Kind kind = Kind::Tap;
    eng::Vec2 from;      // design points (720 x 1280, origin bottom-left); tap fish: the offset from the fish
    eng::Vec2 to;        // drag end
    double duration = 0.0;  // drag length in seconds
    std::string callback;      // host: the native callback's name
    std::string callbackArgs;  // host: its arguments as written
    int state = 0;             // screen: the puzzle state entered as the puzzle list would
    bool mission = false;      // screen mission: the current daily-mission step's puzzle, in mission play
    std::vector<int> missionKinds;  // screen mission: the puzzle kinds picked when no board is chosen yet
    int fish[3] = {0, 0, 0};   // fish: kind, colour and size of the copy taken out of the inventory
    std::string popup;         // open: the popup opener's name
    int fishKind = 0;          // tap fish: the kind of the swimming fish tapped
    uint32_t seed = 0;         // seed: the random stream's new seed
    int line = 0;
};

// One event per line; blank lines and lines starting with '#' are skipped. The events come back
// sorted by time (stable). A bad line makes the whole script fail with "line N: reason".
bool parseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

}  // namespace lumareef::app
