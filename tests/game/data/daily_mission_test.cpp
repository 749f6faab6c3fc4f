// Tests of the daily-mission board: drawing a board from the chosen kinds, its saved text, restoring it (also from
// damaged texts), the due rule, the current and last-cleared steps, and the sample pack's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content_tables_fixture.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "data/cell_values.h"
#include "data/csv_reader.h"
#include "data/table_loader.h"
#include "engine/random.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

using lumareef::cellInt;
using testdata::csv;

namespace {

// Writes step and stage tables, chooses puzzle kinds and follows the board built from them: the
// draw, the saved text, the restore and the renewal. GameData holds the steps, their rows and the
// chosen kinds, while the user data holds the board counter and the build time; both reach the
// key-value store, which the tests read directly. Draws are scripted where exact rows matter, and
// a restart is played by destroying GameData and calling restart(). Tables must be in place before
// the first call that reads them.
const char kStepHeader[] = "rewardType,eventType,stage,stageLevelMin,stageLevelMax,rewardCount,eventCount";
// stageRow writes its cells in this order; gameindex is the puzzle kind.
const char kStageHeader[] = "gameindex,index,stage,level";

// Only the step number and its level range vary; the reward and event cells are fixed, since no
// test here checks them.
std::string stepRow(int stage, int levelMin, int levelMax) {
    return "1,2," + std::to_string(stage) + "," + std::to_string(levelMin) + "," + std::to_string(levelMax) + ",50,5";
}

std::string stageRow(int kind, int index, int stage, int level) {
    return std::to_string(kind) + "," + std::to_string(index) + "," + std::to_string(stage) + "," +
           std::to_string(level);
}

// Steps 1..count, all drawn at level 1.
std::string levelOneSteps(int count) {
    std::string text = std::string(kStepHeader) + "\r\n";
    for (int stage = 1; stage <= count; ++stage) text += stepRow(stage, 1, 1) + "\r\n";
    return text;
}

// `count` level-1 rows of NumberLink, indices 101 upwards.
std::string numberLinkRows(int count) {
    std::string text = std::string(kStageHeader) + "\r\n";
    // Stages run 1, 2, 3 and start again, while the index keeps rising, so 40 rows end at index
    // 140.
    for (int i = 0; i < count; ++i) text += stageRow(0, 101 + i, i % 3 + 1, 1) + "\r\n";
    return text;
}

// Each step as "<chosen index or 0> c<cleared> o<opened>", in table order.
std::string stepsText(const std::vector<tagDAILYMISSIONINFO*>& steps) {
    std::string text;
    for (const tagDAILYMISSIONINFO* step : steps) {
        if (!text.empty()) text += ", ";
        // A step without a row shows index 0, so "0 c1 o0" is a cleared step that has no stage
        // row.
        text += std::to_string(step->pStageLevelData ? step->pStageLevelData->index : 0) + " c" +
                std::to_string(step->cleared) + " o" + std::to_string(step->boxOpened);
    }
    return text;
}

// Keeps the given order and joins with '^', the same form the kinds have in the saved board, such
// as "0^2^5".
std::string kindsText(const std::vector<eGAME_NAME>& kinds) {
    std::string text;
    for (eGAME_NAME kind : kinds) text += (text.empty() ? "" : "^") + std::to_string(int(kind));
    return text;
}

class DailyMissions : public testdata::ContentTablesTest {
protected:
    // Both singletons exist before a draw is scripted, so that nothing else takes the scripted values.
    void SetUp() override {
        user();
        data();
    }
    // Three steps, and rows of four kinds of which a board of kinds 0, 2 and 5 may use six.
    void writeMixedTables() {
        writeTable("DailyMissionLevelData.csv", csv(kStepHeader, {stepRow(1, 1, 2), stepRow(2, 1, 2), stepRow(3, 2, 2)}));
        // For kinds 0, 2 and 5, level 1 offers rows 11 and 13, and level 2 offers 21, 22, 24 and
        // 25. Rows 12 and 23 are of kind 1 and must never turn up.
        writeTable("GameStageLevelData.csv", csv(kStageHeader, {stageRow(0, 11, 1, 1), stageRow(1, 12, 1, 1),
                                                                stageRow(2, 13, 2, 1), stageRow(0, 21, 2, 2),
                                                                stageRow(5, 22, 3, 2), stageRow(1, 23, 1, 2),
                                                                stageRow(2, 24, 3, 2), stageRow(0, 25, 1, 2)}));
    }
    // Values are taken in the order of the draws, two for each step: the level, then the position
    // among the unused rows of that level, counted from 0.
    static void script(std::vector<int> values) { eng::Random::instance().pushScripted(std::move(values)); }
    static std::vector<tagDAILYMISSIONINFO*> steps() { return data()->fnGetDailyMissionStartData(); }
    // Every step of both boards; leaves board 0 current.
    static std::vector<tagDAILYMISSIONINFO*> bothBoards() {
        std::vector<tagDAILYMISSIONINFO*> all;
        // Board 1 is read first so that the counter ends on 0.
        for (int board : {1, 0}) {
            user()->setDailyMissionAllClearCount(board);
            const std::vector<tagDAILYMISSIONINFO*> steps = data()->fnGetDailyMissionData();
            // Board 0 comes second but goes to the front, which puts the steps back in table
            // order.
            all.insert(board == 1 ? all.end() : all.begin(), steps.begin(), steps.end());
        }
        return all;
    }
    static std::string storedBoard() { return store().getStringForKey("DailyMission"); }
    // False for a row that is not held.
    static bool used(int index) {
        // The lookup returns null for rows of kinds that were not chosen, so those count as unused
        // here.
        const tagGAMESTAGELEVELDATA* row = data()->fnFindGameStageLevelDataAtIndex(index);
        return row != nullptr && row->used;
    }
    static bool fullyCleared(int index) {
        const tagGAMESTAGELEVELDATA* row = data()->fnFindGameStageLevelDataAtIndex(index);
        return row != nullptr && row->gameAllClear;
    }
};

}  // namespace

