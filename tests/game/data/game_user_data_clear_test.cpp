// Tests of the clear table: reading the stored text (damaged ones included), completing it, counting and writing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/clear_table_text.h"
#include "user_data_fixture.h"

namespace {

using testdata::storeContents;

// The items of the empty records of every game not in `present`, in game order, as the completion adds them.
std::string emptyItems(std::initializer_list<int> present = {}) {
    std::string text;
    for (int game = 0; game < 18; ++game) {
        if (std::find(present.begin(), present.end(), game) != present.end()) continue;
        text += (text.empty() ? "" : "!") + std::to_string(game) + "@0@0@0@0";
    }
    return text;
}

struct TextCase {
    const char* name;
    const char* stored;
    std::string table;  // the table after reading, as it would be written
    int logLines;       // damaged items, one line each
};

const std::vector<TextCase> kTexts = {
    {"as written", "4@12@0@0@1", "4@12@0@0@1!" + emptyItems({4}), 0},
    {"games 0..9 only",
     "0@3@1@1@0!1@0@0@0@0!2@0@0@0@0!3@0@0@0@0!4@0@0@0@0!5@0@0@0@0!6@0@0@0@0!7@0@0@0@0!8@0@0@0@0!9@2@0@0@1",
     "0@3@1@1@0!1@0@0@0@0!2@0@0@0@0!3@0@0@0@0!4@0@0@0@0!5@0@0@0@0!6@0@0@0@0!7@0@0@0@0!8@0@0@0@0!9@2@0@0@1!" +
         emptyItems({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
     0},
    {"runs of separators", "!!2@@5@0@0@1!!", "2@5@0@0@1!" + emptyItems({2}), 0},
    {"missing later fields", "6@7", "6@7@0@0@0!" + emptyItems({6}), 1},
    {"flag other than 0 or 1", "6@1@0@5@0", "6@1@0@1@0!" + emptyItems({6}), 1},
    {"negative flag", "6@1@0@0@-1", "6@1@0@0@1!" + emptyItems({6}), 1},
    // Each field is read as atoi reads it: leading blanks and a sign, then digits; the rest is ignored.
    {"count with trailing junk", "5@12x@1@0@0", "5@12@1@0@0!" + emptyItems({5}), 1},
    {"flag with trailing junk", "5@2@0@1x@0", "5@2@0@1@0!" + emptyItems({5}), 1},
    {"game with trailing junk", "3x@4@0@0@0", "3@4@0@0@0!" + emptyItems({3}), 1},
    {"blank and sign before the digits", "5@ +7@1@0@0", "5@7@1@0@0!" + emptyItems({5}), 1},
    {"count without digits", "5@x12@1@0@0", "5@0@1@0@0!" + emptyItems({5}), 1},
    {"game without digits reads 0", "abc@5@0@0@0!3@4@0@0@0", "0@5@0@0@0!3@4@0@0@0!" + emptyItems({0, 3}), 1},
    {"nothing that parses", "garbage", emptyItems(), 1},
    // Values the player cannot have are held to what they can: no negative count, no count beyond 32 bits.
    {"negative count", "5@-3@2@0@0", "5@0@2@0@0!" + emptyItems({5}), 1},
    {"count beyond 32 bits", "5@99999999999@1@0@0", "5@2147483647@1@0@0!" + emptyItems({5}), 1},
    {"extra field", "5@2@1@0@0@9", "5@2@1@0@0!" + emptyItems({5}), 1},
    // A record of no puzzle kind is kept as read: the store keeps what it holds.
    {"game out of range", "18@5@0@0@0!25@1@0@0@0!-1@2@0@0@0!17x@3",
     "18@5@0@0@0!25@1@0@0@0!-1@2@0@0@0!17@3@0@0@0!" + emptyItems({17}), 4},
    {"game out of range after the digits", "25x@1@0@0@0", "25@1@0@0@0!" + emptyItems(), 1},
    {"only separators", "!@!@@!", emptyItems(), 0},
    {"one game twice", "2@5@0@0@0!2@7@0@0@0", "2@5@0@0@0!2@7@0@0@0!" + emptyItems({2}), 0},
};

class UserDataClear : public testdata::UserDataTest {};

TEST_F(UserDataClear, AnEmptyTextGivesEighteenEmptyRecordsWrittenAtOnce) {
    GameUserData* data = user();
    ASSERT_EQ(data->fnGetGameClearData().size(), 18u);
    for (int game = 0; game < 18; ++game) {
        SCOPED_TRACE(game);
        const tagGAME_CLEAR_DATA& record = *data->fnGetGameClearData()[size_t(game)];
        EXPECT_EQ(record.eGameName, game);
        EXPECT_EQ(record.nClearCount, 0);
        EXPECT_EQ(record.nADSClearCount, 0);
        EXPECT_FALSE(record.bOpenAtCoin);
        EXPECT_FALSE(record.bOpenAtADS);
    }
    EXPECT_EQ(store().getStringForKey("GameClearData"), emptyItems());
}

TEST_F(UserDataClear, StoredTextsAreReadCompletedAndLeftUntilTheNextChange) {
    user();
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        store().setStringForKey("GameClearData", c.stored);
        world.clearLog();
        const auto before = storeContents();
        GameUserData* data = user();
        data->fnGameClearDataRead();
        EXPECT_EQ(lumareef::formatClearTable(data->fnGetGameClearData()), c.table);
        EXPECT_EQ(eng::LogCapture::instance().count("### GameClearData item "), size_t(c.logLines));
        EXPECT_EQ(storeContents(), before);  // the completion waits for the next save
        data->fnGameClearDataSave();
        EXPECT_EQ(store().getStringForKey("GameClearData"), c.table);
    }
}

TEST_F(UserDataClear, ADamagedItemIsLoggedByItsText) {
    store().setBoolForKey("UserFirstSetting", true);
    store().setStringForKey("GameClearData", "25@5!5@-3@2@0@0");
    GameUserData* data = user();
    EXPECT_TRUE(world.logged("### GameClearData item repaired = 25@5 ###"));
    // The kept record of no puzzle kind is found by no lookup of one.
    EXPECT_EQ(data->fnGetGameClearCount(eGAME_NAME(25)), 0);
    data->fnGameClearCountUpdate(eGAME_NAME(25));
    EXPECT_EQ(data->fnGetGameClearData()[0]->nClearCount, 5);
    EXPECT_TRUE(world.logged("### GameClearData item repaired = 5@-3@2@0@0 ###"));
}

TEST_F(UserDataClear, CountsAndFlagsUseTheFirstRecordOfAGame) {
    store().setBoolForKey("UserFirstSetting", true);
    store().setStringForKey("GameClearData", "2@5@1@1@0!2@7@4@0@1!4@12@0@0@1");
    GameUserData* data = user();
    EXPECT_EQ(data->fnGetGameClearCount(eGAME_NAME_ONE_LINE), 5);
    EXPECT_EQ(data->fnGetGameClearADSCount(eGAME_NAME_ONE_LINE), 1);
    EXPECT_TRUE(data->fnPuzzleGameOpenAtADS(eGAME_NAME_ONE_LINE));
    EXPECT_FALSE(data->fnPuzzleGameOpenAtCoin(eGAME_NAME_ONE_LINE));
    EXPECT_TRUE(data->fnPuzzleGameOpenAtCoin(eGAME_NAME_SLIDE));  // the flags stand reversed in the text
    EXPECT_FALSE(data->fnPuzzleGameOpenAtADS(eGAME_NAME_SLIDE));
    EXPECT_EQ(data->fnGetGameClearCount(eGAME_NAME_NONE), 0);
    EXPECT_EQ(data->fnGetGameClearCount(eGAME_NAME(999)), 0);
    EXPECT_EQ(data->fnGetGameClearADSCount(eGAME_NAME(999)), 0);

    // The sums count every record, the second of game 2 too.
    EXPECT_EQ(data->fnGetGameClearAllCount(), 24);
    EXPECT_EQ(data->fnGetTotalGameClearADSCount(), 5);
    struct SumCase {
        std::vector<int> games;
        int sum;
    };
    for (const SumCase& c : {SumCase{{}, 0}, SumCase{{999}, 24}, SumCase{{2}, 12}, SumCase{{2, 2}, 24},
                             SumCase{{4, 999}, 12}, SumCase{{4, 18, 3}, 12}}) {
        SCOPED_TRACE(testing::PrintToString(c.games));
        EXPECT_EQ(data->fnGetGameClearAddCount(c.games), c.sum);
    }
}

TEST_F(UserDataClear, ChangesWriteTheWholeTableAtOnce) {
    GameUserData* data = user();
    data->fnGameClearCountUpdate(eGAME_NAME_SLIDE);
    data->fnGameClearCountUpdate(eGAME_NAME_SLIDE);
    data->fnGameClearADSCountUpdate(eGAME_NAME_HUE);
    data->fnOpenPuzzleAtCoin(eGAME_NAME_SLIDE);
    data->fnOpenPuzzleAtADS(eGAME_NAME_BRIDGE);
    const std::string text = store().getStringForKey("GameClearData");
    EXPECT_NE(text.find("!4@2@0@0@1!"), std::string::npos);
    EXPECT_NE(text.find("!10@0@1@0@0!"), std::string::npos);
    EXPECT_NE(text.find("!17@0@0@1@0"), std::string::npos);

    data = restart();
    EXPECT_EQ(data->fnGetGameClearCount(eGAME_NAME_SLIDE), 2);
    EXPECT_EQ(data->fnGetGameClearADSCount(eGAME_NAME_HUE), 1);
    EXPECT_TRUE(data->fnPuzzleGameOpenAtCoin(eGAME_NAME_SLIDE));
    EXPECT_TRUE(data->fnPuzzleGameOpenAtADS(eGAME_NAME_BRIDGE));
}

TEST_F(UserDataClear, UpdatesOfAGameWithoutRecordAreIgnored) {
    GameUserData* data = user();
    const auto before = storeContents();
    data->fnGameClearCountUpdate(eGAME_NAME_NONE);
    data->fnGameClearADSCountUpdate(eGAME_NAME(999));
    data->fnOpenPuzzleAtCoin(eGAME_NAME_NONE);
    data->fnOpenPuzzleAtADS(eGAME_NAME(-1));
    EXPECT_EQ(storeContents(), before);
    EXPECT_EQ(data->fnGetGameClearAllCount(), 0);
}

TEST_F(UserDataClear, AnEmptiedTableIsReadAgainByCountsButNotByFlags) {
    GameUserData* data = user();
    data->fnOpenPuzzleAtCoin(eGAME_NAME_PIPE);
    data->fnGameClearCountUpdate(eGAME_NAME_PIPE);
    data->fnGameClearDataDestroy();
    EXPECT_TRUE(data->fnGetGameClearData().empty());
    const auto before = storeContents();

    // The flag operations do nothing on an empty table.
    EXPECT_FALSE(data->fnPuzzleGameOpenAtCoin(eGAME_NAME_PIPE));
    data->fnOpenPuzzleAtADS(eGAME_NAME_PIPE);
    EXPECT_TRUE(data->fnGetGameClearData().empty());
    EXPECT_EQ(storeContents(), before);

    // A count reads the table first.
    EXPECT_EQ(data->fnGetGameClearCount(eGAME_NAME_PIPE), 1);
    EXPECT_TRUE(data->fnPuzzleGameOpenAtCoin(eGAME_NAME_PIPE));
}

}  // namespace
