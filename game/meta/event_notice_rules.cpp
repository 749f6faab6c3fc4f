// The event notices' and the present box's figures.
#include "meta/event_notice_rules.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/text_format.h"

namespace lumareef::event_notice {

namespace {

// Holds the figures behind the event popups as functions without state: the countdown text, icon
// places, skin texts, animation delays and flight curve. The same input gives the same result, so
// callers keep what must last between frames, such as the bob angle that nextBobAngle advances and
// bobOffset turns into a height.
constexpr float kIconY = 0.62f;

struct SkinRow {
    int32_t skin;
    SkinTexts texts;
};
constexpr std::array<SkinRow, 11> kSkins{{
    {1, {451, 452}},
    {2, {456, 457}},
    {3, {582, 590}},
    {4, {443, 590}},
    {5, {444, 665}},
    {6, {445, 590}},
    {7, {446, 666}},
    {8, {447, 590}},
    {9, {448, 590}},
    {10, {449, 667}},
    {11, {450, 581}},
}};

// The limit is exclusive and the sign is kept: 4 becomes 40, -9 becomes -90, while 10 and 0 stay
// as they are.
float pushedAside(float x) { return std::fabs(x) < 10.f ? x * 10.f : x; }

}  // namespace

std::string countdownText(int64_t secondsLeft) {
    if (secondsLeft < 1) return "00:00";
    // The split is made in single precision, as the clock label has always shown it.
    const float a = float(secondsLeft);
    const int days = int(a / 86400.f);
    const int hours = int((a - 86400.f * float(days)) / 3600.f);
    const int minutes = int((a - 86400.f * float(days) - 3600.f * float(hours)) / 60.f);
    // Taken from the whole number, not from the float. For 90061 the split gives 1 day, 1 hour, 1
    // minute and 1 second, shown as "01d 01h 01m".
    const int seconds = int(secondsLeft % 60);
    if (days >= 1) return formatText("%02dd %02dh %02dm", {days, hours, minutes});
    if (hours >= 1) return formatText("%02dh %02dm %02ds", {hours, minutes, seconds});
    if (minutes >= 1) return formatText("00h %02dm %02ds", {minutes, seconds});
    return formatText("00h 00m %02ds", {seconds});
}

// The coin entry is listed even when its picture is missing; only the candy's x changes.
std::vector<MultiplierIcon> multiplierIcons(bool coinRuns, bool wordRuns, bool coinPictureMissing) {
    if (coinRuns && wordRuns)
        return {{true, 0.3f, kIconY}, {false, coinPictureMissing ? 0.3f : 0.6f, kIconY}};
    if (coinRuns) return {{true, 0.5f, kIconY}};
    if (wordRuns) return {{false, 0.5f, kIconY}};
    return {};
}

bool announcesNewVersion(int32_t eventIndex, int32_t storedVersion) { return eventIndex > storedVersion; }

std::optional<SkinTexts> skinTexts(int32_t eventSkin) {
    for (const SkinRow& row : kSkins)
        if (row.skin == eventSkin) return row.texts;
    return std::nullopt;
}

float growthDelay(float openSeconds) { return 0.05f * openSeconds; }
float buttonsDelay(float openSeconds) { return 0.85f * openSeconds; }
float leaveDelay() { return kFlightSeconds + kAfterFlightSeconds; }

float bobOffset(int32_t angleDegrees) {
    // The sine wants radians: 90 degrees gives 15 units up, 270 gives 15 down.
    return kBobHeight * std::sin(float(angleDegrees) * std::numbers::pi_v<float> / 180.f);
}

// Kept within one turn so that the angle never overflows on a popup left open for days.
int32_t nextBobAngle(int32_t angleDegrees) { return (angleDegrees + kBobStep) % 360; }

FlightControls flightControls(Point d, int32_t a, int32_t b, int32_t c, int32_t e) {
    FlightControls out;
    // Only x is pushed aside. With d.x = 20 and a = 3 the share is 6, which becomes 60; with d.x =
    // 200 it is 60 already and stays.
    out.first = {pushedAside(d.x * float(a) / 10.f), d.y * float(b) / 10.f};
    out.second = {pushedAside(d.x * float(c) / 10.f), d.y * float(e) / 10.f};
    return out;
}

}  // namespace lumareef::event_notice
