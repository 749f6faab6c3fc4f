// RollerSplat rules: stage lines and their refusals, the board's numbers, rolling frame by frame, painting, the
// idle check, hints, the tutorial step, edge pieces and the clear's timeline.
#include "puzzles/roller_splat/roller_splat_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace lumareef::roller_splat;
using lumareef::BoardSize;
using lumareef::Cell;
using lumareef::PlanePoint;
using lumareef::PlaneSize;
using lumareef::Rgb;

// Drives the roller-splat rules without a screen, from parsing a stage line to the timings that
// follow a clear. Board tests draw a small map as text, turn it into a stage line and send that
// through the real stage builder, so parsing and validation sit under almost every rule tested.
// Play tests then feed a Game touches and frames and merge the Events of each call into one Rolled
// record. A call's events are returned once, so a result that is not merged is lost. Cells are
// written column first, with row 0 at the bottom, while maps are drawn top row first.
constexpr float kFrame = 1.f / 60.f;

// A stage line from a map picture, its top row first.
std::string lineOf(const std::vector<std::string>& topDown, const std::string& moves) {
    const int width = int(topDown.front().size());
    const int height = int(topDown.size());
    // The first map character belongs to no cell: cell (0, 0) is read at index 1. Without this
    // filler every cell would shift by one.
    std::string map = "0";
    for (int row = 0; row < height; ++row) {
        // Stored maps run from the bottom row up, so the picture is read from its last line. For
        // {"1101", "1111"} the result is "0", then "1111" with four fillers, then "1101" with four
        // fillers.
        map += topDown[size_t(height - 1 - row)];
        map += std::string(size_t(rowStride(width) - width), '0');
    }
    // Eight comma-separated fields: the parser takes width and height from the second and third,
    // the map from the seventh and the moves from the eighth. The others can hold anything here.
    return "s," + std::to_string(width) + "," + std::to_string(height) + ",0,0,0," + map + "," + moves;
}

// Goes through buildStage rather than constructing a Board directly, so a test map that breaks a
// stage rule fails with the builder's own message. The check is an EXPECT because the function
// returns a value; after a failure the caller goes on with an empty board, on which a Game is not
// built.
Board boardOf(const std::vector<std::string>& topDown, const std::string& moves = "") {
    StageBuild build = buildStage({lineOf(topDown, moves)}, 1);
    EXPECT_EQ(build.fault, "");
    return build.board.value_or(Board{});
}

// Rows of a map, top first, as the failure text shows them.
std::string dump(const Board& board) {
    // Rows are walked from the highest index down, which makes the text match the picture handed
    // to lineOf. The padding test also compares this text directly, so its format is more than a
    // diagnostic.
    std::string text;
    for (int row = board.size().rows - 1; row >= 0; --row) {
        for (int column = 0; column < board.size().columns; ++column) text += board.at({column, row});
        text += '\n';
    }
    return text;
}

// What a swipe and the frames after it did, up to the ball standing still.
struct Rolled {
    // Holds the last direction that started a roll, and stays empty if the swipe started none.
    std::optional<int> rollStarted;
    // Paint indices in the order they were painted. They index the board's paintCells(), not its
    // grid.
    std::vector<int> painted;
    // A count rather than a flag, so that a clear triggered twice shows up as 2.
    int clears = 0;
    bool handsRemoved = false;
    int sprays = 0;
    std::vector<Events::Arrival> arrivals;
    bool tutorialShown = false;
    int frames = 0;
};

// Merges one call's events into the run. Optional fields are copied only when set, so the many
// frames without a roll start do not erase the one that had it. Flags stay set once seen, while
// paint and arrivals are appended in order.
void add(Rolled& run, const Events& events) {
    if (events.rollStarted) run.rollStarted = events.rollStarted;
    run.painted.insert(run.painted.end(), events.painted.begin(), events.painted.end());
    run.clears += events.clearTriggered ? 1 : 0;
    run.handsRemoved = run.handsRemoved || events.handsRemoved;
    run.sprays += events.sprayed ? 1 : 0;
    if (events.arrival) run.arrivals.push_back(*events.arrival);
    run.tutorialShown = run.tutorialShown || events.tutorialShown;
}

// Ticks only while the ball rolls, so it returns at once for an idle game and leaves the idle
// clock alone. The bound of 5000 frames, about 83 s at the default step, keeps a ball that never
// arrives from hanging the test run; reaching it reports nothing by itself, and the caller's later
// checks have to notice.
void settle(Game& game, Rolled& run, float dt = kFrame) {
    for (int i = 0; i < 5000 && game.rolling(); ++i) {
        add(run, game.tick(dt));
        ++run.frames;
    }
}

// Moves a point along a direction's unit step, given in columns and rows. The row pointer is used
// without a test, so the direction has to be one of the four that move the ball.
PlanePoint shifted(PlanePoint p, int direction, float units) {
    const DirectionRow* row = directionRow(direction);
    return {p.x + units * float(row->step.column), p.y + units * float(row->step.row)};
}

// A drag of 80 units from the ball in a direction (1 up, 2 down, 3 left, 4 right), then frames until it stops.
Rolled swipe(Game& game, int direction, float dt = kFrame) {
    Rolled run;
    const PlanePoint from = game.ball();
    EXPECT_TRUE(game.touchBegan(from));
    // The start of the roll is reported by the touch call and not by a tick, so its events have to
    // be merged too. 80 units clears the 50 unit threshold with room to spare.
    add(run, game.touchMoved(shifted(from, direction, 80.f)));
    settle(game, run, dt);
    // The finger stays down for the whole roll and lifts only afterwards, so every swipe made with
    // this helper also covers a touch held while the ball moves.
    game.touchEnded();
    return run;
}

// The painted flags run parallel to the board's paint cells, so position i in one names the same
// tile as position i in the other. The result comes in board order, not in the order of painting.
std::vector<Cell> paintedCells(const Game& game) {
    std::vector<Cell> cells;
    for (size_t i = 0; i < game.painted().size(); ++i) {
        if (game.painted()[i]) cells.push_back(game.board().paintCells()[i]);
    }
    return cells;
}

// Both ends are included: column(0, 0, 4) gives five cells, from the bottom up.
std::vector<Cell> column(int c, int from, int to) {
    std::vector<Cell> cells;
    for (int r = from; r <= to; ++r) cells.push_back({c, r});
    return cells;
}

// Orders by row, then by column, so that two sets of cells can be compared whatever order they
// were collected in.
std::vector<Cell> sorted(std::vector<Cell> cells) {
    std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    return cells;
}

