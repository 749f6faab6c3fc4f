// AllLight rules: the level a visit builds, the map text, wiring by touch, lighting, labels and the win test,
// hints and undo, the teaching levels' limits, and the board's fit and clear move.
#include "puzzles/all_light/all_light_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace al = lumareef::all_light;
using lumareef::Cell;
using lumareef::PlanePoint;

// Small boards are written as map text, parsed into a Game, driven by begin, move and release
// calls, and judged by their wires, looks, undo ids and clear flag. Cells are (column, row) from 0
// to 8, 144 board units apart on the board and 96 in the map text, and y grows with the row. On
// the taught wiring levels a release leaves the judging to Tutorial_Check_End_Action, and levels 1
// and 2 need Tutorial_1Stage_PageEnd before they take touches. A cleared game ignores touches, so
// several boards carry an extra bulb that keeps them unsolved.
constexpr int kAnyClears = 60;  // past the teaching levels

// The fields stand in the order of a cell record. Type 1 is a battery, 2 a bulb and 4 a question
// bulb; number is how many lines the bulb needs, where a double wire counts as two.
struct Put {
    int column, row, type, number;
};

// A map file's text: cell records, then line records in the file's units.
std::string mapText(const std::vector<Put>& cells, const std::vector<al::Line>& lines) {
    std::string text;
    // The comma ends a record and the parser drops one without it, so it must stay; the line break
    // after it is read as part of the next number and does no harm.
    for (const Put& p : cells)
        text += std::to_string(p.column) + "#" + std::to_string(p.row) + "#" + std::to_string(p.type) + "#" +
                std::to_string(p.number) + "#,\n";
    // File coordinates are cell times 96, so a single line from (1, 2) to (3, 2) becomes
    // "100#96#192#288#192#,". Kind 100 is a single line and 102 a double.
    for (const al::Line& l : lines)
        text += std::to_string(l.kind) + "#" + std::to_string(l.start.column * 96) + "#" +
                std::to_string(l.start.row * 96) + "#" + std::to_string(l.end.column * 96) + "#" +
                std::to_string(l.end.row * 96) + "#,";
    return text;
}

// The defaults, level 20 at 60 clears, lie outside the teaching, so wiring is free and a release
// is judged at once. The lines are the stored solution that hints work from; winning does not need
// them, since a board is judged by its lit bulbs, and many tests leave them out.
al::Game gameOf(const std::vector<Put>& cells, const std::vector<al::Line>& lines = {}, int level = 20,
                int clears = kAnyClears) {
    return al::Game(al::parseMap(mapText(cells, lines)), level, clears);
}

PlanePoint centre(Cell c) { return al::centreOf(c); }

// A drag from a cell's centre by (dx, dy) board units.
al::Step drag(al::Game& game, Cell from, float dx, float dy) {
    const PlanePoint at = centre(from);
    // The order matters: begin picks the start cell, move looks for the end cell once the finger
    // is far enough away, and only the release lays the wire. The returned step is that of the
    // release.
    game.Check_Click_Map_Begin(at);
    game.Check_Click_Map_Move({at.x + dx, at.y + dy});
    return game.Check_Click_Map(1.f);
}

// A drag from one end of a straight line towards the other.
al::Step dragAlong(al::Game& game, Cell from, Cell to) {
    // 30 units is past the 20 that still count as no drag. The target only chooses the direction:
    // the wire goes to the nearest occupied cell that way, so a cell lying between the two would
    // catch it instead.
    const float dx = to.column > from.column ? 30.f : to.column < from.column ? -30.f : 0.f;
    const float dy = to.row > from.row ? 30.f : to.row < from.row ? -30.f : 0.f;
    return drag(game, from, dx, dy);
}

// With no move between begin and release no end cell is found, so the release is handled as a tap.
// The board scale matters only for how far beside a wire a tap still reaches it.
al::Step tap(al::Game& game, PlanePoint at, float boardScale = 1.f) {
    game.Check_Click_Map_Begin(at);
    return game.Check_Click_Map(boardScale);
}

// Matches the ends in either order, because a wire keeps the direction in which it was dragged. 0
// means that no wire joins the cells, which no real line kind can be mistaken for.
int kindBetween(const al::Game& game, Cell a, Cell b) {
    for (const al::Wire& w : game.wires())
        if ((w.start == a && w.end == b) || (w.start == b && w.end == a)) return w.kind;
    return 0;
}

// --- the level and its file ---

