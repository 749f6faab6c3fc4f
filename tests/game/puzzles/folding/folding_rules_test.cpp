// Folding rules: the record as a grid, the swipe, the fold, the complete test, the hint and the clear order.
#include "puzzles/folding/folding_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/fold_bridge_stage_records.h"

namespace {

using lumareef::BoardSize;
using lumareef::Cell;
using namespace lumareef::folding;

// The caller moves the returned pointer into the record's m_vecObject, which then owns the block.
// Colour 1 reads as A in the board texts, 2 as B, 6 as F. Folds can be left out when a test never
// reads them.
std::unique_ptr<tagFOLDINGOBJECTDATA> block(int colour, std::vector<eng::Vec2> start, std::vector<eng::Vec2> solution,
                                            std::vector<eFOLDING_DIRECT> folds = {}) {
    auto b = std::make_unique<tagFOLDINGOBJECTDATA>();
    b->m_nColor = colour;
    b->m_vecStartPos = std::move(start);
    b->m_vecSolutionPos = std::move(solution);
    b->m_vecDirect = std::move(folds);
    return b;
}

// The hint fixture: a row of four, A starts at 0 and solves 0-1, B starts at 2 and solves 2-3.
Stage hintStage() {
    // At the start this record reads "A.B.", so one fold to the right puts either colour on its
    // solution.
    tagFOLDINGMAPDATA record;
    record.m_vecMapPos = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    record.m_vecObject.push_back(block(1, {{0, 0}}, {{0, 0}, {1, 0}}, {eFOLDING_DIRECT_RIGHT}));
    record.m_vecObject.push_back(block(2, {{2, 0}}, {{2, 0}, {3, 0}}, {eFOLDING_DIRECT_RIGHT}));
    // Dereferenced without a check because four cells in one row are a grid stageOf accepts.
    return *stageOf(record);
}

// The smallest column and row, (3, 5), become cell (0, 0), and the size is 5 - 3 + 1 by 6 - 5 + 1,
// so 3 x 2. The text lists the highest row first: (3, 6) is the leading F, while (4, 6) and (5, 5)
// are missing from the record and read as #.
TEST(FoldingRulesTest, TheRecordBecomesAGridFromItsSmallestCell) {
    tagFOLDINGMAPDATA record;
    record.m_vecMapPos = {{3, 5}, {4, 5}, {3, 6}, {5, 6}};
    record.m_vecObject.push_back(
        block(6, {{3, 6}, {9, 9}}, {{3, 6}, {3, 5}}, {eFOLDING_DIRECT_RIGHT, eFOLDING_DIRECT(9), eFOLDING_DIRECT_UP}));
    record.m_vecObject.push_back(block(7, {{3, 6}, {4, 5}}, {}));  // (3, 6) is taken by the first block
    const std::optional<Stage> stage = stageOf(record);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->origin, (Cell{3, 5}));
    EXPECT_EQ(stage->board.size, (BoardSize{3, 2}));
    EXPECT_EQ(textOf(stage->board), "F#./.G#");
    EXPECT_EQ(stage->blocks[0].start, (std::vector<Cell>{{0, 1}, {6, 4}}));  // off the board: never drawn
    EXPECT_EQ(stage->blocks[0].solution, (std::vector<Cell>{{0, 1}, {0, 0}}));
    // The value 9 names no fold direction and is dropped, while the valid folds around it keep
    // their order.
    EXPECT_EQ(stage->blocks[0].folds, (std::vector<Fold>{Fold::Right, Fold::Up}));
}