TEST(RollerSplatRulesTest, StageNIsLineNAndAStageOutsideTheListHasAnEmptyText) {
    const std::vector<std::string> lines = {"first", "second"};
    struct Case {
        int stage;
        const char* text;
    };
    // Stages count from 1, so stage 1 is lines[0]. Zero, negative numbers and numbers past the end
    // give an empty text instead of an out-of-range read.
    const Case cases[] = {{1, "first"}, {2, "second"}, {3, ""}, {0, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(stageText(lines, c.stage), c.text);
    }
    EXPECT_EQ(stageText({}, 1), "");
}

TEST(RollerSplatRulesTest, TheStageLineReadsItsSizeMapAndMoves) {
    struct Case {
        const char* name;
        const char* line;
        int width, height;
        const char* map;
        std::vector<Move> moves;
    };
    // The parser is lenient and leaves judging to buildStage: it keeps a start column of -1, which
    // the builder refuses later. Numbers are read from their leading digits, so " 12abc" is 12 and
    // "a" is 0. A move is column#row#code, which makes "0#4#3" a start at column 0, row 4 with
    // code 3. A number too large for 32 bits stops at 2147483647 instead of wrapping round.
    const Case cases[] = {
        {"two moves", "1,5,5,0,0,0,MAP,0#0#0^0#4#3", 5, 5, "MAP", {{{0, 0}, 0}, {{0, 4}, 3}}},
        {"leading digits, blanks and signs", "x, 12abc,+3 ,9,9,9,M,-1#2z#3 ", 12, 3, "M", {{{-1, 2}, 3}}},
        {"no digits read 0", "a,b,c,d,e,f,g,", 0, 0, "g", {}},
        {"a trailing ^ adds nothing", "1,2,2,0,0,0,m,1#0#2^", 2, 2, "m", {{{1, 0}, 2}}},
        {"a remainder without # adds nothing", "1,2,2,0,0,0,m,1#0#2^5", 2, 2, "m", {{{1, 0}, 2}}},
        {"an empty move list", "1,2,2,0,0,0,m,", 2, 2, "m", {}},
        {"no eighth field", "1,2,2,0,0,0,m", 2, 2, "m", {}},
        {"a missing code reads 0", "1,2,2,0,0,0,m,1#1", 2, 2, "m", {{{1, 1}, 0}}},
        {"fields cut short", "1,5", 5, 0, "", {}},
        {"an empty line", "", 0, 0, "", {}},
        {"a number past 32 bits is held", "1,99999999999,2,0,0,0,m,", 2147483647, 2, "m", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StageLine read = parseStageLine(c.line);
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.height, c.height);
        EXPECT_EQ(read.map, c.map);
        EXPECT_EQ(read.moves, c.moves);
    }
}

TEST(RollerSplatRulesTest, RowsNarrowerThanEightArePaddedToEight) {
    struct Case {
        int width;
        int secondRowStart;
    };
    // A row takes max(width, 8) characters after the one leading filler. Width 5 therefore starts
    // its second row at 1 + 8 = 9, and width 12 at 1 + 12 = 13.
    for (const Case& c : {Case{1, 9}, Case{5, 9}, Case{8, 9}, Case{9, 10}, Case{12, 13}, Case{20, 21}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(mapIndex(c.width, {0, 1}), c.secondRowStart);
        EXPECT_EQ(mapIndex(c.width, {0, 0}), 1);
    }
    // Row 1 of a 5-wide map reads from index 9, of a 12-wide map from index 13.
    const Board five(parseStageLine("1,5,2,0,0,0,X11111YYY10101ZZZ,"));
    // The letters mark what must be skipped: X is index 0, the bottom row fills 1 to 5, YYY is the
    // padding at 6 to 8 and the upper row starts at 9. A wrong stride would put a letter into the
    // dump.
    EXPECT_EQ(dump(five), "10101\n11111\n");
    const Board twelve(parseStageLine("1,12,2,0,0,0,X111111111111000000111111,"));
    EXPECT_EQ(dump(twelve), "000000111111\n111111111111\n");
}

TEST(RollerSplatRulesTest, ALineThatCannotBeLaidOutIsRefusedWithItsLine) {
    // The last row needs no padding after it, hence 5 and not 8 in the sum: 1 + 32 + 5 = 38
    // characters. The case that drops one character shows that this is the exact minimum.
    const std::string fiveByFive = "0" + std::string(37, '1');  // 1 + 4 x 8 + 5 characters
    struct Case {
        const char* name;
        std::string line;
        const char* fault;  // "" builds
    };
    // Each refused line breaks one rule, apart from the empty one. The 200 characters given to the
    // 21-wide and 21-high grids exceed the 106 and 166 their rows would take, so only the size can
    // be the cause. Moves are numbered from 1 in the message. The empty line is in the list, so it
    // is refused for its 0 x 0 grid and not reported as a stage that is absent.
    const Case cases[] = {
        {"the smallest map a 5 x 5 needs", "1,5,5,0,0,0," + fiveByFive + ",0#0#0", ""},
        {"a 1 x 1", "1,1,1,0,0,0,01,0#0#0", ""},
        {"a 20 x 20", "1,20,20,0,0,0," + std::string(401, '1') + ",19#19#1", ""},
        {"0 wide", "1,0,5,0,0,0," + fiveByFive + ",", "### RollerSplat stage 1 refused: a grid of 0 x 5 cells ###"},
        {"21 wide", "1,21,5,0,0,0," + std::string(200, '1') + ",", "### RollerSplat stage 1 refused: a grid of 21 x 5 cells ###"},
        {"0 high", "1,5,0,0,0,0," + fiveByFive + ",", "### RollerSplat stage 1 refused: a grid of 5 x 0 cells ###"},
        {"21 high", "1,5,21,0,0,0," + std::string(200, '1') + ",", "### RollerSplat stage 1 refused: a grid of 5 x 21 cells ###"},
        {"an empty line", "", "### RollerSplat stage 1 refused: a grid of 0 x 0 cells ###"},
        {"a map one short", "1,5,5,0,0,0," + fiveByFive.substr(1) + ",0#0#0",
         "### RollerSplat stage 1 refused: a map of 37 characters where 38 are needed ###"},
        {"code 4", "1,5,5,0,0,0," + fiveByFive + ",0#0#0^0#4#4", "### RollerSplat stage 1 refused: move 2 is 0#4#4 ###"},
        {"code -1", "1,5,5,0,0,0," + fiveByFive + ",0#0#-1", "### RollerSplat stage 1 refused: move 1 is 0#0#-1 ###"},
        {"start right of the grid", "1,5,5,0,0,0," + fiveByFive + ",5#0#0", "### RollerSplat stage 1 refused: move 1 is 5#0#0 ###"},
        {"start above the grid", "1,5,5,0,0,0," + fiveByFive + ",0#5#1", "### RollerSplat stage 1 refused: move 1 is 0#5#1 ###"},
        {"start below the grid", "1,5,5,0,0,0," + fiveByFive + ",0#-1#0", "### RollerSplat stage 1 refused: move 1 is 0#-1#0 ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StageBuild build = buildStage({c.line}, 1);
        EXPECT_EQ(build.fault, c.fault);
        EXPECT_EQ(build.board.has_value(), std::string(c.fault).empty());
    }
}

TEST(RollerSplatRulesTest, AStageBeyondTheListBuildsNothingAndNeverClears) {
    const std::vector<std::string> lines = {lineOf({"1"}, "0#0#0"), lineOf({"11"}, "0#0#3")};
    struct Case {
        int stage;
        const char* fault;
    };
    const Case cases[] = {
        {3, "### RollerSplat stage 3 is not in the stage file (2 stages) ###"},
        {0, "### RollerSplat stage 0 is not in the stage file (2 stages) ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const StageBuild build = buildStage(lines, c.stage);
        EXPECT_FALSE(build.board.has_value());
        EXPECT_EQ(build.fault, c.fault);
    }
    EXPECT_EQ(buildStage({}, 1).fault, "### RollerSplat stage 1 is not in the stage file (0 stages) ###");

    // What the screen plays then: no stage, whose idle check never clears and whose touches and hints do nothing.
    Game none;
    EXPECT_FALSE(none.built());
    EXPECT_FALSE(none.touchBegan({100, 100}));
    EXPECT_FALSE(none.touchMoved({300, 100}).rollStarted.has_value());
    int clears = 0;
    // 600 frames are 10 s, long enough for about twenty of the half-second idle checks.
    for (int i = 0; i < 600; ++i) clears += none.tick(kFrame).clearTriggered ? 1 : 0;
    EXPECT_EQ(clears, 0);
    EXPECT_FALSE(none.clear());
    EXPECT_EQ(none.hint(true).outcome, HintResult::Outcome::Ignored);

    // Nor does a game handed the empty board a refusal leaves.
    Game empty(Board{}, 3);
    // An empty board has no tile left to paint, and on a built stage that counts as complete, as
    // the "2222" map further down shows. built() has to be false here, or the idle check would
    // clear a stage that does not exist. The clear count carries on from the loop above and must
    // still be 0.
    EXPECT_FALSE(empty.built());
    for (int i = 0; i < 600; ++i) clears += empty.tick(kFrame).clearTriggered ? 1 : 0;
    EXPECT_EQ(clears, 0);
}

TEST(RollerSplatRulesTest, TheStageColourIsStageModFourPlusOne) {
    struct Case {
        int stage, index;
        Rgb colour;
    };
    // Stage 1 gives 1 % 4 + 1 = 2 and stage 4 gives 0 + 1 = 1, so the first colour appears on
    // stage 4 and stage 5 repeats the colour of stage 1.
    const Case cases[] = {{1, 2, {226, 13, 255}}, {2, 3, {0, 200, 66}},  {3, 4, {11, 98, 248}},
                          {4, 1, {243, 122, 34}}, {5, 2, {226, 13, 255}}, {8, 1, {243, 122, 34}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(colourIndexOf(c.stage), c.index);
        EXPECT_EQ(mapColour(colourIndexOf(c.stage)), c.colour);
    }
    // Index 0 cannot come from a positive stage; it falls back to white.
    EXPECT_EQ(mapColour(0), (Rgb{255, 255, 255}));
}

TEST(RollerSplatRulesTest, CellsSitOnALatticeOfTheWidthWithTheRingAround) {
    const float d = cellSize(kBoardWidth, 5);
    // The wall ring adds one column on each side, so a 5-wide board divides its width by 7. The
    // ring takes the first column, which puts the centre of cell (0, 0) at one and a half cells
    // rather than a half.
    EXPECT_FLOAT_EQ(d, 660.f / 7.f);
    EXPECT_FLOAT_EQ(cellCentre({0, 0}, d).x, 1.5f * d);
    EXPECT_FLOAT_EQ(cellCentre({0, 0}, d).y, 1.5f * d);
    // The height does not change the cell size: a 5 x 9 board has square cells of the width.
    EXPECT_FLOAT_EQ(cellCentre({4, 8}, d).x, 5.5f * d);
    EXPECT_FLOAT_EQ(cellCentre({4, 8}, d).y, 9.5f * d);

    const std::vector<Piece> ring = ringWalls({5, 9}, d);
    // Four corners, then a wall for each column at bottom and top and for each row at left and
    // right: 4 + 10 + 18 = 32. The corners come first, and the loops below rely on that.
    ASSERT_EQ(ring.size(), 4u + 2 * 5 + 2 * 9);
    struct Corner {
        const char* name;
        PlanePoint at;
        float rotation;
    };
    const Corner corners[] = {{"bottom-left", {d / 2, d / 2}, 180.f},
                              {"top-left", {d / 2, d / 2 + 10 * d}, 270.f},
                              {"bottom-right", {d / 2 + 6 * d, d / 2}, 90.f},
                              {"top-right", {d / 2 + 6 * d, d / 2 + 10 * d}, 0.f}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(corners[i].name);
        EXPECT_EQ(ring[i].picture, "splat_wall_edge.png");
        EXPECT_FLOAT_EQ(ring[i].position.x, corners[i].at.x);
        EXPECT_FLOAT_EQ(ring[i].position.y, corners[i].at.y);
        EXPECT_EQ(ring[i].rotation, corners[i].rotation);
    }
    for (size_t i = 4; i < ring.size(); ++i) EXPECT_EQ(ring[i].picture, "splat_wall.png");

    // The board is moved so that the middle of the wall centres lands on its anchor: the lattice middle.
    const Board board = boardOf({"10001", "11011", "11111"});
    std::vector<PlanePoint> walls;
    for (const InnerWall& w : innerWalls(board, d)) walls.push_back(w.wall.position);
    for (const Piece& p : ringWalls(board.size(), d)) walls.push_back(p.position);
    const WallBox box = wallBox(walls);
    EXPECT_FLOAT_EQ(box.middle.x, latticeMiddle(board.size(), d).x);
    EXPECT_FLOAT_EQ(box.middle.y, latticeMiddle(board.size(), d).y);
    // The box spans wall centres, not their outer edges. For this 5 x 3 board they run from 0.5 d
    // to 6.5 d across and from 0.5 d to 4.5 d up, giving 6 d by 4 d. The inner walls lie inside
    // the ring and do not change it.
    EXPECT_FLOAT_EQ(box.size.width, 6 * d);
    EXPECT_FLOAT_EQ(box.size.height, 4 * d);
}

TEST(RollerSplatRulesTest, FloorOtherThanOneIsCrossedButNeverNeedsPaint) {
    const Board board = boardOf({"1a1"}, "0#0#3");
    EXPECT_TRUE(board.floor({1, 0}));
    EXPECT_FALSE(board.paintable({1, 0}));
    EXPECT_EQ(board.paintIndex({1, 0}), -1);
    // Paint indices count only the tiles marked 1, so the cell at column 2 has index 1, not 2. The
    // painted list checked below uses the same numbering.
    EXPECT_EQ(board.paintCells(), (std::vector<Cell>{{0, 0}, {2, 0}}));

    Game game(board, 2);
    EXPECT_EQ(game.opening().painted, (std::vector<int>{0}));  // the start cell is painted as the ball is placed
    EXPECT_FALSE(game.complete());
    const Rolled run = swipe(game, kRight);
    EXPECT_EQ(game.target(), (Cell{2, 0}));
    EXPECT_EQ(run.painted, (std::vector<int>{1}));
    EXPECT_EQ(run.clears, 1);
    EXPECT_TRUE(game.complete());
}

TEST(RollerSplatRulesTest, AStageWithoutMovesHasNoBall) {
    Game game(boardOf({"11", "11"}), 2);
    EXPECT_FALSE(game.hasBall());
    EXPECT_TRUE(game.opening().painted.empty());
    // The ball's place comes from the first stored move, so without moves there is none. The touch
    // is still accepted, and it is the 200 unit drag that must find nothing to roll. The swipe
    // helper is avoided because it starts from the ball.
    ASSERT_TRUE(game.touchBegan({100, 100}));
    EXPECT_FALSE(game.touchMoved({300, 100}).rollStarted.has_value());
    EXPECT_EQ(game.direction(), kIdle);
    EXPECT_EQ(game.hint(true).outcome, HintResult::Outcome::NothingLeft);
}

TEST(RollerSplatRulesTest, ASwipeOfFiftyUnitsAlongItsLargerAxisRolls) {
    struct Case {
        const char* name;
        PlanePoint drag;  // from the touch start
        int direction;
    };
    // The larger axis alone is measured against 50, and 50 itself is enough. {30, 49} covers about
    // 57 units diagonally but does not roll, since its larger part is 49. On a tie the vertical
    // direction wins.
    const Case cases[] = {
        {"50 right", {50, 0}, kRight},       {"50 left", {-50, 0}, kLeft},     {"50 up", {0, 50}, kUp},
        {"50 down", {0, -50}, kDown},        {"49.9 right", {49.9f, 0}, kIdle}, {"49.9 down", {0, -49.9f}, kIdle},
        {"equal axes: vertical", {50, 50}, kUp}, {"equal axes down", {-60, -60}, kDown},
        {"larger axis short", {30, 49}, kIdle}, {"slanted right", {70, 60}, kRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(boardOf({"11111", "11111", "11111", "11111", "11111"}, "2#2#0"), 2);
        // The ball stands near (330, 330) on this board, so the touch begins well away from it:
        // only the drag counts, not where the finger lands.
        const PlanePoint start{200, 200};
        ASSERT_TRUE(game.touchBegan(start));
        const Events events = game.touchMoved({start.x + c.drag.x, start.y + c.drag.y});
        EXPECT_EQ(game.direction(), c.direction);
        EXPECT_EQ(events.rollStarted.has_value(), c.direction != kIdle);
        // A drag that is still too short leaves the touch armed, so the same finger can go on and
        // reach the threshold. A roll uses the touch up.
        EXPECT_EQ(game.armed(), c.direction == kIdle);
    }
}

TEST(RollerSplatRulesTest, OneTouchRollsOnceAndTouchesDuringARollOrAfterTheClearDoNothing) {
    Game game(boardOf({"11111", "11111"}, "0#0#3"), 2);
    ASSERT_TRUE(game.touchBegan(game.ball()));
    ASSERT_TRUE(game.touchMoved({game.ball().x + 80, game.ball().y}).rollStarted);
    // While it rolls: no new touch, no swipe.
    EXPECT_FALSE(game.touchBegan(game.ball()));
    EXPECT_FALSE(game.touchMoved({game.ball().x, game.ball().y + 200}).rollStarted);
    Rolled run;
    settle(game, run);
    EXPECT_EQ(game.target(), (Cell{4, 0}));
    // The same touch dragged on does not roll again.
    EXPECT_FALSE(game.touchMoved({0, 1000}).rollStarted);
    game.touchEnded();
    EXPECT_FALSE(game.armed());
    // A new touch does.
    swipe(game, kUp);
    EXPECT_EQ(game.target(), (Cell{4, 1}));
    swipe(game, kLeft);
    // The third roll paints the last of the ten tiles. From here touches are refused even though
    // enterCleared() has not run yet, which covers the short gap between the last paint and the
    // clear state.
    ASSERT_TRUE(game.clear());
    EXPECT_FALSE(game.touchBegan(game.ball()));
    game.enterCleared();
    EXPECT_EQ(game.direction(), kCleared);
    EXPECT_FALSE(game.touchBegan(game.ball()));
    EXPECT_FALSE(game.touchMoved({0, 0}).rollStarted);
}

TEST(RollerSplatRulesTest, TheTickMovesTheBallByCappedStepsAndSnapsItOnArrival) {
    Game game(boardOf({"11111"}, "0#0#3"), 2);
    const float d = game.cellSize();
    ASSERT_TRUE(game.touchBegan(game.ball()));
    const Events start = game.touchMoved({game.ball().x + 80, game.ball().y});
    EXPECT_EQ(start.rollStarted, kRight);
    EXPECT_EQ(game.tailScale(), 0.f);
    EXPECT_FLOAT_EQ(game.tailStretch(), 0.2f);
    const float x0 = game.ball().x;

    // The figures come from 2400 units a second, with the frame time limited to 0.02 s and the
    // step then limited to half a cell. The 1 s frame would give 48 units after the first limit
    // and 47.1 after the second. The tail grows by 12 a second from 0.2, and its growth follows
    // the limited time, not the limited distance: 0.24 for that frame.
    struct Step {
        const char* name;
        float dt;
        float moved;  // units this frame
        float tail;   // its stretch after the frame
    };
    // d / 2 = 47.1 here: a frame of 0.02 s or more moves half a cell, not 48 units.
    const Step steps[] = {
        {"0.01 s: 24 units", 0.01f, 24.f, 0.2f + 0.12f},
        {"a 1 s frame counts as 0.02 s: half a cell", 1.f, d / 2.f, 0.2f + 0.12f + 0.24f},
        {"1/60 s: 40 units", kFrame, 40.f, 0.2f + 0.12f + 0.24f + 0.2f},
    };
    // The three steps add up to about 111 units of the 377 to the target, so the ball is still
    // rolling after each of them.
    float x = x0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const Events e = game.tick(s.dt);
        EXPECT_TRUE(e.sprayed);
        EXPECT_NEAR(game.ball().x - x, s.moved, 1e-3f);
        EXPECT_EQ(game.ball().y, game.centre({4, 0}).y);  // held on the target row's centre
        EXPECT_NEAR(game.tailStretch(), s.tail, 1e-5f);
        EXPECT_EQ(game.idleTime(), 0.f);
        x = game.ball().x;
    }
    // On the 20-wide lattice half a cell is 15 units: that caps a step below 48.
    Game wide(boardOf({std::string(20, '1')}, "0#0#3"), 2);
    ASSERT_TRUE(wide.touchBegan(wide.ball()));
    wide.touchMoved({wide.ball().x + 80, wide.ball().y});
    const float before = wide.ball().x;
    wide.tick(0.02f);
    EXPECT_FLOAT_EQ(wide.ball().x - before, 15.f);

    Rolled run;
    settle(game, run, 0.02f);
    ASSERT_EQ(run.arrivals.size(), 1u);
    EXPECT_EQ(game.ball(), cellCentre({4, 0}, d));  // exactly on the centre
    EXPECT_EQ(run.arrivals[0].at, cellCentre({4, 0}, d));
    EXPECT_EQ(game.direction(), kIdle);
    // After the three steps the stretch is 0.76, and six more frames of 0.24 would bring it to
    // 2.2.
    EXPECT_FLOAT_EQ(game.tailStretch(), 2.f);  // held at 2
    EXPECT_EQ(game.splats().size(), 1u);
}

TEST(RollerSplatRulesTest, AClearDuringARollStopsTheBallWhereItIs) {
    // The last tile is painted half way: the clear begins 0.05 s later, before the ball reaches the end.
    Game game(boardOf({"1112222222"}, "0#0#3"), 2);
    // Cells are 55 units here and a frame moves half of that. The third tile is the last one that
    // needs paint, so the clear is triggered with most of the row still ahead.
    ASSERT_TRUE(game.touchBegan(game.ball()));
    game.touchMoved({game.ball().x + 80, game.ball().y});
    Rolled run;
    for (int i = 0; i < 100 && run.clears == 0; ++i) add(run, game.tick(kFrame));
    ASSERT_EQ(run.clears, 1);
    ASSERT_TRUE(game.rolling());
    for (int i = 0; i < 3; ++i) add(run, game.tick(kFrame));  // the 0.05 s: the ball rolls on
    game.enterCleared();
    const PlanePoint stopped = game.ball();
    // Two seconds of further frames are enough for a second trigger or a late arrival to show, and
    // for the tail to reach 0.
    for (int i = 0; i < 120; ++i) add(run, game.tick(kFrame));
    EXPECT_EQ(game.ball(), stopped);
    EXPECT_TRUE(run.arrivals.empty());
    EXPECT_EQ(run.clears, 1);
    // The clear state freezes the ball but not the tail, so ticks have to continue after
    // enterCleared().
    EXPECT_EQ(game.tailScale(), 0.f);  // the tail still shrinks away
    EXPECT_LT(stopped.x, game.centre({9, 0}).x);
}

TEST(RollerSplatRulesTest, TheArrivalBouncesInFourStepsAndLeavesASplat) {
    const float s = 0.5f;
    const PlanePoint p{100, 200};
    struct Case {
        int direction;
        BounceStep first, third;
        Splat splat;
    };
    // Width and height differ on purpose: a splat lies one ball height away for up and down and
    // one ball width away for left and right, so a swapped axis would show.
    const PlaneSize ball{40, 30};
    // The first step pushes 20 units towards the wall and squashes that axis to 0.7 of the scale;
    // the third repeats it at half the distance, with 0.85. For a scale of 0.5 that is 0.35, then
    // 0.425. Splat rotation counts clockwise from up: 0, 90 right, 180 down and 270 left.
    const Case cases[] = {
        {kUp, {{100, 220}, s, 0.7f * s}, {{100, 210}, s, 0.85f * s}, {{100, 230}, 0.f}},
        {kDown, {{100, 180}, s, 0.7f * s}, {{100, 190}, s, 0.85f * s}, {{100, 170}, 180.f}},
        {kLeft, {{80, 200}, 0.7f * s, s}, {{90, 200}, 0.85f * s, s}, {{60, 200}, 270.f}},
        {kRight, {{120, 200}, 0.7f * s, s}, {{110, 200}, 0.85f * s, s}, {{140, 200}, 90.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const auto steps = bounceSteps(p, c.direction, s);
        EXPECT_EQ(steps[0].position, c.first.position);
        EXPECT_FLOAT_EQ(steps[0].scaleX, c.first.scaleX);
        EXPECT_FLOAT_EQ(steps[0].scaleY, c.first.scaleY);
        EXPECT_EQ(steps[2].position, c.third.position);
        EXPECT_FLOAT_EQ(steps[2].scaleX, c.third.scaleX);
        EXPECT_FLOAT_EQ(steps[2].scaleY, c.third.scaleY);
        // The steps between and after the pushes restore position and scale exactly. The final one
        // matters most, because it leaves the ball back on its cell with its scale unchanged.
        for (size_t back : {size_t(1), size_t(3)}) {
            EXPECT_EQ(steps[back].position, p);
            EXPECT_EQ(steps[back].scaleX, s);
            EXPECT_EQ(steps[back].scaleY, s);
        }
        const Splat splat = splatAt(p, ball, c.direction);
        EXPECT_EQ(splat.position, c.splat.position);
        EXPECT_EQ(splat.rotation, c.splat.rotation);
    }
    // With no direction there is no wall to move towards, so the splat stays on the ball.
    EXPECT_EQ(splatAt(p, ball, kIdle).position, p);
}

TEST(RollerSplatRulesTest, ASwipeIntoAWallBouncesOnTheSpotWithBothSounds) {
    // The ball starts at the left edge with the map's only wall on its right, so one direction is
    // stopped by the grid's border and the other by an inner wall.
    Game game(boardOf({"111", "101", "111"}, "0#1#0"), 2);
    const PlanePoint at = game.ball();
    for (int direction : {kLeft, kRight}) {
        SCOPED_TRACE(direction);
        const Rolled run = swipe(game, direction);
        EXPECT_EQ(run.rollStarted, direction);  // "sound/Move"
        // The target is the cell the ball already stands on, yet a single rolling frame is still
        // needed to report the arrival.
        EXPECT_EQ(run.frames, 1);
        ASSERT_EQ(run.arrivals.size(), 1u);  // the bounce, the splat and "sound/Splat"
        EXPECT_EQ(run.arrivals[0].direction, direction);
        EXPECT_EQ(game.target(), (Cell{0, 1}));
        EXPECT_EQ(game.ball(), at);
    }
    EXPECT_EQ(game.splats().size(), 2u);
}

TEST(RollerSplatRulesTest, TheBallPaintsEveryCellItPassesAndTheTailShrinksBeforeTheIdleCheck) {
    // The paint is finished by the roll; a map of floor without paint is cleared by the idle check instead.
    Game painted(boardOf({"1101", "1111"}, "0#0#3"), 2);
    Rolled run = swipe(painted, kRight);
    // Index 0 is absent because the start cell was painted when the ball was placed. The upper row
    // keeps its tiles unpainted, so this roll does not clear.
    EXPECT_EQ(run.painted, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(run.clears, 0);
    EXPECT_GT(run.sprays, 0);
    EXPECT_EQ(run.sprays, run.frames);

    Game idle(boardOf({"2222"}, "0#0#3"), 2);
    EXPECT_TRUE(idle.complete());  // no paint tile: complete, but only the idle check says so
    EXPECT_FALSE(idle.opening().clearTriggered);
    swipe(idle, kRight);
    ASSERT_GT(idle.tailStretch(), 0.f);
    float seconds = 0.f;
    float lastTail = idle.tailScale();
    bool shrinking = true;
    int clears = 0;
    float clearedAt = -1.f;
    for (int i = 0; i < 120; ++i) {
        const Events e = idle.tick(kFrame);
        seconds += kFrame;
        if (e.clearTriggered) {
            ++clears;
            clearedAt = seconds;
            EXPECT_EQ(idle.tailScale(), 0.f);  // the check waited for the tail
        }
        // While any tail is left it has to get smaller on every frame, and no clear may come. The
        // other branch notes that it did run out, which keeps the loop from passing on a tail that
        // never ends.
        if (idle.tailStretch() > 0.f) {
            EXPECT_LT(idle.tailScale(), lastTail);
            EXPECT_FALSE(e.clearTriggered);
        } else {
            shrinking = false;
        }
        lastTail = idle.tailScale();
    }
    EXPECT_FALSE(shrinking);
    // The idle check comes round several times in these two seconds, but the clear is reported
    // once.
    EXPECT_EQ(clears, 1);
    EXPECT_GT(clearedAt, 0.5f);
    // The frame and a half of slack allows for the rounding of a sum of 1/60 s steps, which may
    // take the check one frame past the half second.
    EXPECT_LE(clearedAt, 0.5f + 1.5f * kFrame);
}

TEST(RollerSplatRulesTest, TheIdleCheckRepeatsEveryHalfSecondWhileIdle) {
    Game game(boardOf({"12", "11"}, "0#0#3"), 2);  // (0, 1) is never reached
    swipe(game, kRight);
    int checks = 0;
    float last = 0.f;
    for (int i = 0; i < 120; ++i) {
        game.tick(0.015f);
        // The check itself reports nothing on an unfinished board; the idle clock falling back is
        // its only visible trace. 33 frames of 0.015 s make 0.495 s, so it takes the 34th to pass
        // the half second.
        if (game.idleTime() < last) ++checks;
        last = game.idleTime();
    }
    EXPECT_EQ(checks, 3);  // 1.8 s: after 34, 68 and 102 frames of 0.015 s
    EXPECT_FALSE(game.clear());
}

TEST(RollerSplatRulesTest, EveryNeighbourSetPicksItsEdgePiece) {
    // The wall at the middle of a 3 x 3 map; its neighbours below, right, above, left and lower right.
    struct Row {
        const char* name;
        bool below, right, above, left;
        const char* diagonalWall;  // "" no piece
        const char* diagonalFloor;
    };
    // The two picture columns differ only in the four rows where both the right and the lower
    // neighbour are walls. Only there does the diagonal cell between them decide whether an inner
    // corner has to be drawn. Where a row gives the same name twice, the diagonal must have no
    // effect.
    const Row rows[] = {
        {"all four", true, true, true, true, "", "splat_wall_connect_black.png"},
        {"right, left, below", true, true, false, true, "splat_wall_oneb0001.png", "splat_wall_one0001.png"},
        {"right, left, above", false, true, true, true, "splat_wall_oneb0002.png", "splat_wall_oneb0002.png"},
        {"right, above, below", true, true, true, false, "splat_wall_oneb0003.png", "splat_wall_one0003.png"},
        {"above, left, below", true, false, true, true, "splat_wall_oneb0004.png", "splat_wall_oneb0004.png"},
        {"right, left", false, true, false, true, "splat_wall_two0001.png", "splat_wall_two0001.png"},
        {"left, above", false, false, true, true, "splat_wall_two0008.png", "splat_wall_two0008.png"},
        {"left, below", true, false, false, true, "splat_wall_two0006.png", "splat_wall_two0006.png"},
        {"right, above", false, true, true, false, "splat_wall_corner0003.png", "splat_wall_corner0003.png"},
        {"below, right", true, true, false, false, "splat_wall_cornerb0001.png", "splat_wall_corner0001.png"},
        {"above, below", true, false, true, false, "splat_wall_two0003.png", "splat_wall_two0003.png"},
        {"below only", true, false, false, false, "splat_wall_three0001.png", "splat_wall_three0001.png"},
        {"right only", false, true, false, false, "splat_wall_three0003.png", "splat_wall_three0003.png"},
        {"above only", false, false, true, false, "splat_wall_three0002.png", "splat_wall_three0002.png"},
        {"left only", false, false, false, true, "splat_wall_three0004.png", "splat_wall_three0004.png"},
        {"none", false, false, false, false, "splat_wall_four0001.png", "splat_wall_four0001.png"},
    };
    for (const Row& r : rows) {
        for (bool diagonal : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (diagonal ? ", diagonal wall" : ", diagonal floor"));
            const auto c = [](bool wall) { return wall ? '0' : '1'; };
            // Drawn top row first: the upper corners and the lower left stay floor throughout, so
            // only the four neighbours and the lower right cell vary. Sixteen rows with two
            // diagonals each make 32 boards.
            const Board board = boardOf({std::string{'1', c(r.above), '1'}, std::string{c(r.left), '0', c(r.right)},
                                         std::string{'1', c(r.below), c(diagonal)}});
            const std::string expected = diagonal ? r.diagonalWall : r.diagonalFloor;
            EXPECT_EQ(innerEdgePicture(board, {1, 1}).value_or(""), expected) << dump(board);
        }
    }
}

TEST(RollerSplatRulesTest, EdgesOfTheGridCountAsWallsForTheEdgePieces) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        Cell wall;
        const char* piece;  // "" none
    };
    // Cells outside the grid count as wall, the diagonal included. The wall at (1, 0) has walls to
    // its left and above and the border on the other two sides, so it is closed all round and
    // needs no piece. In the left-edge case the border is the only wall neighbour, which picks the
    // "left only" piece.
    const Case cases[] = {
        {"bottom-right corner closed on all sides: no piece", {"10", "00"}, {1, 0}, ""},
        {"a lone wall in open floor", {"111", "101", "111"}, {1, 1}, "splat_wall_four0001.png"},
        {"the left edge with floor on three sides", {"11", "01", "11"}, {0, 1}, "splat_wall_three0004.png"},
        {"the top edge with floor on three sides", {"101", "111"}, {1, 1}, "splat_wall_three0002.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = boardOf(c.map);
        EXPECT_EQ(innerEdgePicture(board, c.wall).value_or(""), c.piece);
    }
    // The walls come in build order, each with its piece at the wall's centre.
    const Board board = boardOf({"10", "00"});
    const float d = cellSize(kBoardWidth, 2);
    // Build order is row by row from the bottom, left to right: (0, 0), (1, 0), (1, 1). The closed
    // corner still has its wall entry, just without an edge.
    const std::vector<InnerWall> walls = innerWalls(board, d);
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(walls[0].wall.position, cellCentre({0, 0}, d));
    EXPECT_EQ(walls[0].edge.value().position, cellCentre({0, 0}, d));
    EXPECT_EQ(walls[1].wall.position, cellCentre({1, 0}, d));
    EXPECT_FALSE(walls[1].edge.has_value());
    EXPECT_EQ(walls[2].wall.position, cellCentre({1, 1}, d));
}

TEST(RollerSplatRulesTest, TheRingsShadeFollowsTheTopRowAndTheLeftColumn) {
    // 3 x 2: top row "1 0 1", column 0 from the bottom: wall, floor.
    const Board board = boardOf({"101", "011"});
    const float d = cellSize(kBoardWidth, 3);
    const std::vector<Piece> edges = ringEdges(board, d);
    std::vector<std::string> names;
    for (const Piece& p : edges) names.push_back(p.picture);
    // The list holds corners, bottom row, top row, left column and right column: 4 + 3 + 3 + 2 + 2
    // = 14 pieces. Its corners go bottom-left, bottom-right, top-left, top-right, unlike
    // ringWalls, which puts top-left second. An index from one list therefore does not fit the
    // other.
    const std::vector<std::string> expected = {
        // corners: bottom-left, bottom-right, top-left ((H - 1, 0) is "1"), top-right
        "splat_wall_oneb0003.png", "splat_wall_oneb0003.png", "splat_wall_corner0001.png", "splat_wall_oneb0003.png",
        // bottom row
        "splat_wall_oneb0001.png", "splat_wall_oneb0001.png", "splat_wall_oneb0001.png",
        // top row: over floor, over the wall with "1" to its right, over floor
        "splat_wall_two0001.png", "splat_wall_one0001.png", "splat_wall_two0001.png",
        // left column: beside the wall (no cell below it), beside the floor
        "splat_wall_oneb0003.png", "splat_wall_two0003.png",
        // right column
        "splat_wall_oneb0003.png", "splat_wall_oneb0003.png"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(edges[2].position, (PlanePoint{d / 2, d / 2 + d * 3}));
    // Index 8 is the second piece of the top row: four corners and three bottom pieces come before
    // the row starts at 7. With the corner column in front, it sits two cells right of the first
    // centre.
    EXPECT_EQ(edges[8].position, (PlanePoint{d / 2 + d * 2, d / 2 + d * 3}));

    struct Case {
        const char* name;
        std::vector<std::string> map;
        size_t piece;  // index in ringEdges
        const char* picture;
    };
    // On a 2 x 2 map the top row is at indices 6 and 7 and the left column at 8 and 9. Floor other
    // than 1 counts as floor when it touches the ring piece directly, but as wall when it is the
    // next cell along: "02" gives the same top piece as a wall at the end of the row, while "01"
    // would give the lighter one. The top-left corner likewise reacts only to a 1.
    const Case cases[] = {
        {"top-left over a wall", {"01", "11"}, 2, "splat_wall_two0005.png"},
        {"top-left over other floor", {"21", "11"}, 2, "splat_wall_two0005.png"},
        {"top over other floor", {"20", "11"}, 6, "splat_wall_two0001.png"},
        {"top over a wall before other floor", {"02", "11"}, 6, "splat_wall_oneb0001.png"},
        {"top over the last wall", {"10", "11"}, 7, "splat_wall_oneb0001.png"},
        {"left beside a wall over other floor", {"01", "21"}, 9, "splat_wall_oneb0003.png"},
        {"left beside a wall over a 1", {"01", "11"}, 9, "splat_wall_one0003.png"},
        {"left beside other floor", {"21", "01"}, 9, "splat_wall_two0003.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board b = boardOf(c.map);
        EXPECT_EQ(ringEdges(b, cellSize(kBoardWidth, 2)).at(c.piece).picture, c.picture) << dump(b);
    }
}

// A 5 x 5 with three stored moves: up the left column, along the top, down the right column. The floor tile at
// (2, 0) is walled in, so the stored moves never finish the board.
const std::vector<std::string> kThreeMoves = {"11111", "10001", "10001", "10001", "10101"};
// Each move starts where the one before it stops. The codes are 0 up, 3 right and 1 down, each one
// less than the direction the game reports.
const char* const kThreeMovesRolls = "0#0#0^0#4#3^4#4#1";

TEST(RollerSplatRulesTest, EachHintShowsTheEarlierHintedPathsAndRollsTheNextMove) {
    Game game(boardOf(kThreeMoves, kThreeMovesRolls), 2);
    const std::vector<Cell> left = column(0, 0, 4);
    std::vector<Cell> top;
    for (int c = 0; c < 5; ++c) top.push_back({c, 4});
    std::vector<Cell> right = column(4, 0, 4);
    // Consecutive paths share their corner cell, so cells are added only once; otherwise the
    // joined list could not equal the painted set.
    const auto unite = [](std::vector<std::vector<Cell>> parts) {
        std::vector<Cell> all;
        for (auto& part : parts) {
            for (Cell c : part) {
                if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
            }
        }
        return sorted(all);
    };

    struct Step {
        const char* name;
        std::vector<Cell> shownAtHint;  // right after the hint, before the roll
        std::vector<Cell> afterRoll;
    };
    const Step steps[] = {
        {"first: all paint wiped, the first move from its start", {{0, 0}}, left},
        {"second: the first path, then the second move", left, unite({left, top})},
        {"third: the first two paths, then the third move", unite({left, top}), unite({left, top, right})},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(steps[i].name);
        const HintResult hint = game.hint(true);
        EXPECT_EQ(hint.outcome, HintResult::Outcome::Played);
        EXPECT_TRUE(hint.charged());
        EXPECT_EQ(hint.events.rollStarted, game.board().moves()[size_t(i)].code + 1);
        EXPECT_EQ(game.hintCount(), i + 1);
        EXPECT_EQ(sorted(paintedCells(game)), steps[i].shownAtHint);
        Rolled run;
        // The roll has to finish before the next hint, because a hint asked for while the ball
        // moves is ignored.
        settle(game, run);
        EXPECT_EQ(sorted(paintedCells(game)), steps[i].afterRoll);
    }
    EXPECT_FALSE(game.complete());

    // A fourth: nothing left to roll and no charge, but the paint is set back to the hinted paths.
    const HintResult fourth = game.hint(true);
    EXPECT_EQ(fourth.outcome, HintResult::Outcome::NothingLeft);
    EXPECT_FALSE(fourth.charged());
    // Paint indices count row by row from the bottom: (0, 0), (2, 0) and (4, 0) are 0, 1 and 2,
    // and from there the right column continues with 4, 6 and 8. The tile at (4, 4) is not listed,
    // since the second path holds it as well and it stays painted.
    EXPECT_EQ(fourth.hidden, (std::vector<int>{2, 4, 6, 8}));     // the third roll's own paint
    EXPECT_EQ(fourth.repainted, (std::vector<int>{8, 6, 4, 2}));  // walked down from (4, 4)
    EXPECT_EQ(game.hintCount(), 3);
    EXPECT_FALSE(fourth.events.rollStarted.has_value());
}

TEST(RollerSplatRulesTest, TheHintWipesThePlayersOwnPaint) {
    Game game(boardOf(kThreeMoves, kThreeMovesRolls), 2);
    swipe(game, kUp);
    swipe(game, kRight);
    ASSERT_EQ(sorted(paintedCells(game)).size(), 9u);
    const HintResult hint = game.hint(true);
    // The hidden list holds all nine tiles, the start cell among them; that one is then painted
    // again as the ball is put back on it.
    EXPECT_EQ(hint.hidden.size(), 9u);
    EXPECT_EQ(paintedCells(game), (std::vector<Cell>{{0, 0}}));
    EXPECT_EQ(game.ball(), game.centre({0, 0}));
}

TEST(RollerSplatRulesTest, ARestartReplaysTheBoughtHintsWithoutAnotherCharge) {
    Game game(boardOf(kThreeMoves, kThreeMovesRolls), 2);
    for (int i = 0; i < 3; ++i) {
        game.hint(true);
        Rolled run;
        settle(game, run);
    }
    ASSERT_EQ(game.hintCount(), 3);

    Game again(game.board(), 2);
    // A single call stands in for three hints: the first two paths are painted at once and only
    // the third is rolled, from its own start at (4, 4). No settling is needed in between, unlike
    // in the loop above.
    const HintResult replay = again.replayHints(game.hintCount());
    EXPECT_EQ(replay.outcome, HintResult::Outcome::Played);  // "use_hint_0": the charge is made at price 0
    EXPECT_EQ(again.hintCount(), 3);
    std::vector<Cell> firstTwo = column(0, 0, 4);
    // Starts at 1 because (0, 4) is already the end of the left column.
    for (int c = 1; c < 5; ++c) firstTwo.push_back({c, 4});
    EXPECT_EQ(sorted(paintedCells(again)), sorted(firstTwo));
    EXPECT_EQ(again.direction(), kDown);
    EXPECT_EQ(again.ball(), again.centre({4, 4}));
    Rolled run;
    settle(again, run);
    EXPECT_EQ(paintedCells(again), paintedCells(game));
    // With no hints bought there is nothing to replay, so the game must be left alone.
    EXPECT_EQ(again.replayHints(0).outcome, HintResult::Outcome::Ignored);
}

TEST(RollerSplatRulesTest, AHintIsRefusedWhenCoinsAreShortWhileRollingAndAfterTheClear) {
    struct Case {
        const char* name;
        bool coins;
        int swipesFirst;  // rolls played before the hint
        bool rolling;
        HintResult::Outcome outcome;
    };
    // The row without coins while rolling fixes the order of the tests: coins are looked at before
    // the ball's state, so it is Refused and not Ignored.
    const Case cases[] = {
        {"100 coins", true, 0, false, HintResult::Outcome::Played},
        {"0 coins", false, 0, false, HintResult::Outcome::Refused},
        {"0 coins while rolling", false, 0, true, HintResult::Outcome::Refused},
        {"rolling", true, 0, true, HintResult::Outcome::Ignored},
        // The ball has stopped on the last paint; the clear is 0.05 s away.
        {"cleared, the ball standing", true, 2, false, HintResult::Outcome::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(boardOf({"111", "101", "111"}, "0#0#0^0#2#3^2#2#1^2#0#2"), 2);
        // A count other than zero plays the whole ring of four rolls. The last one paints its
        // final tile at (1, 0) and runs on to the start cell, so the ball ends up idle and only
        // the finished board can be the reason to ignore the hint.
        if (c.swipesFirst) {
            swipe(game, kUp);
            swipe(game, kRight);
            swipe(game, kDown);
            ASSERT_EQ(swipe(game, kLeft).clears, 1);
            ASSERT_EQ(game.direction(), kIdle);
        }
        if (c.rolling) {
            game.touchBegan(game.ball());
            game.touchMoved({game.ball().x, game.ball().y + 80});
            ASSERT_TRUE(game.rolling());
        }
        // Taken just before the hint, because a hint that is not played must leave paint, ball and
        // count untouched.
        const std::vector<bool> paint = game.painted();
        const PlanePoint ball = game.ball();
        const HintResult hint = game.hint(c.coins);
        EXPECT_EQ(hint.outcome, c.outcome);
        if (c.outcome != HintResult::Outcome::Played) {
            EXPECT_FALSE(hint.charged());
            EXPECT_EQ(game.painted(), paint);
            EXPECT_EQ(game.ball(), ball);
            EXPECT_EQ(game.hintCount(), 0);
        }
    }
}

TEST(RollerSplatRulesTest, TheTutorialStepFollowsTheBallRoundTheFirstStage) {
    // Stage 1: the ring of a 5 x 5 played up, right, down, left.
    Game game(boardOf({"11111", "10001", "10001", "10001", "11111"}, "0#0#0^0#4#3^4#4#1^4#0#2"), 1);
    EXPECT_TRUE(game.opening().tutorialShown);
    EXPECT_TRUE(game.handsShown());
    EXPECT_EQ(game.tutorialStep(), 0);
    struct Roll {
        int direction;
        int step;
        bool shown;
    };
    // Each roll ends on a marked corner and moves the step on by one. Steps 0 to 2 have a gesture
    // to show and step 3 has none, so the hands are hidden there while the tutorial state still
    // updates.
    const Roll rolls[] = {{kUp, 1, true}, {kRight, 2, true}, {kDown, 3, false}};
    for (const Roll& r : rolls) {
        SCOPED_TRACE(r.direction);
        const Rolled run = swipe(game, r.direction);
        EXPECT_TRUE(run.tutorialShown);
        EXPECT_EQ(game.tutorialStep(), r.step);
        EXPECT_EQ(game.handsShown(), r.shown);
    }
    // The last roll finishes the paint before the ball is back on (0, 0): the hands go and do not come back.
    const Rolled last = swipe(game, kLeft);
    EXPECT_EQ(last.clears, 1);
    EXPECT_TRUE(last.handsRemoved);
    EXPECT_FALSE(last.tutorialShown);
    EXPECT_FALSE(game.handsShown());

    // Another stage shows no hands.
    EXPECT_FALSE(Game(boardOf({"11"}, "0#0#3"), 2).handsShown());
}

TEST(RollerSplatRulesTest, TheTutorialStepIsTheFirstMarkedCellInTheBallsBox) {
    const float d = cellSize(kBoardWidth, 5);
    const PlaneSize box{d, d};
    struct Case {
        const char* name;
        int before;
        Cell at;
        int after;
    };
    // The names give row first, while Cell takes the column first, so "(4, 0)" is {0, 4}. A marked
    // cell sets its own step whatever the step before was: (4, 0) gives 1 even from 3. Away from
    // the marked cells the step is kept.
    const Case cases[] = {
        {"(row 4, column 0)", 0, {0, 4}, 1}, {"(4, 4)", 1, {4, 4}, 2}, {"(0, 4)", 2, {4, 0}, 3},
        {"(0, 0)", 3, {0, 0}, 0},            {"elsewhere", 2, {2, 2}, 2}, {"(4, 0) from any step", 3, {0, 4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tutorialStepAfter(c.before, cellCentre(c.at, d), box, {5, 5}, d), c.after);
    }
    struct Hand {
        int step;
        std::optional<Swipe> swipe;
    };
    // The middle of a 5 x 5 lattice is 3.5 x 660 / 7 = 330, and each gesture runs from 100 units
    // before it to 100 units past it, in the direction of the next roll.
    const Hand hands[] = {{0, Swipe{{330, 230}, {330, 430}}},
                          {1, Swipe{{230, 330}, {430, 330}}},
                          {2, Swipe{{330, 430}, {330, 230}}},
                          {3, std::nullopt}};
    for (const Hand& h : hands) {
        SCOPED_TRACE(h.step);
        const auto swipe = tutorialSwipe(h.step, {5, 5}, d);
        ASSERT_EQ(swipe.has_value(), h.swipe.has_value());
        // Step 3 has no gesture, so there is nothing to compare and the optional must not be read.
        if (!swipe) continue;
        EXPECT_NEAR(swipe->from.x, h.swipe->from.x, 1e-3f);
        EXPECT_NEAR(swipe->from.y, h.swipe->from.y, 1e-3f);
        EXPECT_NEAR(swipe->to.x, h.swipe->to.x, 1e-3f);
        EXPECT_NEAR(swipe->to.y, h.swipe->to.y, 1e-3f);
    }
}

TEST(RollerSplatRulesTest, TheThreeHandsTrailOneGestureOfOnePointEightSeconds) {
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const HandTrack& hand = kHandTracks[i];
        // A hand that starts later rests or fades for less time, so all three tracks end together
        // despite their different delays.
        EXPECT_NEAR(hand.delay + kHandMove + hand.fade + hand.rest, 1.8f, 1e-5f);
        if (i > 0) {
            EXPECT_LT(hand.scale, kHandTracks[i - 1].scale);
            EXPECT_LT(hand.opacity, kHandTracks[i - 1].opacity);
            EXPECT_GT(hand.delay, kHandTracks[i - 1].delay);
        }
    }
}

TEST(RollerSplatRulesTest, TheClearTimelineWaitsForEverySplatsBurst) {
    struct Case {
        int splats;
        float paintWait, boardWait, lastResult;
    };
    // Each splat adds 0.03 s. Ten of them give a paint wait of 1.0 + 0.3 = 1.3 s, the board
    // follows 0.5 s later at 1.8 s, and the last result delay is 0.4 + 9 x 0.03 = 0.67 s. The -1
    // only fills the column for a clear without splats.
    const Case cases[] = {{0, 1.0f, 1.5f, -1.f}, {1, 1.03f, 1.53f, 0.4f}, {10, 1.3f, 1.8f, 0.67f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.splats);
        const ClearTimes times = clearTimes(c.splats);
        ASSERT_EQ(times.splatWait.size(), size_t(c.splats));
        ASSERT_EQ(times.resultDelay.size(), size_t(c.splats));
        EXPECT_NEAR(times.paintWait, c.paintWait, 1e-5f);
        EXPECT_NEAR(times.boardWait, c.boardWait, 1e-5f);
        // Both lists are empty without splats, and front() or back() on an empty vector is
        // undefined.
        if (c.splats == 0) continue;
        EXPECT_NEAR(times.resultDelay.back(), c.lastResult, 1e-5f);
        EXPECT_NEAR(times.splatWait.front(), 0.7f, 1e-5f);
        EXPECT_NEAR(times.splatWait.back(), 0.7f + 0.03f * float(c.splats - 1), 1e-5f);
    }
}

TEST(RollerSplatRulesTest, TheClearedBoardIsScaledToTheResultSpace) {
    struct Case {
        const char* name;
        PlaneSize visible;
        float space;
        PlaneSize walls;
        float y, scale;
    };
    // The base scale is 0.8, reduced by the smaller screen quotient when the two differ, and by
    // the space over the walls' height when that is below 1. The first row gives 0.8 x 400 / 800 =
    // 0.4. The board is then lowered by half the scaled 140 units by which the walls' 800 exceed
    // 660: 600 - 28 = 572. In the third row 600 / 720 is below 1280 / 1280, so the width decides.
    const Case cases[] = {
        {"design size, half the walls' height free", {720, 1280}, 400, {600, 800}, 600 - 0.5f * 0.4f * 140, 0.4f},
        {"equal quotients give 0.8 whatever they are", {1080, 1920}, 2000, {600, 800}, 600 - 0.5f * 0.8f * 140, 0.8f},
        {"the narrower quotient", {600, 1280}, 2000, {600, 800}, 600 - 0.5f * (0.8f * 600 / 720) * 140, 0.8f * 600 / 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClearTarget target = clearTarget(c.visible, c.space, 600, c.walls, 660);
        EXPECT_NEAR(target.y, c.y, 1e-3f);
        EXPECT_NEAR(target.scale, c.scale, 1e-5f);
    }
}

}  // namespace
