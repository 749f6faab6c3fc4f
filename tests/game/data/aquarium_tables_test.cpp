// Tests of the fish, decoration and theme tables: field parsing, lookups, shop order, unlocks and experience.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_tables_fixture.h"
#include "data/aquarium_ownership.h"

using testdata::csv;

namespace {

// Feeds small hand-written CSV tables to GameData and checks what its lookups, shop lists, unlock
// queries and experience sum return. A typical test writes a table, reaches the records through
// data(), and reduces them to plain kind numbers for comparison. Clears added to the user data
// decide which creatures are open, while ownership is set by writing counts or placements straight
// into a record's cells. Two orders matter: a table that has already been read is replaced only
// after GameData::fnClassDestroy, and ownership written by hand after the experience was asked for
// must be followed by noteOwnershipChange.
const char kFishHeader[] = "kind,event,sortindex,daily,limitPuzzle,limitPuzzleCondition";

// Values must stay in the column order of kFishHeader. The limit is passed as text because its
// numbers are joined by '#', which keeps them inside one CSV column: "3#5#0" with condition 1
// means 5 clears of puzzle kind 3, and "100#0" with condition 0 means 100 clears in total.
std::string fishRow(int kind, int event, int sort, int daily, const char* limit, int condition) {
    return std::to_string(kind) + "," + std::to_string(event) + "," + std::to_string(sort) + "," +
           std::to_string(daily) + "," + limit + "," + std::to_string(condition);
}

const char kDecoHeader[] = "Kind,sortindex,limitPuzzle,limitPuzzleCondition";

// Same scheme as fishRow, but in the order of kDecoHeader, which has no event or daily column.
// Tests that need those for decorations write their own header and rows.
std::string decoRow(int kind, int sort, const char* limit, int condition) {
    return std::to_string(kind) + "," + std::to_string(sort) + "," + limit + "," + std::to_string(condition);
}

// Keeps the order of the list, so comparisons check the order as well as the content. A null entry
// becomes 0 instead of being dereferenced, which makes a stray null show up as a readable
// mismatch. It works for fish and decorations alike because both records have an eKind.
template <class Record>
std::vector<int> kindsOf(const std::vector<Record*>& records) {
    std::vector<int> kinds;
    for (const Record* record : records) kinds.push_back(record ? int(record->eKind) : 0);
    return kinds;
}

// 0 stands for "no record", so an expected kind of 0 in the case tables below means the lookup
// must return null. This works only as long as no test row uses kind 0.
template <class Record>
int kindOf(const Record* record) {
    return record ? int(record->eKind) : 0;
}

// Makes a fish owned by setting the stock of one cell to exactly 1; calling it twice does not give
// two copies. It writes past the record's own methods and does not call noteOwnershipChange, so a
// test that has already asked for the experience must make that call itself.
void giveStock(tagAQUARIUMFISHDATA* fish, int colour = 1, int size = 1) {
    lumareef::fishCell(*fish, colour, size)->nCount = 1;
}

class AquariumTables : public testdata::ContentTablesTest {};

}  // namespace

// Uses a different value in nearly every column, so that two swapped fields would be noticed. One
// row is enough here; the variants of the unlock rule and the price list have their own test
// below.
TEST_F(AquariumTables, FishRowReadsEveryField) {
    writeTable("aquarium_fish.csv",
               csv("kind,MoveType,event,sortindex,nameindex,stop_percent,move_percent,nextActionTimeMin,"
                   "nextActionTimeMax,DistanceMin,DistanceMax,exp,daily,scale,limitPuzzle,limitPuzzleCondition,"
                   "PuzzleNext,price,priceType,wordPrice,eyeinfo,fishfilename,animation",
                   {"7,2,3,11,5207,20,60,2,5,100,300,4,0,0.75,3#12#5,1,1,100@200@300,2,S#E#A,2#5#6^1#7,"
                    "fish_07,1!2!3"}));
    // The lookup comes after writeTable because the table is read from the file on demand. The
    // ASSERT that follows stops the test early, since the checks after it dereference the pointer.
    const tagAQUARIUMFISHDATA* fish = data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(7));
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->nMoveType, 2);
    EXPECT_EQ(fish->eEventType, eCREATURE_EVENT_TYPE(3));
    EXPECT_EQ(fish->nSortIndex, 11);
    EXPECT_EQ(fish->nNameIndex, 5207);
    EXPECT_EQ(fish->nStopPercent, 20);
    EXPECT_EQ(fish->nMovePercent, 60);
    EXPECT_EQ(fish->nNextActionTimeMin, 2);
    EXPECT_EQ(fish->nNextActionTimeMax, 5);
    EXPECT_EQ(fish->nDistanceMin, 100);
    EXPECT_EQ(fish->nDistanceMax, 300);
    EXPECT_EQ(fish->nExp, 4);
    EXPECT_EQ(fish->nDaily, 0);
    EXPECT_FLOAT_EQ(fish->fScale, 0.75f);
    // With limitPuzzleCondition 1 the text "3#12#5" is read as puzzle kind 3, count 12, start
    // count 5, and bTotalRule stays false.
    EXPECT_EQ(fish->eUnlockPuzzle, eGAME_NAME(3));
    EXPECT_EQ(fish->nUnlockCount, 12);
    EXPECT_EQ(fish->nUnlockStartCount, 5);
    EXPECT_FALSE(fish->bTotalRule);
    EXPECT_TRUE(fish->bPuzzleNext);
    EXPECT_EQ(fish->strFileName, "fish_07");
    EXPECT_EQ(fish->vecAnimation, (std::vector<int32_t>{1, 2, 3}));
    // Cells are size-major; colour 3 of each size carries the price, type and word price.
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const tagAQUARIUMFISHCELL& cell = fish->arrCell[i];
        // Turns the flat index back into size and colour, both counted from 1. For i = 5, size is
        // 5 / 3 + 1 = 2 and colour is 5 % 3 + 1 = 3, so that cell must hold the second price, 200.
        const int size = int(i / 3) + 1;
        const int colour = int(i % 3) + 1;
        EXPECT_EQ(cell.eSize, size);
        EXPECT_EQ(cell.eColor, colour);
        EXPECT_EQ(cell.nPrice, colour == 3 ? 100 * size : 0);
        EXPECT_EQ(cell.nPriceType, colour == 3 ? 2 : 0);
        EXPECT_EQ(cell.strWordPrice, colour == 3 ? "S#E#A" : "");
        // "1#7" lacks a number and is ignored; size 2 gets (5, 6).
        EXPECT_EQ(cell.EyePos, size == 2 ? eng::Vec2(5.f, 6.f) : eng::Vec2(0.f, 0.f));
        EXPECT_EQ(cell.nCount, 0);
        EXPECT_TRUE(cell.vecAquariumIn.empty());
    }
}

