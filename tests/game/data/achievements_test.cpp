// Tests of the achievement tables: steps grouped by kind, progress per kind, the pending reward, hard stages and
// the games-service achievements unlocked through the host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_tables_fixture.h"
#include "core/game_jni_helper.h"
#include "data/aquarium_ownership.h"

using testdata::csv;

namespace {

// Covers two separate achievement systems and a lookup of hard stages. The ladders of
// aquarium_achievement.csv take their current step from achievement_<kind> keys in the store, and
// their progress from clears, feeds, boxes and creatures. The rows of achievement.csv are unlocked
// by identifier through the host and flagged so that they are sent once. Tables are written before
// the first data() call that reads them. Loops that need a new start destroy GameData, and the
// next data() call reads again.
const char kAchievementHeader[] = "kind,uisort,kindsort,condition,reward,titleIndex,textIndex,ico_filename";
// Kind says which unlock call looks at the row, Condition is the count it needs, and SubKind
// narrows it to one creature kind or game. So 4,102,2,6,deco_102 needs two copies of decoration
// 102.
const char kMarketHeader[] = "index,SubKind,Condition,Kind,ID";

// The identifiers unlocked on the host, in call order, from the recorded calls.
std::vector<std::string> unlockedOnHost() {
    std::vector<std::string> ids;
    // Other calls recorded on the way are passed over; at(0) throws if an unlock was recorded
    // without its identifier.
    for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
        if (call.method == "fnAchievementUnlock") ids.push_back(call.args.at(0));
    return ids;
}

// Lists the flagged rows in table order, not in the order they were unlocked. Set against
// unlockedOnHost, it shows rows that were flagged without a call being sent.
std::vector<std::string> unlockedFlags(GameData* data) {
    std::vector<std::string> ids;
    for (const auto& market : data->fnGetMarketAchievementData())
        if (market->bUnlock) ids.push_back(market->strID);
    return ids;
}

// Adds small creature tables and direct access to their records, so that a test can set stock and
// placements without going through the game.
class Achievements : public testdata::ContentTablesTest {
protected:
    void writeCreatures() {
        writeTable("aquarium_fish.csv", csv("kind", {"1", "2", "3"}));
        writeTable("aquarium_deco.csv", csv("Kind", {"101", "102"}));
    }
    // The lookup result is dereferenced unchecked, so the kind must be one that writeCreatures
    // puts in the table.
    static tagAQUARIUMFISHDATA& fish(int kind) {
        return *data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind));
    }
    static tagAQUARIUMDECODATA& deco(int kind) {
        return *data()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(kind));
    }
    // Adds a placed copy straight to the colour's cell, which takes ownership of it. The stock in
    // nCount is left alone, so a test sets the two apart.
    static void placeDeco(int kind, int colour, int theme) {
        auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
        copy->eTheme = eAQUARIUM_THEME(theme);
        lumareef::decoCell(deco(kind), colour)->vecObject.push_back(std::move(copy));
    }
};

}  // namespace

// A row of kind 1 stands between the rows of kind 4, yet kind 4 still gives one record. Records
// come in the order their kinds first appear, so 4 stands before 1.
TEST_F(Achievements, RowsGroupIntoOneRecordPerKind) {
    writeTable("aquarium_achievement.csv",
               csv(kAchievementHeader, {"4,7,1,10,50,5404,5454,ico_a.png", "1,2,1,3,20,5401,5451,-1",
                                        "4,9,3,50,80,5405,5455,ico_b.png", "4,1,2,80,90,5406,5456,ico_c.png"}));
    // Must be stored before the first fnGetAchievementData, which takes the step from this key.
    store().setIntegerForKey("achievement_4", 2);
    const std::vector<tagACHIEVEMENTDATA*> list = data()->fnGetAchievementData();
    ASSERT_EQ(list.size(), 2u);
    const tagACHIEVEMENTDATA& clears = *list[0];
    EXPECT_EQ(clears.eKind, eACHIEVEMENT_TYPE_TOTAL_CLEAR);
    EXPECT_EQ(clears.nUISort, 7);  // from the kind's first row
    EXPECT_EQ(clears.nCurrentStep, 2);
    ASSERT_EQ(clears.vecInfo.size(), 3u);
    std::vector<int> conditions;
    for (const auto& step : clears.vecInfo) conditions.push_back(step->nCondition);
    EXPECT_EQ(conditions, (std::vector<int>{10, 50, 80}));  // file order, not kind-sort order
    const tagACHIEVEMENTINFO& second = *clears.vecInfo[1];
    EXPECT_EQ(second.nKindSort, 3);
    EXPECT_EQ(second.nReward, 80);
    EXPECT_EQ(second.nTitleIndex, 5405);
    EXPECT_EQ(second.nTextIndex, 5455);
    EXPECT_EQ(second.strIcon, "ico_b.png");
    EXPECT_EQ(list[1]->eKind, eACHIEVEMENT_TYPE_FISH_COUNT);
    // Nothing is stored under achievement_1, so its step starts at 0.
    EXPECT_EQ(list[1]->nCurrentStep, 0);
    // The -1 in the icon column is read as no icon.
    EXPECT_EQ(list[1]->vecInfo[0]->strIcon, "");
}

