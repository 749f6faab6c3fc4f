// The sweep over the table of the eighteen puzzle kinds: every row in place, every screen built and taken away
// by the hub, every stage-table destroyer emptying its own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/game_math.h"
#include "base/puzzle_kind_table.h"
#include "data/game_data.h"
#include "data/records/achievement_records.h"
#include "game/core/hub_flow_fixture.h"
#include "popup/game_popup_help.h"
#include "support/world.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

using lumareef::PuzzleKindEntry;

// What each kind must be, in state order.
struct Expected {
    eGAME_STATE state;
    eGAME_NAME kind;
    // Compared with the node's typeName(), and also the key by which the screens are found among
    // the hub's children.
    const char* screenType;
    // Differs from the type name for many kinds, such as "Hexa Block" for GamePlayHexaGlow, so it
    // has to be pinned separately.
    const char* analyticsName;
    // The position in which the curtain takes the screen down. It follows the state order except
    // for the last pair but one, folding and bridge, which are swapped as 16 and 15.
    int removalOrder;
};

// The test compares this list with the table index by index, so a new kind needs its row at the
// same place in both.
const Expected kExpected[] = {
    {eGAME_STATE_NUMBER_LINK, eGAME_NAME_NUMBER_LINK, "NumberLinkGamePlay", "Number Link", 0},
    {eGAME_STATE_HEXA_GLOW, eGAME_NAME_HEXA_GLOW, "GamePlayHexaGlow", "Hexa Block", 1},
    {eGAME_STATE_ONE_LINE, eGAME_NAME_ONE_LINE, "GamePlayOneLine", "One-Touch Puzzle", 2},
    {eGAME_STATE_SLIDE, eGAME_NAME_SLIDE, "SlideGamePlay", "Sliding Puzzle", 3},
    {eGAME_STATE_SQUARE, eGAME_NAME_SQUARE, "SquareGamePlay", "Square Block", 4},
    {eGAME_STATE_FILL_ONE_LINE, eGAME_NAME_FILL_ONE_LINE, "FillOneLineGamePlay", "Fill Line", 5},
    {eGAME_STATE_PIPE, eGAME_NAME_PIPE, "PipeGamePlay", "Touch & Connect", 6},
    {eGAME_STATE_UNBLOCK, eGAME_NAME_UNBLOCK, "UnblockGamePlay", "Escape", 7},
    {eGAME_STATE_MAZE_DASH, eGAME_NAME_MAZE_DASH, "MazeDashGamePlay", "Maze Run", 8},
    {eGAME_STATE_HUE, eGAME_NAME_HUE, "HueGamePlay", "Hue", 9},
    {eGAME_STATE_UNCROSS, eGAME_NAME_UNCROSS, "UnCrossGamePlay", "Uncross", 10},
    {eGAME_STATE_ROLLER_SPLAT, eGAME_NAME_ROLLER_SPLAT, "RollerSplatGamePlay", "RollerSplat", 11},
    {eGAME_STATE_TANGRAM, eGAME_NAME_TANGRAM, "TangramGamePlay", "Tangram", 12},
    {eGAME_STATE_SUDOKU, eGAME_NAME_SUDOKU, "SudokuGamePlay", "Sudoku", 13},
    {eGAME_STATE_COLOR_TILE, eGAME_NAME_COLOR_TILE, "ColorTileGamePlay", "ColorTile", 14},
    // The curtain takes the bridge screen down before the folding one.
    {eGAME_STATE_FOLDING, eGAME_NAME_FOLDING, "FoldingGamePlay", "Folding", 16},
    {eGAME_STATE_BRIDGE, eGAME_NAME_BRIDGE, "BridgeGamePlay", "Bridge", 15},
    {eGAME_STATE_ALL_LIGHT, eGAME_NAME_ALL_LIGHT, "AllLightGameManager", "All Light", 17},
};

