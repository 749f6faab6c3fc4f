// The Slide screen: layout, pictures, the drag table, moves and undo, hints and their charge and memory, the
// tutorial marks, a stage built solved, the panel's fresh start, the colour theme, refused stages and missing frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/game_math.h"
#include "core/game_image_mgr.h"
#include "core/game_ui_mgr.h"
#include "engine/label.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "game/core/game_base_fixture.h"
#include "play/game_play_ui.h"
#include "popup/game_popup_message_box.h"
#include "popup/game_popup_mgr.h"
#include "slide_fixture.h"

namespace {

using lumareef::Cell;
using slidetest::SlideTest;
namespace slide = lumareef::slide;

// The factor between design units and the sizes the nodes carry. Tests multiply a design size such
// as 688 by it, so their expectations hold at whatever scale the view runs.
float viewScale() { return GameMath::getShareGameMath()->fnScreenViewSizeScale(); }

// Reads the undo button of the play panel, not the screen's move list, so a test can check that
// the two agree. A panel without the button counts as off.
bool undoOn() {
    const eng::ui::Button* undo = GameUIMgr::getShareGameUIMgr()->getGamePlayUI()->getUndoBtn();
    return undo != nullptr && undo->isEnabled();
}

// 3 x 3: the start at (0, 0), the end at (2, 2), both locked; one movable straight in the middle.
constexpr const char* kOpenBoard = "2,a,3,3,1#1#1#1#2#2#0#0#1#1^0#0#2#1#0#1#4#4#0#0^4#3#4#3#2#2#8#8#1#1";
// 1 x 4: start, a movable straight of the solution, an empty cell, the end.
constexpr const char* kColumn = "2,a,1,4,1#1#1#1#2#2#0#0#1#1^2#1#2#1#1#1#1#1#1#1^0#0#0#0#0#0#2#2#0#0^4#3#4#3#2#2#3#3#1#1";
// Lit at its build: start, two straights, the end.
constexpr const char* kSolvedAtBuild =
    "9,a,4,1,1#4#1#4#2#2#0#0#1#1^2#4#2#4#1#1#1#1#1#1^2#4#2#2#1#1#2#2#1#1^4#2#4#2#2#2#3#3#1#1";

// Checks the geometry and the pictures of one unlit build. Cells are named {column, row}, so on
// this stage of 4 columns and 6 rows the first index climbs the screen and the second runs across
// it.
TEST_F(SlideTest, TheBoardStandsAtItsDesignPointAndAFourBySixStageTurnsItsGrid) {
    ASSERT_NE(enter(5), nullptr);
    ASSERT_EQ(board().size.columns, 4);
    ASSERT_EQ(board().size.rows, 6);
    eng::Node* node = screen->boardNode();
    ASSERT_NE(node, nullptr);
    // The centre is compared in design units, while the content size two lines below carries the
    // view scale.
    EXPECT_NEAR(puzzletest::designCentreOf(*node).x, 360.f, 0.01f);
    EXPECT_NEAR(puzzletest::designCentreOf(*node).y, 700.f, 0.01f);
    EXPECT_FLOAT_EQ(node->getContentSize().width, 688.f * viewScale());
    EXPECT_FLOAT_EQ(node->getScale(), 0.92f);
    ASSERT_NE(screen->background(), nullptr);
    EXPECT_EQ(screen->background()->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(screen->background()->getScale(), viewScale() * 1.015f);
    // One picture record per cell, 4 x 6 = 24. The records lie in the same order as the board's
    // tiles, which the loop at the end of this test relies on when it pairs them by index.
    EXPECT_EQ(screen->tiles().size(), 24u);
    // Rows run across the screen and columns upwards: (1, 0) directly above (0, 0), (0, 1) to its right.
    const eng::Vec2 origin = pointOf({0, 0});
    EXPECT_NEAR(pointOf({1, 0}).x, origin.x, 1e-3f);
    EXPECT_GT(pointOf({1, 0}).y, origin.y);
    EXPECT_NEAR(pointOf({0, 1}).y, origin.y, 1e-3f);
    EXPECT_GT(pointOf({0, 1}).x, origin.x);
    // Six cells fill the board's width, centred.
    const float cell = pointOf({0, 1}).x - origin.x;
    // The six rows share the board's drawn width. At a view scale of 1 that is 688 * 0.92 =
    // 632.96, so neighbouring centres stand about 105.5 apart.
    EXPECT_NEAR(cell * 6.f, 688.f * viewScale() * 0.92f, 0.5f);
    EXPECT_NEAR((pointOf({0, 0}).x + pointOf({0, 5}).x) / 2.f, 360.f, 0.01f);
    for (const char* line : {"### SlideGamePlay::fnStageCreate 01 m_nCurrentStageIndex = 5 ###", "### SlideGamePlay::fnStageCreate 02 ###",
                             "### SlideGamePlay::fnStageCreate 04 ###", "### SlideGamePlay::fnStageCreate 05 ###",
                             "### SlideGamePlay::fnStageCreate 06 ###"})
        EXPECT_TRUE(world.logged(line)) << line;
    // The pictures of each cell: hidden base, the block, lines by kind, bulbs on the start and end.
    for (size_t i = 0; i < board().tiles.size(); ++i) {
        const slide::Tile& t = board().tiles[i];
        const tagSLIDETILEINFO& p = screen->tiles()[i];
        SCOPED_TRACE(std::to_string(t.cell.column) + ", " + std::to_string(t.cell.row));
        ASSERT_NE(p.m_pBase, nullptr);
        // The base is never shown, yet it has to exist: the cell takes its place and its touch box
        // from it.
        EXPECT_FALSE(p.m_pBase->isVisible());
        EXPECT_EQ(p.m_pBlock != nullptr, t.hasBlockPicture());
        // A movable block gets a lit twin, except on the start and the end, which light through
        // their bulbs.
        EXPECT_EQ(p.m_pBlockOn != nullptr, t.block == slide::kMovable && t.line != slide::kStart && t.line != slide::kEnd);
        EXPECT_EQ(p.m_pLineOff != nullptr, t.line != slide::kNoLine);
        EXPECT_EQ(p.m_pLineOn != nullptr, t.line != slide::kNoLine);
        EXPECT_EQ(p.m_pGlowB != nullptr, t.line == slide::kStart || t.line == slide::kEnd);
        EXPECT_EQ(p.m_pBulbEndOff != nullptr, t.line == slide::kEnd);
        if (p.m_pLineOff != nullptr) {
            // Only the line picture turns with the tile's direction. The block below stays at
            // rotation 0, and the z-orders 3 and 1 keep the line above it.
            EXPECT_EQ(p.m_pLineOff->getRotation(), slide::rotationOf(t.direct));
            EXPECT_EQ(p.m_pLineOff->getLocalZOrder(), 3);
        }
        if (p.m_pBlock != nullptr) {
            EXPECT_EQ(p.m_pBlock->getRotation(), 0.f);
            EXPECT_EQ(p.m_pBlock->getLocalZOrder(), 1);
        }
        if (p.m_pBulbNormal != nullptr) {
            // Both ends own this bulb picture, but before the light arrives only the start shows
            // it. The end shows its unlit bulb in its place.
            EXPECT_EQ(p.m_pBulbNormal->isVisible(), t.solutionLine == slide::kStart);
        }
    }
}

// The row holds start, straight, straight and end already joined, so the clear happens inside the
// build and no move is made. The test then samples the light walk at chosen times and ends at the
// hand-over.
TEST_F(SlideTest, AStageLitAtItsBuildClearsWithTheLightWalksTimeline) {
    useStages({kSolvedAtBuild});
    ASSERT_NE(enter(9), nullptr);
    ASSERT_EQ(screen->tiles().size(), 4u);
    EXPECT_TRUE(screen->cleared());
    // No time has been run by the test yet, so both plays of the win sound belong to the entry
    // itself.
    EXPECT_EQ(plays("sound/Win"), 2);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    // No block off the line: the board moves at the end bulb's 0.46 s plus 0.5 s.
    EXPECT_NEAR(screen->boardMoveDelay(), 0.96f, 1e-4f);
    const auto& tiles = screen->tiles();
    world.runFor(0.3);
    // At 0.3 s the light is inside the second tile: the start bulb is on, the first straight is
    // partly filled, the second straight has not begun and the end bulb is still unlit. The lines
    // fill one after the other, not together.
    EXPECT_TRUE(tiles[0].m_pBulbOn->isVisible());
    EXPECT_GT(tiles[1].m_pLineOn->getPercentage(), 0.f);
    EXPECT_LT(tiles[1].m_pLineOn->getPercentage(), 100.f);
    EXPECT_EQ(tiles[2].m_pLineOn->getPercentage(), 0.f);
    EXPECT_FALSE(tiles[3].m_pBulbOn->isVisible());
    EXPECT_TRUE(tiles[3].m_pBulbEndOff->isVisible());
    // Brings the total to 0.5 s, just past the 0.46 s at which the end bulb lights. Both straights
    // must be full by then, and the end's unlit bulb must have given way to the lit one.
    world.runFor(0.2);
    EXPECT_EQ(tiles[1].m_pLineOn->getPercentage(), 100.f);
    EXPECT_EQ(tiles[2].m_pLineOn->getPercentage(), 100.f);
    EXPECT_TRUE(tiles[3].m_pBulbOn->isVisible());
    EXPECT_FALSE(tiles[3].m_pBulbEndOff->isVisible());
    const double took = runToHandOver();
    // The time is counted from the build, so the 0.5 s already run is included. The margin of 0.04
    // s leaves room for the hand-over falling on a frame and not exactly at 0.96 s.
    EXPECT_NEAR(sinceBuilt(), 0.96, 0.04) << took;
    // Touches and undo are refused once lit.
    slideBlock({1, 0}, {2, 0});
    screen->fnUndo();
    EXPECT_TRUE(screen->moves().empty());
}

// Covers two ways to have no board: a stage row with a side above 50, on either axis, and no row
// for the stage asked for. Each must end in an empty board and the way back to the aquarium.
TEST_F(SlideTest, MissingAndOversizedStagesBuildAnEmptyBoardAndLeadBackToTheAquarium) {
    struct Case {
        const char* row;
        const char* log;
    };
    const Case cases[] = {
        {"2,a,51,2,1#1#1#1#2#2#0#0#1#1", "### SlideGamePlay::fnStageCreate refused: a side of 51 x 2 is above 50 ###"},
        {"2,a,2,9999999,1#1#1#1#2#2#0#0#1#1", "### SlideGamePlay::fnStageCreate refused: a side of 2 x 9999999 is above 50 ###"},
        {"3,a,3,3,1#1#1#1#2#2#0#0#1#1", "### SlideGamePlay::fnStageCreate 03 ###"},
    };
    // The first number of a row is its stage. The third case offers only stage 3 while stage 2 is
    // entered, so the lookup finds nothing although the row's sides are within the limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The case before has ended with the way back to the aquarium, so each pass starts again
        // from the start state. The log is cleared too, or lines of an earlier case could satisfy
        // the checks.
        goThrough({eGAME_STATE_START});
        useStages({c.row});
        world.clearLog();
        ASSERT_NE(enter(2), nullptr);
        EXPECT_TRUE(world.logged(c.log));
        EXPECT_TRUE(world.logged("### SlideGamePlay::fnStageCreate 01 m_nCurrentStageIndex = 2 ###"));
        EXPECT_TRUE(world.logged("### SlideGamePlay::fnStageCreate 02 ###"));
        // Like every kind, a stage it cannot build leads back to the aquarium.
        EXPECT_TRUE(world.logged("### no stage 2 of SlideGamePlay: back to the aquarium ###"));
        EXPECT_TRUE(screen->tiles().empty());
        EXPECT_TRUE(board().tiles.empty());
        // Touch, hint, undo and the running clock must all cope with a board without tiles. The
        // hint is asked at price 0, so a lack of coins is not what stops it.
        world.tap({360.f, 700.f});
        world.step();
        screen->fnHint(0);
        screen->fnUndo();
        world.runFor(1.0);
        EXPECT_TRUE(screen->tiles().empty());
    }
}

// Follows one touch through its stages on an open board: below the threshold, past it, and further
// on after the move. Then come the refused targets, an empty cell as the thing dragged, and the
// two locked ends.
TEST_F(SlideTest, TheDragMovesOneCellPerTouchPastItsThresholdAndSnapsBackElsewhere) {
    useStages({kOpenBoard});
    ASSERT_NE(enter(2), nullptr);
    world.runFor(1.0);
    const Cell middle{1, 1};
    const tagSLIDETILEINFO& p = pictures(middle);
    ASSERT_NE(p.m_pBlock, nullptr);
    // Rows run across the screen, so the horizontal neighbour of (1, 1) is (1, 2). All drags below
    // are given as shares of this distance, which keeps them independent of the view scale.
    const float cellWidth = pointOf({1, 2}).x - pointOf(middle).x;
    // The threshold is a third of half the block's scaled width: 0.165 of a cell.
    const eng::Vec2 a = pointOf(middle);
    world.touchDown(a);
    world.step();
    // 0.15 of a cell lies just under the threshold of 0.165, and the 0.18 used further down lies
    // just above it. The two together pin the threshold from both sides.
    world.touchMove(a + eng::Vec2(cellWidth * 0.15f, 0.f));
    world.step();
    EXPECT_EQ(rules(middle).block, slide::kMovable) << "below the threshold";
    // Drawn at twice the finger's travel along the drag's axis.
    const eng::Vec2 drawn = p.m_pBlock->getPosition() - p.m_Pos;
    // The finger moves in screen space but the block's position is local to the board, which is
    // drawn at 0.92, hence the division. On this 3 x 3 board at a view scale of 1 a cell is about
    // 211 wide: the finger travels 31.65, twice that is 63.3, and the block shifts by 68.8.
    EXPECT_NEAR(drawn.x, 2.f * cellWidth * 0.15f / 0.92f, 0.05f);
    EXPECT_EQ(drawn.y, 0.f);
    world.touchMove(a + eng::Vec2(cellWidth * 0.18f, 0.f));
    world.step();
    EXPECT_EQ(rules({1, 2}).block, slide::kMovable) << "past the threshold";
    EXPECT_EQ(rules(middle).block, slide::kNoBlock);
    EXPECT_EQ(plays("sound/fill"), 1);
    EXPECT_TRUE(undoOn());
    // Still the same touch. The move has used it up, so going on to 1.5 cells adds neither a
    // second entry to the list nor a second sound.
    world.touchMove(a + eng::Vec2(cellWidth * 1.5f, 0.f));
    world.step();
    world.touchUp(a + eng::Vec2(cellWidth * 1.5f, 0.f));
    world.step();
    EXPECT_EQ(rules({1, 2}).block, slide::kMovable) << "one move per touch";
    EXPECT_EQ(screen->moves().moves().size(), 1u);
    EXPECT_EQ(plays("sound/fill"), 1);

    // Onto the end piece (occupied) and off the grid: nothing moves, the pictures go home.
    struct Case {
        Cell from;
        eng::Vec2 towards;
    };
    // Up from (1, 2) is (2, 2), where the end stands. Right from it would be row 3, outside rows 0
    // to 2.
    const Case refused[] = {{{1, 2}, {0.f, 1.f}}, {{1, 2}, {1.f, 0.f}}};
    for (const Case& c : refused) {
        SCOPED_TRACE(std::to_string(c.towards.x) + ", " + std::to_string(c.towards.y));
        const eng::Vec2 from = pointOf(c.from);
        world.touchDown(from);
        world.step();
        world.touchMove(from + c.towards * (cellWidth * 0.6f));
        world.step();
        EXPECT_EQ(rules(c.from).block, slide::kMovable);
        // Checked while the finger is still down: the refusal itself sends the block home, not the
        // release.
        EXPECT_EQ(pictures(c.from).m_pBlock->getPosition(), pictures(c.from).m_Pos);
        world.touchUp(from);
        world.step();
    }
    EXPECT_EQ(screen->moves().moves().size(), 1u);
    // An empty cell dragged onto an empty neighbour is a move too.
    slideBlock({1, 0}, {2, 0});
    EXPECT_EQ(screen->moves().moves().size(), 2u);
    EXPECT_EQ(screen->moves().moves().back(), (slide::Move{{1, 0}, {2, 0}}));
    // The start and the end cannot be picked.
    slideBlock({0, 0}, {1, 0});
    slideBlock({2, 2}, {2, 1});
    EXPECT_EQ(screen->moves().moves().size(), 2u);
}

// Picking a block up already changes the line, before any move is made. This test fixes that the
// cut stays after the release and that the next completed move recomputes the line from the start.
TEST_F(SlideTest, ADragReleasedBeforeAMoveLeavesTheLineCutAtThePickedBlock) {
    useStages({kColumn});
    ASSERT_NE(enter(2), nullptr);
    EXPECT_EQ(midShown(), (std::vector<Cell>{{0, 0}, {0, 1}}));
    // 0.1 of a cell stays under the move threshold, so the block is picked and let go without a
    // move.
    slideBlock({0, 1}, {0, 2}, 0.1f);
    EXPECT_EQ(rules({0, 1}).block, slide::kMovable);
    EXPECT_EQ(midShown(), (std::vector<Cell>{{0, 0}})) << "cut at the picked block";
    // The next move walks the line again.
    slideBlock({0, 1}, {0, 2});
    EXPECT_EQ(rules({0, 2}).line, slide::kStraight);
    // The straight now lies at (0, 2) beside the end, but (0, 1) is a gap. The line is walked from
    // the start, so it reaches no further than (0, 0).
    EXPECT_EQ(midShown(), (std::vector<Cell>{{0, 0}}));
    // Moving the block back closes the gap, and the walk takes in both cells again.
    slideBlock({0, 2}, {0, 1});
    EXPECT_EQ(midShown(), (std::vector<Cell>{{0, 0}, {0, 1}}));
}

// Two moves are made and undone one by one, newest first. The button has to stay on after the
// first undo and go off with the last.
TEST_F(SlideTest, UndoTakesTheLastMoveBackAtOnceAndTheButtonFollowsTheList) {
    useStages({kOpenBoard});
    ASSERT_NE(enter(2), nullptr);
    EXPECT_FALSE(undoOn());
    slideBlock({1, 1}, {1, 2});
    slideBlock({1, 2}, {2, 2 - 0});  // onto the end: refused
    slideBlock({1, 2}, {0, 2});
    ASSERT_EQ(screen->moves().moves().size(), 2u);
    EXPECT_TRUE(undoOn());
    screen->fnUndo();
    EXPECT_EQ(rules({1, 2}).block, slide::kMovable);
    // No time is run between the undo and this check, so the block must already be in its place
    // and not be sliding there.
    EXPECT_EQ(pictures({1, 2}).m_pBlock->getPosition(), pictures({1, 2}).m_Pos) << "at once";
    EXPECT_TRUE(undoOn());
    screen->fnUndo();
    EXPECT_EQ(rules({1, 1}).block, slide::kMovable);
    // The line piece travels with its block, so taking the move back must return both to the cell.
    EXPECT_EQ(rules({1, 1}).line, slide::kStraight);
    EXPECT_FALSE(undoOn());
    // An undo on an empty list must leave the board as it is.
    screen->fnUndo();
    EXPECT_EQ(rules({1, 1}).block, slide::kMovable);
}

// A cleared board is final. The undo is refused while the list still holds its one move, so the
// refusal comes from the clear and not from an empty list.
TEST_F(SlideTest, UndoAfterTheClearDoesNothing) {
    ASSERT_NE(enter(1), nullptr);
    const auto steps = slidetest::solve(board());
    // The solver may give no result, so that is tested before its steps are read. Exactly one step
    // is required because the test plays only the first.
    ASSERT_TRUE(steps && steps->size() == 1u);
    slideBlock(steps->front().from, steps->front().to);
    ASSERT_TRUE(screen->cleared());
    screen->fnUndo();
    EXPECT_EQ(rules(steps->front().to).block, slide::kMovable);
    EXPECT_EQ(screen->moves().moves().size(), 1u);
}

// Follows the hint through its whole life: it first rewinds the moves, then removes one block
// outside the solution, survives a restart and is forgotten when another stage is built.
TEST_F(SlideTest, AHintTakesEveryMoveBackAndRemovesAFreeBlockWhichARestartKeeps) {
    ASSERT_NE(enter(5), nullptr);
    // A copy taken before any move. The board changes under the moves and hints, and this is what
    // the rewound and rebuilt boards are compared with.
    const slide::Board start = board();
    const std::vector<int> removable = slide::removableTiles(start);
    ASSERT_GE(removable.size(), 2u);
    coins(1000);
    for (int i = 0; i < 3; ++i) {
        // The legal moves are listed again on each pass, since the move just made changes which
        // ones exist. Each is a pair of tile indices, from and to.
        const auto moves = slidetest::movesOf(board());
        ASSERT_FALSE(moves.empty());
        slideBlock(board().tiles[size_t(moves.front().first)].cell, board().tiles[size_t(moves.front().second)].cell);
    }
    ASSERT_EQ(screen->moves().moves().size(), 3u);
    screen->fnHint(100);
    // The argument of the hint is its price: 1000 - 100 = 900. The report's name carries the same
    // number.
    EXPECT_EQ(coins(), 900);
    EXPECT_EQ(reports("use_hint_100"), 1);
    EXPECT_FALSE(undoOn());
    EXPECT_TRUE(screen->moves().empty());
    ASSERT_NE(screen->hintData(), nullptr);
    ASSERT_EQ(screen->hintData()->removed.size(), 1u);
    const Cell first = screen->hintData()->removed.front();
    // Comparing every tile with the copy proves two things at once: the three moves are all taken
    // back, and the removed cell is the only difference.
    for (size_t i = 0; i < start.tiles.size(); ++i) {
        const slide::Tile& now = board().tiles[i];
        SCOPED_TRACE(std::to_string(now.cell.column) + ", " + std::to_string(now.cell.row));
        if (now.cell == first) {
            EXPECT_NE(std::find(removable.begin(), removable.end(), int(i)), removable.end());
            EXPECT_EQ(now.block, slide::kNoBlock);
            EXPECT_EQ(now.line, slide::kNoLine);
            EXPECT_EQ(screen->tiles()[i].m_pBlock, nullptr);
        } else {
            EXPECT_EQ(now.block, start.tiles[i].block);
            EXPECT_EQ(now.line, start.tiles[i].line);
        }
    }
    // The second hint must choose another cell and charge again, and the removed list grows in the
    // order of the hints.
    screen->fnHint(100);
    ASSERT_EQ(screen->hintData()->removed.size(), 2u);
    EXPECT_NE(screen->hintData()->removed[1], first);
    EXPECT_EQ(coins(), 800);
    // A restart keeps both removed.
    lumareef::kSlideKind.restart(*screen);
    // The restart builds the board from the stage again, so the removals have to be applied anew
    // to both the rules and the pictures. It costs nothing.
    for (Cell c : screen->hintData()->removed) {
        EXPECT_EQ(rules(c).block, slide::kNoBlock);
        EXPECT_EQ(pictures(c).m_pBlock, nullptr);
    }
    EXPECT_EQ(coins(), 800);
    // Another stage forgets them.
    ASSERT_NE(build(4), nullptr);
    EXPECT_EQ(screen->hintData(), nullptr);
    ASSERT_NE(build(5), nullptr);
    // Back on stage 5 with the memory gone, the block removed first stands in its cell again.
    EXPECT_EQ(board().tiles[size_t(board().tileAt(first))].block, start.tiles[size_t(start.tileAt(first))].block);
}

// Walks through the ways a hint can give nothing: too few coins, no removable block and the
// tutorial. In each the coins must stay as they were; a price of 0 works even with an empty purse.
TEST_F(SlideTest, AHintIsRefusedOnShortCoinsAndOnTheTutorialAndNothingToRemoveShowsTheMessageForFree) {
    ASSERT_NE(enter(5), nullptr);
    coins(99);
    screen->fnHint(100);
    EXPECT_EQ(screen->hintData(), nullptr);
    EXPECT_EQ(coins(), 99);
    coins(0);
    screen->fnHint(0);  // the free hint
    ASSERT_NE(screen->hintData(), nullptr);
    EXPECT_EQ(screen->hintData()->removed.size(), 1u);
    EXPECT_EQ(coins(), 0);

    // The one block of this board belongs to the solution.
    useStages({kColumn});
    ASSERT_NE(build(2), nullptr);
    EXPECT_EQ(screen->hintData(), nullptr);
    coins(500);
    // Makes one move first, so that the refused hint can be shown to leave the list alone. A hint
    // that succeeds would have emptied it.
    slideBlock({0, 1}, {0, 2});
    // The message box's own sheet, so that it lays out its texts.
    std::filesystem::create_directories(world.contentRoot() / "img/popup/plist");
    for (const char* file : {"popup_01.plist", "popup_01.png"})
        std::filesystem::copy_file(std::filesystem::path(LUMAREEF_CONTENT_ROOT) / "img/popup/plist" / file,
                                   world.contentRoot() / "img/popup/plist" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist("img/popup/plist/popup_01.plist",
                                                               "img/popup/plist/popup_01.png");
    // Remembers how many popups were requested so far, so that only those raised by the next hint
    // are counted.
    const size_t asked = hubtest::popupRequestCount();
    screen->fnHint(100);
    const auto requests = hubtest::popupRequestsFrom(asked);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), ePOPUP_NUMBER_MESSAGE_BOX), 1);
    // Text 82 over text 85, with no close button.
    const auto* box = dynamic_cast<const GamePopupMessageBox*>(
        GamePopupMgr::getShareGamePopupMgr()->fnGetPopup(ePOPUP_NUMBER_MESSAGE_BOX));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getTitleLabel(), nullptr);
    ASSERT_NE(box->getBodyLabel(), nullptr);
    EXPECT_EQ(box->getTitleLabel()->getString(), GameData::getShareGameData()->fnFindLanguageByIndex(82));
    EXPECT_EQ(box->getBodyLabel()->getString(), GameData::getShareGameData()->fnFindLanguageByIndex(85));
    // A close button that is absent and one that is hidden are both accepted.
    EXPECT_TRUE(box->getCloseBtn() == nullptr || !box->getCloseBtn()->isVisible());
    EXPECT_EQ(coins(), 500);
    EXPECT_TRUE(undoOn()) << "the button follows the list";
    EXPECT_EQ(screen->moves().moves().size(), 1u);

    // The tutorial stage: neither the hub nor the screen hints.
    ASSERT_NE(build(1), nullptr);
    // The hub and the screen each have their own way into the hint, so both are tried. With 500
    // coins in hand, the price of 100 cannot be the reason for the refusal.
    hub->fnHint();
    screen->fnHint(100);
    EXPECT_EQ(screen->hintData(), nullptr);
    EXPECT_EQ(coins(), 500);
}