TEST_F(DailyMissions, EachStepDrawsALevelThenAnUnusedRowOfTheChosenKindsAtThatLevel) {
    writeMixedTables();
    // Recording keeps the bounds of each draw, which show how many rows were on offer and not just
    // which one was taken.
    eng::Random::instance().setRecording(true);
    // Step 1: level 2, second of 21 22 24 25. Step 2: level 1, second of 11 13. Step 3: level 2, second of 21 24 25.
    script({2, 1, 1, 1, 2, 1});
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK, eGAME_NAME_ONE_LINE, eGAME_NAME_SQUARE});

    std::vector<std::pair<double, double>> ranges;
    for (const eng::RandomDraw& draw : eng::Random::instance().draws()) ranges.emplace_back(draw.low, draw.high);
    // The pairs alternate between a step's level range and 0 to the number of free rows less one.
    // Step 1 has four rows, so {0, 3}; step 3 draws its level even from {2, 2}, and then has {0,
    // 2} because row 22 is already used.
    EXPECT_EQ(ranges, (std::vector<std::pair<double, double>>{{1, 2}, {0, 3}, {1, 2}, {0, 1}, {2, 2}, {0, 2}}));
    EXPECT_EQ(stepsText(steps()), "22 c0 o0, 13 c0 o0, 24 c0 o0");
    for (int index : {22, 13, 24}) EXPECT_TRUE(used(index)) << index;
    for (int index : {11, 21, 25}) EXPECT_FALSE(used(index)) << index;
    // Rows of kinds not chosen are never read.
    EXPECT_EQ(data()->fnFindGameStageLevelDataAtIndex(12), nullptr);
    EXPECT_EQ(data()->fnFindGameStageLevelDataAtIndex(23), nullptr);
    EXPECT_EQ(kindsText(data()->fnGetDailyMissionChoisePuzzle()), "0^2^5");
}

