// The lock messages of a kind: read from its record and the player's clears, filled without printf.
#include "play/puzzle_list_message.h"

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/game_user_data.h"
#include "support/world.h"

namespace {

// Kind 7 opens with 12 clears of kinds 0 and 2; kind 8 with 30 clears of any kind; kind 9 names a
// prerequisite kind that has no record.
const char* kPuzzles =
    "index,sortindex,stagetotalcount,puzzlename,limitlevel,StartLimitLevel,opencoin,use_game,limitPuzzle,puzzleicon\r\n"
    "0,1,100,5000,0,0,0,1,999,ico_numberlink\r\n"
    "2,2,100,5002,0,0,0,1,999,ico_oneline\r\n"
    "7,3,100,5007,12,0,300,1,0#2,ico_pipe\r\n"
    "8,4,100,5008,30,0,300,1,999,ico_unblock\r\n"
    "9,5,100,5009,10,0,300,1,16,ico_mazedash\r\n";

class PuzzleLockMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.writeContent("data/PuzzleGameInfo.csv", kPuzzles);
        world.writeContent("language/Language_en.csv",
                           "Index,Text\r\n187,Trial over: %d more\r\n194,%d more clears\r\n225,%s stray\r\n"
                           "226,Needs %n more\r\n196,No number here\r\n");
        GameUserData* user = GameUserData::getShareGameUserData();
        for (int i = 0; i < 3; ++i) user->fnGameClearCountUpdate(eGAME_NAME(0));
        for (int i = 0; i < 2; ++i) user->fnGameClearCountUpdate(eGAME_NAME(2));
        for (int i = 0; i < 4; ++i) user->fnGameClearCountUpdate(eGAME_NAME(5));
    }
    const tagPUZZLEGAMEINFO& kind(int index) {
        const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(index));
        EXPECT_NE(info, nullptr);
        return *info;
    }
    testkit::World world;
};

TEST_F(PuzzleLockMessageTest, FillsTheClearsStillNeededOverThePrerequisiteKinds) {
    // 12 - (3 + 2): the clears of kind 5 do not count.
    EXPECT_EQ(lumareef::puzzleLockMessage(194, kind(7)), "7 more clears");
    EXPECT_EQ(lumareef::puzzleLockMessage(187, kind(7)), "Trial over: 7 more");
    // 999: every clear counts, 30 - 9.
    EXPECT_EQ(lumareef::puzzleLockMessage(194, kind(8)), "21 more clears");
    EXPECT_EQ(lumareef::puzzleIconPath(kind(7)), "popup/common/ico_pipe.png");
}

TEST_F(PuzzleLockMessageTest, ATextWithoutANumberPlaceholderShowsAsItStands) {
    EXPECT_EQ(lumareef::puzzleLockMessage(225, kind(7)), "%s stray");
    // The language table turns "%n" into a line break; the text is otherwise left as it is.
    EXPECT_EQ(lumareef::puzzleLockMessage(226, kind(7)), GameData::getShareGameData()->fnFindLanguageByIndex(226));
    EXPECT_EQ(lumareef::puzzleLockMessage(196, kind(7)), "No number here");
}

TEST_F(PuzzleLockMessageTest, FactsNameTheFirstPrerequisiteAndTheProgress) {
    GameUserData* user = GameUserData::getShareGameUserData();
    user->fnOpenPuzzleAtADS(eGAME_NAME(7));
    user->fnGameClearADSCountUpdate(eGAME_NAME(7));
    const lumareef::PuzzleKindFacts pipe = lumareef::puzzleKindFacts(kind(7));
    EXPECT_EQ(pipe.limitLevel, 12);
    EXPECT_EQ(pipe.prerequisiteClears, 5);
    EXPECT_EQ(pipe.allClears, 9);
    EXPECT_EQ(pipe.stageTotal, 100);
    EXPECT_TRUE(pipe.enteredOnTrial);
    EXPECT_EQ(pipe.trialClears, 1);
    EXPECT_FALSE(pipe.openedWithCoins);
    EXPECT_TRUE(pipe.prerequisiteHasRecord);
    EXPECT_FALSE(pipe.anyKindCounts);

    const lumareef::PuzzleKindFacts any = lumareef::puzzleKindFacts(kind(8));
    EXPECT_TRUE(any.anyKindCounts);
    EXPECT_FALSE(any.prerequisiteHasRecord);
    EXPECT_EQ(any.prerequisiteClears, 9);

    const lumareef::PuzzleKindFacts orphan = lumareef::puzzleKindFacts(kind(9));
    EXPECT_FALSE(orphan.anyKindCounts);
    EXPECT_FALSE(orphan.prerequisiteHasRecord);
}

}  // namespace
