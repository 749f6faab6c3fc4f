// Square rules: the stage record as a board.
#include "puzzles/square/square_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/placement_stage_records.h"

namespace {

using lumareef::Cell;

// Goes from a stage record through boardOf to a board. The record holds its positions as float
// pairs and the board as integer cells, so {4.f, 4.f} has to come out as {4, 4}.
TEST(SquareRulesTest, ThePiecesKeepTheirCellsTrayShapeColourAndFixedFlagAndTheLockedCellsStay) {
    tagSQUAREMAPDATA stage;
    stage.m_vecLock = {{4.f, 4.f}};
    auto piece = std::make_unique<tagSQUAREBASICOBJ>();
    piece->m_vecMapPos = {{0.f, 0.f}, {1.f, 0.f}};
    piece->m_vecTrayPos = {{10.f, 2.f}, {11.f, 2.f}};
    piece->m_nColor = 3;
    stage.m_vecPiece.push_back(std::move(piece));
    auto fixed = std::make_unique<tagSQUAREBASICOBJ>();
    fixed->m_bFixed = true;
    stage.m_vecPiece.push_back(std::move(fixed));
    // A null entry must be dropped rather than turned into an empty piece: three entries go in and
    // two pieces come out, still in record order.
    stage.m_vecPiece.push_back(nullptr);

    const lumareef::square::Board board = lumareef::square::boardOf(stage);
    EXPECT_EQ(board.locked, (std::vector<Cell>{{4, 4}}));
    // Asserted, not just expected, because the lines below index pieces[0] and pieces[1].
    ASSERT_EQ(board.pieces.size(), 2u);
    EXPECT_EQ(board.pieces[0].cells, (std::vector<Cell>{{0, 0}, {1, 0}}));
    EXPECT_EQ(board.pieces[0].tray, (std::vector<Cell>{{10, 2}, {11, 2}}));
    EXPECT_EQ(board.pieces[0].colour, 3);
    EXPECT_FALSE(board.pieces[0].fixed);
    EXPECT_TRUE(board.pieces[1].fixed);
}

}  // namespace

namespace {

namespace placement = lumareef::placement;
using lumareef::square::kKind;

TEST(SquareRulesTest, TheBoardDrawsTenColumnsOfNineOfItsTwoHundredSixtyFourSquares) {
    // 264 is 24 columns by 11 rows, which makes {23, 10} below the far corner of the full grid.
    EXPECT_EQ(placement::gridCells(kKind).size(), 264u);
    EXPECT_EQ(placement::visibleCells(kKind).size(), 90u);
    // {9, 8} is the last visible cell; the next two checks step one past it, first by column and
    // then by row.
    EXPECT_TRUE(placement::isVisible(kKind, {9, 8}));
    EXPECT_FALSE(placement::isVisible(kKind, {10, 0}));
    EXPECT_FALSE(placement::isVisible(kKind, {0, 9}));
    EXPECT_TRUE(placement::hasCell(kKind, {23, 10}));
}

TEST(SquareRulesTest, TheTrayPitchFollowsTheScreenScaleSquared) {
    struct Case {
        float s;
        float pitch;
    };
    // The scale enters the tray pitch twice: 27.2 x 0.9 x 0.9 = 22.032. The tray's origin (48, 15)
    // stays put at either scale.
    for (const Case& c : {Case{1.f, 27.2f}, Case{0.9f, 22.032f}}) {
        SCOPED_TRACE(c.s);
        const lumareef::PlanePoint a = placement::trayPoint(kKind, {0, 0}, c.s);
        const lumareef::PlanePoint b = placement::trayPoint(kKind, {1, 1}, c.s);
        EXPECT_NEAR(b.x - a.x, c.pitch, 1e-3f);
        EXPECT_NEAR(b.y - a.y, c.pitch, 1e-3f);
        EXPECT_NEAR(a.x, 48.f, 1e-4f);
        EXPECT_NEAR(a.y, 15.f, 1e-4f);
    }
    // Board cells take the scale only once: 68 x 0.9 = 61.2 a cell, so {2, 3} lies at x = 122.4 -
    // 13 = 109.4 and y = 183.6 + 25 = 208.6.
    const lumareef::PlanePoint board = placement::boardPoint(kKind, {2, 3}, 0.9f);
    EXPECT_NEAR(board.x, 68.f * 0.9f * 2 - 13.f, 1e-3f);
    EXPECT_NEAR(board.y, 68.f * 0.9f * 3 + 25.f, 1e-3f);
}

TEST(SquareRulesTest, TheTrayZoomsInOnASmallBoxOfPiecesAndNeverBelowOne) {
    struct Case {
        const char* name;
        placement::Box pieces;
        float zoom;
    };
    const lumareef::PlaneSize background{600.f, 250.f};
    const Case cases[] = {
        // 0.97 x min(600 / (54.4 + 68), 250 / (27.2 + 68))
        {"two by one pieces", {{0.f, 0.f}, {54.4f, 27.2f}}, 0.97f * 250.f / 95.2f},
        {"a tray full of pieces", {{0.f, 0.f}, {600.f, 250.f}}, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(placement::trayZoom(kKind, c.pieces, background, 1.f), c.zoom, 1e-4f);
    }
}

TEST(SquareRulesTest, ATrayDragAtZoomOneAndAHalfFloatsOneHundredTwentyScreenUnitsUpAndABoardDragNever) {
    const float zoom = 1.5f;
    int counter = 0;
    placement::Lift lift;
    for (int move = 1; move <= 6; ++move) {
        // Each call gets the counter the previous one returned, so the lift builds up over the six
        // moves of one drag.
        lift = placement::liftAfterMove(kKind, placement::Source::tray, 20.f, zoom, counter);
        counter = lift.counter;
    }
    // 80 tray units at zoom 1.5 are 120 on the screen.
    EXPECT_EQ(counter, 6);
    EXPECT_EQ(lift.rise, 60);
    // Exact comparison works here, since 20 + 60 and 120 / 1.5 are both exactly 80 in float.
    EXPECT_EQ(20.f + float(lift.rise), 120.f / zoom);
    const placement::Lift board = placement::liftAfterMove(kKind, placement::Source::board, 20.f, zoom, 9);
    // A board drag hands the counter back as it came, 9, and adds no rise.
    EXPECT_EQ(board.counter, 9);
    EXPECT_EQ(board.rise, 0);
}

TEST(SquareRulesTest, AfterAHintNoFreeCellShowsAHoverColourUntilTheNextBuild) {
    lumareef::placement::Board board;
    board.pieces = {{{{0, 0}}, {{0, 0}}, 1, false}, {{{1, 0}}, {{2, 0}}, 2, false}};
    placement::Play play(kKind, &board, 3, 1.f);
    EXPECT_TRUE(play.previewsShown());
    // Asserted because the check after it means nothing unless the hint was really given.
    ASSERT_TRUE(play.hint(1));
    EXPECT_FALSE(play.previewsShown());
    play.restart(true);
    EXPECT_TRUE(play.previewsShown());
}

}  // namespace
