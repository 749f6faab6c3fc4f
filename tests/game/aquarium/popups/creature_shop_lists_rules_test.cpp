// The shop's lists on a small mixed table of fish and decorations.
#include "aquarium/popups/creature_shop_lists_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace lumareef::creature_shop;

namespace {

FishFacts fish(int kind, int group, int sortIndex, int unlockAt = 0, int stock = 0, int placed = 0) {
    FishFacts f;
    f.kind = kind;
    f.group = group;
    f.sortIndex = sortIndex;
    f.unlock = {true, 0, unlockAt};
    f.stock = stock;
    f.placed = placed;
    return f;
}

FishFacts daily(int kind, int sortIndex, int stock, int placed) {
    FishFacts f = fish(kind, 0, sortIndex, 9999, stock, placed);
    f.daily = true;
    return f;
}

FishFacts byKind(int kind, int sortIndex, int puzzle, int count) {
    FishFacts f = fish(kind, 0, sortIndex);
    f.unlock = {false, puzzle, count};
    return f;
}

// Ordinary fish 1 to 6 (5 and 6 locked at 30 clears, 4 locked behind 12 clears of puzzle kind 3, 7 a daily
// fish held, 8 a daily fish not held); event creatures 21 to 23 (group 1); fixed-term creatures of groups 2 and
// 3, one held in stock, one held but placed; group 5 running its own event.
std::vector<FishFacts> mixedTable() {
    return {
        fish(1, 0, 3),          fish(2, 0, 1),          fish(3, 0, 2, 10),   byKind(4, 4, 3, 12),
        fish(5, 0, 6, 30),      fish(6, 0, 5, 30),      daily(7, 7, 1, 0),   daily(8, 8, 0, 0),
        fish(21, 1, 1),         fish(22, 1, 2),         fish(23, 1, 3),
        fish(31, 2, 1, 0, 1),   fish(32, 2, 2, 0, 0, 2), fish(41, 3, 1, 0, 2), fish(42, 3, 2),
        fish(51, 5, 1, 0, 3),
    };
}

ListFacts facts(int total, std::map<int, int> kindClears = {}) {
    ListFacts f;
    f.clears.total = total;
    f.clears.ofKind = [kindClears](int32_t kind) {
        const auto found = kindClears.find(kind);
        return found == kindClears.end() ? 0 : found->second;
    };
    return f;
}

using Kinds = std::vector<int32_t>;

}  // namespace

TEST(CreatureShopListsRules, FishList) {
    struct Case {
        std::string name;
        ListFacts facts;
        Kinds kinds;
    };
    ListFacts running = facts(20);
    running.eventRunning = true;
    running.eventSkin = 4;  // group 5 runs: its held fish are on its own tab, not here
    ListFacts runningThree = facts(20);
    runningThree.eventRunning = true;
    runningThree.eventSkin = 2;
    ListFacts kindCleared = facts(20, {{3, 12}});
    ListFacts tutorial = facts(40);
    tutorial.tutorialFinished = false;
    const Case cases[] = {
        {"no event: every held past group, then open, then locked", facts(20),
         {31, 41, 51, 2, 3, 1, 7, 4, 6, 5}},
        {"the running group is left out", running, {31, 41, 2, 3, 1, 7, 4, 6, 5}},
        {"group 3 running", runningThree, {31, 51, 2, 3, 1, 7, 4, 6, 5}},
        {"few clears: 3 moves to the locked fish", facts(9), {31, 41, 51, 2, 1, 7, 3, 4, 6, 5}},
        {"the kind's clears open fish 4", kindCleared, {31, 41, 51, 2, 3, 1, 4, 7, 6, 5}},
        {"tutorial: fish 4 alone", tutorial, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fishList(mixedTable(), c.facts), c.kinds);
    }
}

TEST(CreatureShopListsRules, EventListSkipsTheWeeksFishByKind) {
    struct Case {
        std::string name;
        int week;
        Kinds kinds;
    };
    const Case cases[] = {
        {"no creature of the week", 0, {21, 22, 23}},
        {"an event creature of the week comes first, once", 22, {22, 21, 23}},
        // An ordinary fish of the week with sort index 2: the group-1 fish of sort index 2 stays listed.
        {"an ordinary fish of the week", 3, {3, 21, 22, 23}},
        {"a week naming no record", 99, {21, 22, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFacts f = facts(20);
        f.weekFishKind = c.week;
        EXPECT_EQ(eventList(mixedTable(), f), c.kinds);
    }
}

TEST(CreatureShopListsRules, FixedTermList) {
    ListFacts none = facts(20);
    EXPECT_TRUE(fixedTermList(mixedTable(), none).fishKinds.empty());
    ListFacts running = facts(20);
    running.eventRunning = true;
    running.eventSkin = 1;
    running.eventKind = 1;
    running.wordExchangeRows = 3;
    FixedTermList list = fixedTermList(mixedTable(), running);
    EXPECT_EQ(list.fishKinds, (Kinds{31, 32}));
    EXPECT_EQ(list.exchangeRows, 0);
    running.eventKind = 2;
    list = fixedTermList(mixedTable(), running);
    EXPECT_EQ(list.fishKinds, (Kinds{31, 32}));
    EXPECT_EQ(list.exchangeRows, 3);
}

TEST(CreatureShopListsRules, DecoList) {
    const std::vector<DecoFacts> decos = {
        {1, 2, {true, 0, 0}}, {2, 1, {true, 0, 15}}, {3, 3, {false, 2, 5}}, {4, 4, {true, 0, 0}},
    };
    ListFacts tutorial = facts(0);
    tutorial.tutorialFinished = false;
    EXPECT_EQ(decoList(decos, tutorial), (Kinds{1}));
    EXPECT_EQ(decoList(decos, facts(0)), (Kinds{1, 4, 2, 3}));
    EXPECT_EQ(decoList(decos, facts(15, {{2, 5}})), (Kinds{2, 1, 3, 4}));
}

TEST(CreatureShopListsRules, GapsInSortIndicesLeaveTheirPlaceOut) {
    // Two group-1 fish with sort indices 1 and 3: positions 1 and 2 are looked up, the third is never reached.
    const std::vector<FishFacts> table = {fish(21, 1, 1), fish(23, 1, 3)};
    EXPECT_EQ(eventList(table, facts(0)), (Kinds{21}));
}