TEST(AllLightRulesTest, EachLevelReadsFileLevelModFiftyOfFolderLevelOverFiftyPlusOne) {
    struct Case {
        int level;
        al::MapFile map;
        const char* stem;
    };
    // Level 75 gives file 75 % 50 = 25 in folder 75 / 50 + 1 = 2. A negative level is read as
    // level 0, since a plain remainder of -3 would name a file that cannot exist.
    const Case cases[] = {
        {0, {1, 0}, "data/map/1/0"},    {7, {1, 7}, "data/map/1/7"},     {49, {1, 49}, "data/map/1/49"},
        {50, {2, 0}, "data/map/2/0"},   {75, {2, 25}, "data/map/2/25"},  {149, {3, 49}, "data/map/3/49"},
        {-3, {1, 0}, "data/map/1/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(al::mapFileOf(c.level), c.map);
        EXPECT_EQ(al::mapStemOf(c.level), c.stem);
    }
}

TEST(AllLightRulesTest, TheVisitPicksTheLevelByHowThePuzzleWasEntered) {
    struct Case {
        const char* what;
        al::Entry entry;
        bool wrapped;
        std::optional<int> level;
        const char* stem;
    };
    // The entry's first number chooses the source: 0 takes the clear count, 2 the trial count, 3
    // the daily mission. A count is raised by one and then wrapped at 50, so 48 gives 49 and 49
    // gives 0. A fixed daily stage is used as it is. At INT_MAX the sum has to be made in a wider
    // type, as int would overflow; 2147483648 % 50 is 48.
    const Case cases[] = {
        {"clear count 0", {0, 0, 0, false, false, 0}, true, 1, "data/map/1/1"},
        {"clear count 48", {0, 48, 0, false, false, 0}, true, 49, "data/map/1/49"},
        {"clear count 49 wraps to 0", {0, 49, 0, false, false, 0}, true, 0, "data/map/1/0"},
        {"clear count 50 is level 1 again", {0, 50, 0, false, false, 0}, true, 1, "data/map/1/1"},
        {"trial count 49", {2, 3, 49, false, false, 0}, true, 0, "data/map/1/0"},
        {"daily fixed 75 is not wrapped", {3, 10, 0, true, true, 75}, true, 75, "data/map/2/25"},
        {"daily without a fixed stage", {3, 49, 0, true, false, 75}, true, 0, "data/map/1/0"},
        {"no mission keeps the board", {3, 10, 0, false, true, 75}, true, std::nullopt, ""},
        {"the first entry's count is not wrapped", {0, 49, 0, false, false, 0}, false, 50, "data/map/2/0"},
        {"a count at the limit", {0, INT_MAX, 0, false, false, 0}, true, int((INT_MAX + 1LL) % 50), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<int> level = al::levelOf(c.entry, c.wrapped);
        EXPECT_EQ(level, c.level);
        // An empty stem in the table means that the path is not checked, as for the row without a
        // level and the row at the limit.
        if (level && *c.stem != '\0') {
            EXPECT_EQ(al::mapStemOf(*level), c.stem);
        }
    }
}

// --- the map text ---

TEST(AllLightRulesTest, MapRecordsMakeCellsAndSolutionLines) {
    struct Case {
        const char* text;
        Cell at;
        int type, number;
        std::vector<al::Line> lines;
        size_t faults;
    };
    // Each row gives one record, the cell to look at and the number of fault lines expected. Line
    // coordinates are divided by 96, so 288 is column 3, while 864 would be column 9, one past the
    // last, and 97 does not divide evenly. Numbers too large for int are held at its limits and
    // count as no fault.
    const Case cases[] = {
        {"1#2#2#3#,", {1, 2}, al::kBulb, 3, {}, 0},
        {"1#2#3#3#,", {1, 2}, al::kBulb, 3, {}, 0},
        {"4#4#5#2#,", {4, 4}, al::kQuestion, 2, {}, 0},
        {"2#0#1#0#,", {2, 0}, al::kBattery, 0, {}, 0},
        {" 1#\r\n 2#2#3#,\n", {1, 2}, al::kBulb, 3, {}, 0},        // line breaks belong to the numbers
        {"3#3#6#2#,", {3, 3}, 6, 2, {}, 1},                        // kept, never drawn
        {"1#2#2#3#7#8#,", {1, 2}, al::kBulb, 3, {}, 1},            // a sixth number
        {"1#2#2#99999999999#,", {1, 2}, al::kBulb, INT_MAX, {}, 0},  // held at the limit
        {"1#2#2#-99999999999#,", {1, 2}, al::kBulb, INT_MIN, {}, 0},
        {"100#96#192#288#192#,", {1, 2}, al::kEmpty, 0, {{100, {1, 2}, {3, 2}}}, 0},
        {"102#96#0#96#192#,", {1, 0}, al::kEmpty, 0, {{102, {1, 0}, {1, 2}}}, 0},
        {"100#97#192#288#192#,", {1, 2}, al::kEmpty, 0, {}, 1},     // 97 is no cell centre
        {"100#96#192#864#192#,", {1, 2}, al::kEmpty, 0, {}, 1},     // column 9
        {"1#2#2#3#", {1, 2}, al::kEmpty, 0, {}, 1},                 // no comma: the record is lost
        {"9#2#2#3#,", {1, 2}, al::kEmpty, 0, {}, 1},                // square off the board
        {"-1#2#2#3#,", {1, 2}, al::kEmpty, 0, {}, 1},
        {"1#2#0#3#,", {1, 2}, al::kEmpty, 0, {}, 0},                // the writer's empty cell
        {"1#2#x#3#,", {1, 2}, al::kEmpty, 0, {}, 0},                // an unreadable type reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const al::Map map = al::parseMap(c.text);
        // For the line records this cell is one that the line touches or that its numbers could be
        // mistaken for; it must stay empty, which shows that a line puts nothing on the board by
        // itself.
        EXPECT_EQ(map.cells[size_t(al::indexOf(c.at))].type, c.type);
        EXPECT_EQ(map.cells[size_t(al::indexOf(c.at))].number, c.number);
        EXPECT_EQ(map.solution, c.lines);
        EXPECT_EQ(map.faults.size(), c.faults);
        for (const std::string& fault : map.faults) {
            // rfind with position 0 can match only at the very start, so this is a prefix test;
            // the next check does the same for the closing marks.
            EXPECT_EQ(fault.rfind("### ", 0), 0u) << fault;
            EXPECT_EQ(fault.substr(fault.size() - 4), " ###") << fault;
        }
    }
}

TEST(AllLightRulesTest, AZeroByteEndsTheText) {
    // The length is given because a string built from the bare literal would stop at the zero
    // byte: 9 characters, the zero, 9 more make 19. The literal is split after the zero since
    // "\04" would be read as one octal escape.
    const std::string text("1#2#2#3#,\0" "4#4#1#0#,", 19);
    const al::Map map = al::parseMap(text);
    EXPECT_EQ(map.cells[size_t(al::indexOf({1, 2}))].type, al::kBulb);
    EXPECT_EQ(map.cells[size_t(al::indexOf({4, 4}))].type, al::kEmpty);
    EXPECT_EQ(map.bulbCount, 1);
}

TEST(AllLightRulesTest, AMissingMapIsAnEmptyBoardThatCannotBeCleared) {
    const al::Map map = al::missingMap("data/map/1/9.map");
    ASSERT_EQ(map.faults.size(), 1u);
    EXPECT_NE(map.faults[0].find("data/map/1/9.map"), std::string::npos);
    // With no bulb on the board the win test must fail, or an unreadable map would count as won on
    // sight. The hint returns its default result, so nothing is charged either, and a drag from an
    // empty cell lays nothing.
    al::Game game(map, 9, 8);
    EXPECT_FALSE(game.solved());
    EXPECT_EQ(game.Make_Hint_Line(true), al::HintResult{});
    drag(game, {0, 0}, 30.f, 0.f);
    EXPECT_TRUE(game.wires().empty());
}

TEST(AllLightRulesTest, TypeSixCellsAreNeitherTouchedNorLabelledNorEnds) {
    al::Game game = gameOf({{0, 0, 1, 0}, {1, 0, 6, 2}, {2, 0, 2, 1}});
    EXPECT_FALSE(game.look({1, 0}).shown);
    EXPECT_FALSE(game.look({1, 0}).hasLabel);
    // The search to the right passes the type 6 cell at (1, 0) and stops at the bulb behind it, so
    // such a cell does not block a wire.
    EXPECT_EQ(game.Find_MapInfo_at_Direction({0, 0}, al::kRight), (Cell{2, 0}));
    EXPECT_EQ(game.bulbCount(), 1);
}

// --- wiring by touch ---

TEST(AllLightRulesTest, DragsLayWiresToTheNearestOccupiedCell) {
    struct Case {
        const char* what;
        Cell from;
        float dx, dy;
        Cell wiredTo;  // (-1, -1): no wire
    };
    // Row 2 holds columns 1, 4 and 8, and column 1 holds rows 0, 2 and 6, so each direction from
    // (1, 2) has at most one nearest neighbour, and (8, 2) has two cells to its left.
    const std::vector<Put> cells{{1, 2, 1, 0}, {4, 2, 2, 2}, {1, 6, 2, 1}, {1, 0, 2, 1}, {8, 2, 2, 1}};
    // The limit is strict: 21 units lay a wire and 20 do not. The length of the drag plays no
    // other part, so 21 units reach three columns away. When both axes are equal the column wins,
    // so (30, 30) goes up to (1, 6) and not right to (4, 2).
    const Case cases[] = {
        {"21 right over the empty cells", {1, 2}, 21.f, 0.f, {4, 2}},
        {"20 right is no drag", {1, 2}, 20.f, 0.f, {-1, -1}},
        {"up the column", {1, 2}, 0.f, 40.f, {1, 6}},
        {"down the column", {1, 2}, 3.f, -40.f, {1, 0}},
        {"equal axes count as a column", {1, 2}, 30.f, 30.f, {1, 6}},
        {"the end search stops at the first cell", {8, 2}, -100.f, 0.f, {4, 2}},
        {"right from column 8 finds nothing", {8, 2}, 50.f, 0.f, {-1, -1}},
        {"left from column 1 finds nothing", {1, 2}, -50.f, 0.f, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        al::Game game = gameOf(cells);
        const al::Step step = drag(game, c.from, c.dx, c.dy);
        if (c.wiredTo.column < 0) {
            EXPECT_TRUE(game.wires().empty());
            EXPECT_FALSE(step.changed);
            continue;
        }
        ASSERT_EQ(game.wires().size(), 1u);
        EXPECT_EQ(game.wires()[0].start, c.from);
        EXPECT_EQ(game.wires()[0].end, c.wiredTo);
        EXPECT_EQ(game.wires()[0].kind, al::kSingle);
        // The undo list holds the id of the wire, one entry for each line laid, and its button
        // shows as soon as there is one.
        EXPECT_EQ(game.undoIds(), std::vector<int>{game.wires()[0].id});
        EXPECT_TRUE(game.undoButton());
        // The release must forget both ends and the empty-cell start, otherwise the next touch
        // would go on from this one.
        EXPECT_FALSE(game.getSelectBeginInfo() || game.getSelectEndInfo() || game.getMissSelectBeginInfo());
    }
}

TEST(AllLightRulesTest, ADragThatFoundAnEndAndCameBackStillLaysAWire) {
    al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 1}});
    game.Check_Click_Map_Begin(centre({1, 2}));
    game.Check_Click_Map_Move({centre({1, 2}).x + 40.f, centre({1, 2}).y});
    // Coming back to 5 units, below the drag limit, does not drop the end cell that the move to 40
    // units had found, so the release still counts as a drag.
    game.Check_Click_Map_Move({centre({1, 2}).x + 5.f, centre({1, 2}).y});
    game.Check_Click_Map(1.f);
    EXPECT_EQ(kindBetween(game, {1, 2}, {3, 2}), al::kSingle);
}

