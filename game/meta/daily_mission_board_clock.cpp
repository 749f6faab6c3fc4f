// The daily mission boards' countdown.
#include "meta/daily_mission_board_clock.h"

#include "play/daily_mission_countdown.h"

namespace lumareef::mission_board {

float boardSecondsLeft(BoardKind kind, int64_t boardMadeAt, int64_t now) {
    // Passing now for both times makes the preview count as a board made today.
    return missionSecondsLeft(boardTraits(kind).countdownOnStoredDay ? boardMadeAt : now, now);
}

CountdownFrame countdownFrame(float secondsLeft, float dt, std::string_view caption) {
    if (!(secondsLeft > 0.f)) return {secondsLeft, true, {}};
    // This may drop below zero, as 0.01 less 0.016 does; the board closes on the next frame.
    const float left = secondsLeft - dt;
    return {left, false, missionCountdownText(caption, left)};
}

}  // namespace lumareef::mission_board