// Each case loads a one-row table and checks two independent things: how the condition picks the
// meaning of the limit numbers, and how a price list of varying length is spread over the three
// sizes of colour 3.
TEST_F(AquariumTables, UnlockRuleAndPriceCells) {
    struct Case {
        const char* name;
        const char* limit;
        int condition;
        const char* price;
        // Expected values when the limit text has too few numbers are the defaults: kind 18, count
        // 0, start 0. The numbers that are present are not half applied, so "3#12" under condition
        // 1 does not even set kind 3.
        int kind, count, start;
        bool total;
        // Prices go to sizes 1, 2, 3 in order, and sizes without a price stay 0, as "50" shows
        // with 50, 0, 0. A fourth price goes back to size 1, so "1@2@3@4" ends as 4, 2, 3. A text
        // of "-1" means no price.
        int s3, m3, l3;  // prices of the colour-3 cells
    };
    // bTotalRule follows the condition alone, even when the numbers are unusable: condition 0
    // gives true for the short text "30", while 1 and 2 give false.
    const Case cases[] = {
        {"total rule: count then start", "30#10", 0, "100@200@300", 18, 30, 10, true, 100, 200, 300},
        {"puzzle-kind rule: kind, count, start", "3#12#5", 1, "50", 3, 12, 5, false, 50, 0, 0},
        {"puzzle-kind rule short of a number keeps the defaults", "3#12", 1, "-1", 18, 0, 0, false, 0, 0, 0},
        {"total rule short of a number keeps the defaults", "30", 0, "1@2@3@4", 18, 0, 0, true, 4, 2, 3},
        {"no numbers", "-1", 2, "7@8", 18, 0, 0, false, 7, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table of the previous case is still in memory, so the object is dropped first;
        // otherwise the lookup below would answer from the old row and the new file would go
        // unread.
        GameData::fnClassDestroy();
        writeTable("aquarium_fish.csv",
                   csv("kind,limitPuzzle,limitPuzzleCondition,price",
                       {std::string("1,") + c.limit + "," + std::to_string(c.condition) + "," + c.price}));
        tagAQUARIUMFISHDATA* fish = data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(1));
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->eUnlockPuzzle, c.kind);
        EXPECT_EQ(fish->nUnlockCount, c.count);
        EXPECT_EQ(fish->nUnlockStartCount, c.start);
        EXPECT_EQ(fish->bTotalRule, c.total);
        EXPECT_EQ(lumareef::fishCell(*fish, 3, 1)->nPrice, c.s3);
        EXPECT_EQ(lumareef::fishCell(*fish, 3, 2)->nPrice, c.m3);
        EXPECT_EQ(lumareef::fishCell(*fish, 3, 3)->nPrice, c.l3);
        // Colours 1 and 2 take no price from the list; one cell of each is sampled here.
        EXPECT_EQ(lumareef::fishCell(*fish, 1, 1)->nPrice + lumareef::fishCell(*fish, 2, 3)->nPrice, 0);
    }
}

