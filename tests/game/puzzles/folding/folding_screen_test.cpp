// FoldingGamePlay on the sample stages: layout, touches and swipes, the tutorial, the hint and bad stage data.
#include <gtest/gtest.h>

#include "core/game_base.h"
#include "data/game_data.h"
#include "engine/random.h"
#include "engine/sprite3d.h"
#include "folding_fixture.h"

namespace {

using foldtest::FoldingTest;
using lumareef::Cell;
namespace fold = lumareef::folding;

// Sample stages by what they hold.
constexpr int kTutorialStage = 1;
constexpr int kTwoRowsStage = 2;    // 4 x 2: A at (0, 0) folds right twice, B at (3, 1) left twice
constexpr int kThreeByThree = 3;
constexpr int kWidestStage = 4;     // 10 x 6
constexpr int kHintStage = 9;       // a row of four: A at 0 solves 0-1, B at 2 solves 2-3

// The node is exactly as large as its cells: 3 x 140 = 420 each way on the square stage, and 10 x
// 68 = 680 by 6 x 68 = 408 on the wide one. The background's scale is the cell size over 100, so
// 1.4 and 0.68.
TEST_F(FoldingTest, CellsFitTheBoardNode) {
    struct Case {
        int stage;
        float cell;
        eng::Size node;
    };
    const Case cases[] = {{kThreeByThree, 140.f, {420.f, 420.f}}, {kWidestStage, 68.f, {680.f, 408.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        enter(c.stage);
        EXPECT_EQ(screen->getCellSize(), c.cell);
        EXPECT_EQ(screen->getBoardNode()->getContentSize(), c.node);
        EXPECT_EQ(screen->getBoardNode()->getPosition(), eng::Vec2(360.f, 692.f));
        EXPECT_EQ(screen->getBoardNode()->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        const tagFOLDINGTILEINFO& first = screen->getTiles().front();
        ASSERT_NE(first.m_pBackground, nullptr);
        EXPECT_EQ(first.m_pBackground->getPosition(), eng::Vec2(c.cell / 2, c.cell / 2));
        EXPECT_FLOAT_EQ(first.m_pBackground->getScale(), c.cell / 100.f);
    }
}

}  // namespace

namespace {

// 0 stands for an empty cell; a block's colour is above 0.
int colourAt(const FoldingGamePlay& screen, Cell c) { return screen.getGrid().colourAt(c); }

TEST_F(FoldingTest, ASwipeFoldsOncePastFiftyUnitsHorizontalFirst) {
    enter(kTwoRowsStage);
    const int a = colourAt(*screen, {0, 0});
    const int b = colourAt(*screen, {3, 1});
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const std::string start = grid();

    // Exactly 50 units is not enough, on one axis or on both. Up from (0, 0) would have a free
    // cell to land on, so the unchanged grid comes from the limit and not from the board.
    swipe({0, 0}, {50.f, 0.f});
    swipe({0, 0}, {-50.f, 50.f});
    EXPECT_EQ(grid(), start);
    EXPECT_EQ(screen->getColors()[0].m_pFoldNode, nullptr);

    // Right and down at once: the horizontal test comes first.
    swipe({0, 0}, {60.f, -80.f});
    // A downward fold from row 0 would leave the board, so (1, 0) takes A's colour only if the 60
    // units right are chosen over the 80 down.
    EXPECT_EQ(colourAt(*screen, {1, 0}), a);
    world.runFor(0.5);

    // One touch folds once, however far it goes on.
    const eng::Vec2 from = at({0, 0});
    world.touchDown(from);
    world.touchMove(from + eng::Vec2(51.f, 0.f));
    // A fold mirrors the whole block: A holds (0, 0) and (1, 0) by now, so folding right covers
    // (2, 0) and (3, 0). One unit past 50 is enough, and the grid changes during the move, before
    // the touch ends.
    EXPECT_EQ(colourAt(*screen, {3, 0}), a);
    world.touchMove(from + eng::Vec2(-120.f, 0.f));
    world.touchMove(from + eng::Vec2(0.f, 200.f));
    world.touchUp(from);
    EXPECT_EQ(screen->getHoldColor(), 0);
    EXPECT_EQ(colourAt(*screen, {0, 1}), 0);

    // An empty cell or a place off the board picks nothing up.
    world.touchDown(at({0, 1}));
    EXPECT_EQ(screen->getHoldColor(), 0);
    world.touchUp(at({0, 1}));
    world.touchDown({20.f, 20.f});
    EXPECT_EQ(screen->getHoldColor(), 0);
    world.touchUp({20.f, 20.f});
    // B's own cell does pick up its colour, which shows that the zeros above come from the places
    // touched and not from a screen that takes no input.
    world.touchDown(at({3, 1}));
    EXPECT_EQ(screen->getHoldColor(), b);
    world.touchUp(at({3, 1}));
}

TEST_F(FoldingTest, ARefusedFoldChangesNoTile) {
    enter(kTwoRowsStage);
    const std::string start = grid();
    // A sits in the bottom left corner, so both folds would leave the board; B, on the top row,
    // has no room above it either. The half second after each swipe would let a late change show
    // as well.
    for (fold::Fold f : {fold::Fold::Left, fold::Fold::Down}) {
        swipe({0, 0}, f);
        world.runFor(0.5);
        EXPECT_EQ(grid(), start);
    }
    swipe({3, 1}, fold::Fold::Up);
    world.runFor(0.5);
    EXPECT_EQ(grid(), start);
    EXPECT_FALSE(screen->getComplete());
}

TEST_F(FoldingTest, TheTutorialStageTakesRightThenDownAndIsCleared) {
    enter(kTutorialStage);
    world.step();
    ASSERT_TRUE(screen->fnIsTutorial());
    eng::Sprite* hand = screen->getTutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(screen->getTutorialStep(), 1);
    EXPECT_EQ(hand->getAnchorPoint(), eng::Vec2(0.16875f, 0.74375f));
    EXPECT_EQ(hand->getLocalZOrder(), 1000);
    // The hand runs from (0, 1) to (1, 1) in 1 s, and again.
    EXPECT_NEAR(hand->getPositionX(), 70.f, 3.f);  // one frame on
    // Cells are 140 units here, so the centres of columns 0 and 1 lie at x = 70 and 210, and row 1
    // lies at y = 210. Halfway through the 1 s run the hand is therefore near 140.
    EXPECT_EQ(hand->getPositionY(), 210.f);
    world.runFor(0.5);
    EXPECT_NEAR(hand->getPositionX(), 140.f, 3.f);
    world.runFor(0.5);
    world.step();
    EXPECT_NEAR(hand->getPositionX(), 70.f, 5.f);

    const std::string start = grid();
    const int coins = GameUserData::getShareGameUserData()->getCoinCount();
    // Down would land on a free cell, so it is the tutorial step, not the board, that refuses it.
    // Free and paid hints are refused too, and the paid one takes no coins.
    for (fold::Fold f : {fold::Fold::Left, fold::Fold::Up, fold::Fold::Down}) swipe({0, 1}, f);
    screen->fnHint(0);
    screen->fnHint(100);
    world.runFor(0.5);
    EXPECT_EQ(grid(), start);
    EXPECT_TRUE(screen->getHintColors().empty());
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), coins);

    swipe({0, 1}, fold::Fold::Right);
    // An accepted fold hides the hand and stops its actions at once; it comes back for the next
    // step only when the flip has landed.
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
    world.runFor(0.5);
    // The flip has landed: step 2, the hand shown from (1, 1) down to (1, 0).
    EXPECT_EQ(screen->getTutorialStep(), 2);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), eng::Vec2(210.f, 210.f));
    world.runFor(0.5);
    // Half a second into the second run, the hand is midway between y = 210 and y = 70.
    EXPECT_NEAR(hand->getPositionY(), 140.f, 3.f);
    EXPECT_FALSE(screen->getComplete());

