// The NumberLink screen: layout, touches and the tutorial, the notice, hints, undo, colour-blind labels, bad stages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/game_math.h"
#include "core/game_jni_helper.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "number_link_fixture.h"
#include "popup/game_popup_mgr.h"

namespace {

using lumareef::Cell;
using nltest::NumberLinkTest;
using Cells = std::vector<Cell>;

// Edges that touch count as inside, and so does an overshoot of up to 0.01, because tile boxes
// come out of float scaling. On a 600 wide board an inner right edge at 600.005 passes and one at
// 600.02 fails.
bool inside(const eng::Rect& outer, const eng::Rect& inner) {
    const float slack = 0.01f;
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

// Column numbers grow upwards and row numbers to the right, so stage 4 with 3 columns and 5 rows
// stands five tiles wide and three high, while stage 7 with 7 columns and 5 rows stands five wide
// and seven high. The square stage alone could not tell the two axes apart.
TEST_F(NumberLinkTest, ASquareBoardStandsRowsAcrossAndColumnsUpAndAnyBoardIsCentredOnItsBackdrop) {
    struct Case {
        int stage;
        int columns, rows;
    };
    const Case cases[] = {{2, 5, 5}, {4, 3, 5}, {7, 7, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        goThrough({eGAME_STATE_START});
        enter(c.stage);
        ASSERT_NE(screen->game(), nullptr);
        ASSERT_EQ(game().board().size, (lumareef::BoardSize{c.columns, c.rows}));
        const auto pos = [&](Cell cell) { return screen->tiles()[static_cast<size_t>(tile(cell))].m_pTile->getPosition(); };
        // (0,0) bottom left, the last column above it, the last row to its right.
        const eng::Vec2 origin = pos({0, 0});
        EXPECT_EQ(pos({c.columns - 1, 0}).x, origin.x);
        EXPECT_GT(pos({c.columns - 1, 0}).y, origin.y);
        EXPECT_EQ(pos({0, c.rows - 1}).y, origin.y);
        EXPECT_GT(pos({0, c.rows - 1}).x, origin.x);
        const eng::Size board = screen->boardNode()->getContentSize();
        const eng::Rect area(0, 0, board.width, board.height);
        // The extremes start far outside the board and on the wrong side, so the first tile
        // replaces all four. Together they give the box around the whole grid, which the centring
        // and filling checks below measure.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const tagTILEINFO& t : screen->tiles()) {
            const eng::Rect box = t.m_pTile->getBoundingBox();
            EXPECT_TRUE(inside(area, box));
            minX = std::min(minX, box.getMinX());
            maxX = std::max(maxX, box.getMaxX());
            minY = std::min(minY, box.getMinY());
            maxY = std::max(maxY, box.getMaxY());
        }
        // The grid's middle is compared with the backdrop's middle on both axes, so a board that
        // is shorter one way must have equal margins on its two free sides.
        EXPECT_NEAR((minX + maxX) / 2.f, board.width / 2.f, 0.01f);
        EXPECT_NEAR((minY + maxY) / 2.f, board.height / 2.f, 0.01f);
        // The longer side fills the board.
        EXPECT_NEAR(std::max(maxX - minX, maxY - minY), board.width, 0.01f);
        hub->fnChangeState(eGAME_STATE_START);  // the screen goes with its state
        GameData::getShareGameData()->fnDestroyNumberLinkData();
    }
}

// Walks the screen's tiles and the rules' tiles with the same index, which works because both
// lists hold the cells in the same order.
TEST_F(NumberLinkTest, AfterABuildOnlyTheCellsDotsAndBulbsShow) {
    enter(2);
    for (size_t t = 0; t < screen->tiles().size(); ++t) {
        const tagTILEINFO& tile = screen->tiles()[t];
        const bool bulb = game().tiles()[t].bulb;
        // Bulb pictures exist only on bulb cells and are null elsewhere, so this comparison comes
        // first and the pictures below are read only inside the matching branch.
        EXPECT_EQ(tile.m_pBulb != nullptr, bulb);
        if (bulb) {
            EXPECT_TRUE(tile.m_pBulb->isVisible());
            EXPECT_FALSE(tile.m_pBulbOn->isVisible());
            EXPECT_FALSE(tile.m_pHintIcon->isVisible());
        } else {
            EXPECT_FALSE(tile.m_pQuarterCircle->isVisible());
            EXPECT_FALSE(tile.m_pLineEnd->isVisible());
        }
        EXPECT_FALSE(tile.m_pLine->isVisible());
        EXPECT_EQ(tile.m_pCenterDot->isVisible(), !bulb);
        // The tile sprite itself stays hidden, yet its position and bounding box are what the
        // layout checks measure, so it must exist even though it is not seen.
        EXPECT_FALSE(tile.m_pTile->isVisible());
    }
}

// Checks the line twice: first held one cell short of its end, where the cap and the pulse show,
// then joined and released, where both must be gone and the bulbs lit.
TEST_F(NumberLinkTest, ADrawnLineShowsItsSegmentsCornerCapAndLitBulbs) {
    enter(2);  // colour 1 runs along column 0 from (0,0) to (0,4), then up row 4 to (2,4)
    const auto& solution = game().pairOf(1)->line;
    down(solution[0]);
    // The loop stops before the last cell to keep the line open. The path has seven cells, (0,0)
    // to (0,4) and then (1,4) and (2,4), so the moves reach index 5 and the head rests on (1,4).
    for (size_t i = 1; i + 1 < solution.size(); ++i) move(solution[i]);
    const tagTILEINFO& head = screen->tiles()[static_cast<size_t>(tile(solution[solution.size() - 2]))];
    EXPECT_TRUE(head.m_pLineEnd->isVisible());
    EXPECT_EQ(head.m_strEndImg, "line_circle_hori0001.png");
    const tagTILEINFO& turn = screen->tiles()[static_cast<size_t>(tile({0, 4}))];
    EXPECT_TRUE(turn.m_pQuarterCircle->isVisible());
    EXPECT_EQ(turn.m_strCornerImg, "line_circle_rect0001.png");
    // A cell the line passes straight through has a segment but no corner piece, and its centre
    // dot fades to 50 instead of being hidden.
    const tagTILEINFO& straight = screen->tiles()[static_cast<size_t>(tile({0, 2}))];
    EXPECT_FALSE(straight.m_pQuarterCircle->isVisible());
    EXPECT_TRUE(straight.m_pLine->isVisible());
    EXPECT_EQ(straight.m_pCenterDot->getOpacity(), 50);
    // Held: the partner pulses.
    const tagTILEINFO& partner = screen->tiles()[static_cast<size_t>(tile(solution.back()))];
    EXPECT_GT(partner.m_pBulb->getNumberOfRunningActions(), 0u);
    // Reaching the partner bulb closes the line. The cap has to go, and the pulse has to stop with
    // the bulb back at its stored scale; a pulse that was merely halted could leave the bulb at
    // some size in between.
    move(solution.back());
    up(solution.back());
    EXPECT_FALSE(head.m_pLineEnd->isVisible());
    EXPECT_EQ(partner.m_pBulb->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(partner.m_pBulb->getScale(), partner.m_fBulbScale);
    // The lit picture is a sprite of its own beside the unlit one, so it has to be turned with it,
    // or the socket would jump when the bulb lights.
    for (Cell end : {solution.front(), solution.back()}) {
        const tagTILEINFO& bulb = screen->tiles()[static_cast<size_t>(tile(end))];
        EXPECT_TRUE(bulb.m_pBulbOn->isVisible());
        EXPECT_EQ(bulb.m_pBulbOn->getRotation(), bulb.m_pBulb->getRotation());
    }
    // The first bulb's socket faces its line: the next cell, in the next row, lies to its right.
    EXPECT_EQ(screen->tiles()[static_cast<size_t>(tile(solution[0]))].m_pBulb->getRotation(), 270.f);
}

// Tries three wrong or partial touches before the right ones: the other colour's bulb, a cell off
// the path, and then each colour in the order the tutorial asks for.
TEST_F(NumberLinkTest, TheTutorialStageLetsOnlyTheShownColourBeDrawnAlongItsLine) {
    enter(1);
    ASSERT_TRUE(screen->fnIsTutorial());
    ASSERT_NE(screen->tutorialHand(), nullptr);
    const auto& one = game().pairOf(1)->line;
    const auto& two = game().pairOf(2)->line;
    EXPECT_EQ(screen->tutorialColour(), 1);

    // While colour 1 is being shown, a press on colour 2's bulb starts no touch at all: there is
    // no marker, and the move and release that follow leave no cell behind.
    down(two.front());
    EXPECT_EQ(screen->touchCircle(), nullptr);
    move(two[1]);
    up(two[1]);
    EXPECT_TRUE(lineCells(2).empty());

    // Off the shown path the finger draws nothing.
    down(one.front());
    move({0, 1});
    EXPECT_EQ(lineCells(1), (Cells{one.front()}));
    up({0, 1});

    // The hand walks the path cell by cell.
    const eng::Vec2 before = screen->tutorialHand()->getPosition();
    world.runFor(0.36);
    EXPECT_NE(screen->tutorialHand()->getPosition(), before);

    // The single cell left by the failed attempt does not stand in the way of a new start. Only
    // the completed line moves the tutorial on to colour 2, and the same bulb that was refused
    // above is then accepted.
    draw(one);
    EXPECT_EQ(screen->tutorialColour(), 2);
    draw(two);
    EXPECT_EQ(lineCells(2), two);
}

// The marker lives from press to release and shows by its opacity whether the finger is on the
// board: 100 over the line's head, 40 away from the cells.
TEST_F(NumberLinkTest, TheMarkerDimsOffTheCellsAndBrightensOverTheHead) {
    enter(2);
    down({0, 0});
    ASSERT_NE(screen->touchCircle(), nullptr);
    EXPECT_EQ(screen->touchCircle()->getOpacity(), 100);
    EXPECT_EQ(screen->touchCircle()->getLocalZOrder(), 10000);
    world.touchMove({360.f, 100.f});  // below the board
    // A raw touch is handled with a frame, so the world is stepped before the opacity is read.
    world.step();
    EXPECT_EQ(screen->touchCircle()->getOpacity(), 40);
    move({0, 0});
    EXPECT_EQ(screen->touchCircle()->getOpacity(), 100);
    up({0, 0});
    EXPECT_EQ(screen->touchCircle(), nullptr);
}

// A jump back of two cells along the own line dims the marker for that move; the next move, over the new head,
// brightens it again.
TEST_F(NumberLinkTest, AJumpBackAlongTheOwnLineDimsTheMarkerUntilTheNextMove) {
    // A cell's number in the stage row is row x columns + column. With 5 columns, 0 to 4 fill row
    // 0 and 10 to 14 fill row 2, which gives colour 1 a straight run long enough to draw four
    // cells and cut back without reaching its partner.
    useStages({"2,5,3,0#1#2#3#4^10#11#12#13#14"});
    enter(2);
    down({0, 0});
    for (Cell c : {Cell{1, 0}, Cell{2, 0}, Cell{3, 0}}) move(c);
    ASSERT_EQ(lineCells(1), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(screen->touchCircle()->getOpacity(), 100);
    // The head is at (3,0), so this move skips (2,0). The line is cut after (1,0), dropping two
    // cells at once, and the finger's cell is the new head although the marker is still dim.
    move({1, 0});
    EXPECT_EQ(lineCells(1), (std::vector<Cell>{{0, 0}, {1, 0}}));
    EXPECT_EQ(screen->touchCircle()->getOpacity(), 40);
    // The finger stays on the same cell, so the line has nothing to change. This move only lets
    // the marker be judged again, now against the new head.
    move({1, 0});
    EXPECT_EQ(screen->touchCircle()->getOpacity(), 100);
    up({1, 0});
}

// Runs in a world of its own with a 720 x 1080 frame, so it has to copy the content, build the
// screen and clean up without the fixture.
TEST(NumberLinkScreenTest, DirectionsBetweenCellCentresTruncateToQuarterTurnsOnAViewOfAnotherShape) {
    testkit::World tall(testkit::WorldOptions{.frameSize = {720.f, 1080.f}});
    std::filesystem::copy(LUMAREEF_CONTENT_ROOT, tall.contentRoot(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    for (int clears = 0; clears < 5; ++clears) GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_NUMBER_LINK);
    auto* s = new NumberLinkGamePlay();
    s->fnInit();
    tall.scene()->addChild(s, 500);
    ASSERT_NE(s->game(), nullptr);
    const auto& g = *s->game();
    const float pitch = s->tiles()[0].m_pTile->getBoundingBox().size.width;
    EXPECT_NE(pitch, std::floor(pitch));  // the case this is about
    // Cuts the angle to whole degrees without rounding, so 89.99 would become 89 and fail the
    // comparison with 90. A half turn can come out as 180 or -180, which are the same rotation, so
    // 180 is folded onto the -180 expected from directionOf.
    const auto upright = [](float degrees) {
        const int d = static_cast<int>(degrees);
        return d == 180 ? -180 : d;
    };
    // Goes through ordered pairs, so each two neighbouring cells are checked both ways, for
    // instance up from a to b and down from b to a. Cells that are not neighbours have no quarter
    // turn and are skipped.
    for (size_t a = 0; a < g.tiles().size(); ++a)
        for (size_t b = 0; b < g.tiles().size(); ++b) {
            if (!lumareef::number_link::adjacent(g.tiles()[a].pos, g.tiles()[b].pos)) continue;
            // The first point is the one looked at and the second is where one stands, so passing
            // b before a gives the direction of a step from a to b.
            const float d = GameMath::getShareGameMath()->fnDegreeOfPointInPoint_ForColorGlow(s->tiles()[b].m_pTile->getPosition(),
                                                                                              s->tiles()[a].m_pTile->getPosition());
            EXPECT_EQ(upright(d), lumareef::number_link::directionOf(g.tiles()[a].pos, g.tiles()[b].pos));
        }
    // Every solved line joins step by step, each segment turned the way its step goes.
    for (const auto& pair : g.board().pairs) s->fnHintLineDraw(pair.colour);
    EXPECT_TRUE(g.solved());
    for (const auto& pair : g.board().pairs)
        for (size_t i = 0; i + 1 < pair.line.size(); ++i) {
            // A segment belongs to the cell the step leaves, not the one it enters. The last cell
            // of a line has no step after it, which is why the loop ends one earlier.
            const eng::Node* segment = s->tiles()[static_cast<size_t>(g.tileAt(pair.line[i]))].m_pLine;
            EXPECT_EQ(upright(segment->getRotation()), lumareef::number_link::directionOf(pair.line[i], pair.line[i + 1]));
        }
    // The screen is removed and a frame is run before the game data is destroyed, so the screen
    // goes first while the data is still there.
    s->removeFromParentAndCleanup(true);
    tall.step();
    GameData::fnClassDestroy();
}

// Two colours on rows 0 and 2 of a 3 x 3 board; row 1 has no colour.
const char* kGap = "0#1#2^6#7#8";

TEST_F(NumberLinkTest, AllPairsJoinedWithCellsEmptyBlinksTheEmptyCellsAndAsksForTheBoxUpToStage18) {
    struct Case {
        int stage;
        bool box;
    };
    // 18 and 19 stand on either side of the limit and 12 lies well below it. The board is the same
    // each time, so the stage number alone decides whether the box is asked for.
    for (const Case c : {Case{12, true}, Case{18, true}, Case{19, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        goThrough({eGAME_STATE_START});
        useStages({std::to_string(c.stage) + ",3,3," + kGap});
        enter(c.stage);
        ASSERT_NE(screen->game(), nullptr);
        // Requests are kept as a running list, so the count before drawing marks where this case's
        // own requests begin.
        const size_t asked = hubtest::popupRequestCount();
        // With one pair joined the board is not finished, so empty cells are no fault yet and no
        // dots may appear.
        draw({{0, 0}, {1, 0}, {2, 0}});
        EXPECT_TRUE(screen->notAllFillDots().empty());
        draw({{0, 2}, {1, 2}, {2, 2}});
        // The two lines hold six of the nine cells, which leaves the three cells of row 1.
        ASSERT_EQ(screen->notAllFillDots().size(), 3u);
        for (const auto& dot : screen->notAllFillDots()) {
            EXPECT_EQ(dot.m_pDot->getLocalZOrder(), 50);
            EXPECT_EQ(dot.m_pDot->getOpacity(), 204);
            EXPECT_EQ(game().tiles()[static_cast<size_t>(dot.m_nTile)].pos.row, 1);
        }
        EXPECT_TRUE(screen->notAllFillLabel()->isVisible());
        const auto requests = hubtest::popupRequestsFrom(asked);
        EXPECT_EQ(std::count(requests.begin(), requests.end(), ePOPUP_NUMBER_IMG_POPUP_BOX), c.box ? 1 : 0);
        // Joining every pair is not enough to win; the stage stays open until the empty cells are
        // filled too.
        EXPECT_FALSE(screen->complete());
        lumareef::hubPopupMgr()->fnAllClosePopup();
        world.runFor(1.0);  // past the box's closing
        hub->fnChangeState(eGAME_STATE_START);  // the screen goes with its state
    }
}

// Uses stage 19, where no box opens, so the dots can be watched without a popup and the countdown
// can be started by hand.
TEST_F(NumberLinkTest, TheBlinkingDotsGoAtTheNextTouchOrTwoSecondsAfterTheBoxAndNeverForATouchOnAnEmptyCell) {
    useStages({std::string("19,3,3,") + kGap});
    enter(19);
    draw({{0, 0}, {1, 0}, {2, 0}});
    draw({{0, 2}, {1, 2}, {2, 2}});
    ASSERT_EQ(screen->notAllFillDots().size(), 3u);
    const eng::Color3B first = screen->notAllFillDots()[0].m_color;
    // 0.27 s is longer than the slowest blink of 0.25 s and shorter than two of the fastest at
    // 0.30 s, so each dot has changed exactly once and must show a different colour.
    world.runFor(0.27);  // one blink of 0.15 to 0.25 s moves a dot to the next colour
    EXPECT_NE(screen->notAllFillDots()[0].m_pDot->getColor(), first);
    EXPECT_EQ(screen->notAllFillDots()[0].m_pDot->getColor(), screen->notAllFillDots()[0].m_color);
    down({1, 1});
    EXPECT_TRUE(screen->notAllFillDots().empty());
    EXPECT_FALSE(screen->notAllFillLabel()->isVisible());
    // All pairs are still joined and row 1 is still empty, so a release that checked the board
    // again would bring the dots straight back.
    up({1, 1});
    EXPECT_TRUE(screen->notAllFillDots().empty());  // the touch began on an empty cell

    tap({0, 0});
    draw({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(screen->notAllFillDots().size(), 3u);
    screen->fnNotAllFillActionStart();  // what the box's buttons call
    // The countdown is two seconds from the call: at 1.9 s the dots are still there, and at 2.1 s
    // they are gone.
    world.runFor(1.9);
    EXPECT_EQ(screen->notAllFillDots().size(), 3u);
    world.runFor(0.2);
    EXPECT_TRUE(screen->notAllFillDots().empty());
}

// Follows one player's coins through a refusal, a paid hint, free redraws after restarts and a
// finished board, to show that the price is taken once and only for a line that was drawn.
TEST_F(NumberLinkTest, AHintDrawsALockedLineForItsPriceAndIsRefusedWhenCoinsAreShortOrTheBoardIsSolved) {
    enter(2);
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(50);
    EXPECT_FALSE(screen->fnUseHint(eHINT_STATE_FIRST, 100));
    EXPECT_EQ(user->getCoinCount(), 50);
    for (const auto& line : game().lines()) EXPECT_TRUE(line.cells.empty());

    user->setCoinCount(150);
    // The host calls also pile up over the test, so the search below starts at this count and
    // cannot find a report from before the hint.
    const size_t calls = hubtest::hostCallCount();
    ASSERT_TRUE(screen->fnUseHint(eHINT_STATE_FIRST, 100));
    EXPECT_EQ(user->getCoinCount(), 50);
    const auto& sent = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
    EXPECT_TRUE(std::any_of(sent.begin() + static_cast<std::ptrdiff_t>(calls), sent.end(), [](const tagHOSTCALL& c) {
        return std::find(c.args.begin(), c.args.end(), "use_hint_100") != c.args.end();
    }));
    // Which colour the hint picks is left open. The test reads it from the locked colours and
    // works with that one from here on.
    const std::vector<int> locked = game().lockedColours();
    ASSERT_EQ(locked.size(), 1u);
    const int colour = locked[0];
    EXPECT_EQ(lineCells(colour), game().pairOf(colour)->line);
    const lumareef::number_link::Pair pair = *game().pairOf(colour);  // a copy: a restart builds a new board
    for (Cell bulb : {pair.start, pair.end}) {
        const tagTILEINFO& t = screen->tiles()[static_cast<size_t>(tile(bulb))];
        EXPECT_TRUE(t.m_pHintIcon->isVisible());
        EXPECT_TRUE(t.m_pBulb->getChildren().empty());  // the hint icon takes the number's place
    }
    // A hinted bulb's touch changes nothing.
    tap(pair.start);
    EXPECT_EQ(lineCells(colour), pair.line);

    // A restart draws it again free; the hinted colours are kept once however often.
    for (int restart = 0; restart < 3; ++restart) {
        // The reset rebuilds the board from the remembered hint colours. Doing it three times
        // would show a colour being added again on each redraw.
        hub->fnStageReset();
        EXPECT_EQ(screen->hintColours(), (std::vector<int>{colour}));
        EXPECT_EQ(lineCells(colour), pair.line);
    }
    EXPECT_EQ(user->getCoinCount(), 50);

    // The rest by hand: a solved board takes no hint and no coins.
    for (const auto& p : game().board().pairs)
        if (p.colour != colour) draw(p.line);
    ASSERT_TRUE(game().solved());
    EXPECT_FALSE(screen->fnUseHint(eHINT_STATE_FIRST, 100));
    EXPECT_EQ(user->getCoinCount(), 50);

    // The next stage starts without hints.
    screen->fnDestroy();
    // Destroying and creating the stage anew is the way to the next stage and forgets the hints,
    // unlike the stage reset above, which keeps them.
    screen->fnStageCreate(false);
    EXPECT_TRUE(screen->hintColours().empty());
}

TEST_F(NumberLinkTest, UndoTakesBackTheLastLineOnceAndTheLabelsStayUprightInColourBlindMode) {
    enter(2);
    // Makes sure there are labels at all, since the loops below would pass on an empty list.
    EXPECT_FALSE(screen->colourLabels().empty());
    for (eng::Label* label : screen->colourLabels()) EXPECT_FALSE(label->isVisible());
    GameUserData::getShareGameUserData()->setColorBlindness(true);
    // Changing the setting does not touch the labels by itself; this call applies it. Here it goes
    // to the screen directly and at the end of the test through the hub, so both ways are covered.
    screen->fnColorBlindnessChangeGame();
    for (eng::Label* label : screen->colourLabels()) EXPECT_TRUE(label->isVisible());

    const auto& line = game().pairOf(1)->line;
    draw(line);
    // A label is a child of its bulb and turns with it. It stays upright only if it is turned back
    // by the same angle: a bulb at 270 needs a label at -270.
    for (eng::Label* label : screen->colourLabels())
        EXPECT_EQ(label->getRotation(), -label->getParent()->getRotation());
    // The first undo empties the line. The second has no older step to go to and must not bring
    // the line back.
    hub->fnUndo();
    EXPECT_TRUE(lineCells(1).empty());
    hub->fnUndo();
    EXPECT_TRUE(lineCells(1).empty());
    for (eng::Label* label : screen->colourLabels()) {
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getRotation(), -label->getParent()->getRotation());
    }
    GameUserData::getShareGameUserData()->setColorBlindness(false);
    hub->fnColorBlindnessChangeGame();
    for (eng::Label* label : screen->colourLabels()) EXPECT_FALSE(label->isVisible());
}

TEST_F(NumberLinkTest, GridLinesUpToStage10) {
    for (const int stage : {10, 11}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        goThrough({eGAME_STATE_START});
        // The same board of 3 columns and 2 rows is loaded under both numbers, so only the stage
        // number can make the difference.
        useStages({std::to_string(stage) + ",3,2,0#1#2^3#4#5"});
        enter(stage);
        ASSERT_NE(screen->game(), nullptr);
        EXPECT_EQ(screen->gridLines().size(), stage <= 10 ? 3u : 0u);  // 1 between the 2 rows, 2 between the 3 columns
        hub->fnChangeState(eGAME_STATE_START);  // the screen goes with its state
    }
}

TEST_F(NumberLinkTest, AStageThatCannotBeLaidOutIsRefusedWithOneLineAndAnEmptyBoard) {
    struct Case {
        const char* name;
        std::string row;
        const char* line;
    };
    // Groups are counted from 1 in the messages. On a 3 x 3 board the cells are 0 to 8, so 9 is
    // the first one off it. The huge size has to be refused before it is multiplied, since
    // 2147483647 x 3 does not fit an int. The last row is a sound stage 2, so stage 1 has no
    // record.
    const Case cases[] = {
        {"a cell off the board", "1,3,3,0#1#2^3#9", "### number link stage 1 refused: group 2 has a cell off the board ###"},
        {"a group of one cell", "1,3,3,0#1#2^3", "### number link stage 1 refused: group 2 has fewer than two cells ###"},
        {"a shared bulb", "1,3,3,0#1#2^2#5", "### number link stage 1 refused: group 2 has a bulb on a cell group 1 holds ###"},
        {"a garbled size", "1,2147483647,3,0#1", "### number link stage 1 refused: size 2147483647 x 3 ###"},
        {"a side of 51", "1,51,2,0#1", "### number link stage 1 refused: size 51 x 2 ###"},
        {"no record", "2,3,3,0#1#2", "### number link data null ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goThrough({eGAME_STATE_START});
        useStages({c.row});
        // The log is emptied before entering, so the line found below was written by this case and
        // not by an earlier one.
        world.clearLog();
        enter(1);
        EXPECT_TRUE(world.logged(c.line));
        EXPECT_EQ(screen->game(), nullptr);
        EXPECT_TRUE(screen->tiles().empty());
        world.tap({360.f, 692.f});  // the board's middle
        world.step();
        // The price is 0, so a lack of coins cannot be the reason for the refusal; the hint has to
        // notice that there is no game.
        EXPECT_FALSE(screen->fnUseHint(eHINT_STATE_FIRST, 0));
        world.runFor(1.5);
        EXPECT_NE(hub->getGameState(), eGAME_STATE_NUMBER_LINK);  // back towards the aquarium
        // Gives the way back time to finish before the next case asks for a state change of its
        // own.
        world.runFor(2.0);
    }
}

}  // namespace