// Checks the tutorial's marks and their timing, then that other movable blocks are held, and last
// that the shown move clears the stage and takes all three marks away.
TEST_F(SlideTest, OnTheTutorialStageOnlyTheShownBlockMovesAndTheMarksGoWhenTheLineLights) {
    ASSERT_NE(enter(1), nullptr);
    ASSERT_TRUE(screen->fnIsTutorial());
    ASSERT_NE(screen->tutorialHand(), nullptr);
    ASSERT_NE(screen->tutorialDot(), nullptr);
    ASSERT_NE(screen->tutorialLabel(), nullptr);
    EXPECT_EQ(screen->tutorialHand()->getLocalZOrder(), 100000);
    EXPECT_EQ(screen->tutorialDot()->getLocalZOrder(), 100000);
    EXPECT_EQ(screen->tutorialHand()->getAnchorPoint(), eng::Vec2(0.16875f, 0.74375f));
    EXPECT_EQ(screen->tutorialLabel()->getString(), GameData::getShareGameData()->fnFindLanguageByIndex(312));
    const eng::Size side = screen->boardNode()->getContentSize();
    EXPECT_FLOAT_EQ(screen->tutorialLabel()->getPositionX(), side.width * 0.5f);
    EXPECT_GT(screen->tutorialLabel()->getPositionY(), side.height);
    const slide::TutorialMarks marks = slide::tutorialMarksOf(board());
    // The marks are tile indices and can be negative, so both are checked before they are cast to
    // size_t and used to look up pictures.
    ASSERT_GE(marks.source, 0);
    ASSERT_GE(marks.target, 0);
    const eng::Vec2 source = screen->tiles()[size_t(marks.source)].m_Pos;
    const eng::Vec2 target = screen->tiles()[size_t(marks.target)].m_Pos;
    EXPECT_EQ(screen->tutorialDot()->getPosition(), target);
    EXPECT_EQ(screen->tutorialHand()->getPosition(), source);
    // The hand's pass: 0.2 s still, 1 s to the target, 0.4 s there, then again from the source.
    world.runFor(0.15);
    // 0.15 s falls in the first 0.2 s, in which the hand rests on the source.
    EXPECT_EQ(screen->tutorialHand()->getPosition(), source);
    // Now at 1.25 s. The hand arrives at 0.2 + 1 = 1.2 s and stays until 1.6 s, so it must be
    // exactly on the target.
    world.runFor(1.1);
    EXPECT_EQ(screen->tutorialHand()->getPosition(), target);
    // Now at 1.65 s, past the end of the pass at 1.6 s. The next pass has begun and is in its own
    // rest, so the hand is back on the source.
    world.runFor(0.4);
    EXPECT_EQ(screen->tutorialHand()->getPosition(), source);

    // Any other block stays put.
    for (size_t i = 0; i < board().tiles.size(); ++i) {
        const slide::Tile& t = board().tiles[i];
        if (int(i) == marks.source || t.block != slide::kMovable) continue;
        // Only moves the board itself would permit are tried, so it is the tutorial that refuses
        // them and not an occupied neighbour or the edge.
        for (const auto& [from, to] : slidetest::movesOf(board()))
            if (from == int(i)) {
                slideBlock(t.cell, board().tiles[size_t(to)].cell);
                EXPECT_EQ(board().tiles[i].block, slide::kMovable);
            }
    }
    EXPECT_TRUE(screen->moves().empty());
    slideBlock(board().tiles[size_t(marks.source)].cell, board().tiles[size_t(marks.target)].cell);
    ASSERT_TRUE(screen->cleared());
    EXPECT_EQ(screen->tutorialHand(), nullptr);
    EXPECT_EQ(screen->tutorialDot(), nullptr);
    EXPECT_EQ(screen->tutorialLabel(), nullptr);
}

