// MazeDash rules: the board of a stage, slides with their obstacles, turned boards, the layout, hints, the tutorial
// and the clear's timeline, on boards written as rows of the stage file.
#include "puzzles/maze_dash/maze_dash_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/records/slide_stage_records.h"
#include "support/text_split.h"

namespace {

using lumareef::Cell;
using lumareef::PlanePoint;
using namespace lumareef::maze_dash;

// Drives the maze rules with no screen, on small boards written as stage-file rows. A row is
// parsed into a stage record, its object codes mapped to obstacle types here, and the record is
// turned into a stage and then a game with its input unlocked. The swipe helper touches, drags and
// keeps calling step() until nothing more is due, collecting the reports in a Slide that the tests
// read beside the game's trail and tiles. Hints replace the game with a new one at the revealed
// level and run its replay through the same stepping loop.
int obstacleOfCode(int code) {
    switch (code) {
        case 1: return kBreakBlock;
        case 50:
        case 51: return kWarp;
        case 60: return kKey;
        case 61: return kLockBox;
        case 100: return kArrowUp;
        case 101: return kArrowDown;
        case 102: return kArrowLeft;
        case 103: return kArrowRight;
        default: return kPlain;
    }
}

// A stage record from a row "Width,Height,MapIndex,Rotate,Blink,Line,Box,Arrow,Gateway,Keybox,MapData,MapNumber,
// MapObjectData": the groups by their "MapData" numbers from 1 on, the order values from "MapNumber".
std::unique_ptr<tagMAZEDASHDATA> recordOf(const std::string& row) {
    // The fields are read by position with at(), so a row that is too short throws instead of
    // giving a half-filled record. Fields 4 to 9, the counts, are not read.
    const std::vector<std::string> f = testkit::splitText(row, ',');
    auto stage = std::make_unique<tagMAZEDASHDATA>();
    const int width = std::stoi(f.at(0));
    stage->m_Size = {float(width), std::stof(f.at(1))};
    stage->m_nMapIndex = std::stoi(f.at(2));
    stage->m_nRotate = std::stoi(f.at(3));
    const std::vector<std::string> data = testkit::splitText(f.at(10), '#');
    const std::vector<std::string> numbers = testkit::splitText(f.at(11), '#');
    // The lists run row by row from the bottom row up: with a width of 4, entry 6 is column 6 % 4
    // = 2, row 6 / 4 = 1. The height is not checked here, so a list that is too long gives cells
    // off the board, which one test relies on.
    const auto pointOf = [&](size_t i) { return eng::Vec2(float(int(i) % width), float(int(i) / width)); };
    // Groups are collected by counting up from 1 until a number has no cells. The numbers in a row
    // must therefore have no gap: with 1, 2 and 4, group 4 would be dropped. Entries of 0 never
    // match and stay holes, like the middle of kRing.
    for (int k = 1;; ++k) {
        auto sequence = std::make_unique<tagSEQUENCEINFO>();
        sequence->m_nSequence = k;
        for (size_t i = 0; i < data.size(); ++i) {
            if (std::stoi(data[i]) != k) continue;
            auto order = std::make_unique<tagMAPORDER>();
            order->m_MapPos = pointOf(i);
            // A list of order values shorter than the map leaves the remaining cells at order 0.
            order->m_nOrder = i < numbers.size() ? std::stoi(numbers[i]) : 0;
            sequence->m_vecOrder.push_back(std::move(order));
        }
        // This is the loop's exit; the empty group is dropped before it reaches the stage.
        if (sequence->m_vecOrder.empty()) break;
        stage->m_vecSequence.push_back(std::move(sequence));
    }
    const std::vector<std::string> objects = testkit::splitText(f.at(12), '#');
    for (size_t i = 0; i < objects.size(); ++i) {
        const int type = obstacleOfCode(std::stoi(objects[i]));
        // Plain cells get no obstacle record, so the obstacle list holds just the special cells,
        // in map order.
        if (type == kPlain) continue;
        auto obstacle = std::make_unique<tagOBSTACLEDATA>();
        obstacle->m_MapPos = pointOf(i);
        obstacle->m_nType = type;
        stage->m_vecObstacle.push_back(std::move(obstacle));
    }
    return stage;
}

// The temporary record lives until the end of this expression, long enough for stageOf to read it.
Stage stageOfRow(const std::string& row) { return stageOf(*recordOf(row)); }

// The board as the screen builds it: 640 x 640 units and 80 x 80 tile pictures, input unlocked.
Game gameOf(const std::string& row, int hintLevel = 0) {
    Game game(stageOfRow(row), kBoardArea, {80.f, 80.f}, hintLevel);
    // A newly built game refuses touches; a test about the lock itself has to construct Game
    // directly instead of coming through here.
    game.unlockInput();
    return game;
}

// What one slide did: its cell steps (the first, the moves and the end) and any replay run on after it.
struct Slide {
    std::vector<StepReport> steps;
    float seconds() const {
        float sum = 0.f;
        // The ending report carries a step's seconds as well, as the corridor test shows, so
        // summing every report would count one step too many. Five cells in a row give four moves
        // of 0.05, 0.2 seconds in total.
        for (const StepReport& s : steps)
            if (s.kind == StepKind::kMoved || s.kind == StepKind::kWarped) sum += s.seconds;
        return sum;
    }
    // Needs at least one report. runOn stores the first one before it loops, but a default-made
    // Slide is empty and must not be asked.
    const StepReport& last() const { return steps.back(); }
    // Looks through the reports of the whole slide, so it tells that a sound was played but not at
    // which step or how often.
    bool has(const char* sound) const {
        for (const StepReport& s : steps)
            for (const std::string& played : s.sounds)
                if (played == sound) return true;
        return false;
    }
    int count(StepKind kind) const {
        int n = 0;
        for (const StepReport& s : steps) n += s.kind == kind ? 1 : 0;
        return n;
    }
};

// Steps on from a first report as the screen schedules them, replays included, until nothing runs.
Slide runOn(Game& game, StepReport first) {
    Slide slide;
    slide.steps.push_back(first);
    // The bound turns a slide that would never end into a failed expectation instead of a hanging
    // test run.
    for (int guard = 0; guard < 1000; ++guard) {
        // The reference points into the vector and is invalid after the push_back below, so what
        // is needed from it is taken into next first.
        const StepReport& now = slide.steps.back();
        // A move or a warp has a further step to come. An ended slide has one only if it names a
        // replay direction, in which case step() begins the next revealed slide; this is how
        // several replayed slides land in one Slide.
        const bool next = now.kind == StepKind::kMoved || now.kind == StepKind::kWarped || now.replayDirect != kNone;
        if (!next) break;
        slide.steps.push_back(game.step());
    }
    return slide;
}

// A 120-point drag on the screen toward a screen direction.
Slide swipe(Game& game, int screenDirect) {
    // The unit step of the direction is scaled to the drag, so left becomes (-120, 0), well over
    // the 50 points a swipe needs and with the other side at 0.
    const Cell at = stepOf(screenDirect);
    // The touch is part of what is tested: calling this on a game that is locked, sliding or
    // cleared fails here. A test of such a state calls game.swipe itself.
    EXPECT_TRUE(game.touchBegan());
    return runOn(game, game.swipe(120.f * float(at.column), 120.f * float(at.row)));
}

// --- rows ---
const std::string kCorridor = "5,1,5,0,0,0,0,0,0,0,1#2#2#2#2,0#1#2#3#4,0#0#0#0#0";
// Start, a cell, a break block, a cell.
const std::string kBreak = "4,1,5,0,0,0,0,0,0,0,1#2#3#3,0#1#1#2,0#0#1#0";
// A key on the bottom row; lock boxes above the start and above the row's end.
const std::string kKeyRow = "4,2,5,0,0,0,0,0,0,0,1#2#2#2#4#4#4#3,0#1#2#3#3#2#1#1,0#60#0#0#61#0#0#61";
// The bottom row ends in a gate; its partner starts the top row.
const std::string kWarpPair = "3,2,5,0,0,0,0,0,0,0,1#2#2#2#2#2,0#1#2#3#4#5,0#0#50#51#0#0";
// The gate at (2, 0) has no partner, and the cell behind it stays uncovered when the slide ends
// there.
const std::string kLoneGate = "4,1,5,0,0,0,0,0,0,0,1#2#2#2,0#1#2#3,0#0#50#0";
// A ring round a hole: right, up, left, down.
const std::string kRing = "3,3,5,0,0,0,0,0,0,0,1#2#2#5#0#3#4#4#3,0#1#2#1#0#1#2#1#2,0#0#0#0#0#0#0#0#0";
// Right, up, left; a swipe up from the start lands on the last group.
const std::string kHook = "3,2,5,0,0,0,0,0,0,0,1#2#2#4#4#3,0#1#2#2#1#1,0#0#0#0#0#0";

// The row with one of its comma fields replaced.
std::string withField(const std::string& row, size_t field, int value) {
    // The '#' lists contain no commas, so a split on commas keeps each list whole as one field.
    std::vector<std::string> f = testkit::splitText(row, ',');
    f.at(field) = std::to_string(value);
    std::string out;
    // The comma goes before every field but the first, so the result has as many fields as the row
    // it came from.
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
}
// Field 2 is the stage number; 1 to 3 turn the same board into a tutorial stage.
std::string withNumber(const std::string& row, int number) { return withField(row, 2, number); }
// Field 3 is the rotation in degrees. The cells and their numbers stay as written, since the map
// itself is not turned.
std::string withRotation(const std::string& row, int rotate) { return withField(row, 3, rotate); }

std::string corridor(int length) {
    // The start is cell 0 and the rest is a single group solved by one swipe right: corridor(3)
    // gives the lists 1#2#2, 0#1#2 and 0#0#0.
    std::string data = "1", numbers = "0", objects = "0";
    for (int i = 1; i < length; ++i) {
        data += "#2";
        numbers += "#" + std::to_string(i);
        objects += "#0";
    }
    return std::to_string(length) + ",1,5,0,0,0,0,0,0,0," + data + "," + numbers + "," + objects;
}

void expectNear(PlanePoint got, PlanePoint want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

// A negative index turns into a huge size_t, which at() answers with an exception, so asking for a
// cell without a tile fails the test rather than reading foreign memory.
const Tile& tileOf(const Game& game, Cell cell) { return game.tiles().at(size_t(game.tileAt(cell))); }

// --- the board ---

TEST(MazeDashRulesTest, TheStageRecordBecomesGroupsAndObstacles) {
    const Stage stage = stageOfRow(kKeyRow);
    EXPECT_EQ(stage.number, 5);
    EXPECT_EQ(stage.size, (lumareef::BoardSize{4, 2}));
    // The groups come in number order, not map order: the last entry of the row, group 3, stands
    // before group 4 in the list.
    ASSERT_EQ(stage.groups.size(), 4u);
    EXPECT_EQ(stage.groups[1].number, 2);
    ASSERT_EQ(stage.groups[1].cells.size(), 3u);
    EXPECT_EQ(stage.groups[1].cells[2].cell, (Cell{3, 0}));
    EXPECT_EQ(stage.groups[1].cells[2].order, 3);
    ASSERT_EQ(stage.obstacles.size(), 3u);
    EXPECT_EQ(stage.obstacles[0].type, kKey);
    // The third special code is entry 7, so column 7 % 4 = 3 and row 7 / 4 = 1.
    EXPECT_EQ(stage.obstacles[2].cell, (Cell{3, 1}));

    const Game game = gameOf(kKeyRow);
    ASSERT_TRUE(game.built());
    EXPECT_EQ(game.tiles().size(), 8u);
    // The start cell is on the trail from the moment of building, which is why a trail of size 1
    // means a face that has not moved.
    EXPECT_EQ(game.trail(), (std::vector<Cell>{{0, 0}}));
    EXPECT_EQ(game.face(), (Cell{0, 0}));
    EXPECT_TRUE(tileOf(game, {0, 0}).start.shown);
    EXPECT_EQ(tileOf(game, {0, 0}).trailState, 1);
    EXPECT_EQ(tileOf(game, {0, 1}).holder, kLockBox);
    EXPECT_TRUE(tileOf(game, {1, 0}).object);
    EXPECT_FALSE(game.solved());
    // Built without gameOf, whose unlock would hide the initial state.
    EXPECT_TRUE(Game(stageOfRow(kKeyRow), kBoardArea, {80.f, 80.f}).inputLocked()) << "until the screen unlocks it";
}

TEST(MazeDashRulesTest, RecordsThatCannotBeLaidOutBuildNothingAndSayWhy) {
    struct Case {
        const char* name;
        std::string row;
        std::string fault;
    };
    // A size of zero is refused before the tiles are looked at and has its own message. In the
    // last row, entries 2 and 3 fall on (0, 1) and (1, 1) of a board one row high, so both cells
    // are skipped and no tile remains.
    const Case cases[] = {
        {"no tiles", "3,1,7,0,0,0,0,0,0,0,0#0#0,0#0#0,0#0#0", "### mazedash stage 7: no tiles, nothing is built ###"},
        {"no size", "3,0,7,0,0,0,0,0,0,0,1#2#2,0#1#2,0#0#0", "### mazedash stage 7 refused: a board of 3 x 0 cells ###"},
        {"every cell off the board", "2,1,7,0,0,0,0,0,0,0,0#0#1#2,0#0#0#1,0",
         "### mazedash stage 7: no tiles, nothing is built ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = gameOf(c.row);
        EXPECT_FALSE(game.built());
        EXPECT_EQ(game.fault(), c.fault);
        EXPECT_TRUE(game.tiles().empty());
        EXPECT_TRUE(game.trail().empty());
        // Either answer is accepted, a refused touch or a refused swipe, as long as no slide
        // starts on a board without tiles.
        EXPECT_FALSE(game.touchBegan() && game.swipe(120.f, 0.f).kind != StepKind::kRefused);
        EXPECT_EQ(game.hint(true).kind, HintKind::kBlocked) << "nothing to hint is never paid for";
    }
}

TEST(MazeDashRulesTest, SkippedEntriesAreLoggedAndTheRestIsBuilt) {
    Stage stage = stageOfRow(kCorridor);
    // Two bad cells go into a valid group: one off the board, one that the corridor already has.
    // The five good tiles must come through unchanged.
    stage.groups[1].cells.push_back({{9, 0}, 5});
    stage.groups[1].cells.push_back({{2, 0}, 6});
    stage.obstacles.push_back({{7, 7}, kKey});
    stage.obstacles.push_back({{3, 0}, kWarp});
    // The second obstacle on one tile is the one skipped, so (3, 0) keeps its gate. The entry
    // before these has no tile under it, and the one after has a type outside the known range,
    // which leaves its tile plain.
    stage.obstacles.push_back({{3, 0}, kKey});
    stage.obstacles.push_back({{4, 0}, 12});
    const Game game(stage, kBoardArea, {80.f, 80.f});
    ASSERT_TRUE(game.built());
    EXPECT_EQ(game.tiles().size(), 5u);
    EXPECT_EQ(tileOf(game, {3, 0}).obstacle, kWarp);
    EXPECT_EQ(tileOf(game, {4, 0}).obstacle, kPlain);
    // The order of the messages is checked too: cells first, then obstacles, each in the order
    // they were listed.
    EXPECT_EQ(game.skipped(), (std::vector<std::string>{
                                  "### mazedash stage 5: cell (9, 0) off the 5 x 1 board skipped ###",
                                  "### mazedash stage 5: cell (2, 0) given twice, the second skipped ###",
                                  "### mazedash stage 5: obstacle 3 at (7, 7) skipped ###",
                                  "### mazedash stage 5: obstacle 3 at (3, 0) skipped ###",
                                  "### mazedash stage 5: obstacle 12 at (4, 0) skipped ###",
                              }));
}

TEST(MazeDashRulesTest, BoardsFillTheirAreaWithIntegerCentring) {
    struct Case {
        const char* name;
        lumareef::BoardSize size;
        lumareef::PlaneSize picture;
        float scale;
        Cell shift;
    };
    // The scale is 640 over the longer side at 80 units a tile, and the shift centres the unscaled
    // tiles. For 4 x 2 that is 640 / 320 = 2, with (640 - 320) / 2 = 160 across and (640 - 160) /
    // 2 = 240 up. A picture with a zero or infinite side gives the same numbers as one of 80 x 80.
    const Case cases[] = {
        {"3 x 3", {3, 3}, {80, 80}, 640.f / 240.f, {200, 200}},
        {"8 x 8", {8, 8}, {80, 80}, 1.f, {0, 0}},
        {"4 x 2", {4, 2}, {80, 80}, 2.f, {160, 240}},
        {"5 x 5", {5, 5}, {80, 80}, 640.f / 400.f, {120, 120}},
        {"no tile picture measures as 80 x 80", {3, 3}, {0, 0}, 640.f / 240.f, {200, 200}},
        {"an endless picture too", {3, 3}, {INFINITY, 80.f}, 640.f / 240.f, {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Cell> cells;
        // Filled from the lower left to the upper right, so front() and back() are the opposite
        // corners used for the edges below.
        for (int y = 0; y < c.size.rows; ++y)
            for (int x = 0; x < c.size.columns; ++x) cells.push_back({x, y});
        const Layout layout = layoutOf(cells, c.size, kBoardArea, c.picture);
        EXPECT_FLOAT_EQ(layout.scale, c.scale);
        EXPECT_EQ(layout.shift, c.shift);
        // The outer tile edges, scaled about the board's middle, meet the area's edges.
        const PlanePoint first = tileCentre(cells.front(), layout.shift);
        const PlanePoint last = tileCentre(cells.back(), layout.shift);
        // For 3 x 3 the first centre is at 200 + 40 = 240, its left edge at 200, and (200 - 320) x
        // 640 / 240 + 320 = 0.
        const float left = (first.x - 40.f - 320.f) * layout.scale + 320.f;
        const float top = (last.y + 40.f - 320.f) * layout.scale + 320.f;
        // Just the longer side reaches the area's edges. The 4 x 2 board has its top edge at (400
        // - 320) x 2 + 320 = 480, so checking it against 640 would fail.
        if (c.size.columns >= c.size.rows) {
            EXPECT_NEAR(left, 0.f, 1e-3f);
        }
        if (c.size.rows >= c.size.columns) {
            EXPECT_NEAR(top, 640.f, 1e-3f);
        }
    }
    // Only the tiles count for the centring: an L of three cells on a 2 x 2 map.
    const Layout l = layoutOf({{0, 0}, {1, 0}, {0, 1}}, {2, 2}, kBoardArea, {80, 80});
    // The three cells still span two columns and two rows, 160 units each way, hence (640 - 160) /
    // 2 = 240. The centre of (1, 1) is then 240 + 80 + 40 = 360.
    EXPECT_EQ(l.shift, (Cell{240, 240}));
    EXPECT_EQ(tileCentre({1, 1}, {240, 240}), (PlanePoint{360, 360}));
}

TEST(MazeDashRulesTest, PictureArithmetic) {
    // The skins run from 1 to 5 and wrap at both ends: 6 comes back to 1, and 0 gives 5 rather
    // than 0.
    EXPECT_EQ(skinOf(1), 1);
    EXPECT_EQ(skinOf(5), 5);
    EXPECT_EQ(skinOf(6), 1);
    EXPECT_EQ(skinOf(0), 5);
    for (int ring = 0; ring < kWarpRings; ++ring) {
        SCOPED_TRACE(ring);
        EXPECT_EQ(warpRingPicture(ring), ring % 2 == 0 ? 1 : 2);
        EXPECT_FLOAT_EQ(warpRingDelay(ring), 0.75f * float(ring));
    }
    EXPECT_EQ(breakPiecePoints().size(), 9u);
    EXPECT_EQ(breakPiecePoints()[5], (PlanePoint{66, 40}));
    EXPECT_EQ(lockPiecePoints().size(), 6u);
    struct Turn {
        int previous, next;
        std::optional<int> rotation;
    };
    // Turns that join the same two sides of a tile share a rotation: right then down and up then
    // left both link the left side with the bottom. Going straight on or back is no corner and
    // gives no rotation.
    const Turn turns[] = {{kRight, kDown, 270}, {kUp, kLeft, 270},  {kDown, kRight, 90}, {kLeft, kUp, 90},
                          {kRight, kUp, 0},     {kDown, kLeft, 0},  {kUp, kRight, 180},  {kLeft, kDown, 180},
                          {kUp, kUp, std::nullopt}, {kLeft, kRight, std::nullopt}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::to_string(t.previous) + "->" + std::to_string(t.next));
        EXPECT_EQ(cornerRotation(t.previous, t.next), t.rotation);
    }
    // Both tables are indexed by direction in the order none, up, right, down, left. For a real
    // direction the two differ by half a turn, for example right with 0 and 180; without a
    // direction both are 0.
    const int streak[] = {0, 270, 0, 90, 180};
    const int cap[] = {0, 90, 180, 270, 0};
    for (int d = kNone; d <= kLeft; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(streakRotation(d), streak[d]);
        EXPECT_EQ(exitTailRotation(d), streak[d]);
        EXPECT_EQ(endCapRotation(d), cap[d]);
        EXPECT_EQ(enteredTailRotation(d), cap[d]);
    }
}

// --- swipes and turned boards ---

TEST(MazeDashRulesTest, SwipesNeedFiftyPointsAndOneLongerSide) {
    struct Case {
        float dx, dy;
        int direct;
    };
    // The longer side decides and must reach 50, the limit included: (5, 50) is up, (49, 49) is
    // nothing. Equal sides are ambiguous and give no direction even at 60.
    const Case cases[] = {{120, 0, kRight}, {-120, 10, kLeft}, {5, 50, kUp},    {10, -50, kDown}, {50, 49, kRight},
                          {49, 49, kNone},  {-60, -60, kNone}, {60, 60, kNone}, {0, 0, kNone},    {-49, 0, kNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        EXPECT_EQ(swipeDirect(c.dx, c.dy), c.direct);
    }
    Game game = gameOf(kCorridor);
    // A refused swipe uses up its touch without locking the game, so the next touch is accepted
    // again.
    for (PlanePoint short_ : {PlanePoint{49, 0}, PlanePoint{70, 70}}) {
        ASSERT_TRUE(game.touchBegan());
        EXPECT_EQ(game.swipe(short_.x, short_.y).kind, StepKind::kRefused);
    }
    EXPECT_EQ(game.trail().size(), 1u);
}

TEST(MazeDashRulesTest, RotationTurnsSwipesIntoMapDirectionsAndBumpsOnScreen) {
    // Per rotation, the map direction of a swipe up, right, down, left.
    struct Case {
        int rotate;
        int map[4];
        int counter;
    };
    // The counter angle is 360 less the rotation, so an unturned board has 360 and not 0. An angle
    // that is no quarter turn, such as 45, maps every swipe to no direction and has a counter
    // angle of 0.
    const Case cases[] = {{0, {kUp, kRight, kDown, kLeft}, 360},
                          {90, {kLeft, kUp, kRight, kDown}, 270},
                          {180, {kDown, kLeft, kUp, kRight}, 180},
                          {270, {kRight, kDown, kLeft, kUp}, 90},
                          {45, {kNone, kNone, kNone, kNone}, 0}};
    // Indexed by the screen direction, up first, with y growing upward.
    const PlanePoint bumps[] = {{0, 30}, {30, 0}, {0, -30}, {-30, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(counterAngle(c.rotate), c.counter);
        for (int screen = kUp; screen <= kLeft; ++screen) {
            SCOPED_TRACE(std::to_string(c.rotate) + " degrees, swipe " + std::to_string(screen));
            const int map = mapDirectOf(screen, c.rotate);
            EXPECT_EQ(map, c.map[screen - 1]);
            // Without a map direction there is nothing to turn back, so the round trip below is
            // left out and the bump must be zero.
            if (map == kNone) {
                EXPECT_EQ(bumpOffset(screen, c.rotate), (PlanePoint{0, 0}));
                continue;
            }
            // The two mappings must undo each other; otherwise a map direction shown as a swipe
            // would send the face another way.
            EXPECT_EQ(screenDirectOf(map, c.rotate), screen);
            EXPECT_EQ(bumpOffset(map, c.rotate), bumps[screen - 1]) << "the bump goes the way of the swipe";
        }
    }
    // Blocks, gates, keys and lock boxes stand upright on a turned board; arrows keep pointing along the map.
    const bool upright[] = {false, true, true, true, true, false, false, false, false};
    // The table is read by the type's own value, so the order of the obstacle constants matters:
    // plain, block, gate, key, lock box, then the four arrows.
    for (int type = kPlain; type <= kArrowRight; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(keepsUpright(type), upright[type]);
    }
    // On a board turned by 90 degrees a swipe right runs up the map and bumps right on the screen.
    Game turned = gameOf(withRotation(kRing, 90));
    // The face runs up the left column of the ring, through groups 5 and 4, and stops at the top
    // edge. The bump is given in screen terms although the trail is in map terms.
    const Slide slide = swipe(turned, kRight);
    EXPECT_EQ(turned.trail(), (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_TRUE(slide.last().completion.bump);
    EXPECT_EQ(slide.last().completion.bumpBy, (PlanePoint{30, 0}));
}

// --- slides and obstacles ---

TEST(MazeDashRulesTest, ACorridorIsFourLiveStepsToTheClear) {
    Game game = gameOf(kCorridor);
    const Slide slide = swipe(game, kRight);
    // Four moves and the ending report make five entries; the loop below covers the ending one
    // too, which also carries a step's seconds.
    ASSERT_EQ(slide.count(StepKind::kMoved), 4);
    for (const StepReport& s : slide.steps) {
        EXPECT_TRUE(s.live);
        EXPECT_FLOAT_EQ(s.seconds, kLiveStepSeconds);
    }
    EXPECT_NEAR(slide.seconds(), 0.2f, 1e-6f);
    EXPECT_TRUE(slide.has("sound/Move"));
    EXPECT_EQ(slide.last().kind, StepKind::kEnded);
    EXPECT_TRUE(slide.last().completion.cleared);
    EXPECT_TRUE(game.solved());
    EXPECT_TRUE(game.cleared());
    EXPECT_FALSE(game.touchBegan()) << "touches are refused after the clear";
    EXPECT_EQ(game.hint(true).kind, HintKind::kBlocked);
    // The trail pictures: the start's end cap toward the slide, straights, and the last cell's cap from its streak.
    EXPECT_TRUE(tileOf(game, {0, 0}).end.shown);
    // 180 is the end cap for a slide to the right, the opening of the start tile facing the way
    // the face left.
    EXPECT_EQ(tileOf(game, {0, 0}).end.rotation, 180);
    EXPECT_EQ(tileOf(game, {2, 0}).trailState, 3);
    EXPECT_TRUE(tileOf(game, {2, 0}).straight.shown);
    EXPECT_TRUE(tileOf(game, {4, 0}).end.shown);
    // The ending names the tiles it capped, here just the tile the face came to rest on.
    EXPECT_EQ(slide.last().completion.capped, (std::vector<int>{game.tileAt({4, 0})}));
}

// The hit ends the slide on (1, 0) and clears the block in the same report, so the block's tile is
// plain before the next swipe. That swipe then passes (2, 0) and reaches the end.
TEST(MazeDashRulesTest, ABreakBlockStopsTheFaceInFrontAndTheNextSwipeEntersIt) {
    Game game = gameOf(kBreak);
    const Slide first = swipe(game, kRight);
    EXPECT_EQ(game.trail(), (std::vector<Cell>{{0, 0}, {1, 0}}));
    EXPECT_TRUE(first.has("sound/Wall_Crash"));
    ASSERT_EQ(first.last().explosions.size(), 1u);
    EXPECT_EQ(first.last().explosions[0].tile, game.tileAt({2, 0}));
    EXPECT_EQ(first.last().explosions[0].type, kBreakBlock);
    EXPECT_TRUE(first.last().explosions[0].live);
    EXPECT_EQ(tileOf(game, {2, 0}).obstacle, kPlain);

    const Slide second = swipe(game, kRight);
    EXPECT_EQ(game.trail(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_TRUE(second.last().completion.cleared);
}

// Calls game.swipe without the helper, whose touchBegan is what lets the swipe after a break go at
// once. Without it the first swipe ends where it stands and the second one moves.
TEST(MazeDashRulesTest, ABrokenBlockStopsOnlyAStepNoTouchStarted) {
    Game game = gameOf(kBreak);
    swipe(game, kRight);
    // Without a new touch the first step that could go is stopped once.
    EXPECT_EQ(game.swipe(120.f, 0.f).kind, StepKind::kEnded);
    EXPECT_EQ(game.trail().size(), 2u);
    EXPECT_EQ(game.swipe(120.f, 0.f).kind, StepKind::kMoved);
}

TEST(MazeDashRulesTest, TheKeyOpensBothLockBoxesAtOnce) {
    Game game = gameOf(kKeyRow);
    const Slide walled = swipe(game, kUp);
    EXPECT_EQ(walled.last().kind, StepKind::kEnded);
    EXPECT_EQ(game.trail().size(), 1u) << "a lock box is a wall before the key";

    const Slide run = swipe(game, kRight);
    EXPECT_EQ(game.trail(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    ASSERT_GE(run.steps.size(), 1u);
    // The key lies on the first cell to the right, so the very first report takes it, before the
    // slide goes on to the row's end.
    const StepReport& key = run.steps[0];
    EXPECT_TRUE(key.keyTaken);
    EXPECT_TRUE(run.has("sound/Key_Pass"));
    ASSERT_EQ(key.explosions.size(), 2u);
    // The box at (3, 1) is reported before the one at (0, 1), although the row lists them the
    // other way round.
    EXPECT_EQ(key.explosions[0].tile, game.tileAt({3, 1}));
    EXPECT_EQ(key.explosions[1].tile, game.tileAt({0, 1}));
    EXPECT_EQ(key.explosions[1].type, kLockBox);
    for (Cell c : {Cell{1, 0}, Cell{0, 1}, Cell{3, 1}}) EXPECT_EQ(tileOf(game, c).obstacle, kPlain);

    // Both remaining swipes need an opened box: up enters (3, 1), and left ends on (0, 1), the
    // last uncovered cell.
    swipe(game, kUp);
    const Slide last = swipe(game, kLeft);
    EXPECT_EQ(game.trail().back(), (Cell{0, 1}));
    EXPECT_TRUE(last.last().completion.cleared);
}

TEST(MazeDashRulesTest, AWarpPairPutsTheFaceOnTheOtherGateAndTheSlideGoesOn) {
    Game game = gameOf(kWarpPair);
    const Slide slide = swipe(game, kRight);
    ASSERT_EQ(slide.count(StepKind::kWarped), 1);
    const StepReport* warp = nullptr;
    // The pointer goes into slide.steps and stays valid because the slide is not added to
    // afterwards; the count of 1 asserted above means that it is not null.
    for (const StepReport& s : slide.steps)
        if (s.kind == StepKind::kWarped) warp = &s;
    EXPECT_EQ(warp->from, game.tileAt({2, 0}));
    EXPECT_EQ(warp->to, game.tileAt({0, 1}));
    // The direction is kept through the gates, so the face goes on to the right along the top row
    // without another swipe.
    EXPECT_EQ(warp->direct, kRight);
    int gateSounds = 0;
    for (const std::string& s : warp->sounds) gateSounds += s == "sound/Gate_Pass" ? 1 : 0;
    // One sound for each gate of the pair, both within the warp's own report.
    EXPECT_EQ(gateSounds, 2);
    EXPECT_EQ(game.trail(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
    // A used pair is gone: both gates become plain tiles, and both cells are on the trail like
    // cells that were walked.
    EXPECT_EQ(tileOf(game, {2, 0}).obstacle, kPlain);
    EXPECT_EQ(tileOf(game, {0, 1}).obstacle, kPlain);
    EXPECT_EQ(tileOf(game, {0, 1}).trailState, 2) << "the exit was left like a start";
    EXPECT_TRUE(slide.last().completion.cleared);
}

// Without a partner the slide ends on the gate itself, although (3, 0) beyond it is free; that
// open cell is why the stage is not cleared.
TEST(MazeDashRulesTest, ALoneGateEndsTheSlideOnIt) {
    Game game = gameOf(kLoneGate);
    const Slide slide = swipe(game, kRight);
    EXPECT_EQ(slide.count(StepKind::kWarped), 0);
    EXPECT_EQ(game.trail(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(game.face(), (Cell{2, 0}));
    EXPECT_FALSE(slide.last().completion.cleared);
}

TEST(MazeDashRulesTest, Arrows) {
    struct Case {
        const char* name;
        std::string row;
        std::vector<int> swipes;
        std::vector<Cell> trail;
        bool turnedLast;
    };
    // In the first row the arrow up on (1, 0) bends a swipe right onto (1, 1). In the third the
    // same arrow has the edge above it, so the face stops there, and a second swipe right is bent
    // up again and never reaches (2, 0). On the start, the arrow right blocks the swipe left and
    // lets the swipe right go without counting as a turn.
    const Case cases[] = {
        {"entering an arrow turns the slide", "2,2,5,0,0,0,0,0,0,0,1#2#0#2,0#1#0#2,0#100#0#0", {kRight},
         {{0, 0}, {1, 0}, {1, 1}}, true},
        {"moving against an arrow is refused", "2,1,5,0,0,0,0,0,0,0,1#2,0#1,0#102", {kRight}, {{0, 0}}, false},
        {"a face left on an arrow turns a later swipe", "3,1,5,0,0,0,0,0,0,0,1#2#2,0#1#2,0#100#0", {kRight, kRight},
         {{0, 0}, {1, 0}}, true},
        {"an arrow on the start swiped toward the edge", "2,1,5,0,0,0,0,0,0,0,1#2,0#1,103#0", {kLeft}, {{0, 0}}, false},
        {"and then away from it", "2,1,5,0,0,0,0,0,0,0,1#2,0#1,103#0", {kLeft, kRight}, {{0, 0}, {1, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = gameOf(c.row);
        Slide slide;
        // Just the last swipe's slide is kept, so turnedLast speaks of that one alone while the
        // trail covers them all.
        for (int d : c.swipes) slide = swipe(game, d);
        EXPECT_EQ(game.trail(), c.trail);
        bool turned = false;
        for (const StepReport& s : slide.steps) turned = turned || s.turned;
        EXPECT_EQ(turned, c.turnedLast);
        EXPECT_EQ(turned, slide.has("sound/Arrow_Pass"));
        EXPECT_FALSE(game.sliding());
    }
    // The turn leaves a corner on the arrow tile; a face left on an arrow keeps it bare.
    Game turning = gameOf(cases[0].row);
    swipe(turning, kRight);
    EXPECT_EQ(tileOf(turning, {1, 0}).trailState, 4);
    // Rotation 0 is the corner for right then up.
    EXPECT_EQ(tileOf(turning, {1, 0}).corner.rotation, 0);
    Game stuck = gameOf(cases[2].row);
    swipe(stuck, kRight);
    // State 0 means that no trail picture is drawn, although the cell is on the trail and the face
    // stands there.
    EXPECT_EQ(tileOf(stuck, {1, 0}).trailState, 0);
    // The start is not left when the edge stops its arrow.
    Game start = gameOf(cases[3].row);
    swipe(start, kLeft);
    EXPECT_TRUE(tileOf(start, {0, 0}).start.shown);
    EXPECT_EQ(tileOf(start, {0, 0}).trailState, 1);
}

// The tile just left is behind the face at (2, 0), so the slide ends in its first report with no
// move, and the trail keeps its length instead of being rolled back.
TEST(MazeDashRulesTest, ASwipeBackAlongTheLastStepDoesNothing) {
    Game game = gameOf(kRing);
    swipe(game, kRight);
    const std::vector<Cell> before = game.trail();
    const Slide back = swipe(game, kLeft);
    EXPECT_EQ(back.steps.size(), 1u);
    EXPECT_EQ(back.last().kind, StepKind::kEnded);
    EXPECT_EQ(game.trail(), before);
    EXPECT_EQ(game.face(), (Cell{2, 0}));
}

TEST(MazeDashRulesTest, TouchesWaitForTheUnlockAndTheSlide) {
    Game game(stageOfRow(kCorridor), kBoardArea, {80.f, 80.f});
    EXPECT_FALSE(game.touchBegan());
    EXPECT_EQ(game.swipe(120.f, 0.f).kind, StepKind::kRefused);
    game.unlockInput();
    ASSERT_TRUE(game.touchBegan());
    // A single call with no stepping afterwards leaves the slide under way, which the refusals
    // below need; the swipe helper would run it to its end.
    EXPECT_EQ(game.swipe(120.f, 0.f).kind, StepKind::kMoved);
    EXPECT_TRUE(game.sliding());
    EXPECT_FALSE(game.touchBegan());
    EXPECT_EQ(game.swipe(0.f, 120.f).kind, StepKind::kRefused);
}

// --- hints ---

// The hint as the screen runs it: the decision, then the rebuild with the level kept and its replay.
struct Hinted {
    HintOutcome outcome;
    Slide replay;
};
Hinted hintAndReplay(Game& game, const std::string& row, bool coins = true) {
    // The replay starts out empty and stays so if the hint is not granted, so callers must not ask
    // for its last report then.
    Hinted h{game.hint(coins), {}};
    if (h.outcome.kind != HintKind::kRebuild) return h;
    // The caller's game is replaced, so the trail begins again at the start. The hint level is the
    // one thing carried over, handed to the new game at building.
    game = gameOf(row, h.outcome.level);
    h.replay = runOn(game, game.startReplay());
    return h;
}

std::vector<bool> liveSlides(const Slide& replay) {
    std::vector<bool> live;
    // One entry for each ended slide, telling whether it was animated; replayed slides before the
    // last one are run silently.
    for (const StepReport& s : replay.steps)
        if (s.kind == StepKind::kEnded) live.push_back(s.live);
    return live;
}

TEST(MazeDashRulesTest, HintsRevealOneSlideMoreEachTimeUntilTheClear) {
    Game game = gameOf(kKeyRow);
    const Hinted first = hintAndReplay(game, kKeyRow);
    EXPECT_EQ(first.outcome.kind, HintKind::kRebuild);
    EXPECT_EQ(first.outcome.level, 1);
    EXPECT_EQ(liveSlides(first.replay), (std::vector<bool>{true}));
    EXPECT_TRUE(first.replay.has("sound/Key_Pass"));
    // The first revealed slide is the three cells to the right, 3 x 0.05 seconds.
    EXPECT_NEAR(first.replay.seconds(), 3 * kLiveStepSeconds, 1e-6f);
    EXPECT_EQ(game.trail().back(), (Cell{3, 0}));

    const Hinted second = hintAndReplay(game, kKeyRow);
    EXPECT_EQ(second.outcome.level, 2);
    EXPECT_EQ(liveSlides(second.replay), (std::vector<bool>{false, true}));
    EXPECT_FALSE(second.replay.steps.front().live);
    // A silent step takes no time, so a longer replay reaches its last slide at once. The total
    // below is therefore the one live step up to (3, 1), not four steps.
    EXPECT_FLOAT_EQ(second.replay.steps.front().seconds, 0.f);
    EXPECT_TRUE(second.replay.steps.front().sounds.empty()) << "a silent slide plays no key sound";
    EXPECT_FALSE(second.replay.steps.front().explosions.front().live);
    EXPECT_NEAR(second.replay.seconds(), kLiveStepSeconds, 1e-6f);
    for (const StepReport& s : second.replay.steps)
        if (s.kind == StepKind::kEnded) {
            // A silent slide ends without a bump, while the live slide after it has one.
            EXPECT_EQ(s.completion.bump, s.live);
        }

    const Hinted third = hintAndReplay(game, kKeyRow);
    EXPECT_EQ(third.outcome.level, 3);
    EXPECT_EQ(liveSlides(third.replay), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(game.cleared());
    EXPECT_EQ(game.hint(true).kind, HintKind::kBlocked);

    // Restarted with every slide revealed: the fourth hint is refused before any charge.
    Game restarted = gameOf(kKeyRow, 3);
    // Four groups mean three slides after the start, so level 3 has nothing more to reveal. The
    // replay need not have run for the refusal.
    EXPECT_EQ(restarted.hint(true).kind, HintKind::kNothingLeft);
    EXPECT_EQ(restarted.hintLevel(), 3);
}

TEST(MazeDashRulesTest, HintRefusalsAndLevels) {
    struct Case {
        const char* name;
        std::string row;
        std::vector<int> swipes;  // before the hint
        bool coins;
        HintKind kind;
        int level;
    };
    // A swipe up on the ring stands on (0, 2), group 4, and gives level 4, which replays the
    // slides into groups 2 to 5. On the hook the swipe lands on group 4 of 4; since four groups
    // have three slides, the level is 3. Refused and blocked hints leave the level at 0.
    const Case cases[] = {
        {"coins short", kRing, {}, false, HintKind::kRefused, 0},
        {"a tutorial stage", withNumber(kRing, 2), {}, true, HintKind::kBlocked, 0},
        {"a face that has not moved: one more", kRing, {}, true, HintKind::kRebuild, 1},
        {"off the solution: the group the face stands on", kRing, {kUp}, true, HintKind::kRebuild, 4},
        {"on the last group: one short of the groups", kHook, {kUp}, true, HintKind::kRebuild, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = gameOf(c.row);
        // The reports of these slides are not needed; they just put the face where the hint reads
        // it from.
        for (int d : c.swipes) swipe(game, d);
        const HintOutcome outcome = game.hint(c.coins);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.level, c.level);
    }
}

// The swipe up takes the face straight onto the last group with the others uncovered. The hint
// starts the board again and runs the three solution slides, so the replay itself clears the
// stage.
TEST(MazeDashRulesTest, AHintFromTheLastGroupReplaysItsLastSlideLive) {
    Game game = gameOf(kHook);
    swipe(game, kUp);
    EXPECT_EQ(game.face(), (Cell{0, 1}));
    const Hinted hinted = hintAndReplay(game, kHook);
    EXPECT_EQ(liveSlides(hinted.replay), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(game.cleared());
    EXPECT_TRUE(game.live());
}

// The level given at building is enough to replay: right to (2, 0) silently, then up to (2, 2)
// animated. The game must be back in its live state afterwards, or the player's next slide would
// be silent.
TEST(MazeDashRulesTest, ARestartAfterTwoHintsReplaysBothRevealedSlides) {
    Game game = gameOf(kRing, 2);
    EXPECT_EQ(game.hintLevel(), 2);
    const Slide replay = runOn(game, game.startReplay());
    EXPECT_EQ(liveSlides(replay), (std::vector<bool>{false, true}));
    EXPECT_EQ(game.trail(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(game.replayCount(), 2);
    EXPECT_TRUE(game.live());
    // The player's own slides are live again.
    const Slide own = swipe(game, kLeft);
    EXPECT_TRUE(own.steps.front().live);
    EXPECT_TRUE(own.has("sound/Move"));
}

TEST(MazeDashRulesTest, ReplaysFollowTheMapOnATurnedBoard) {
    Game game = gameOf(withRotation(kRing, 90), 1);
    const Slide replay = runOn(game, game.startReplay());
    // A replay has no swipe behind it, so the input direction is set in map terms too and is not
    // turned by the board's rotation.
    EXPECT_EQ(game.moveDirect(), kRight);
    EXPECT_EQ(game.inputDirect(), kRight);
    EXPECT_EQ(game.trail(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(replay.last().completion.bumpBy, (PlanePoint{0, -30})) << "map right is screen down at 90 degrees";
}

TEST(MazeDashRulesTest, TheDirectionChoiceTakesTheSmallestOrderNextToTheFace) {
    struct Case {
        const char* name;
        std::vector<GroupCell> cells;
        int direct;
    };
    // The face stands on (2, 2). Order 2 on the left beats order 5 on the right. In the fourth
    // case (4, 2) is two cells away and (3, 3) is diagonal, so neither counts, even with the
    // smallest order.
    const Case cases[] = {
        {"one neighbour", {{{2, 3}, 4}}, kUp},
        {"the smaller order wins", {{{3, 2}, 5}, {{1, 2}, 2}}, kLeft},
        {"the earlier cell on equal orders", {{{2, 1}, 3}, {{3, 2}, 3}}, kDown},
        {"cells not next to the face give none", {{{4, 2}, 1}, {{3, 3}, 0}}, kNone},
        {"none at all", {}, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseDirect({2, c.cells}, {2, 2}), c.direct);
    }
}

// --- the tutorial ---

TEST(MazeDashRulesTest, TutorialStagesMoveOnlyTheGuidedWay) {
    struct Case {
        int number;
        std::string row;
        std::vector<int> captions;  // before each solution slide; 0 keeps the caption
        std::vector<int> directs;
    };
    // The ring has five groups and so four guided slides. On stage 3 the first two steps change
    // the caption and the rest report 0.
    const Case cases[] = {
        {1, kCorridor, {460}, {kRight}},
        {2, kRing, {461, 461, 461, 461}, {kRight, kUp, kLeft, kDown}},
        {3, kRing, {463, 462, 0, 0}, {kRight, kUp, kLeft, kDown}},
    };
    // Indexed by direction; the first entry is a filler for no direction and is not read. Down and
    // left are the paths of up and right walked backwards.
    const PlanePoint hands[][2] = {{}, {{320, 0}, {320, 128}}, {{192, 64}, {384, 64}}, {{320, 128}, {320, 0}},
                                   {{384, 64}, {192, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Game game = gameOf(withNumber(c.row, c.number));
        EXPECT_TRUE(game.tutorial());
        EXPECT_EQ(game.tutorialStep(), 1);
        // The first guidance is asked for, and each later one comes with the end of the slide
        // before it.
        std::optional<Guidance> guide = game.openingGuidance();
        for (size_t k = 0; k < c.directs.size(); ++k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(guide.has_value());
            EXPECT_EQ(guide->direct, c.directs[k]);
            EXPECT_EQ(guide->caption, c.captions[k]);
            expectNear(guide->handFrom, hands[c.directs[k]][0]);
            expectNear(guide->handTo, hands[c.directs[k]][1]);
            // Every other way is refused before a step is taken.
            for (int other = kUp; other <= kLeft; ++other) {
                if (other == c.directs[k]) continue;
                ASSERT_TRUE(game.touchBegan());
                // Called directly, since a refused swipe leaves no slide to run on. Three wrong
                // ways in turn also show that a refusal does not block the next touch.
                EXPECT_EQ(game.swipe(120.f * float(stepOf(other).column), 120.f * float(stepOf(other).row)).kind,
                          StepKind::kRefused);
            }
            const Slide slide = swipe(game, c.directs[k]);
            // Tutorial slides are silent in this one sound; the same ring as stage 4 plays it
            // below.
            EXPECT_FALSE(slide.has("sound/Move"));
            guide = slide.last().completion.guidance;
        }
        EXPECT_TRUE(game.cleared());
        // The clearing slide hands over no further guidance.
        EXPECT_FALSE(guide.has_value());
    }
    Game fourth = gameOf(withNumber(kRing, 4));
    EXPECT_FALSE(fourth.tutorial());
    EXPECT_FALSE(fourth.openingGuidance().has_value());
    const Slide free = swipe(fourth, kRight);
    EXPECT_TRUE(free.has("sound/Move"));
    EXPECT_FALSE(free.last().completion.guidance.has_value());
}

// --- the clear ---

TEST(MazeDashRulesTest, TheClearLightsTheTrailInOrder) {
    struct Case {
        int length;
        float interval;
    };
    // Up to 20 tiles the interval stays at 0.075 seconds; from 21 on it is 1.5 over the length, so
    // 30 tiles get 0.05. The lengths 20 and 21 sit on both sides of the change.
    for (const Case c : {Case{10, 0.075f}, Case{20, 0.075f}, Case{21, 1.5f / 21.f}, Case{30, 0.05f}}) {
        SCOPED_TRACE(c.length);
        Game game = gameOf(corridor(c.length));
        ASSERT_TRUE(game.built());
        ASSERT_TRUE(swipe(game, kRight).last().completion.cleared);
        const ClearTimeline timeline = game.clearTimeline();
        EXPECT_FLOAT_EQ(timeline.interval, c.interval);
        ASSERT_EQ(timeline.glows.size(), size_t(c.length));
        EXPECT_EQ(timeline.glows.front().piece, Lit::kEnd);
        EXPECT_EQ(timeline.glows.front().rotation, 180);
        EXPECT_EQ(timeline.glows[1].piece, Lit::kStraight);
        EXPECT_EQ(timeline.glows.back().piece, Lit::kEnd);
        // The first tile lights at 0, so the last waits one interval fewer than there are tiles.
        // Ten tiles give 9 x 0.075 = 0.675, completion at 0.775 and the result at 1.275.
        EXPECT_FLOAT_EQ(timeline.glows.back().delay, c.interval * float(c.length - 1));
        EXPECT_FLOAT_EQ(timeline.completeDelay, c.interval * float(c.length - 1) + 0.1f);
        EXPECT_FLOAT_EQ(timeline.resultDelay, timeline.completeDelay + 0.5f);
    }
    // A corner and a warp exit's start picture light as such.
    Game ring = gameOf(kRing);
    // The four swipes walk the ring's groups in order; the third tile of that trail is (2, 0),
    // where right turns into up, hence a corner with rotation 0.
    for (int d : {kRight, kUp, kLeft, kDown}) swipe(ring, d);
    ASSERT_TRUE(ring.cleared());
    EXPECT_EQ(ring.clearTimeline().glows[2].piece, Lit::kCorner);
    EXPECT_EQ(ring.clearTimeline().glows[2].rotation, 0);
}

}  // namespace
