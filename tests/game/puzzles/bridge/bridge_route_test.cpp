// Bridge routing: jumps and diagonal drags follow the game's path finder over free cells.
#include "puzzles/bridge/bridge_route.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/puzzles/bridge/bridge_fixture.h"

namespace lumareef {
inline void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.column << "," << c.row << ")"; }
}  // namespace lumareef

namespace {

using bridgetest::Cells;
using lumareef::Cell;
using lumareef::bridge::aStarRouter;

TEST(BridgeRouteTest, JumpsAreRoutedOverFreeCellsOnly) {
    struct Case {
        const char* name;
        std::vector<bridgetest::Act> acts;
        Cells line;  // colour 1 after the acts
    };
    const Case cases[] = {
        // Both two-step routes are as short; the path finder takes the neighbour it added last.
        {"a diagonal drag", {{'b', {0, 2}}, {'m', {1, 3}}}, {{0, 2}, {1, 2}, {1, 3}}},
        // Colour 2's line walls off column 2 up to row 2; the way round runs through the gap at (2, 3).
        {"a jump around a wall",
         {{'b', {2, 0}}, {'m', {2, 1}}, {'m', {2, 2}}, {'e', {2, 2}}, {'b', {0, 2}}, {'m', {1, 2}}, {'m', {3, 2}}},
         {{0, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}}},
        {"a jump onto a line cell",
         {{'b', {2, 0}}, {'m', {2, 1}}, {'e', {2, 1}}, {'b', {0, 2}}, {'m', {0, 1}}, {'m', {2, 1}}},
         {{0, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridgetest::Play play(bridgetest::boardOf(2, 5, "-1", "10!11!12!13!14#2!7!12!17!22"), aStarRouter(5));
        bridgetest::run(play, c.acts);
        EXPECT_EQ(play.line(1), c.line);
    }
}

TEST(BridgeRouteTest, AGridOfAnotherSizeRoutesNowhere) {
    const lumareef::bridge::Router route = aStarRouter(3);
    EXPECT_TRUE(route(std::vector<int>(4, 0), {0, 0}, {1, 0}).empty());
    EXPECT_EQ(route(std::vector<int>(9, 0), {0, 0}, {1, 1}), (Cells{{1, 0}, {1, 1}}));
}

}  // namespace
