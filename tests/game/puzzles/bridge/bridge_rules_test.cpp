// Bridge rules: the stage board, line drawing through bridges, cutting and restoring, routing, pieces, undo,
// hints, the tutorial walk and the clear count, on plain boards with the game's path finder.
#include "puzzles/bridge/bridge_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/records/fold_bridge_stage_records.h"
#include "game/puzzles/bridge/bridge_fixture.h"

namespace lumareef {
// Plays the rules game without a screen: touches go in as cells, and the tests read back line
// records, the two colour slots of a cell, the pieces it shows, and the cues and changed cells of
// the last step. Many tests use the 5 x 5 fixture, where colours 1 and 2 cross on the bridge at
// (2, 2). A touch runs begin, move, end, and the end counts: it makes cuts final and decides
// whether the undo snapshot stays. Cells print as (column,row), through an overload that must
// stand in the namespace of Cell to be found.
inline void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.column << "," << c.row << ")"; }
}  // namespace lumareef

namespace {

using lumareef::Cell;
using lumareef::bridge::Board;
using lumareef::bridge::Cue;
using lumareef::bridge::CueKind;
using lumareef::bridge::Game;
using lumareef::bridge::Kind;
using lumareef::bridge::Segment;
using lumareef::bridge::Step;

using Cells = std::vector<Cell>;
using bridgetest::Act;
using bridgetest::boardOf;
using bridgetest::fixture;

// A play on the rules game with the neighbour router below.
struct Play : bridgetest::Play {
    // Defined below, after the router it passes to the base.
    explicit Play(const Board& board);
};

// The rules route only far steps; these tests need no more than a route onto a free neighbour (the path finder's
// own routes are tested with it).
lumareef::bridge::Router neighbourRouter(int side) {
    // The side is captured by value because the router lives on in the game after this function
    // has returned.
    return [side](const std::vector<int>& grid, Cell from, Cell to) {
        const bool next = std::abs(from.column - to.column) + std::abs(from.row - to.row) == 1;
        // The board check must come before the grid is read. On side 5 the step from (4, 0) to (5,
        // 0) has distance 1, but its index 5 belongs to (0, 1).
        if (!next || !lumareef::bridge::onBoard(side, to) || grid[static_cast<size_t>(to.row * side + to.column)] != 0) return Cells{};
        // A route leaves out the start and ends with the target; an empty one means there is no
        // way.
        return Cells{to};
    };
}

Play::Play(const Board& board) : bridgetest::Play(board, neighbourRouter(board.side)) {}

void run(Play& play, const std::vector<Act>& acts) { bridgetest::run(play, acts); }

// Sees the cues of the last step alone, so a test asks before it lifts the finger.
bool hasCue(const Game& game, CueKind kind) {
    for (const Cue& cue : game.cues())
        if (cue.kind == kind) return true;
    return false;
}

TEST(BridgeRulesTest, TheBoardKeepsItsStageSideBridgesAndLines) {
    tagBRIDGEINFO stage;
    stage.m_nStage = 4;
    stage.m_nSize = 5;
    // The stage record holds its points as floats; the board holds whole cells.
    stage.m_vecBridge = {{2.f, 2.f}};
    auto line = std::make_unique<tagBRIDGELINEINFO>();
    line->m_nLine = 1;
    line->m_vecMapPos = {{0.f, 2.f}, {1.f, 2.f}, {2.f, 2.f}};
    stage.m_vecLine.push_back(std::move(line));
    // A null line record is passed over, so the board ends up with one line and not two.
    stage.m_vecLine.push_back(nullptr);

    const Board board = lumareef::bridge::boardOf(stage);
    EXPECT_EQ(board.stage, 4);
    EXPECT_EQ(board.side, 5);
    EXPECT_EQ(board.bridges, (Cells{{2, 2}}));
    ASSERT_EQ(board.lines.size(), 1u);
    EXPECT_EQ(board.lines[0].number, 1);
    EXPECT_EQ(board.lines[0].cells, (Cells{{0, 2}, {1, 2}, {2, 2}}));
}

TEST(BridgeRulesTest, ThePathFinderGridSkipsPointsOffTheBoard) {
    struct Case {
        const char* name;
        Board board;
        std::vector<std::pair<Cell, int>> expected;  // cells and values; every other cell is 0
    };
    // A cell's index is row * 5 + column, so (5, 0) would give 5, the cell (0, 1), and (-1, 3)
    // would give 14, the cell (4, 2). Each line has one end off the board, and that end is dropped
    // while the other stays. The middle cell (1, 0) gets no value, because the grid marks the ends
    // of a line and not its way.
    Board pastTheEdge{3, 5, {{5, 0}, {2, 2}}, {{1, {{0, 0}, {1, 0}, {5, 1}}}, {2, {{4, 4}, {-1, 3}}}}};
    const Case cases[] = {
        // The stage reader turns an empty bridge list "-1" into (-1, 0).
        {"no bridges", boardOf(3, 4, "-1", "0!1#2!3"), {{{0, 0}, 1}, {{1, 0}, 1}, {{2, 0}, 2}, {{3, 0}, 2}}},
        // (5, 0) and (5, 1) would land on (0, 1) and (0, 2), (-1, 3) on (4, 2).
        {"points past the last column", pastTheEdge, {{{0, 0}, 1}, {{4, 4}, 2}, {{2, 2}, 999}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> grid = lumareef::bridge::startGrid(c.board);
        ASSERT_EQ(grid.size(), static_cast<size_t>(c.board.side * c.board.side));
        std::vector<int> expected(grid.size(), 0);
        for (const auto& [cell, value] : c.expected) expected[static_cast<size_t>(cell.row * c.board.side + cell.column)] = value;
        EXPECT_EQ(grid, expected);
        // The board itself has neither a bulb nor a bridge off its cells.
        const Game game(c.board, nullptr);
        // Bridges are counted on the game's own tiles as well, so the game and the path finder's
        // grid must agree on which points they leave out.
        int bridges = 0;
        for (const auto& tile : game.tiles()) bridges += tile.bridge ? 1 : 0;
        int expectedBridges = 0;
        for (const auto& [cell, value] : c.expected) expectedBridges += value == 999 ? 1 : 0;
        EXPECT_EQ(bridges, expectedBridges);
    }
}

TEST(BridgeRulesTest, ABoardOutsideTheSizesIsRefusedAndLeftEmpty) {
    struct Case {
        int side;
        bool refused;
    };
    // 50 and 1 are the last sizes accepted, 51 and 0 the first refused.
    for (const Case c : {Case{51, true}, Case{0, true}, Case{-3, true}, Case{50, false}, Case{1, false}}) {
        SCOPED_TRACE(c.side);
        // On side 1 both cells of the line lie off the board. That is no fault: the size alone
        // decides whether a board is refused.
        const Board board{7, c.side, {{0, 0}}, {{1, {{0, 1}, {1, 1}}}}};
        Game game(board, nullptr);
        if (!c.refused) {
            EXPECT_EQ(game.fault(), "");
            EXPECT_EQ(game.tiles().size(), static_cast<size_t>(c.side * c.side));
            continue;
        }
        EXPECT_EQ(game.fault(), "### Bridge stage 7: size " + std::to_string(c.side) + " outside 1..50, board left empty ###");
        EXPECT_TRUE(game.tiles().empty());
        EXPECT_TRUE(lumareef::bridge::startGrid(board).empty());
        // The refused game has no tiles, so even index 0 must be turned down before it is used.
        EXPECT_FALSE(game.touchBegin(0));
        EXPECT_FALSE(game.mayHint());
        EXPECT_FALSE(game.mayUndo());
    }
}

TEST(BridgeRulesTest, TouchesDrawCutAndRefuseAsTheLineRulesSay) {
    struct Case {
        const char* name;
        std::vector<Act> acts;
        std::vector<std::pair<int, Cells>> lines;  // colour -> its record's cells (empty: no cells)
        // On a bridge slot 0 holds the vertical line and slot 1 the horizontal one, so {2, 1} is
        // colour 2 crossing colour 1. A plain cell uses slot 0.
        std::vector<std::pair<Cell, std::array<int, 2>>> slots;
        // 0 when no line is being drawn: after a press on a free cell, after the lift, and as soon
        // as the second bulb is joined.
        int currentColour;
    };
    // Colour 1 led round the bridge through row 3, so that colour 2 can meet it at (2, 3), a plain
    // cell where only one of them fits.
    const Cells colourOneRound = {{0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}};
    // The last three cases share one crossing. Colour 2 steps from (2, 4) to (2, 3): colour 1
    // keeps its first three cells, and (3, 3) empties although nothing touched it. Stepping back
    // to (2, 4) returns both cells to colour 1. With a lift in between they stay empty, since the
    // cut became final.
    const Case cases[] = {
        {"a touch on a bulb starts its line", {{'b', {0, 2}}}, {{1, {{0, 2}}}}, {{{0, 2}, {1, 0}}}, 1},
        {"a touch on a free cell draws nothing", {{'b', {1, 1}}, {'m', {1, 2}}}, {{1, {}}}, {{{1, 2}, {0, 0}}}, 0},
        {"one cell and back onto the bulb shrinks the line to the bulb",
         {{'b', {0, 2}}, {'m', {1, 2}}, {'m', {0, 2}}}, {{1, {{0, 2}}}}, {{{1, 2}, {0, 0}}}, 1},
        {"three cells and back onto the bulb changes nothing",
         {{'b', {0, 2}}, {'m', {0, 3}}, {'m', {1, 3}}, {'m', {1, 2}}, {'m', {0, 2}}},
         {{1, {{0, 2}, {0, 3}, {1, 3}, {1, 2}}}}, {{{1, 2}, {1, 0}}}, 1},
        {"the open end moved onto its own line shortens it there",
         {{'b', {0, 2}}, {'m', {0, 3}}, {'m', {1, 3}}, {'m', {1, 2}}, {'m', {1, 3}}},
         {{1, {{0, 2}, {0, 3}, {1, 3}}}}, {{{1, 2}, {0, 0}}, {{1, 3}, {1, 0}}}, 1},
        {"the horizontal line crosses the bridge in slot 1",
         {{'b', {0, 2}}, {'m', {1, 2}}, {'m', {2, 2}}, {'m', {3, 2}}},
         {{1, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}}}, {{{2, 2}, {0, 1}}}, 1},
        {"the vertical line crosses the bridge in slot 0",
         {{'b', {2, 0}}, {'m', {2, 1}}, {'m', {2, 2}}, {'m', {2, 3}}},
         {{2, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}}}, {{{2, 2}, {2, 0}}}, 2},
        {"both lines share the bridge",
         {{'b', {0, 2}}, {'m', {1, 2}}, {'m', {2, 2}}, {'m', {3, 2}}, {'e', {3, 2}},
          {'b', {2, 0}}, {'m', {2, 1}}, {'m', {2, 2}}, {'m', {2, 3}}, {'e', {2, 3}}},
         {{1, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}}, {2, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}}}, {{{2, 2}, {2, 1}}}, 0},
        {"the vertical line never leaves the bridge sideways",
         {{'b', {2, 0}}, {'m', {2, 1}}, {'m', {2, 2}}, {'m', {3, 2}}, {'m', {1, 2}}},
         {{2, {{2, 0}, {2, 1}, {2, 2}}}}, {{{3, 2}, {0, 0}}, {{1, 2}, {0, 0}}}, 2},
        {"a line enters a bridge once",
         {{'b', {0, 2}}, {'m', {1, 2}}, {'m', {2, 2}}, {'m', {3, 2}}, {'m', {3, 3}}, {'m', {2, 3}}, {'m', {2, 2}}},
         {{1, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 3}, {2, 3}}}}, {{{2, 2}, {0, 1}}}, 1},
        {"another colour's bulb refuses the line",
         {{'b', {0, 0}}, {'m', {0, 1}}, {'m', {0, 2}}}, {{3, {{0, 0}, {0, 1}}}, {1, {}}}, {{{0, 2}, {1, 0}}}, 3},
        {"after the second bulb further moves draw nothing",
         {{'b', {0, 0}}, {'m', {1, 0}}, {'m', {1, 1}}}, {{3, {{0, 0}, {1, 0}}}}, {{{1, 1}, {0, 0}}}, 0},
        {"a touch on a line cell keeps the line up to it and cuts the rest",
         {{'b', {0, 2}}, {'m', {1, 2}}, {'m', {2, 2}}, {'m', {3, 2}}, {'e', {3, 2}}, {'b', {1, 2}}},
         {{1, {{0, 2}, {1, 2}}}}, {{{2, 2}, {0, 0}}, {{3, 2}, {0, 0}}, {{1, 2}, {1, 0}}}, 1},
        {"a crossing line cuts the other one at the crossed cell",
         {{'b', {0, 2}}, {'m', {0, 3}}, {'m', {1, 3}}, {'m', {2, 3}}, {'m', {3, 3}}, {'e', {3, 3}},
          {'b', {2, 4}}, {'m', {2, 3}}},
         {{1, {{0, 2}, {0, 3}, {1, 3}}}, {2, {{2, 4}, {2, 3}}}}, {{{2, 3}, {2, 0}}, {{3, 3}, {0, 0}}}, 2},
        {"the cut line comes back cell by cell as the other line leaves",
         {{'b', {0, 2}}, {'m', {0, 3}}, {'m', {1, 3}}, {'m', {2, 3}}, {'m', {3, 3}}, {'e', {3, 3}},
          {'b', {2, 4}}, {'m', {2, 3}}, {'m', {2, 4}}},
         {{1, colourOneRound}, {2, {{2, 4}}}}, {{{2, 3}, {1, 0}}, {{3, 3}, {1, 0}}}, 2},
        {"lifting the finger makes the cut final",
         {{'b', {0, 2}}, {'m', {0, 3}}, {'m', {1, 3}}, {'m', {2, 3}}, {'m', {3, 3}}, {'e', {3, 3}},
          {'b', {2, 4}}, {'m', {2, 3}}, {'e', {2, 3}}, {'b', {2, 4}}, {'m', {2, 4}}},
         {{1, {{0, 2}, {0, 3}, {1, 3}}}, {2, {{2, 4}}}}, {{{2, 3}, {0, 0}}, {{3, 3}, {0, 0}}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a fresh board, so its acts hold the whole history that leads to the
        // result.
        Play play(fixture());
        run(play, c.acts);
        for (const auto& [colour, cells] : c.lines) EXPECT_EQ(play.line(colour), cells) << "colour " << colour;
        for (const auto& [cell, slots] : c.slots) {
            SCOPED_TRACE(::testing::PrintToString(cell));
            EXPECT_EQ(play.slots(cell), slots);
        }
        EXPECT_EQ(play.game.currentColour(), c.currentColour);
    }
}

