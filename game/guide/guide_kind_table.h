// The eight guides as one table: where each may run, what it says and points at, how its character comes and
// goes, and how it ends.
#pragma once

#include <array>
#include <cstdint>

#include "guide/guide_kinds.h"

namespace lumareef {

// A point of the 720 by 1280 design screen.
struct GuideDesignPoint {
    float x = 0.f;
    float y = 0.f;
};

// What a guide needs before it shows.
enum class GuideContext : uint8_t {
    Anywhere,
    Aquarium,
    Puzzle,
    // The aquarium, the play button registered and shown, and at most kPlayGuideMaxClears clears in all.
    AquariumPlayButtonShown,
    AquariumListButton,  // the aquarium-list button registered
    PlayButton,          // the play button registered
};

// What a guide refused by its context leaves behind.
enum class GuideRefusal : uint8_t {
    Nothing,
    MarkStored,             // shown for good without having been seen
    PlayFlagInMemory,       // only the play guide's flag, never stored
    PlayFlagAndMarkStored,  // both of the above
};

// What a guide that starts marks.
enum class GuideMark : uint8_t {
    None,
    Stored,              // its flag, written under "guide_%02d"
    PlayFlagFromClears,  // the play guide's flag in memory once the clears reach kPlayGuideOnceClears
};

// Where the character walks to.
enum class GuideEntryTarget : uint8_t {
    Design,           // the row's design point
    LeftAbovePlay,    // beside the play button, to its left and above
    RightAboveList,   // beside the aquarium-list button, to its right and above
};

// What the arrow hangs on.
enum class GuideArrowTarget : uint8_t {
    None,
    FirstDeco,    // the aquarium's first decoration, following its scale
    HomeBtnOnce,  // the puzzle panel's home button, while the player has never gone home from a guide
    PlayBtn,
    HintBtn,
    AquariumBtn,
};

enum class GuideCatcher : uint8_t {
    Hidden,
    TakesAll,        // global z-order 1: above every button
    TakesLeftovers,  // global z-order -1: only what no button takes
};

enum class GuideTimer : uint8_t {
    None,
    SecondText,  // the second text after kSecondTextSeconds
    Exit,        // leaves after kTimedExitSeconds
};

// One way of leaving. A fixed time of 0 means the time from where the character is to `timeTo` at the
// guides' speed.
struct GuideExit {
    bool ends = false;
    GuideDesignPoint to{};
    float seconds = 0.f;
    GuideDesignPoint timeTo{};
};

struct GuideKindRow {
    eGUIDE_KIND kind = eGUIDE_KIND_NONE;
    GuideContext context = GuideContext::Anywhere;
    GuideRefusal refusal = GuideRefusal::Nothing;
    GuideMark mark = GuideMark::None;
    bool logsChecks = false;  // writes the "### gueGUIDE_KIND_08 ... ###" lines

    int text = 0;        // language text of the balloon; 0: no balloon
    int secondText = 0;  // shown after the timer or the first touch; 0: none
    int balloonSounds = 1;

    GuideDesignPoint place{};  // where the character appears
    float entryDelay = 0.f;  // seconds before it moves
    GuideEntryTarget entryTarget = GuideEntryTarget::Design;
    GuideDesignPoint entryTo{};  // with GuideEntryTarget::Design
    // The move lasts the time from timeFrom to timeTo at the guides' speed, whatever its own points.
    GuideDesignPoint timeFrom{};
    GuideDesignPoint timeTo{};
    bool greetsAfterMove = false;  // no balloon: the entry ends with the move, then the greeting

    GuideArrowTarget arrow = GuideArrowTarget::None;
    float arrowGlobalZ = 3.f;
    GuideCatcher catcher = GuideCatcher::Hidden;
    GuideTimer timer = GuideTimer::None;