TEST_F(Achievements, ProgressOfEachKind) {
    writeCreatures();
    // Clears of kind k are k + 1, so every clear kind points at one puzzle kind alone.
    for (int game = 0; game < 18; ++game) addClears(eGAME_NAME(game), game + 1);
    // Two box updates give kind 5 its 2, and the single food timer save gives kind 6 its 1.
    user()->fnTreasureBoxUpdate(true);
    user()->fnTreasureBoxUpdate(true);
    user()->fnLastFoodTimerSave();
    // Stock and placed copies both count. Fish: 2 in stock plus 2 placed give kind 1 its 4.
    // Decorations: 4 in stock plus 1 placed give kind 2 its 5.
    lumareef::fishCell(fish(1), 1, 1)->nCount = 2;
    lumareef::fishCell(fish(3), 3, 2)->vecAquariumIn = {eAQUARIUM_THEME_01, eAQUARIUM_THEME_02};
    lumareef::decoCell(deco(102), 2)->nCount = 4;
    placeDeco(101, 1, 3);
    struct Case {
        int kind;
        int progress;
    };
    // Kind 4 sums every game: 1 + 2 + ... + 18 = 171. Kinds 7 to 22 take one game each and all
    // their values differ, so a crossed mapping shows up at once. No kind here gives 4 or 11, so
    // the games numbered 3 and 10 count only in the total. Kind 3 has its own test below.
    const Case cases[] = {
        {1, 4},   {2, 5},   {4, 171}, {5, 2},   {6, 1},   {7, 1},  {8, 7},  {9, 14},
        {10, 10}, {11, 6},  {12, 9},  {13, 13}, {14, 5},  {15, 2}, {16, 8}, {17, 3},
        {18, 12}, {19, 15}, {20, 16}, {21, 18}, {22, 17}, {0, 0},  {23, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(data()->fnGatAchievementCount(eACHIEVEMENT_TYPE(c.kind)), c.progress);
    }
}

// For this kind the condition column names a fish, not a target: the first step is about fish 2
// and the second about fish 9. The target is fixed at three sizes.
TEST_F(Achievements, AllSizesCountsTheColourThreeSizesOfTheStepsFish) {
    writeCreatures();
    writeTable("aquarium_achievement.csv", csv(kAchievementHeader, {"3,1,1,2,100,1,1,-1", "3,1,2,9,100,1,1,-1"}));
    // Size 1 is in stock and size 3 is only placed; either is enough for a size to count, which
    // makes 2.
    lumareef::fishCell(fish(2), 3, 1)->nCount = 1;
    lumareef::fishCell(fish(2), 3, 3)->vecAquariumIn = {eAQUARIUM_THEME_04};
    lumareef::fishCell(fish(2), 1, 2)->nCount = 5;  // size m only in colour 1
    EXPECT_EQ(data()->fnGatAchievementCount(eACHIEVEMENT_TYPE_FISH_ALL_SIZE), 2);
    data()->fnAchievementRewardCheck();
    EXPECT_EQ(data()->getAchievementRewardInfo(), 0);  // the target is all three sizes

    // Fills the gap at size 2 in colour 3. The five fish of that size in colour 1 did not help.
    lumareef::fishCell(fish(2), 3, 2)->nCount = 1;
    EXPECT_EQ(data()->fnGatAchievementCount(eACHIEVEMENT_TYPE_FISH_ALL_SIZE), 3);
    data()->fnAchievementRewardCheck();
    EXPECT_EQ(data()->getAchievementRewardInfo(), eACHIEVEMENT_TYPE_FISH_ALL_SIZE);

    // The next step names a fish not in the table; a step past the last one counts nothing.
    data()->fnGetAchievementData()[0]->nCurrentStep = 1;
    EXPECT_EQ(data()->fnGatAchievementCount(eACHIEVEMENT_TYPE_FISH_ALL_SIZE), 0);
    data()->fnGetAchievementData()[0]->nCurrentStep = 2;
    EXPECT_EQ(data()->fnGatAchievementCount(eACHIEVEMENT_TYPE_FISH_ALL_SIZE), 0);
}

// The check goes through the records in table order, here 6, 4, 7, and takes the first whose
// progress reaches the condition of its current step. With 60 clears and kind 4 at step 2, past
// its two rows, the search moves on to kind 7, which needs 60.
TEST_F(Achievements, PendingRewardIsTheFirstKindWhoseStepIsReached) {
    writeTable("aquarium_achievement.csv", csv(kAchievementHeader, {"6,1,1,1,10,1,1,-1", "4,2,1,10,20,1,1,-1",
                                                                    "4,2,2,50,30,1,1,-1", "7,3,1,60,20,1,1,-1"}));
    struct Case {
        const char* name;
        int feeds, numberLinkClears, step4;
        int pending;
    };
    const Case cases[] = {
        {"nothing reached", 0, 9, 0, 0},
        {"ten clears reach kind 4 at step 0", 0, 12, 0, 4},
        {"at step 1 kind 4 needs 50", 0, 12, 1, 0},
        {"fifty clears reach it", 0, 55, 1, 4},
        {"a finished achievement is never pending", 0, 60, 2, 7},
        {"a step below 0 is read as step 0", 0, 60, -1, 4},
        {"table order decides", 1, 12, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both shared objects are dropped before the store is changed, so the next user() and
        // data() calls start from this case's values and not from the clears of the case before.
        GameUserData::fnClassDestroy();
        GameData::fnClassDestroy();
        store().setStringForKey("GameClearData", "");
        store().setIntegerForKey("achievement_4", c.step4);
        addClears(eGAME_NAME_NUMBER_LINK, c.numberLinkClears);
        user()->setFoodCount(c.feeds);
        // A leftover value, so that the cases expecting 0 prove that the check clears an old
        // pending reward and does not merely leave it.
        data()->setAchievementRewardInfo(eACHIEVEMENT_TYPE_DECO_COUNT);
        data()->fnAchievementRewardCheck();
        EXPECT_EQ(data()->getAchievementRewardInfo(), c.pending);
    }
}

TEST_F(Achievements, HardStages) {
    writeTable("PuzzleHardStage.csv", csv("game,stage,value", {"0,10,2", "0,25,3", "5,10,4", "0,10,9"}));
    struct Case {
        eGAME_NAME game;
        int stage;
        int value;  // 0: not a hard stage
    };
    // Stage 10 of the first game is listed twice, with 2 and later 9, and the first row wins.
    // Stage 25 exists for one game but not for the other, so game and stage must match together.
    const Case cases[] = {{eGAME_NAME_NUMBER_LINK, 10, 2}, {eGAME_NAME_NUMBER_LINK, 25, 3}, {eGAME_NAME_SQUARE, 10, 4},
                          {eGAME_NAME_SQUARE, 25, 0},      {eGAME_NAME_NUMBER_LINK, 11, 0}, {eGAME_NAME_NONE, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game << " stage " << c.stage);
        const tagPUZZLEHARDINFO* hard = data()->fnGetPuzzleHardInfo(c.game, c.stage);
        // The lookup gives null for a stage that is not listed, which the table of cases writes as
        // 0.
        EXPECT_EQ(hard ? hard->nValue : 0, c.value);
    }
}

TEST_F(Achievements, HostListMarksWholeIdentifiers) {
    writeTable("achievement.csv",
               csv(kMarketHeader, {"1,0,1,1,ach_1", "2,0,2,1,ach_10", "3,0,3,1,ach_2", "4,0,4,1,ach", "5,0,5,1,-1"}));
    struct Case {
        const char* list;
        std::vector<std::string> marked;
    };
    // Identifiers are compared whole between # marks. A substring search would mark ach_1 and ach
    // for ach_10, and would find ach_ in several rows. Empty pieces and unknown names are passed
    // over.
    const Case cases[] = {
        {"ach_1#ach_2", {"ach_1", "ach_2"}},
        {"ach_10", {"ach_10"}},
        {"##ach_1##unknown#", {"ach_1"}},
        {"ach_", {}},
        {"", {}},
        {"ach#ach_100", {"ach"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The flags live in GameData, so without a new object the marks of one case would show up
        // in the next.
        GameData::fnClassDestroy();
        data()->fnMarketAchievementSetting(c.list);
        EXPECT_EQ(unlockedFlags(data()), c.marked);
    }
    // A new object, so the empty list below proves that a null text does not even cause the table
    // to be read.
    GameData::fnClassDestroy();
    data()->fnMarketAchievementSetting(nullptr);
    EXPECT_TRUE(data()->fnGetMarketAchievementData().empty());  // a null list reads nothing
}

// Each unlock call looks at the rows of one kind, flags those whose condition is met and sends
// their identifiers. The sequence raises the counts bit by bit, so each row is seen both short of
// its condition or already sent, and at the moment it unlocks, where that applies.
TEST_F(Achievements, GamesServiceAchievementsUnlockOncePerRun) {
    writeCreatures();
    writeTable("achievement.csv",
               csv(kMarketHeader, {"1,0,10,3,fish_10", "2,2,1,4,fish_two", "3,0,3,5,deco_3", "4,102,2,6,deco_102",
                                   "5,0,5,1,total_5", "6,4,3,2,slide_3", "7,0,11,3,fish_11", "8,0,0,2,-1"}));
    // Ten fish placed, and one copy of kind 2 in stock; a negative stock counts nothing.
    lumareef::fishCell(fish(1), 2, 2)->vecAquariumIn.assign(9, eAQUARIUM_THEME_01);
    // Nine placed plus this one in stock make 10, which reaches fish_10 but not fish_11. If the -4
    // below were added in, the sum would be 6 and neither would unlock.
    lumareef::fishCell(fish(2), 3, 1)->nCount = 1;
    lumareef::fishCell(fish(3), 1, 1)->nCount = -4;
    GameData* d = data();
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_FISH_COUNT);
    EXPECT_EQ(unlockedOnHost(), (std::vector<std::string>{"fish_10"}));
    // The count still meets the condition; the flag set by the first call is what stops a second
    // send.
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_FISH_COUNT);
    EXPECT_EQ(unlockedOnHost(), (std::vector<std::string>{"fish_10"}));

    // The one copy of fish 2 in stock meets the condition of 1 in fish_two.
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_FISH_KIND);
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_DECO_COUNT);  // no decoration yet
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_DECO_KIND);
    EXPECT_EQ(unlockedOnHost(), (std::vector<std::string>{"fish_10", "fish_two"}));
    placeDeco(102, 1, 2);
    // Decoration 102 now has one copy placed and one in stock. That meets its own condition of 2,
    // while the total of 2 is still short of the 3 that deco_3 needs.
    lumareef::decoCell(deco(102), 3)->nCount = 1;
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_DECO_COUNT);
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_DECO_KIND);
    EXPECT_EQ(unlockedOnHost(), (std::vector<std::string>{"fish_10", "fish_two", "deco_102"}));
    // A third decoration, of another kind and colour, brings the total to 3.
    placeDeco(101, 2, 5);
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_DECO_COUNT);
    EXPECT_EQ(unlockedOnHost().back(), "deco_3");

    addClears(eGAME_NAME_SLIDE, 3);
    // No row has kind 0, so this call unlocks nothing.
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND(0));
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_TOTAL_CLEAR);
    EXPECT_EQ(unlockedOnHost().back(), "deco_3");  // 3 total clears of 5
    // The game-clear achievement with an empty identifier is marked but sends nothing.
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_GAME_CLEAR);
    // Two more clears bring the total from 3 to 5.
    addClears(eGAME_NAME_SLIDE, 2);
    d->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_TOTAL_CLEAR);
    EXPECT_EQ(unlockedOnHost(),
              (std::vector<std::string>{"fish_10", "fish_two", "deco_102", "deco_3", "slide_3", "total_5"}));
    // Table order, so deco_3 stands before deco_102 although it was sent later. The last entry is
    // the empty identifier, flagged but not sent; fish_11 is absent.
    EXPECT_EQ(unlockedFlags(d),
              (std::vector<std::string>{"fish_10", "fish_two", "deco_3", "deco_102", "total_5", "slide_3", ""}));
}

