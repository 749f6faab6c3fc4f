// The daily mission boards' countdown to local midnight, on the clock and zone passed in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "meta/daily_mission_board_rules.h"

namespace lumareef::mission_board {

// Seconds from `now` to the end of today. The day's board counts only when it was made today (else 0,
// so a board from yesterday closes on its first frame); the preview always counts.
float boardSecondsLeft(BoardKind kind, int64_t boardMadeAt, int64_t now);

// One frame of the countdown: a board already at zero closes and keeps its text; otherwise the time runs down
// and the label shows what is left.
struct CountdownFrame {
    float secondsLeft = 0.f;
    bool close = false;
    std::string text;  // for the label, when not closing
};
CountdownFrame countdownFrame(float secondsLeft, float dt, std::string_view caption);

}  // namespace lumareef::mission_board