TEST(AllLightRulesTest, DraggingTheSamePairMakesDoubleThenRemovesWithUndoEntries) {
    // The bulb asks for 3 so that neither the single nor the double clears the board; with a
    // number of 2 the third drag would come after the clear and do nothing.
    al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 3}});
    const int kinds[] = {al::kSingle, al::kDouble, 0};
    // Each line laid adds an entry, and removing the wire takes out all of its entries instead of
    // adding one, so undo cannot bring back a removed wire or point at an id that is gone.
    const size_t entries[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        drag(game, i == 1 ? Cell{3, 2} : Cell{1, 2}, i == 1 ? -30.f : 30.f, 0.f);  // either end
        EXPECT_EQ(kindBetween(game, {1, 2}, {3, 2}), kinds[i]);
        EXPECT_EQ(game.undoIds().size(), entries[i]);
    }
}

TEST(AllLightRulesTest, ANewWireMayNotCrossAPlacedOneButMayShareAnEnd) {
    // Battery (2,0) up to bulb (2,4); the row 2 pair (0,2)-(4,2) would cross it; (2,4)-(4,4) meets it at (2,4).
    al::Game game = gameOf({{2, 0, 1, 0}, {2, 4, 2, 2}, {0, 2, 2, 1}, {4, 2, 1, 0}, {4, 4, 2, 1}});
    drag(game, {2, 0}, 0.f, 30.f);
    ASSERT_EQ(game.wires().size(), 1u);
    // The two wires would meet at (2, 2), inside both of them. A refused wire leaves no trace: the
    // step reports no change, and neither the wires nor the undo list grow.
    const al::Step refused = drag(game, {0, 2}, 30.f, 0.f);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(game.wires().size(), 1u);
    EXPECT_EQ(game.undoIds().size(), 1u);
    drag(game, {2, 4}, 30.f, 0.f);
    EXPECT_EQ(kindBetween(game, {2, 4}, {4, 4}), al::kSingle);
    EXPECT_TRUE(al::crosses({0, 2}, {4, 2}, {2, 0}, {2, 4}));
    EXPECT_FALSE(al::crosses({2, 4}, {4, 4}, {2, 0}, {2, 4}));  // a shared end
    // A crossing has to lie strictly inside both wires. Here the row wire ends at (2, 2), on the
    // column wire, so it only touches it; in the next check both lie in row 2 and cannot cross.
    EXPECT_FALSE(al::crosses({0, 2}, {2, 2}, {2, 0}, {2, 4}));  // touching
    EXPECT_FALSE(al::crosses({0, 2}, {2, 2}, {3, 2}, {5, 2}));  // one line
}

TEST(AllLightRulesTest, TapsTakeOneLineOffAWire) {
    struct Case {
        const char* what;
        PlanePoint at;
        float boardScale;
        bool rowWire;         // which wire the taps reach
        std::vector<int> kinds;  // its kind after each of two taps; the other stays double
    };
    // Double wires (2,2)-(5,2) along a row and (0,1)-(0,5) up column 0.
    const PlanePoint offBoard{-80.f, al::wireMiddle({0, 1}, {0, 5}).y};
    // The point beside the wire is the same in two rows, and only the board scale given at the
    // release differs: at 1.5 the tap reaches the wire and at 1.3 it does not.
    const Case cases[] = {
        {"an empty cell under the row wire", centre({3, 2}), 1.f, true, {al::kSingle, 0}},
        {"an empty cell under the column wire", centre({0, 3}), 1.f, false, {al::kSingle, 0}},
        {"beside the column wire's middle", offBoard, 1.5f, false, {al::kSingle, 0}},
        {"as far at a smaller board", offBoard, 1.3f, false, {al::kDouble, al::kDouble}},
        {"an empty cell with no wire over it", centre({7, 7}), 1.f, true, {al::kDouble, al::kDouble}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        al::Game game = gameOf({{2, 2, 1, 0}, {5, 2, 2, 3}, {0, 1, 1, 0}, {0, 5, 2, 3}});  // never solved
        // Two drags on each pair make both wires double, which leaves four undo entries. The bulbs
        // ask for 3 and get 2, so the game keeps taking touches.
        for (int i = 0; i < 2; ++i) {
            dragAlong(game, {2, 2}, {5, 2});
            dragAlong(game, {0, 1}, {0, 5});
        }
        const std::pair<Cell, Cell> row{{2, 2}, {5, 2}}, column{{0, 1}, {0, 5}};
        const std::pair<Cell, Cell> reached = c.rowWire ? row : column;
        const std::pair<Cell, Cell> other = c.rowWire ? column : row;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            tap(game, c.at, c.boardScale);
            EXPECT_EQ(kindBetween(game, reached.first, reached.second), c.kinds[i]) << i;
            EXPECT_EQ(kindBetween(game, other.first, other.second), al::kDouble);
        }
        // Two taps that hit remove the reached wire together with its two entries, and the two of
        // the other wire remain. Taps that miss leave all four.
        EXPECT_EQ(game.undoIds().size(), c.kinds.back() == 0 ? 2u : 4u);
    }
}

TEST(AllLightRulesTest, AfterTheClearTouchesDoNothing) {
    al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 1}, {1, 5, 2, 1}});
    EXPECT_TRUE(drag(game, {1, 2}, 30.f, 0.f).changed);
    EXPECT_FALSE(game.getbClear());
    // The first wire lit only (3, 2); this one reaches (1, 5), the last dark bulb, and clears the
    // board at the release.
    drag(game, {1, 2}, 0.f, 30.f);
    EXPECT_TRUE(game.getbClear());
    const std::vector<al::Wire> before = game.wires();
    drag(game, {1, 2}, 0.f, 30.f);
    // The tap is on the middle of a single wire and would take it off the board if the game still
    // listened. The hint below must likewise charge nothing.
    tap(game, al::wireMiddle({1, 2}, {3, 2}));
    EXPECT_EQ(game.wires().size(), before.size());
    EXPECT_EQ(game.Make_Hint_Line(true), al::HintResult{});
}

// --- lighting, labels and the win test ---