TEST(PuzzleKindsTest, EveryKindHasOneRowInStateOrderAndTheLookupsAgree) {
    const lumareef::PuzzleKindList& table = lumareef::puzzleKindTable();
    // Asserted and not just expected, because the loop below uses one index for both lists.
    ASSERT_EQ(std::size(kExpected), table.size());
    // These sets collect what must be unique across the rows. An insert reports false in its
    // second member when the value is already there, so a duplicate fails at the row that repeats
    // it.
    std::set<int> kinds, removals, pages, achievements;
    std::set<std::string> names;
    for (size_t i = 0; i < table.size(); ++i) {
        const PuzzleKindEntry& row = *table[i];
        const Expected& want = kExpected[i];
        SCOPED_TRACE(want.screenType);
        EXPECT_EQ(row.state, want.state);
        EXPECT_EQ(row.kind, want.kind);
        EXPECT_STREQ(row.screenType, want.screenType);
        EXPECT_STREQ(row.analyticsName, want.analyticsName);
        EXPECT_EQ(row.removalOrder, want.removalOrder);
        EXPECT_TRUE(lumareef::isPuzzleState(row.state));
        // State to kind to state, and kind to state to kind.
        EXPECT_EQ(lumareef::puzzleKindEntry(row.state), &row);
        EXPECT_EQ(lumareef::puzzleKindEntryOfKind(row.kind), &row);
        EXPECT_EQ(lumareef::stateOfKind(lumareef::kindOfState(row.state)), row.state);
        EXPECT_EQ(lumareef::kindOfState(lumareef::stateOfKind(row.kind)), row.kind);
        EXPECT_TRUE(kinds.insert(row.kind).second);
        EXPECT_TRUE(removals.insert(row.removalOrder).second);
        EXPECT_TRUE(names.insert(row.analyticsName).second);
        EXPECT_TRUE(pages.insert(row.help.pageSlot).second);
        EXPECT_GE(row.help.pageSlot, 0);
        EXPECT_LT(row.help.pageSlot, GamePopupHelp::ePAGE_KIND_COUNT);
        EXPECT_GE(row.help.pictureCount, 1);
        EXPECT_LE(row.help.pictureCount, 2);
        for (int p = 0; p < row.help.pictureCount; ++p) EXPECT_NE(row.help.pictures[p], nullptr);
        // Zero stands for no clear achievement and is shared by more than one kind, so it must
        // stay out of the uniqueness check.
        if (row.clearAchievement != eACHIEVEMENT_TYPE(0)) {
            EXPECT_TRUE(achievements.insert(row.clearAchievement).second);
        }
        // The calls have different signatures, so they are cast to a plain pointer to be tested
        // for null in one loop.
        for (const void* call : {(const void*)row.screen, (const void*)row.enter, (const void*)row.leave,
                                 (const void*)row.nextStage, (const void*)row.restart, (const void*)row.hint,
                                 (const void*)row.touchBegan, (const void*)row.touchMoved, (const void*)row.touchEnded})
            EXPECT_NE(call, nullptr);
    }
    // Distinct values, as many as there are kinds, with 0 as the smallest and eGAME_NAME_NONE - 1
    // as the largest, leave no gap in the numbering.
    EXPECT_EQ(kinds.size(), lumareef::kPuzzleKindCount);
    EXPECT_EQ(*kinds.begin(), 0);
    EXPECT_EQ(*kinds.rbegin(), eGAME_NAME_NONE - 1);
    EXPECT_EQ(*removals.rbegin(), int(lumareef::kPuzzleKindCount) - 1);  // 0 to 17, each once
    // Every clear achievement from 7 to 22 counts one kind; the hue and light puzzles have none.
    EXPECT_EQ(achievements.size(), 16u);
    EXPECT_EQ(*achievements.begin(), eACHIEVEMENT_TYPE_CLEAR_NUMBER_LINK);
    EXPECT_EQ(*achievements.rbegin(), eACHIEVEMENT_TYPE_CLEAR_FOLDING);
    // The list in removal order is indexed by removalOrder itself, so the swapped pair shows up
    // here as bridge at 15 and folding at 16.
    EXPECT_EQ(lumareef::puzzleKindsInRemovalOrder()[15]->kind, eGAME_NAME_BRIDGE);
    EXPECT_EQ(lumareef::puzzleKindsInRemovalOrder()[16]->kind, eGAME_NAME_FOLDING);
}