TEST_F(DailyMissions, ABuiltBoardIsSavedAndStartsBoardZeroNow) {
    writeMixedTables();
    // Moves the counter off 0, so that its reset by the new board can be seen.
    user()->fnDailyMissionAllClearCountUpdate();
    // A later time tells the board's own time stamp from anything stored before.
    setNow(now() + 5000);
    script({2, 1, 1, 1, 2, 1});
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK, eGAME_NAME_ONE_LINE, eGAME_NAME_SQUARE});

    // The kinds come first, then '!', then the steps as step number, row index, cleared and
    // opened. "2#13#0#0" is step 2 on row 13, neither cleared nor opened.
    EXPECT_EQ(storedBoard(), "0^2^5!1#22#0#0^2#13#0#0^3#24#0#0");
    EXPECT_EQ(store().getIntegerForKey("DailyMissionUpdateTime"), now());
    EXPECT_EQ(store().getIntegerForKey("DailyMissionAllClearCount"), 0);
    EXPECT_EQ(user()->getDailyMissionAllClearCount(), 0);

    steps()[1]->cleared = true;
    steps()[2]->boxOpened = true;
    data()->fnDailyMissionSave();
    // Only the flags differ from the first text: step 2 now ends in 1#0 and step 3 in 0#1.
    EXPECT_EQ(storedBoard(), "0^2^5!1#22#0#0^2#13#1#0^3#24#0#1");
}

TEST_F(DailyMissions, WithoutKindsNothingIsBuiltAndWithoutStepsAnEmptyBoardIsSaved) {
    writeMixedTables();
    const auto before = testdata::storeContents();
    // No kinds have been chosen yet, so the whole store must stay as it was.
    data()->fnNewDailyMissionSetting();
    EXPECT_EQ(testdata::storeContents(), before);

    // The step table has to be read again, this time with a header and no rows.
    GameData::fnClassDestroy();
    writeTable("DailyMissionLevelData.csv", csv(kStepHeader, {}));
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK, eGAME_NAME_ONE_LINE});
    EXPECT_EQ(storedBoard(), "0^2!");
    EXPECT_EQ(store().getIntegerForKey("DailyMissionUpdateTime"), now());
}

TEST_F(DailyMissions, ABoardThatCannotBeCompletedChangesNothing) {
    writeTable("DailyMissionLevelData.csv", levelOneSteps(3));
    writeTable("GameStageLevelData.csv", csv(kStageHeader, {stageRow(0, 1, 1, 1), stageRow(0, 2, 2, 1),
                                                            stageRow(0, 3, 3, 1), stageRow(0, 4, 1, 1),
                                                            stageRow(2, 5, 1, 1), stageRow(2, 6, 2, 1)}));
    // Every draw takes level 1 and the first free row, so the board uses rows 1, 2 and 3 and
    // leaves only row 4 of this kind.
    script({1, 0, 1, 0, 1, 0});
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK});
    ASSERT_EQ(stepsText(steps()), "1 c0 o0, 2 c0 o0, 3 c0 o0");
    steps()[0]->cleared = true;
    data()->fnDailyMissionSave();
    const int32_t builtAt = now();
    // Ten minutes later, a build time written by a failed attempt would differ from builtAt.
    setNow(builtAt + 600);
    world.clearLog();
    const auto storeBefore = testdata::storeContents();

    // A new board on the held rows: only row 4 is left for three steps.
    data()->fnNewDailyMissionSetting();
    EXPECT_EQ(stepsText(steps()), "1 c1 o0, 2 c0 o0, 3 c0 o0");
    // Step 1 could still take row 4 before step 2 failed, so the row must be free again
    // afterwards.
    EXPECT_FALSE(used(4));
    EXPECT_EQ(testdata::storeContents(), storeBefore);
    // Step 2 is named because step 1 still found a row.
    EXPECT_TRUE(world.logged("### daily mission step 2: no stage of level 1 left ###"));

    // A new choice whose rows run out keeps the old choice, rows and board.
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_ONE_LINE});
    EXPECT_EQ(kindsText(data()->fnGetDailyMissionChoisePuzzle()), "0");
    EXPECT_EQ(stepsText(steps()), "1 c1 o0, 2 c0 o0, 3 c0 o0");
    EXPECT_EQ(data()->fnFindGameStageLevelDataAtIndex(5), nullptr);
    // The old board's rows are still marked as used, so the failed choice has not replaced them
    // with fresh ones.
    EXPECT_TRUE(used(1));
    EXPECT_EQ(testdata::storeContents(), storeBefore);
    EXPECT_EQ(store().getIntegerForKey("DailyMissionUpdateTime"), builtAt);

    // A choice that can be filled is drawn from fresh rows: the old board's used flags do not count.
    script({1, 0, 1, 0, 1, 3});
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK, eGAME_NAME_ONE_LINE});
    // With rows 1 and 2 taken, step 3 chooses among 3, 4, 5 and 6, and position 3 is row 6.
    EXPECT_EQ(stepsText(steps()), "1 c0 o0, 2 c0 o0, 6 c0 o0");
    EXPECT_EQ(storedBoard(), "0^2!1#1#0#0^2#2#0#0^3#6#0#0");
    EXPECT_EQ(store().getIntegerForKey("DailyMissionUpdateTime"), builtAt + 600);
    // Row 3 belonged to the old board and is not on the new one, so its mark must be gone.
    EXPECT_FALSE(used(3));
}

