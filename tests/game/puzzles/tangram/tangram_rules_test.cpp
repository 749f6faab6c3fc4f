// Tangram rules: lattices, snapping, picking, drops, the win test, patterns and the hint order.
#include "puzzles/tangram/tangram_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "data/records/placement_stage_records.h"

namespace {

using lumareef::BoardSize;
using lumareef::Cell;
using lumareef::PlanePoint;
namespace tg = lumareef::tangram;
using Poly = std::vector<Cell>;

// The screen's board content (570s) and tray width (720s).
tg::Lattices latticesAt(BoardSize size, float s) { return tg::latticesOf(size, 570.f * s, 720.f * s, s); }

// The last field, the home points, stays empty, so the tests that build pieces here work only from
// the id, the spare flag and the answer.
tg::Piece piece(int id, Poly answer, bool spare = false) { return {id, spare, std::move(answer), {}}; }

// Answers are in whole board cells, while home points are in the finer tray lattice. In this
// record the same corner is 4 in one list and 32 in the other, so swapping the two lists would
// show at once.
TEST(TangramRulesTest, TheStageRecordKeepsIdsSpareFlagsAndBothPointLists) {
    tagTANGRAMSTAGEDATA stage;
    stage.m_nStage = 4;
    stage.m_MapSize = {4.f, 3.f};
    auto p = std::make_unique<tagTANGRAMOBJECTINFO>();
    p->m_nPiece = 7;
    p->m_bFlag = true;
    p->m_vecPoint = {{0.f, 0.f}, {4.f, 0.f}, {0.f, 3.f}};
    p->m_vecFinePoint = {{0.f, 0.f}, {32.f, 0.f}, {0.f, 24.f}};
    stage.m_vecObject.push_back(std::move(p));
    // A null entry in the record must be dropped rather than dereferenced or turned into an empty
    // piece, which is why two pushes leave a single piece below.
    stage.m_vecObject.push_back(nullptr);

    const tg::Stage plain = tg::stageOf(stage);
    EXPECT_EQ(plain.number, 4);
    EXPECT_EQ(plain.size, (BoardSize{4, 3}));
    ASSERT_EQ(plain.pieces.size(), 1u);
    EXPECT_EQ(plain.pieces[0].id, 7);
    EXPECT_TRUE(plain.pieces[0].spare);
    EXPECT_EQ(plain.pieces[0].answer, (Poly{{0, 0}, {4, 0}, {0, 3}}));
    EXPECT_EQ(plain.pieces[0].home, (Poly{{0, 0}, {32, 0}, {0, 24}}));
}

TEST(TangramRulesTest, LatticesFollowTheMapSizeAndTheScreenScale) {
    struct Case {
        BoardSize size;
        float s;
        float side, cellW, cellH;
        int trayColumns, trayRows;
        float trayStep, x0, y0;
    };
    // The cell width is the board content over the columns, cut to a whole number: 570 / 4 = 142.5
    // becomes 142, so the side is 4 x 142 = 568. The height is not cut: 568 / 3 = 189.33. The tray
    // step matches the smaller of 700s / columns and 260s / rows: for 4 x 4 that is 700 / 33 =
    // 21.21, but for 2 x 2 it is 260 / 7 = 37.14. The slack is split evenly, and the margin of 10
    // does not shrink with s.
    const Case cases[] = {
        {{4, 4}, 1.f, 568.f, 142.f, 142.f, 33, 11, 21.212121f, 10.f, 23.333333f},
        {{4, 3}, 1.f, 568.f, 142.f, 189.333333f, 33, 9, 21.212121f, 10.f, 44.545455f},
        {{4, 3}, 0.5f, 284.f, 71.f, 94.666667f, 33, 9, 10.606061f, 10.f, 27.272727f},
        {{2, 2}, 1.f, 570.f, 285.f, 285.f, 17, 7, 37.142857f, 44.285714f, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.columns) + "x" + std::to_string(c.size.rows) + " s=" + std::to_string(c.s));
        const tg::Lattices l = latticesAt(c.size, c.s);
        EXPECT_FLOAT_EQ(l.side, c.side);
        EXPECT_FLOAT_EQ(l.board.cell.width, c.cellW);
        EXPECT_FLOAT_EQ(l.board.cell.height, c.cellH);
        // Lattice points are cell corners, so each direction has one more than it has cells: 4 x 3
        // cells give 5 x 4 = 20 points.
        EXPECT_EQ(l.board.points.size(), std::size_t((c.size.columns + 1) * (c.size.rows + 1)));
        // The last point must land on the side exactly in both directions, even where the row
        // height is a fraction.
        EXPECT_EQ(l.board.realOf({c.size.columns, c.size.rows}), (PlanePoint{c.side, c.side}));
        EXPECT_EQ(l.tray.columns, c.trayColumns);
        EXPECT_EQ(l.tray.rows, c.trayRows);
        EXPECT_NEAR(l.tray.cell.width, c.trayStep, 1e-4);
        EXPECT_NEAR(l.tray.realOf({0, 0}).x, c.x0, 1e-4);
        EXPECT_NEAR(l.tray.realOf({0, 0}).y, c.y0, 1e-4);
        EXPECT_NEAR(l.tray.realOf({2, 1}).x, c.x0 + 2 * c.trayStep, 1e-3);
        EXPECT_NEAR(l.tray.realOf({2, 1}).y, c.y0 + c.trayStep, 1e-3);
    }
}

