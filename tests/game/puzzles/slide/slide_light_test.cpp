// The Slide screen's path display and clear: the light walk's fills on the lit-line timers, where the line stops
// short, the lit blocks, and the blocks thrown off the board.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/progress_timer.h"
#include "slide_fixture.h"

namespace {

using lumareef::Cell;
using slidetest::SlideTest;
namespace slide = lumareef::slide;

// One tile of a stage row: the same line, direction and block in the solution and now, on the cell `index`.
std::string tileText(int line, int direct, int block, int index) {
    const std::string d = std::to_string(direct), i = std::to_string(index), b = std::to_string(block);
    return std::to_string(line) + "#" + d + "#" + std::to_string(line) + "#" + d + "#" + b + "#" + b + "#" + i + "#" + i +
           "#1#1";
}

TEST_F(SlideTest, TheLightWalkFillsEachLineTimerItsOwnWay) {
    // On a 2 x 2 board (cells 0 (0,0), 1 (1,0), 2 (0,1), 3 (1,1)) a start, one curve and the end, lit as built.
    struct Case {
        int startCell, startDirect, curveCell, curve, endCell, endDirect;
        bool reverse;
    };
    const Case cases[] = {
        {0, slide::kRight, 2, 4, 3, slide::kDown, true},   // in right, out up
        {1, slide::kRight, 3, 3, 2, slide::kUp, false},    // in right, out down
        {1, slide::kDown, 0, 1, 2, slide::kLeft, true},    // in down, out right
        {0, slide::kUp, 1, 2, 3, slide::kLeft, false},     // in up, out right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("curve " + std::to_string(c.curve));
        useStages({"2,a,2,2," + tileText(1, c.startDirect, 2, c.startCell) + "^" + tileText(3, c.curve, 1, c.curveCell) + "^" +
                   tileText(4, c.endDirect, 2, c.endCell)});
        ASSERT_NE(enter(2), nullptr);
        ASSERT_TRUE(screen->cleared());
        const eng::ProgressTimer* on = screen->tiles()[size_t(c.curveCell)].m_pLineOn;
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->getType(), eng::ProgressTimer::Type::Radial);
        EXPECT_EQ(on->isReverseDirection(), c.reverse);
        EXPECT_EQ(on->getMidpoint(), eng::Vec2(0.9999f, 0.9999f));
        EXPECT_FLOAT_EQ(on->getRotation(), slide::rotationOf(c.curve)) << "a curve keeps its turn";
        const float from = c.reverse ? 25.f : 50.f, to = c.reverse ? 50.f : 75.f;
        EXPECT_FLOAT_EQ(on->getPercentage(), from);
        // The quarter fills from 0.2 s for 0.13 s.
        world.runFor(0.27);
        EXPECT_GT(on->getPercentage(), from);
        EXPECT_LT(on->getPercentage(), to);
        world.runFor(0.1);
        EXPECT_FLOAT_EQ(on->getPercentage(), to);
        EXPECT_TRUE(on->isVisible());
        world.runFor(3.0);  // the clear's hand-over ends before the next case
    }

    // Straights drawn upright fill as bars turned a quarter from the bottom, whatever their own turn.
    useStages({"9,a,4,1,1#4#1#4#2#2#0#0#1#1^2#4#2#4#1#1#1#1#1#1^2#4#2#2#1#1#2#2#1#1^4#2#4#2#2#2#3#3#1#1"});
    ASSERT_NE(enter(9), nullptr);
    world.runFor(0.5);
    for (int t : {1, 2}) {
        SCOPED_TRACE(t);
        const eng::ProgressTimer* on = screen->tiles()[size_t(t)].m_pLineOn;
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->getType(), eng::ProgressTimer::Type::Bar);
        EXPECT_FLOAT_EQ(on->getRotation(), 90.f);
        EXPECT_EQ(on->getMidpoint(), eng::Vec2(1.f, 0.f));
        EXPECT_FLOAT_EQ(on->getPercentage(), 100.f);
    }
}