// Walks through restarts and stage changes with and without a remembered hint. Changing the stage
// is not enough by itself, and neither is having a hint: the gauge starts anew only when a build
// throws a hint away.
TEST_F(SlideTest, OnlyABuildThatDropsTheHintMemoryStartsThePanelAfresh) {
    // The panel animates its gauge anew (keep = false) only when a build forgets hints of another stage.
    const auto animates = [] { return GameUIMgr::getShareGameUIMgr()->getGamePlayUI()->getNewProgressAction(); };
    ASSERT_NE(enter(5), nullptr);
    lumareef::kSlideKind.restart(*screen);
    EXPECT_FALSE(animates()) << "a restart without hints";
    ASSERT_NE(build(4), nullptr);
    EXPECT_FALSE(animates()) << "another stage, nothing remembered";
    ASSERT_NE(build(5), nullptr);
    screen->fnHint(0);
    ASSERT_NE(screen->hintData(), nullptr);
    lumareef::kSlideKind.restart(*screen);
    EXPECT_FALSE(animates()) << "a restart keeps the hint";
    ASSERT_NE(screen->hintData(), nullptr);
    ASSERT_NE(build(4), nullptr);
    EXPECT_TRUE(animates()) << "another stage forgets the hint";
    EXPECT_EQ(screen->hintData(), nullptr);
    // The flag belongs to the latest build: the memory is already empty here, so this restart must
    // set it back to false.
    lumareef::kSlideKind.restart(*screen);
    EXPECT_FALSE(animates()) << "and then keeps again";
}