TEST(AllLightRulesTest, WiresLightBulbsAndSetLabelsFramesAndColours) {
    // The frame and the label follow the count alone: number minus lines gives the label, and the
    // frame tells too few, exact or too many. The glow and the lit type also need a path to a
    // battery.
    struct Expect {
        Cell at;
        int type;
        bool glow;
        const char* label;
        int frame;
    };
    struct Case {
        const char* what;
        std::vector<Put> cells;
        std::vector<std::pair<Cell, Cell>> drags;
        std::vector<Expect> cells_after;
        bool solved;
    };
    // A bulb of 1 with a double wire shows 1 - 2 = -1 and is over. Two exact bulbs joined only to
    // each other show the lit frame without the glow, since no battery feeds them. In the chains
    // the light passes through (3, 2) once it is exact, whichever end was wired first. A battery
    // left without a wire keeps the board unsolved even when every bulb is lit. The spare bulb at
    // (6, 6) stops the first single from clearing the board before the second drag.
    const Case cases[] = {
        {"battery to a bulb of 1", {{1, 2, 1, 0}, {3, 2, 2, 1}}, {{{1, 2}, {3, 2}}},
         {{{3, 2}, al::kBulbOn, true, "0", al::kFrameLit}}, true},
        {"the same bulb of 2 stays unlit", {{1, 2, 1, 0}, {3, 2, 2, 2}}, {{{1, 2}, {3, 2}}},
         {{{3, 2}, al::kBulb, false, "1", al::kFrameUnlit}}, false},
        {"a bulb of 1 with two wires is over", {{1, 2, 1, 0}, {3, 2, 2, 1}, {6, 6, 2, 1}},
         {{{1, 2}, {3, 2}}, {{1, 2}, {3, 2}}},
         {{{3, 2}, al::kBulb, false, "-1", al::kFrameOver}}, false},
        {"two exact bulbs off the battery stay unlit", {{1, 2, 2, 1}, {3, 2, 2, 1}, {6, 6, 1, 0}},
         {{{1, 2}, {3, 2}}},
         {{{1, 2}, al::kBulb, false, "0", al::kFrameLit}, {{3, 2}, al::kBulb, false, "0", al::kFrameLit}}, false},
        {"a chain lights from the battery and the lit bulb", {{1, 2, 1, 0}, {3, 2, 2, 2}, {5, 2, 2, 1}},
         {{{1, 2}, {3, 2}}, {{3, 2}, {5, 2}}},
         {{{3, 2}, al::kBulbOn, true, "0", al::kFrameLit}, {{5, 2}, al::kBulbOn, true, "0", al::kFrameLit}}, true},
        {"a chain laid from its far end", {{1, 2, 1, 0}, {3, 2, 2, 2}, {5, 2, 2, 1}},
         {{{5, 2}, {3, 2}}, {{3, 2}, {1, 2}}},
         {{{3, 2}, al::kBulbOn, true, "0", al::kFrameLit}, {{5, 2}, al::kBulbOn, true, "0", al::kFrameLit}}, true},
        {"a battery without a wire", {{1, 2, 1, 0}, {3, 2, 2, 1}, {6, 6, 1, 0}}, {{{1, 2}, {3, 2}}},
         {{{3, 2}, al::kBulbOn, true, "0", al::kFrameLit}}, false},
        {"a question bulb lights and keeps its ?", {{1, 2, 1, 0}, {3, 2, 4, 2}}, {{{1, 2}, {3, 2}}, {{1, 2}, {3, 2}}},
         {{{3, 2}, al::kQuestionOn, true, "?", al::kFrameLit}}, true},
        {"batteries alone are no board", {{1, 2, 1, 0}, {3, 2, 1, 0}}, {{{1, 2}, {3, 2}}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        al::Game game = gameOf(c.cells);
        for (const auto& [from, to] : c.drags) dragAlong(game, from, to);
        for (const Expect& e : c.cells_after) {
            SCOPED_TRACE(e.at.column * 10 + e.at.row);
            EXPECT_EQ(game.cell(e.at).type, e.type);
            EXPECT_EQ(game.look(e.at).glow, e.glow);
            EXPECT_EQ(game.look(e.at).label, e.label);
            EXPECT_EQ(game.look(e.at).frame, e.frame);
        }
        EXPECT_EQ(game.solved(), c.solved);
        // solved() judges the board as it stands, while the clear flag was set by a release on the
        // way; both have to agree.
        EXPECT_EQ(game.getbClear(), c.solved);
    }
}

TEST(AllLightRulesTest, AnUnlabelledBulbOverItsNumberTurnsRed) {
    // A bulb of number 0 carries no label, so the lighting's colour stays.
    al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 0}});
    drag(game, {1, 2}, 30.f, 0.f);
    EXPECT_FALSE(game.look({3, 2}).hasLabel);
    EXPECT_EQ(game.look({3, 2}).colour, al::kOverRed);
    // One line on a bulb of 0 is one too many, but without a label the bulb does not get the over
    // frame that a labelled one gets in the table above; only its colour tells.
    EXPECT_EQ(game.look({3, 2}).frame, al::kFrameLit);
    EXPECT_FALSE(game.look({3, 2}).glow);
}

TEST(AllLightRulesTest, LateLevelsAskForTheOverAndUnreachedTexts) {
    // Over its number: text 14; exact bulbs not reached from the battery: text 13.
    al::Game over = gameOf({{1, 2, 1, 0}, {3, 2, 2, 1}, {6, 6, 2, 1}}, {}, 8, 7);
    // This single already satisfies (3, 2), and the bulb at (6, 6) keeps the board open so that
    // the next drag can make it a double and push the bulb over its number.
    dragAlong(over, {1, 2}, {3, 2});
    const al::Step twice = dragAlong(over, {1, 2}, {3, 2});
    EXPECT_NE(std::find(twice.panelTexts.begin(), twice.panelTexts.end(), 14), twice.panelTexts.end());
    al::Game apart = gameOf({{1, 2, 2, 1}, {3, 2, 2, 1}, {6, 6, 1, 0}, {6, 4, 2, 1}}, {}, 8, 7);
    dragAlong(apart, {6, 6}, {6, 4});
    // Now all three bulbs have their exact count, but (1, 2) and (3, 2) are wired only to each
    // other, so the board is not won and the player is told why.
    const al::Step step = dragAlong(apart, {1, 2}, {3, 2});
    EXPECT_NE(std::find(step.panelTexts.begin(), step.panelTexts.end(), 13), step.panelTexts.end());
    EXPECT_EQ(step.panelTexts.front(), 0);  // past seven clears every touch end hides the text
}

// --- hints and undo ---

TEST(AllLightRulesTest, HintsWorkTowardsTheStoredSolution) {
    // Battery (1,2); bulb (3,2) of 3 wanting a double to the battery and a single to (3,5).
    const std::vector<Put> cells{{1, 2, 1, 0}, {3, 2, 2, 3}, {3, 5, 2, 1}, {5, 2, 2, 1}};
    const std::vector<al::Line> solution{{102, {1, 2}, {3, 2}}, {100, {3, 2}, {3, 5}}};
    struct Case {
        const char* what;
        std::vector<std::pair<Cell, Cell>> drags;
        bool canPay;
        al::HintResult result;
        std::vector<std::pair<std::pair<Cell, Cell>, int>> kinds;
        size_t undoEntries;
    };
    // The hint takes the first stored line that the board does not match and lays it in full, a
    // double in one go. When all lines are there it removes a wire that does not belong and
    // returns index -1, still paid for. Lines laid by a hint get no undo entry: correcting the
    // single drops its one entry, and removing the wrong wire leaves the double's two and the
    // single's one, which makes 3.
    const Case cases[] = {
        {"an empty board gets the first line", {}, true, {0, true, false}, {{{{1, 2}, {3, 2}}, al::kDouble}}, 0},
        {"a single where a double goes is corrected", {{{3, 2}, {1, 2}}}, true, {0, true, false},
         {{{{1, 2}, {3, 2}}, al::kDouble}}, 0},
        {"a missing line is laid", {{{1, 2}, {3, 2}}, {{1, 2}, {3, 2}}}, true, {1, true, false},
         {{{{3, 2}, {3, 5}}, al::kSingle}}, 2},
        {"a wrong wire is removed and paid for",
         {{{1, 2}, {3, 2}}, {{1, 2}, {3, 2}}, {{3, 2}, {3, 5}}, {{3, 2}, {5, 2}}},
         true, {-1, true, false}, {{{{3, 2}, {5, 2}}, 0}}, 3},
        {"too few coins change nothing", {{{3, 2}, {1, 2}}}, false, {-1, false, false},
         {{{{1, 2}, {3, 2}}, al::kSingle}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        al::Game game = gameOf(cells, solution);
        for (const auto& [from, to] : c.drags) dragAlong(game, from, to);
        EXPECT_EQ(game.Make_Hint_Line(c.canPay), c.result);
        for (const auto& [ends, kind] : c.kinds) EXPECT_EQ(kindBetween(game, ends.first, ends.second), kind);
        EXPECT_EQ(game.undoIds().size(), c.undoEntries);
        EXPECT_EQ(game.getbClear(), c.result.cleared);
    }
}

TEST(AllLightRulesTest, AHintOnAMatchingBoardChargesNothingAndShownLinesProtectTheirWires) {
    al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 2}, {5, 2, 2, 1}},
                           {{100, {1, 2}, {3, 2}}, {100, {3, 2}, {5, 2}}});
    dragAlong(game, {1, 2}, {3, 2});
    EXPECT_EQ(game.Make_Hint_Line(true), (al::HintResult{1, true, true}));  // completes the board: the clear starts
    // The bulb asking for 9 can never be satisfied here, so the board matches its solution and
    // still is not cleared; otherwise the empty result could come from the clear instead of the
    // match.
    al::Game kept = gameOf({{1, 2, 1, 0}, {3, 2, 2, 2}, {5, 2, 2, 1}, {3, 6, 2, 9}},
                           {{100, {1, 2}, {3, 2}}, {100, {3, 2}, {5, 2}}});
    dragAlong(kept, {1, 2}, {3, 2});
    dragAlong(kept, {3, 2}, {5, 2});
    EXPECT_EQ(kept.Make_Hint_Line(true), al::HintResult{});  // nothing to do, nothing charged
    EXPECT_EQ(kept.Make_Hint_Line(true), al::HintResult{});
    // A revealed line protects its wire from drags and taps; undo no longer reaches it.
    al::Game shown = gameOf({{1, 2, 1, 0}, {3, 2, 2, 2}, {5, 2, 2, 1}, {3, 6, 2, 9}},
                            {{102, {1, 2}, {3, 2}}, {100, {3, 2}, {5, 2}}});
    dragAlong(shown, {1, 2}, {3, 2});
    EXPECT_EQ(shown.Make_Hint_Line(true).index, 0);
    EXPECT_TRUE(shown.shown(0));
    // On an unprotected double this drag would remove the wire, and each tap or undo after it
    // would take off a line.
    dragAlong(shown, {1, 2}, {3, 2});
    tap(shown, centre({2, 2}));
    tap(shown, al::wireMiddle({1, 2}, {3, 2}));
    shown.Undo_LineInfo();
    EXPECT_EQ(kindBetween(shown, {1, 2}, {3, 2}), al::kDouble);
}