TEST_F(SlideTest, TheReachedLineStopsWhereTheWalkDoesAndLitBlocksNeedTheirCell) {
    struct Case {
        const char* name;
        const char* row;
        std::vector<Cell> reached;
        bool lit;
    };
    const Case cases[] = {
        // The end opens away from the line arriving from its left.
        {"end from the wrong side", "2,a,3,1,1#4#1#4#2#2#0#0#1#1^2#4#2#4#1#1#1#1#1#1^4#4#4#4#2#2#2#2#1#1",
         {{0, 0}, {1, 0}}, false},
        // Round three curves back into the start.
        {"back onto the start", "2,a,2,2,1#4#1#4#2#2#0#0#1#1^3#2#3#2#1#1#1#1#1#1^3#3#3#3#1#1#3#3#1#1^3#4#3#4#1#1#2#2#1#1",
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, false},
        // Three movable straights on the line; the middle one's cell has solution block 0.
        {"lit blocks", "2,a,5,1,1#4#1#4#2#2#0#0#1#1^2#4#2#4#1#1#1#1#1#1^2#4#2#4#0#1#2#2#1#1^2#4#2#4#1#1#3#3#1#1^"
                       "4#2#4#2#2#2#4#4#1#1",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useStages({c.row});
        const int wins = plays("sound/Win");
        ASSERT_NE(enter(2), nullptr);
        EXPECT_EQ(midShown(), c.reached);
        EXPECT_EQ(screen->cleared(), c.lit);
        EXPECT_EQ(plays("sound/Win") - wins, c.lit ? 2 : 0);
        for (size_t i = 0; i < board().tiles.size(); ++i) {
            const slide::Tile& t = board().tiles[i];
            const tagSLIDETILEINFO& p = screen->tiles()[i];
            SCOPED_TRACE(std::to_string(t.cell.column) + ", " + std::to_string(t.cell.row));
            if (t.isEndCell() && !c.lit) {
                // A dark end: its unlit bulb only.
                ASSERT_NE(p.m_pBulbEndOff, nullptr);
                EXPECT_TRUE(p.m_pBulbEndOff->isVisible());
                EXPECT_FALSE(p.m_pBulbOn->isVisible());
                EXPECT_FALSE(p.m_pBulbNormal->isVisible());
            }
            if (t.block != slide::kMovable || t.line == slide::kStart || t.line == slide::kEnd) continue;
            ASSERT_NE(p.m_pBlockOn, nullptr);
            const bool on = t.solutionBlock == slide::kMovable;
            EXPECT_EQ(p.m_pBlockOn->isVisible(), on);
            EXPECT_EQ(p.m_pBlock->isVisible(), !on);
        }
        world.runFor(3.0);
    }
}

TEST_F(SlideTest, BlocksOffTheLitLineFlyRightAndLeftInTurnAndTheBoardWaitsForThem) {
    // The lit row of four in column order, and beside it four blocks off the line: movable, locked, a movable
    // straight and movable.
    useStages({"9,a,4,2,1#4#1#4#2#2#0#0#1#1^2#4#2#4#1#1#1#1#1#1^2#4#2#2#1#1#2#2#1#1^4#2#4#2#2#2#3#3#1#1^"
               "0#0#0#0#0#1#4#4#0#0^0#0#0#0#2#2#5#5#0#0^0#0#2#1#0#1#6#6#0#0^0#0#0#0#0#1#7#7#0#0"});
    ASSERT_NE(enter(9), nullptr);
    ASSERT_TRUE(screen->cleared());
    // The end bulb at 0.46 s, the flight 0.5 s later, the board's move 0.5 s after that.
    EXPECT_NEAR(screen->boardMoveDelay(), 0.46f + 0.5f + 0.5f, 1e-4f);
    const std::vector<tagSLIDETILEINFO>& tiles = screen->tiles();
    const int flying[] = {4, 5, 6, 7};
    world.runFor(0.93);
    for (int t : flying) {
        ASSERT_NE(tiles[size_t(t)].m_pBlock, nullptr);
        EXPECT_EQ(tiles[size_t(t)].m_pBlock->getPosition(), tiles[size_t(t)].m_Pos) << t << " has not left yet";
    }
    // One jump of 0.8 s, faded out over its last 0.2 s.
    world.runFor(0.03 + 0.5);
    for (int t : flying) EXPECT_EQ(tiles[size_t(t)].m_pBlock->getOpacity(), 255) << t;
    world.runFor(0.35);
    for (size_t i = 0; i < 4; ++i) {
        const int t = flying[i];
        SCOPED_TRACE(t);
        const float side = i % 2 == 0 ? 1.f : -1.f;
        const eng::Sprite* block = tiles[size_t(t)].m_pBlock;
        const eng::Vec2 moved = block->getPosition() - tiles[size_t(t)].m_Pos;
        EXPECT_GE(moved.x * side, 250.f);
        EXPECT_LE(moved.x * side, 350.f);
        EXPECT_FLOAT_EQ(moved.y, -500.f);
        EXPECT_EQ(block->getOpacity(), 0);
        if (const eng::Sprite* line = tiles[size_t(t)].m_pLineOff) {
            EXPECT_EQ(line->getPosition(), block->getPosition()) << "the line flies with its block";
        }
    }
    EXPECT_NE(tiles[6].m_pLineOff, nullptr);
    // Six turns of 0.4 s, each its own way.
    world.runFor(1.7);
    for (size_t i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? 1.f : -1.f;
        EXPECT_NEAR(tiles[size_t(flying[i])].m_pBlock->getRotation(), side * 2160.f, 0.01f) << flying[i];
    }
    // The lit line stays.
    for (int t : {0, 1, 2, 3}) {
        EXPECT_EQ(tiles[size_t(t)].m_pBlock->getPosition(), tiles[size_t(t)].m_Pos) << t;
    }
}

}  // namespace