// Forces each of the six themes through one restart and checks that the theme is drawn once per
// build and that no picture is absent under it.
TEST_F(SlideTest, EveryBuildDrawsItsColourThemeRestartsTooAndTheSheetHoldsEachTheme) {
    ASSERT_NE(enter(5), nullptr);
    eng::Random& random = eng::Random::instance();
    random.setRecording(true);
    for (int theme : {3, 6, 1, 4, 2, 5}) {
        SCOPED_TRACE(theme);
        // Clearing the record first makes the count below cover this restart alone. The scripted
        // value then decides the draw, so the theme is known in advance.
        random.clearDraws();
        random.pushScripted({theme});
        lumareef::kSlideKind.restart(*screen);
        EXPECT_EQ(screen->colourTheme(), theme);
        int draws = 0;
        // Other random draws may happen during a build, so only integer draws from 1 to 6 are
        // counted.
        for (const eng::RandomDraw& d : random.draws())
            draws += d.kind == eng::RandomDraw::Kind::Int && d.low == 1 && d.high == 6 ? 1 : 0;
        EXPECT_EQ(draws, 1);
        // The sheet holds every themed picture: blocks, lit blocks, reached and lit lines, bulbs.
        for (size_t i = 0; i < board().tiles.size(); ++i) {
            const slide::Tile& t = board().tiles[i];
            const tagSLIDETILEINFO& p = screen->tiles()[i];
            const bool bulb = t.line == slide::kStart || t.line == slide::kEnd;
            EXPECT_EQ(p.m_pBlock != nullptr, t.hasBlockPicture()) << i;
            EXPECT_EQ(p.m_pBlockOn != nullptr, t.block == slide::kMovable && !bulb) << i;
            EXPECT_EQ(p.m_pLineMid != nullptr, t.line != slide::kNoLine) << i;
            EXPECT_EQ(p.m_pLineOn != nullptr, t.line != slide::kNoLine) << i;
            EXPECT_EQ(p.m_pBulbNormal != nullptr, bulb) << i;
            EXPECT_EQ(p.m_pBulbOn != nullptr, bulb) << i;
        }
    }
    // The random source is one shared instance, so recording is switched off and its record
    // emptied before other tests use it.
    random.setRecording(false);
    random.clearDraws();
}