TEST(AllLightRulesTest, ARevealedLineRemovesTheWiresItCrossesBeforeTheBoardIsJudged) {
    // Batteries (0,2) and (1,1), bulbs (2,2) and (1,3) of 1. The player wires (1,1)-(1,3); the first solution
    // line (0,2)-(2,2) crosses it. Judged with the crossed wire still there, the board would clear on a wire
    // that then goes, and (1,3) would keep a lit glow and a label of 0.
    al::Game game = gameOf({{0, 2, 1, 0}, {1, 1, 1, 0}, {2, 2, 2, 1}, {1, 3, 2, 1}},
                           {{100, {0, 2}, {2, 2}}, {100, {1, 3}, {1, 4}}});
    // This lights (1, 3) from the battery below it. The stored line along row 2 will pass through
    // (1, 2), the middle of this wire.
    dragAlong(game, {1, 1}, {1, 3});
    ASSERT_TRUE(game.look({1, 3}).glow);
    const al::HintResult result = game.Make_Hint_Line(true);
    EXPECT_EQ(result, (al::HintResult{0, true, false}));
    // With the crossed wire gone (1, 3) is dark again, so the board is not won. Its label returns
    // to 1, and the wire's undo entry goes with it.
    EXPECT_FALSE(game.getbClear());
    EXPECT_EQ(kindBetween(game, {1, 1}, {1, 3}), 0);
    EXPECT_TRUE(game.undoIds().empty());
    EXPECT_FALSE(game.look({1, 3}).glow);
    EXPECT_EQ(game.look({1, 3}).label, "1");
    EXPECT_TRUE(game.look({2, 2}).glow);
    // The restart's redraw removes and judges in the same order.
    al::Game again = gameOf({{0, 2, 1, 0}, {1, 1, 1, 0}, {2, 2, 2, 1}, {1, 3, 2, 1}},
                            {{100, {0, 2}, {2, 2}}, {100, {1, 3}, {1, 4}}});
    dragAlong(again, {1, 1}, {1, 3});
    // The restart's call takes the index of the line itself, with no question of paying, and must
    // remove the crossed wire first just as the hint does.
    again.fnResetHintLineDraw(0);
    EXPECT_FALSE(again.getbClear());
    EXPECT_EQ(again.look({1, 3}).label, "1");
}

TEST(AllLightRulesTest, TheRestartRedrawsKeptLinesInOrderForFree) {
    const std::vector<Put> cells{{1, 2, 1, 0}, {3, 2, 2, 3}, {3, 5, 2, 1}};
    const std::vector<al::Line> solution{{102, {1, 2}, {3, 2}}, {100, {3, 2}, {3, 5}}};
    al::Game game = gameOf(cells, solution);
    std::vector<int> kept;
    // The first hint lays the double and the second the single, 2 + 1 lines on the bulb of 3, so
    // the board clears with the second. The indices are what a restart needs to draw the lines
    // again.
    for (int i = 0; i < 2; ++i) kept.push_back(game.Make_Hint_Line(true).index);
    EXPECT_EQ(kept, (std::vector<int>{0, 1}));
    EXPECT_TRUE(game.getbClear());
    al::Game restarted = gameOf(cells, solution);
    // The redraw runs on a new game from the same map, lays each kept line in its full kind and
    // judges the board, so redrawing every line clears it again.
    for (int index : kept) restarted.fnResetHintLineDraw(index);
    EXPECT_TRUE(restarted.shown(0) && restarted.shown(1));
    EXPECT_EQ(kindBetween(restarted, {1, 2}, {3, 2}), al::kDouble);
    EXPECT_TRUE(restarted.getbClear());
    restarted.fnResetHintLineDraw(5);  // not a line: nothing
}

TEST(AllLightRulesTest, HintsAreAllowedOnTheTeachingLevels) {
    struct Case {
        int level, clears;
        al::HintResult result;
    };
    const Case cases[] = {
        {1, 0, {0, true, true}},  // even during the opening
        {4, 3, {1, true, true}},  // the line laid at the start is passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        al::Game game = gameOf({{0, 2, 2, 1}, {2, 2, 1, 0}, {4, 2, 2, 1}},
                               {{100, {2, 2}, {4, 2}}, {100, {0, 2}, {2, 2}}}, c.level, c.clears);
        if (c.level == 1) {
            // Level 1 gets a board with a single line, so that one hint is enough to complete it.
            game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 1}}, {{100, {1, 2}, {3, 2}}}, c.level, c.clears);
        }
        EXPECT_EQ(game.Make_Hint_Line(true), c.result);
    }
}

TEST(AllLightRulesTest, UndoTakesBackOneLineAtATime) {
    al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 1}, {6, 6, 2, 1}});  // (6,6) keeps it unsolved
    dragAlong(game, {1, 2}, {3, 2});
    dragAlong(game, {1, 2}, {3, 2});
    EXPECT_EQ(game.look({3, 2}).label, "-1");
    // Each undo removes one line and lights the board anew: the double goes back to a single, the
    // label from -1 to 0 and the glow returns. The second undo removes the wire, and a third finds
    // an empty list and does nothing.
    game.Undo_LineInfo();
    EXPECT_EQ(kindBetween(game, {1, 2}, {3, 2}), al::kSingle);
    EXPECT_TRUE(game.look({3, 2}).glow);
    EXPECT_EQ(game.look({3, 2}).label, "0");
    EXPECT_EQ(game.look({3, 2}).frame, al::kFrameLit);
    EXPECT_TRUE(game.undoButton());
    game.Undo_LineInfo();
    EXPECT_TRUE(game.wires().empty());
    EXPECT_FALSE(game.undoButton());
    EXPECT_EQ(game.look({3, 2}).label, "1");
    game.Undo_LineInfo();
    EXPECT_TRUE(game.wires().empty());
}

// --- the teaching levels ---

TEST(AllLightRulesTest, TheTeachingLevelIsTheLevelBuiltWhileTheClearCountIsFortyEightOrLess) {
    struct Case {
        const char* what;
        int level, clears, stage;
        bool batteryShown, noTouch, tutorialWiring;
    };
    // The stage depends on the level and the clear count together: level 1 at count 0 is stage 1,
    // but at count 50 it is stage 0, though its opening still holds touches back. Trial levels 3
    // and 5 show that the level built decides and not the count. Only tutorialWiring tells whether
    // a release waits for the check; level 5 has a stage and is still judged at once.
    const Case cases[] = {
        {"level 1 at the start", 1, 0, 1, false, true, true},
        {"level 2", 2, 1, 2, false, true, true},
        {"trial level 3 at count 0 shows its batteries", 3, 0, 3, true, false, true},
        {"trial level 5 at count 0 is judged at once", 5, 0, 5, true, false, false},
        {"count 50 replays level 1's opening without its teaching", 1, 50, 0, true, true, false},
        {"trial level 0 at count 10", 0, 10, 0, true, false, false},
        {"daily level 75", 75, 10, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 1}}, {{100, {1, 2}, {3, 2}}}, c.level, c.clears);
        EXPECT_EQ(game.tutorialStage(), c.stage);
        EXPECT_EQ(game.look({1, 2}).shown, c.batteryShown);
        EXPECT_EQ(game.getNoTouch_For_Tuto(), c.noTouch);
        EXPECT_EQ(game.tutorialWiring(), c.tutorialWiring);
        EXPECT_TRUE(game.wires().empty());
    }
}

