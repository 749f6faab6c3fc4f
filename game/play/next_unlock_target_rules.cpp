// The next-unlock gauge's target choice.
#include "play/next_unlock_target_rules.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace lumareef {

namespace {

// Chooses the target of the next-unlock gauge and works out its fill. The fish, the decoration and
// the puzzle kind are tested in that order and go into a small array with their remainders, and
// the smallest remainder wins. The winner's clears are then measured from its own start value, and
// a lift taken from the puzzle kind's opening level may be added to both ends of the gauge.
// Nothing is kept between calls, so the result depends on the facts alone.
struct Candidate {
    NextUnlockKind kind = NextUnlockKind::None;
    int remaining = 0;  // clears still needed
};

int progressSource(const NextUnlockFacts& facts, bool total) { return total ? facts.totalClears : facts.kindClears; }

// The fish kinds whose icon is drawn from the middle-sized picture.
bool drawnMiddleSized(int kind) {
    struct Range {
        int first, last;
    };
    constexpr Range kMiddle[] = {{9, 10}, {12, 14}, {17, 18}, {26, 30}, {201, 220}, {302, 333}};
    return std::any_of(std::begin(kMiddle), std::end(kMiddle),
                       [kind](const Range& r) { return kind >= r.first && kind <= r.last; });
}

}  // namespace

std::string nextFishIconPath(int kind, const std::string& fileName) {
    const char* size = drawnMiddleSized(kind) ? "m" : "l";
    char path[256];
    // The buffer bounds the path: a longer one is cut at 255 characters and still terminated.
    std::snprintf(path, sizeof path, "aquarium/fish/%02d_%s/%s_%s_%s/ico.png", kind, fileName.c_str(), fileName.c_str(),
                  "ad", size);
    return path;
}

std::string nextDecoIconPath(int kind, bool hasThemes) {
    char path[96];
    std::snprintf(path, sizeof path, "aquarium/deco/%02d_deco/deco_%s/ico.png", kind, hasThemes ? "02" : "ad");
    return path;
}

std::string nextPuzzleIconPath(const std::string& icon) { return "popup/common/" + icon + ".png"; }

NextUnlockTarget chooseNextUnlock(const NextUnlockFacts& facts) {
    const NextPuzzleFacts& puzzle = facts.puzzle;
    std::array<Candidate, 3> candidates{};
    size_t count = 0;
    for (const auto& [kind, creature] : {std::pair{NextUnlockKind::Fish, &facts.fish},
                                         std::pair{NextUnlockKind::Deco, &facts.deco}}) {
        if (!creature->exists) continue;
        const int remaining = creature->unlockCount - progressSource(facts, creature->totalRule);
        // With 30 clears against an unlock count of 30 nothing is left to go, so the creature is
        // no candidate.
        if (remaining != 0) candidates[count++] = {kind, remaining};
    }
    if (puzzle.exists && puzzle.ownClears < 1) {
        const int remaining = puzzle.openingLevel - progressSource(facts, puzzle.anyKind);
        // Bought kinds are left out here, and kinds already played by the test above. If the
        // puzzle kind wins, the offset below is therefore still 0.
        if (remaining >= 1 && !puzzle.openedWithCoins) candidates[count++] = {NextUnlockKind::Puzzle, remaining};
    }
    NextUnlockTarget target;
    if (count == 0) return target;

    // A kind already played or bought opens no more, yet its opening level still lifts a creature's gauge.
    int offset = 0;
    if (puzzle.exists && (puzzle.ownClears >= 1 || puzzle.openedWithCoins)) offset = puzzle.openingLevel;

    // The fewest clears to go; on a tie the earlier of fish, decoration, puzzle kind.
    const Candidate chosen = *std::min_element(candidates.begin(), candidates.begin() + static_cast<long>(count),
                                               [](const Candidate& a, const Candidate& b) {
                                                   return a.remaining < b.remaining;
                                               });
    target.kind = chosen.kind;
    int source = 0;
    if (chosen.kind == NextUnlockKind::Puzzle) {
        source = progressSource(facts, puzzle.anyKind);
        // With 30 clears, start level 20 and opening level 50 the gauge reads 10 of 30.
        target.current = source - puzzle.startLevel;
        target.needed = puzzle.openingLevel - puzzle.startLevel;
        target.iconPath = nextPuzzleIconPath(puzzle.icon);
    } else {
        const bool isFish = chosen.kind == NextUnlockKind::Fish;
        const NextCreatureFacts& creature = isFish ? facts.fish : facts.deco;
        // A creature on the total rule counts other clears than the running kind's, so the offset
        // set above stays as it is for it.
        if (puzzle.exists && !creature.totalRule) {
            // A lone creature means that the puzzle kind is no candidate. With opening level 50,
            // unlock count 60 and 30 clears of the kind the offset becomes 50 - 30 = 20; at 70
            // clears it is -20, which the lift below turns into 0.
            if (count == 1) {
                if (creature.unlockCount >= puzzle.openingLevel) offset = puzzle.openingLevel - facts.kindClears;
            } else if (creature.unlockCount == puzzle.openingLevel) {
                offset = 0;
            }
        }
        // This comes after the adjustments above because it overrides them: without the flag the
        // creature's gauge is not lifted at all.
        if (!creature.puzzleNext) offset = 0;
        source = progressSource(facts, creature.totalRule);
        target.current = source - creature.startCount;
        target.needed = creature.unlockCount - creature.startCount;
        target.iconPath = isFish ? nextFishIconPath(creature.kindNumber, creature.fileName)
                                 : nextDecoIconPath(creature.kindNumber, creature.hasThemes);
    }
    // The same lift goes on both ends, so the clears still to go do not change: 10 of 40 lifted by
    // 20 reads 30 of 60, with 30 to go either way.
    const int lift = std::max(offset, 0);
    target.current += lift;
    target.needed += lift;
    // This branch also keeps a needed count of 0 out of the division below.
    if (target.needed <= 0) {
        // Its unlock count equals its previous one: the player's own clears towards it, over themselves.
        target.emptyRange = true;
        target.current = target.needed = std::max(source, 0);
        target.percent = 100.f;
    } else {
        // Both counts are cast first, since an integer division would give 0 for a gauge that is
        // not yet full.
        target.percent = static_cast<float>(target.current) / static_cast<float>(target.needed) * 100.f;
    }
    return target;
}

}  // namespace lumareef