// The columns are deliberately in another order than in kDecoHeader, with Kind in the middle, so
// the test also covers finding columns by header name. The two rows take opposite sides of the
// choices: puzzle-kind rule against total rule, full lists against "-1".
TEST_F(AquariumTables, DecoRowReadsEveryField) {
    writeTable("aquarium_deco.csv",
               csv("sortindex,exp,nameindex,LimitCount,limitPuzzle,limitPuzzleCondition,PuzzleNext,scale,fixedpos,"
                   "Spine,Kind,decocondition,event,price,animation,theme",
                   {"4,3,5304,2,5#6#1,1,0,1.25,12#34,1,105,2,3,10@20@30@40,2!1,2@0@5",
                    "5,1,5305,1,40#30,0,1,0.5,12,0,106,0,0,-1,-1,-1"}));
    const tagAQUARIUMDECODATA* deco = data()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(105));
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->nSortIndex, 4);
    EXPECT_EQ(deco->nExp, 3);
    EXPECT_EQ(deco->nNameIndex, 5304);
    EXPECT_EQ(deco->nLimitCount, 2);
    EXPECT_EQ(deco->eUnlockPuzzle, eGAME_NAME(5));
    EXPECT_EQ(deco->nUnlockCount, 6);
    EXPECT_EQ(deco->nUnlockStartCount, 1);
    EXPECT_FALSE(deco->bTotalRule);
    EXPECT_FALSE(deco->bPuzzleNext);
    EXPECT_FLOAT_EQ(deco->fScale, 1.25f);
    EXPECT_EQ(deco->FixedPos, eng::Vec2(12.f, 34.f));
    EXPECT_EQ(deco->nSpine, 1);
    EXPECT_EQ(deco->nDecoCondition, 2);
    EXPECT_EQ(deco->nEventType, 3);
    // Decorations have one cell per colour and no sizes, so the price list runs over colours 1 to
    // 3. Unlike the fish list, a fourth price changes nothing: "10@20@30@40" leaves 10, 20, 30.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(deco->arrCell[i].eColor, int(i) + 1);
        EXPECT_EQ(deco->arrCell[i].nPrice, 10 * (int(i) + 1));  // the fourth price is cut
    }
    EXPECT_EQ(deco->vecAnimation, (std::vector<int32_t>{2, 1}));
    // The 0 in "2@0@5" is not a theme and is skipped, which leaves two entries instead of three.
    EXPECT_EQ(deco->vecTheme, (std::vector<eAQUARIUM_THEME>{eAQUARIUM_THEME_02, eAQUARIUM_THEME_05}));

    const tagAQUARIUMDECODATA* plain = data()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(106));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->bTotalRule);
    EXPECT_TRUE(plain->bPuzzleNext);
    // Under the total rule no puzzle kind is read, so the field keeps its default. "40#30"
    // supplies only the count 40 and the start count 30.
    EXPECT_EQ(plain->eUnlockPuzzle, eGAME_NAME_NONE);
    EXPECT_EQ(plain->nUnlockCount, 40);
    EXPECT_EQ(plain->nUnlockStartCount, 30);
    EXPECT_EQ(plain->FixedPos, eng::Vec2(0.f, 0.f));  // one number is not a position
    EXPECT_TRUE(plain->vecTheme.empty());
    EXPECT_TRUE(plain->vecAnimation.empty());
    EXPECT_EQ(data()->fnAquariumDecoDataSize(), 2);
}

// Cell lists are split by '!' and each entry by '@' into index, x and y. "3@10@20!4!5@7" therefore
// gives three cells, of which only the first has a position. An entry without both coordinates is
// kept at (0, 0), not dropped.
TEST_F(AquariumTables, ThemeRowReadsItsCells) {
    writeTable(
        "aquarium_theme.csv",
        csv("index,limitlevel,title,limitcountfish,limitcountdeco,popup_img,AllDeco,DecoPart,DecoInitPosX,"
            "DecoInitPosY",
            {"2,3,5101,10,8,popup/theme/theme_02.png,3@10@20!4!5@7,-1,360.5,300", "3,6,5102,12,10,-1,-1,6@1@2,0,0"}));
    const tagAQUARIUMBGDATA* theme = data()->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME_02);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->nLimitLevel, 3);
    EXPECT_EQ(theme->nTitle, 5101);
    EXPECT_EQ(theme->nFishLimit, 10);
    EXPECT_EQ(theme->nDecoLimit, 8);
    EXPECT_EQ(theme->strPopupImg, "popup/theme/theme_02.png");
    EXPECT_EQ(theme->DecoInitPos, eng::Vec2(360.5f, 300.f));
    // The table has no column that fills vecCell in this test, and "-1" in DecoPart means an empty
    // list, not a cell with index -1.
    EXPECT_TRUE(theme->vecCell.empty());
    EXPECT_TRUE(theme->vecDecoPart.empty());
    struct Expected {
        int index;
        eng::Vec2 position;
    };
    const Expected cells[] = {{3, {10.f, 20.f}}, {4, {0.f, 0.f}}, {5, {0.f, 0.f}}};  // "5@7" lacks y
    // An ASSERT, because the loop below indexes the vector up to 2 and would run past its end if
    // fewer cells were read.
    ASSERT_EQ(theme->vecAllDeco.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        tagAQUARIUMBGCELLDATA& cell = *theme->vecAllDeco[i];
        // nKind tells which column a cell came from: 1 for AllDeco here, 2 for DecoPart in the
        // second row below.
        EXPECT_EQ(cell.nKind, 1);
        EXPECT_EQ(cell.nIndex, cells[i].index);
        EXPECT_EQ(cell.Position, cells[i].position);
        // The bounds start inverted, with the minimum above the maximum, so they enclose nothing
        // until they are set. The sprite is likewise empty after loading, as reading the table
        // creates no picture.
        EXPECT_EQ(cell.m_BoundsMin, eng::Vec2(10000.f, 10000.f));
        EXPECT_EQ(cell.m_BoundsMax, eng::Vec2(0.f, 0.f));
        EXPECT_EQ(cell.m_pSprite.get(), nullptr);
    }
    const tagAQUARIUMBGDATA* next = data()->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME_03);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->strPopupImg, "");
    ASSERT_EQ(next->vecDecoPart.size(), 1u);
    EXPECT_EQ(next->vecDecoPart[0]->nKind, 2);
    EXPECT_EQ(next->vecDecoPart[0]->Position, eng::Vec2(1.f, 2.f));
}