TEST(FoldingRulesTest, ARecordThatCannotBeLaidOutGivesNoStage) {
    struct Case {
        const char* name;
        std::vector<eng::Vec2> cells;
        const char* why;
    };
    // 2147483520 is the largest float below 2^31, so it still converts to a 32-bit int, and
    // counting row 0 makes 2147483521 rows. The reason has to name the real size, which an
    // overflowing count would spoil.
    const Case cases[] = {
        {"no board cells", {}, "no board cells"},
        {"cells far apart", {{0, 0}, {0, 2147483520.f}}, "a grid of 1 x 2147483521 cells"},
        {"69 columns", {{0, 0}, {68, 0}}, "a grid of 69 x 1 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagFOLDINGMAPDATA record;
        record.m_vecMapPos = c.cells;
        std::string why;
        EXPECT_FALSE(stageOf(record, &why));
        EXPECT_EQ(why, c.why);
    }
    // Indexes 0 to 67 make 68 columns and 68 rows, still accepted, while the 69 columns above are
    // refused. Two corner cells are enough, since the size comes from the extremes and not from
    // the number of cells.
    tagFOLDINGMAPDATA widest;
    widest.m_vecMapPos = {{0, 0}, {67, 67}};
    EXPECT_TRUE(stageOf(widest));
}

// The expected sizes equal 680 divided by the longer side, capped at 140: 680 / 10 = 68 and 680 /
// 8 = 85, while 680 / 3 is above the cap and gives 140.
TEST(FoldingRulesTest, CellsFitTheBoardAndStayAtMost140) {
    EXPECT_EQ(cellSizeOf({3, 3}), 140.f);
    EXPECT_EQ(cellSizeOf({10, 6}), 68.f);
    EXPECT_EQ(cellSizeOf({2, 2}), 140.f);
    EXPECT_EQ(cellSizeOf({4, 8}), 85.f);
}

TEST(FoldingRulesTest, ASwipeFoldsPastFiftyWholeUnitsHorizontalFirst) {
    struct Case {
        float dx, dy;
        std::optional<Fold> fold;
    };
    // 50.9 counts as 50 whole units and is not past the limit, 51 is. For (60, -80) the vertical
    // move is longer, yet the fold is Right because the horizontal test wins as soon as it passes.
    // Positive dy means Up.
    const Case cases[] = {
        {50, 0, std::nullopt}, {50.9f, 0, std::nullopt}, {51, 0, Fold::Right}, {-51, 0, Fold::Left},
        {0, -51, Fold::Down},  {0, 51, Fold::Up},        {60, -80, Fold::Right}, {-50, 50, std::nullopt},
        {0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(swipeOf(c.dx, c.dy), c.fold);
    }
}

TEST(FoldingRulesTest, AFoldMirrorsTheShapeOverItsEdgeOntoEmptyCellsOnly) {
    struct Case {
        const char* board;
        int colour;
        Fold fold;
        bool allowed;
        const char* after;
    };
    // Refusals come from three causes: the mirrored cell holds another colour (.BAA), is no board
    // cell (#.AA), or lies outside the grid (..AA folded right). In .BAA and #.AA one of the two
    // target cells may be free, yet nothing is coloured: a fold takes all its cells or none.
    const Case cases[] = {
        {"..AA/....", 1, Fold::Left, true, "AAAA/...."},  // x' = 2 x 2 - 1 - x
        {"AAAA/....", 1, Fold::Down, true, "AAAA/AAAA"},
        {".BAA/....", 1, Fold::Left, false, ".BAA/...."},
        {"#.AA/....", 1, Fold::Left, false, "#.AA/...."},
        {"..AA/....", 1, Fold::Right, false, "..AA/...."},
        {"AA../....", 1, Fold::Left, false, "AA../...."},
        {"A.../....", 1, Fold::Up, false, "A.../...."},
        {"..../...A", 1, Fold::Down, false, "..../...A"},
        {"..../.AB.", 1, Fold::Up, true, ".A../.AB."},
        {"..../.AB.", 2, Fold::Right, true, "..../.ABB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.board << " colour " << c.colour << " fold " << int(c.fold));
        // foldColour writes into the board it is given, so each case parses its own.
        Board board = boardFromText(c.board);
        const FoldResult result = foldColour(board, c.fold, c.colour);
        EXPECT_EQ(result.allowed, c.allowed);
        EXPECT_EQ(textOf(board), c.after);
        EXPECT_EQ(result.claimed.empty(), !c.allowed);
    }
}

// The shape doubles with each fold: 1, 2, 4, 8, 16 cells. The second fold left mirrors over the
// new left edge at column 2, so x' = 2 x 2 - 1 - x sends 2 to 1 and 3 to 0. The claimed cells come
// in that order, following the shape and not sorted by their own column.
TEST(FoldingRulesTest, AFoldedBlockFoldsAgainFromItsWholeShape) {
    Board board = boardFromText("...A/..../..../....");
    const FoldResult first = foldColour(board, Fold::Left, 1);
    EXPECT_EQ(first.claimed, (std::vector<Cell>{{2, 3}}));
    const FoldResult second = foldColour(board, Fold::Left, 1);
    EXPECT_EQ(second.claimed, (std::vector<Cell>{{1, 3}, {0, 3}}));
    // Folding down, row 3 goes to row 2, then rows 2 and 3 go to rows 1 and 0.
    EXPECT_TRUE(foldColour(board, Fold::Down, 1).allowed);
    EXPECT_TRUE(foldColour(board, Fold::Down, 1).allowed);
    EXPECT_EQ(textOf(board), "AAAA/AAAA/AAAA/AAAA");
    EXPECT_TRUE(complete(board));
    // An empty shape folds to nothing.
    EXPECT_TRUE(foldCells(board, Fold::Up, {}, 5).allowed);
}

// Cells marked # are ignored, but a board with nothing to colour must not count as full, or an
// empty grid would pass as solved.
TEST(FoldingRulesTest, CompleteNeedsEveryBoardCellColouredAndAtLeastOne) {
    EXPECT_TRUE(complete(boardFromText("A#/BA")));
    EXPECT_FALSE(complete(boardFromText("A./BA")));
    EXPECT_FALSE(complete(boardFromText("##/##")));
    EXPECT_FALSE(complete(Board{}));
}

// The first argument is the tutorial step. Only steps 1 and 2 accept a fold, one direction each;
// the numbers on either side, 0 and 3, refuse even the direction of their neighbour.
TEST(FoldingRulesTest, TheTutorialTakesRightThenDown) {
    EXPECT_TRUE(tutorialAccepts(1, Fold::Right));
    EXPECT_TRUE(tutorialAccepts(2, Fold::Down));
    for (Fold f : {Fold::Left, Fold::Down, Fold::Up}) EXPECT_FALSE(tutorialAccepts(1, f));
    for (Fold f : {Fold::Left, Fold::Right, Fold::Up}) EXPECT_FALSE(tutorialAccepts(2, f));
    EXPECT_FALSE(tutorialAccepts(0, Fold::Right));
    EXPECT_FALSE(tutorialAccepts(3, Fold::Down));
}

TEST(FoldingRulesTest, TheHintPutsAColourOnItsSolutionAndTheDisplacedOneFallsBack) {
    Stage stage = hintStage();
    Board board = stage.board;
    ASSERT_TRUE(foldColour(board, Fold::Left, 2).allowed);
    ASSERT_EQ(textOf(board), "ABB.");
    // Candidates are block indexes from 0, whereas colours here start at 1, so index 0 is colour
    // 1. Both blocks qualify because neither covers exactly its solution: A lacks cell 1, and B
    // stands on 1 and 2 instead of 2 and 3.
    EXPECT_EQ(hintCandidates(stage, board), (std::vector<int>{0, 1}));

    const HintResult hint = applyHint(stage, board, 0);
    EXPECT_EQ(hint.colour, 1);
    EXPECT_EQ(hint.lifted, (std::vector<Cell>{{0, 0}}));
    EXPECT_EQ(hint.starred, (std::vector<Cell>{{0, 0}, {1, 0}}));
    EXPECT_EQ(hint.displaced, (std::vector<int>{2}));
    EXPECT_EQ(hint.fellBack, (std::vector<Cell>{}));  // (1, 0) went to A; B keeps its start cell
    EXPECT_EQ(textOf(board), "AAB.");
    // A now stands on its solution and drops out, which leaves index 1.
    EXPECT_EQ(hintCandidates(stage, board), (std::vector<int>{1}));
    // This works only because B shrank back to cell 2: its right edge is 2 again, so 2 mirrors to
    // 3 and the board reads "AABB".
    EXPECT_TRUE(foldColour(board, Fold::Right, 2).allowed);
    EXPECT_TRUE(complete(board));
    EXPECT_TRUE(hintCandidates(stage, board).empty());
}

// B folds left to (1, 0), then up to (1, 1) and (2, 1). The hint for A needs only (1, 0), yet B
// loses its whole upper row as well. The taken cell (1, 0) is not listed in fellBack, since it
// passes to A instead of becoming empty.
TEST(FoldingRulesTest, ADisplacedColourLeavesEveryCellButItsStart) {
    tagFOLDINGMAPDATA record;
    record.m_vecMapPos = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};
    record.m_vecObject.push_back(block(1, {{0, 0}}, {{0, 0}, {1, 0}}));
    record.m_vecObject.push_back(block(2, {{2, 0}}, {{2, 0}, {3, 0}, {2, 1}, {3, 1}}));
    Stage stage = *stageOf(record);
    Board board = stage.board;
    ASSERT_TRUE(foldColour(board, Fold::Left, 2).allowed);
    ASSERT_TRUE(foldColour(board, Fold::Up, 2).allowed);
    ASSERT_EQ(textOf(board), ".BB./ABB.");
    const HintResult hint = applyHint(stage, board, 0);
    EXPECT_EQ(hint.displaced, (std::vector<int>{2}));
    EXPECT_EQ(hint.fellBack, (std::vector<Cell>{{1, 1}, {2, 1}}));
    EXPECT_EQ(textOf(board), "..../AAB.");
}

TEST(FoldingRulesTest, NoCandidateWhenEveryBlockStandsOnItsSolution) {
    Stage stage = hintStage();
    Board board = boardFromText("AABB");
    EXPECT_TRUE(hintCandidates(stage, board).empty());
    // A solution cell off the board is skipped.
    stage.blocks[0].solution.push_back({7, 7});
    // If the cell (7, 7) counted, A could never match its solution and would stay a candidate for
    // good.
    EXPECT_TRUE(hintCandidates(stage, board).empty());
    // placeHinted takes a colour, not a block index, and returns just the solution cells that lie
    // on the board. Colour 9 belongs to no block and gives an empty list.
    EXPECT_EQ(placeHinted(stage, board, 1), (std::vector<Cell>{{0, 0}, {1, 0}}));
    EXPECT_TRUE(placeHinted(stage, board, 9).empty());
}

// Waves 0 and 1 run along the columns, 2 and 3 along the rows, and the odd ones run backwards. The
// backward flash counts from 1 but the backward wave from 0: for wave 1 and column 1 of 4, the
// flash is 4 - 1 = 3 and the wave 4 - 1 - 1 = 2. Forwards, both equal the column or row itself.
TEST(FoldingRulesTest, TheClearRunsAlongTheWaveDirection) {
    const BoardSize size{4, 3};
    struct Case {
        int wave;
        Cell cell;
        int flash;
        WaveOrder order;
    };
    const Case cases[] = {
        {0, {1, 2}, 1, {1, 4}}, {1, {1, 2}, 3, {2, 4}}, {2, {1, 2}, 2, {2, 3}}, {3, {1, 2}, 1, {0, 3}},
        {1, {3, 0}, 1, {0, 4}}, {3, {0, 0}, 3, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        EXPECT_EQ(flashOrder(c.wave, c.cell, size), c.flash);
        EXPECT_EQ(waveOrder(c.wave, c.cell, size).k, c.order.k);
        EXPECT_EQ(waveOrder(c.wave, c.cell, size).n, c.order.n);
    }
}

// The other tests compare boards as text, so they rely on letters, empty cells and # surviving
// both ways.
TEST(FoldingRulesTest, BoardTextRoundTrips) {
    for (const char* text : {"..AA/....", "#.AA/.B.#", "ABCDEFGHIJKL"}) EXPECT_EQ(textOf(boardFromText(text)), text);
}

}  // namespace
