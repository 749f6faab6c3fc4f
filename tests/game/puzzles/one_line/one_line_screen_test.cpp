// The OneLine screen: its board and pictures, the opening, strokes by touch, hints with their charge, the number
// cycle, undo, the tutorial hand and refused stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "game/core/game_base_fixture.h"
#include "one_line_fixture.h"
#include "one_line_points.h"
#include "play/game_play_ui.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"

namespace {

using lumareef::Cell;
using oltest::OneLineTest;
using oltest::stageRow;

using namespace oltest::points;

using Lines = std::vector<std::pair<std::pair<Cell, Cell>, int>>;

// Gives the order numbers a bulb carries in the solution. A cell without a bulb and a bulb without
// numbers both come back as an empty vector, so an empty result alone does not prove that a bulb
// is there.
std::vector<int> numbersAt(const lumareef::one_line::Game& game, Cell c) {
    const int b = game.bulbAt(c);
    return b >= 0 ? game.bulbs()[size_t(b)].strokeNumbers : std::vector<int>{};
}

// Factor from design units to screen units. Expected sizes and offsets given in design units have
// to be multiplied by it before they are compared with node positions or added to touch points.
float scale() { return GameMath::getShareGameMath()->fnScreenViewSizeScale(); }

// False stands for a missing button as well as a disabled one. The play UI is used without a
// check, so call this after a stage has been entered.
bool undoOn() {
    const eng::ui::Button* undo = GameUIMgr::getShareGameUIMgr()->getGamePlayUI()->getUndoBtn();
    return undo != nullptr && undo->isEnabled();
}

// The rows 2, 30 and 12 tell the middle of the extent from an average: (2 + 30) / 2 = 16, while
// the mean of the three rows would be about 14.7. Cell {4, 16} must therefore land on the design
// point (360, 700).
TEST_F(OneLineTest, TheBoardSitsOnItsDesignPointWithTheGridAndIsCentredOnTheBulbs) {
    // All bulbs in one column: the board is centred on the middle of that column's extent.
    useStages({stageRow(2, {{4, 2}, {4, 30}, {4, 12}}, {{{{4, 2}, {4, 12}}, 0}, {{{4, 12}, {4, 30}}, 0}})});
    ASSERT_NE(enter(2), nullptr);
    eng::Node* board = screen->boardNode();
    EXPECT_EQ(board->getParent(), screen);
    EXPECT_EQ(board->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(board->getContentSize().width, 660.f * scale());
    EXPECT_FLOAT_EQ(board->getContentSize().height, 760.f * scale());
    const eng::Vec2 middle = puzzletest::designPointIn(*board, screen->cellPoint({4, 16}));
    EXPECT_NEAR(middle.x, 360.f, 0.01f);
    EXPECT_NEAR(middle.y, 700.f, 0.01f);

    // The 33 x 42 cells, hidden, at 18 units apart from (42, 11).
    ASSERT_EQ(screen->tiles().size(), 33u * 42u);
    struct Case {
        int number;
        Cell cell;
    };
    // Cells are numbered row by row, number = row * 33 + column: 34 is 1 * 33 + 1, and 1385 is 41
    // * 33 + 32, the last cell. The two corners and one inner cell would expose swapped rows and
    // columns.
    for (const Case c : {Case{0, {0, 0}}, Case{1385, {32, 41}}, Case{34, {1, 1}}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(lumareef::one_line::cellOfNumber(c.number), c.cell);
        const eng::Sprite* tile = screen->tiles()[size_t(c.number)].m_pTile;
        ASSERT_NE(tile, nullptr);
        EXPECT_FALSE(tile->isVisible());
        EXPECT_EQ(tile->getLocalZOrder(), 2);
        EXPECT_FLOAT_EQ(tile->getScaleX(), 18.f * scale());
        // The grid sits evenly in the 660 x 760 board: the last column is at 42 + 18 * 32 = 618
        // and the last row at 11 + 18 * 41 = 749, which leaves the same 42 and 11 units on the far
        // sides.
        EXPECT_FLOAT_EQ(tile->getPositionX(), scale() * (42.f + 18.f * float(c.cell.column)));
        EXPECT_FLOAT_EQ(tile->getPositionY(), scale() * (11.f + 18.f * float(c.cell.row)));
    }
    // The band waits hidden above the lines.
    ASSERT_NE(screen->dragLine(), nullptr);
    EXPECT_FALSE(screen->dragLine()->isVisible());
    EXPECT_EQ(screen->dragLine()->getLocalZOrder(), 7);
    EXPECT_EQ(screen->dragLine()->getAnchorPoint(), eng::Vec2(0.f, 0.5f));
}

TEST_F(OneLineTest, BulbPicturesTakeTheSkinOfTheBuildAndTheirZOrders) {
    ASSERT_NE(enter(2), nullptr);
    // The same formula picks the number in the picture file names. A remainder of 6 would give 7,
    // so the bounds below also require that bulbSkin() never leaves that remainder here.
    const int skin = screen->bulbSkin() % 7 + 1;
    EXPECT_GE(skin, 1);
    EXPECT_LE(skin, 6);
    ASSERT_FALSE(screen->bulbs().empty());
    const tagBULBINFO& bulb = screen->bulbs().front();
    struct Part {
        const eng::Sprite* sprite;
        int z;
        bool visible;
        int opacity;
    };
    // The state at rest, before any touch: just the dark picture shows. The hidden pictures have
    // their opacities set already, and the lit picture lies above the dark one, with the pulse
    // beneath both and the glows on top.
    const Part parts[] = {{bulb.m_pBulbOn, 11, false, 255}, {bulb.m_pBulbOff, 10, true, 255},
                          {bulb.m_pBulbAction, 9, false, 0}, {bulb.m_pGlowA, 12, false, 150}, {bulb.m_pGlowB, 13, false, 180}};
    const eng::Vec2 at = screen->cellPoint(game().bulbs().front().pos);
    for (const Part& p : parts) {
        ASSERT_NE(p.sprite, nullptr);
        SCOPED_TRACE(p.z);
        EXPECT_EQ(p.sprite->getLocalZOrder(), p.z);
        EXPECT_EQ(p.sprite->isVisible(), p.visible);
        EXPECT_EQ(p.sprite->getOpacity(), p.opacity);
        EXPECT_EQ(p.sprite->getPosition(), at);
    }
    ASSERT_NE(bulb.m_pNumberLabel, nullptr);
    EXPECT_EQ(bulb.m_pNumberLabel->getLocalZOrder(), 14);
    EXPECT_FALSE(bulb.m_pNumberLabel->isVisible());
    // The offset of 2 is in screen units and is not multiplied by scale(), unlike the design
    // offsets elsewhere.
    EXPECT_EQ(bulb.m_pNumberLabel->getPosition(), at - eng::Vec2(0.f, 2.f));
}

// The checks fall at 0.32 s (bulbs full size, lines still fading), 0.52 s (lines opaque, touches
// still refused) and 0.62 s (opening over). The order matters, as each runFor adds to the time
// already passed.
TEST_F(OneLineTest, TheOpeningGrowsTheBulbsFadesInTheLinesAndHoldsTouchesFor0_6Seconds) {
    ASSERT_NE(enter(2), nullptr);
    // Asks the game's own rule for the end where a stroke on the first line may begin. The same
    // cell is refused during the opening and accepted after it, so the refusal can be put down to
    // the opening alone.
    const Cell start = lumareef::one_line::startingEnd({game().lines()[0].start, game().lines()[0].end, game().lines()[0].type});
    EXPECT_TRUE(screen->stageStartAction());
    EXPECT_EQ(screen->bulbs().front().m_pBulbOff->getScale(), 0.f);
    EXPECT_EQ(screen->lines().front().m_pLineBase->getOpacity(), 0);
    world.runFor(0.32);
    EXPECT_FLOAT_EQ(screen->bulbs().front().m_pBulbOff->getScale(), 1.f);
    EXPECT_LT(screen->lines().front().m_pLineBase->getOpacity(), 255);
    world.runFor(0.2);
    EXPECT_EQ(screen->lines().front().m_pLineBase->getOpacity(), 255);
    tap(start);  // still in the opening
    EXPECT_FALSE(game().stroking());
    world.runFor(0.1);
    EXPECT_FALSE(screen->stageStartAction());
    downAt(at(start));
    EXPECT_TRUE(game().stroking());
    EXPECT_TRUE(lit(start));
    EXPECT_TRUE(screen->dragLine()->isVisible());
}

// Two records over the same pair of bulbs make a double line, whichever way round each lists its
// ends. The walk A, B, C, B numbers the visits 1 to 4, so B carries 2 and 4.
TEST_F(OneLineTest, LineRecordsOfADoubleLineShowDottedPicturesAndOneWayLinesCarryArrows) {
    useStages({stageRow(2, {A, B, C}, {{{A, B}, 0}, {{B, C}, 0}, {{C, B}, 0}}),
               stageRow(3, {A, B, C}, {{{A, B}, 1}, {{C, B}, 2}})});
    ASSERT_NE(enter(2), nullptr);
    const int skin = screen->bulbSkin() % 7 + 1;
    ASSERT_EQ(screen->lines().size(), 3u);
    EXPECT_EQ(numbersAt(game(), A), std::vector<int>({1}));
    EXPECT_EQ(numbersAt(game(), B), std::vector<int>({2, 4}));
    EXPECT_EQ(numbersAt(game(), C), std::vector<int>({3}));
    const tagLINEDRAWINFO& first = screen->lines()[1];
    const tagLINEDRAWINFO& second = screen->lines()[2];
    EXPECT_EQ(game().lines()[1].pass, 1);
    EXPECT_EQ(game().lines()[2].pass, 2);
    // The two records share the work: the first has no grey picture and holds the coloured dotted
    // one, while the second holds the grey dotted picture seen before any pass. Code that handles
    // lines one by one must allow for a null m_pLineBase.
    EXPECT_EQ(first.m_pLineBase, nullptr);
    ASSERT_NE(first.m_pLineColor, nullptr);
    // The skin number is padded with zeros to four digits: skin 3 gives "0003", that is 4 - 1 = 3
    // zeros and the digit.
    EXPECT_EQ(first.m_pLineColor->getTexture()->getKey(),
              "img/game/OneLine/play/oneline_line_straight_dot" + std::string(4 - std::to_string(skin).size(), '0') +
                  std::to_string(skin) + ".png");
    ASSERT_NE(second.m_pLineBase, nullptr);
    EXPECT_EQ(second.m_pLineBase->getTexture()->getKey(), "img/game/OneLine/play/oneline_line_gray_dot720.png");
    EXPECT_EQ(screen->lines()[0].m_pLineBase->getTexture()->getKey(), "img/game/OneLine/play/oneline_line_gray_normal720.png");
    // Grey pictures are cut to the line's length; the drawn one is stretched to it.
    const float length = 10.f * 18.f * scale();
    EXPECT_FLOAT_EQ(screen->lines()[0].m_pLineBase->getTextureRect().size.width, length);
    EXPECT_FLOAT_EQ(screen->lines()[0].m_pLineColor->getScaleX(), length);
    EXPECT_EQ(screen->lines()[0].m_pLineBase->getLocalZOrder(), 5);
    EXPECT_EQ(screen->lines()[0].m_pLineColor->getLocalZOrder(), 6);
    EXPECT_EQ(screen->lines()[0].m_pArrow, nullptr);

    build(3);
    ASSERT_EQ(screen->lines().size(), 2u);
    struct Case {
        size_t line;
        float x;
        float rotation;
    };
    // Type 1 runs from the first listed end to the second, with the arrow at 15% of the length,
    // unturned. Type 2 runs the other way, with the arrow at 85% and turned by 180 degrees.
    for (const Case c : {Case{0, 0.15f, 0.f}, Case{1, 0.85f, 180.f}}) {
        SCOPED_TRACE(c.line);
        const tagLINEDRAWINFO& line = screen->lines()[c.line];
        ASSERT_NE(line.m_pArrowParent, nullptr);
        ASSERT_NE(line.m_pArrow, nullptr);
        EXPECT_EQ(line.m_pArrowParent->getOpacity(), 0);
        EXPECT_EQ(line.m_pArrowParent->getLocalZOrder(), 8);
        EXPECT_EQ(line.m_pArrow->getParent(), line.m_pArrowParent);
        EXPECT_FLOAT_EQ(line.m_pArrow->getPositionX(), c.x * line.m_pArrowParent->getContentSize().width);
        EXPECT_EQ(line.m_pArrow->getRotation(), c.rotation);
    }
    // The second record lists C before B, but type 2 makes the walk go from B to C. It continues
    // the first line, so B is visited once and has the single number 2.
    EXPECT_EQ(numbersAt(game(), B), std::vector<int>({2}));
}

TEST_F(OneLineTest, BadStageDataLeavesOutWhatCannotBeBuilt) {
    // A bulb point off the grid (cell 1386) and a line to it: left out, with no numbers.
    useStages({"2,Test,170^1386^180,170#180#0^180#1386#0"});
    ASSERT_NE(enter(2), nullptr);
    EXPECT_EQ(game().bulbs().size(), 2u);
    EXPECT_EQ(screen->bulbs().size(), 2u);
    EXPECT_EQ(screen->lines().size(), 1u);
    EXPECT_EQ(numbersAt(game(), {5, 5}), std::vector<int>({1}));
    EXPECT_EQ(numbersAt(game(), {15, 5}), std::vector<int>({2}));
    EXPECT_TRUE(world.logged("### one line stage 2: bulb 2 is off the grid ###"));

    // A stage the table lacks: the missing-stage fallback, nothing on the board.
    useStages({stageRow(2, {A, B}, {{{A, B}, 0}})});
    enter(5);
    EXPECT_TRUE(world.logged("### one line data null ###"));
    // The result of enter(5) is not asserted, because the fallback may leave no screen. The checks
    // apply if there is one.
    if (screen != nullptr) {
        EXPECT_EQ(screen->stageInfo(), nullptr);
        EXPECT_TRUE(screen->bulbs().empty());
        EXPECT_TRUE(screen->lines().empty());
    }
}

// Stages for strokes, used again by the undo tests: 2 is a plain path, 3 adds a separate line that
// shields B, 4 has a one-way first line, and 6 ends with a double line.
class OneLineStroke : public OneLineTest {
protected:
    void SetUp() override {
        OneLineTest::SetUp();
        useStages({stageRow(2, {A, B, C}, {{{A, B}, 0}, {{B, C}, 0}}),
                   stageRow(3, {A, B, C, {15, 5}, {15, 15}}, {{{A, B}, 0}, {{B, C}, 0}, {{{15, 5}, {15, 15}}, 0}}),
                   stageRow(4, {A, B, C}, {{{A, B}, 1}, {{B, C}, 0}}),
                   stageRow(6, {A, B, C}, {{{A, B}, 0}, {{B, C}, 0}, {{C, B}, 0}})});
    }
};

TEST_F(OneLineStroke, ABandAcrossABulbStepsToItUnlessAnotherLineShieldsItOutsideItsCells) {
    struct Case {
        const char* name;
        int stage;
        eng::Vec2 offset;  // of the finger from (20, 10), design units
        bool steps;
    };
    // The offset of 6 units is a third of an 18-unit cell: enough to miss B's own cells while
    // still crossing the box around it. The shield makes a difference in that case alone; a band
    // through B's cells steps either way.
    for (const Case c : {Case{"straight across", 2, {0.f, 0.f}, true}, Case{"through B's middle cell, shielded", 3, {0.f, 0.f}, true},
                         Case{"across B's box beside its cells", 2, {0.f, 6.f}, true},
                         Case{"across B's box beside its cells, shielded", 3, {0.f, 6.f}, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(enterPlaying(c.stage), nullptr);
        downAt(at(A));
        moveAt(at({20, 10}) + c.offset * scale());
        EXPECT_EQ(lit(B), c.steps);
        EXPECT_EQ(drawn(0), c.steps);
        // A refused step must leave the stroke end on A. If it moved without a drawn line, the
        // next step would start from a bulb the stroke never reached.
        EXPECT_EQ(game().strokeEnd(), c.steps ? B : A);
        upAt(at({20, 10}) + c.offset * scale());
    }
}

TEST_F(OneLineStroke, ATouchLiftedOnItsStartingBulbLeavesEveryBulbDark) {
    ASSERT_NE(enterPlaying(2), nullptr);
    downAt(at(A));
    EXPECT_EQ(litCount(), 1);
    // With no pass drawn, lifting the finger drops the stroke altogether. Once a pass exists, the
    // stroke outlives the touch and a later one goes on from its end.
    upAt(at(A));
    EXPECT_EQ(litCount(), 0);
    EXPECT_FALSE(game().stroking());
    EXPECT_FALSE(screen->dragLine()->isVisible());
    for (const tagBULBINFO& bulb : screen->bulbs()) {
        EXPECT_FALSE(bulb.m_pGlowB->isVisible());
        EXPECT_TRUE(bulb.m_pBulbOff->isVisible());
    }
}

TEST_F(OneLineStroke, AOneWayLineRefusesTheStepAgainstItsArrowWhileTheBandFollows) {
    ASSERT_NE(enterPlaying(4), nullptr);
    downAt(at(B));
    // The finger moves on to A although the line allows travel from A to B alone. The band must
    // still be anchored at B and reach the finger, 10 cells or 180 design units away, so that a
    // refusal does not look like a lost touch.
    moveAt(at({10, 14}));
    moveAt(at(A));
    EXPECT_FALSE(lit(A));
    EXPECT_FALSE(drawn(0));
    EXPECT_TRUE(screen->dragLine()->isVisible());
    const eng::Vec2 band = screen->dragLine()->getPosition();
    EXPECT_EQ(band, screen->cellPoint(B));
    EXPECT_NEAR(screen->dragLine()->getRotation(), 180.f, 0.01f);  // towards A, on the left
    EXPECT_NEAR(screen->dragLine()->getScaleX() * screen->dragLine()->getContentSize().width, 180.f * scale(), 0.1f);
    upAt(at(A));
    // The right way round it draws.
    ASSERT_NE(enterPlaying(4), nullptr);
    stroke({A, B});
    EXPECT_TRUE(drawn(0));
}

TEST_F(OneLineStroke, ADoubleLineDrawsDottedThenPlainAndRefusesAThirdPassWithSoundsCountingPasses) {
    ASSERT_NE(enterPlaying(6), nullptr);
    downAt(at(A));
    moveAt(at(B));
    moveAt(at(C));
    EXPECT_TRUE(drawn(1));  // the dotted first pass
    EXPECT_FALSE(drawn(2));
    // The list holds the count of passes after each step, so one entry is added per pass, and the
    // second pass of a double line counts like any other.
    EXPECT_EQ(screen->forwardSounds(), std::vector<int>({1, 2}));
    upAt(at(C));
    // A later touch goes on from the stroke end, wherever it begins on the grid.
    downAt(at({25, 30}));
    moveAt(at(B));
    EXPECT_FALSE(drawn(1));
    EXPECT_TRUE(drawn(2));
    EXPECT_EQ(screen->forwardSounds(), std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(screen->clear());
    EXPECT_EQ(plays("sound/Win"), 1);
    // A finished stage takes no more steps: the history stays at 3 passes, and the win sound is
    // not played a second time by the same touch.
    moveAt(at(C));
    upAt(at(C));
    EXPECT_EQ(game().history().size(), 3u);
    EXPECT_EQ(plays("sound/Win"), 1);
}

TEST_F(OneLineStroke, AThirdPassOfADoubleLineIsRefused) {
    // The double line comes first and B to A is left over, so the stage is still unfinished after
    // two passes. On a finished stage, the refusal of the third pass could come from the clear and
    // would prove nothing about the limit.
    useStages({stageRow(7, {A, B, C}, {{{B, C}, 0}, {{C, B}, 0}, {{B, A}, 0}})});
    ASSERT_NE(enterPlaying(7), nullptr);
    stroke({B, C, B, C});
    EXPECT_EQ(game().history().size(), 2u);
    EXPECT_EQ(game().strokeEnd(), B);
    EXPECT_TRUE(drawn(1));
    EXPECT_FALSE(drawn(0));
}

TEST_F(OneLineStroke, ATouchBegunOffTheGridStillDrawsOnItsMoves) {
    ASSERT_NE(enterPlaying(2), nullptr);
    stroke({A, B});
    EXPECT_TRUE(drawn(0));
    // The touch itself adds no pass. The stroke left at B by the earlier touch is what the
    // following move extends to C.
    downAt(eng::Vec2(20.f, 700.f));  // left of the grid
    EXPECT_EQ(game().history().size(), 1u);
    moveAt(at(C));
    EXPECT_TRUE(drawn(1));
    EXPECT_TRUE(screen->clear());
}

TEST_F(OneLineStroke, TheStrokeEndPulsesAfterAStep) {
    ASSERT_NE(enterPlaying(6), nullptr);
    downAt(at(A));
    moveAt(at(B));
    const tagBULBINFO& b = screen->bulbs()[size_t(game().bulbAt(B))];
    // The flag is set with the step itself, while the pulse picture needs time to grow, so it is
    // checked half a second later. The flag belongs to the stroke end: A, which the stroke has
    // left, must not have it.
    EXPECT_TRUE(b.m_bAction);
    world.runFor(0.5);
    EXPECT_TRUE(b.m_pBulbAction->isVisible());
    EXPECT_GT(b.m_pBulbAction->getScale(), 0.2f);
    EXPECT_FALSE(screen->bulbs()[size_t(game().bulbAt(A))].m_bAction);
}

// --- hints ---

class OneLineHint : public OneLineTest {
protected:
    void SetUp() override {
        OneLineTest::SetUp();
        // Stage 2 is a loop: five bulbs but six numbers, with 1 and 6 both on A. On stage 3 the
        // walk A, B, C, D, E, B, F passes B twice, which gives it 2 and 6. The coins set below
        // cover ten hints at 100 each.
        useStages({stageRow(2, {A, B, C, D, E}, {{{A, B}, 0}, {{B, C}, 0}, {{C, D}, 0}, {{D, E}, 0}, {{E, A}, 0}}),
                   stageRow(3, {A, B, C, D, E, F},
                            {{{A, B}, 0}, {{B, C}, 0}, {{C, D}, 0}, {{D, E}, 0}, {{E, B}, 0}, {{B, F}, 0}})});
        user = GameUserData::getShareGameUserData();
        user->setCoinCount(1000);
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (Cell c : {A, B, C, D, E}) out.push_back(label(c));
        return out;
    }
    GameUserData* user = nullptr;
};

TEST_F(OneLineHint, HintsRevealThreeNumbersAtATimeChargedInFullThenTheMessageForFree) {
    ASSERT_NE(enterPlaying(2), nullptr);
    screen->fnHint(true, 100);
    EXPECT_EQ(user->getCoinCount(), 900);
    EXPECT_EQ(labels(), std::vector<std::string>({"1", "", "", "", ""}));
    world.runFor(0.44);
    EXPECT_EQ(labels(), std::vector<std::string>({"1", "", "", "", ""}));
    world.runFor(0.04);
    EXPECT_EQ(labels(), std::vector<std::string>({"1", "2", "", "", ""}));
    world.runFor(0.46);
    EXPECT_EQ(labels(), std::vector<std::string>({"1", "2", "3", "", ""}));
    EXPECT_EQ(game().hintCount(), 1);

    world.runFor(0.45);  // the reveal ends at 1.38 s; a paid hint before would be ignored
    screen->fnHint(true, 100);  // 4, 5 and 6 (6 on A, beside 1): the full price
    EXPECT_EQ(user->getCoinCount(), 800);
    world.runFor(1.4);
    EXPECT_EQ(label(D), "4");
    EXPECT_EQ(label(E), "5");
    EXPECT_EQ(game().hintCount(), 2);

    // The request count is taken before the call, so that just the popups asked for by this third
    // hint are examined. All six numbers are out by now, so neither the coins nor the hint count
    // may change.
    const size_t asked = hubtest::popupRequestCount();
    screen->fnHint(true, 100);
    const auto requests = hubtest::popupRequestsFrom(asked);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), ePOPUP_NUMBER_MESSAGE_BOX), 1);
    EXPECT_EQ(user->getCoinCount(), 800);
    EXPECT_EQ(game().hintCount(), 2);
}

TEST_F(OneLineHint, APaidHintWaitsForTheRevealAFreeOneDoesNotAndShortCoinsOpenNothing) {
    ASSERT_NE(enterPlaying(2), nullptr);
    // One coin short of the price. The wait that follows makes sure that no number or popup turns
    // up late either.
    user->setCoinCount(99);
    const size_t asked = hubtest::popupRequestCount();
    screen->fnHint(true, 100);
    EXPECT_EQ(user->getCoinCount(), 99);
    EXPECT_EQ(game().hintCount(), 0);
    world.runFor(1.0);
    EXPECT_EQ(labels(), std::vector<std::string>({"", "", "", "", ""}));
    EXPECT_TRUE(hubtest::popupRequestsFrom(asked).empty());

    user->setCoinCount(300);
    screen->fnHint(true, 100);
    screen->fnHint(true, 100);  // during the reveal: ignored
    EXPECT_EQ(user->getCoinCount(), 200);
    EXPECT_EQ(game().hintCount(), 1);
    // Called while the first reveal is still running, and the label of D is read with no time
    // passing in between: the free hint shows its first number at once instead of queueing.
    screen->fnHint(false, 100);  // a free one is applied at once
    EXPECT_EQ(user->getCoinCount(), 200);
    EXPECT_EQ(game().hintCount(), 2);
    EXPECT_EQ(label(D), "4");
}

TEST_F(OneLineHint, ARestartRevealsTheSameNumbersAgainForFree) {
    ASSERT_NE(enterPlaying(2), nullptr);
    screen->fnHint(true, 100);
    world.runFor(1.4);
    screen->fnHint(true, 100);
    world.runFor(1.4);
    EXPECT_EQ(user->getCoinCount(), 800);
    // Gives the restart something to clear: two passes in the history and a pulsing bulb at C.
    stroke({A, B, C});
    // True builds the same stage again and keeps the hint count, from which the numbers are
    // revealed anew; false, used further down, moves on to the next stage and resets the count to
    // 0.
    screen->fnStageCreate(true);
    EXPECT_EQ(game().hintCount(), 2);
    EXPECT_EQ(user->getCoinCount(), 800);
    EXPECT_TRUE(game().history().empty());
    world.runFor(1.5);  // the second reveal ends at 1.38 s; the opening hid what it showed before 0.6 s
    EXPECT_EQ(labels(), std::vector<std::string>({"1", "2", "3", "4", "5"}));
    for (const tagBULBINFO& bulb : screen->bulbs()) EXPECT_FALSE(bulb.m_bAction);
    // The next stage starts without hints.
    screen->fnStageCreate(false);
    EXPECT_EQ(game().hintCount(), 0);
}

TEST_F(OneLineHint, ABulbWithTwoRevealedNumbersShowsThemInTurnOncePerSecond) {
    ASSERT_NE(enterPlaying(3), nullptr);
    // The first hint shows 1 to 3 and the second 4 to 6, so B has both of its numbers to alternate
    // after the second hint.
    EXPECT_EQ(numbersAt(game(), B), std::vector<int>({2, 6}));
    screen->fnHint(true, 100);
    world.runFor(1.4);
    screen->fnHint(true, 100);
    world.runFor(1.39);  // the reveal has ended at 1.38 s: the cycle refreshes on the next frame
    // The cycle goes on from where it stood: it showed 2 last, so 6 comes first.
    std::vector<std::string> shown;
    // Each round lasts 0.05 + 0.95 = 1 s, the length of one cycle step. Reading 0.05 s into the
    // round leaves room for the frame on which the label changes.
    for (int i = 0; i < 4; ++i) {
        world.runFor(0.05);
        shown.push_back(label(B));
        world.runFor(0.95);
    }
    EXPECT_EQ(shown, std::vector<std::string>({"6", "2", "6", "2"}));
}

// --- undo ---

class OneLineUndo : public OneLineStroke {};

TEST_F(OneLineUndo, UndoOfTheOnlyPassLeavesNoStrokeDarkBulbsTheButtonOffAndNoSound) {
    ASSERT_NE(enterPlaying(2), nullptr);
    stroke({A, B});
    EXPECT_TRUE(undoOn());
    screen->fnUndo();
    EXPECT_FALSE(game().stroking());
    EXPECT_EQ(litCount(), 0);
    EXPECT_FALSE(drawn(0));
    EXPECT_TRUE(screen->lines()[0].m_pLineBase->isVisible());
    EXPECT_FALSE(undoOn());
    // Undoing the last remaining pass adds nothing to the list, which still holds the 1 from the
    // step itself.
    EXPECT_EQ(screen->forwardSounds(), std::vector<int>({1}));
    screen->fnUndo();  // empty: only the button
    EXPECT_FALSE(undoOn());
}

TEST_F(OneLineUndo, UndoOfADoubleLinesPassesShowsItsEarlierPictures) {
    ASSERT_NE(enterPlaying(6), nullptr);
    downAt(at(A));
    moveAt(at(B));
    moveAt(at(C));
    // Pulls the band away from C without completing the way back, so the second pass of the double
    // line is not drawn and the history stays at 2.
    moveAt(at({20, 14}));  // not yet back to B
    upAt(at({20, 14}));
    EXPECT_EQ(game().history().size(), 2u);
    // A fresh stage with the double line drawn twice is finished, so undo the second pass before finishing.
    screen->fnUndo();  // the first pass of the double line
    EXPECT_FALSE(drawn(1));
    EXPECT_FALSE(drawn(2));
    EXPECT_TRUE(screen->lines()[2].m_pLineBase->isVisible());  // the grey dotted picture
    EXPECT_EQ(game().strokeEnd(), B);
    EXPECT_EQ(screen->dragLine()->getPosition(), screen->cellPoint(B));
    EXPECT_TRUE(lit(A));
    EXPECT_TRUE(lit(B));
    // C was reached by the undone pass alone and goes dark, while A and B still belong to the
    // remaining one.
    EXPECT_FALSE(lit(C));
    EXPECT_EQ(screen->forwardSounds().back(), 1);
}

TEST_F(OneLineUndo, UndoOfTheSecondPassOfADoubleLineShowsTheDottedPassAgain) {
    useStages({stageRow(7, {A, B, C}, {{{B, C}, 0}, {{C, B}, 0}, {{B, A}, 0}})});
    ASSERT_NE(enterPlaying(7), nullptr);
    stroke({B, C, B});
    EXPECT_TRUE(drawn(1));
    screen->fnUndo();
    EXPECT_TRUE(drawn(0));  // dotted
    EXPECT_FALSE(drawn(1));
    // The grey dotted picture belongs to the second record and has to stay hidden while the
    // coloured dotted one shows in its place.
    EXPECT_FALSE(screen->lines()[1].m_pLineBase->isVisible());
    EXPECT_EQ(game().strokeEnd(), C);
    // An undo that leaves passes behind adds the number left: steps 1 and 2, then 1 again after
    // the undo.
    EXPECT_EQ(screen->forwardSounds(), std::vector<int>({1, 2, 1}));
    EXPECT_TRUE(undoOn());
}

TEST_F(OneLineUndo, UndoOfAOneWayLineOfTheSecondKindMovesTheStrokeEndBack) {
    // The record lists C first, yet type 2 is walked from B to C. Undo has to go back to the end
    // the stroke came from, B; taking the first listed end would leave the stroke on C.
    useStages({stageRow(7, {A, B, C}, {{{A, B}, 0}, {{C, B}, 2}, {{C, A}, 0}})});
    ASSERT_NE(enterPlaying(7), nullptr);
    stroke({A, B, C});
    EXPECT_TRUE(drawn(1));
    screen->fnUndo();
    EXPECT_FALSE(drawn(1));
    EXPECT_TRUE(screen->lines()[1].m_pLineBase->isVisible());
    EXPECT_EQ(game().strokeEnd(), B);
    EXPECT_FALSE(lit(C));
}

// --- the tutorial ---

TEST_F(OneLineTest, OnTheTutorialStageTheStrokeStartsAndStepsOnlyWhereTheHandShows) {
    ASSERT_NE(enterPlaying(1), nullptr);
    ASSERT_TRUE(screen->fnIsTutorial());
    ASSERT_NE(screen->tutorialHand(), nullptr);
    EXPECT_EQ(screen->tutorialHand()->getLocalZOrder(), 100);
    const auto& lines = game().lines();
    // Three lines are needed so that the first, the second and the last are different ones in the
    // steps below.
    ASSERT_GE(lines.size(), 3u);
    // The hand runs from the line's first end to its second in 1.7 s after 0.2 s, and again.
    world.runFor(2.0 - 0.65);
    EXPECT_NEAR(screen->tutorialHand()->getPositionX(), screen->cellPoint(lines[0].end).x, 0.01f);
    world.runFor(0.45);
    EXPECT_NEAR(screen->tutorialHand()->getPositionX(), screen->cellPoint(lines[0].start).x, 0.01f);

    tap(lines[1].start);  // not where the hand starts
    EXPECT_FALSE(game().stroking());
    downAt(at(lines[0].start));
    EXPECT_TRUE(game().stroking());
    moveAt(at(lines.back().start));  // the last line also leaves the start, but the hand shows the first
    EXPECT_TRUE(game().history().empty());
    moveAt(at(lines[0].end));
    EXPECT_EQ(game().history().size(), 1u);
    EXPECT_EQ(game().tutorialStep(), 1);
    // No time passes between the step and this check: the hand moves to the next line's first end
    // at once.
    EXPECT_EQ(screen->tutorialHand()->getPosition(), screen->cellPoint(lines[1].start));
    upAt(at(lines[0].end));

    // Undo leaves the step as it is; a restart starts the tutorial over.
    screen->fnUndo();
    // The history is empty again, but the tutorial step stays at 1, so the two must not be taken
    // as equal.
    EXPECT_EQ(game().tutorialStep(), 1);
    screen->fnStageCreate(true);
    EXPECT_EQ(game().tutorialStep(), 0);
    ASSERT_NE(screen->tutorialHand(), nullptr);
}

}  // namespace