    GuideExit screenTouch{};
    GuideExit buttonTouch{};
    GuideExit timerExit{};
    bool endSetsFirstDecoIndicator = false;  // any touch ending points the shop at its first purchase
    bool buttonExitKeepsPreviousKind = false;  // the hub watches the play guide's exit after a button touch
    bool makesHintFree = false;
};

inline constexpr float kGuideSpeed = 504.f;  // design units per second
inline constexpr float kSecondTextSeconds = 3.f;
inline constexpr float kTimedExitSeconds = 4.f;
inline constexpr float kArrowShowDelay = 0.5f;  // after the entry ends
inline constexpr int kPlayGuideMaxClears = 49;
inline constexpr int kPlayGuideOnceClears = 30;  // from here on the play guide shows once per aquarium visit

namespace guide_table_detail {
inline constexpr GuideExit exitIn(float x, float y, float seconds) { return {true, {x, y}, seconds, {}}; }
// Timed by the distance still to go to (timeX, timeY).
inline constexpr GuideExit exitFromHere(float x, float y, float timeX, float timeY) {
    return {true, {x, y}, 0.f, {timeX, timeY}};
}
}  // namespace guide_table_detail

inline constexpr std::array<GuideKindRow, eGUIDE_KIND_NONE> kGuideKindTable = [] {
    using namespace guide_table_detail;
    std::array<GuideKindRow, eGUIDE_KIND_NONE> t{};
    // The guides that come in after a pause all take the time of a walk across the lower screen.
    constexpr GuideDesignPoint kWalkFrom{864.f, 256.f};
    constexpr GuideDesignPoint kWalkTo{360.f, 256.f};
    t[eGUIDE_KIND_THEME] = {
        .kind = eGUIDE_KIND_THEME, .context = GuideContext::Aquarium, .refusal = GuideRefusal::MarkStored,
        .mark = GuideMark::Stored, .text = 374, .secondText = 375,
        .place = {-144.f, 448.f}, .entryTo = {360.f, 448.f}, .timeFrom = {-144.f, 896.f}, .timeTo = {360.f, 896.f},
        .catcher = GuideCatcher::TakesAll, .timer = GuideTimer::SecondText,
        .screenTouch = exitFromHere(-144.f, 448.f, -144.f, 896.f)};
    t[eGUIDE_KIND_DECO] = {
        .kind = eGUIDE_KIND_DECO, .context = GuideContext::Aquarium, .refusal = GuideRefusal::MarkStored,
        .mark = GuideMark::Stored, .text = 365,
        .place = {-144.f, 640.f}, .entryTo = {360.f, 640.f}, .timeFrom = {-144.f, 896.f}, .timeTo = {360.f, 320.f},
        .arrow = GuideArrowTarget::FirstDeco, .arrowGlobalZ = 2.f, .catcher = GuideCatcher::TakesAll,
        .screenTouch = exitFromHere(-144.f, 640.f, -144.f, 896.f)};
    t[eGUIDE_KIND_GO_AQUARIUM] = {
        .kind = eGUIDE_KIND_GO_AQUARIUM, .context = GuideContext::Puzzle, .logsChecks = true, .text = 347,
        .balloonSounds = 2, .place = {-144.f, 320.f}, .entryDelay = 0.5f, .entryTo = {360.f, 320.f},
        .timeFrom = kWalkFrom, .timeTo = kWalkTo, .arrow = GuideArrowTarget::HomeBtnOnce,
        .catcher = GuideCatcher::TakesLeftovers, .screenTouch = exitIn(864.f, 320.f, 0.5f),
        .buttonTouch = exitIn(-144.f, 320.f, 0.5f)};
    t[eGUIDE_KIND_RESULT] = {
        .kind = eGUIDE_KIND_RESULT, .logsChecks = true, .place = {864.f, 1024.f}, .entryDelay = 0.5f,
        .entryTo = {360.f, 1024.f}, .timeFrom = kWalkFrom, .timeTo = kWalkTo, .greetsAfterMove = true,
        .timer = GuideTimer::Exit, .screenTouch = exitIn(864.f, 1024.f, 0.5f),
        .timerExit = exitIn(864.f, 1024.f, 0.5f)};
    t[eGUIDE_KIND_PLAY] = {
        .kind = eGUIDE_KIND_PLAY, .context = GuideContext::AquariumPlayButtonShown,
        .refusal = GuideRefusal::PlayFlagInMemory, .mark = GuideMark::PlayFlagFromClears, .logsChecks = true,
        .text = 383, .balloonSounds = 2, .place = {-144.f, 320.f}, .entryDelay = 0.5f,
        .entryTarget = GuideEntryTarget::LeftAbovePlay, .timeFrom = kWalkFrom, .timeTo = kWalkTo,
        .arrow = GuideArrowTarget::PlayBtn, .catcher = GuideCatcher::TakesLeftovers, .timer = GuideTimer::Exit,
        .screenTouch = exitIn(864.f, 320.f, 0.5f), .buttonTouch = exitIn(864.f, 320.f, 0.5f),
        .timerExit = exitIn(864.f, 320.f, 0.5f), .buttonExitKeepsPreviousKind = true};
    t[eGUIDE_KIND_HINT] = {
        .kind = eGUIDE_KIND_HINT, .context = GuideContext::Puzzle, .refusal = GuideRefusal::MarkStored,
        .mark = GuideMark::Stored, .logsChecks = true, .text = 397, .balloonSounds = 2, .place = {-144.f, 320.f},
        .entryDelay = 0.5f, .entryTo = {504.f, 320.f}, .timeFrom = kWalkFrom, .timeTo = kWalkTo,
        .arrow = GuideArrowTarget::HintBtn, .catcher = GuideCatcher::TakesLeftovers,
        .screenTouch = exitIn(864.f, 320.f, 0.5f), .buttonTouch = exitIn(-144.f, 320.f, 0.5f),
        .makesHintFree = true};
    t[eGUIDE_KIND_SHOP] = {
        .kind = eGUIDE_KIND_SHOP, .context = GuideContext::AquariumListButton,
        .refusal = GuideRefusal::PlayFlagAndMarkStored, .mark = GuideMark::Stored, .logsChecks = true,
        .text = 398, .balloonSounds = 2, .place = {864.f, 320.f}, .entryDelay = 0.5f,
        .entryTarget = GuideEntryTarget::RightAboveList, .timeFrom = kWalkFrom, .timeTo = kWalkTo,
        .arrow = GuideArrowTarget::AquariumBtn, .catcher = GuideCatcher::TakesLeftovers,
        .screenTouch = exitIn(-144.f, 320.f, 0.5f), .buttonTouch = exitIn(-144.f, 320.f, 0.5f),
        .endSetsFirstDecoIndicator = true};
    t[eGUIDE_KIND_PUZZLE] = {
        .kind = eGUIDE_KIND_PUZZLE, .context = GuideContext::PlayButton,
        .refusal = GuideRefusal::PlayFlagAndMarkStored, .mark = GuideMark::Stored, .logsChecks = true,
        .text = 399, .balloonSounds = 2, .place = {-144.f, 320.f}, .entryDelay = 0.5f,
        .entryTarget = GuideEntryTarget::LeftAbovePlay, .timeFrom = kWalkFrom, .timeTo = kWalkTo,
        .arrow = GuideArrowTarget::PlayBtn, .catcher = GuideCatcher::TakesLeftovers,
        .screenTouch = exitIn(864.f, 320.f, 0.5f), .buttonTouch = exitIn(864.f, 320.f, 0.5f)};
    return t;
}();

// The row of a guide kind 0 to 7; null for anything else.
inline constexpr const GuideKindRow* guideKindRow(int kind) {
    return kind >= 0 && kind < eGUIDE_KIND_NONE ? &kGuideKindTable[static_cast<size_t>(kind)] : nullptr;
}

}  // namespace lumareef