    swipe({1, 1}, fold::Fold::Down);
    // The grid is full as soon as the swipe is taken, but the clear waits for the flip to land.
    // Completion and the start of the clear are therefore checked separately, with frames between
    // them.
    EXPECT_TRUE(screen->getComplete());
    EXPECT_FALSE(screen->getClearStarted());
    world.runFor(0.5);
    EXPECT_TRUE(screen->getClearStarted());
    EXPECT_EQ(screen->getTutorialHand(), nullptr);
    EXPECT_EQ(screen->getTutorialStep(), 0);
    EXPECT_EQ(plays("sound/Win"), 1);
}

}  // namespace

namespace {

// A missing sprite or texture gives "none", so a comparison fails with a readable value instead of
// dereferencing null.
std::string pictureOf(const eng::Sprite* sprite) {
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getKey() : "none";
}

// Finds a tile by its board position and not by its index. Small whole numbers are exact as
// floats, so comparing with == is sound. With no match it records a failure and returns the first
// tile, which needs a list that is not empty.
const tagFOLDINGTILEINFO& tileAt(const FoldingGamePlay& screen, Cell c) {
    for (const tagFOLDINGTILEINFO& tile : screen.getTiles())
        if (tile.m_MapPos == eng::Vec2(float(c.column), float(c.row))) return tile;
    ADD_FAILURE() << "no tile at " << c.column << ", " << c.row;
    return screen.getTiles().front();
}

class FoldingHintTest : public FoldingTest {
protected:
    // The hint stage with B folded left onto A's second cell: A B B .
    void foldBLeft() {
        enter(kHintStage);
        a = colourAt(*screen, {0, 0});
        b = colourAt(*screen, {2, 0});
        // B now holds cell 1, which A's solution 0-1 needs, so a hint for A has to take that cell
        // back.
        swipe({2, 0}, fold::Fold::Left);
        world.runFor(0.5);
        ASSERT_EQ(colourAt(*screen, {1, 0}), b);
        GameUserData::getShareGameUserData()->setCoinCount(500);
    }
    // Read off the board by foldBLeft, and 0 until it has run.
    int a = 0;
    int b = 0;
};

TEST_F(FoldingHintTest, TheHintStarsAColourOnItsSolutionAndTheOtherFallsBack) {
    foldBLeft();
    screen->fnHint(100);
    EXPECT_EQ(screen->getHintColors(), (std::vector<int32_t>{a}));  // the seeded draw picks A
    EXPECT_EQ(coins(), 400);
    for (int x : {0, 1}) {
        SCOPED_TRACE(x);
        const tagFOLDINGTILEINFO& tile = tileAt(*screen, {x, 0});
        EXPECT_EQ(colourAt(*screen, {x, 0}), a);
        EXPECT_EQ(pictureOf(tile.m_pBox), "img/game/folding/box_star.png");
        EXPECT_EQ(tile.m_pBox->getScale(), 0.f);  // pops in after 0 to 0.1 s
    }
    // The hint turns A B B . into A A B . because B loses its fold and keeps only its start cell.
    // Cell 3 is empty again and has no box sprite.
    EXPECT_EQ(colourAt(*screen, {2, 0}), b);
    EXPECT_EQ(colourAt(*screen, {3, 0}), 0);
    EXPECT_EQ(tileAt(*screen, {3, 0}).m_pBox, nullptr);
    world.runFor(0.55);
    for (int x : {0, 1})
        EXPECT_FLOAT_EQ(tileAt(*screen, {x, 0}).m_pBox->getScale(), tileAt(*screen, {x, 0}).m_pBackground->getScale());

    // A hinted colour cannot be picked up.
    world.touchDown(at({0, 0}));
    EXPECT_EQ(screen->getHoldColor(), 0);
    world.touchUp(at({0, 0}));

    // B can still be folded after falling back: right from cell 2 fills cell 3, and hinted and
    // swiped cells together complete the board.
    swipe({2, 0}, fold::Fold::Right);
    EXPECT_TRUE(screen->getComplete());
    world.runFor(0.5);
    EXPECT_TRUE(screen->getClearStarted());
}

TEST_F(FoldingHintTest, NoCandidateNoCoinsOrAFullBoardCostNothing) {
    foldBLeft();
    // One coin short of the price: nothing is charged, no colour is hinted and B keeps the cell it
    // had taken.
    GameUserData::getShareGameUserData()->setCoinCount(99);
    screen->fnHint(100);
    EXPECT_TRUE(screen->getHintColors().empty());
    EXPECT_EQ(coins(), 99);
    EXPECT_EQ(colourAt(*screen, {1, 0}), b);

    // The free hint needs no coins.
    screen->fnHint(0);
    EXPECT_EQ(screen->getHintColors().size(), 1u);
    EXPECT_EQ(coins(), 99);
    GameUserData::getShareGameUserData()->setCoinCount(500);
    screen->fnHint(100);  // B: the last candidate, and the board is full
    EXPECT_EQ(screen->getHintColors().size(), 2u);
    EXPECT_EQ(coins(), 400);
    // No frame runs between the hint and this check: a hint that fills the board starts the clear
    // at once, while a swipe waits for its flip. With no candidate left, the next paid hint leaves
    // the 400 coins alone.
    EXPECT_TRUE(screen->getClearStarted());
    screen->fnHint(100);
    EXPECT_EQ(coins(), 400);
}

TEST_F(FoldingHintTest, ARestartShowsTheHintedColoursAtOnceAndANextStageForgetsThem) {
    foldBLeft();
    screen->fnHint(100);
    ASSERT_EQ(screen->getHintColors(), (std::vector<int32_t>{a}));
    // A restart lays the stage out afresh but keeps the hinted colours solved. Their stars stand
    // at full scale immediately, without the pop-in from 0, while B is back on its start cell with
    // its plain box.
    screen->fnStateCreate(true);
    EXPECT_EQ(screen->getHintColors(), (std::vector<int32_t>{a}));
    for (int x : {0, 1}) {
        const tagFOLDINGTILEINFO& tile = tileAt(*screen, {x, 0});
        EXPECT_EQ(colourAt(*screen, {x, 0}), a);
        EXPECT_EQ(pictureOf(tile.m_pBox), "img/game/folding/box_star.png");
        EXPECT_FLOAT_EQ(tile.m_pBox->getScale(), tile.m_pBackground->getScale());
    }
    EXPECT_EQ(colourAt(*screen, {2, 0}), b);
    // foldingBoxPicture gives the path without the leading "img/" that texture keys carry, so it
    // is put in front before comparing.
    EXPECT_EQ(pictureOf(tileAt(*screen, {2, 0}).m_pBox), foldingBoxPicture(b).insert(0, "img/"));

    // With false the hints are dropped: A is back to its start cell alone, with its plain box in
    // place of the star.
    screen->fnStateCreate(false);
    EXPECT_TRUE(screen->getHintColors().empty());
    EXPECT_EQ(pictureOf(tileAt(*screen, {0, 0}).m_pBox), foldingBoxPicture(a).insert(0, "img/"));
    EXPECT_EQ(colourAt(*screen, {1, 0}), 0);
}

}  // namespace