// The fallback on the board equals the real position of its cell (0, 0), so a caller cannot tell a
// failed lookup from a valid one by the result and has to check the range itself. On the 4 x 4
// tray it differs from the first point, which lies at (10, 23.33).
TEST(TangramRulesTest, AMapPositionOutsideItsLatticeConvertsToTheOrigin) {
    const tg::Lattices l = latticesAt({4, 4}, 1.f);
    for (Cell outside : {Cell{-1, 0}, Cell{5, 0}, Cell{0, 5}, Cell{0, -1}, Cell{5, 4}}) {
        SCOPED_TRACE(std::to_string(outside.column) + "," + std::to_string(outside.row));
        EXPECT_EQ(l.realOf(outside, true), (PlanePoint{0.f, 0.f}));
    }
    // The tray has 33 columns and 11 rows here, so the last valid indices are 32 and 10 and these
    // two cells are the first ones past the end.
    EXPECT_EQ(l.realOf({33, 0}, false), (PlanePoint{0.f, 0.f}));
    EXPECT_EQ(l.realOf({0, 11}, false), (PlanePoint{0.f, 0.f}));
    // Column 4 is the far edge of a board four cells wide and still a lattice point, so it must
    // not be taken for an outside position.
    EXPECT_EQ(l.realOf({4, 0}, true), (PlanePoint{568.f, 0.f}));
    // Bad map sizes give no lattice at all, so every lookup falls back.
    for (BoardSize bad : {BoardSize{0, 4}, BoardSize{4, -1}, BoardSize{1000, 1000}}) {
        const tg::Lattices none = latticesAt(bad, 1.f);
        EXPECT_TRUE(none.board.points.empty());
        EXPECT_EQ(none.realOf({0, 0}, true), (PlanePoint{0.f, 0.f}));
        EXPECT_FALSE(tg::snap(none.board, {0.f, 0.f}));
    }
}

