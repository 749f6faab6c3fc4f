// The next-unlock gauge's target choice on plain values: candidates, the offset rules, the shown clears and icons.
#include <gtest/gtest.h>

#include <string>

#include "play/next_unlock_target_rules.h"

namespace {

using lumareef::NextCreatureFacts;
using lumareef::NextPuzzleFacts;
using lumareef::NextUnlockFacts;
using lumareef::NextUnlockKind;

// Builds plain records by hand and checks what chooseNextUnlock and the icon path functions make
// of them, with no game running. The three helpers fill a creature or puzzle kind record, the
// tests place these in a NextUnlockFacts, and the returned target is compared with numbers worked
// out by hand. The facts are filled by position: first the clears that per-kind rules count, then
// the total clears, then fish, decoration and puzzle kind. Swapping the two counts would still
// compile but change which candidate is nearest. The tests share no state, so their order does not
// matter.
NextCreatureFacts byKind(int unlock, int start, bool puzzleNext = false) {
    NextCreatureFacts c;
    c.exists = true;
    c.unlockCount = unlock;
    c.startCount = start;
    c.puzzleNext = puzzleNext;
    c.kindNumber = 11;
    c.fileName = "clown";
    return c;
}

// Differs from byKind only in totalRule, which makes the counts compare with the total clears:
// unlock 22 and start 18 at a total of 20 give 2 of 4.
NextCreatureFacts byTotal(int unlock, int start, bool puzzleNext = false) {
    NextCreatureFacts c = byKind(unlock, start, puzzleNext);
    c.totalRule = true;
    return c;
}

// With anyKind the opening level is measured against the total clears, otherwise against the first
// count. ownClears above zero or bought marks the kind as already open: it stops being a
// candidate, but its opening level can still lift a creature's numbers.
NextPuzzleFacts puzzle(int opening, int start, bool anyKind, int ownClears = 0, bool bought = false) {
    NextPuzzleFacts p;
    p.exists = true;
    p.openingLevel = opening;
    p.startLevel = start;
    p.anyKind = anyKind;
    p.ownClears = ownClears;
    p.openedWithCoins = bought;
    p.icon = "icon_pipe";
    return p;
}

// Without a lift, current is clears minus start and needed is unlock minus start: 5 clears with
// unlock 8 and start 2 show 3 of 6. A lift adds the same amount to both, so the distance left
// stays the same.
TEST(NextUnlockTarget, ChoosesTheNearestCandidateAndShowsItsClearsWithTheOffset) {
    struct Case {
        const char* name;
        NextUnlockFacts facts;
        NextUnlockKind kind;
        int current;
        int needed;
    };
    // Default-built records stand for absent candidates; the helpers are what set exists.
    const NextCreatureFacts none;
    const NextPuzzleFacts noPuzzle;
    // The lift cases use 8 clears and an opening level of 10. A lone fish at 12 is lifted by 10 -
    // 8 = 2, from 3 of 7 to 5 of 9. A lone fish at 9 is lifted by the whole 10, from 3 of 4 to 13
    // of 14. With a decoration also waiting, a fish at exactly 10 stays at 3 of 5, while one at 11
    // goes from 3 of 6 to 13 of 16.
    const Case cases[] = {
        {"fish and decoration both 3 away: the fish", {5, 20, byKind(8, 2), byKind(8, 4), noPuzzle},
         NextUnlockKind::Fish, 3, 6},
        {"the decoration nearer", {5, 20, byKind(9, 2), byKind(8, 4), noPuzzle}, NextUnlockKind::Deco, 1, 4},
        {"a total-count fish counts the total", {5, 20, byTotal(22, 18), none, noPuzzle}, NextUnlockKind::Fish, 2, 4},
        {"a puzzle kind from its start level, by the total", {5, 7, none, none, puzzle(10, 4, true)},
         NextUnlockKind::Puzzle, 3, 6},
        {"a puzzle kind by its prerequisite's clears", {5, 30, none, none, puzzle(9, 2, false)},
         NextUnlockKind::Puzzle, 3, 7},
        {"a puzzle kind nearer than the fish", {5, 7, byKind(9, 2), none, puzzle(8, 4, true)},
         NextUnlockKind::Puzzle, 3, 4},
        {"a tie with the puzzle kind: the fish", {5, 7, byKind(8, 2), none, puzzle(10, 4, true)},
         NextUnlockKind::Fish, 3, 6},
        {"one candidate at or past the opening level: lifted by opening - clears",
         {8, 30, byKind(12, 5, true), none, puzzle(10, 0, false, 1)}, NextUnlockKind::Fish, 5, 9},
        {"one candidate below the opening level keeps the opening level",
         {8, 30, byKind(9, 5, true), none, puzzle(10, 0, false, 1)}, NextUnlockKind::Fish, 13, 14},
        {"several candidates, the target at the opening level: no lift",
         {8, 30, byKind(10, 5, true), byKind(14, 5, true), puzzle(10, 0, false, 1)}, NextUnlockKind::Fish, 3, 5},
        {"several candidates, the target elsewhere: the opening level",
         {8, 30, byKind(11, 5, true), byKind(14, 5, true), puzzle(10, 0, false, 1)}, NextUnlockKind::Fish, 13, 16},
        {"without the PuzzleNext flag no lift", {8, 30, byKind(12, 5), none, puzzle(10, 0, false, 1)},
         NextUnlockKind::Fish, 3, 7},
        {"a total-count target keeps the opening level of a kind bought with coins",
         {8, 30, byTotal(33, 28, true), none, puzzle(10, 0, false, 0, true)}, NextUnlockKind::Fish, 12, 15},
        {"a kind without clears and not bought lifts nothing", {8, 30, byKind(12, 5, true), none, puzzle(40, 0, true)},
         NextUnlockKind::Fish, 3, 7},
        {"a creature already reached is no candidate", {8, 30, byKind(8, 5), byKind(10, 5), noPuzzle},
         NextUnlockKind::Deco, 3, 5},
    };
    for (const Case& c : cases) {
        // All rows run through the same checks, so the row's name is needed in a failure message
        // to tell which one broke.
        SCOPED_TRACE(c.name);
        const lumareef::NextUnlockTarget target = lumareef::chooseNextUnlock(c.facts);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.current, c.current);
        EXPECT_EQ(target.needed, c.needed);
        EXPECT_FALSE(target.emptyRange);
        // The casts matter: in whole numbers 3 / 6 would be 0 instead of 50 percent. No row
        // expects a needed of 0, so the division is defined.
        EXPECT_FLOAT_EQ(target.percent, float(c.current) / float(c.needed) * 100.f);
    }
}