// Every table holds duplicates of a key, and nameindex or title tells the copies apart. The first
// row in file order must win: fish kind 1 gives 10, not 30, and decoration sort 2 gives 20, not
// 40.
TEST_F(AquariumTables, LookupsGiveTheFirstMatchingRecord) {
    writeTable("aquarium_fish.csv",
               csv("kind,event,sortindex,nameindex", {"1,0,1,10", "2,0,2,20", "1,0,3,30", "3,1,2,40", "4,0,2,50"}));
    writeTable("aquarium_deco.csv", csv("Kind,sortindex,nameindex", {"101,1,10", "102,2,20", "101,3,30", "103,2,40"}));
    writeTable("aquarium_theme.csv",
               csv("index,limitlevel,title", {"1,1,10", "2,3,20", "2,5,30", "3,3,40", "4,9999,50"}));
    GameData* d = data();
    struct Case {
        // The last three cases put a record count in nameIndex instead of a name index, so that
        // lookups and sizes can share one list.
        const char* name;
        int nameIndex;  // of the record found, 0 for none
        int expected;
    };
    auto nameOf = [](const auto* record) { return record ? record->nNameIndex : 0; };
    auto titleOf = [](const tagAQUARIUMBGDATA* record) { return record ? record->nTitle : 0; };
    // All lookups run while this array is built; the loop below only compares. Sort index 2 is
    // shared by an ordinary fish and an event-coin fish, so the event type must decide between
    // them. The level lookup wants an exact match: 3 finds theme 2, but 4 finds nothing although
    // lower levels exist. Duplicate rows count towards the sizes, hence 4 ordinary fish.
    const Case cases[] = {
        {"fish kind 1 twice", nameOf(d->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(1))), 10},
        {"fish kind absent", nameOf(d->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(9))), 0},
        {"fish sort 2 ordinary", nameOf(d->fnFindAquariumFishDataAtSortIndex(2, eCREATURE_EVENT_TYPE_NORMAL)), 20},
        {"fish sort 2 event coin", nameOf(d->fnFindAquariumFishDataAtSortIndex(2, eCREATURE_EVENT_TYPE_EVENT_COIN)),
         40},
        {"fish sort 9", nameOf(d->fnFindAquariumFishDataAtSortIndex(9, eCREATURE_EVENT_TYPE_NORMAL)), 0},
        {"deco kind 101 twice", nameOf(d->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(101))), 10},
        {"deco sort 2 twice", nameOf(d->fnFindAquariumDecoDataAtSortIndex(2)), 20},
        {"theme 2 twice", titleOf(d->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME_02)), 20},
        {"theme opening at level 3", titleOf(d->fnFindAquariumBGDataAtLevel(3)), 20},
        {"no theme opens at level 4", titleOf(d->fnFindAquariumBGDataAtLevel(4)), 0},
        {"ordinary fish", d->fnAquariumFishDataSize(eCREATURE_EVENT_TYPE_NORMAL), 4},
        {"event-coin fish", d->fnAquariumFishDataSize(eCREATURE_EVENT_TYPE_EVENT_COIN), 1},
        {"decorations", d->fnAquariumDecoDataSize(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.nameIndex, c.expected);
    }
}

// No table has been written yet, so each query must answer null, 0 or an empty list without
// failing.
TEST_F(AquariumTables, MissingFilesGiveEmptyAnswers) {
    GameData* d = data();
    EXPECT_EQ(d->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(1)), nullptr);
    EXPECT_EQ(d->fnFindAquariumFishDataAtSortIndexAndOpen(1, true), nullptr);
    EXPECT_EQ(d->fnFindAquariumDecoDataAtSortIndexAndOpen(1, true), nullptr);
    EXPECT_EQ(d->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME_01), nullptr);
    EXPECT_EQ(d->fnAquariumFishDataSize(eCREATURE_EVENT_TYPE_NORMAL), 0);
    EXPECT_TRUE(d->fnFishNotBoughtYet(0).empty());
    EXPECT_EQ(d->fnFIndNextOpenAquariumDecoData(eGAME_NAME_NUMBER_LINK, 0, 0), nullptr);
    EXPECT_EQ(d->fnGetExp(false), 0);
    // The extra experience lives in the user data, not in the tables, so it counts even with no
    // creatures at all. The flag of fnGetExp decides whether it is added.
    user()->fnDecoAdditionalEXP(7);
    EXPECT_EQ(d->fnGetExp(true), 7);
    // A file that appears later is read by the next lookup.
    writeTable("aquarium_fish.csv", csv("kind", {"5"}));
    // The earlier lookups found no file, and that empty result must not be remembered as a loaded
    // table.
    EXPECT_NE(d->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(5)), nullptr);
}

