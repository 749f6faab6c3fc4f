// UnCross rules: stage lines, merged points, the crossing test and its exclusions, laying, drag, pick and hints.
#include "puzzles/uncross/uncross_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace lumareef::uncross;
using Vec2 = lumareef::PlanePoint;

// A board from the segments of a LineInfo, at scale s.
Board boardFromInfo(const std::string& info, float scale = 1.f) {
    // The zero in the point count does no harm: boardOf makes its points from the segment ends,
    // not from the counts.
    return boardOf(parseStageLine("1,0,0,0,0," + info + "\r\n"), scale);
}

// A pick reaches 24 units to each side of a point, edges included.
constexpr lumareef::PlaneSize kHalfBox{24.f, 24.f};

// Stages count from 1 and the list from 0. Zero, negative and too large numbers give an empty text
// instead of reading outside the list.
TEST(UncrossRulesTest, StageNIsLineNMinusOneAndAStageOutsideTheListHasAnEmptyText) {
    const std::vector<std::string> lines = {"first\r\n", "second\r\n"};
    struct Case {
        int stage;
        const char* text;
    };
    const Case cases[] = {{1, "first\r\n"}, {2, "second\r\n"}, {3, ""}, {0, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(stageText(lines, c.stage), c.text);
    }
    EXPECT_EQ(stageText({}, 1), "");
}

TEST(UncrossRulesTest, TheStageLineReadsItsCountsAndSegments) {
    struct Case {
        const char* name;
        const char* line;
        int index, points;
        std::vector<std::pair<Vec2, Vec2>> segments;
    };
    // The fields are split by commas, the segments by ^ and the four numbers of a segment by #.
    // Reading a number stops at the first character that is not a digit, so "-4x" is -4 and the
    // line end after the last number is dropped. An empty line still gives one segment, with zeros
    // for all it lacks.
    const Case cases[] = {
        {"two segments, CR-LF after the last number", "7,4,1,0,0,1#2#3#4^5#6#7#8\r\n", 7, 4,
         {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}}},
        {"no ^ is one segment", "2,2,0,0,0,10#20#30#40", 2, 2, {{{10, 20}, {30, 40}}}},
        {"a line feed alone", "3,2,0,0,0,10#20#30#41\n", 3, 2, {{{10, 20}, {30, 41}}}},
        {"signs read, text after the digits ignored", "-4x,+5,0,0,0,-1#2a#3#4", -4, 5, {{{-1, 2}, {3, 4}}}},
        {"an empty line is one zero-length segment at the origin", "", 0, 0, {{{0, 0}, {0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StageLine read = parseStageLine(c.line);
        EXPECT_EQ(read.index, c.index);
        EXPECT_EQ(read.pointCount, c.points);
        EXPECT_EQ(read.segments, c.segments);
    }
}

TEST(UncrossRulesTest, EqualEndsAreOnePointAndDraggingItMovesBothSegments) {
    // Six ends make five points, numbered as they first appear: (300, 100) ends segment 0 and
    // starts segment 1, and is point 1 in both.
    const Board board = boardFromInfo("100#100#300#100^300#100#300#300^50#400#60#400", 2.f);
    ASSERT_EQ(board.points.size(), 5u);
    EXPECT_EQ(board.points[1], (Vec2{600, 200}));  // board units: s times the layout
    EXPECT_EQ(board.segments[0].end, 1);
    EXPECT_EQ(board.segments[1].start, 1);
    // segmentsOf lists the segments that use a point at either end, in segment order.
    EXPECT_EQ(segmentsOf(board, 1), (std::vector<int>{0, 1}));

    Game game(board);
    // The touch is 4 and 5 units off the point at (600, 200), well within the half box of 24.
    ASSERT_EQ(game.touchBegan({604, 195}, kHalfBox, 2.f), 1);
    // The point goes to the touch itself, and the offset of the pick is not kept. Both segments
    // follow because they hold the point's index, not a position of their own.
    ASSERT_TRUE(game.touchMoved({500, 500}, 2.f));
    const Board& moved = game.board();
    EXPECT_EQ(moved.points[size_t(moved.segments[0].end)], (Vec2{500, 500}));
    EXPECT_EQ(moved.points[size_t(moved.segments[1].start)], (Vec2{500, 500}));
}

// Pairs are counted by Check_CrossLine, which leaves out a meeting at an end. GetIntersectPoint
// alone does not: it reports the T as crossing.
TEST(UncrossRulesTest, CrossingPairsCountOnlyWhereNoEndIsNear) {
    struct Case {
        const char* name;
        const char* info;
        int pairs;
    };
    // In the truncation case the long segment passes x = 64 at y = 64 / 256 = 0.25. The meeting
    // point (64, 0.25) cut to whole numbers is the other segment's end (64, 0), so the pair is not
    // counted. The collinear overlap has no single meeting point and counts as one pair.
    const Case cases[] = {
        {"X", "0#0#100#100^0#100#100#0", 1},
        {"shared end", "0#0#100#0^100#0#100#100", 0},
        {"T through an end", "0#0#100#0^50#0#50#100", 0},
        {"crossed 0.25 above an end, inside its truncation", "0#0#256#1^64#0#64#100", 0},
        {"collinear overlap", "100#100#300#100^150#100#200#100", 1},
        {"parallel apart", "0#0#100#0^0#50#100#50", 0},
        {"collinear apart", "0#0#100#0^200#0#300#0", 0},
        {"a segment through another's point", "100#400#500#400^300#400#300#700", 0},
        {"one segment", "0#0#100#100", 0},
        {"two X's and a free segment", "0#0#100#100^0#100#100#0^300#0#400#100^300#100#400#0^600#0#600#10", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = boardFromInfo(c.info);
        const Crossings found = Check_CrossLine(board);
        EXPECT_EQ(found.pairs, c.pairs);
        // One flag for each segment, in segment order, so that callers can index red with a
        // segment number.
        ASSERT_EQ(found.red.size(), board.segments.size());
        EXPECT_EQ(found.any(), c.pairs > 0);
        // Pairs that are left out must not colour their segments either.
        if (c.pairs == 0) {
            EXPECT_EQ(found.red, std::vector<bool>(board.segments.size(), false));
        }
    }
}

// The result and the written point are separate answers: parallel segments can return true and
// leave the point as it was, so a caller may not rely on the point after every true.
TEST(UncrossRulesTest, TheIntersectPointIsWrittenOnlyForACrossingOfNonParallelSegments) {
    struct Case {
        const char* name;
        Vec2 a1, a2, b1, b2;
        bool crosses;
        Vec2 point;  // what the point holds after the test, from (-1, -1)
    };
    // In the second case the two lines would meet at (50, 50), but b already stops at (40, 60), so
    // nothing is reported or written. The T is reported at (50, 0), its touching end; leaving such
    // ends out is up to Check_CrossLine.
    const Case cases[] = {
        {"X", {0, 0}, {100, 100}, {0, 100}, {100, 0}, true, {50, 50}},
        {"beyond the end of b", {0, 0}, {100, 100}, {0, 100}, {40, 60}, false, {-1, -1}},
        {"touching at a1 and b1 both", {0, 0}, {100, 0}, {0, 0}, {0, 100}, false, {-1, -1}},
        {"T: written at the touching end", {0, 0}, {100, 0}, {50, 0}, {50, 100}, true, {50, 0}},
        {"collinear overlap: not written", {100, 100}, {300, 100}, {150, 100}, {200, 100}, true, {-1, -1}},
        {"collinear, the shorter half outside", {100, 100}, {300, 100}, {250, 100}, {350, 100}, false, {-1, -1}},
        {"both zero-length at one place", {5, 5}, {5, 5}, {5, 5}, {5, 5}, true, {-1, -1}},
        {"zero-length on a longer segment", {0, 0}, {100, 0}, {40, 0}, {40, 0}, true, {-1, -1}},
        {"both zero-length apart", {5, 5}, {5, 5}, {9, 5}, {9, 5}, false, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each case. No case meets at (-1, -1), so finding that value afterwards
        // shows that nothing was written.
        Vec2 point{-1, -1};
        EXPECT_EQ(GetIntersectPoint(c.a1, c.a2, c.b1, c.b2, point), c.crosses);
        EXPECT_EQ(point, c.point);
    }
}

TEST(UncrossRulesTest, ASegmentLiesAtItsMiddleTurnedDownwardAndGrowsFromItsRightHandEnd) {
    struct Case {
        const char* name;
        Vec2 a, b;
        Vec2 middle;
        float rotation, xScale;
        Vec2 growFrom;
    };
    // Rotation is in degrees clockwise with y upwards, between 0 and 180, so a sloping segment is
    // always turned to point down. (0, 0) to (100, 100) climbs to the right and is laid from its
    // upper end, down-left at 135. The x scale is the length, here the root of 100 * 100 + 100 *
    // 100, or 141.42. Growth starts at the end with the larger x; the vertical case has equal x
    // and starts at its first end.
    const Case cases[] = {
        {"flat, left to right", {100, 100}, {300, 100}, {200, 100}, 0.f, 200.f, {300, 100}},
        {"flat, right to left: turned about", {300, 100}, {100, 100}, {200, 100}, 180.f, 200.f, {300, 100}},
        {"up to the right: turned down-left", {0, 0}, {100, 100}, {50, 50}, 135.f, 141.42136f, {100, 100}},
        {"down to the right", {0, 100}, {100, 0}, {50, 50}, 45.f, 141.42136f, {100, 0}},
        {"up to the left: turned down-right", {100, 0}, {0, 100}, {50, 50}, 45.f, 141.42136f, {100, 0}},
        {"vertical", {10, 0}, {10, 80}, {10, 40}, 90.f, 80.f, {10, 0}},
        {"zero-length: flat with no length", {40, 60}, {40, 60}, {40, 60}, 0.f, 0.f, {40, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lay lay = layOf(c.a, c.b);
        EXPECT_EQ(lay.middle, c.middle);
        // A zero-length segment has no direction, and dividing by its length would give NaN. The
        // lay must answer 0 instead.
        ASSERT_FALSE(std::isnan(lay.rotation));
        EXPECT_NEAR(lay.rotation, c.rotation, 0.001f);
        EXPECT_NEAR(lay.xScale, c.xScale, 0.001f);
        EXPECT_EQ(lay.growFrom, c.growFrom);
        // Segments further up and to the right start later: a middle of (200, 100) waits 300 /
        // 2000 = 0.15 s.
        EXPECT_FLOAT_EQ(lay.growDelay, (c.middle.x + c.middle.y) / 2000.f);
    }
}

TEST(UncrossRulesTest, ADraggedPointStopsTwentyScaledUnitsInsideEveryEdge) {
    struct Case {
        const char* name;
        float scale;
        Vec2 at, placed;
    };
    // The board is 678 by 816 layout units, so at scale 1 the limits are 20 to 658 across and 20
    // to 796 up. At scale 0.5 board and margin both halve: 339 - 10 = 329 and 408 - 10 = 398. A
    // point exactly on a limit stays there.
    const Case cases[] = {
        {"inside", 1.f, {300, 400}, {300, 400}},
        {"left and below", 1.f, {-50, 5}, {20, 20}},
        {"right and above", 1.f, {700, 900}, {658, 796}},
        {"on the limits", 1.f, {20, 796}, {20, 796}},
        {"scaled left and below", 0.5f, {0, 0}, {10, 10}},
        {"scaled right and above", 0.5f, {400, 500}, {329, 398}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clampToBoard(c.at, c.scale), c.placed);
        // The same input goes through a real drag as well, to show that touchMoved uses the clamp
        // and with the same scale.
        Game game(boardFromInfo("300#400#400#400", c.scale));
        ASSERT_GE(game.touchBegan(game.board().points[0], kHalfBox, c.scale), 0);
        game.touchMoved(c.at, c.scale);
        EXPECT_EQ(game.board().points[0], c.placed);
    }
}

TEST(UncrossRulesTest, APickTakesTheFirstBoxInSegmentOrderStartBeforeEnd) {
    // Segment 0 ends at (130, 100); segment 1 starts at (110, 100): both boxes hold (120, 100).
    const Board board = boardFromInfo("500#500#130#100^110#100#600#700");
    struct Case {
        const char* name;
        Vec2 at;
        int point;
    };
    // The first probe is 10 units from each of the two points, so order alone decides. The second
    // is 22 from (110, 100) but 42 from (130, 100), outside that box. The corner at (154, 124) is
    // exactly 24 away on both axes and still counts.
    const Case cases[] = {
        {"both boxes: the first segment's end", {120, 100}, 1},
        {"only the second segment's start", {88, 100}, 2},
        {"a box's corner", {154, 124}, 1},
        {"empty board", {300, 300}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pickPoint(board, c.at, kHalfBox), c.point);
    }
}

// A lift without a pick is handled like any other, so a tap on a board that has no crossing is
// enough to clear it.
TEST(UncrossRulesTest, ATouchEndChecksTheBoardWithOrWithoutAPick) {
    struct Case {
        const char* name;
        const char* info;
        Vec2 down, up;
        bool picked, clear;
    };
    // The other stroke lies on x + y = 120. The point dragged to (200, 200) stays beyond it while
    // its partner (20, 20) is on the near side, so they still cross. At (50, 30) the sum is 80,
    // both ends are on one side and the crossing is gone.
    const Case cases[] = {
        {"tap on empty board without crossing clears", "0#0#100#0^0#50#100#50", {400, 400}, {400, 400}, false, true},
        {"tap on empty board with a crossing", "0#0#100#100^0#100#100#0", {400, 400}, {400, 400}, false, false},
        {"drag that leaves the crossing", "20#20#100#100^20#100#100#20", {100, 100}, {200, 200}, true, false},
        {"drag that undoes the crossing", "20#20#100#100^20#100#100#20", {100, 100}, {50, 30}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(boardFromInfo(c.info));
        EXPECT_EQ(game.touchBegan(c.down, kHalfBox, 1.f) >= 0, c.picked);
        EXPECT_EQ(game.dragging(), c.picked);
        // touchMoved tells whether a point was moved, so without a pick it is false and the board
        // stays as it is.
        EXPECT_EQ(game.touchMoved(c.up, 1.f), c.picked);
        const Game::TouchEnd end = game.touchEnded();
        EXPECT_TRUE(end.handled);
        EXPECT_EQ(end.hadPoint, c.picked);
        EXPECT_EQ(end.clear, c.clear);
        // For a handled lift exactly one of clear and crossing is set.
        EXPECT_EQ(end.crossing, !c.clear);
        EXPECT_EQ(game.complete(), c.clear);
        EXPECT_FALSE(game.dragging());
        // The lift lets go of the point whether or not the stage cleared.
        EXPECT_EQ(game.picked(), -1);
        if (!c.clear) continue;
        // After the clear touches do nothing.
        const std::vector<Vec2> before = game.board().points;
        // This touch is right on a point, so the -1 comes from the finished game and not from a
        // miss.
        EXPECT_EQ(game.touchBegan(game.board().points[0], kHalfBox, 1.f), -1);
        EXPECT_FALSE(game.touchMoved({300, 300}, 1.f));
        EXPECT_FALSE(game.touchEnded().handled);
        EXPECT_EQ(game.board().points, before);
        // The clear also ends hints, which lets a caller refuse to charge for one.
        EXPECT_FALSE(game.hint().has_value());
    }
}

// touchMoved only moves the point and leaves the stored crossings as they were. tick works them
// out again during a drag, and its result tells the screen whether to recolour.
TEST(UncrossRulesTest, TheTickRecoloursOnlyWhileAPointIsDragged) {
    Game game(boardFromInfo("20#20#100#100^20#100#100#20"));
    ASSERT_EQ(game.crossings().pairs, 1);
    // With no point held the tick does nothing, even though the board has a crossing.
    EXPECT_FALSE(game.tick());
    ASSERT_EQ(game.touchBegan({100, 100}, kHalfBox, 1.f), 1);
    game.touchMoved({50, 30}, 1.f);
    EXPECT_EQ(game.crossings().pairs, 1);  // red until the next tick
    EXPECT_TRUE(game.tick());
    EXPECT_EQ(game.crossings().red, (std::vector<bool>{false, false}));
    // The drag back is needed to show that a tick also turns segments red again, not only clears
    // them.
    game.touchMoved({200, 200}, 1.f);
    EXPECT_TRUE(game.tick());
    EXPECT_EQ(game.crossings().red, (std::vector<bool>{true, true}));
}

TEST(UncrossRulesTest, AStageOutsideTheFileIsNotBuiltAndNeverClears) {
    const std::vector<std::string> lines = {"1,2,0,0,0,0#0#100#100\r\n"};
    struct Case {
        int stage;
        bool built;
    };
    const Case cases[] = {{1, true}, {2, false}, {9, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const StageBuild build = buildStage(lines, c.stage, 1.f);
        EXPECT_EQ(build.board.has_value(), c.built);
        // A built stage has an empty fault. One that is not built has no board, and its fault
        // names the stage.
        if (c.built) {
            EXPECT_EQ(build.fault, "");
            continue;
        }
        // rfind with position 0 can match only at the very start, so this checks the prefix.
        EXPECT_EQ(build.fault.rfind("### ", 0), 0u) << build.fault;
        EXPECT_EQ(build.fault.substr(build.fault.size() - 4), " ###") << build.fault;
        EXPECT_NE(build.fault.find(std::to_string(c.stage)), std::string::npos) << build.fault;
    }

    // A default game has no board. An empty board would have no crossings and so pass as solved;
    // refusing every touch while unbuilt is what keeps it from completing.
    Game none;
    EXPECT_FALSE(none.built());
    EXPECT_EQ(none.touchBegan({0, 0}, kHalfBox, 1.f), -1);
    EXPECT_FALSE(none.touchMoved({0, 0}, 1.f));
    EXPECT_FALSE(none.touchEnded().handled);
    EXPECT_FALSE(none.hint().has_value());
    EXPECT_FALSE(none.complete());
}

// L(0,50) ends two horizontal-ish segments and T(100,200) two downward ones; each of the four crosses both of
// the other pair.
constexpr const char* kTwoFans[] = {
    "0#50#300#50^0#50#300#150^100#200#100#0^100#200#200#0",
    "100#200#100#0^100#200#200#0^0#50#300#50^0#50#300#150",
};

TEST(UncrossRulesTest, AHintRemovesTheFirstPointWithTheMostRedSegmentsAndItsLoneNeighbours) {
    struct Case {
        const char* name;
        const char* info;
        Vec2 removed;
        std::vector<Vec2> vanished;
    };
    // Both fan centres have two red segments and each far end has one, so the centres tie and the
    // lower point number wins. Swapping the order of the fans in the text swaps the choice. The
    // centre comes first in vanished, followed by the far ends that no other segment uses.
    const Case cases[] = {
        {"L named first", kTwoFans[0], {0, 50}, {{0, 50}, {300, 50}, {300, 150}}},
        {"T named first", kTwoFans[1], {100, 200}, {{100, 200}, {100, 0}, {200, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(boardFromInfo(c.info));
        ASSERT_EQ(game.crossings().pairs, 4);
        // A copy, because hint->point is an index into the board as it was before the removal.
        const Board before = game.board();
        const auto hint = game.hint();
        ASSERT_TRUE(hint.has_value());
        EXPECT_EQ(before.points[size_t(hint->point)], c.removed);
        // These too are the numbers from before the removal, and in both layouts the chosen
        // centre's segments come first.
        EXPECT_EQ(hint->removal.segments, (std::vector<int>{0, 1}));
        EXPECT_EQ(hint->removal.vanished, c.vanished);
        // Three of the six points and two of the four segments are gone.
        EXPECT_EQ(game.board().points.size(), 3u);
        EXPECT_EQ(game.board().segments.size(), 2u);
        // The last crossing went with it: cleared without a touch, and no second hint.
        EXPECT_TRUE(hint->clear);
        EXPECT_TRUE(game.complete());
        EXPECT_FALSE(game.hint().has_value());
    }
}

// A hint needs a red segment to choose a point. On a board without one it returns nothing and does
// not complete the stage either, while a touch end on the same board would.
TEST(UncrossRulesTest, AHintWithNothingCrossingChangesNothing) {
    struct Case {
        const char* name;
        const char* info;
        size_t points;
    };
    const Case cases[] = {
        {"apart", "0#0#100#0^0#50#100#50", 4},
        {"shared ends", "0#0#100#0^100#0#100#100", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(boardFromInfo(c.info));
        EXPECT_FALSE(game.hint().has_value());
        EXPECT_EQ(game.board().points.size(), c.points);
        EXPECT_FALSE(game.complete());
    }
}

TEST(UncrossRulesTest, AHintThatLeavesACrossingKeepsTheStageOpenAndRenumbersTheRest) {
    // Two X's: the first hint takes one point of the first X, the second the other X's.
    Game game(boardFromInfo("0#0#100#100^0#100#100#0^300#0#400#100^300#100#400#0"));
    // Each X adds one pair, and no segment of one X meets the other.
    ASSERT_EQ(game.crossings().pairs, 2);
    auto first = game.hint();
    ASSERT_TRUE(first.has_value());
    // All eight points have one red segment each, so the tie goes to point 0.
    EXPECT_EQ(first->point, 0);
    EXPECT_FALSE(first->clear);
    EXPECT_EQ(game.crossings().pairs, 1);
    // Point 0 goes with its segment and with that segment's far end (100, 100), which leaves three
    // segments and six points.
    ASSERT_EQ(game.board().segments.size(), 3u);
    for (const Segment& s : game.board().segments) {
        // Deleting points moves the later ones down, so the segments have to be renumbered to
        // match. The cast turns a negative index into a huge number, which fails here too.
        EXPECT_LT(size_t(s.start), game.board().points.size());
        EXPECT_LT(size_t(s.end), game.board().points.size());
    }
    auto second = game.hint();
    ASSERT_TRUE(second.has_value());
    // The rest of the first X has no red segment any more. The choice has to come from the new
    // crossings, where (300, 0) is the first point with one.
    EXPECT_EQ(second->removal.vanished.front(), (Vec2{300, 0}));
    EXPECT_TRUE(second->clear);
}

}  // namespace
