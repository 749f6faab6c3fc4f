// The daily-mission panel's countdown to the daily reset.
#include "play/daily_mission_countdown.h"

#include "base/text_format.h"
#include "data/local_day_time.h"
#include "engine/clock.h"

namespace lumareef {

// Works out how long today's missions still run and turns that into the panel's text. Both times
// are compared as local calendar dates, so missions made on another day give 0, as does a day end
// that can't be found. The final second counts too: at the day's end itself the result is 1.
float missionSecondsLeft(int64_t missionsMadeAt, int64_t now) {
    const eng::LocalTime made = eng::localTime(missionsMadeAt);
    const eng::LocalTime today = eng::localTime(now);
    if (made.year != today.year || made.month != today.month || made.day != today.day) return 0.f;
    const int64_t end = localDayEnd(today.year, today.month, today.day);
    if (end < 0) return 0.f;
    return static_cast<float>(end - now + 1);
}

// Fractions are cut off: 3725 gives 01:02:05, 75.9 gives 00:01:15, and 0.5 gives empty text
// without the prefix. The negated test also turns NaN away.
std::string missionCountdownText(std::string_view prefix, float secondsLeft) {
    if (!(secondsLeft > 0.f)) return {};
    const int total = static_cast<int>(secondsLeft);
    const int hours = total / 3600;
    const int minutes = total % 3600 / 60;
    const int seconds = total % 60;
    if (hours >= 1) return formatText("%s%02d:%02d:%02d", {prefix, hours, minutes, seconds});
    if (minutes < 1) return seconds >= 1 ? formatText("%s00:00:%02d", {prefix, seconds}) : std::string();
    return formatText("%s00:%02d:%02d", {prefix, minutes, seconds});
}

}  // namespace lumareef
