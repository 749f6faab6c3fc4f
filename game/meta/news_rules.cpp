// The news board's rows and routes over plain values.
#include "meta/news_rules.h"

#include <array>
#include <utility>

namespace lumareef::news {

namespace {

constexpr std::array<std::pair<int32_t, Route>, 6> kRoutes{{
    {1, Route::FishShop},
    {2, Route::DecoShop},
    {3, Route::EventCreatureShop},
    {4, Route::ThemePicker},
    {5, Route::PuzzleList},
    {6, Route::DailyMissions},
}};

}  // namespace

bool rowListed(int32_t type, int32_t attendanceGifts) {
    return type != kEventCreatureNewsType || attendanceGifts >= kEventCreatureNewsGifts;
}

RowButton rowButton(int64_t start, int64_t now) {
    if (now >= start) return {};
    return {true, (start - now) / kSecondsPerDay + 1};
}

Route routeOf(int32_t type) {
    for (const auto& [kind, route] : kRoutes)
        if (kind == type) return route;
    return Route::Nothing;
}

MissionRoute missionRoute(bool stepFound, int32_t allClearCount, const std::function<bool()>& missionsDue) {
    // The congratulation only after the second board of the day is done.
    if (!stepFound && allClearCount == 1) return MissionRoute::Congrats;
    return missionsDue() ? MissionRoute::StartBoard : MissionRoute::Board;
}

}  // namespace lumareef::news
