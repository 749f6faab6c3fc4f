// The built AllLight maps: each level is won by laying its stored solution by touch (the teaching levels in their
// taught order), none is won at its start, the set holds the figures the teaching levels point at, and the puzzle
// list counts the levels shipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "engine/file_utils.h"
#include "puzzles/all_light/all_light_map_file.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

namespace al = lumareef::all_light;
using lumareef::Cell;

std::string mapName(int level) { return al::mapStemOf(level) + ".map"; }

bool shipped(int level) { return !eng::FileUtils::instance().fullPathForFilename(mapName(level)).empty(); }

// One touch step of a play: a drag from a cell towards a neighbouring direction, or a tap on a cell.
struct Touch {
    Cell at;
    Cell towards;  // equal to `at` for a tap
};

// Plays one touch through the game's begin, move and release calls. Just the direction of a drag
// matters: from {4, 2} towards {2, 2} the finger moves 30 units left, however far the other cell
// is, and the game finds the line's end itself.
al::Step play(al::Game& game, const Touch& touch) {
    const lumareef::PlanePoint from = al::centreOf(touch.at);
    const auto sign = [](int d) { return d > 0 ? 30.f : d < 0 ? -30.f : 0.f; };
    game.Check_Click_Map_Begin(from);
    // A tap sends no move, so the release comes where the touch began.
    if (!(touch.towards == touch.at))
        game.Check_Click_Map_Move({from.x + sign(touch.towards.column - touch.at.column),
                        from.y + sign(touch.towards.row - touch.at.row)});
    al::Step step = game.Check_Click_Map(1.f);
    // Where the verdict is put off, the first step's `cleared` is not final and is replaced by the
    // later one; its other fields, such as `changed`, are kept.
    if (step.tutorialCheck) {
        const al::Step check = game.Tutorial_Check_End_Action();  // the teaching levels judge after their delay
        step.cleared = check.cleared;
    }
    return step;
}

// The stored solution as drags from each line's first end along it, twice for a double; the fourth level in its
// taught order (double the laid wire, take one line off it, lay the other).
std::vector<Touch> solutionTouches(int level, const al::Map& map) {
    // The wire between {2, 2} and {4, 2} goes from one line to two and, by the tap on {3, 2}
    // between its ends, back to one; then {0, 2} is joined to {2, 2}. That leaves the two single
    // lines of the stored solution.
    if (level == 4) return {{{4, 2}, {2, 2}}, {{3, 2}, {3, 2}}, {{0, 2}, {2, 2}}};
    std::vector<Touch> touches;
    for (const al::Line& line : map.solution) {
        touches.push_back({line.start, line.end});
        // One drag lays one line, so a double needs the same drag again: a solution of a single
        // double line gives two touches.
        if (line.kind == al::kDouble) touches.push_back({line.start, line.end});
    }
    return touches;
}

class BuiltAllLightMaps : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        // Stops at the first number without a file, so a gap in the numbering hides the levels
        // behind it: with file 6 missing, `maps` holds 5.
        for (int level = 1; shipped(level); ++level) maps.push_back(al::readMap(level));
    }
    std::vector<al::Map> maps;  // level k at k - 1
};

}  // namespace

TEST_F(BuiltAllLightMaps, EveryLevelIsWonByItsStoredSolutionAndNotAtItsStart) {
    // Without a minimum, a content root with no maps would pass with nothing checked.
    ASSERT_GE(maps.size(), 5u);
    for (size_t i = 0; i < maps.size(); ++i) {
        const int level = int(i) + 1;
        SCOPED_TRACE(mapName(level));
        const al::Map& map = maps[i];
        // The message is evaluated only on failure, when there is a first fault to show.
        EXPECT_TRUE(map.faults.empty()) << map.faults.front();
        al::Game game(map, level, level - 1);  // as normal play reaches it
        if (level <= 2) game.Tutorial_1Stage_PageEnd();
        EXPECT_FALSE(game.solved());
        const std::vector<Touch> touches = solutionTouches(level, map);
        ASSERT_FALSE(touches.empty());
        for (size_t t = 0; t < touches.size(); ++t) {
            SCOPED_TRACE(t);
            EXPECT_FALSE(game.getbClear());
            const al::Step step = play(game, touches[t]);
            EXPECT_TRUE(step.changed);
            // The win has to come with the last touch and no sooner: three touches must report
            // false, false, true. A solution with a needless line fails here.
            EXPECT_EQ(step.cleared, t + 1 == touches.size());
        }
        EXPECT_TRUE(game.getbClear());
    }
}