TEST_F(DailyMissions, ASavedBoardIsRestoredAfterARestart) {
    writeMixedTables();
    script({2, 1, 1, 1, 2, 1});
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK, eGAME_NAME_ONE_LINE, eGAME_NAME_SQUARE});
    steps()[0]->cleared = true;
    steps()[0]->boxOpened = true;
    data()->fnDailyMissionSave();
    const std::string board = stepsText(data()->fnGetDailyMissionData());

    // Both sides start afresh, so the board read next can only come from the store.
    GameData::fnClassDestroy();
    restart();
    EXPECT_EQ(stepsText(data()->fnGetDailyMissionData()), board);
    EXPECT_EQ(kindsText(data()->fnGetDailyMissionChoisePuzzle()), "0^2^5");
    // The used marks are not in the saved text; they have to be set again from the rows the steps
    // name.
    for (int index : {22, 13, 24}) EXPECT_TRUE(used(index)) << index;
    for (int index : {11, 21, 25}) EXPECT_FALSE(used(index)) << index;
    // Step 1 came back as cleared, so the next open one is step 2.
    EXPECT_EQ(data()->fnFindCurrentDailyMissionData()->stage, 2);
    // Restoring writes nothing back.
    EXPECT_EQ(storedBoard(), "0^2^5!1#22#1#1^2#13#0#0^3#24#0#0");
}