// Drops one group of frames per case and plays the tutorial's single move. A missing picture must
// never stop the stage from opening, and only the cell base is needed for play.
TEST_F(SlideTest, FramesMissingFromTheSheetLeaveTheirPicturesOutAndPlayGoesOn) {
    struct Case {
        const char* name;
        puzzletest::FramePick drop;
        bool playable;
    };
    // Builds a test for frame names that begin with the given text: searching backwards from
    // position 0 can match only at the very start. The pointer is kept, not the text, which is
    // fine for the literals used here.
    const auto prefix = [](const char* p) { return [p](const std::string& frame) { return frame.rfind(p, 0) == 0; }; };
    const Case cases[] = {
        {"no line pictures", prefix("slide_line_"), true},
        {"no block pictures", prefix("slide_block_"), true},
        {"no bulbs or glows", prefix("slide_bulb_"), true},
        {"no tutorial marks", [](const std::string& f) { return f == "slide_tuto_dot.png" || f == "tuto_hand0002.png"; }, true},
        {"no background", [](const std::string& f) { return f == "bg_01.png"; }, true},
        // Without the base a cell has no place and no touch box.
        {"no cell base", [](const std::string& f) { return f == "tile_base.png"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyContent();
        dropFrames(c.drop);
        ASSERT_NE(enter(1), nullptr);
        ASSERT_EQ(board().tiles.size(), 6u);
        // The count of sounds runs on through all cases, so each case measures only what it adds.
        const int wins = plays("sound/Win");
        // The tutorial's one move: the straight on (1, 1) into the gap at (1, 0).
        const eng::Vec2 from = c.playable ? pointOf({1, 1}) : eng::Vec2(465.5f, 700.f);
        const eng::Vec2 to = c.playable ? pointOf({1, 0}) : eng::Vec2(254.5f, 700.f);
        // 0.6 of the way is well past the move threshold, so the drag fails only where there is no
        // cell to pick.
        world.drag(from, from + (to - from) * 0.6f);
        world.step();
        EXPECT_EQ(screen->cleared(), c.playable);
        EXPECT_EQ(plays("sound/Win") - wins, c.playable ? 2 : 0);
        if (c.playable) {
            EXPECT_LT(runToHandOver(), 6.0);
            world.runFor(1.0);  // the board's move and the twinkle
        } else {
            EXPECT_TRUE(screen->moves().empty());
            for (const tagSLIDETILEINFO& t : screen->tiles()) EXPECT_EQ(t.m_pBase, nullptr);
        }
        // Leaves the stage so that the next case enters it afresh with its own set of frames.
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

}  // namespace
