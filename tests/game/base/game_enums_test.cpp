// Tests of the puzzle state and puzzle kind tables.
#include "base/game_enums.h"
#include "base/puzzle_kind_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using lumareef::kindOfState;
using lumareef::stateOfKind;

TEST(GameEnumsTest, EveryKindMapsToAPuzzleStateAndBack) {
    // Relies on the kinds being numbered from 0 without gaps, with eGAME_NAME_NONE one past the
    // last.
    for (int kind = 0; kind < eGAME_NAME_NONE; ++kind) {
        SCOPED_TRACE(kind);
        const eGAME_STATE state = stateOfKind(kind);
        EXPECT_TRUE(lumareef::isPuzzleState(state));
        EXPECT_EQ(kindOfState(state), kind);
    }
}

TEST(GameEnumsTest, PuzzleStatesNameEveryKindOnce) {
    std::set<int> kinds;
    for (int state = eGAME_STATE_NUMBER_LINK; state <= eGAME_STATE_ALL_LIGHT; ++state) {
        SCOPED_TRACE(state);
        const eGAME_NAME kind = kindOfState(state);
        EXPECT_GE(kind, 0);
        EXPECT_LT(kind, eGAME_NAME_NONE);
        // The way back must return the same state, so two states can't share a kind. With the
        // range check and the final set size, this shows that the states and kinds pair off one to
        // one.
        EXPECT_EQ(stateOfKind(kind), state);
        kinds.insert(kind);
    }
    EXPECT_EQ(kinds.size(), lumareef::kPuzzleKindCount);
}

TEST(GameEnumsTest, KindOrderDiffersFromStateOrderWhereTheTableSays) {
    struct Case {
        eGAME_STATE state;
        eGAME_NAME kind;
    };
    const Case cases[] = {
        {eGAME_STATE_NUMBER_LINK, eGAME_NAME_NUMBER_LINK}, {eGAME_STATE_ONE_LINE, eGAME_NAME_ONE_LINE},
        {eGAME_STATE_SLIDE, eGAME_NAME_SLIDE},             {eGAME_STATE_SQUARE, eGAME_NAME_SQUARE},
        {eGAME_STATE_BRIDGE, eGAME_NAME_BRIDGE},           {eGAME_STATE_ALL_LIGHT, eGAME_NAME_ALL_LIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(kindOfState(c.state), c.kind);
        EXPECT_EQ(stateOfKind(c.kind), c.state);
    }
    // The literal numbers show that no fixed offset converts one order to the other: 29 - 3 is 26,
    // but 15 - 4 is 11. Renumbering either enum fails here even if the two tables still agree.
    EXPECT_EQ(eGAME_STATE_ALL_LIGHT, 29);
    EXPECT_EQ(eGAME_NAME_ALL_LIGHT, 3);
    EXPECT_EQ(eGAME_STATE_SLIDE, 15);
    EXPECT_EQ(eGAME_NAME_SLIDE, 4);
}

TEST(GameEnumsTest, StatesOutsideThePuzzlesHaveNoKind) {
    // 30 is the first value past eGAME_STATE_ALL_LIGHT, so the upper bound is tested right at its
    // edge.
    for (int state : {-1, 0, 1, 6, 10, 11, 30, 31, 32, 33, 1000}) {
        SCOPED_TRACE(state);
        EXPECT_FALSE(lumareef::isPuzzleState(state));
        EXPECT_EQ(kindOfState(state), eGAME_NAME_NONE);
    }
}

TEST(GameEnumsTest, ValuesOutsideTheKindsHaveNoPuzzleState) {
    for (int kind : {-1, 18, 19, 999}) {
        SCOPED_TRACE(kind);
        // A bad kind is answered with an ordinary state rather than an error, so a caller can't
        // count on a failure to notice it.
        EXPECT_EQ(stateOfKind(kind), eGAME_STATE_START);
    }
}

}  // namespace
