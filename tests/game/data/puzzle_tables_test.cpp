// Tests of the puzzle-kind, level and clear-coin tables: opening rules, levels and percents, coins of a clear and
// of the treasure box's offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_tables_fixture.h"

using testdata::csv;

namespace {

const char kPuzzleHeader[] = "index,sortindex,limitlevel,use_game,limitPuzzle";

std::string puzzleRow(int index, int sort, int limit, const char* prerequisites, int use = 1) {
    return std::to_string(index) + "," + std::to_string(sort) + "," + std::to_string(limit) + "," +
           std::to_string(use) + "," + prerequisites;
}

std::vector<int> indexesOf(const std::vector<tagPUZZLEGAMEINFO*>& games) {
    std::vector<int> out;
    for (const tagPUZZLEGAMEINFO* game : games) out.push_back(int(game->eIndex));
    return out;
}

int indexOf(const tagPUZZLEGAMEINFO* game) { return game ? int(game->eIndex) : -1; }

class PuzzleTables : public testdata::ContentTablesTest {};

}  // namespace

TEST_F(PuzzleTables, PuzzleRowReadsEveryField) {
    writeTable("PuzzleGameInfo.csv",
               csv("index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,"
                   "limitPuzzle,puzzleicon",
                   {"3,4,120,5003,25,15,600,1,1#2#2,ico_alllight", "5,5,80,5005,0,0,0,0,-1,-1",
                    "3,6,10,5099,1,0,0,1,999,ico_second"}));
    store().setBoolForKey("PuzzleOpenCheck_3", true);
    const tagPUZZLEGAMEINFO* game = data()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_ALL_LIGHT);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->nSortIndex, 4);
    EXPECT_EQ(game->nStageTotalCount, 120);
    EXPECT_EQ(game->nPuzzleName, 5003);
    EXPECT_EQ(game->nLimitLevel, 25);
    EXPECT_EQ(game->nStartLimitLevel, 15);
    EXPECT_EQ(game->nOpenCoin, 600);
    EXPECT_TRUE(game->bOpen);
    EXPECT_TRUE(game->bUseGame);
    EXPECT_EQ(game->vecLimitPuzzle, (std::vector<int32_t>{1, 2, 2}));
    EXPECT_EQ(game->strPuzzleIcon, "ico_alllight");

    // Rows not in use are counted but never found.
    EXPECT_EQ(data()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_SQUARE), nullptr);
    EXPECT_EQ(data()->fnFindPuzzleGameInfoAtSortIndex(5), nullptr);
    EXPECT_EQ(data()->fnPuzzleGameInfoDataCount(), 3);
    EXPECT_EQ(data()->fnFindPuzzleGameInfoAtSortIndex(6)->nPuzzleName, 5099);
    const tagPUZZLEGAMEINFO* unused = data()->fnOpenPuzzleGames(0).at(0);
    EXPECT_EQ(int(unused->eIndex), 5);  // limit 0 opens it, even without prerequisites
    EXPECT_TRUE(unused->vecLimitPuzzle.empty());
    EXPECT_FALSE(unused->bOpen);
}

TEST_F(PuzzleTables, OpeningRuleSumsThePrerequisiteClears) {
    writeTable("PuzzleGameInfo.csv", csv(kPuzzleHeader, {
                                                            puzzleRow(0, 1, 0, "999"),
                                                            puzzleRow(1, 2, 8, "0#2"),
                                                            puzzleRow(2, 3, 10, "0#0"),
                                                            puzzleRow(4, 4, 9, "999"),
                                                            puzzleRow(5, 5, 1, "999#0"),
                                                            puzzleRow(6, 6, 1, "-1"),
                                                        }));
    struct Case {
        int numberLink, oneLine;
        std::vector<int> open;
        int next;  // first kind still closed to the total clears
    };
    const Case cases[] = {
        {0, 0, {0}, 1},
        {4, 0, {0, 5}, 1},           // 999 in a longer list adds nothing: kind 5 counts kind 0 alone
        {5, 0, {0, 2, 5}, 1},        // kind 0 counted twice reaches 10
        {5, 3, {0, 1, 2, 5}, 2},     // 8 total: kind 1 (8) is no longer above it
        {5, 4, {0, 1, 2, 4, 5}, 2},  // 9 total
        {6, 4, {0, 1, 2, 4, 5}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numberLink << " and " << c.oneLine << " clears");
        GameUserData::fnClassDestroy();
        store().setStringForKey("GameClearData", "");
        addClears(eGAME_NAME_NUMBER_LINK, c.numberLink);
        addClears(eGAME_NAME_ONE_LINE, c.oneLine);
        EXPECT_EQ(indexesOf(data()->fnOpenPuzzleGames(0)), c.open);
        EXPECT_EQ(data()->fnPuzzleGameOpenCount(), int(c.open.size()));
        EXPECT_EQ(indexOf(data()->fnFindPuzzleGameNextGame(eGAME_NAME_NONE, 0)), c.next);
    }
}

