// The puzzle list's decisions on plain values: a cell's look, a tap, its gates and the event countdown.
#include "play/puzzle_list_rules.h"

#include <gtest/gtest.h>

namespace {

using lumareef::PuzzleKindFacts;
using lumareef::PuzzleTapCase;
using lumareef::PuzzleTapGate;

// A kind opened by 10 clears of one other kind that has a record, with 20 stages.
PuzzleKindFacts kindOf10(int prerequisiteClears, int allClears) {
    // Starts a kind that is neither opened with coins nor on trial; the cases then set the facts
    // they test. The two counts are separate arguments because the look weighs the prerequisite
    // clears, while a tap can also succeed on the clears of all kinds.
    PuzzleKindFacts k;
    k.limitLevel = 10;
    k.prerequisiteClears = prerequisiteClears;
    k.allClears = allClears;
    k.stageTotal = 20;
    k.prerequisiteHasRecord = true;
    return k;
}

TEST(PuzzleCellLook, OpenOrLockedWithItsLabelAndIcon) {
    struct Case {
        const char* name;
        PuzzleKindFacts kind;
        bool open;
        int stillNeeded;
        bool centred;
        bool icon;
    };
    // Coins open the kind outright: with 0 of 10 clears the count still needed is 0, not 10.
    PuzzleKindFacts byCoins = kindOf10(0, 0);
    byCoins.openedWithCoins = true;
    // Both flags change together, because a kind that counts any clears has no prerequisite record
    // to take an icon from.
    PuzzleKindFacts anyKind = kindOf10(3, 3);
    anyKind.anyKindCounts = true;
    anyKind.prerequisiteHasRecord = false;
    // Locked at 10 - 4 = 6. Its label is not centred although it has no icon; centring belongs to
    // the any-kind case.
    PuzzleKindFacts noRecord = kindOf10(4, 4);
    noRecord.prerequisiteHasRecord = false;
    PuzzleKindFacts onTrial = kindOf10(2, 2);
    onTrial.enteredOnTrial = true;
    onTrial.trialClears = 3;
    // 20 clears of 20 stages: the look treats this like any open kind, while the tap decision
    // tells them apart.
    PuzzleKindFacts allCleared = kindOf10(10, 40);
    allCleared.clears = 20;
    const Case cases[] = {
        {"prerequisite clears reach the level", kindOf10(10, 10), true, 0, false, false},
        {"one clear short", kindOf10(9, 9), false, 1, false, true},
        // The look counts the prerequisite kinds only, not every clear.
        {"all clears enough, prerequisite short", kindOf10(4, 50), false, 6, false, true},
        {"opened with coins", byCoins, true, 0, false, false},
        {"999: centred without icon", anyKind, false, 7, true, false},
        {"first prerequisite without record: no icon", noRecord, false, 6, false, false},
        {"on trial looks locked", onTrial, false, 8, false, true},
        {"every stage cleared looks open", allCleared, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lumareef::PuzzleCellLook look = lumareef::puzzleCellLook(c.kind);
        EXPECT_EQ(look.open, c.open);
        EXPECT_EQ(look.stillNeeded, c.stillNeeded);
        EXPECT_EQ(look.lockCentred, c.centred);
        EXPECT_EQ(look.prerequisiteIcon, c.icon);
    }
}

TEST(PuzzleTapDecision, EveryCaseWithItsTextsAndCount) {
    struct Case {
        const char* name;
        PuzzleKindFacts kind;
        PuzzleTapCase tap;
        int title;
        int message;
        int stillNeeded;
    };
    PuzzleKindFacts byCoins = kindOf10(0, 0);
    byCoins.openedWithCoins = true;
    PuzzleKindFacts locked999 = kindOf10(3, 3);
    locked999.anyKindCounts = true;
    locked999.prerequisiteHasRecord = false;
    PuzzleKindFacts trial4 = kindOf10(2, 2);
    trial4.enteredOnTrial = true;
    trial4.trialClears = 4;
    PuzzleKindFacts trial4Any = trial4;
    trial4Any.anyKindCounts = true;
    trial4Any.prerequisiteHasRecord = false;
    PuzzleKindFacts trial5 = trial4;
    trial5.trialClears = 5;
    PuzzleKindFacts trial5Any = trial4Any;
    // 7 is past the limit of 5, so the trial's end must hold for counts beyond the limit, not just
    // at it.
    trial5Any.trialClears = 7;
    PuzzleKindFacts allCleared = kindOf10(10, 30);
    allCleared.clears = 20;
    PuzzleKindFacts coinsAllCleared = byCoins;
    coinsAllCleared.clears = 20;
    // A tap starts the kind once either count reaches the level: 4 prerequisite clears but 10 in
    // all are enough, though such a cell looks locked with 6 to go. With 6 and 9 both fall short,
    // and the count shown comes from the prerequisite clears: 10 - 6 = 4, not 10 - 9 = 1.
    const Case cases[] = {
        {"open, stages left", kindOf10(10, 10), PuzzleTapCase::OpenStagesLeft, 0, 0, 0},
        {"prerequisite short, all clears enough: starts", kindOf10(4, 10), PuzzleTapCase::OpenStagesLeft, 0, 0, 0},
        {"opened with coins", byCoins, PuzzleTapCase::OpenStagesLeft, 0, 0, 0},
        {"open, every stage cleared", allCleared, PuzzleTapCase::OpenAllCleared, 0, 0, 0},
        {"coins, every stage cleared", coinsAllCleared, PuzzleTapCase::OpenAllCleared, 0, 0, 0},
        {"locked, prerequisite with record", kindOf10(6, 9), PuzzleTapCase::Locked, 193, 194, 4},
        {"locked, 999", locked999, PuzzleTapCase::Locked, 193, 226, 7},
        {"trial at 4 clears", trial4, PuzzleTapCase::OnTrial, 193, 194, 8},
        {"trial at 4 clears, 999: still 194", trial4Any, PuzzleTapCase::OnTrial, 193, 194, 8},
        {"trial at 5 clears", trial5, PuzzleTapCase::TrialEnded, 186, 187, 8},
        {"trial used up, 999", trial5Any, PuzzleTapCase::TrialEnded, 186, 225, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lumareef::PuzzleTapDecision d = lumareef::puzzleTapDecision(c.kind);
        EXPECT_EQ(d.tap, c.tap);
        EXPECT_EQ(d.title, c.title);
        EXPECT_EQ(d.message, c.message);
        EXPECT_EQ(d.stillNeeded, c.stillNeeded);
    }
}

TEST(PuzzleTapGate, TutorialListOnTopLevelUpLockAndGuide) {
    struct Case {
        const char* name;
        lumareef::PuzzleTapGateFacts facts;
        PuzzleTapGate gate;
    };
    using F = lumareef::PuzzleTapGateFacts;
    // The facts are filled by position: kind, tutorial over, at the game-slot step, no other
    // guide, list on top, level-up lock. After the kind they are all bools, so reordering the
    // struct's fields would still compile but change what the rows mean. The tutorial tap does not
    // need the list on top, yet the lock and another guide still block it.
    const Case cases[] = {
        {"list on top", F{3, true, false, true, true, false}, PuzzleTapGate::Tap},
        {"list covered", F{3, true, false, true, false, false}, PuzzleTapGate::Ignored},
        {"level-up lock", F{3, true, false, true, true, true}, PuzzleTapGate::Ignored},
        {"another guide stays", F{3, true, false, false, true, false}, PuzzleTapGate::Ignored},
        {"tutorial: kind 0 at the game-slot step", F{0, false, true, true, false, false}, PuzzleTapGate::TutorialTap},
        {"tutorial: kind 0 before the step", F{0, false, false, true, true, false}, PuzzleTapGate::Ignored},
        {"tutorial: another kind", F{1, false, true, true, true, false}, PuzzleTapGate::Ignored},
        {"tutorial tap under the level-up lock", F{0, false, true, true, true, true}, PuzzleTapGate::Ignored},
        {"tutorial tap with another guide", F{0, false, true, false, true, false}, PuzzleTapGate::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lumareef::puzzleTapGate(c.facts), c.gate);
    }
}

TEST(EventCountdownText, FormatsByTheLargestUnitLeft) {
    struct Case {
        int64_t seconds;
        std::optional<std::string> text;
    };
    // Two units are shown and the rest is dropped, not rounded: 86399 seconds give 23h 59m. Two
    // digits are the least width, so 100 days keep all three. 0 gives an empty text but -1 gives
    // no value, and a caller has to tell them apart.
    const Case cases[] = {
        {93600, "01d 02h"}, {86400, "01d 00h"}, {86399, "23h 59m"}, {3600, "01h 00m"}, {3599, "59m 59s"},
        {60, "01m 00s"},    {59, "00m 59s"},    {1, "00m 01s"},     {0, ""},           {-1, std::nullopt},
        {100 * 86400 + 5 * 3600, "100d 05h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(lumareef::eventCountdownText(c.seconds), c.text);
    }
}

TEST(ClearsOfStagesText, BothCounts) {
    // A total of 0 gets its text like any other count.
    EXPECT_EQ(lumareef::clearsOfStagesText(0, 0), "0 / 0");
    EXPECT_EQ(lumareef::clearsOfStagesText(12, 300), "12 / 300");
}

}  // namespace
