// The event notices and the word-event present box over plain values: the ending countdown, where the
// multiplier icons stand, which event version is announced, the skins' texts and the present box's timeline.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumareef::event_notice {

// The ending notice's countdown for that many whole seconds left: days, hours and minutes while a day is left,
// then hours, minutes and seconds, and "00:00" once under a second.
std::string countdownText(int64_t secondsLeft);

// One icon of the event information: the coin multiplier's or the word-goods candy, its centre in fractions
// of the frame's width and height.
struct MultiplierIcon {
    bool coin = false;
    float x = 0.f;
    float y = 0.f;
};
// The icons for the multipliers that run; none when neither does. Beside the coin the candy takes the
// coin's place when the coin picture is missing.
std::vector<MultiplierIcon> multiplierIcons(bool coinRuns, bool wordRuns, bool coinPictureMissing);
inline constexpr float kInfoTextX = 0.5f;
inline constexpr float kInfoTextY = 0.34f;

// An event is announced only when its version is newer than the one stored; a newer version also starts the
// fixed-term event afresh (its coins and letters cleared) whether or not the announcement can show.
bool announcesNewVersion(int32_t eventIndex, int32_t storedVersion);

// The announcement's title and body texts for a skin; none outside skins 1 to 11.
struct SkinTexts {
    int32_t title = 0;
    int32_t body = 0;
};
std::optional<SkinTexts> skinTexts(int32_t eventSkin);

// The present box's timeline, in seconds; D is the length of the chest's "open" animation.
inline constexpr float kRevealDelay = 1.5f;
inline constexpr float kGrowSeconds = 1.f;
inline constexpr float kFlightSeconds = 1.5f;
inline constexpr float kBurstSeconds = 0.1f;
inline constexpr float kLabelFadeSeconds = 0.3f;
inline constexpr float kAfterFlightSeconds = 1.f;
float growthDelay(float openSeconds);
float buttonsDelay(float openSeconds);
// The wait from a leaving tap to the popup's close.
float leaveDelay();

// The bob: the vertical offset from the rest position at an angle in degrees, and the angle a frame later.
inline constexpr float kBobHeight = 15.f;
inline constexpr int32_t kBobStep = 2;
float bobOffset(int32_t angleDegrees);
int32_t nextBobAngle(int32_t angleDegrees);

// The flight's two Bezier control points as offsets from the bubble, for the offset d to the shop button and
// the four draws (a in 0..13, b in 1..4, c in 0..11, e in 6..9, drawn in that order). A control point that
// would stand less than 10 units aside is pushed ten times as far.
struct Point {
    float x = 0.f;
    float y = 0.f;
};
struct FlightControls {
    Point first;
    Point second;
};
FlightControls flightControls(Point d, int32_t a, int32_t b, int32_t c, int32_t e);

}  // namespace lumareef::event_notice
