// The next-unlock gauge's choice of target on plain values: which of the next fish, decoration and puzzle kind
// the player's clears reach first, the clears shown as "current / needed", and the target's icon.
#pragma once

#include <string>

namespace lumareef {

// The kinds of target, numbered as the gauge's candidates are.
enum class NextUnlockKind { None = 0, Fish = 1, Deco = 2, Puzzle = 3 };

// The next fish or decoration still to unlock.
struct NextCreatureFacts {
    bool exists = false;
    int unlockCount = 0;  // clears at which it unlocks
    int startCount = 0;   // the previous unlock count, where its gauge starts
    bool totalRule = false;  // counts the total clears instead of the running kind's
    bool puzzleNext = false;
    int kindNumber = 0;      // asset folder number
    std::string fileName;    // fish only: the name part of its asset paths
    bool hasThemes = false;  // decoration only: it belongs to themes
};

// The next puzzle kind still to open.
struct NextPuzzleFacts {
    bool exists = false;
    int openingLevel = 0;  // clears that open it
    int startLevel = 0;    // where its gauge starts
    bool anyKind = false;  // its first prerequisite is 999: the total clears count
    int ownClears = 0;
    bool openedWithCoins = false;
    std::string icon;
};

struct NextUnlockFacts {
    int kindClears = 0;   // C: the running kind's clears
    int totalClears = 0;  // T: all kinds' clears
    NextCreatureFacts fish;
    NextCreatureFacts deco;
    NextPuzzleFacts puzzle;
};

struct NextUnlockTarget {
    NextUnlockKind kind = NextUnlockKind::None;
    std::string iconPath;  // empty for None
    int current = 0;       // clears so far, the offset included
    int needed = 0;        // clears needed, the offset included
    float percent = 0.f;   // current / needed x 100
    // The content gave a target whose gauge has no length (needed 0 or less): shown full, as the clears it
    // counts over themselves.
    bool emptyRange = false;
};

NextUnlockTarget chooseNextUnlock(const NextUnlockFacts& facts);

// The icon of a fish: the "ad" colour at size "m" for the kinds drawn small, "l" for the others.
std::string nextFishIconPath(int kind, const std::string& fileName);
// The icon of a decoration: the "ad" colour for an ordinary one, "02" for one that belongs to themes.
std::string nextDecoIconPath(int kind, bool hasThemes);
std::string nextPuzzleIconPath(const std::string& icon);

}  // namespace lumareef
