// The shop's notices around a purchase, decided over plain facts: where their buttons lead, what the collection
// medal shows, how the locked-creature notice lays out and where its OK leads, and the shortage notices' texts
// and routes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "popup/popup_numbers.h"

namespace lumareef::creature_shop {

// --- the aquarium-full, creature-limit and collection notices ---
enum class NoticeButton : int32_t { Ok, Close };
struct NoticeRoute {
    ePOPUP_NUMBER popup = ePOPUP_NUMBER_NONE;
    NoticeButton button = NoticeButton::Ok;
    bool closeAll = false;         // every open popup, the shop included; else only the notice
    bool openThemePicker = false;
};
// Null for a popup and button without a route here.
const NoticeRoute* noticeRoute(ePOPUP_NUMBER popup, NoticeButton button);

// The collection medal for exactly one of a fish and a decoration; each is named by its name's text number.
struct CollectionNotice {
    const char* medal = nullptr;
    int32_t nameText = 0;      // filled with the creature's name
    int32_t creatureName = 0;  // the text that fills it
};
// None when the notice is on top or still closing, or when both or neither creature is given.
std::optional<CollectionNotice> collectionNotice(bool onTopOrClosing, std::optional<int32_t> fishName,
                                                 std::optional<int32_t> decoName);

// --- the locked-creature notice ---
// In design units of the frame.
struct LockLayout {
    bool holder = false;  // a creature is shown
    float holderWidth = 0.f;
    float holderHeight = 0.f;
    float holderX = 0.f;
    float holderY = 0.f;
    float messageY = 0.f;
    bool extraShown = false;
    float extraAboveMessage = 0.f;  // the extra line's bottom, above the message label's top
    int32_t okTitle = 0;
};
LockLayout lockLayout(float frameWidth, bool creatureShown, bool extraText, bool kindToPlay);

struct LockOkFacts {
    bool kindToPlay = false;          // a puzzle record to play
    int32_t kind = 0;                 // its eGAME_NAME
    int32_t clearsNeeded = 0;         // its limitlevel
    int32_t prerequisiteClears = 0;   // clears of its prerequisite kinds
    bool anyKindPrerequisite = false; // its first prerequisite has no puzzle record (999: any kind)
    bool openedWithCoins = false;
    bool openedForTrial = false;
    int32_t trialClears = 0;
    int32_t kindClears = 0;           // the player's clears of the kind itself
    int32_t stageTotal = 0;
    int32_t puzzleName = 0;           // text number of the kind's name
};
enum class LockOkAction : int32_t {
    Close,         // only the notice closes
    ScreenChange,  // every popup closes; the kind starts with normal entry (kNormalPuzzleEntry)
    Congrats,      // every popup closes; popup 17 names the kind
    Notice,        // `popup` opens above the notice, which stays
};
struct LockOkDecision {
    LockOkAction action = LockOkAction::Close;
    ePOPUP_NUMBER popup = ePOPUP_NUMBER_NONE;
    int32_t kindToStart = -1;               // ScreenChange: the screen change goes to its game state
    bool markKindSeen = false;
    int32_t caption = 0;                    // Notice
    int32_t message = 0;                    // Notice: filled with `remaining`; Congrats: the kind's name
    int32_t remaining = 0;
    bool countdown = false;
};
LockOkDecision lockOk(const LockOkFacts& facts);
inline constexpr int32_t kTrialClearsAllowed = 5;
inline constexpr int32_t kNormalPuzzleEntry = 1;

// --- the shortage notices ---
struct LackTexts {
    int32_t message = 0;
    int32_t button = 0;
    constexpr bool operator==(const LackTexts&) const = default;
};
// A decoration, or a fish while no timed event runs, reads the plain texts.
LackTexts lackOfEventCoinTexts(bool fishShown, int32_t group, bool eventRunning);

struct DailyMissionFacts {
    bool currentStep = false;     // a current mission step exists
    int32_t boardsCleared = 0;    // the all-clear count
    // Asks whether new missions are due, setting them up when so; asked only when it decides.
    std::function<bool()> newMissionsDue;
};
struct LackRoute {
    // The notice closes before the button sound, then every popup closes.
    bool closeOwnBeforeSound = true;
    bool closeAll = true;
    ePOPUP_NUMBER next = ePOPUP_NUMBER_NONE;
    int32_t congratsText = 0;   // popup 17's text
    bool countdown = false;     // popup 17 counts down to the daily reset
};
LackRoute dailyMissionRoute(DailyMissionFacts& facts);
// The event-coin notice's button: a fixed-term creature during an event leads to the missions, all else to the
// daily roulette.
LackRoute lackOfEventCoinRoute(bool fishShown, int32_t group, bool eventRunning, DailyMissionFacts& facts);
// The letters notice's button.
LackRoute lackOfWordRoute(DailyMissionFacts& facts);

}  // namespace lumareef::creature_shop
