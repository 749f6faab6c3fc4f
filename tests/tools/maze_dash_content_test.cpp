// The built MazeDash stages: each is won by swiping its stored groups, a search over the four swipes wins it apart
// from them, none is won at its start, the set holds the boards the puzzle is shown with, and the puzzle list
// counts them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "engine/file_utils.h"
#include "puzzles/maze_dash/maze_dash_rules.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

using lumareef::Cell;
namespace rules = lumareef::maze_dash;

// Plays the built stages through the puzzle's own rules, with no view involved. The fixture
// collects the stage records in number order, and each test run begins from a fresh game with its
// input unlocked. Both the replay of the stored groups and the breadth-first search move only
// through drag, which carries one swipe on to the end of its slide. The search tells positions
// apart by the text key of stateOf, so whatever can change a later swipe has to be in that key.
class BuiltMazeDashStages : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        GameData* data = GameData::getShareGameData();
        // Numbers run from 1 without gaps: the first number with no record ends the load, and
        // records behind it would not be read.
        for (int number = 1; const tagMAZEDASHDATA* record = data->fnGetMazeDashStageInfo(number); ++number)
            stages.push_back(rules::stageOf(*record));
    }
    std::vector<rules::Stage> stages;
};

rules::Game fresh(const rules::Stage& stage) {
    rules::Game game(stage, rules::kBoardArea, {80.f, 80.f});
    game.unlockInput();
    return game;
}

// A 120-point drag toward a screen direction, stepped until the slide ends.
void drag(rules::Game& game, int screenDirect) {
    // A refused touch makes no swipe and reports nothing; a caller notices it only by the trail
    // not growing.
    if (!game.touchBegan()) return;
    const Cell at = rules::stepOf(screenDirect);
    rules::StepReport report = game.swipe(120.f * float(at.column), 120.f * float(at.row));
    // The limit ends a slide that never settles, so the test fails on its checks instead of
    // hanging.
    for (int guard = 0; guard < 1000; ++guard) {
        // A pending replay direction keeps the slide going even when the last step neither moved
        // nor warped.
        const bool next = report.kind == rules::StepKind::kMoved || report.kind == rules::StepKind::kWarped ||
                          report.replayDirect != rules::kNone;
        if (!next) break;
        report = game.step();
    }
}

