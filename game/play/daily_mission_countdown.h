// The daily-mission panel's countdown to the daily reset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumareef {

// Seconds from `now` to the end of today (local time), when the missions were made today; else 0.
float missionSecondsLeft(int64_t missionsMadeAt, int64_t now);

// "hh:mm:ss" after the prefix; "00:00:ss" below a minute; empty below one second.
std::string missionCountdownText(std::string_view prefix, float secondsLeft);

}  // namespace lumareef