// Positions count from 1. Open fish come first, by sort index with ties in file order: 4 (1), 2
// (2), 5 (2), 1 (5), 10 (6). The rest follow by sort index: 8 (4), 6 (7), 9 (8), 3 (9). Fish 7
// belongs to an event and appears in neither part.
TEST_F(AquariumTables, FishShopOrderListsOpenFishThenLockedOnesBySortIndex) {
    writeTable("aquarium_fish.csv", csv(kFishHeader, {
                                                         fishRow(1, 0, 5, 0, "0#0", 0),      // open
                                                         fishRow(2, 0, 2, 0, "3#5#0", 1),    // open: 5 clears of 3
                                                         fishRow(3, 0, 9, 0, "100#0", 0),    // locked
                                                         fishRow(4, 0, 1, 0, "0#0", 0),      // open
                                                         fishRow(5, 0, 2, 0, "0#0", 0),      // open, ties with 2
                                                         fishRow(6, 0, 7, 0, "3#6#0", 1),    // locked
                                                         fishRow(7, 1, 3, 0, "0#0", 0),      // event group: skipped
                                                         fishRow(8, 0, 4, 1, "0#0", 0),      // daily, unowned
                                                         fishRow(9, 0, 8, 0, "999#1#0", 1),  // clears of 999 are 0
                                                         fishRow(10, 0, 6, 0, "0#0", 0),     // open
                                                     }));
    addClears(eGAME_NAME_ALL_LIGHT, 5);
    struct Case {
        bool withLocked;
        // Starts at position 0, which is not a valid position and gives none, and ends one past
        // the last fish to check the upper end too.
        std::vector<int> kinds;  // positions 0 .. n
    };
    const Case cases[] = {
        {true, {0, 4, 2, 5, 1, 10, 8, 6, 9, 3, 0}},
        // Without the locked fish only the unowned daily fish follows the open ones.
        {false, {0, 4, 2, 5, 1, 10, 8, 0}},
    };
    for (const Case& c : cases) {
        for (size_t position = 0; position < c.kinds.size(); ++position) {
            SCOPED_TRACE(testing::Message() << "locked " << c.withLocked << " position " << position);
            EXPECT_EQ(kindOf(data()->fnFindAquariumFishDataAtSortIndexAndOpen(int(position), c.withLocked)),
                      c.kinds[position]);
        }
    }
    // Owned, the daily fish moves to the open list.
    giveStock(data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(8)));
    EXPECT_EQ(kindOf(data()->fnFindAquariumFishDataAtSortIndexAndOpen(4, false)), 8);
    EXPECT_EQ(kindOf(data()->fnFindAquariumFishDataAtSortIndexAndOpen(7, false)), 0);
}

// Special rule of the fish shop: when exactly one fish is open and locked ones are not asked for,
// even that open fish is not listed. Fish 1 needs 0 clears and fish 2 needs 9 in total, so with no
// clears only fish 1 is open.
TEST_F(AquariumTables, FishShopWithOneOpenFishIsEmptyUnlessLockedOnesAreAsked) {
    writeTable("aquarium_fish.csv", csv(kFishHeader, {fishRow(1, 0, 1, 0, "0#0", 0), fishRow(2, 0, 2, 0, "9#0", 0)}));
    for (int position = 0; position <= 3; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(data()->fnFindAquariumFishDataAtSortIndexAndOpen(position, false), nullptr);
    }
    EXPECT_EQ(kindOf(data()->fnFindAquariumFishDataAtSortIndexAndOpen(1, true)), 1);
    EXPECT_EQ(kindOf(data()->fnFindAquariumFishDataAtSortIndexAndOpen(2, true)), 2);
}

// Contrast to the fish shop above: a single open decoration is listed. The order is otherwise the
// same, open ones first and then locked ones, each part by sort index.
TEST_F(AquariumTables, DecoShopOrderHasNoSingleOpenRule) {
    writeTable("aquarium_deco.csv", csv(kDecoHeader, {decoRow(101, 3, "4#0", 0), decoRow(102, 1, "0#0", 0),
                                                      decoRow(103, 2, "2#1#0", 1), decoRow(104, 1, "6#0", 0)}));
    struct Case {
        int totalClears;
        bool withLocked;
        std::vector<int> kinds;  // positions 1 .. n
    };
    const Case cases[] = {
        {0, false, {102, 0}},                // one open decoration is still listed
        {0, true, {102, 104, 103, 101, 0}},  // locked: 104 (sort 1), 103 (2), 101 (3)
        {4, true, {102, 101, 104, 103, 0}},  // 4 total clears open 101; 103 needs kind 2
    };
    for (const Case& c : cases) {
        // Clears are reset both in the live user object and in the store, so each case has just
        // its own totalClears. GameData is left alone: the table is read once, yet the third case
        // gives another order, because whether a decoration is open is judged at lookup and not at
        // load.
        GameUserData::fnClassDestroy();
        store().setStringForKey("GameClearData", "");
        addClears(eGAME_NAME_NUMBER_LINK, c.totalClears);
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "clears " << c.totalClears << " position " << i + 1);
            EXPECT_EQ(kindOf(data()->fnFindAquariumDecoDataAtSortIndexAndOpen(int(i + 1), c.withLocked)), c.kinds[i]);
        }
    }
}

