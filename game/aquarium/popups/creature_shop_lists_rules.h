// Which creatures each list of the creature shop holds, and in which order, from plain facts of the records.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace lumareef::creature_shop {

// How a fish or decoration opens: by the total clears, or by the clears of one puzzle kind.
struct UnlockRule {
    bool totalClears = true;
    int32_t puzzleKind = 0;  // with the puzzle-kind rule
    int32_t count = 0;
};

// The player's clears: the total, and per puzzle kind.
struct Clears {
    int32_t total = 0;
    std::function<int32_t(int32_t puzzleKind)> ofKind;  // empty: none cleared
    int32_t of(const UnlockRule& rule) const;
};
// Whether the rule's count is reached (owning a copy is not asked here).
bool ruleMet(const UnlockRule& rule, const Clears& clears);
// Clears still missing for the rule, as the lock texts show them.
int32_t clearsMissing(const UnlockRule& rule, const Clears& clears);

// What the lists read of a fish record.
struct FishFacts {
    int32_t kind = 0;
    int32_t group = 0;  // the creature group
    int32_t sortIndex = 0;
    bool daily = false;  // only given, never listed until held
    UnlockRule unlock;
    int32_t stock = 0;   // copies held and waiting in the inventory, over all nine cells
    int32_t placed = 0;  // copies placed in any theme, over all nine cells
    bool held() const { return stock > 0 || placed > 0; }
};

struct DecoFacts {
    int32_t kind = 0;
    int32_t sortIndex = 0;
    UnlockRule unlock;
};

// The facts of the shop's opening that choose the lists.
struct ListFacts {
    bool tutorialFinished = true;
    bool eventRunning = false;
    int32_t eventSkin = 0;          // of the running event
    int32_t eventKind = 0;          // of the running event; 2 is the word event
    int32_t weekFishKind = 0;       // the creature of the week's fish kind; 0 for none
    int32_t wordExchangeRows = 0;   // rows of the letters-for-coins table
    Clears clears;
};

// During the tutorial the fish list holds only this kind and the decoration list only this one.
inline constexpr int32_t kTutorialFishKind = 4;
inline constexpr int32_t kTutorialDecoKind = 1;

// A fish row builds for every fish but a daily one the player does not hold.
bool fishRowListed(const FishFacts& fish);

// Each list as the kinds of its rows, top to bottom; a kind the records lack is never named.
// Fish tab: held copies in stock of the past fixed-term groups (2 to 12, never the running one), group by
// group, then the ordinary fish: unlocked by sort index, then locked by sort index.
std::vector<int32_t> fishList(const std::vector<FishFacts>& fish, const ListFacts& facts);
std::vector<int32_t> decoList(const std::vector<DecoFacts>& decos, const ListFacts& facts);
// The creature of the week first, then group 1 by sort index; the week's fish is left out of the rest by its
// kind, since the week may name an ordinary fish whose sort index a group-1 fish shares.
std::vector<int32_t> eventList(const std::vector<FishFacts>& fish, const ListFacts& facts);

struct FixedTermList {
    std::vector<int32_t> fishKinds;
    int32_t exchangeRows = 0;  // letters-for-coins rows after the fish, during a word event
};
// Empty without a running event.
FixedTermList fixedTermList(const std::vector<FishFacts>& fish, const ListFacts& facts);

}  // namespace lumareef::creature_shop
