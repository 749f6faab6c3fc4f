// The built OneLine stages: each is won by stroking its entries in file order, the set holds the figures the
// screen's cases need, and the puzzle list counts them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "engine/file_utils.h"
#include "puzzles/one_line/one_line_rules.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

namespace rules = lumareef::one_line;

// Loads the built stage records through the game's own data object, turns them into rule objects
// and checks those against the rules. SetUp points the file lookup at the built root before it
// asks for records, then fills the list that the tests share, counting up from number 1 until a
// lookup gives null. A gap in the numbering therefore cuts the list short, which the comparison
// with the puzzle table's stage count can show. The tests work on copies or read only, so the
// loaded stages stay as they were.
class BuiltOneLineStages : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        GameData* data = GameData::getShareGameData();
        for (int number = 1; const tagONELINEMAPINFO* record = data->fnGetOneLineMapInfoAtStageNum(number); ++number)
            stages.push_back(rules::stageOf(*record));
    }
    std::vector<rules::Stage> stages;
};

// The predicate is a plain function pointer, so only lambdas without captures convert to it. The
// check that needs the loop's kind calls std::any_of itself.
bool anyStage(const std::vector<rules::Stage>& stages, bool (*holds)(const rules::Stage&)) {
    return std::any_of(stages.begin(), stages.end(), holds);
}

}  // namespace

TEST_F(BuiltOneLineStages, EveryStageIsOneStrokeThroughItsEntries) {
    ASSERT_GE(stages.size(), 6u);
    for (const rules::Stage& stage : stages) {
        SCOPED_TRACE("OneLine " + std::to_string(stage.number));
        EXPECT_EQ(rules::strokeFault(stage), "");
        for (const rules::Entry& entry : stage.entries) {
            EXPECT_TRUE(entry.kind == rules::kTwoWay || entry.kind == rules::kFirstToSecond ||
                        entry.kind == rules::kSecondToFirst)
                << entry.kind;
        }
        // Played through the rules as the screen will: every line drawn once the last entry's bulb is reached.
        rules::Game game(stage);
        ASSERT_TRUE(game.startStroke(rules::startingEnd(stage.entries.front())));
        for (const rules::Entry& entry : stage.entries) {
            // Asked before each step, so a stage that counts as finished too early fails here.
            // With five entries it must be false five times and true only after the fifth step.
            EXPECT_FALSE(game.allLinesDrawn());
            EXPECT_TRUE(game.stepTo(rules::arrivingEnd(entry)));
            game.advanceTutorial();
        }
        EXPECT_TRUE(game.allLinesDrawn());
        EXPECT_EQ(game.history().size(), stage.entries.size());
    }
}

TEST_F(BuiltOneLineStages, AnotherKindInAStageWouldBeRejected) {
    ASSERT_FALSE(stages.empty());
    for (int kind : {3, -1, 12}) {
        SCOPED_TRACE(kind);
        rules::Stage changed = stages.back();
        // Only the last entry of a copy changes, so the entries before it still form a valid
        // stroke and the kind alone is at fault.
        changed.entries.back().kind = kind;
        EXPECT_NE(rules::strokeFault(changed), "");
    }
}

TEST_F(BuiltOneLineStages, TheSetHoldsTheFiguresThePuzzleIsShownWith) {
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front().number, 1);
    for (const rules::Entry& entry : stages.front().entries) EXPECT_EQ(entry.kind, rules::kTwoWay);
    EXPECT_TRUE(anyStage(stages, [](const rules::Stage& s) {
        const rules::Game game(s);
        return std::any_of(game.lines().begin(), game.lines().end(), [](const rules::LineRecord& l) { return l.pass == 2; });
    })) << "a double line";
    for (int kind : {rules::kFirstToSecond, rules::kSecondToFirst}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(std::any_of(stages.begin(), stages.end(), [&](const rules::Stage& s) {
            return std::any_of(s.entries.begin(), s.entries.end(), [&](const rules::Entry& e) { return e.kind == kind; });
        }));
    }
    EXPECT_TRUE(anyStage(stages, [](const rules::Stage& s) { return s.entries.size() == 5; })) << "five lines";
    EXPECT_TRUE(anyStage(stages, [](const rules::Stage& s) {
        const auto uses = [&](lumareef::Cell c) { return std::find(s.bulbs.begin(), s.bulbs.end(), c) != s.bulbs.end(); };
        // Both cells must be bulbs of the same stage; two stages with one each would not do.
        return uses(rules::cellOfNumber(0)) && uses(rules::cellOfNumber(1385));
    })) << "a figure spanning the grid";
    const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_ONE_LINE);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nStageTotalCount, int(stages.size()));
}