// The level queries want the creatures whose count equals the given one, not those at or below it:
// 4 gives fish 1 and 5 gives only fish 4. Daily and owned fish are left out, but the daily
// decoration 101 is returned. Rows under kind 18 are never matched, even with the right count.
TEST_F(AquariumTables, CreaturesOpeningAtACount) {
    writeTable("aquarium_fish.csv", csv(kFishHeader, {
                                                         fishRow(1, 0, 1, 0, "2#4#0", 1),
                                                         fishRow(2, 0, 2, 1, "2#4#0", 1),  // daily
                                                         fishRow(3, 0, 3, 0, "2#4#0", 1),  // owned below
                                                         fishRow(4, 0, 4, 0, "2#5#0", 1),
                                                         fishRow(5, 0, 5, 0, "7#0", 0),
                                                         fishRow(6, 0, 6, 0, "18#4#0", 1),
                                                     }));
    writeTable("aquarium_deco.csv",
               csv("Kind,daily,limitPuzzle,limitPuzzleCondition", {"101,1,2#4#0,1", "102,0,7#0,0", "103,0,18#4#0,1"}));
    // Colour 2, size 3 is used instead of the default cell to show that stock in another cell also
    // makes the fish owned.
    giveStock(data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(3)), 2, 3);
    GameData* d = data();
    EXPECT_EQ(kindsOf(d->fnFindAquariumFishDataAtLevel(eGAME_NAME_ONE_LINE, 4)), (std::vector<int>{1}));
    EXPECT_EQ(kindsOf(d->fnFindAquariumFishDataAtLevel(eGAME_NAME_ONE_LINE, 5)), (std::vector<int>{4}));
    EXPECT_TRUE(d->fnFindAquariumFishDataAtLevel(eGAME_NAME_NONE, 4).empty());
    EXPECT_EQ(kindsOf(d->fnFindAquariumDecoDataAtLevel(eGAME_NAME_ONE_LINE, 4)), (std::vector<int>{101}));
    EXPECT_TRUE(d->fnFindAquariumDecoDataAtLevel(eGAME_NAME_NONE, 4).empty());

    // With no clears yet, fish 5 and decoration 102, which need 7 in total, are not reported. The
    // 7 clears are all of one puzzle kind, and they still count towards the total.
    EXPECT_TRUE(d->fnFindAquariumFishDataAtTotalCount().empty());
    addClears(eGAME_NAME_SLIDE, 7);
    EXPECT_EQ(kindsOf(d->fnFindAquariumFishDataAtTotalCount()), (std::vector<int>{5}));
    EXPECT_EQ(kindsOf(d->fnFindAquariumDecoDataAtTotalClearCount()), (std::vector<int>{102}));
    giveStock(d->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(5)));
    EXPECT_TRUE(d->fnFindAquariumFishDataAtTotalCount().empty());
}