TEST(BridgeRulesTest, SegmentsFollowTheKindsAtBothEndsAndTheStep) {
    struct Case {
        Kind from, to;
        Step step;
        Segment expected;
    };
    // The third number is a sum over both ends: 68 for a plain cell, 30 for a bulb, 0 for a
    // bridge. Bulb to plain gives 30 + 68 = 98, plain to plain 136. Bulb to bulb is the exception
    // with 26 instead of 60. The first two are the start: the centre (68, 68) for a plain cell, 38
    // away from it for a bulb, the cell's edge for a bridge. The angle depends on the step alone:
    // down 0, left 90, up 180, right 270.
    const Case cases[] = {
        {Kind::Bulb, Kind::Bulb, Step::Right, {106.f, 68.f, 26.f, 270}},
        {Kind::Bulb, Kind::Bridge, Step::Down, {68.f, 30.f, 30.f, 0}},
        {Kind::Bulb, Kind::Plain, Step::Up, {68.f, 106.f, 98.f, 180}},
        {Kind::Bulb, Kind::Plain, Step::Left, {30.f, 68.f, 98.f, 90}},
        {Kind::Bridge, Kind::Bulb, Step::Up, {68.f, 136.f, 30.f, 180}},
        {Kind::Bridge, Kind::Bridge, Step::Left, {0.f, 68.f, 0.f, 90}},
        {Kind::Bridge, Kind::Plain, Step::Right, {136.f, 68.f, 68.f, 270}},
        {Kind::Bridge, Kind::Plain, Step::Down, {68.f, 0.f, 68.f, 0}},
        {Kind::Plain, Kind::Bulb, Step::Down, {68.f, 68.f, 98.f, 0}},
        {Kind::Plain, Kind::Bridge, Step::Right, {68.f, 68.f, 68.f, 270}},
        {Kind::Plain, Kind::Plain, Step::Left, {68.f, 68.f, 136.f, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.from) << " " << int(c.to) << " " << int(c.step));
        EXPECT_EQ(lumareef::bridge::segmentOf(c.from, c.to, c.step), c.expected);
    }
    struct Turn {
        Step in, out;
        int angle;
    };
    // Each corner stands here twice, once for each direction the line can run through it. Left
    // then up, walked backwards, is down then right, and both need angle 0. Two equal steps form
    // no corner and give -1.
    const Turn turns[] = {{Step::Left, Step::Up, 0},   {Step::Down, Step::Right, 0}, {Step::Left, Step::Down, 90},
                          {Step::Up, Step::Right, 90}, {Step::Right, Step::Down, 180}, {Step::Up, Step::Left, 180},
                          {Step::Right, Step::Up, 270}, {Step::Down, Step::Left, 270}, {Step::Up, Step::Up, -1},
                          {Step::Left, Step::Left, -1}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(::testing::Message() << int(t.in) << " " << int(t.out));
        EXPECT_EQ(lumareef::bridge::cornerAngle(t.in, t.out), t.angle);
    }
}