TEST(PuzzleKindsTest, ValuesOutsideTheTableFindNoRow) {
    // State numbers are not contiguous, so the probes include values inside the range, such as 11
    // and 30, as well as values beyond it. Kinds run from 0 to 17 without gaps, which makes 18 the
    // first one outside.
    for (int state : {-1, 0, 11, 30, 32, 1000}) EXPECT_EQ(lumareef::puzzleKindEntry(state), nullptr) << state;
    for (int kind : {-1, 18, 99}) EXPECT_EQ(lumareef::puzzleKindEntryOfKind(kind), nullptr) << kind;
}

// Takes the hub and the world from the flow fixture, which the plain table tests above do without.
class PuzzleKindScreensTest : public flowtest::FlowTest {};

TEST_F(PuzzleKindScreensTest, EveryRowBuildsItsScreenOnTheHubAndTakesItAwayAgain) {
    // Starting from the aquarium gives the first row the same way in as the later ones, since each
    // pass of the loop ends there too.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    for (const PuzzleKindEntry* row : lumareef::puzzleKindTable()) {
        SCOPED_TRACE(row->screenType);
        hub->fnChangeState(row->state);
        const std::vector<eng::Node*> built = hubtest::hubChildrenOfType(row->screenType);
        // Stops the test here if the screen is missing or doubled, because built[0] is used from
        // now on.
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(row->screen(*hub), built[0]);
        EXPECT_STREQ(built[0]->typeName(), row->screenType);
        EXPECT_EQ(built[0]->getLocalZOrder(), GameBase::kPuzzleScreenZOrder);
        EXPECT_TRUE(built[0]->isVisible());
        // Entering again while it runs builds nothing more.
        row->enter(*hub);
        // The vectors hold node pointers, so equality means the very same screen is still the only
        // one of its type.
        EXPECT_EQ(hubtest::hubChildrenOfType(row->screenType), built);
        world.step(2);  // the hub's tick, where the kind has one, reaches the running screen safely

        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        // A kept screen stays on the hub and is merely hidden, so its pointer can still be read.
        // In the other case the screen has been taken away, and the checks ask the hub again
        // without touching built[0].
        if (row->keptWhenLeft) {
            EXPECT_EQ(row->screen(*hub), built[0]);
            EXPECT_FALSE(built[0]->isVisible());
        } else {
            EXPECT_EQ(row->screen(*hub), nullptr);
            EXPECT_TRUE(hubtest::hubChildrenOfType(row->screenType).empty());
        }
    }
}

// Whether a kind's stage table holds its first stage, and how to fill it. A lookup of an empty table reads the
// stage file again, so the test takes the files away once the tables are full.
struct TableProbe {
    eGAME_NAME kind;
    // Loads the table where reading it does not do so. It does nothing for kinds whose lookup
    // loads on demand.
    std::function<void(GameData&)> fill;
    // May itself load the table, so calling it once on a fresh GameData is also what fills the
    // on-demand kinds.
    std::function<bool(GameData&)> full;
};