TEST_F(DailyMissions, RestoringTakesOnlyWhatIsWholeInTheText) {
    writeTable("DailyMissionLevelData.csv", levelOneSteps(4));
    writeTable("GameStageLevelData.csv", csv(kStageHeader, {stageRow(0, 11, 1, 1), stageRow(2, 13, 2, 1),
                                                            stageRow(0, 21, 2, 2), stageRow(5, 22, 3, 2)}));
    struct Case {
        const char* name;
        const char* text;
        const char* kinds;
        const char* steps;
    };
    // The four steps come from the step table, so they exist even when the text gives them
    // nothing.
    const char* const kNothing = "0 c0 o0, 0 c0 o0, 0 c0 o0, 0 c0 o0";
    // The text needs exactly one '!' with at least one good kind before it and one whole step
    // after it, or nothing is taken, not even the kinds. A step needs four integers: "2#11#1" is
    // too short and "1e1" is no integer, while a fifth number, as in "3#21#1#0#9", is ignored. A
    // row that cannot be found leaves the step without one but keeps its flags.
    const Case cases[] = {
        {"whole text", "0^2!1#11#1#0^2#13#0#1^3#21#0#0^4#0#0#0", "0^2", "11 c1 o0, 13 c0 o1, 21 c0 o0, 0 c0 o0"},
        {"kinds and '!' without steps", "0^2^5!", "", kNothing},
        {"no '!'", "0^2^5", "", kNothing},
        {"steps without kinds", "!1#11#1#0", "", kNothing},
        {"three parts", "0!1#11#1#0!2#13#1#1", "", kNothing},
        {"no kind is a kind", "x^-1^18!1#11#1#0", "", kNothing},
        {"no step is whole", "0!1#x#1#0^2#13#1^ ^#", "", kNothing},
        {"empty text", "", "", kNothing},
        {"damaged kinds are left out", "0^abc^2^99!2#13#0#1", "0^2", "0 c0 o0, 13 c0 o1, 0 c0 o0, 0 c0 o0"},
        {"damaged steps are left out", "0!1#x#1#0^2#11#1^3#21#1#0#9^4#1e1#1#1", "0", "0 c0 o0, 0 c0 o0, 21 c1 o0, 0 c0 o0"},
        {"a row no longer in the table", "0!1#999#1#1", "0", "0 c1 o1, 0 c0 o0, 0 c0 o0, 0 c0 o0"},
        {"a row of a kind not chosen", "0!2#13#0#0", "0", kNothing},
        {"a number beyond 32 bits", "0!1#99999999999999999999#1#0", "0", "0 c1 o0, 0 c0 o0, 0 c0 o0, 0 c0 o0"},
        {"flags other than 1 set nothing", "0!1#11#2#-1", "0", "11 c0 o0, 0 c0 o0, 0 c0 o0, 0 c0 o0"},
        {"a step not in the table", "0!9#11#1#1", "0", kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new instance, a text that restores nothing would show the steps of the case
        // before.
        GameData::fnClassDestroy();
        data()->fnDailyMissionLoad(c.text);
        EXPECT_EQ(kindsText(data()->fnGetDailyMissionChoisePuzzle()), c.kinds);
        EXPECT_EQ(stepsText(steps()), c.steps);
    }
    GameData::fnClassDestroy();
    world.clearLog();
    // Step 1 is damaged and step 2 is whole, so the load logs the first with its own text and
    // still takes the second.
    data()->fnDailyMissionLoad("0^2!1#x#1#0^2#13#0#1");
    EXPECT_TRUE(world.logged("### fnDailyMissionLoad: step '1#x#1#0' left out ###"));
    EXPECT_TRUE(used(13));
    EXPECT_FALSE(used(11));
    // A null text changes nothing: the board from the load above stays.
    data()->fnDailyMissionLoad(nullptr);
    EXPECT_EQ(stepsText(steps()), "0 c0 o0, 13 c0 o1, 0 c0 o0, 0 c0 o0");
}

TEST_F(DailyMissions, RowsOfAFullyClearedKindReplayTheirStage) {
    // Kind 0 has three stages and kind 2 has five, which are the clear counts the next lines work
    // against.
    writeMixedTables();
    // Kind 5 is not in use, so it has no next stage either.
    writeTable("PuzzleGameInfo.csv", csv("index,stagetotalcount,use_game", {"0,3,1", "2,5,1", "5,3,0"}));
    addClears(eGAME_NAME_NUMBER_LINK, 3);
    // Four clears of five leave kind 2 one short, while three clears complete kind 0.
    addClears(eGAME_NAME_ONE_LINE, 4);
    // Rows 11 (kind 0), 22 (kind 5) and 24 (kind 2).
    script({1, 0, 2, 1, 2, 1});
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK, eGAME_NAME_ONE_LINE, eGAME_NAME_SQUARE});
    ASSERT_EQ(stepsText(steps()), "11 c0 o0, 22 c0 o0, 24 c0 o0");
    EXPECT_TRUE(fullyCleared(11));
    EXPECT_TRUE(fullyCleared(22));
    EXPECT_FALSE(fullyCleared(24));

    addClears(eGAME_NAME_ONE_LINE, 1);
    // The fifth clear completes kind 2, and this call carries that over to the rows of the board
    // already held.
    data()->fnDailyMissionStageAllClearChange(eGAME_NAME_ONE_LINE);
    EXPECT_TRUE(fullyCleared(24));
    EXPECT_FALSE(fullyCleared(13));  // not on the board

    // Restoring applies the same rule to the clears of now.
    GameData::fnClassDestroy();
    // Reading the board on a new instance restores it from the store, while the clear counts are
    // still those of the live user data.
    data()->fnGetDailyMissionData();
    for (int index : {11, 22, 24}) EXPECT_TRUE(fullyCleared(index)) << index;
}