TEST(TangramRulesTest, APointSnapsToTheFirstHitBoxThatHoldsIt) {
    const tg::Lattices l = latticesAt({4, 3}, 1.f);  // cells of 142 x 189.33
    struct Case {
        PlanePoint point;
        std::optional<Cell> cell;
    };
    // A hit box reaches half a cell to each side of its point, 71 across and 94.67 up and down. At
    // x = 71 the boxes of columns 0 and 1 touch and the earlier one takes the point; at 72 only
    // column 1 is left. The outer boxes stretch past the board, so x = 639 (568 + 71) still snaps
    // and 640 does not. Between rows 0 and 1 the change falls at 94.67, hence the pair 94.6 and
    // 94.7.
    const Case cases[] = {
        {{0.f, 0.f}, Cell{0, 0}},        {{-71.f, -94.f}, Cell{0, 0}},     {{71.f, 0.f}, Cell{0, 0}},
        {{72.f, 0.f}, Cell{1, 0}},       {{-72.f, 0.f}, std::nullopt},     {{300.f, 200.f}, Cell{2, 1}},
        {{639.f, 662.f}, Cell{4, 3}},    {{640.f, 568.f}, std::nullopt},   {{0.f, 663.f}, std::nullopt},
        {{284.f, 94.6f}, Cell{2, 0}},    {{284.f, 94.7f}, Cell{2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(tg::snap(l.board, c.point), c.cell);
    }
    // One point without a hit box fails the whole list, so a piece is never snapped in part.
    EXPECT_FALSE(tg::snapAll(l.board, {{0.f, 0.f}, {-100.f, 0.f}}));
    EXPECT_EQ(tg::snapAll(l.board, {{1.f, 1.f}, {140.f, 190.f}}), (Poly{{0, 0}, {1, 1}}));
}

// The drop fixtures: one placed piece, candidates dropped beside, on or into it.
TEST(TangramRulesTest, DropsShareEdgesButNeverInteriors) {
    struct Case {
        const char* name;
        BoardSize size;
        Poly placed;
        Poly candidate;
        bool fits;
    };
    // The stacked half-cell triangles are the hard cases: they hold no inner lattice point, no
    // vertex of one lies strictly inside the other, and their edges coincide instead of crossing.
    // Checks on those three signs alone would accept the drop, so the overlap of the interiors has
    // to count too. The nested and enclosing pairs ask the same question in both directions.
    const Case cases[] = {
        {"sharing an edge", {2, 2}, {{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {2, 2}, {0, 2}}, true},
        {"sharing a vertex only", {4, 4}, {{0, 0}, {2, 0}, {2, 2}}, {{2, 2}, {4, 2}, {4, 4}}, true},
        {"apart", {4, 4}, {{0, 0}, {1, 0}, {1, 1}}, {{3, 3}, {4, 3}, {4, 4}}, true},
        {"square beside square", {2, 1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, true},
        {"a vertex strictly inside", {4, 4}, {{0, 0}, {4, 0}, {4, 4}}, {{3, 1}, {4, 4}, {0, 4}}, false},
        {"edges crossing", {2, 2}, {{0, 0}, {2, 0}, {2, 2}}, {{0, 1}, {2, 1}, {1, 2}}, false},
        {"covering its inner point", {4, 4}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, false},
        {"stacked congruent half-cell triangles", {2, 2}, {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}, false},
        {"stacked, vertices in the other turn", {2, 2}, {{0, 0}, {1, 0}, {1, 1}}, {{1, 1}, {1, 0}, {0, 0}}, false},
        {"nested at a shared corner", {2, 2}, {{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {1, 0}, {1, 1}}, false},
        {"enclosing at a shared corner", {2, 2}, {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {2, 0}, {2, 2}}, false},
        {"a cell square over its half", {1, 1}, {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The candidate goes in as id 2 and the placed piece as id 1, so the two count as
        // different pieces. The placed piece carries its covered points with it, worked out
        // beforehand from its own outline.
        EXPECT_EQ(tg::dropFits(c.size, 2, c.candidate, {{1, c.placed, tg::coveredPoints(c.size, c.placed)}}), c.fits);
    }
    // A piece lifted from the board does not collide with its own old place.
    const Poly triangle{{0, 0}, {1, 0}, {1, 1}};
    // The placed entry has the id of the candidate, so it is skipped. Without that, putting a
    // piece back where it was would fail as a full overlap.
    EXPECT_TRUE(tg::dropFits({2, 2}, 1, triangle, {{1, triangle, {}}}));
}

TEST(TangramRulesTest, SharedAreaOfInteriorsInCells) {
    struct Case {
        const char* name;
        Poly a, b;
        double area;
    };
    // Areas are in board cells, whatever the screen scale. The L covers 3 of the 4 cells of its 2
    // x 2 box, so the big square shares 3.0 with it and the square in the notch shares 0; a method
    // that took the hull of the L would get both wrong. The last outline has an extra vertex at
    // (1, 0) on a straight edge, which must not disturb the 1 x 1 overlap.
    const Case cases[] = {
        {"same triangle", {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}, 0.5},
        {"edge neighbours", {{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {2, 2}, {0, 2}}, 0.0},
        {"an L and a square over its notch", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, 0.0},
        {"an L and a square over its foot", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 3.0},
        {"collinear corner kept", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(tg::sharedArea(c.a, c.b), c.area, 1e-9);
    }
}

TEST(TangramRulesTest, CoveredPointsAreInnerLatticePointsOnly) {
    // Strictly inside means 0 < row < column < 4 for this triangle, which leaves three points.
    // Points on the edges are left out because neighbouring pieces may share them.
    EXPECT_EQ(tg::coveredPoints({4, 4}, {{0, 0}, {4, 0}, {4, 4}}), (Poly{{2, 1}, {3, 1}, {3, 2}}));
    // The only candidate, (1, 1), lies on the slanted edge. A piece can thus cover no point at
    // all, and covered points alone cannot prove that two pieces are apart.
    EXPECT_TRUE(tg::coveredPoints({2, 2}, {{0, 0}, {2, 0}, {2, 2}}).empty());
    EXPECT_EQ(tg::coveredPoints({2, 2}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}), (Poly{{1, 1}}));
}

// Twelve unit squares on 4 x 3: at s = 0.5 the design-unit cover sums just below the board's 80656.
TEST(TangramRulesTest, AnExactCoverWinsAlsoWithFractionalCellHeights) {
    tg::Stage stage{5, {4, 3}, {}};
    std::vector<std::vector<Cell>> current;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const Poly square{{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
            stage.pieces.push_back(piece(int(stage.pieces.size()) + 1, square));
            current.push_back(square);
        }
    // The same full board must win at every scale. At s = 0.5 a square is 71 x 94.67, about
    // 6721.33, and twelve of them should make 284 x 284 = 80656. Rounding in the sum can leave it
    // a little short, so the win test needs some slack.
    for (float s : {1.f, 0.5f, 0.75f, 0.3f}) {
        SCOPED_TRACE(s);
        const tg::Lattices l = latticesAt(stage.size, s);
        const std::vector<tg::Where> where(stage.pieces.size(), tg::Where::Board);
        const tg::Area area = tg::areaComparison(stage, l, where, current);
        EXPECT_TRUE(area.solved);
        EXPECT_NEAR(area.objectArea, area.boardArea, area.boardArea * 1e-5);
    }
    EXPECT_FLOAT_EQ(tg::areaComparison(stage, latticesAt(stage.size, 0.5f), std::vector(12, tg::Where::Board), current).boardArea,
                    80656.f);
}

TEST(TangramRulesTest, TheWinTestCountsBoardAndHintedPiecesAndSkipsSpares) {
    // Two halves of a 2 x 2 board and a spare.
    const Poly lower{{0, 0}, {2, 0}, {2, 2}};
    const Poly upper{{0, 0}, {2, 2}, {0, 2}};
    // Each half covers 2 of the 4 cells, so both are needed for the win. The lists of places and
    // of current points run parallel to the pieces of the stage, entry by entry.
    const tg::Stage stage{3, {2, 2}, {piece(1, lower), piece(2, upper), piece(3, {{0, 0}, {1, 0}, {1, 1}}, true)}};
    const tg::Lattices l = latticesAt(stage.size, 1.f);
    using W = tg::Where;
    struct Case {
        const char* name;
        std::vector<W> where;
        bool solved;
    };
    // The points passed in are the same for every case, so only the place of each piece decides. A
    // piece in the tray or hidden still has its points in the list, yet they must not count.
    const Case cases[] = {
        {"both placed, spare in the tray", {W::Board, W::Board, W::Tray}, true},
        {"one hinted, one placed", {W::Hinted, W::Board, W::Tray}, true},
        {"a non-spare piece in the tray", {W::Board, W::Tray, W::Tray}, false},
        {"a hidden piece adds nothing", {W::Board, W::Hidden, W::Tray}, false},
        {"the spare on the board adds nothing", {W::Board, W::Board, W::Board}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tg::areaComparison(stage, l, c.where, {lower, upper, {}}).solved, c.solved);
    }
    // A hinted piece counts its answer, not where its tray copy was left.
    EXPECT_TRUE(tg::areaComparison(stage, l, {W::Hinted, W::Board, W::Tray}, {{}, upper, {}}).solved);
}

TEST(TangramRulesTest, TheTutorialTakesOnlyTheExactAnswerVertexByVertex) {
    const tg::Piece p = piece(1, {{0, 0}, {2, 0}, {2, 2}});
    EXPECT_TRUE(tg::isExactAnswer({{0, 0}, {2, 0}, {2, 2}}, p));
    // This is the same triangle listed from another starting vertex. It covers the same area but
    // is refused, because vertex n is compared with answer vertex n.
    EXPECT_FALSE(tg::isExactAnswer({{2, 0}, {2, 2}, {0, 0}}, p));
    EXPECT_FALSE(tg::isExactAnswer({{0, 0}, {2, 0}, {2, 1}}, p));
}

TEST(TangramRulesTest, PatternFactorFollowsTheBoundingBoxOfMapPositions) {
    struct Case {
        Poly points;
        float factor;
    };
    // The area counts positions, not distances: from 0 to 8 is 9 columns. The factor changes
    // between 54 and 55 and again between 84 and 85, and the cases sit on both sides of each
    // limit. The box that starts at (3, 1) shows that only the extent matters, not where it lies.
    // An empty list takes the smallest factor.
    const Case cases[] = {
        {{{0, 0}, {8, 5}}, 0.15f},    // a = 9 x 6 = 54
        {{{0, 0}, {10, 4}}, 0.25f},   // 11 x 5 = 55
        {{{0, 0}, {11, 6}}, 0.25f},   // 12 x 7 = 84
        {{{3, 1}, {19, 5}}, 0.4f},    // 17 x 5 = 85
        {{}, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        EXPECT_FLOAT_EQ(tg::patternFactor(c.points), c.factor);
    }
}

TEST(TangramRulesTest, IdsOutsideTheOrdersGetNoPatternAndWhite) {
    std::vector<int> patterns;
    for (int i = 14; i >= 1; --i) patterns.push_back(i);
    const std::vector<int> colours{5, 4, 3, 2, 1, 6, 7, 8, 9, 10, 11, 12, 13};
    // Ids count from 1, so 0 and below are as invalid as 15, the first id past the fourteen
    // patterns.
    for (int id : {0, -3, 15, 99}) {
        SCOPED_TRACE(id);
        std::string line;
        EXPECT_FALSE(tg::patternNumberOf(patterns, id, &line));
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix of the log line.
        EXPECT_EQ(line.rfind("### ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - 4), " ###");
        EXPECT_FALSE(tg::colourNumberOf(colours, id));
    }
    // An id is a position in the order, counted from 1: id 14 reads the last entry, which holds 1.
    // The reversed list gives the same result when searched by value; the short order {3, 1} below
    // tells the two apart, since it contains a 3 but has no third entry.
    EXPECT_EQ(tg::patternNumberOf(patterns, 14), 1);
    EXPECT_EQ(tg::patternNumberOf(patterns, 1), 14);
    EXPECT_EQ(tg::colourNumberOf(colours, 1), 5);
    EXPECT_EQ(tg::colourNumberOf(colours, 13), 13);
    // There is one colour fewer than there are patterns, so id 14 has a pattern but no colour.
    EXPECT_FALSE(tg::colourNumberOf(colours, 14));
    // A short order (a bad build) is never read past its end.
    EXPECT_FALSE(tg::patternNumberOf({3, 1}, 3));
    EXPECT_FALSE(tg::colourNumberOf({}, 1));
}

TEST(TangramRulesTest, TheHintOrderIsSeededLeavesOutSparesAndWalksOn) {
    const tg::Stage stage{2, {2, 2}, {piece(1, {}), piece(2, {}, true), piece(3, {}), piece(4, {}), piece(5, {}, true)}};
    std::mt19937 engine(17);
    // The generator is captured by reference, so seeding it again below restarts the draws this
    // function hands out.
    const tg::RandomNumber random = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    const std::vector<int> order = tg::hintOrderOf(stage, random);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // The order itself depends on the random engine, so the test sorts it first and checks only
    // which ids are in it.
    EXPECT_EQ(sorted, (std::vector<int>{1, 3, 4}));
    engine.seed(17);
    EXPECT_EQ(tg::hintOrderOf(stage, random), order);

    // The next hint is the first id of the order that has not been given yet. When all have been
    // given, or the order is empty, there is none.
    EXPECT_EQ(tg::nextHintId(order, {}), order[0]);
    EXPECT_EQ(tg::nextHintId(order, {order[0], order[1]}), order[2]);  // a restart keeps both lists
    EXPECT_FALSE(tg::nextHintId(order, order));
    EXPECT_FALSE(tg::nextHintId({}, {}));

    // The shuffle is a permutation for every draw, even a draw outside its range.
    for (int fixed : {0, 1, 100, -5}) {
        std::vector<int> all = tg::shuffledOneTo(6, [fixed](int, int) { return fixed; });
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }

    const tg::Stage twins{2, {2, 2}, {piece(2, {}, true), piece(2, {})}};
    // Both pieces have id 2, but the first is a spare. Hints are made for non-spare pieces, so the
    // lookup must pass over the spare and return index 1.
    EXPECT_EQ(tg::hintedPieceIndex(twins, 2), 1u);
    EXPECT_FALSE(tg::hintedPieceIndex(twins, 3));
}

TEST(TangramRulesTest, PickingPrefersTheBoardThenTheNearestTrayBox) {
    const tg::Box trayA{{100.f, 100.f}, {140.f, 140.f}};
    const tg::Box trayB{{160.f, 100.f}, {200.f, 140.f}};
    const std::vector<PlanePoint> boardPolygon{{0.f, 0.f}, {142.f, 0.f}, {142.f, 142.f}};
    // The first flag tells whether the piece can be picked at all and the second whether it lies
    // on the board. A board piece is tested by its polygon, a tray piece by its box.
    const std::vector<tg::PickView> pieces{
        {true, false, {}, trayA},
        {true, false, {}, trayB},
        {true, true, boardPolygon, tg::boxOf(boardPolygon)},
        {false, false, {}, trayA},  // hidden: never picked
    };
    const float cell = 10.f;
    struct Case {
        const char* name;
        PlanePoint board, tray;
        std::optional<std::size_t> picked;
    };
    // A touch arrives as two points, one in board space and one in tray space; (-1, -1) misses the
    // board polygon so that the tray decides. Box A starts at 100: x = 75 still picks it and 69
    // does not. At x = 155 both enlarged boxes hold the touch, but it is 35 from the centre of A
    // and 25 from that of B, so B wins. At 150 both are 30 away and the earlier piece is taken.
    const Case cases[] = {
        {"board piece wins over a tray box", {100.f, 20.f}, {120.f, 120.f}, 2u},
        {"on the board piece's edge: outside", {71.f, 71.f}, {-500.f, -500.f}, std::nullopt},
        {"inside a tray box", {-1.f, -1.f}, {120.f, 120.f}, 0u},
        {"in the enlarged margin", {-1.f, -1.f}, {75.f, 120.f}, 0u},
        {"just past the margin", {-1.f, -1.f}, {69.f, 120.f}, std::nullopt},
        {"nearer the second centre", {-1.f, -1.f}, {155.f, 120.f}, 1u},
        {"equal distance: the first", {-1.f, -1.f}, {150.f, 120.f}, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tg::pickPiece(pieces, c.board, c.tray, cell), c.picked);
    }
}

TEST(TangramRulesTest, TheShadowStandsOnlyWhileTheCornersSnap) {
    const tg::Lattices l = latticesAt({4, 4}, 1.f);  // cells of 142, hit boxes reach 71 past the board
    struct Case {
        const char* name;
        std::vector<PlanePoint> vertices;
        bool fromTray;
        std::optional<Cell> at;
    };
    // A tray triangle whose top vertex is off the board while its box corners are on it; a board piece is judged
    // by its box corners alone.
    const std::vector<PlanePoint> offTop{{150.f, 500.f}, {290.f, 500.f}, {290.f, 650.f}};
    // The left edge is 60 outside the board but within the reach of 71, and the right edge at 600
    // is below the limit of 568 + 71 = 639, so both box corners snap.
    const std::vector<PlanePoint> wide{{-60.f, 10.f}, {600.f, 10.f}, {600.f, 300.f}};
    // The result is the cell of the low box corner: (150, 10) is nearest to point (1, 0). A height
    // of 650 or a width of 650 passes 639, and -80 passes -71, so each of those leaves no shadow.
    const Case cases[] = {
        {"tray piece, every vertex on the board", {{150.f, 10.f}, {290.f, 10.f}, {290.f, 150.f}}, true, Cell{1, 0}},
        {"tray piece, one vertex past the top", offTop, true, std::nullopt},
        {"board piece, high corner past the top", offTop, false, std::nullopt},
        {"board piece, high corner snaps", wide, false, Cell{0, 0}},
        {"board piece, high corner past the right", {{-60.f, 10.f}, {650.f, 10.f}, {650.f, 300.f}}, false, std::nullopt},
        {"board piece, low corner past the left", {{-80.f, 10.f}, {300.f, 10.f}, {300.f, 300.f}}, false, std::nullopt},
        {"nothing to show", {}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tg::shadowAt(l.board, c.vertices, c.fromTray), c.at);
    }
}

TEST(TangramRulesTest, ALiftedPieceIsEnlargedAndShiftedByExactlyItsOverhang) {
    const tg::Lattices l = latticesAt({4, 4}, 1.f);
    // The scale is the board cell width over the tray step as drawn, 142 / 21.21 = 6.69. When the
    // tray is already drawn at twice its size, the factor halves, so the lifted piece comes out
    // equally wide either way.
    EXPECT_NEAR(tg::liftScale(l, 1.f), 142.f / 21.212121f, 1e-4);
    EXPECT_NEAR(tg::liftScale(l, 2.f), 142.f / 42.424242f, 1e-4);
    struct Case {
        float left, right, shift;
    };
    // The allowed span runs from 10 to 710: a right edge at 730 gives -20 and a left edge at 0
    // gives +10. When a piece is too wide for both limits the left one decides: -50 moves by 60 to
    // reach 10, although the right side then sticks out further.
    const Case cases[] = {{100.f, 400.f, 0.f}, {500.f, 730.f, -20.f}, {0.f, 300.f, 10.f}, {10.f, 710.f, 0.f}, {-50.f, 800.f, 60.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + ".." + std::to_string(c.right));
        EXPECT_FLOAT_EQ(tg::overhangShift(c.left, c.right), c.shift);
    }
}

TEST(TangramRulesTest, TheTrayFitsTheUnionOfItsBoxes) {
    // The union of the boxes runs from (20, 30) to (350, 140), so it is 330 x 110 with its centre
    // at (185, 85). The anchor is that centre as a fraction of 700 x 260, and the scale is the
    // smaller of 660 / 330 and 220 / 110, here 2 for both.
    const tg::TrayFit fit = tg::trayFitOf({{{20.f, 30.f}, {120.f, 80.f}}, {{200.f, 40.f}, {350.f, 140.f}}}, 1.f);
    EXPECT_FLOAT_EQ(fit.anchor.x, (20.f + 330.f * 0.5f) / 700.f);
    EXPECT_FLOAT_EQ(fit.anchor.y, (30.f + 110.f * 0.5f) / 260.f);
    EXPECT_FLOAT_EQ(fit.scale, std::min(660.f / 330.f, 220.f / 110.f));
    // With no boxes the union has no size to divide by, so the fit falls back to scale 1 and a
    // centred anchor.
    const tg::TrayFit none = tg::trayFitOf({}, 1.f);
    EXPECT_FLOAT_EQ(none.scale, 1.f);
    EXPECT_FLOAT_EQ(none.anchor.x, 0.5f);
}

}  // namespace
