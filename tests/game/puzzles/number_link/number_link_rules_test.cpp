// NumberLink rules: stage checks, line drawing, cutting, routing, undo and hints on plain boards.
#include "puzzles/number_link/number_link_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "data/records/line_stage_records.h"

namespace lumareef {
inline void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.column << "," << c.row << ")"; }
}  // namespace lumareef

namespace {

using lumareef::Cell;
using lumareef::number_link::Board;
using lumareef::number_link::Game;
using lumareef::number_link::Judgement;

using Cells = std::vector<Cell>;

// A board as a stage row writes it: groups "^"-separated, cell numbers "#"-separated, v = (v mod w, v div w).
Board boardOf(int w, int h, const std::string& dots) {
    Board board{{w, h}, {}};
    std::stringstream groups(dots);
    std::string group;
    int colour = 0;
    while (std::getline(groups, group, '^')) {
        lumareef::number_link::Pair pair;
        pair.colour = ++colour;
        std::stringstream cells(group);
        std::string v;
        while (std::getline(cells, v, '#')) pair.line.push_back({std::stoi(v) % w, std::stoi(v) / w});
        pair.start = pair.line.front();
        pair.end = pair.line.back();
        board.pairs.push_back(pair);
    }
    return board;
}

// Breadth-first, neighbours in the path finder's order: enough for the rules, which only need some shortest route.
std::vector<Cell> route(lumareef::BoardSize size, const std::vector<int>& grid, Cell from, Cell to) {
    const auto inside = [&](Cell c) { return c.column >= 0 && c.row >= 0 && c.column < size.columns && c.row < size.rows; };
    const auto index = [&](Cell c) { return static_cast<size_t>(c.row * size.columns + c.column); };
    if (from == to || !inside(to) || grid[index(to)] != 0) return {};
    std::vector<int> previous(grid.size(), -2);
    std::deque<Cell> open{from};
    previous[index(from)] = -1;
    static constexpr Cell kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        if (c == to) break;
        for (Cell s : kSteps) {
            const Cell n{c.column + s.column, c.row + s.row};
            if (!inside(n) || grid[index(n)] != 0 || previous[index(n)] != -2) continue;
            previous[index(n)] = static_cast<int>(index(c));
            open.push_back(n);
        }
    }
    if (previous[index(to)] == -2) return {};
    std::vector<Cell> path;
    for (Cell c = to; !(c == from); c = {previous[index(c)] % size.columns, previous[index(c)] / size.columns})
        path.insert(path.begin(), c);
    return path;
}

std::unique_ptr<Game> gameOf(const Board& board) {
    return std::make_unique<Game>(board, [size = board.size](const std::vector<int>& grid, Cell from, Cell to) {
        return route(size, grid, from, to);
    });
}

class Play {
public:
    explicit Play(const Board& board) : game(gameOf(board)) {}
    int t(Cell c) const { return game->tileAt(c); }
    Cells line(int colour) const {
        Cells out;
        for (int i : game->lineOf(colour)->cells) out.push_back(game->tiles()[static_cast<size_t>(i)].pos);
        return out;
    }
    int colourAt(Cell c) const { return game->tiles()[static_cast<size_t>(t(c))].colour; }
    // A touch the way the screen runs it: begin, steps, the touch end's join and settling.
    void begin(Cell c) {
        beganAt = c;
        game->touchBegin(t(c));
    }
    void to(Cell c) { game->drawTowards(t(c)); }
    bool end() {
        game->joinAtTouchEnd();
        game->settleTouch();
        return game->endTouch(beganAt);
    }
    bool stroke(const Cells& cells) {
        begin(cells.front());
        for (size_t i = 1; i < cells.size(); ++i) to(cells[i]);
        return end();
    }
    std::unique_ptr<Game> game;
    Cell beganAt{-1, -1};
};