TEST_F(DailyMissions, NewMissionsAreDueOnANewLocalDayOrAfterADay) {
    constexpr int32_t kJan5Noon = testkit::kDefaultNow;
    constexpr int32_t kMinutes10 = 600;
    struct Case {
        const char* name;
        const char* zone;
        int32_t builtAt;
        int32_t now;
        bool due;
    };
    // A now of 0 stands for ten minutes after the build. JST-9 is nine hours ahead of UTC, so
    // 14:55 UTC is 23:55 there and ten minutes cross midnight, while 23:55 UTC is 08:55 and they
    // do not. The case 31 days on falls on the same day of the month, which a comparison of that
    // number alone would miss.
    const Case cases[] = {
        {"10 minutes, midnight in between", "UTC0", kJan5Noon + 11 * 3600 + 55 * 60, 0, true},
        {"10 minutes on the same day", "UTC0", kJan5Noon, 0, false},
        {"a month later on the same day", "UTC0", kJan5Noon, kJan5Noon + 31 * 86400, true},
        {"local midnight east of UTC", "JST-9", kJan5Noon + 2 * 3600 + 55 * 60, 0, true},
        {"UTC midnight is not local midnight", "JST-9", kJan5Noon + 11 * 3600 + 55 * 60, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::setTimeZone(c.zone);
        setNow(c.builtAt);
        user()->fnDailyMissionSettingTime();
        setNow(c.now != 0 ? c.now : c.builtAt + kMinutes10);
        EXPECT_EQ(user()->fnDailyMissionInit(), c.due);
        // Asked again after a restart, so the answer must also follow from the stored time.
        EXPECT_EQ(restart()->fnDailyMissionInit(), c.due);
    }
}

TEST_F(DailyMissions, CurrentAndLastClearedStepOfEachBoard) {
    writeTable("DailyMissionLevelData.csv", levelOneSteps(40));
    writeTable("GameStageLevelData.csv", numberLinkRows(40));
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK});
    struct Case {
        int board;
        int clearedUpTo;  // steps 0 .. clearedUpTo - 1 cleared
        std::vector<int> alsoCleared;
        int current;  // position, -1 for none
        int lastCleared;
    };
    // The current step is the first one not cleared, and the last cleared is the one just before
    // it: with 0 to 2 and 7 cleared these are 3 and 2, and 7 does not count. When the board's
    // first step is still open, the board's twentieth step answers instead, 19 or 39. A fully
    // cleared board has no current step.
    const Case cases[] = {
        {0, 0, {}, 0, 19},  {0, 5, {}, 5, 4},      {0, 3, {7}, 3, 2}, {0, 20, {}, -1, 19},
        {1, 20, {}, 20, 39}, {1, 23, {}, 23, 22}, {1, 40, {}, -1, 39},
    };
    // Steps count from 1 and positions from 0, so step 21 is position 20, the first of board 1.
    const auto position = [](const tagDAILYMISSIONINFO* step) { return step ? step->stage - 1 : -1; };
    for (const Case& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.board) + ", " + std::to_string(c.clearedUpTo) + " cleared");
        const std::vector<tagDAILYMISSIONINFO*> all = bothBoards();
        ASSERT_EQ(all.size(), 40u);
        // Sets the flag of all 40 steps, so nothing cleared in an earlier case remains.
        for (size_t p = 0; p < all.size(); ++p)
            all[p]->cleared = int(p) < c.clearedUpTo ||
                              std::find(c.alsoCleared.begin(), c.alsoCleared.end(), int(p)) != c.alsoCleared.end();
        user()->setDailyMissionAllClearCount(c.board);
        EXPECT_EQ(position(data()->fnFindCurrentDailyMissionData()), c.current);
        EXPECT_EQ(position(data()->fnFindLastClearDailyMissionData()), c.lastCleared);
        const std::vector<tagDAILYMISSIONINFO*> board = data()->fnGetDailyMissionData();
        ASSERT_EQ(board.size(), 20u);
        EXPECT_EQ(board.front()->stage, 20 * c.board + 1);
    }

    // The second board moves on only from board 0, and only once.
    user()->setDailyMissionAllClearCount(0);
    user()->fnDailyMissionAllClearCountUpdate();
    // The count is read after a restart, which shows that the move was stored.
    EXPECT_EQ(restart()->getDailyMissionAllClearCount(), 1);
    EXPECT_EQ(data()->fnGetDailyMissionData().front()->stage, 21);

    // A second board shorter than twenty steps has no last step to fall back on.
    GameData::fnClassDestroy();
    writeTable("DailyMissionLevelData.csv", levelOneSteps(30));
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK});
    user()->fnDailyMissionAllClearCountUpdate();
    // Thirty steps leave steps 21 to 30 for the second board.
    EXPECT_EQ(data()->fnGetDailyMissionData().size(), 10u);
    EXPECT_EQ(position(data()->fnFindCurrentDailyMissionData()), 20);
    // Nothing is cleared, so the lookup falls back on the board's twentieth step, which ten steps
    // do not have.
    EXPECT_EQ(data()->fnFindLastClearDailyMissionData(), nullptr);
    for (tagDAILYMISSIONINFO* step : data()->fnGetDailyMissionData()) step->cleared = true;
    EXPECT_EQ(data()->fnFindCurrentDailyMissionData(), nullptr);
    // The start data is the first twenty steps whichever board is current, and its current step is
    // looked for among those alone. Step 1 is therefore still open although board 1 is fully
    // cleared.
    EXPECT_EQ(data()->fnGetDailyMissionStartData().size(), 20u);
    EXPECT_EQ(data()->fnFindCurrentDailyMissionStartData()->stage, 1);
}

