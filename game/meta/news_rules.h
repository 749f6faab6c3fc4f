// The news board decided over plain values: which rows it lists, what a row's button says, and where each
// kind of news leads.
#pragma once

#include <cstdint>
#include <functional>

namespace lumareef::news {

// The event-creature news waits until the player has taken two attendance gifts.
inline constexpr int32_t kEventCreatureNewsType = 3;
inline constexpr int32_t kEventCreatureNewsGifts = 2;
inline constexpr int32_t kSecondsPerDay = 86400;
inline constexpr int32_t kGoText = 353;
inline constexpr int32_t kDaysLeftText = 12;
inline constexpr int32_t kMissionsDoneText = 410;

bool rowListed(int32_t type, int32_t attendanceGifts);

// A row whose start lies ahead counts the days to it and takes no touch.
struct RowButton {
    bool waiting = false;
    int64_t days = 0;  // only while waiting
};
RowButton rowButton(int64_t start, int64_t now);

// What a news button opens.
enum class Route {
    Nothing,
    FishShop,
    DecoShop,
    EventCreatureShop,
    ThemePicker,
    PuzzleList,
    DailyMissions,
};
Route routeOf(int32_t type);

// Where the daily-mission news leads.
enum class MissionRoute { StartBoard, Board, Congrats };
// `missionsDue` is asked only when a board opens: asking starts the day's missions.
MissionRoute missionRoute(bool stepFound, int32_t allClearCount, const std::function<bool()>& missionsDue);

}  // namespace lumareef::news