// The query picks one candidate per rule, the nearest count still ahead, and returns the one that
// needs fewer further clears. With game count 2 and total 10, fish 5 needs 6 - 2 = 4 and fish 2
// needs 14 - 10 = 4; the tie goes to the total candidate. Fish 2 also wins over fish 3 by coming
// first.
TEST_F(AquariumTables, NextCreatureToOpen) {
    writeTable("aquarium_fish.csv", csv(kFishHeader, {
                                                         fishRow(1, 0, 1, 0, "10#0", 0),
                                                         fishRow(2, 0, 2, 0, "14#0", 0),
                                                         fishRow(3, 0, 3, 0, "14#0", 0),  // ties with 2
                                                         fishRow(4, 0, 4, 0, "3#8#0", 1),
                                                         fishRow(5, 0, 5, 0, "3#6#0", 1),
                                                         fishRow(6, 0, 6, 1, "3#3#0", 1),  // daily: never next
                                                         fishRow(7, 0, 7, 0, "5#1#0", 1),
                                                     }));
    struct Case {
        const char* name;
        eGAME_NAME game;
        int gameCount, totalCount;
        bool ownSecond;  // the total candidate 2 is owned
        int expected;
    };
    // Two cases are easy to misread. For kind 18 no fish is returned at all, although fish 1 is
    // still ahead in total clears. When fish 2 is owned, fish 3 with the same count does not step
    // in; otherwise it would win the tie, and the expected answer would be 3 instead of 5.
    const Case cases[] = {
        {"both need 4: the total candidate", eGAME_NAME_ALL_LIGHT, 2, 10, false, 2},
        {"the puzzle candidate needs fewer", eGAME_NAME_ALL_LIGHT, 3, 10, false, 5},
        {"next puzzle candidate", eGAME_NAME_ALL_LIGHT, 6, 10, false, 4},
        {"only a puzzle candidate", eGAME_NAME_ALL_LIGHT, 6, 14, false, 4},
        {"only a total candidate", eGAME_NAME_ALL_LIGHT, 8, 0, false, 1},
        {"nothing left", eGAME_NAME_ALL_LIGHT, 8, 14, false, 0},
        {"another kind", eGAME_NAME_SQUARE, 0, 14, false, 7},
        {"kind 18", eGAME_NAME_NONE, 0, 0, false, 0},
        {"an owned candidate is dropped, not replaced", eGAME_NAME_ALL_LIGHT, 2, 10, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagAQUARIUMFISHDATA* second = data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(2));
        // Written in both directions because the same records serve all cases; the stock has to go
        // back to 0 when a case does not own the fish.
        lumareef::fishCell(*second, 1, 1)->nCount = c.ownSecond ? 1 : 0;
        EXPECT_EQ(kindOf(data()->fnFIndNextOpenAquariumFishData(c.game, c.gameCount, c.totalCount)), c.expected);
    }

    writeTable("aquarium_deco.csv", csv(kDecoHeader, {decoRow(101, 1, "18#5#0", 1), decoRow(102, 2, "9#0", 0)}));
    // Decorations do accept kind 18. At total 20 the total candidate is already passed, leaving
    // 101. At total 4 both need 5 more (5 - 0 and 9 - 4), and the tie again goes to the total
    // candidate, 102.
    EXPECT_EQ(kindOf(data()->fnFIndNextOpenAquariumDecoData(eGAME_NAME_NONE, 0, 20)), 101);
    EXPECT_EQ(kindOf(data()->fnFIndNextOpenAquariumDecoData(eGAME_NAME_NONE, 0, 4)), 102);
}

// A count that is just reached is enough: 5 clears open both "3#5#0" and the total rule "5#0",
// while 6 stays closed. Kinds 18 and 999 count as open here whatever their count, unlike in the
// fish shop order, where a 999 fish is locked.
TEST_F(AquariumTables, OpenCreaturesNotBoughtYet) {
    writeTable("aquarium_fish.csv", csv(kFishHeader, {
                                                         fishRow(1, 0, 1, 0, "18#50#0", 1),   // kind 18: open
                                                         fishRow(2, 0, 2, 0, "999#50#0", 1),  // kind 999: open
                                                         fishRow(3, 0, 3, 0, "3#5#0", 1),     // 5 clears: open
                                                         fishRow(4, 0, 4, 0, "3#6#0", 1),     // closed
                                                         fishRow(5, 0, 5, 0, "5#0", 0),       // 5 total: open
                                                         fishRow(6, 0, 6, 0, "6#0", 0),       // closed
                                                         fishRow(7, 0, 7, 1, "0#0", 0),       // daily
                                                         fishRow(8, 2, 8, 0, "0#0", 0),       // event group
                                                         fishRow(9, 0, 9, 0, "0#0", 0),       // owned below
                                                         fishRow(10, 0, 10, -1, "0#0", 0),    // daily not positive
                                                     }));
    // Daily and event decorations are not filtered out as fish are, so 101 is expected although it
    // is both. 102 is one clear short and 104 becomes owned below.
    writeTable("aquarium_deco.csv", csv("Kind,daily,event,limitPuzzle,limitPuzzleCondition",
                                        {"101,1,2,0#0,0", "102,0,0,3#6#0,1", "103,0,0,999#9#0,1", "104,0,0,0#0,0"}));
    addClears(eGAME_NAME_ALL_LIGHT, 5);
    giveStock(data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(9)), 3, 2);
    lumareef::decoCell(*data()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(104)), 3)->nCount = 1;
    EXPECT_EQ(kindsOf(data()->fnFishNotBoughtYet(0)), (std::vector<int>{1, 2, 3, 5, 10}));
    EXPECT_EQ(kindsOf(data()->fnDecoNotBoughtYet(0)), (std::vector<int>{101, 103}));
}

// Each list runs one step beyond both ends of the valid values, 0 and 4, where the answer must be
// an empty string. Colour 3 breaks the number pattern: its name is "ad", not "03".
TEST_F(AquariumTables, PictureNameParts) {
    GameData* d = data();
    const std::vector<std::string> animations = {
        d->fnGetAquariumFishAnimationName(0), d->fnGetAquariumFishAnimationName(1),
        d->fnGetAquariumFishAnimationName(2), d->fnGetAquariumFishAnimationName(3),
        d->fnGetAquariumFishAnimationName(4)};
    EXPECT_EQ(animations, (std::vector<std::string>{"", "normal", "turn", "normal_end", ""}));
    const std::vector<std::string> colours = {
        d->fnGetAquariumColorName(eAQUARIUM_COLOR_KIND(0)), d->fnGetAquariumColorName(eAQUARIUM_COLOR_KIND_01),
        d->fnGetAquariumColorName(eAQUARIUM_COLOR_KIND_02), d->fnGetAquariumColorName(eAQUARIUM_COLOR_KIND_AD),
        d->fnGetAquariumColorName(eAQUARIUM_COLOR_KIND(4))};
    EXPECT_EQ(colours, (std::vector<std::string>{"", "01", "02", "ad", ""}));
    const std::vector<std::string> sizes = {
        d->fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND(0)), d->fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND_S),
        d->fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND_M), d->fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND_L),
        d->fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND(4))};
    EXPECT_EQ(sizes, (std::vector<std::string>{"", "s", "m", "l", ""}));
}