TEST_F(DailyMissions, WithoutABoardTheLookupsFindNothing) {
    EXPECT_EQ(data()->fnFindCurrentDailyMissionData(), nullptr);
    EXPECT_EQ(data()->fnFindLastClearDailyMissionData(), nullptr);
    EXPECT_TRUE(data()->fnGetDailyMissionData().empty());
    EXPECT_TRUE(data()->fnGetDailyMissionStartData().empty());
    EXPECT_EQ(data()->fnFindCurrentDailyMissionStartData(), nullptr);
    EXPECT_EQ(data()->fnFindGameStageLevelDataAtIndex(1), nullptr);
    // Asking for a board must not build or save one.
    EXPECT_EQ(storedBoard(), "");
}

TEST_F(DailyMissions, DiscardingAndRenewingTheBoard) {
    writeTable("DailyMissionLevelData.csv", levelOneSteps(3));
    writeTable("GameStageLevelData.csv", numberLinkRows(6));
    // Takes rows 101, 102 and 103 out of the six.
    script({1, 0, 1, 0, 1, 0});
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK});
    user()->fnDailyMissionAllClearCountUpdate();

    // Renewing draws on the held rows, where the board's rows are used.
    setNow(now() + 60);
    // The same script now gives 104 to 106, because the first three rows are still marked as used.
    script({1, 0, 1, 0, 1, 0});
    user()->fnDailyMissionLoad(true);
    EXPECT_EQ(storedBoard(), "0!1#104#0#0^2#105#0#0^3#106#0#0");
    EXPECT_EQ(store().getIntegerForKey("DailyMissionUpdateTime"), now());
    EXPECT_EQ(user()->getDailyMissionAllClearCount(), 0);

    // Moves the counter to 1 again, so that the reset below has something to undo.
    user()->fnDailyMissionAllClearCountUpdate();
    user()->fnDailyMissionADSInit();
    EXPECT_EQ(storedBoard(), "");
    EXPECT_EQ(store().getIntegerForKey("DailyMissionUpdateTime"), 0);
    EXPECT_EQ(store().getIntegerForKey("DailyMissionAllClearCount"), 0);
    EXPECT_EQ(user()->getDailyMissionAllClearCount(), 0);
    // With the build time back at 0, new missions are due.
    EXPECT_TRUE(user()->fnDailyMissionInit());
    EXPECT_EQ(stepsText(steps()), "104 c0 o0, 105 c0 o0, 106 c0 o0");  // the held board stays

    // With no stored board a load builds one; here no row is left, so nothing changes.
    const auto before = testdata::storeContents();
    user()->fnDailyMissionLoad(false);
    EXPECT_EQ(testdata::storeContents(), before);

    // The refresh: everything goes, and no board is made before kinds are chosen again.
    data()->fnDailyMissionDataDestroy();
    EXPECT_TRUE(data()->fnGetDailyMissionChoisePuzzle().empty());
    // Asking for a new board has no effect while no kinds are chosen.
    user()->fnDailyMissionLoad(true);
    EXPECT_EQ(testdata::storeContents(), before);
    // The steps are there again from their table, without rows or flags.
    EXPECT_EQ(stepsText(steps()), "0 c0 o0, 0 c0 o0, 0 c0 o0");
}

TEST_F(DailyMissions, FreeingTheStageRowsLeavesNoStepPointingAtThem) {
    writeTable("DailyMissionLevelData.csv", levelOneSteps(2));
    writeTable("GameStageLevelData.csv", numberLinkRows(2));
    data()->fnSetDailyMissionChoisePuzzle({eGAME_NAME_NUMBER_LINK});
    // The flag shows that freeing the rows clears only the pointer and keeps the step's progress.
    steps()[1]->cleared = true;
    data()->fnGameStageLevelDataDestroy();
    EXPECT_EQ(stepsText(steps()), "0 c0 o0, 0 c1 o0");
}

