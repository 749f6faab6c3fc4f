// The Hue hint: a paid repair of one row, leftmost cell first, and the cases in which it does nothing.
#include <gtest/gtest.h>

#include "hue_fixture.h"

namespace {

using huetest::HueTest;
namespace hue = lumareef::hue;

// 4 x 3, twelve distinct colours, one locked cell in every row: (1, 0), (2, 1), (1, 2).
const char* const kBoardRow = "2,4,3,1,0#0#0,240#0#0,0#0#240,240#0#240";
// The positions are tile indices, row * 4 + column, so 6 is column 2 of row 1.
const char* const kLockRow = "1,4,3,1#6#9";

// Plays a small board of its own as stage 2, since stage 1 is the tutorial.
class HueHintTest : public HueTest {
protected:
    // The base sets 1000 coins; the tables have to be replaced before a test enters the stage.
    void SetUp() override {
        HueTest::SetUp();
        useStages({kBoardRow}, {kLockRow});
    }
    // Leaves the board shuffled and open to input. It must not be solved, because a hint on a
    // solved board runs the win check instead of a repair.
    void play() {
        enter(2);
        untilPlayable();
        ASSERT_FALSE(hue::solved(grid())) << hue::dump(grid());
    }
    // Tile indices of a row by rising column, so the first entry is its leftmost cell.
    std::vector<int> rowCells(int row) const {
        std::vector<int> cells;
        for (int x = 0; x < grid().size.columns; ++x) cells.push_back(grid().indexOf({x, row}));
        return cells;
    }
};

TEST_F(HueHintTest, ChargesOnceAndRepairsTheRowLeftToRightPastItsLockedCell) {
    play();
    // Copied before the hint, whose first step already changes colours within the call.
    const std::vector<hue::Tile> before = grid().tiles;
    screen->fnHint(100);
    EXPECT_EQ(user()->getCoinCount(), 900);
    // Read while the repair runs; it goes back to -1 when the row is done.
    const int row = screen->getHintRow();
    ASSERT_GE(row, 0);
    const std::vector<int> cells = rowCells(row);
    int locked = -1;
    for (int cell : cells)
        if (grid().tiles[size_t(cell)].locked) locked = cell;
    ASSERT_GE(locked, 0);

    // The first step ran at once on the leftmost free cell: right now, marked, the mark still hidden.
    const int first = cells[0] == locked ? cells[1] : cells[0];
    EXPECT_TRUE(grid().right(first));
    ASSERT_NE(tile(first).m_pHintMark, nullptr);
    EXPECT_FALSE(tile(first).m_pHintMark->isVisible());
    // The shuffle may have left this cell its own colour, and then no tile has to fly in.
    if (before[size_t(first)].colour != grid().answer[size_t(first)]) {
        EXPECT_EQ(tile(first).m_pTile->getLocalZOrder(), 5);  // its colour flies in
    }

    // Touches and further hints do nothing while the row is repaired.
    const std::vector<int> free = hue::misplaced(grid());
    // That first step may have put the last wrong tiles right, which leaves nothing to try to pick
    // up.
    if (!free.empty()) {
        world.touchDown(at(free[0]));
        EXPECT_EQ(screen->getPickedTile(), nullptr);
        world.touchUp(at(free[0]));
    }
    screen->fnHint(100);
    EXPECT_EQ(user()->getCoinCount(), 900);

    // Each step takes 0.5 s; the marks appear at the next step.
    world.runFor(0.5 + 2.0 / 64);
    EXPECT_TRUE(tile(first).m_pHintMark->isVisible());
    EXPECT_EQ(tile(first).m_pHintMark->getLocalZOrder(), 3);
    // Three free cells at 0.5 s each need about 1.5 s, and by now some 2.5 s have passed.
    world.runFor(2.0);
    EXPECT_EQ(screen->getHintRow(), -1);
    for (int cell : cells) {
        SCOPED_TRACE(cell);
        EXPECT_TRUE(grid().right(cell));
        // The shuffle leaves locked tiles out, so this cell was right from the start and the
        // repair passes it without a mark.
        if (cell == locked) {
            EXPECT_EQ(tile(cell).m_pHintMark, nullptr);
            EXPECT_EQ(grid().tiles[size_t(cell)].colour, before[size_t(cell)].colour);
            continue;
        }
        EXPECT_TRUE(grid().tiles[size_t(cell)].hinted);
        ASSERT_NE(tile(cell).m_pHintMark, nullptr);
        EXPECT_TRUE(tile(cell).m_pHintMark->isVisible());
        EXPECT_EQ(tile(cell).m_pTile->getPosition(), tile(cell).m_Centre);
        EXPECT_EQ(tile(cell).m_pTile->getLocalZOrder(), 1);
    }
    EXPECT_EQ(user()->getCoinCount(), 900);
    // A hinted tile can no longer be picked up.
    world.touchDown(at(first));
    EXPECT_EQ(screen->getPickedTile(), nullptr);
    world.touchUp(at(first));
}

// The argument of fnStageCreate decides what happens to the hints: true keeps the hinted cells,
// false drops them along with their marks.
TEST_F(HueHintTest, ARestartRebuildsHintedCellsSolvedAndMarkedAndTheNextStageHasNone) {
    play();
    screen->fnHint(100);
    world.runFor(3);
    ASSERT_EQ(screen->getHintRow(), -1);
    std::vector<int> hinted;
    for (size_t i = 0; i < grid().tiles.size(); ++i)
        if (grid().tiles[i].hinted) hinted.push_back(int(i));
    ASSERT_FALSE(hinted.empty());

    screen->fnStageCreate(true);
    EXPECT_TRUE(screen->getInputLock());
    for (int cell : hinted) {
        ASSERT_NE(tile(cell).m_pHintMark, nullptr) << cell;
        EXPECT_TRUE(tile(cell).m_pHintMark->isVisible());
    }
    // The colours are checked only after the start animation, because the shuffle happens during
    // it and the board is shown solved before that.
    untilPlayable();
    for (int cell : hinted) {
        EXPECT_TRUE(grid().tiles[size_t(cell)].hinted) << cell;
        EXPECT_TRUE(grid().right(cell)) << cell;  // out of the shuffle
        EXPECT_FLOAT_EQ(tile(cell).m_pTile->getScaleX(), tile(cell).m_CellSize.width);
    }

    screen->fnStageCreate(false);
    for (size_t i = 0; i < screen->getTiles().size(); ++i) {
        EXPECT_FALSE(grid().tiles[i].hinted) << i;
        EXPECT_EQ(tile(int(i)).m_pHintMark, nullptr) << i;
    }
}

// Each case sets its coins, brings a new screen to the given moment and asks once for a hint.
// Hints after the clear are checked in the next test.
TEST_F(HueHintTest, DoesNothingAndChargesNothingWhenRefusedEarlyDraggingOrAfterTheClear) {
    enum Moment { kPlaying, kStarting, kDragging };
    struct Case {
        const char* name;
        int coins, price;
        Moment moment;
        bool repairs;
    };
    const Case cases[] = {
        {"too few coins", 50, 100, kPlaying, false},
        {"a free hint with no coins", 0, 0, kPlaying, true},
        {"before the start animation ends", 1000, 100, kStarting, false},
        {"while a tile is dragged", 1000, 100, kDragging, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user()->setCoinCount(c.coins);
        enter(2);
        if (c.moment == kStarting) {
            // Two seconds is still within the start animation, so input is locked.
            world.runFor(2);
        } else {
            untilPlayable();
        }
        if (c.moment == kDragging) world.touchDown(at(hue::misplaced(grid())[0]));
        const std::vector<hue::Tile> before = grid().tiles;
        screen->fnHint(c.price);
        EXPECT_EQ(screen->getHintRow() != -1, c.repairs);
        // This holds for the repairing case too, as its price is 0.
        EXPECT_EQ(user()->getCoinCount(), c.coins);
        if (!c.repairs) {
            for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(grid().tiles[i].colour, before[i].colour) << i;
        }
        // Ends the drag of the dragging case below the board; the 3 s after it also let the free
        // repair finish before the screen is left.
        world.touchUp({360.f, 100.f});
        world.runFor(3);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);  // the next case builds a fresh screen
    }
}

// Cells 0 and 3 are locked, so only 1 and 2 could swap.
TEST_F(HueTest, AHintAfterTheClearOrOnABoardWithNothingToRepairCostsNothing) {
    useStages({"2,4,1,1,0#0#0,200#0#0,0#0#0,200#0#0"}, {"1,4,1,0#3"});
    enter(2);
    untilPlayable();
    ASSERT_TRUE(hue::solved(grid()));  // two free tiles end where they began
    // Nothing to repair: the win check runs instead.
    screen->fnHint(100);
    EXPECT_EQ(user()->getCoinCount(), 1000);
    EXPECT_EQ(screen->getClearState(), 1u);
    EXPECT_TRUE(ui()->getResultAction());
    // Asked again in clear state 1, and once more 2 s later when the waves are running; neither
    // call may charge, start a repair or play the win again.
    screen->fnHint(100);
    world.runFor(2);
    screen->fnHint(100);
    EXPECT_EQ(screen->getHintRow(), -1);
    EXPECT_EQ(user()->getCoinCount(), 1000);
    EXPECT_EQ(flowtest::soundPlays(world, "sound/Win"), 1);
}

}  // namespace

namespace {

// The hub takes no price from the caller: the fall from 1000 to 900 coins shows that it charges
// 100.
TEST_F(HueTest, TheHubGivesNoHintOnTheTutorialStageAndAPaidOneOnTheNext) {
    enter(1);
    untilPlayable();
    EXPECT_TRUE(screen->fnIsTutorial());
    hub->fnHint();
    EXPECT_EQ(screen->getHintRow(), -1);
    EXPECT_EQ(user()->getCoinCount(), 1000);

    // Leaves the tutorial screen first, so that stage 2 gets a screen of its own.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    enter(2);
    untilPlayable();
    EXPECT_FALSE(screen->fnIsTutorial());
    hub->fnHint();
    EXPECT_NE(screen->getHintRow(), -1);
    EXPECT_EQ(user()->getCoinCount(), 900);
}

}  // namespace