TEST_F(PuzzleTables, NewlyOpenedKindIsReportedOnceAtItsExactCount) {
    writeTable("PuzzleGameInfo.csv", csv(kPuzzleHeader, {
                                                            puzzleRow(0, 1, 0, "999"),
                                                            puzzleRow(1, 2, 3, "0"),
                                                            puzzleRow(5, 3, 5, "0"),
                                                            puzzleRow(6, 4, 2, "2"),
                                                            puzzleRow(7, 5, 1, "4"),
                                                        }));
    // Kind 0 opens from the start with no clears of its own: the first walk reports it.
    EXPECT_EQ(indexOf(data()->fnFinePuzzleGameInoAtLevel(0)), 0);
    EXPECT_TRUE(store().getBoolForKey("PuzzleOpenCheck_0"));
    EXPECT_EQ(indexOf(data()->fnFinePuzzleGameInoAtLevel(0)), -1);

    addClears(eGAME_NAME_NUMBER_LINK, 2);
    EXPECT_EQ(indexOf(data()->fnFinePuzzleGameInoAtLevel(0)), -1);
    addClears(eGAME_NAME_NUMBER_LINK, 1);
    EXPECT_EQ(indexOf(data()->fnFinePuzzleGameInoAtLevel(0)), 1);
    EXPECT_TRUE(store().getBoolForKey("PuzzleOpenCheck_1"));
    EXPECT_EQ(indexOf(data()->fnFinePuzzleGameInoAtLevel(0)), -1);

    // Kind 5 was opened with coins: reaching its count stops the walk with nothing, but marks it.
    user()->fnOpenPuzzleAtCoin(eGAME_NAME_SQUARE);
    addClears(eGAME_NAME_NUMBER_LINK, 2);
    EXPECT_EQ(indexOf(data()->fnFinePuzzleGameInoAtLevel(0)), -1);
    EXPECT_TRUE(store().getBoolForKey("PuzzleOpenCheck_5"));

    // A kind with clears of its own is marked and the walk goes on; one passed unseen is never reported.
    addClears(eGAME_NAME_FILL_ONE_LINE, 1);
    addClears(eGAME_NAME_ONE_LINE, 2);
    addClears(eGAME_NAME_SLIDE, 2);
    EXPECT_EQ(indexOf(data()->fnFinePuzzleGameInoAtLevel(0)), -1);
    EXPECT_TRUE(store().getBoolForKey("PuzzleOpenCheck_6"));
    EXPECT_FALSE(store().getBoolForKey("PuzzleOpenCheck_7"));

    // The flags are read back by the next instance.
    GameData::fnClassDestroy();
    EXPECT_TRUE(data()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_HEXA_GLOW)->bOpen);
    EXPECT_TRUE(data()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_FILL_ONE_LINE)->bOpen);
    EXPECT_FALSE(data()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_PIPE)->bOpen);
}

TEST_F(PuzzleTables, LevelsAreSortedAndReadAsBands) {
    // File order 3, 1, 2, 5, 4: sorted by level before use.
    writeTable("Level_Table.csv", csv("level,exp,coin", {"3,30,30", "1,0,0", "2,10,20", "5,100,50", "4,60,40"}));
    struct Case {
        int exp;
        int level;
        int percent;
    };
    const Case cases[] = {
        {-5, 1, 0}, {0, 1, 0},   {1, 1, 10}, {9, 1, 90},  {10, 2, 0},    {29, 2, 95},
        {30, 3, 0}, {59, 3, 96}, {60, 4, 0}, {99, 4, 97}, {100, 5, 100}, {5000, 5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(data()->fnCurrentLevel(c.exp), c.level);
        EXPECT_EQ(data()->fnCurrentExpPercent(c.exp), c.percent);
    }
    const auto& levels = data()->fnGetLevelData();
    std::vector<int> order;
    for (const auto& level : levels) order.push_back(level->nLevel);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PuzzleTables, LevelPercentIsComputedInSinglePrecision) {
    writeTable("Level_Table.csv", csv("level,exp,coin", {"1,0,0", "2,100,0", "3,300,0"}));
    // 53 / 100 x 100 is 52.999996 in single precision (53 in double or integer arithmetic).
    EXPECT_EQ(data()->fnCurrentExpPercent(53), 52);
    EXPECT_EQ(data()->fnCurrentExpPercent(159), 29);  // (159 - 100) / 200 = 0.295 -> 29.5
}

TEST_F(PuzzleTables, LevelEdgesWithoutRowsOrWithOne) {
    EXPECT_EQ(data()->fnCurrentLevel(50), 1);
    EXPECT_EQ(data()->fnCurrentExpPercent(50), 0);
    EXPECT_EQ(data()->fnNeedLevelUpExpValue(), 0);
    EXPECT_EQ(data()->fnLevelUpCoin(2, 3), 0);
    writeTable("Level_Table.csv", csv("level,exp,coin", {"7,40,0"}));
    EXPECT_EQ(data()->fnCurrentLevel(50), 7);
    EXPECT_EQ(data()->fnCurrentLevel(10), 7);  // below the only row no band holds it either
    EXPECT_EQ(data()->fnCurrentExpPercent(50), 100);
}

TEST_F(PuzzleTables, ExperienceMissingToTheNextLevel) {
    writeTable("Level_Table.csv", csv("level,exp,coin", {"1,0,0", "2,10,0", "3,30,0"}));
    struct Case {
        int exp;
        int missing;
    };
    const Case cases[] = {{0, 10}, {4, 6}, {10, 20}, {29, 1}, {30, 0}, {45, -15}};
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        user()->fnDecoAdditionalEXP(c.exp - held);  // the extra experience counts with the creatures'
        held = c.exp;
        EXPECT_EQ(data()->fnNeedLevelUpExpValue(), c.missing);
    }
}

