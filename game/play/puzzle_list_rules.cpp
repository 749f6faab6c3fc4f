// What the puzzle list decides for a kind, on plain values.
#include "play/puzzle_list_rules.h"

#include "base/text_format.h"

namespace lumareef {

namespace {

// Decides what a kind's cell looks like, whether a tap on it counts, what the tap leads to, and
// how the event countdown reads. Everything works on values passed in and keeps no state, so the
// caller gathers the facts first. A tap goes through puzzleTapGate and then puzzleTapDecision,
// whose title and message are the language text numbers below.
constexpr int kLockTitle = 193;
constexpr int kLockMessage = 194;           // "... %d more clears of <kind> ..."
constexpr int kLockMessageAnyKind = 226;    // "... %d more clears ..."
constexpr int kEndOfTrialTitle = 186;
constexpr int kEndOfTrialMessage = 187;
constexpr int kEndOfTrialMessageAnyKind = 225;

int stillNeededOf(const PuzzleKindFacts& kind) { return kind.limitLevel - kind.prerequisiteClears; }

}  // namespace

PuzzleCellLook puzzleCellLook(const PuzzleKindFacts& kind) {
    PuzzleCellLook look;
    look.open = kind.prerequisiteClears >= kind.limitLevel || kind.openedWithCoins;
    // An open cell leaves the lock fields at their defaults, so they mean something for a locked
    // cell alone.
    if (look.open) return look;
    look.stillNeeded = stillNeededOf(kind);
    look.lockCentred = kind.anyKindCounts;
    look.prerequisiteIcon = !kind.anyKindCounts && kind.prerequisiteHasRecord;
    return look;
}

PuzzleTapDecision puzzleTapDecision(const PuzzleKindFacts& kind) {
    PuzzleTapDecision d;
    if (kind.limitLevel <= kind.allClears || kind.openedWithCoins) {
        // With 300 stages, 299 clears still lead into the kind and 300 lead to the congratulation.
        d.tap = kind.clears < kind.stageTotal ? PuzzleTapCase::OpenStagesLeft : PuzzleTapCase::OpenAllCleared;
        return d;
    }
    d.stillNeeded = stillNeededOf(kind);
    if (!kind.enteredOnTrial) {
        d.tap = PuzzleTapCase::Locked;
        d.title = kLockTitle;
        d.message = kind.prerequisiteHasRecord ? kLockMessage : kLockMessageAnyKind;
    } else if (kind.trialClears < kTrialClearLimit) {
        d.tap = PuzzleTapCase::OnTrial;
        d.title = kLockTitle;
        d.message = kLockMessage;
    } else {
        d.tap = PuzzleTapCase::TrialEnded;
        d.title = kEndOfTrialTitle;
        d.message = kind.prerequisiteHasRecord ? kEndOfTrialMessage : kEndOfTrialMessageAnyKind;
    }
    return d;
}

bool puzzleTapTutorialAllows(const PuzzleTapGateFacts& facts) {
    // While the tutorial runs, kind 0 alone can pass, and then just at the step that waits for it.
    return facts.tutorialFinished || (facts.kind == 0 && facts.tutorialAtGameSlot);
}

PuzzleTapGate puzzleTapGate(const PuzzleTapGateFacts& facts) {
    if (!puzzleTapTutorialAllows(facts) || !facts.guideAllowsPlay || facts.levelUpLock) return PuzzleTapGate::Ignored;
    // A tutorial tap is settled before listOnTop is looked at, so it passes whatever that flag
    // holds.
    if (!facts.tutorialFinished) return PuzzleTapGate::TutorialTap;
    return facts.listOnTop ? PuzzleTapGate::Tap : PuzzleTapGate::Ignored;
}

std::optional<std::string> eventCountdownText(int64_t secondsLeft) {
    if (secondsLeft < 0) return std::nullopt;
    // Days, hours and minutes in single precision, as the board has always shown them.
    const float left = float(secondsLeft);
    // 93784 seconds give 1 day, then 2 hours from the remaining 7384 and 3 minutes from the
    // remaining 184, shown as "01d 02h".
    const int days = int(left / 86400.f);
    float rest = left - float(days) * 86400.f;
    const int hours = int(rest / 3600.f);
    rest -= float(hours) * 3600.f;
    const int minutes = int(rest / 60.f);
    // Taken from the whole number, so float rounding of a long countdown does not touch the
    // seconds.
    const int seconds = int(secondsLeft % 60);
    if (days >= 1) return formatText("%02dd %02dh", {days, hours});
    if (hours >= 1) return formatText("%02dh %02dm", {hours, minutes});
    if (minutes >= 1) return formatText("%02dm %02ds", {minutes, seconds});
    if (seconds > 0) return formatText("00m %02ds", {seconds});
    return std::string();
}

std::string clearsOfStagesText(int clears, int stages) { return formatText("%d / %d", {clears, stages}); }

}  // namespace lumareef