TEST(NumberLinkRulesTest, TheBoardKeepsTheSizeAndEachPairWithItsLineInFileOrder) {
    tagNUMBERLINK_STAGE_DATA stage;
    stage.m_nWidth = 5;
    stage.m_nHeight = 4;
    auto pair = std::make_unique<tagDOTINFO>();
    pair->m_nColorNumber = 2;
    pair->m_StartPos = {0.f, 3.f};
    pair->m_EndPos = {2.f, 3.f};
    pair->m_vecMapPos = {{0.f, 3.f}, {1.f, 3.f}, {2.f, 3.f}};
    stage.m_vecDotInfo.push_back(std::move(pair));
    stage.m_vecDotInfo.push_back(nullptr);  // a gap in the list holds no pair

    const Board board = lumareef::number_link::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{5, 4}));
    ASSERT_EQ(board.pairs.size(), 1u);
    EXPECT_EQ(board.pairs[0].colour, 2);
    EXPECT_EQ(board.pairs[0].start, (Cell{0, 3}));
    EXPECT_EQ(board.pairs[0].end, (Cell{2, 3}));
    EXPECT_EQ(board.pairs[0].line, (Cells{{0, 3}, {1, 3}, {2, 3}}));
}

TEST(NumberLinkRulesTest, CellsOffTheGridRoundToTheNearestCell) {
    tagNUMBERLINK_STAGE_DATA stage;
    auto pair = std::make_unique<tagDOTINFO>();
    pair->m_StartPos = {0.9999f, 2.0001f};
    pair->m_EndPos = {-0.4f, 1.5f};
    stage.m_vecDotInfo.push_back(std::move(pair));

    const Board board = lumareef::number_link::boardOf(stage);
    ASSERT_EQ(board.pairs.size(), 1u);
    EXPECT_EQ(board.pairs[0].start, (Cell{1, 2}));
    EXPECT_EQ(board.pairs[0].end, (Cell{0, 2}));
    EXPECT_TRUE(board.pairs[0].line.empty());
}