// Experience is the record's exp times its copies, where stock and placed copies count alike. For
// fish 1 that is (2 + 1) * 5 = 15.
TEST_F(AquariumTables, ExperienceCountsEveryOwnedCopy) {
    writeTable("aquarium_fish.csv", csv("kind,exp", {"1,5", "2,7"}));
    writeTable("aquarium_deco.csv", csv("Kind,exp", {"101,3", "102,4"}));
    GameData* d = data();
    tagAQUARIUMFISHDATA* fish = d->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(1));
    lumareef::fishCell(*fish, 3, 2)->vecAquariumIn = {eAQUARIUM_THEME_01, eAQUARIUM_THEME_04};
    lumareef::fishCell(*fish, 1, 1)->nCount = 1;
    EXPECT_EQ(d->fnGetExp(false), 15);  // two placed in two themes and one in stock
    tagAQUARIUMDECODATA* deco = d->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(102));
    // Decoration copies are counted as stock plus placed objects, 2 + 1 here, for 3 * 4 = 12 more.
    // The experience was already asked for above, so these changes need the call below to be seen.
    lumareef::decoCell(*deco, 2)->nCount = 2;
    lumareef::decoCell(*deco, 3)->vecObject.push_back(std::make_unique<tagAQUARIUMDECOOBJECTINFO>());
    lumareef::noteOwnershipChange();  // written by hand, so said by hand
    EXPECT_EQ(d->fnGetExp(false), 15 + 3 * 4);
    user()->fnDecoAdditionalEXP(10);
    EXPECT_EQ(d->fnGetExp(false), 27);
    EXPECT_EQ(d->fnGetExp(true), 37);
}

// The experience is kept between changes; each way the records change must show in the very next answer.
TEST_F(AquariumTables, ExperienceFollowsEveryChangeOfTheRecordsAtOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // records through its argument.
        void (*change)(GameData&);
        int expected;  // from 1 fish of kind 1 (exp 5) in stock and 1 decoration 101 (exp 3) placed: 8
    };
    // Fish 2 and decoration 102 are unowned at the start, so each gain is simply copies times exp,
    // 7 or 4. The loaded texts leave the starting fish and decoration in place, which is why 8
    // stays in their sums. Dropping a table loses its ownership with its records, leaving only the
    // other table's share: 3 or 5.
    const Case cases[] = {
        {"a fish placed", [](GameData& d) {
             d.fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(2))->fnAddFish(
                 eAQUARIUM_COLOR_KIND_01, eAQUARIUM_FISH_SIZE_KIND_S, eAQUARIUM_THEME_01, 2);
         }, 8 + 2 * 7},
        {"a fish put back into stock", [](GameData& d) {
             d.fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(2))->fnFishToGoInven(
                 eAQUARIUM_COLOR_KIND_01, eAQUARIUM_FISH_SIZE_KIND_S, eAQUARIUM_THEME_01, 1);
         }, 8 + 7},
        {"a fish text loaded", [](GameData& d) {
             // Held in a local string so that the pointer passed to the loader stays valid for the
             // whole call.
             std::string text = "2!1@3#2#2&5";
             d.fnLoadFishSaveData(text.data());
         }, 8 + 4 * 7},
        {"a decoration text loaded", [](GameData& d) {
             std::string text = "102!1@2@";
             d.fnLoadDecoSaveData(text.data());
         }, 8 + 2 * 4},
        {"the fish table dropped", [](GameData& d) { d.fnAquariumDataDestroy(); }, 3},
        {"the decoration table dropped", [](GameData& d) { d.fnAquariumDecoDataDestroy(); }, 5},
    };
    writeTable("aquarium_fish.csv", csv("kind,exp", {"1,5", "2,7"}));
    writeTable("aquarium_deco.csv", csv("Kind,exp", {"101,3", "102,4"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the ownership left by the previous case, so that each one starts again from 5 + 3
        // = 8. The files stay in place and are read anew.
        GameData::fnClassDestroy();
        GameData* d = data();
        lumareef::fishCell(*d->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(1)), 1, 1)->nCount = 1;
        lumareef::decoCell(*d->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(101)), 1)
            ->vecObject.push_back(std::make_unique<tagAQUARIUMDECOOBJECTINFO>());
        // The two cells above are filled directly, so the change has to be announced before the
        // first sum is asked for.
        lumareef::noteOwnershipChange();
        // More than a check of the start: this call makes GameData keep the sum 8. Without it a
        // change that fails to announce itself could pass unnoticed, because the second call would
        // be the first to compute anything.
        ASSERT_EQ(d->fnGetExp(false), 8);
        c.change(*d);
        EXPECT_EQ(d->fnGetExp(false), c.expected);
    }
}