TEST(AllLightRulesTest, TheFirstLevelOpensThenTeachesItsWireThroughTheDelayedCheck) {
    al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 1}}, {{100, {1, 2}, {3, 2}}}, 1, 0);
    drag(game, {1, 2}, 30.f, 0.f);
    EXPECT_TRUE(game.wires().empty());  // the opening runs
    // The end of the opening shows the battery and lets touches through; the same drag that was
    // ignored above now lays the wire.
    game.Tutorial_1Stage_PageEnd();
    EXPECT_TRUE(game.getIsStartTuto());
    EXPECT_TRUE(game.look({1, 2}).shown);
    const al::Step step = drag(game, {1, 2}, 30.f, 0.f);
    // The step asks its caller to run the check later instead of reporting the clear, so the bulb
    // is seen exact before the level ends.
    EXPECT_TRUE(step.tutorialCheck);
    EXPECT_FALSE(step.cleared);
    EXPECT_EQ(step.flashed, (std::vector<Cell>{Cell{3, 2}}));
    EXPECT_EQ(game.look({3, 2}).label, "0");
    EXPECT_TRUE(game.getNoTouch_For_Tuto());  // every bulb exact: touches wait for the check
    EXPECT_FALSE(game.getbClear());
    // On the screen this check comes 1.5 seconds after the wire change; the tests call it
    // directly. It judges the board, clears it and frees the touches.
    const al::Step check = game.Tutorial_Check_End_Action();
    EXPECT_TRUE(check.cleared);
    EXPECT_TRUE(game.getbClear());
    EXPECT_FALSE(game.getNoTouch_For_Tuto());
}

TEST(AllLightRulesTest, ATouchBegunWhileTouchesWaitIsIgnoredToItsEnd) {
    // Level 2 after its opening, with a single wire (1,2)-(3,2) over the empty cell (2,2). A tap begun on (2,2)
    // ends while the check runs, so its empty-cell start stays behind.
    const auto leftBehind = [] {
        al::Game game = gameOf({{1, 2, 1, 0}, {3, 2, 2, 2}}, {{102, {1, 2}, {3, 2}}}, 2, 1);
        game.Tutorial_1Stage_PageEnd();
        // A single on a bulb of 2 leaves it unlit, so touches stay open and the tap on (2, 2) can
        // begin; the block is then set by hand before the release.
        drag(game, {1, 2}, 30.f, 0.f);
        game.Check_Click_Map_Begin(centre({2, 2}));
        game.setNoTouch_For_Tuto(true);
        EXPECT_FALSE(game.Check_Click_Map(1.f).changed);
        return game;
    };
    {
        SCOPED_TRACE("a touch begun while touches wait, ended after");
        al::Game game = leftBehind();
        game.Check_Click_Map_Begin(centre({6, 6}));
        game.setNoTouch_For_Tuto(false);
        // The begin on (6, 6) was ignored, so its release must be too. If it used the start left
        // on (2, 2), it would count as a tap under the wire and take the single off.
        EXPECT_FALSE(game.Check_Click_Map(1.f).changed);
        EXPECT_EQ(kindBetween(game, {1, 2}, {3, 2}), al::kSingle);
    }
    {
        SCOPED_TRACE("a taken touch on a bulb starts afresh");
        al::Game game = leftBehind();
        game.setNoTouch_For_Tuto(false);
        game.Check_Click_Map_Begin(centre({3, 2}));
        // A begin that is taken drops the old empty-cell start, so the release on the bulb cannot
        // act as a tap on the wire.
        EXPECT_FALSE(game.getMissSelectBeginInfo().has_value());
        EXPECT_FALSE(game.Check_Click_Map(1.f).changed);
        EXPECT_EQ(kindBetween(game, {1, 2}, {3, 2}), al::kSingle);
    }
}

TEST(AllLightRulesTest, TheFourthLevelTeachesDoubleTakeBackAndASecondWire) {
    // Battery (2,2); bulbs of 1 at (0,2) and (4,2); the battery's line is laid at the start.
    al::Game game = gameOf({{0, 2, 2, 1}, {2, 2, 1, 0}, {4, 2, 2, 1}},
                           {{100, {2, 2}, {4, 2}}, {100, {0, 2}, {2, 2}}}, 4, 3);
    ASSERT_EQ(game.wires().size(), 1u);
    // The wire laid by the build is not the player's, so undo has nothing to take back, here or
    // after the out-of-turn tries below.
    EXPECT_TRUE(game.undoIds().empty());
    EXPECT_EQ(game.look({4, 2}).frame, al::kFrameLit);
    EXPECT_TRUE(game.look({4, 2}).glow);
    // The build leaves a blank label on the satisfied bulb, not the "0" that a drag leaves on
    // level 1.
    EXPECT_EQ(game.look({4, 2}).label, " ");
    EXPECT_EQ(game.getTutoPlayCount(), 0);
    // Out of turn: the second wire, a tap on the single wire, undo.
    drag(game, {0, 2}, 30.f, 0.f);
    tap(game, centre({3, 2}));
    game.Undo_LineInfo();
    EXPECT_EQ(game.wires().size(), 1u);
    EXPECT_EQ(game.getTutoPlayCount(), 0);
    // Double the placed wire.
    EXPECT_TRUE(drag(game, {4, 2}, -30.f, 0.f).tutorialCheck);
    EXPECT_EQ(kindBetween(game, {2, 2}, {4, 2}), al::kDouble);
    // The count is the step of the lesson: 1 after the double and 2 after the tap. The second wire
    // is accepted only at 2, which is why the same drag from (0, 2) fails twice before it works.
    EXPECT_EQ(game.getTutoPlayCount(), 1);
    drag(game, {2, 2}, 30.f, 0.f);  // a double is not removed here
    EXPECT_EQ(kindBetween(game, {2, 2}, {4, 2}), al::kDouble);
    drag(game, {0, 2}, 30.f, 0.f);  // not yet
    EXPECT_EQ(game.wires().size(), 1u);
    // Tap it back to single.
    tap(game, centre({3, 2}));
    EXPECT_EQ(kindBetween(game, {2, 2}, {4, 2}), al::kSingle);
    EXPECT_EQ(game.getTutoPlayCount(), 2);
    // Lay the second wire; the check clears the board.
    game.setNoTouch_For_Tuto(false);
    drag(game, {0, 2}, 30.f, 0.f);
    EXPECT_EQ(kindBetween(game, {0, 2}, {2, 2}), al::kSingle);
    // The board is complete with the drag, but the clear comes only from the check.
    EXPECT_TRUE(game.Tutorial_Check_End_Action().cleared);
}

TEST(AllLightRulesTest, TheSixthLevelStartsAtTheBatteryAndTakesOnlyTheTaughtCells) {
    // Battery (1,4); bulb of 2 at (1,2), bulb of 1 at (3,2); an extra bulb at (1,0) a drag could reach.
    const std::vector<Put> cells{{1, 4, 1, 0}, {1, 2, 2, 2}, {3, 2, 2, 1}, {1, 0, 2, 1}, {5, 2, 2, 1}};
    const std::vector<al::Line> solution{{100, {1, 4}, {1, 2}}, {100, {1, 2}, {3, 2}}};
    al::Game game = gameOf(cells, solution, 6, 5);
    drag(game, {1, 2}, 0.f, -30.f);  // no battery at either end
    drag(game, {3, 2}, -30.f, 0.f);  // not a taught start
    EXPECT_TRUE(game.wires().empty());
    // The first wire has to start at the battery, and down its column the nearest occupied cell is
    // the bulb at (1, 2).
    drag(game, {1, 4}, 0.f, -30.f);
    EXPECT_EQ(kindBetween(game, {1, 4}, {1, 2}), al::kSingle);
    game.Tutorial_Check_End_Action();
    drag(game, {1, 4}, 0.f, -30.f);  // not a taught start once a wire lies
    drag(game, {1, 2}, 0.f, 30.f);   // the same pair is refused here
    EXPECT_EQ(kindBetween(game, {1, 4}, {1, 2}), al::kSingle);
    drag(game, {5, 2}, -30.f, 0.f);  // not a taught start
    // With the first wire in place (1, 2) is the taught start, and only its drag to (3, 2) is
    // taken; the bulb of 2 then has both of its lines.
    drag(game, {1, 2}, 30.f, 0.f);
    EXPECT_EQ(kindBetween(game, {1, 2}, {3, 2}), al::kSingle);
    EXPECT_EQ(game.wires().size(), 2u);
    game.Tutorial_Check_End_Action();
    EXPECT_FALSE(game.getbClear());  // (1,0) and (5,2) stay dark on this fixture
}

