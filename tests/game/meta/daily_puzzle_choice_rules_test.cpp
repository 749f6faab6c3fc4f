// The choice of three puzzle kinds over plain values: ticking and unticking as a player taps, the grid's
// places and the icon's fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guide/guide_kinds.h"
#include "meta/daily_puzzle_choice_rules.h"

namespace pc = lumareef::daily_puzzle_choice;

namespace {

// One tap and the answer it must get, which depends on the taps before it in the same case.
struct Tap {
    int32_t kind;
    pc::TickTap expected;
};

// A run of taps on an empty choice, with the ticked list and the state of Next expected after the
// last one.
struct TapCase {
    const char* name;
    std::vector<Tap> taps;
    std::vector<int32_t> ticked;  // in ticking order
    bool nextShown;
};

// Each tap finds the cell's check mark as the earlier taps left it.
TEST(DailyPuzzleChoiceTicks, TapsTickUntickAndRefuseAFourth) {
    using T = pc::TickTap;
    // In the case of the refused kind, 1, 2 and 3 fill the places and 4 is refused. Unticking 1
    // leaves 2, 3, and 4 then joins at the end, giving 2, 3, 4.
    const std::vector<TapCase> cases = {
        {"one tick", {{5, T::Ticked}}, {5}, false},
        {"three ticks show Next", {{5, T::Ticked}, {0, T::Ticked}, {9, T::Ticked}}, {5, 0, 9}, true},
        {"a fourth is refused, the three stay",
         {{5, T::Ticked}, {0, T::Ticked}, {9, T::Ticked}, {2, T::Refused}},
         {5, 0, 9},
         true},
        {"an untick of three hides Next",
         {{5, T::Ticked}, {0, T::Ticked}, {9, T::Ticked}, {0, T::Unticked}},
         {5, 9},
         false},
        {"ticking another after an untick shows Next again",
         {{5, T::Ticked}, {0, T::Ticked}, {9, T::Ticked}, {0, T::Unticked}, {2, T::Ticked}},
         {5, 9, 2},
         true},
        {"a refused kind can be ticked once a place is free",
         {{1, T::Ticked}, {2, T::Ticked}, {3, T::Ticked}, {4, T::Refused}, {1, T::Unticked}, {4, T::Ticked}},
         {2, 3, 4},
         true},
        {"tick and untick the same kind", {{7, T::Ticked}, {7, T::Unticked}}, {}, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        pc::Ticks ticks;
        for (size_t i = 0; i < c.taps.size(); ++i) {
            SCOPED_TRACE("tap " + std::to_string(i + 1));
            // tapCell() is told whether the mark shows and does not look it up itself. Asking the
            // list before each tap keeps the mark and the list in step.
            const bool shown = ticks.ticked(c.taps[i].kind);
            EXPECT_EQ(pc::tapCell(ticks, c.taps[i].kind, shown), c.taps[i].expected);
            // Checked after each tap and not just at the end, so a fourth kind that slipped in and
            // was removed later would still fail.
            EXPECT_LE(ticks.kinds().size(), 3u);
        }
        EXPECT_EQ(ticks.kinds(), c.ticked);
        EXPECT_EQ(ticks.nextShown(), c.nextShown);
    }
}

// The result of update() says whether there was room, not whether the list changed: adding to a
// full list gives false, while removing an absent kind still gives true.
TEST(DailyPuzzleChoiceTicks, UpdateAddsUpToThreeAndRemovesOnlyTheFirstOccurrence) {
    pc::Ticks ticks;
    EXPECT_TRUE(ticks.update(true, 4));
    EXPECT_TRUE(ticks.update(true, 4));  // the list itself does not refuse a repeat
    EXPECT_TRUE(ticks.update(true, 6));
    EXPECT_FALSE(ticks.update(true, 8)) << "three are ticked";
    EXPECT_EQ(ticks.kinds(), (std::vector<int32_t>{4, 4, 6}));
    // A repeat takes up a place of its own, so 4, 4, 6 was full. Removing 4 once takes out one of
    // the two and leaves 4, 6.
    EXPECT_TRUE(ticks.update(false, 4));
    EXPECT_EQ(ticks.kinds(), (std::vector<int32_t>{4, 6}));
    EXPECT_TRUE(ticks.update(false, 11)) << "an absent kind changes nothing";
    EXPECT_EQ(ticks.kinds(), (std::vector<int32_t>{4, 6}));
}

TEST(DailyPuzzleChoiceGrid, SortIndicesFillRowsLeftToRight) {
    // The index is 3 * row + column + 1, counted from 1. The last place, row 5 and column 2, gives
    // 15 + 2 + 1 = 18.
    EXPECT_EQ(pc::sortIndexAt(0, 0), 1);
    EXPECT_EQ(pc::sortIndexAt(0, 2), 3);
    EXPECT_EQ(pc::sortIndexAt(1, 0), 4);
    EXPECT_EQ(pc::sortIndexAt(5, 2), 18);
    // Columns stand 175 apart: 140.5, 315.5, 490.5.
    EXPECT_FLOAT_EQ(pc::cellX(0), 140.5f);
    EXPECT_FLOAT_EQ(pc::cellX(1), 315.5f);
    EXPECT_FLOAT_EQ(pc::cellX(2), 490.5f);
}

TEST(DailyPuzzleChoiceGrid, IconScale) {
    struct Case {
        const char* name;
        float iconWidth, iconHeight;
        float scale;
    };
    // A 100 by 100 button: 80 by 80 of room.
    const std::vector<Case> cases = {
        {"small icon keeps its size", 40.f, 40.f, 1.f},
        {"wide icon shrinks to the width", 160.f, 80.f, 0.5f},
        {"tall icon shrinks to the height", 100.f, 200.f, 0.4f},
        {"narrow but tall icon keeps its size", 60.f, 400.f, 1.f},
        {"an empty icon is left alone", 0.f, 0.f, 1.f},
    };
    // The width decides whether an icon shrinks. At 100 by 200 the width is over 80, and the
    // smaller of 80 / 100 and 80 / 200 gives 0.4. At 60 by 400 the width fits, so the height is
    // not considered. A width of 0 gives 1 without a division.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(pc::iconScale(100.f, 100.f, c.iconWidth, c.iconHeight), c.scale);
    }
}

// A tap acts when the tutorial allows it, no guide or the play guide is up, and the level-up lock
// is off. Each refusing case breaks just one of these conditions.
TEST(DailyPuzzleChoiceGates, CellTapAndTutorialSlot) {
    struct Case {
        const char* name;
        pc::TapGate gate;
        bool acts;
    };
    const std::vector<Case> cases = {
        {"free", {true, eGUIDE_KIND_NONE, false}, true},
        {"play guide", {true, eGUIDE_KIND_PLAY, false}, true},
        {"tutorial refuses", {false, eGUIDE_KIND_NONE, false}, false},
        {"another guide", {true, eGUIDE_KIND_RESULT, false}, false},
        {"level-up lock", {true, eGUIDE_KIND_NONE, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pc::cellTapActs(c.gate), c.acts);
    }
    // The slot is taken for kind 0 while the tutorial runs; changing either the kind or the
    // tutorial state is enough to refuse it.
    EXPECT_TRUE(pc::registersTutorialSlot(0, true));
    EXPECT_FALSE(pc::registersTutorialSlot(0, false));
    EXPECT_FALSE(pc::registersTutorialSlot(1, true));
}

}  // namespace
