// Slide rules: the build of a stage's cells, the turned grid, the walk and its timing, drags, moves, hints, the
// tutorial's hand and the blocks thrown off at the clear.
#include "puzzles/slide/slide_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "data/records/slide_stage_records.h"

namespace {

namespace rules = lumareef::slide;
using lumareef::Cell;
using lumareef::PlanePoint;

// A stage record from a row's "Data" text: tiles "^", ten values "#" (cells as indices on `width`).
tagSLIDESTAGEDATA stageOf(int width, int height, const std::string& data, int number = 9) {
    tagSLIDESTAGEDATA stage;
    stage.m_nWidth = width;
    stage.m_nHeight = height;
    stage.m_nStage = number;
    std::istringstream tiles(data);
    for (std::string text; std::getline(tiles, text, '^');) {
        int v[10] = {};
        std::istringstream values(text);
        std::string value;
        for (int i = 0; i < 10 && std::getline(values, value, '#'); ++i) v[i] = std::stoi(value);
        auto tile = std::make_unique<tagSLIDEBASEDATA>();
        tile->m_nSolutionLine = v[0];
        tile->m_nSolutionDirect = v[1];
        tile->m_nLine = v[2];
        tile->m_nDirect = v[3];
        tile->m_nSolutionBlock = v[4];
        tile->m_nBlock = v[5];
        tile->m_MapPos = {float(v[6] % width), float(v[6] / width)};
        tile->m_CheckMapPos = {float(v[7] % width), float(v[7] / width)};
        tile->m_bSolutionCell = v[8] != 0;
        tile->m_bSolutionBlock = v[9] != 0;
        stage.m_vecTile.push_back(std::move(tile));
    }
    return stage;
}

rules::Board boardOf(int width, int height, const std::string& data) {
    const tagSLIDESTAGEDATA stage = stageOf(width, height, data);
    return rules::boardOf(&stage, nullptr);
}

// A start, two straights and an end in one row of four, joined: solved as it is built.
constexpr const char* kSolvedRow = "1#4#1#4#2#2#0#0#1#1^2#4#2#4#1#1#1#1#1#1^2#4#2#2#1#1#2#2#1#1^4#2#4#2#2#2#3#3#1#1";

TEST(SlideBoardTest, CellsComeRowByRowWithTheirRecordsAndEmptyCellsWhereNoneIsGiven) {
    // 3 columns by 2 rows; cell 4 (column 1, row 1) holds a movable straight of the solution, cell 5 no record.
    const rules::Board board = boardOf(3, 2, "1#4#1#4#2#2#0#0#1#1^2#4#0#0#1#0#1#1#1#0^4#2#4#2#2#2#2#2#1#1^"
                                             "0#0#0#0#0#2#3#3#0#0^0#0#2#4#0#1#4#4#0#1");
    ASSERT_EQ(board.result, rules::BuildResult::Built);
    ASSERT_EQ(board.tiles.size(), 6u);
    EXPECT_EQ(board.tiles[1].cell, (Cell{1, 0}));
    EXPECT_EQ(board.tiles[3].cell, (Cell{0, 1}));
    const rules::Tile& straight = board.tiles[4];
    EXPECT_EQ(straight.line, rules::kStraight);
    EXPECT_EQ(straight.direct, rules::kUp);
    EXPECT_EQ(straight.block, rules::kMovable);
    EXPECT_TRUE(straight.solutionBlockFlag);
    EXPECT_FALSE(straight.solutionCell);
    const rules::Tile& empty = board.tiles[5];
    EXPECT_EQ(empty.line, rules::kNoLine);
    EXPECT_EQ(empty.block, rules::kNoBlock);
    EXPECT_EQ(empty.checkCell, (Cell{2, 1}));
    EXPECT_FALSE(empty.hasBlockPicture());
    EXPECT_EQ(board.tileAt({2, 1}), 5);
    EXPECT_EQ(board.tileAt({3, 0}), -1);
    EXPECT_EQ(board.startTile(), 0);
}

TEST(SlideBoardTest, NoRecordAndAGarbledSizeGiveAnEmptyBoard) {
    EXPECT_EQ(rules::boardOf(nullptr, nullptr).result, rules::BuildResult::NoRecord);
    for (auto [width, height] : {std::pair{51, 2}, std::pair{2, 51}, std::pair{1'000'000'000, 1'000'000'000}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        tagSLIDESTAGEDATA stage;
        stage.m_nWidth = width;
        stage.m_nHeight = height;
        const rules::Board board = rules::boardOf(&stage, nullptr);
        EXPECT_EQ(board.result, rules::BuildResult::SizeRefused);
        EXPECT_TRUE(board.tiles.empty());
    }
    tagSLIDESTAGEDATA largest;
    largest.m_nWidth = largest.m_nHeight = rules::kMaxSide;
    EXPECT_EQ(rules::boardOf(&largest, nullptr).tiles.size(), 2500u);
}

TEST(SlideBoardTest, AHintedCellComesWithoutItsBlockOnlyForItsStage) {
    const tagSLIDESTAGEDATA stage = stageOf(3, 2, "0#0#2#4#0#1#4#4#0#0^0#0#3#2#0#1#1#1#0#0");
    const rules::HintMemory hints{9, {{1, 1}}};
    const rules::Board board = rules::boardOf(&stage, &hints);
    EXPECT_EQ(board.tiles[4].block, rules::kNoBlock);
    EXPECT_EQ(board.tiles[4].line, rules::kNoLine);
    EXPECT_EQ(board.tiles[1].line, rules::kCurve);
    // The memory is kept by a build of the same stage (a restart) and dropped by another stage's.
    EXPECT_TRUE(rules::keepsHints(&hints, 9));
    EXPECT_FALSE(rules::keepsHints(&hints, 10));
    EXPECT_TRUE(rules::keepsHints(nullptr, 10));
}

TEST(SlideBoardTest, TheGridIsTurnedRowsAcrossColumnsUpwards) {
    // A 4 x 6 stage: six rows across the screen, four columns upwards; (1, 0) sits directly above (0, 0).
    const lumareef::BoardSize size{4, 6};
    const lumareef::PlaneSize board{688.f, 688.f};
    const rules::Placement placement = rules::placementOf(size, {100.f, 100.f}, board);
    EXPECT_FLOAT_EQ(placement.scale, 688.f / 600.f);
    EXPECT_FLOAT_EQ(placement.cellSize.width, 688.f / 6.f);
    const PlanePoint origin = rules::cellCentre({0, 0}, size, placement, board);
    const PlanePoint above = rules::cellCentre({1, 0}, size, placement, board);
    const PlanePoint right = rules::cellCentre({0, 1}, size, placement, board);
    EXPECT_FLOAT_EQ(above.x, origin.x);
    EXPECT_FLOAT_EQ(above.y - origin.y, placement.cellSize.height);
    EXPECT_FLOAT_EQ(right.y, origin.y);
    EXPECT_FLOAT_EQ(right.x - origin.x, placement.cellSize.width);
    // The grid is centred on the board.
    const PlanePoint last = rules::cellCentre({3, 5}, size, placement, board);
    EXPECT_FLOAT_EQ(origin.x + last.x, 688.f);
    EXPECT_FLOAT_EQ(origin.y + last.y, 688.f);
    // Without a base picture nothing is placed.
    EXPECT_EQ(rules::placementOf(size, {0.f, 0.f}, board).scale, 0.f);
}

TEST(SlideWalkTest, ASolvedRowLightsInStepsOfThirteenHundredths) {
    const rules::Board board = boardOf(4, 1, kSolvedRow);
    const rules::Walk walk = rules::walkOf(board);
    ASSERT_TRUE(walk.reachesEnd);
    EXPECT_EQ(walk.reached, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(walk.fills.size(), 2u);
    EXPECT_FLOAT_EQ(walk.fills[0].delay, 0.2f);
    EXPECT_FLOAT_EQ(walk.fills[1].delay, 0.33f);
    EXPECT_FLOAT_EQ(walk.endDelay, 0.46f);
    EXPECT_EQ(walk.endTile, 3);
    // Straight pieces fill as bars turned up the screen, from their lower end.
    EXPECT_FALSE(walk.fills[0].radial);
    EXPECT_FLOAT_EQ(walk.fills[0].rotation, 90.f);
    EXPECT_EQ(walk.fills[0].midpoint, (PlanePoint{1.f, 0.f}));
    EXPECT_FLOAT_EQ(walk.fills[0].targetPercent, 100.f);
}

TEST(SlideWalkTest, EachCurveOrientationFillsItsQuarterOneWayOrTheOther) {
    // On a 2 x 2 board (cells 0 (0,0), 1 (1,0), 2 (0,1), 3 (1,1)): a start, one curve, the end.
    struct Case {
        int startCell, startDirect, curveCell, curve, endCell, endDirect;
        bool reverse;
    };
    const Case cases[] = {
        {0, rules::kRight, 2, 4, 3, rules::kDown, true},   // in right, out up: (4, 1)
        {1, rules::kRight, 3, 3, 2, rules::kUp, false},    // in right, out down: (2, 1)
        {1, rules::kDown, 0, 1, 2, rules::kLeft, true},    // in down, out right: (1, 2)
        {0, rules::kUp, 1, 2, 3, rules::kLeft, false},     // in up, out right: (1, 4)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        auto tile = [](int line, int direct, int block, int cell) {
            const std::string d = std::to_string(direct), i = std::to_string(cell);
            return std::to_string(line) + "#" + d + "#" + std::to_string(line) + "#" + d + "#" + std::to_string(block) +
                   "#" + std::to_string(block) + "#" + i + "#" + i + "#1#1";
        };
        const std::string data = tile(1, c.startDirect, 2, c.startCell) + "^" + tile(3, c.curve, 1, c.curveCell) + "^" +
                                 tile(4, c.endDirect, 2, c.endCell);
        const rules::Walk walk = rules::walkOf(boardOf(2, 2, data));
        ASSERT_TRUE(walk.reachesEnd);
        ASSERT_EQ(walk.fills.size(), 1u);
        EXPECT_TRUE(walk.fills[0].radial);
        EXPECT_EQ(walk.fills[0].reverse, c.reverse);
        EXPECT_FLOAT_EQ(walk.fills[0].startPercent, c.reverse ? 25.f : 50.f);
        EXPECT_FLOAT_EQ(walk.fills[0].targetPercent, c.reverse ? 50.f : 75.f);
        EXPECT_EQ(walk.fills[0].midpoint, (PlanePoint{0.9999f, 0.9999f}));
        EXPECT_FLOAT_EQ(walk.endDelay, 0.33f);
    }
    // The curve table as a whole: every orientation's two ways through, and nothing else.
    struct Turn {
        int orientation, in, out;
    };
    const Turn turns[] = {{1, 2, 1}, {1, 3, 4}, {2, 4, 1}, {2, 3, 2}, {3, 4, 3}, {3, 1, 2}, {4, 2, 3}, {4, 1, 4}};
    for (const Turn& t : turns) EXPECT_EQ(rules::curveOutgoing(t.orientation, t.in), t.out) << t.orientation << " " << t.in;
    for (int orientation = 0; orientation <= 5; ++orientation)
        for (int in = 0; in <= 5; ++in) {
            const bool listed = std::any_of(std::begin(turns), std::end(turns),
                                            [&](const Turn& t) { return t.orientation == orientation && t.in == in; });
            if (!listed) {
                EXPECT_EQ(rules::curveOutgoing(orientation, in), 0) << orientation << " " << in;
            }
        }
}

TEST(SlideWalkTest, TheWalkStopsWhereTheLineDoesNot) {
    struct Case {
        const char* name;
        int width, height;
        const char* data;
        size_t reached;
    };
    const Case cases[] = {
        // The end opens to the right, away from the line that arrives from its left: it stays dark.
        {"end from the wrong side", 3, 1, "1#4#1#4#2#2#0#0#1#1^2#4#2#4#1#1#1#1#1#1^4#4#4#4#2#2#2#2#1#1", 2},
        // A straight across the line's way.
        {"straight across", 3, 1, "1#4#1#4#2#2#0#0#1#1^2#4#2#1#1#1#1#1#1#1^4#2#4#2#2#2#2#2#1#1", 1},
        // A line that turns back onto the start ends there.
        {"back onto the start", 2, 2, "1#4#1#4#2#2#0#0#1#1^3#2#3#2#1#1#1#1#1#1^3#3#3#3#1#1#3#3#1#1^3#4#3#4#1#1#2#2#1#1", 4},
        // An empty cell, and the grid's edge.
        {"empty cell", 3, 1, "1#4#1#4#2#2#0#0#1#1^4#2#4#2#2#2#2#2#1#1", 1},
        {"off the grid", 1, 1, "1#4#1#4#2#2#0#0#1#1", 1},
        // A start opening nowhere.
        {"start without a way", 2, 1, "1#0#1#0#2#2#0#0#1#1^4#2#4#2#2#2#1#1#1#1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rules::Walk walk = rules::walkOf(boardOf(c.width, c.height, c.data));
        EXPECT_FALSE(walk.reachesEnd);
        EXPECT_EQ(walk.reached.size(), c.reached);
    }
    // Without a start cell nothing is walked.
    EXPECT_TRUE(rules::walkOf(boardOf(2, 1, "2#4#2#4#1#1#0#0#1#1^4#2#4#2#2#2#1#1#1#1")).reached.empty());
}

TEST(SlideWalkTest, AStrayStartPieceCannotSendTheLineRoundForEver) {
    // A start piece off the start cell (a content fault) opens onto a ring of curves leading back into it.
    // The start (0, 1) opens up into the stray piece (1, 1), which sends the line up again round the curves
    // (2, 1), (2, 0) and (1, 0) back into itself.
    const rules::Board board = boardOf(3, 2, "1#4#1#4#2#2#3#3#1#1^0#0#1#4#0#2#4#4#0#0^0#0#3#3#0#1#5#5#0#0^"
                                             "0#0#3#2#0#1#2#2#0#0^0#0#3#1#0#1#1#1#0#0");
    const rules::Walk walk = rules::walkOf(board);
    EXPECT_FALSE(walk.reachesEnd);
    EXPECT_EQ(walk.reached, (std::vector<int>{3, 4, 5, 2, 1}));
}

TEST(SlideWalkTest, TheCutStopsTheLineAtThePickedBlockAndLitBlocksNeedASolutionCell) {
    // A 5-cell row: start, straight (solution block 1), straight (solution block 0), straight, end.
    const rules::Board board = boardOf(5, 1, "1#4#1#4#2#2#0#0#1#1^2#4#2#4#1#1#1#1#1#1^2#4#2#4#0#1#2#2#1#1^"
                                             "2#4#2#4#1#1#3#3#1#1^4#2#4#2#2#2#4#4#1#1");
    const rules::Walk whole = rules::walkOf(board);
    ASSERT_TRUE(whole.reachesEnd);
    EXPECT_EQ(whole.litBlocks, (std::vector<int>{1, 3}));
    const rules::Walk cut = rules::walkOf(board, Cell{2, 0});
    EXPECT_FALSE(cut.reachesEnd);
    EXPECT_EQ(cut.reached, (std::vector<int>{0, 1}));
}

// A 3 x 3 board: a movable block in the middle (1, 1), a locked block at (2, 1), empty elsewhere.
rules::Board dragBoard() {
    return boardOf(3, 3, "0#0#2#1#0#1#4#4#0#0^0#0#0#0#0#2#5#5#0#0");
}

TEST(SlideDragTest, TheThresholdTheLockAndTheStep) {
    const float c = rules::dragThreshold(100.f, 1.f);
    EXPECT_FLOAT_EQ(c, 16.5f);
    EXPECT_FLOAT_EQ(rules::dragThreshold(std::nullopt, 1.f), 25.f);
    struct Case {
        const char* name;
        int lock;
        PlanePoint now;  // from (100, 100)
        bool snapBack;
        bool move;
        int neighbour;
        PlanePoint offset;
        int lockAfter;
    };
    const Case cases[] = {
        // Right on screen is a row further: (1, 2), empty.
        {"right, short", 0, {110.f, 100.f}, false, false, 7, {20.f, 0.f}, 0},
        {"right, past", 0, {120.f, 100.f}, false, true, 7, {40.f, 0.f}, 0},
        {"right with drift locks", 0, {130.f, 109.f}, false, true, 7, {60.f, 0.f}, 1},
        // Left is (1, 0), empty; up is (2, 1): the locked block; down is (0, 1), empty.
        {"left", 0, {80.f, 100.f}, false, true, 1, {-40.f, 0.f}, 0},
        {"up onto a block", 0, {100.f, 130.f}, true, false, -1, {}, 2},
        {"down", 0, {100.f, 80.f}, false, true, 3, {0.f, -40.f}, 4},
        {"back at the start", 0, {100.f, 100.f}, true, false, -1, {}, 0},
        // A lock keeps the axis: a reversed drag snaps back.
        {"locked right, reversed", 1, {80.f, 100.f}, true, false, -1, {}, 1},
        {"locked right", 1, {105.f, 140.f}, false, false, 7, {10.f, 0.f}, 1},
        {"locked down, reversed", 4, {100.f, 120.f}, true, false, -1, {}, 4},
        {"locked down", 4, {100.f, 70.f}, false, true, 3, {0.f, -60.f}, 4},
    };
    const rules::Board board = dragBoard();
    const int picked = board.tileAt({1, 1});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        rules::DragState drag{{100.f, 100.f}, k.lock};
        const rules::DragDecision d = rules::decideDrag(board, picked, drag, k.now, c);
        EXPECT_EQ(d.snapBack, k.snapBack);
        EXPECT_EQ(d.move, k.move);
        EXPECT_EQ(d.neighbour, k.neighbour);
        if (!k.snapBack) {
            EXPECT_EQ(d.offset, k.offset);
        }
        EXPECT_EQ(drag.lock, k.lockAfter);
    }
    // Off the grid: the block at the board's edge snaps back.
    rules::DragState drag{{100.f, 100.f}, 0};
    EXPECT_TRUE(rules::decideDrag(board, board.tileAt({0, 0}), drag, {60.f, 100.f}, c).snapBack);
}

TEST(SlideMoveTest, PicksExchangesAndRemovableBlocks) {
    rules::Board board = boardOf(3, 2, "1#4#1#4#2#2#0#0#1#1^2#4#0#0#1#0#1#1#1#0^4#2#4#2#2#2#2#2#1#1^"
                                       "0#0#0#0#2#2#3#3#0#0^0#0#2#4#0#1#4#4#0#1^0#0#2#1#0#1#5#5#0#0");
    // Start, end and locked cells are never picked; on the tutorial stage only its cell is.
    EXPECT_FALSE(rules::canPick(board, 0, false, {}));
    EXPECT_FALSE(rules::canPick(board, 2, false, {}));
    EXPECT_FALSE(rules::canPick(board, 3, false, {}));
    EXPECT_TRUE(rules::canPick(board, 1, false, {}));  // an empty cell can be picked
    EXPECT_TRUE(rules::canPick(board, 4, true, {1, 1}));
    EXPECT_FALSE(rules::canPick(board, 5, true, {1, 1}));
    EXPECT_FALSE(rules::canPick(board, -1, false, {}));

    // Only the movable block not of the solution may go by a hint.
    EXPECT_EQ(rules::removableTiles(board), (std::vector<int>{5}));

    // A move carries the block's fields and leaves the cell's own.
    rules::exchange(board, 4, 1);
    EXPECT_EQ(board.tiles[1].line, rules::kStraight);
    EXPECT_TRUE(board.tiles[1].solutionBlockFlag);
    EXPECT_TRUE(board.tiles[1].solutionCell);
    EXPECT_EQ(board.tiles[4].block, rules::kNoBlock);
    EXPECT_TRUE(rules::walkOf(board).reachesEnd);

    rules::HintMemory hints;
    rules::removeBlock(board, 5, hints, 12);
    EXPECT_EQ(board.tiles[5].block, rules::kNoBlock);
    EXPECT_FALSE(board.tiles[5].hasBlockPicture());
    EXPECT_EQ(hints.stage, 12);
    EXPECT_EQ(hints.removed, (std::vector<Cell>{{2, 1}}));
    EXPECT_TRUE(rules::removableTiles(board).empty());
}

TEST(SlideMoveTest, UndoTakesMovesBackLastFirstToTheStartingLayout) {
    // Three moves of the drag board's block round the empty cells, then back one by one.
    rules::Board board = dragBoard();
    const rules::Board start = board;
    rules::MoveList moves;
    moves.move(board, board.tileAt({1, 1}), board.tileAt({1, 0}));
    moves.move(board, board.tileAt({1, 0}), board.tileAt({0, 0}));
    moves.move(board, board.tileAt({0, 0}), board.tileAt({0, 1}));
    EXPECT_EQ(board.tiles[size_t(board.tileAt({0, 1}))].line, rules::kStraight);
    ASSERT_EQ(moves.moves().size(), 3u);
    EXPECT_EQ(moves.moves().front(), (rules::Move{{1, 1}, {1, 0}}));

    const auto last = moves.undo(board);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(*last, (std::pair{board.tileAt({0, 1}), board.tileAt({0, 0})}));
    EXPECT_EQ(board.tiles[size_t(board.tileAt({0, 0}))].line, rules::kStraight);
    while (moves.undo(board)) {
    }
    EXPECT_TRUE(moves.empty());
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        EXPECT_EQ(board.tiles[i].line, start.tiles[i].line);
        EXPECT_EQ(board.tiles[i].block, start.tiles[i].block);
    }
    EXPECT_FALSE(moves.undo(board).has_value());
}

TEST(SlideTutorialTest, TheHandGoesFromTheBlockToDragToItsCell) {
    const rules::Board board = boardOf(3, 2, "1#4#1#4#2#2#0#0#1#1^2#4#0#0#1#0#1#1#1#0^4#2#4#2#2#2#2#2#1#1^"
                                             "0#0#0#0#0#2#3#3#0#0^0#0#2#4#0#1#4#4#0#1");
    const rules::TutorialMarks marks = rules::tutorialMarksOf(board);
    EXPECT_EQ(marks.source, 4);
    EXPECT_EQ(marks.target, 1);
    EXPECT_EQ(marks.tutorialCell, (Cell{1, 1}));
    EXPECT_EQ(rules::tutorialMarksOf(boardOf(4, 1, kSolvedRow)).source, -1);
}

TEST(SlideClearTest, BlocksOffTheLitLineFlyRightAndLeftInTurn) {
    // The solved row, and below it four blocks off the line: movable, locked, movable, movable.
    const rules::Board board = boardOf(4, 2, std::string(kSolvedRow) +
                                             "^0#0#2#1#0#1#4#4#0#0^0#0#0#0#2#2#5#5#0#0^0#0#0#0#0#1#6#6#0#0^0#0#3#1#0#1#7#7#0#0");
    const rules::Walk walk = rules::walkOf(board);
    ASSERT_TRUE(walk.reachesEnd);
    std::vector<int> lit;
    for (const rules::Fill& fill : walk.fills) lit.push_back(fill.tile);
    const std::vector<rules::FlyingBlock> flying = rules::flyingBlocksOf(board, lit);
    ASSERT_EQ(flying.size(), 4u);
    for (size_t i = 0; i < flying.size(); ++i) {
        EXPECT_EQ(flying[i].tile, int(4 + i));
        EXPECT_EQ(flying[i].side, i % 2 == 0 ? 1 : -1);
    }
    EXPECT_TRUE(rules::flyingBlocksOf(boardOf(4, 1, kSolvedRow), lit).empty());
}

}  // namespace