// Reaching a count exactly is enough to drop a candidate: 8 clears against unlock 8, or a total of
// 30 against 30. A puzzle kind also drops out once played or bought, even with its level still
// ahead, as with a total of 3 against 10.
TEST(NextUnlockTarget, NothingLeftGivesNoTarget) {
    struct Case {
        const char* name;
        NextUnlockFacts facts;
    };
    const NextCreatureFacts none;
    const Case cases[] = {
        {"no records", {3, 3, none, none, NextPuzzleFacts{}}},
        {"both creatures exactly reached", {8, 30, byKind(8, 5), byTotal(30, 20), NextPuzzleFacts{}}},
        {"the kind already played", {3, 3, none, none, puzzle(10, 0, true, 1)}},
        {"the kind bought with coins", {3, 3, none, none, puzzle(10, 0, true, 0, true)}},
        {"the kind's level reached", {3, 10, none, none, puzzle(10, 0, true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lumareef::NextUnlockTarget target = lumareef::chooseNextUnlock(c.facts);
        EXPECT_EQ(target.kind, NextUnlockKind::None);
        // Without a target there is no picture to load, so the path has to stay empty.
        EXPECT_TRUE(target.iconPath.empty());
    }
}

// Content whose unlock count equals its previous one gives a gauge of no length: full, the clears over themselves.
TEST(NextUnlockTarget, AGaugeOfNoLengthIsShownFull) {
    // At 7 clears an unlock count of 5 is already passed, which would normally rule the fish out.
    // Because start equals unlock it is still chosen, and emptyRange tells this case from an
    // ordinary gauge.
    const lumareef::NextUnlockTarget target =
        lumareef::chooseNextUnlock({7, 30, byKind(5, 5), NextCreatureFacts{}, NextPuzzleFacts{}});
    EXPECT_EQ(target.kind, NextUnlockKind::Fish);
    EXPECT_TRUE(target.emptyRange);
    // Both numbers are the clears, not unlock minus start, which would be 0 of 0 and leave the
    // percentage undefined.
    EXPECT_EQ(target.current, 7);
    EXPECT_EQ(target.needed, 7);
    EXPECT_FLOAT_EQ(target.percent, 100.f);
}

// Kind numbers are padded to at least two digits, so 9 becomes 09 while 220 stays as it is. The
// ad_m or ad_l ending does not follow the hundreds: 301 gives ad_l, 333 gives ad_m. For
// decorations the flag selects deco_02 instead of deco_ad.
TEST(NextUnlockTarget, IconPathsByKindColourAndSize) {
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {lumareef::nextFishIconPath(12, "tang"), "aquarium/fish/12_tang/tang_ad_m/ico.png"},
        {lumareef::nextFishIconPath(11, "clown"), "aquarium/fish/11_clown/clown_ad_l/ico.png"},
        {lumareef::nextFishIconPath(9, "a"), "aquarium/fish/09_a/a_ad_m/ico.png"},
        {lumareef::nextFishIconPath(19, "a"), "aquarium/fish/19_a/a_ad_l/ico.png"},
        {lumareef::nextFishIconPath(220, "a"), "aquarium/fish/220_a/a_ad_m/ico.png"},
        {lumareef::nextFishIconPath(301, "a"), "aquarium/fish/301_a/a_ad_l/ico.png"},
        {lumareef::nextFishIconPath(333, "a"), "aquarium/fish/333_a/a_ad_m/ico.png"},
        {lumareef::nextDecoIconPath(103, false), "aquarium/deco/103_deco/deco_ad/ico.png"},
        {lumareef::nextDecoIconPath(7, true), "aquarium/deco/07_deco/deco_02/ico.png"},
        {lumareef::nextPuzzleIconPath("icon_pipe"), "popup/common/icon_pipe.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.path, c.expected);

    // The path must come from the chosen record's own number and name, so both are changed from
    // the values byKind fills in; a path left at 11_clown would fail here.
    NextUnlockFacts facts{5, 20, byKind(8, 2), NextCreatureFacts{}, NextPuzzleFacts{}};
    facts.fish.kindNumber = 12;
    facts.fish.fileName = "tang";
    EXPECT_EQ(lumareef::chooseNextUnlock(facts).iconPath, "aquarium/fish/12_tang/tang_ad_m/ico.png");
}

}  // namespace