TEST(AllLightRulesTest, TheTeachingMarksFollowTheBoard) {
    using G = al::Gesture;
    using V = al::Shown;
    struct Case {
        const char* what;
        int level, clears;
        bool opened;
        std::vector<std::pair<Cell, Cell>> drags;
        bool changes;
        G gesture;
        Cell from;
        bool alongColumn;
        V dot;
        Cell dotCell;
        PlanePoint dotOffset;
        bool moveFirstWire;
        int panelText;
    };
    // One board serves all the levels: level 2 teaches the row from (1, 2) to (3, 2) and level 3
    // the column from (2, 3) to (2, 1), with (2, 2) between both pairs. The bulbs asking for 9
    // keep it from being cleared, which would end the lesson.
    const std::vector<Put> first{{1, 2, 1, 0}, {3, 2, 2, 2}, {2, 3, 1, 0}, {2, 1, 2, 9}, {5, 2, 2, 9}};
    // The dot sits on the cell between the two ends. Once a single lies there, the dot is shifted
    // aside, 12 units down for the row or 8 to the right for the column, and the first wire is
    // asked to move too, because a second line is to come beside it. With the lesson's wires laid
    // nothing changes any more.
    const Case cases[] = {
        {"1 in its opening", 1, 0, false, {}, false, G::None, {}, false, V::Unchanged, {}, {}, false, -1},
        {"2 with no wire", 2, 1, true, {}, true, G::Slide, {1, 2}, false, V::Show, {2, 2}, {}, false, -1},
        {"2 with its single", 2, 1, true, {{{1, 2}, {3, 2}}}, true, G::Slide, {1, 2}, false, V::Show, {2, 2},
         {0.f, -12.f}, true, -1},
        {"2 with a double", 2, 1, true, {{{1, 2}, {3, 2}}, {{1, 2}, {3, 2}}}, false, G::None, {}, false,
         V::Unchanged, {}, {}, false, -1},
        {"3 with no wire", 3, 2, false, {}, true, G::Slide, {2, 3}, true, V::Show, {2, 2}, {}, false, -1},
        {"3 with one wire", 3, 2, false, {{{2, 3}, {2, 1}}}, true, G::Slide, {2, 3}, true, V::Show, {2, 2},
         {8.f, 0.f}, true, -1},
        {"3 with two wires", 3, 2, false, {{{2, 3}, {2, 1}}, {{3, 2}, {5, 2}}}, false, G::None, {}, false,
         V::Unchanged, {}, {}, false, -1},
        {"5 teaches nothing", 5, 4, false, {}, false, G::None, {}, false, V::Unchanged, {}, {}, false, -1},
        {"1 past the teaching clears", 1, 50, true, {}, false, G::None, {}, false, V::Unchanged, {}, {}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        al::Game game = gameOf(first, {}, c.level, c.clears);
        if (c.opened) game.Tutorial_1Stage_PageEnd();
        for (const auto& [from, to] : c.drags) {
            dragAlong(game, from, to);
            // The check is run after each drag, as the screen would do in time, so that the marks
            // are read with no check pending.
            game.Tutorial_Check_End_Action();
        }
        const al::Marks m = game.setting_tuto();
        EXPECT_EQ(m.changes, c.changes);
        EXPECT_EQ(m.gesture, c.gesture);
        EXPECT_EQ(m.from, c.from);
        EXPECT_EQ(m.alongColumn, c.alongColumn);
        EXPECT_EQ(m.dot, c.dot);
        EXPECT_EQ(m.dotCell, c.dotCell);
        EXPECT_EQ(m.dotOffset, c.dotOffset);
        EXPECT_EQ(m.moveFirstWire, c.moveFirstWire);
        EXPECT_EQ(m.panelText, c.panelText);
    }
    EXPECT_TRUE(gameOf(first, {}, 1, 0).setting_tuto() == al::Marks{});  // touches wait in the opening
    al::Game opening = gameOf(first, {}, 2, 1);
    // Touches are let through by hand while the opening has not ended; the marks are then all
    // hidden instead of left as they are.
    opening.setNoTouch_For_Tuto(false);
    EXPECT_TRUE(opening.setting_tuto().hideAll);
}

TEST(AllLightRulesTest, TheFourthAndSixthLevelsMarksFollowTheirSteps) {
    al::Game fourth = gameOf({{0, 2, 2, 1}, {2, 2, 1, 0}, {4, 2, 2, 1}}, {{100, {2, 2}, {4, 2}}, {100, {0, 2}, {2, 2}}},
                             4, 3);
    struct Step {
        Cell from, to;  // equal: a tap
        int panelText;
        al::Gesture gesture;
        Cell markFrom;
    };
    // Each row is the action first and then the marks expected after it. The first row does
    // nothing and reads the marks of the fresh board.
    const Step steps[] = {
        {{0, 0}, {0, 0}, 6, al::Gesture::Slide, {2, 2}},
        {{4, 2}, {2, 2}, 7, al::Gesture::Tap, {3, 2}},
        {{3, 2}, {3, 2}, 8, al::Gesture::Slide, {0, 2}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.panelText);
        // The pair (0, 0), (0, 0) means no action; any other equal pair is a tap on that cell.
        if (s.from == s.to && !(s.from == Cell{0, 0})) tap(fourth, centre(s.from));
        if (!(s.from == s.to)) dragAlong(fourth, s.from, s.to);
        fourth.Tutorial_Check_End_Action();
        const al::Marks m = fourth.setting_tuto();
        EXPECT_EQ(m.panelText, s.panelText);
        EXPECT_EQ(m.gesture, s.gesture);
        EXPECT_EQ(m.from, s.markFrom);
    }
    al::Game sixth = gameOf({{1, 4, 1, 0}, {1, 2, 2, 2}, {3, 2, 2, 1}}, {}, 6, 5);
    // The first wire runs from (1, 4) down to (1, 2), so the dot lies on (1, 3) between them,
    // turned 90 degrees for a column.
    EXPECT_EQ(sixth.setting_tuto().dotCell, (Cell{1, 3}));
    EXPECT_FLOAT_EQ(sixth.setting_tuto().dotRotation, 90.f);
    EXPECT_TRUE(sixth.setting_tuto().alongColumn);
    dragAlong(sixth, {1, 4}, {1, 2});
    sixth.Tutorial_Check_End_Action();
    // After the wire the text changes and the lesson starts from the bulb just reached, not from
    // the battery.
    EXPECT_EQ(sixth.setting_tuto().panelText, 12);
    EXPECT_EQ(sixth.setting_tuto().from, (Cell{1, 2}));
}

TEST(AllLightRulesTest, TheBuildShowsEachTeachingLevelsText) {
    // The place in the list is the level. 0 hides the text, while level 7 returns -1, a different
    // answer that must not be merged with it.
    const int texts[] = {0, 2, 3, 4, 5, 9, 11, -1, 0, 0, 0};
    for (int level = 0; level < 11; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(al::buildPanelText(level), texts[level]);
    }
    EXPECT_EQ(al::buildPanelText(75), 0);
}

TEST(AllLightRulesTest, HandsMarksWiresAndTheDragLineLieWhereTheyShould) {
    const lumareef::PlaneSize hand{100.f, 120.f};
    // Cell (1, 2) has its centre at (144, 288). The hand lies half its size to the right and
    // below, at (194, 228), the ring 10 units off the centre at (154, 278), and the slide ends 225
    // further right, at 419. Along a column it goes 225 down, from 372 to 147. For a tap the ring
    // is 7 right and 13 below.
    EXPECT_EQ(al::handPlaceOf({1, 2}, hand, al::Gesture::Slide, false),
              (al::HandPlace{{194.f, 228.f}, {154.f, 278.f}, {419.f, 228.f}}));
    EXPECT_EQ(al::handPlaceOf({2, 3}, hand, al::Gesture::Slide, true).slideTo, (PlanePoint{338.f, 147.f}));
    EXPECT_EQ(al::handPlaceOf({3, 2}, hand, al::Gesture::Tap, false).ring, (PlanePoint{439.f, 275.f}));

    struct Mark {
        Cell start, end;
        al::Placement placement;
    };
    // The mark lies midway between the ends and its scale is the number of cells spanned: (144 +
    // 432) / 2 = 288 with scale 2. A column is turned 90 degrees.
    const Mark marks[] = {
        {{1, 2}, {3, 2}, {{288.f, 288.f}, 2.f, 0.f}},
        {{3, 2}, {1, 2}, {{288.f, 288.f}, -2.f, 0.f}},  // a negative scale mirrors it
        {{1, 0}, {1, 3}, {{144.f, 216.f}, 3.f, 90.f}},
    };
    for (const Mark& m : marks) EXPECT_EQ(al::lineMarkOf(m.start, m.end), m.placement);

    const lumareef::PlaneSize sprite{144.f, 144.f};
    // A wire grows out of its start cell: the sprite begins half its width towards the end, at 144
    // + 72 = 216, and moves to the middle, (144 + 576) / 2 = 360, while it stretches to 3 cells.
    // From the other end it begins at 576 - 72 = 504 and meets the same middle.
    EXPECT_EQ(al::wireGrowthOf({1, 2}, {4, 2}, sprite), (al::Growth{{216.f, 288.f}, 0.f, 3.f, {360.f, 288.f}}));
    EXPECT_EQ(al::wireGrowthOf({4, 2}, {1, 2}, sprite), (al::Growth{{504.f, 288.f}, 0.f, 3.f, {360.f, 288.f}}));
    EXPECT_EQ(al::wireGrowthOf({2, 5}, {2, 1}, sprite), (al::Growth{{288.f, 648.f}, 90.f, 4.f, {288.f, 432.f}}));

    // The finger past the end is held at it; the row wire turns 180 when it runs right.
    EXPECT_EQ(al::dragLineOf({1, 2}, {3, 2}, {600.f, 300.f}),
              (al::DragLine{{432.f, 288.f}, {288.f, 288.f}, 288.f, 180.f}));
    // The finger's y of 250 is replaced by the row's 288. From 432 to 300 the line is 132 long
    // with its middle at 366.
    EXPECT_EQ(al::dragLineOf({3, 2}, {1, 2}, {300.f, 250.f}),
              (al::DragLine{{300.f, 288.f}, {366.f, 288.f}, 132.f, 0.f}));
    EXPECT_EQ(al::dragLineOf({2, 3}, {2, 1}, {290.f, 0.f}),
              (al::DragLine{{288.f, 144.f}, {288.f, 288.f}, 288.f, 90.f}));
}

// --- the board on the screen ---

TEST(AllLightRulesTest, TheBoardFitsItsOccupiedCellsAboveTheMiddle) {
    // Columns 2 to 6, rows 1 to 7 on a 720 x 1280 screen: fx = 680 / 720, fy = 680 / 1008.
    const al::Game game = gameOf({{2, 1, 1, 0}, {6, 7, 2, 1}, {4, 4, 4, 2}});
    const al::Bounds bounds = al::fitBounds(game, true);
    EXPECT_FALSE(bounds.wholeGrid);
    // The cells span 5 columns and 7 rows, 720 by 1008 units, so the height is the tighter side
    // and sets the scale. Their middle is cell (4, 4) at 576, which is placed 46 above the middle
    // of the screen.
    const al::Fit fit = al::fitOf(bounds, {0.f, 0.f}, {720.f, 1280.f}, 1.f, 1.f);
    EXPECT_FLOAT_EQ(fit.fitX, 680.f / 720.f);
    EXPECT_FLOAT_EQ(fit.fitY, 680.f / 1008.f);
    EXPECT_NEAR(fit.scale, 0.6746f, 1e-4f);
    EXPECT_FLOAT_EQ(fit.position.x, 360.f - 576.f * fit.scale);
    EXPECT_FLOAT_EQ(fit.position.y, 640.f + 46.f - 576.f * fit.scale);
    // A scale handed in replaces the computed one, and the position is worked out from it, as the
    // x below shows with 0.8. The fit factors are still reported.
    EXPECT_FLOAT_EQ(al::fitOf(bounds, {0.f, 0.f}, {720.f, 1280.f}, 1.f, 1.f, 0.5f).scale, 0.5f);
    // The tutorial's position fits to 600 at the current scale.
    const al::Fit opening = al::fitOf(bounds, {0.f, 0.f}, {720.f, 1280.f}, 1.f, 1.f, 0.8f, 600.f);
    EXPECT_FLOAT_EQ(opening.fitY, 600.f / 1008.f);
    EXPECT_FLOAT_EQ(opening.position.x, 360.f - 576.f * 0.8f);
}

TEST(AllLightRulesTest, ABoardWithNothingToFitFitsTheWholeGrid) {
    struct Case {
        const char* what;
        std::vector<Put> cells;
        int level, clears;
    };
    // In each row no cell counts for the fit: there is none, or the battery is hidden by level 1's
    // opening, or the type is never drawn. Without the fallback there would be no span to divide
    // by.
    const Case cases[] = {
        {"a missing map", {}, 9, 8},
        {"only a hidden battery", {{2, 2, 1, 0}}, 1, 0},
        {"only a cell of type 6", {{2, 2, 6, 1}}, 20, kAnyClears},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const al::Game game = gameOf(c.cells, {}, c.level, c.clears);
        const al::Bounds bounds = al::fitBounds(game, true);
        EXPECT_TRUE(bounds.wholeGrid);
        const al::Fit fit = al::fitOf(bounds, {0.f, 0.f}, {720.f, 1280.f}, 1.f, 1.f);
        // All nine columns are 9 * 144 = 1296 units wide. The middle of the grid is cell (4, 4)
        // again, hence the 576.
        EXPECT_FLOAT_EQ(fit.scale, 680.f / 1296.f);
        EXPECT_FLOAT_EQ(fit.position.x, 360.f - 576.f * fit.scale);
        EXPECT_GT(fit.position.y, 0.f);
    }
    EXPECT_NE(al::wholeGridFault("data/map/1/9.map").find("data/map/1/9.map"), std::string::npos);
}

TEST(AllLightRulesTest, TheClearedBoardMovesItsMiddleOntoTheResultPoint) {
    const al::Game game = gameOf({{2, 1, 1, 0}, {6, 7, 2, 1}});
    // The cleared board shrinks to 0.8 of its scale, 0.6 to 0.48, and the middle of its occupied
    // cells at 576 lands on (360, 740), which puts the board itself at (83.52, 463.52).
    const al::ClearMove move = al::clearMoveOf(al::occupiedBounds(game), 0.6f, 1.f);
    EXPECT_FLOAT_EQ(move.scale, 0.48f);
    EXPECT_FLOAT_EQ(move.position.x + 576.f * move.scale, 360.f);
    EXPECT_FLOAT_EQ(move.position.y + 576.f * move.scale, 740.f);
}

TEST(AllLightRulesTest, TilesAreACheckerboardShownOnTheTeachingLevelsThreeToNine) {
    // A tile is dark when column and row add up to an odd number, so neighbours along a row or
    // column differ.
    EXPECT_FALSE(al::darkTile({0, 0}));
    EXPECT_TRUE(al::darkTile({0, 1}));
    EXPECT_TRUE(al::darkTile({1, 0}));
    for (int stage = 0; stage <= 11; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(al::tilesRuled(stage), stage >= 3 && stage <= 9);
    }
    const al::Game game = gameOf({{2, 1, 1, 0}, {6, 7, 2, 1}});
    const al::Bounds bounds = al::fitBounds(game, true);
    EXPECT_TRUE(al::tileShown(bounds, {2, 1}));
    EXPECT_TRUE(al::tileShown(bounds, {6, 7}));
    // This cell is empty but lies inside the rectangle of columns 2 to 6 and rows 1 to 7, which
    // alone decides, edges included. Column 1 and row 8 below fall just outside it.
    EXPECT_TRUE(al::tileShown(bounds, {4, 4}));
    EXPECT_FALSE(al::tileShown(bounds, {1, 4}));
    EXPECT_FALSE(al::tileShown(bounds, {4, 8}));
}

}  // namespace