TEST_F(PuzzleTables, LevelUpCoinsSumFromOneLevelToAnother) {
    writeTable("Level_Table.csv", csv("level,exp,coin", {"1,0,5", "2,10,20", "3,30,30", "4,60,40", "5,100,50"}));
    struct Case {
        int from, to, coins;
    };
    const Case cases[] = {{2, 2, 20}, {2, 4, 90}, {3, 5, 120}, {4, 3, 0}, {1, 3, 0}, {2, 1, 0}, {2, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(data()->fnLevelUpCoin(c.from, c.to), c.coins);
    }
}

TEST_F(PuzzleTables, ClearCoinsByStageBand) {
    writeTable("puzzle_clear_coin.csv", csv("stagemin,stagemax,counvalue", {"1,20,40", "21,30,50", "25,40,60"}));
    struct Case {
        int stage, coins;
    };
    const Case cases[] = {{0, 0}, {1, 40}, {20, 40}, {21, 50}, {25, 50}, {31, 60}, {41, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(data()->fnPuzzleClearCoinValueAtStageNumber(c.stage), c.coins);
    }
}

TEST_F(PuzzleTables, TreasureBoxOfferCoins) {
    writeTable("puzzle_clear_coin.csv",
               csv("stagemin,stagemax,counvalue",
                   {"0,0,100", "1,20,40", "21,21,30", "22,22,35", "23,23,20", "24,24,90", "25,25,150"}));
    // A single candidate, so the draw is always index 0: kind 2, its first prerequisite kind 0 at 3 clears.
    writeTable("PuzzleGameInfo.csv",
               csv(kPuzzleHeader, {puzzleRow(2, 1, 3, "0#7"), puzzleRow(4, 2, 5, "999"), puzzleRow(6, 3, 0, "-1")}));
    EXPECT_EQ(data()->fnTreasureBoxRewardADSCoinVlew(), 150);  // the puzzle table is not read for it
    data()->fnPuzzleGameInfoDataCount();
    EXPECT_EQ(data()->fnTreasureBoxRewardADSCoinVlew(), 150);  // kind 0 has no clears yet: no candidate
    addClears(eGAME_NAME_NUMBER_LINK, 3);
    struct Case {
        int ownClears;  // clears of the drawn kind 2
        int coins;
    };
    const Case cases[] = {{0, 600}, {20, 280}, {21, 220}, {22, 150}, {23, 150}, {24, 540}, {25, 600}, {26, 150}};
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownClears);
        addClears(eGAME_NAME_ONE_LINE, c.ownClears - held);
        held = c.ownClears;
        EXPECT_EQ(data()->fnTreasureBoxRewardADSCoinVlew(), c.coins);
    }
}

TEST_F(PuzzleTables, TreasureBoxCandidatesOfTheTotalRule) {
    writeTable("puzzle_clear_coin.csv", csv("stagemin,stagemax,counvalue", {"0,10,50"}));
    writeTable("PuzzleGameInfo.csv", csv(kPuzzleHeader, {puzzleRow(4, 1, 5, "999"), puzzleRow(7, 2, 0, "999#3")}));
    data()->fnPuzzleGameInfoDataCount();
    // Kind 7 (first prerequisite 999, limit 0) is the only candidate; kind 4 (limit 5) is not.
    addClears(eGAME_NAME_PIPE, 10);
    EXPECT_EQ(data()->fnTreasureBoxRewardADSCoinVlew(), 340);
    addClears(eGAME_NAME_PIPE, 1);
    EXPECT_EQ(data()->fnTreasureBoxRewardADSCoinVlew(), 150);  // 11 clears: no band
}