std::vector<TableProbe> tableProbes() {
    // Pipe, unblock and tangram hand out their whole table as it stands and need an explicit read.
    // The other kinds look up stage 1, and that lookup brings the file in.
    const auto none = [](GameData&) {};
    // Fifteen of the eighteen kinds have a probe. Uncross, roller splat and all light have none,
    // and the test below requires their rows to carry no destroyer.
    return {
        {eGAME_NAME_NUMBER_LINK, none, [](GameData& d) { return d.fnGetCurrentBagicData(1) != nullptr; }},
        {eGAME_NAME_HEXA_GLOW, none, [](GameData& d) { return d.fnGetMapInfoAtStageNum_HexaGlow(1) != nullptr; }},
        {eGAME_NAME_ONE_LINE, none, [](GameData& d) { return d.fnGetOneLineMapInfoAtStageNum(1) != nullptr; }},
        {eGAME_NAME_SLIDE, none, [](GameData& d) { return d.fnFindDataAtIndexForSlide(1) != nullptr; }},
        {eGAME_NAME_SQUARE, none, [](GameData& d) { return d.fnFindDataAtIndexForSquare(1) != nullptr; }},
        {eGAME_NAME_FILL_ONE_LINE, none, [](GameData& d) { return d.fnFillMapData(1) != nullptr; }},
        {eGAME_NAME_PIPE, [](GameData& d) { d.fnPipeReadData(); }, [](GameData& d) { return !d.fnGetPipeData().empty(); }},
        {eGAME_NAME_UNBLOCK, [](GameData& d) { d.fnUnblockDataRead(); },
         [](GameData& d) { return !d.fnGetUnblockData().empty(); }},
        {eGAME_NAME_MAZE_DASH, none, [](GameData& d) { return d.fnGetMazeDashStageInfo(1) != nullptr; }},
        {eGAME_NAME_HUE, none, [](GameData& d) { return d.fnGetHueStageInfo(1) != nullptr; }},
        {eGAME_NAME_TANGRAM, [](GameData& d) { d.fnTangramDataRead(); },
         [](GameData& d) { return !d.fnGetTangramData().empty(); }},
        {eGAME_NAME_SUDOKU, none, [](GameData& d) { return d.fnGetSudokuMapData(1) != nullptr; }},
        {eGAME_NAME_COLOR_TILE, none, [](GameData& d) { return d.fnGetColorTileDataAtStage(1) != nullptr; }},
        {eGAME_NAME_FOLDING, none, [](GameData& d) { return d.fnGetFoldingMapData(1) != nullptr; }},
        {eGAME_NAME_BRIDGE, none, [](GameData& d) { return d.fnGetBridgeMapData(1) != nullptr; }},
    };
}

class PuzzleKindTablesTest : public ::testing::Test {
protected:
    // GameData and GameMath are shared objects that outlive a test, so they are destroyed here to
    // keep loaded tables out of the next one. TearDown runs before the fixture's members go, so
    // the world still exists at this point.
    void TearDown() override {
        GameData::fnClassDestroy();
        GameMath::destroyShareGameMath();
    }
    testkit::World world;
};

TEST_F(PuzzleKindTablesTest, EveryDestroyerEmptiesItsOwnStageTableAndNoOther) {
    // The sample pack's stage files, in a content root the test may empty.
    const std::filesystem::path data = world.contentRoot() / "data";
    // The files have to be in place before the first probe, since both the explicit reads and the
    // lookups take them from this content root. Working on a copy leaves the sample pack untouched
    // when the folder is removed.
    std::filesystem::copy(std::filesystem::path(LUMAREEF_CONTENT_ROOT) / "data", data,
                          std::filesystem::copy_options::recursive);
    GameData& tables = *GameData::getShareGameData();
    const std::vector<TableProbe> probes = tableProbes();
    for (const TableProbe& probe : probes) {
        SCOPED_TRACE(probe.kind);
        probe.fill(tables);
        // Every table must be full before the files go; one that was empty by then could not be
        // told from one emptied by a destroyer.
        ASSERT_TRUE(probe.full(tables));
    }
    std::filesystem::remove_all(data);

    // Grows by one kind with each destroyer called and so describes which tables should be empty
    // at any moment.
    std::set<int> dropped;
    for (const PuzzleKindEntry* row : lumareef::puzzleKindTable()) {
        SCOPED_TRACE(row->screenType);
        const auto probe = std::find_if(probes.begin(), probes.end(), [&](const TableProbe& p) { return p.kind == row->kind; });
        // A kind drops a table exactly when it has one.
        ASSERT_EQ(row->dropStageTable != nullptr, probe != probes.end());
        if (row->dropStageTable == nullptr) continue;
        (tables.*row->dropStageTable)();
        // Recorded before the inner loop, so that the table just dropped is already expected to be
        // empty.
        dropped.insert(row->kind);
        for (const TableProbe& other : probes) {
            SCOPED_TRACE(other.kind);
            // Each drop is followed by a look at all the probes. After the first one a single
            // table is empty and fourteen are full, so a destroyer that clears a neighbour's table
            // is caught at its own row.
            EXPECT_EQ(other.full(tables), dropped.count(other.kind) == 0);
        }
    }
    // Confirms that each probe was matched by a row, which would fail for a probe whose kind is
    // not in the table.
    EXPECT_EQ(dropped.size(), probes.size());
}

}  // namespace