TEST_F(DailyMissions, RepeatedRowIndicesKeepTheFirstRow) {
    writeTable("GameStageLevelData.csv",
               csv(kStageHeader, {stageRow(0, 7, 1, 1), stageRow(0, 7, 2, 2), stageRow(2, 8, 3, 3)}));
    // Both kinds are chosen so that rows 7 and 8 are both read; a row of another kind would be
    // missing for a different reason.
    data()->fnDailyMissionLoad("0^2!1#7#0#0");
    // Level 1 belongs to the first row with index 7; the repeat has level 2.
    EXPECT_EQ(data()->fnFindGameStageLevelDataAtIndex(7)->level, 1);
    EXPECT_NE(data()->fnFindGameStageLevelDataAtIndex(8), nullptr);
    EXPECT_TRUE(world.logged("### GameStageLevelData.csv: index 7 repeats, row 2 left out ###"));
}

TEST_F(DailyMissions, SamplePackFillsEveryStepForAnyThreeKinds) {
    // Reads the sample pack from here on instead of the small tables written by the other tests.
    eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
    // The steps that may draw each level, against the rows the three poorest kinds hold at that level.
    int demand[4] = {};
    int stepCount = 0;
    lumareef::loadTable("data/DailyMissionLevelData.csv", {}, [&](const CCSVReader& reader, int row) {
        ++stepCount;
        EXPECT_EQ(cellInt(reader, row, "stage"), stepCount);
        const int low = cellInt(reader, row, "stageLevelMin");
        const int high = cellInt(reader, row, "stageLevelMax");
        // Keeps the level within the bounds of demand. The assertion leaves only this callback, so
        // the remaining rows are still looked at.
        ASSERT_TRUE(1 <= low && low <= high && high <= 3) << "step " << stepCount;
        for (int level = low; level <= high; ++level) ++demand[level];
    });
    EXPECT_EQ(stepCount, 40);
    int rows[eGAME_NAME_NONE][4] = {};
    std::set<int> indices;
    lumareef::loadTable("data/GameStageLevelData.csv", {}, [&](const CCSVReader& reader, int row) {
        const int kind = cellInt(reader, row, "gameindex");
        const int level = cellInt(reader, row, "level");
        const int stage = cellInt(reader, row, "stage");
        ASSERT_TRUE(0 <= kind && kind < int(eGAME_NAME_NONE) && 1 <= level && level <= 3) << "row " << row;
        EXPECT_TRUE(1 <= stage && stage <= 3) << "row " << row;
        // insert reports false in second when the index is already there, which catches repeats
        // across all kinds.
        EXPECT_TRUE(indices.insert(cellInt(reader, row, "index")).second) << "row " << row;
        ++rows[kind][level];
    });
    for (int level = 1; level <= 3; ++level) {
        std::vector<int> counts;
        for (const auto& kind : rows) counts.push_back(kind[level]);
        // After sorting, the first three counts belong to the poorest kinds. If they cover the
        // demand at this level, any other three kinds do too.
        std::sort(counts.begin(), counts.end());
        EXPECT_GE(counts[0] + counts[1] + counts[2], demand[level]) << "level " << level;
    }

    const std::vector<eGAME_NAME> kinds = {eGAME_NAME_MAZE_DASH, eGAME_NAME_ALL_LIGHT, eGAME_NAME_BRIDGE};
    data()->fnSetDailyMissionChoisePuzzle(kinds);
    // The kinds are saved in the order they were chosen, not sorted.
    EXPECT_EQ(storedBoard().substr(0, 7), "9^3^17!");
    std::set<int> drawn;
    for (int board = 0; board <= 1; ++board) {
        user()->setDailyMissionAllClearCount(board);
        for (const tagDAILYMISSIONINFO* step : data()->fnGetDailyMissionData()) {
            SCOPED_TRACE("step " + std::to_string(step->stage));
            ASSERT_NE(step->pStageLevelData, nullptr);
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), step->pStageLevelData->gameindex), kinds.end());
            EXPECT_GE(step->pStageLevelData->level, step->stageLevelMin);
            EXPECT_LE(step->pStageLevelData->level, step->stageLevelMax);
            drawn.insert(step->pStageLevelData->index);
        }
    }
    // A set drops repeats, so 40 entries mean that no row was drawn twice across the two boards.
    EXPECT_EQ(drawn.size(), 40u);
}
