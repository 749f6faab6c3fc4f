// What the puzzle list decides for a kind, on plain values: a cell's look, what a tap on it does and the event
// board's countdown text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumareef {

// The trial ends after this many trial clears.
inline constexpr int kTrialClearLimit = 5;

// One kind as the list reads it from its record and the player's progress.
struct PuzzleKindFacts {
    int limitLevel = 0;          // clears that open the kind
    int prerequisiteClears = 0;  // clears of the kinds that count (all clears when the list is 999)
    int allClears = 0;           // clears over every kind
    int clears = 0;              // this kind's clears in normal play
    int stageTotal = 0;
    int trialClears = 0;
    bool openedWithCoins = false;
    bool enteredOnTrial = false;
    bool anyKindCounts = false;          // the prerequisite list starts with 999
    bool prerequisiteHasRecord = false;  // the first listed prerequisite kind has a record
};

// The two looks of a cell. A kind on trial looks locked; a fully cleared kind looks open.
struct PuzzleCellLook {
    bool open = false;
    int stillNeeded = 0;             // locked: the clears still needed, for text 196
    bool lockCentred = false;        // locked: the lock label stands at the bar's centre, without an icon
    bool prerequisiteIcon = false;   // locked: the first prerequisite kind's icon stands left of the label
};

PuzzleCellLook puzzleCellLook(const PuzzleKindFacts& kind);

enum class PuzzleTapCase {
    OpenStagesLeft,  // screen change into the kind
    OpenAllCleared,  // congratulation popup over the list
    Locked,          // locked-kind popup
    OnTrial,         // locked-kind popup, the trial button goes straight in
    TrialEnded,      // end-of-trial popup over the list
};

// What a tap on a cell opens: the popup's title and message texts, the message filled with `stillNeeded`.
struct PuzzleTapDecision {
    PuzzleTapCase tap = PuzzleTapCase::Locked;
    int title = 0;    // language text; 0 for the open cases
    int message = 0;  // language text; 0 for the open cases
    int stillNeeded = 0;
};

// The tap counts the clears of every kind to open (the look counts only the prerequisite kinds), so a cell
// can look locked and still start.
PuzzleTapDecision puzzleTapDecision(const PuzzleKindFacts& kind);

// The gates a tap passes before the decision.
struct PuzzleTapGateFacts {
    int kind = 0;
    bool tutorialFinished = true;
    bool tutorialAtGameSlot = false;  // the tutorial waits for the tap on the first kind's cell
    bool guideAllowsPlay = true;      // after dismissing: no guide runs, or the play guide does
    bool listOnTop = false;
    bool levelUpLock = false;
};

enum class PuzzleTapGate {
    Ignored,
    Tap,
    TutorialTap,  // the tap ends the tutorial once it has acted
};

// The tutorial's part of the gate: whether a tap can go on at all, before a running guide is dismissed.
bool puzzleTapTutorialAllows(const PuzzleTapGateFacts& facts);

PuzzleTapGate puzzleTapGate(const PuzzleTapGateFacts& facts);

// The event board's countdown for `secondsLeft`: "01d 02h", "01h 00m", "00m 59s", empty at 0; nullopt below 0
// (the board hides and forgets the event).
std::optional<std::string> eventCountdownText(int64_t secondsLeft);

// "%d / %d": a cell's progress and the list's total.
std::string clearsOfStagesText(int clears, int stages);

}  // namespace lumareef