TEST(BridgeRulesTest, ACellShowsThePiecesOfTheLinesThroughIt) {
    Play play(fixture());
    play.stroke({{0, 0}, {1, 0}});
    // Colour 3's join: one short segment, both bulbs turned towards each other and lit.
    EXPECT_EQ(play.pieces({0, 0}).segmentColour[0], 3);
    EXPECT_EQ(play.pieces({0, 0}).segment[0], (Segment{106.f, 68.f, 26.f, 270}));
    EXPECT_EQ(play.pieces({0, 0}).bulbAngle, 270);
    // 90 is the angle for left and 270 the one for right, so the bulbs face each other.
    EXPECT_EQ(play.pieces({1, 0}).bulbAngle, 90);
    EXPECT_TRUE(play.pieces({0, 0}).lit && play.pieces({1, 0}).lit);
    // A segment belongs to the cell the step leaves. The line ends in (1, 0), so that cell has
    // none.
    EXPECT_EQ(play.pieces({1, 0}).segmentColour, (std::array<int, 2>{0, 0}));

    play.stroke({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 3}});
    play.stroke({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    // The reference points into a list that the next play.pieces() call replaces, so all checks on
    // the bridge come before another cell is asked for.
    const auto& bridge = play.pieces({2, 2});
    EXPECT_EQ(bridge.crossingColour, (std::array<int, 2>{2, 1}));  // vertical under the bridge, horizontal over it
    EXPECT_EQ(bridge.segmentColour, (std::array<int, 2>{2, 1}));
    // Slot 1 goes on to the right from the edge x = 136 and slot 0 upwards from the edge y = 136,
    // as the bridge to plain cases of the segment table say.
    EXPECT_EQ(bridge.segment[1], (Segment{136.f, 68.f, 68.f, 270}));
    EXPECT_EQ(bridge.segment[0], (Segment{68.f, 136.f, 68.f, 180}));
    EXPECT_EQ(bridge.cornerColour, 0);
    // The turn up at (3, 2) is the one corner; open ends have caps, the bridge none; covered cells lose their dot.
    int corners = 0;
    // Counts over the whole board, so a corner drawn on a wrong cell shows too.
    for (const auto& p : play.game.pieces()) corners += p.cornerColour != 0 ? 1 : 0;
    EXPECT_EQ(corners, 1);
    EXPECT_EQ(play.pieces({3, 2}).cornerColour, 1);
    EXPECT_EQ(play.pieces({3, 2}).cornerAngle, 270);
    EXPECT_EQ(play.pieces({3, 3}).capColour, 1);
    // Caps are turned from another zero than segments: a last step up gives 270 here, and a last
    // step to the right gives 0 at (1, 2) further down.
    EXPECT_EQ(play.pieces({3, 3}).capAngle, 270);
    EXPECT_EQ(play.pieces({2, 3}).capColour, 2);
    EXPECT_FALSE(play.pieces({3, 2}).dot);
    // A bulb lights when its pair is joined; this line stops at (3, 3), short of (4, 2).
    EXPECT_FALSE(play.pieces({0, 2}).lit);

    // Cutting colour 1 at (1, 2) takes its corner, cap and crossing; the dot of (3, 2) comes back.
    play.begin({1, 2});
    play.end({1, 2});
    EXPECT_EQ(play.pieces({3, 2}).cornerColour, 0);
    EXPECT_TRUE(play.pieces({3, 2}).dot);
    // Only slot 1 is emptied; the line of colour 2 through the same bridge stays as it was.
    EXPECT_EQ(play.pieces({2, 2}).crossingColour, (std::array<int, 2>{2, 0}));
    EXPECT_EQ(play.pieces({1, 2}).capColour, 1);
    EXPECT_EQ(play.pieces({1, 2}).capAngle, 0);
}

TEST(BridgeRulesTest, EachStepReportsTheCellsWhosePiecesChanged) {
    Play play(fixture());
    play.begin({0, 2});
    play.to({1, 2});
    // Both cells change: the one left gains a segment, the one entered gains the line's end. The
    // cell left comes first in the list.
    EXPECT_EQ(play.game.changed(), (std::vector<int>{play.t({0, 2}), play.t({1, 2})}));
    play.to({2, 2});
    // The list covers a single step, so (0, 2) is no longer in it.
    EXPECT_EQ(play.game.changed(), (std::vector<int>{play.t({1, 2}), play.t({2, 2})}));
    play.to({2, 1});  // sideways out of the bridge is refused at once: nothing changed
    EXPECT_TRUE(play.game.changed().empty());
}

TEST(BridgeRulesTest, TheStoredSolutionClearsOnTheLastLineOnlyWhenTheCountHolds) {
    struct Case {
        const char* name;
        Board board;
        bool clears;
    };
    const Case cases[] = {
        // 12 cells - 1 bridge >= 3 lines.
        {"the fixture", fixture(), true},
        // Every bulb lit, but 2 cells - 3 bridges < 1 line.
        {"more bridges than line cells", boardOf(3, 4, "5!6!10", "0!1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play(c.board);
        for (size_t i = 0; i < c.board.lines.size(); ++i) {
            EXPECT_EQ(play.game.clearState(), 0);
            // The finger stays down, so the cues of the joining move can still be read. The next
            // line can begin without a lift, because joining the second bulb has already ended the
            // current one.
            play.draw(c.board.lines[i].cells);
        }
        EXPECT_EQ(play.game.clearState(), c.clears ? 1 : 0);
        EXPECT_EQ(hasCue(play.game, CueKind::Win), c.clears);
        if (!c.clears) {
            // Without a win the last cue is the ordinary forward one, even though every pair is
            // joined.
            EXPECT_EQ(play.game.cues().back(), (Cue{CueKind::Forward, 1}));
        }
        // The late lift must not change the outcome, neither undo a win nor bring one about.
        play.end(c.board.lines.back().cells.back());
        EXPECT_EQ(play.game.clearState(), c.clears ? 1 : 0);
    }
}

TEST(BridgeRulesTest, NothingMovesOnceTheBoardIsCleared) {
    Play play(fixture());
    play.stroke({{0, 0}, {1, 0}});
    play.stroke({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
    play.begin({2, 0});  // a touch that started the last line: its snapshot stays on the list
    play.to({2, 1});
    play.to({2, 2});
    play.to({2, 3});
    play.to({2, 4});
    ASSERT_EQ(play.game.clearState(), 1);
    // auto makes a copy here, so later changes in the game cannot alter what the test compares
    // with.
    const auto records = play.game.records();
    const auto same = [&] {
        // A failed ASSERT leaves the lambda, not the test, which is enough to keep the loop from
        // indexing a shorter list.
        ASSERT_EQ(play.game.records().size(), records.size());
        for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(play.game.records()[i].cells, records[i].cells);
    };
    EXPECT_FALSE(play.game.mayHint());
    EXPECT_FALSE(play.game.mayUndo());
    // hint() and undo() are called although mayHint() and mayUndo() have said no, so they have to
    // refuse by themselves.
    play.game.hint(1);
    EXPECT_TRUE(play.game.hintedColours().empty());
    same();
    play.game.undo();
    same();
    EXPECT_FALSE(play.begin({0, 2}));
    same();
}

TEST(BridgeRulesTest, UndoBringsBackTheLinesOfTheLastTouch) {
    Play play(fixture());
    play.stroke({{0, 0}, {1, 0}});  // the first line: nothing to snapshot yet
    EXPECT_FALSE(play.game.undoButton());
    // A line exists when this touch begins, so a snapshot is taken that holds colour 3 alone.
    play.stroke({{0, 2}, {1, 2}, {2, 2}});
    EXPECT_TRUE(play.game.undoButton());
    play.game.undo();
    EXPECT_EQ(play.line(3), (Cells{{0, 0}, {1, 0}}));
    EXPECT_EQ(play.line(1), Cells{});
    // Undo has to clear the cells as well as the record; a leftover colour would block later
    // lines.
    EXPECT_EQ(play.slots({1, 2}), (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(play.game.undoButton());
    // With nothing left an undo still erases every unlocked line.
    play.game.undo();
    EXPECT_EQ(play.line(3), Cells{});
    EXPECT_FALSE(play.game.undoButton());
}

TEST(BridgeRulesTest, ATapKeepsItsSnapshotWhenItChangedALine) {
    struct Case {
        const char* name;
        Cell tap;
        Cells lineOneAfterTap;
        bool snapshotKept;
    };
    const Cells partial = {{0, 2}, {1, 2}, {2, 2}, {3, 2}};
    const Case cases[] = {
        {"a tap on the bulb erases the line", {0, 2}, {{0, 2}}, true},
        {"a tap inside the line cuts it", {1, 2}, {{0, 2}, {1, 2}}, true},
        {"a tap on the open end changes nothing", {3, 2}, partial, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play(fixture());
        play.stroke({{0, 0}, {1, 0}});
        play.stroke(partial);
        // The first stroke found no line to save. This one snapshot was taken as the second stroke
        // began, so it knows colour 3 but not colour 1.
        ASSERT_EQ(play.game.snapshots().size(), 1u);
        // Every tap takes a snapshot at its begin; the end drops it again when no line has
        // changed.
        play.begin(c.tap);
        play.end(c.tap);
        EXPECT_EQ(play.line(1), c.lineOneAfterTap);
        EXPECT_EQ(play.game.snapshots().size(), c.snapshotKept ? 2u : 1u);
        EXPECT_TRUE(play.game.undoButton());
        play.game.undo();
        // With the tap's snapshot kept, undo goes back to the line before the tap. With it
        // dropped, undo falls through to the older one, from before colour 1 was drawn, and the
        // line is gone.
        EXPECT_EQ(play.line(1), c.snapshotKept ? partial : Cells{});
        EXPECT_EQ(play.line(3), (Cells{{0, 0}, {1, 0}}));
    }
}

TEST(BridgeRulesTest, AfterADroppedSnapshotTheUndoButtonFollowsTheList) {
    Play play(fixture());
    play.stroke({{0, 2}, {1, 2}});  // the first line: no snapshot
    EXPECT_FALSE(play.game.undoButton());
    play.begin({1, 2});  // snapshot taken, button on
    EXPECT_TRUE(play.game.undoButton());
    play.end({1, 2});  // nothing changed: dropped, and the list is empty
    EXPECT_TRUE(play.game.snapshots().empty());
    // The previous test still had an older snapshot below the dropped one, so its button stayed
    // on. Here none is left and it must go off.
    EXPECT_FALSE(play.game.undoButton());
    EXPECT_EQ(play.line(1), (Cells{{0, 2}, {1, 2}}));
}

TEST(BridgeRulesTest, HintsSkipLockedAndCoveredColoursAndLockWhatTheyDraw) {
    Play play(fixture());
    EXPECT_EQ(play.game.hintCandidates(), (std::vector<int>{1, 2, 3}));
    // Colour 3 the long way round still covers both of its solution cells.
    play.stroke({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_EQ(play.line(3).size(), 4u);
    play.stroke({{0, 2}, {1, 2}, {2, 2}});
    // Colour 3 drops out because its line covers its solution cells. Colour 1 has three of its
    // five and can still be hinted.
    EXPECT_EQ(play.game.hintCandidates(), (std::vector<int>{1, 2}));

    ASSERT_TRUE(play.game.mayHint());
    // Draws the whole stored line, whatever the player had drawn of that colour.
    play.game.hint(2);
    EXPECT_EQ(play.line(2), (Cells{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(play.game.hintCandidates(), (std::vector<int>{1}));
    EXPECT_EQ(play.game.hintedColours(), (std::vector<int>{2}));
    // A hint empties the undo list, so an undo cannot bring back a board from before it.
    EXPECT_TRUE(play.game.snapshots().empty());
    EXPECT_FALSE(play.game.undoButton());
    EXPECT_EQ(play.game.cues().back(), (Cue{CueKind::Forward, 3}));
    // Colour 2's line and bulbs are locked against touches.
    EXPECT_FALSE(play.begin({2, 1}));
    EXPECT_FALSE(play.begin({2, 4}));
    // Colour 3 went round through (1, 1), off colour 2's way: it stays; colour 1 keeps its line to the bridge.
    EXPECT_EQ(play.line(3).size(), 4u);
    // The hinted line takes slot 0 of the bridge and colour 1 keeps slot 1, so crossing there cuts
    // nothing.
    EXPECT_EQ(play.slots({2, 2}), (std::array<int, 2>{2, 1}));

    // The restart keeps the hinted line and nothing drawn by hand.
    Game again(fixture(), neighbourRouter(5));
    // Replays the hinted colours on a new game, and at this point that is colour 2 alone.
    again.replayHints(play.game.hintedColours());
    ASSERT_NE(again.recordOf(2), nullptr);
    EXPECT_TRUE(again.recordOf(2)->hint);
    EXPECT_EQ(again.recordOf(2)->cells.size(), 5u);
    // A colour that has not been drawn has no record, so recordOf() gives null; this is why colour
    // 2 is asserted before it is used.
    EXPECT_EQ(again.recordOf(1), nullptr);

    // A hint that joins the last pair clears the stage once.
    play.game.hint(1);
    EXPECT_EQ(play.game.clearState(), 1);
    int wins = 0;
    for (const Cue& cue : play.game.cues()) wins += cue.kind == CueKind::Win ? 1 : 0;
    EXPECT_EQ(wins, 1);
    // Colours 1 and 2 are locked by their hints and colour 3 is covered by the player's own line.
    EXPECT_TRUE(play.game.hintCandidates().empty());
}

TEST(BridgeRulesTest, TheTutorialHandWalksColourOneThenColourTwo) {
    // On side 3 number 4 is the bridge (1, 1). 3!4!5 is colour 1 along row 1 and 1!4!7 colour 2 up
    // column 1, so both lines need the bridge.
    Play play(boardOf(1, 3, "4", "3!4!5#1!4!7"));
    EXPECT_FALSE(play.game.mayHint());
    Cell from, to;
    // The line has two steps, so the third call starts over at the first bulb.
    const std::vector<std::pair<Cell, Cell>> walkOne = {{{0, 1}, {1, 1}}, {{1, 1}, {2, 1}}, {{0, 1}, {1, 1}}};
    for (const auto& [a, b] : walkOne) {
        // Each call moves the hand on by one step and writes into both cells. They hold nothing
        // useful if it fails, hence the ASSERT.
        ASSERT_TRUE(play.game.nextHandMove(from, to));
        EXPECT_EQ(from, a);
        EXPECT_EQ(to, b);
    }
    // Only cells that hold the tutorial colour take a touch.
    EXPECT_FALSE(play.begin({1, 0}));
    EXPECT_FALSE(play.begin({0, 0}));
    // Drawn without the lift, so the cue that names the next colour can still be read.
    play.draw({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(play.game.cues().back(), (Cue{CueKind::TutorialNext, 2}));
    play.end({2, 1});
    EXPECT_EQ(play.game.tutorialColour(), 2);
    ASSERT_TRUE(play.game.nextHandMove(from, to));
    EXPECT_EQ(from, (Cell{1, 0}));
    EXPECT_EQ(to, (Cell{1, 1}));
    // (0, 1) was open to touches a moment ago; now that colour 2 is asked for, it is refused.
    EXPECT_FALSE(play.begin({0, 1}));
    // Undoing down to nothing takes colour 1 away again: the hand and the touches go back to it.
    play.stroke({{1, 0}, {1, 1}});
    play.game.undo();
    // The first undo takes back the unfinished colour 2. Colour 1 is still joined, so the tutorial
    // stays where it is.
    EXPECT_EQ(play.game.tutorialColour(), 2);
    // No snapshot is left, so this one erases all unlocked lines, colour 1 among them.
    play.game.undo();
    EXPECT_EQ(play.line(1), Cells{});
    EXPECT_EQ(play.game.tutorialColour(), 1);
    EXPECT_EQ(play.game.cues().back(), (Cue{CueKind::TutorialNext, 1}));
    ASSERT_TRUE(play.game.nextHandMove(from, to));
    EXPECT_EQ(from, (Cell{0, 1}));
    play.stroke({{0, 1}, {1, 1}, {2, 1}});
    play.stroke({{1, 0}, {1, 1}, {1, 2}});
    // Both pairs are joined and the count holds: 6 line cells - 1 bridge = 5, at least the 2
    // lines.
    EXPECT_EQ(play.game.clearState(), 1);
}

}  // namespace