TEST_F(BuiltAllLightMaps, SolutionLinesRunStraightBetweenNearestCellsWithoutCrossing) {
    for (size_t i = 0; i < maps.size(); ++i) {
        SCOPED_TRACE(mapName(int(i) + 1));
        // Level and clear count are the same for every map, as the board is only asked for
        // neighbours here.
        const al::Game board(maps[i], 20, 60);
        const std::vector<al::Line>& lines = maps[i].solution;
        for (size_t a = 0; a < lines.size(); ++a) {
            const al::Line& line = lines[a];
            EXPECT_TRUE(line.kind == al::kSingle || line.kind == al::kDouble) << line.kind;
            const Cell from = line.start, to = line.end;
            // The choice of direction below relies on this: a slanted line would be taken for a
            // vertical one.
            ASSERT_TRUE(from.column == to.column || from.row == to.row);
            // Rows grow upwards, so a line from {2, 3} to {2, 1} runs down.
            const al::Direction way = from.row == to.row ? (to.column > from.column ? al::kRight : al::kLeft)
                                                         : (to.row > from.row ? al::kUp : al::kDown);
            // The first cell met in that direction has to be the line's end. On the fourth level a
            // line from {0, 2} to {4, 2} would fail, because the battery at {2, 2} comes first.
            EXPECT_EQ(board.Find_MapInfo_at_Direction(from, way), to);
            // Starting at a + 1 compares each pair once and no line with itself.
            for (size_t b = a + 1; b < lines.size(); ++b)
                EXPECT_FALSE(al::crosses(line.start, line.end, lines[b].start, lines[b].end)) << a << " " << b;
        }
    }
}

TEST_F(BuiltAllLightMaps, TheTeachingLevelsHoldTheCellsTheirMarksPointAt) {
    struct Case {
        int level;
        std::vector<std::pair<Cell, al::MapCell>> cells;
        std::vector<al::Line> lines;
    };
    // Cells are given as type and number, batteries with 0; a change to one of these map files has
    // to be matched here.
    const Case cases[] = {
        {1, {{{1, 2}, {al::kBattery, 0}}, {{3, 2}, {al::kBulb, 1}}}, {{al::kSingle, {1, 2}, {3, 2}}}},
        {2, {{{1, 2}, {al::kBattery, 0}}, {{3, 2}, {al::kBulb, 2}}}, {{al::kDouble, {1, 2}, {3, 2}}}},
        {3, {{{2, 3}, {al::kBattery, 0}}, {{2, 1}, {al::kBulb, 2}}}, {{al::kDouble, {2, 3}, {2, 1}}}},
        {4,
         {{{2, 2}, {al::kBattery, 0}}, {{0, 2}, {al::kBulb, 1}}, {{4, 2}, {al::kBulb, 1}}},
         {{al::kSingle, {2, 2}, {4, 2}}, {al::kSingle, {0, 2}, {2, 2}}}},
        {6,
         {{{1, 4}, {al::kBattery, 0}}, {{1, 2}, {al::kBulb, 2}}, {{3, 2}, {al::kBulb, 1}}},
         {{al::kSingle, {1, 4}, {1, 2}}, {al::kSingle, {1, 2}, {3, 2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_LE(size_t(c.level), maps.size());
        const al::Map& map = maps[size_t(c.level) - 1];
        int occupiedCells = 0;
        for (const al::MapCell& cell : map.cells) occupiedCells += al::occupied(cell.type) ? 1 : 0;
        // The count rules out cells beyond those listed, which the cell-by-cell comparison would
        // not notice.
        EXPECT_EQ(occupiedCells, int(c.cells.size()));
        for (const auto& [at, want] : c.cells) {
            EXPECT_EQ(map.cells[size_t(al::indexOf(at))].type, want.type);
            EXPECT_EQ(map.cells[size_t(al::indexOf(at))].number, want.number);
        }
        // Compares in order as well, so the same lines stored in another sequence fail.
        EXPECT_EQ(map.solution, c.lines);
    }
}

TEST_F(BuiltAllLightMaps, ALevelWithoutAFileIsAnEmptyBoard) {
    // The numbers just outside the shipped range on both sides: with 12 levels, 0 and 13.
    for (int level : {0, int(maps.size()) + 1}) {
        SCOPED_TRACE(level);
        const al::Map map = al::readMap(level);
        // Exactly one fault, naming the file, is how a failed read shows; the next line needs it
        // to exist.
        ASSERT_EQ(map.faults.size(), 1u);
        EXPECT_NE(map.faults[0].find(mapName(level)), std::string::npos);
        EXPECT_TRUE(map.solution.empty());
        EXPECT_EQ(map.bulbCount, 0);
        // A board without bulbs has none left unlit, yet it must not count as won.
        EXPECT_FALSE(al::Game(map, level, 10).solved());
    }
}

TEST_F(BuiltAllLightMaps, TheLastTeachingLevelSpansTheGridWithAQuestionBulbAndTheListCountsTheLevels) {
    ASSERT_GE(maps.size(), 8u);
    const al::Game eighth(maps[7], 8, 7);
    const al::Bounds bounds = al::occupiedBounds(eighth);
    // The bounds enclose all occupied cells, so this asks for a cell on each edge of the grid, not
    // for one in the corners.
    EXPECT_EQ(bounds.low, (Cell{0, 0}));
    EXPECT_EQ(bounds.high, (Cell{al::kSide - 1, al::kSide - 1}));
    bool question = false;
    for (const al::MapCell& cell : maps[7].cells) question = question || cell.type == al::kQuestion;
    EXPECT_TRUE(question);
    const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_ALL_LIGHT);
    ASSERT_NE(info, nullptr);
    // The list's total is compared with the number of map files found, so adding or removing a
    // level means changing both.
    EXPECT_EQ(info->nStageTotalCount, int(maps.size()));
}