// Two clears meet both conditions, but total_2 is already marked by the host's list, so only
// total_1 is sent. The unknown name in the list does no harm.
TEST_F(Achievements, HostListedAchievementsAreNotSentAgain) {
    writeTable("achievement.csv", csv(kMarketHeader, {"1,0,1,1,total_1", "2,0,2,1,total_2"}));
    addClears(eGAME_NAME_PIPE, 2);
    data()->fnMarketAchievementSetting("total_2#other");
    data()->fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_TOTAL_CLEAR);
    EXPECT_EQ(unlockedOnHost(), (std::vector<std::string>{"total_1"}));
}

// A stored step outside the ladder (a damaged store, a cloud text) is read as the nearest end, with a line.
// The start-up reads the table again after a cloud reload: the ladders stay as in the file and the steps are the
// store's as it now stands.
TEST_F(Achievements, ASecondReadTakesTheStoredStepsAndKeepsTheLadders) {
    writeTable("aquarium_achievement.csv",
               csv(kAchievementHeader, {"4,7,1,10,50,5404,5454,a.png", "4,7,2,50,80,5404,5454,a.png",
                                        "1,2,1,3,20,5401,5451,a.png"}));
    store().setIntegerForKey("achievement_4", 1);
    // Makes the first read happen now, with step 1, so that fnAchievementRead below works on
    // tables that are already filled.
    ASSERT_EQ(data()->fnGetAchievementData().size(), 2u);
    store().setIntegerForKey("achievement_4", 2);
    data()->fnAchievementRead();
    const std::vector<tagACHIEVEMENTDATA*> list = data()->fnGetAchievementData();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->eKind, eACHIEVEMENT_TYPE_TOTAL_CLEAR);
    EXPECT_EQ(list[0]->nCurrentStep, 2);
    // Adding the rows a second time would show here as 4 steps, and as 2 for the other kind.
    EXPECT_EQ(list[0]->vecInfo.size(), 2u);
    EXPECT_EQ(list[1]->vecInfo.size(), 1u);
}

TEST_F(Achievements, StoredStepIsHeldToTheLadder) {
    struct Case {
        int stored;
        int read;
        bool logged;
    };
    // Three rows allow steps 0 to 3, where 3 is one past the last row and stands for a finished
    // ladder, so it is kept without a log line. Beyond that, 4 and 99999 are read as 3, and -3 as
    // 0, each with a line.
    const Case cases[] = {{-3, 0, true}, {0, 0, false}, {2, 2, false}, {3, 3, false}, {4, 3, true}, {99999, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameData::fnClassDestroy();
        writeTable("aquarium_achievement.csv",
                   csv(kAchievementHeader, {"6,1,1,10,5,595,615,a.png", "6,1,2,20,6,595,615,a.png",
                                            "6,1,3,30,7,595,615,a.png"}));
        store().setIntegerForKey("achievement_6", c.stored);
        // Removes the line of the case before, which would otherwise satisfy the check for this
        // one.
        world.clearLog();
        const std::vector<tagACHIEVEMENTDATA*> list = data()->fnGetAchievementData();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->nCurrentStep, c.read);
        EXPECT_EQ(world.logged("### achievement_6: step"), c.logged);
    }
}