TEST(NumberLinkRulesTest, ABoardThatCannotBePlayedIsNamedForItsFault) {
    struct Case {
        const char* name;
        Board board;
        bool playable;
    };
    Board offBoard = boardOf(3, 3, "0#1#2^3#4");
    offBoard.pairs[1].line.push_back({0, 3});  // cell number 9 on a 3 x 3 board
    offBoard.pairs[1].end = {0, 3};
    Board negative = boardOf(3, 3, "0#1#2^3#4");
    negative.pairs[0].line.front() = {-1, 0};
    negative.pairs[0].start = {-1, 0};
    Board huge = boardOf(3, 3, "0#1");
    huge.size = {2147483647, 3};
    const Case cases[] = {
        {"a plain stage", boardOf(3, 3, "0#1#2^3#4#5^6#7#8"), true},
        {"the largest side", boardOf(50, 50, "0#1"), true},
        {"a cell off the board", offBoard, false},
        {"a negative cell", negative, false},
        {"a group of one cell", boardOf(3, 3, "0#1^4"), false},
        {"a bulb two groups claim", boardOf(3, 3, "0#1^1#2"), false},
        {"a garbled size", huge, false},
        {"a side of 51", boardOf(51, 3, "0#1"), false},
        {"no size", boardOf(0, 0, ""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lumareef::number_link::boardFault(c.board).empty(), c.playable) << lumareef::number_link::boardFault(c.board);
    }
}

TEST(NumberLinkRulesTest, DirectionsAndSocketsFollowTheTransposedLayout) {
    struct Case {
        Cell to;
        int direction;
        int socket;
    };
    // Rows run left to right, columns bottom to top.
    const Case cases[] = {{{1, 2}, 0, 270}, {{1, 0}, -180, 90}, {{2, 1}, -90, 180}, {{0, 1}, 90, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(lumareef::number_link::directionOf({1, 1}, c.to), c.direction);
        EXPECT_EQ(lumareef::number_link::socketRotationOf({1, 1}, c.to), c.socket);
    }
}

// Colour 1 runs up column 1; colour 2 lies along row 1 across it.
const char* kCrossing = "1#5#9^4#5#6#7";

TEST(NumberLinkRulesTest, ACutLineGetsItsCellsBackInOrderWhenTheCutterRetreatsInTheSameTouch) {
    Play play(boardOf(4, 3, kCrossing));
    play.stroke({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    ASSERT_EQ(play.line(2), (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));

    play.begin({1, 0});
    play.to({1, 1});
    EXPECT_EQ(play.line(1), (Cells{{1, 0}, {1, 1}}));
    EXPECT_EQ(play.line(2), (Cells{{0, 1}}));
    EXPECT_EQ(play.colourAt({2, 1}), 0);
    play.to({1, 0});
    EXPECT_EQ(play.line(1), (Cells{{1, 0}}));
    EXPECT_EQ(play.line(2), (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_TRUE(play.game->complete(*play.game->lineOf(2)));
    EXPECT_EQ(play.colourAt({1, 1}), 2);
    play.end();
}

TEST(NumberLinkRulesTest, ACutLineStaysCutOnceTheFingerIsLifted) {
    Play play(boardOf(4, 3, kCrossing));
    play.stroke({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    play.stroke({{1, 0}, {1, 1}});
    EXPECT_EQ(play.line(2), (Cells{{0, 1}}));
    EXPECT_TRUE(play.game->cuts()[0].cells.empty() && play.game->cuts()[1].cells.empty());

    play.stroke({{1, 1}, {1, 0}});
    EXPECT_EQ(play.line(1), (Cells{{1, 0}}));
    EXPECT_EQ(play.line(2), (Cells{{0, 1}}));
    EXPECT_EQ(play.colourAt({1, 1}), 0);
}

// The marker after a step judges the cell the step was drawn from as that cell stands afterwards: one cell back
// along the own line it is a neighbour and stays bright; a jump of two or more leaves it empty and out of reach,
// and the marker dims until the next move finds the finger over the new head.
TEST(NumberLinkRulesTest, TheMarkerAfterAStepJudgesTheCellTheStepWasDrawnFrom) {
    // Colour 1 along row 0 from (0,0) to (4,0); colour 2 along row 2.
    const Board board = boardOf(5, 3, "0#1#2#3#4^10#11#12#13#14");
    const Cells four = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    struct Case {
        const char* name;
        Cells drawn;  // the line drawn in this touch, the head last
        Cell to;
        uint8_t opacity;
        Cells after;
    };
    const Case cases[] = {
        {"on to an empty cell", four, {3, 1}, 100, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}},
        {"on to the partner bulb", four, {4, 0}, 100, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"one cell back", four, {2, 0}, 100, {{0, 0}, {1, 0}, {2, 0}}},
        {"two cells back", four, {1, 0}, 40, {{0, 0}, {1, 0}}},
        {"three cells back, onto the start bulb", four, {0, 0}, 40, {{0, 0}}},
        {"one cell back onto the start bulb", {{0, 0}, {1, 0}}, {0, 0}, 40, {{0, 0}}},
        {"onto a bulb of another colour", {{0, 0}, {0, 1}}, {0, 2}, 40, {{0, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play(board);
        play.begin(c.drawn.front());
        for (size_t i = 1; i < c.drawn.size(); ++i) play.to(c.drawn[i]);
        ASSERT_EQ(play.line(1), c.drawn);
        const std::optional<uint8_t> opacity = play.game->drawTowards(play.t(c.to));
        ASSERT_TRUE(opacity.has_value());
        EXPECT_EQ(int(*opacity), int(c.opacity));
        EXPECT_EQ(play.line(1), c.after);
        play.end();
    }
}

// A step onto a locked cell is refused before anything is judged: the marker keeps what it had.
TEST(NumberLinkRulesTest, AStepOntoALockedCellLeavesTheMarkerAsItWas) {
    Play play(boardOf(3, 3, "0#1#2^3#4#5^6#7#8"));
    play.game->drawHint(2);
    play.begin({0, 0});
    ASSERT_EQ(play.game->drawTowards(play.t({1, 0})), std::optional<uint8_t>(100));
    EXPECT_EQ(play.game->drawTowards(play.t({1, 1})), std::nullopt);
    EXPECT_EQ(play.line(1), (Cells{{0, 0}, {1, 0}}));
    play.end();
}

TEST(NumberLinkRulesTest, ACompleteLineIsNotPushedIntoItsConeButLeavesItsBulbForATargetOutsideIt) {
    // Colour 1 from (0,2) up to (2,2): its last step points up the columns, its cone widens beyond (2,2).
    const Board board = boardOf(5, 5, "10#11#12^20#24");
    struct Case {
        const char* name;
        Cell target;
        bool routed;
    };
    const Case cases[] = {
        {"next cell in the cone", {3, 2}, false},
        {"a cone edge one out", {3, 1}, false},
        {"two out, two rows aside", {4, 0}, false},
        {"outside, beside the line", {2, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play(board);
        play.stroke({{0, 2}, {1, 2}, {2, 2}});
        play.begin({1, 2});  // held at the cell before the end bulb: the line shrinks to it
        play.to({2, 2});     // and steps onto the bulb again: complete, the head on the bulb
        ASSERT_TRUE(play.game->complete(*play.game->lineOf(1)));
        ASSERT_EQ(play.game->head(), play.t({2, 2}));
        play.to(c.target);
        const Cells line = play.line(1);
        if (c.routed) {
            EXPECT_EQ(line.back(), c.target);
            EXPECT_EQ(line[1], (Cell{1, 2}));
            EXPECT_EQ(std::count(line.begin(), line.end(), Cell{2, 2}), 0);  // the end bulb left the line
            EXPECT_EQ(play.colourAt({2, 2}), 1);
        } else {
            EXPECT_EQ(line, (Cells{{0, 2}, {1, 2}, {2, 2}}));
        }
        play.end();
    }
}

TEST(NumberLinkRulesTest, AWalledOffTargetIsRememberedForTheStageWhileSingleStepsStillReachIt) {
    // Colour 2 walls the corner (0,0) in; colour 1 starts at (3,3).
    Play play(boardOf(4, 4, "15#12^2#1#5#4#8"));
    play.stroke({{2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}});
    play.begin({3, 3});
    play.to({0, 0});
    EXPECT_EQ(play.line(1), (Cells{{3, 3}}));
    EXPECT_EQ(play.game->failedRoutes(), (Cells{{0, 0}}));
    play.end();

    play.stroke({{2, 0}});  // the wall comes down
    EXPECT_EQ(play.colourAt({1, 0}), 0);
    play.begin({3, 3});
    play.to({0, 0});
    EXPECT_EQ(play.line(1), (Cells{{3, 3}}));  // a path is open, but the target failed once
    for (Cell c : Cells{{2, 3}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}}) play.to(c);
    EXPECT_EQ(play.line(1).back(), (Cell{0, 0}));
    play.end();
}

TEST(NumberLinkRulesTest, AFarDragToThePartnerRoutesAroundOtherLinesNeverAcross) {
    // Colour 2 runs down column 1 from its bulb at (1,2); colour 1 must go round by row 3.
    Play play(boardOf(4, 4, "0#2^9#15"));
    play.stroke({{1, 2}, {1, 1}, {1, 0}});
    play.begin({0, 0});
    play.to({2, 0});
    EXPECT_EQ(play.line(2), (Cells{{1, 2}, {1, 1}, {1, 0}}));
    const Cells one = play.line(1);
    EXPECT_TRUE(play.game->complete(*play.game->lineOf(1)));
    EXPECT_EQ(one.back(), (Cell{2, 0}));
    for (Cell c : Cells{{1, 0}, {1, 1}, {1, 2}}) EXPECT_EQ(std::count(one.begin(), one.end(), c), 0);
    play.end();
}

TEST(NumberLinkRulesTest, OutsideATouchAFarStepToABulbFindsNoRoute) {
    Play play(boardOf(4, 4, "0#2^9#15"));
    play.game->restartFromBulb(play.t({0, 0}));
    play.game->step(play.t({0, 0}), play.t({2, 0}), false, true);  // as a hint or an undo would
    EXPECT_EQ(play.line(1), (Cells{{0, 0}}));
    EXPECT_EQ(play.game->failedRoutes(), (Cells{{2, 0}}));
}

TEST(NumberLinkRulesTest, ReleasingNextToThePartnerJoinsIt) {
    Play play(boardOf(3, 2, "0#1#2^3#4#5"));
    play.stroke({{0, 0}, {1, 0}});
    EXPECT_EQ(play.line(1), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(play.game->lineOf(1)->complete);
    EXPECT_EQ(play.game->tiles()[static_cast<size_t>(play.t({1, 0}))].order, 2);
}

TEST(NumberLinkRulesTest, TheJudgementTellsAnOpenBoardAFullOneWithEmptyCellsAndASolvedOne) {
    Play play(boardOf(3, 3, "0#1#2^3#4#5^6#7#8"));
    EXPECT_EQ(play.game->judge(), Judgement::Open);
    play.stroke({{0, 0}, {1, 0}, {2, 0}});
    play.stroke({{0, 1}, {1, 1}, {2, 1}});
    play.stroke({{0, 2}, {1, 2}, {2, 2}});
    EXPECT_TRUE(play.game->solved());
    // The same pairs joined by a detour leave nothing open; joined straight past an empty cell, one is empty.
    Play gap(boardOf(3, 2, "0#1^3#4"));
    gap.stroke({{0, 0}, {1, 0}});
    gap.stroke({{0, 1}, {1, 1}});
    EXPECT_EQ(gap.game->judge(), Judgement::NotAllFilled);
    EXPECT_EQ(gap.game->emptyTiles(), (std::vector<int>{2, 5}));
}

TEST(NumberLinkRulesTest, EndCapsAndCornersFollowTheLine) {
    Play play(boardOf(3, 3, "0#1#2#5#8^3#4^6#7"));
    play.begin({0, 0});
    for (Cell c : Cells{{1, 0}, {2, 0}, {2, 1}}) play.to(c);
    const auto deco = play.game->decorations();
    const auto at = [&](Cell c) { return deco[static_cast<size_t>(play.t(c))]; };
    EXPECT_EQ(at({1, 0}).cornerColour, 0);  // straight through
    EXPECT_EQ(at({2, 0}).cornerColour, 1);  // the one turn
    EXPECT_EQ(at({2, 1}).capColour, 1);     // the open end
    EXPECT_EQ(at({2, 1}).capRotation, 0);   // its last step went to the next row: to the right
    play.to({2, 2});
    const auto done = play.game->decorations();
    EXPECT_EQ(done[static_cast<size_t>(play.t({2, 2}))].capColour, 0);  // a bulb ends a complete line: no cap
    EXPECT_EQ(done[static_cast<size_t>(play.t({2, 1}))].capColour, 0);
    play.end();
}

TEST(NumberLinkRulesTest, UndoHasOneLevelAndCommitsOnlyWhatChanged) {
    Play play(boardOf(3, 3, "0#1#2^3#4#5^6#7#8"));
    EXPECT_TRUE(play.stroke({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(play.game->undo());  // what it gives back is the empty board
    EXPECT_TRUE(play.line(1).empty());
    play.game->undo();
    EXPECT_TRUE(play.line(1).empty());  // a second undo, the same state

    struct Case {
        const char* name;
        std::vector<Cells> touches;  // after line 1 drawn in full and line 2 begun
        bool commits;                // the last touch makes a new undo copy
    };
    const Case cases[] = {
        {"a tap on a bulb of a line of two or more cells", {{{0, 0}}}, true},
        {"a second tap on it", {{{0, 0}}, {{0, 0}}}, false},
        {"a touch on a line's open end that changed nothing", {{{1, 1}}}, false},
        {"a tap on a bare bulb", {{{0, 2}}}, false},
        {"a move that shortened a line", {{{1, 0}, {0, 0}}}, true},
    };
    const auto undoCopies = [](const Game& game) {
        std::vector<std::vector<int>> out;
        for (const auto& line : game.lines()) out.push_back(line.undo);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play p(boardOf(3, 3, "0#1#2^3#4#5^6#7#8"));
        p.stroke({{0, 0}, {1, 0}, {2, 0}});
        p.stroke({{0, 1}, {1, 1}});
        for (size_t i = 0; i + 1 < c.touches.size(); ++i) p.stroke(c.touches[i]);
        const auto before = undoCopies(*p.game);
        p.stroke(c.touches.back());
        EXPECT_EQ(undoCopies(*p.game) != before, c.commits);
    }
}

TEST(NumberLinkRulesTest, UndoRestoresTheBoardBeforeTheLastChangeAndTheButtonFollows) {
    Play play(boardOf(3, 3, "0#1#2^3#4#5^6#7#8"));
    EXPECT_FALSE(play.game->undoAvailable());
    EXPECT_TRUE(play.stroke({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(play.stroke({{0, 1}, {1, 1}}));
    EXPECT_TRUE(play.game->undoAvailable());
    EXPECT_FALSE(play.game->undo());  // line 2 was not complete
    EXPECT_EQ(play.line(1), (Cells{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(play.line(2).empty());
    EXPECT_FALSE(play.game->undoAvailable());  // the board is its undo copy: the button goes off
    // A tap that restarts a complete line is undone with its line given back.
    EXPECT_TRUE(play.stroke({{2, 0}}));
    EXPECT_EQ(play.line(1), (Cells{{2, 0}}));
    EXPECT_TRUE(play.game->undo());
    EXPECT_EQ(play.line(1), (Cells{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(NumberLinkRulesTest, HintsFallBackFromTierToTierAndLockWhatTheyDraw) {
    const Board rows = boardOf(3, 3, "0#1#2^3#4#5^6#7#8");
    const auto first = [](int) { return 0; };
    {
        SCOPED_TRACE("a fresh board: any colour, the pick chooses");
        Play play(rows);
        EXPECT_EQ(play.game->hintCandidates(1), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(play.game->hintColour(1, [](int count) { return count - 1; }), 3);
    }
    {
        SCOPED_TRACE("the unstarted colour's way blocked: a started, unfinished one");
        Play play(rows);
        play.stroke({{0, 0}, {1, 0}, {1, 1}});  // colour 1 into colour 2's row
        play.stroke({{0, 2}});                  // colour 3 holds its bulb alone
        EXPECT_TRUE(play.game->hintCandidates(1).empty());
        EXPECT_EQ(play.game->hintCandidates(2), (std::vector<int>{1, 3}));
        EXPECT_EQ(play.game->hintColour(1, first), 1);
    }
    {
        SCOPED_TRACE("every line finished: one that leaves its solved line");
        Play play(boardOf(4, 2, "0#4^3#7"));
        play.stroke({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        play.stroke({{3, 0}, {3, 1}});
        EXPECT_EQ(play.game->judge(), Judgement::NotAllFilled);
        EXPECT_TRUE(play.game->hintCandidates(1).empty());
        EXPECT_TRUE(play.game->hintCandidates(2).empty());
        EXPECT_EQ(play.game->hintCandidates(3), (std::vector<int>{1}));
        EXPECT_EQ(play.game->hintColour(1, first), 1);
        Play straight(boardOf(4, 2, "0#4^3#7"));
        straight.stroke({{0, 0}, {0, 1}});
        straight.stroke({{3, 0}, {3, 1}});
        EXPECT_EQ(straight.game->hintColour(1, first), 0);  // nothing left to hint
    }
    {
        SCOPED_TRACE("a hinted line cuts its way and is locked");
        Play play(rows);
        play.stroke({{0, 0}, {1, 0}, {1, 1}});
        const std::vector<int> hinted = play.game->drawHint(2);
        EXPECT_EQ(hinted.size(), 3u);
        EXPECT_EQ(play.line(2), (Cells{{0, 1}, {1, 1}, {2, 1}}));
        EXPECT_EQ(play.line(1), (Cells{{0, 0}, {1, 0}}));
        EXPECT_EQ(play.game->lockedColours(), (std::vector<int>{2}));
        play.stroke({{0, 1}});  // touching a hinted bulb changes nothing
        EXPECT_EQ(play.line(2), (Cells{{0, 1}, {1, 1}, {2, 1}}));
        play.stroke({{0, 0}, {1, 0}, {1, 1}});  // nor does drawing into it
        EXPECT_EQ(play.line(2), (Cells{{0, 1}, {1, 1}, {2, 1}}));
        EXPECT_EQ(play.colourAt({1, 1}), 2);
        play.game->undo();  // undo leaves a hinted line alone
        EXPECT_EQ(play.line(2), (Cells{{0, 1}, {1, 1}, {2, 1}}));
        Play only(rows);
        only.game->drawHint(1);
        EXPECT_FALSE(only.game->undoAvailable());  // a hinted line is nothing to undo
    }
}

}  // namespace