// Takes its own copy, so the caller's order stays; row decides first, then column: row 0 column 5
// comes before row 1 column 0.
std::vector<Cell> sorted(std::vector<Cell> cells) {
    std::sort(cells.begin(), cells.end(),
              [](Cell a, Cell b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    return cells;
}

// Everything a later swipe depends on: the face, the last two trail cells, the direction, every tile's trail
// state and obstacle.
std::string stateOf(const rules::Game& game) {
    std::string key;
    // The comma keeps neighbouring numbers apart: 1 then 12 must not read like 11 then 2.
    const auto put = [&](int v) { key += std::to_string(v) + ","; };
    const std::vector<Cell>& trail = game.trail();
    put(game.face()->column);
    put(game.face()->row);
    // A trail of 5 cells gives indices 3 and 4; a shorter one starts at 0, since size() - 2 is
    // unsigned and would wrap.
    for (size_t i = trail.size() >= 2 ? trail.size() - 2 : 0; i < trail.size(); ++i) {
        put(trail[i].column);
        put(trail[i].row);
    }
    put(game.moveDirect());
    put(game.tutorialDirect());
    for (const rules::Tile& tile : game.tiles()) {
        put(tile.visited() ? 1 : 0);
        put(tile.obstacle);
    }
    return key;
}

// Breadth-first over the four swipes: the fewest swipes to the clear, or -1.
int swipesToClear(const rules::Stage& stage) {
    std::deque<std::pair<rules::Game, int>> open;
    std::set<std::string> seen;
    open.emplace_back(fresh(stage), 0);
    seen.insert(stateOf(open.front().first));
    // Reaching the cap also returns -1, so a search cut short looks the same as a stage with no
    // solution.
    while (!open.empty() && seen.size() < 200000) {
        // Copied, not referenced, because pop_front destroys the queue's entry while its game is
        // still needed for four swipes.
        const auto [game, depth] = open.front();
        open.pop_front();
        for (int d = rules::kUp; d <= rules::kLeft; ++d) {
            rules::Game next = game;
            drag(next, d);
            if (next.cleared()) return depth + 1;
            // A swipe that leads to a known state, such as one that changes nothing, is dropped
            // here; otherwise the queue would keep growing with repeats.
            if (seen.insert(stateOf(next)).second) open.emplace_back(next, depth + 1);
        }
    }
    return -1;
}

bool holds(const rules::Stage& stage, int type) {
    return std::any_of(stage.obstacles.begin(), stage.obstacles.end(), [&](const rules::ObstacleEntry& o) { return o.type == type; });
}

int count(const rules::Stage& stage, int type) {
    return int(std::count_if(stage.obstacles.begin(), stage.obstacles.end(),
                             [&](const rules::ObstacleEntry& o) { return o.type == type; }));
}

}  // namespace

TEST_F(BuiltMazeDashStages, EveryStageIsWonBySwipingItsStoredGroups) {
    ASSERT_GE(stages.size(), 5u);
    for (const rules::Stage& stage : stages) {
        SCOPED_TRACE("MazeDash " + std::to_string(stage.number));
        rules::Game game = fresh(stage);
        ASSERT_TRUE(game.built()) << game.fault();
        EXPECT_TRUE(game.skipped().empty()) << game.skipped().front();
        EXPECT_FALSE(game.solved());
        ASSERT_GE(stage.groups.size(), 2u);
        EXPECT_EQ(stage.groups.front().cells.size(), 1u) << "one start cell";
        for (size_t k = 1; k < stage.groups.size(); ++k) {
            SCOPED_TRACE("slide " + std::to_string(k));
            const rules::Group& group = stage.groups[k];
            // The direction is in map terms, chosen from where the face stands now, so the groups
            // must be played in order. The guidance is compared in the same terms, while drag
            // needs it turned by the stage's rotation.
            const int map = rules::chooseDirect(group, *game.face());
            ASSERT_NE(map, rules::kNone);
            if (game.tutorial()) {
                EXPECT_EQ(game.tutorialDirect(), map) << "the guidance shows the solution";
            }
            // With 4 cells before the swipe and 7 after, the covered cells are indices 4 to 6.
            const size_t before = game.trail().size();
            drag(game, rules::screenDirectOf(map, stage.rotate));
            std::vector<Cell> covered(game.trail().begin() + long(before), game.trail().end());
            std::vector<Cell> wanted;
            for (const rules::GroupCell& cell : group.cells) wanted.push_back(cell.cell);
            // The order within a slide is ignored, but a cell covered twice must also be stored
            // twice.
            EXPECT_EQ(sorted(covered), sorted(wanted));
            // With 4 groups the clear must come at k = 3, not at 1 or 2.
            EXPECT_EQ(game.cleared(), k + 1 == stage.groups.size());
        }
        EXPECT_TRUE(game.solved());
    }
}

TEST_F(BuiltMazeDashStages, ASearchOverTheFourSwipesWinsEveryStage) {
    ASSERT_FALSE(stages.empty());
    for (const rules::Stage& stage : stages) {
        SCOPED_TRACE("MazeDash " + std::to_string(stage.number));
        EXPECT_GT(swipesToClear(stage), 0);
    }
}

TEST_F(BuiltMazeDashStages, TheSetHoldsTheBoardsThePuzzleIsShownWith) {
    // The tutorial checks below index stages 2 and 3 directly, so a short set has to stop here.
    ASSERT_GE(stages.size(), 5u);
    for (int number = 1; number <= int(stages.size()); ++number) EXPECT_EQ(stages[size_t(number - 1)].number, number);
    EXPECT_TRUE(rules::isTutorialStage(stages[2].number));
    EXPECT_FALSE(rules::isTutorialStage(stages[3].number));
    const auto any = [&](auto&& holdsIt) { return std::any_of(stages.begin(), stages.end(), holdsIt); };
    EXPECT_TRUE(any([](const rules::Stage& s) {
        return holds(s, rules::kBreakBlock) && holds(s, rules::kArrowUp) && holds(s, rules::kArrowLeft);
    })) << "a break block with arrows";
    EXPECT_TRUE(any([](const rules::Stage& s) {
        return holds(s, rules::kKey) && count(s, rules::kLockBox) == 2 && count(s, rules::kWarp) == 2;
    })) << "a key, two lock boxes and a warp pair";
    EXPECT_TRUE(any([](const rules::Stage& s) { return s.rotate == 90; })) << "a board turned by 90 degrees";
    EXPECT_TRUE(any([](const rules::Stage& s) { return s.size == lumareef::BoardSize{8, 8}; })) << "the largest board";
    const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_MAZE_DASH);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nStageTotalCount, int(stages.size()));
}
