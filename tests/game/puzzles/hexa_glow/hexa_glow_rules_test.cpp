// HexaGlow rules: the stage record as a board.
#include "puzzles/hexa_glow/hexa_glow_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/records/placement_stage_records.h"

namespace {

using lumareef::Cell;

TEST(HexaGlowRulesTest, ThePiecesKeepTheirCellsTrayShapeColourAndFixedFlagAndTheLockedCellsStay) {
    tagHGMAPDATA stage;
    stage.m_vecLock = {{4.f, 4.f}};
    auto piece = std::make_unique<tagHGBASICOBJ>();
    piece->m_vecMapPos = {{0.f, 0.f}, {1.f, 0.f}};
    piece->m_vecTrayPos = {{10.f, 2.f}, {11.f, 2.f}};
    piece->m_nColor = 3;
    stage.m_vecPiece.push_back(std::move(piece));
    auto fixed = std::make_unique<tagHGBASICOBJ>();
    fixed->m_bFixed = true;
    stage.m_vecPiece.push_back(std::move(fixed));
    // A null entry is skipped and leaves no gap: three entries give two pieces, and the fixed one,
    // which has no cells at all, stays at index 1.
    stage.m_vecPiece.push_back(nullptr);

    const lumareef::hexa_glow::Board board = lumareef::hexa_glow::boardOf(stage);
    EXPECT_EQ(board.locked, (std::vector<Cell>{{4, 4}}));
    // An assertion that stops the test, since the lines below index both pieces.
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
using lumareef::hexa_glow::kKind;

// Even columns hold six hexagons and odd ones five. Columns 0 to 16 make 9 x 6 + 8 x 5 = 94, and
// the drawn columns 0 to 8 make 5 x 6 + 4 x 5 = 50. So (1, 5) is no cell, and (9, 0) is a cell
// that is not drawn.
TEST(HexaGlowRulesTest, TheBoardDrawsFiftyOfItsNinetyFourHexagons) {
    EXPECT_EQ(placement::gridCells(kKind).size(), 94u);
    const std::vector<Cell> visible = placement::visibleCells(kKind);
    EXPECT_EQ(visible.size(), 50u);
    for (int column = 0; column < 9; ++column) {
        SCOPED_TRACE(column);
        const auto inColumn = std::count_if(visible.begin(), visible.end(), [&](Cell c) { return c.column == column; });
        EXPECT_EQ(inColumn, column % 2 == 0 ? 6 : 5);
    }
    EXPECT_FALSE(placement::hasCell(kKind, {1, 5}));
    EXPECT_TRUE(placement::hasCell(kKind, {16, 5}));
    EXPECT_FALSE(placement::isVisible(kKind, {9, 0}));
}

TEST(HexaGlowRulesTest, GridPositionsAsATableOfScreenScales) {
    struct Case {
        float s;
        Cell cell;
        lumareef::PlanePoint board;
        lumareef::PlanePoint tray;
    };
    const float t9 = 0.54f * 0.81f;  // the tray is laid out at 0.54 s squared
    // Columns are 75 apart and rows 86, with odd columns shifted by 43. Cell (1, 2) at scale 1 is
    // thus at x = 75 - 7 = 68 and y = 2 x 86 + 43 + 50 = 265. The scale multiplies these steps but
    // not the origins (-7, 50) and (35, 40).
    const Case cases[] = {
        {1.f, {0, 0}, {-7.f, 50.f}, {35.f, 40.f}},
        {1.f, {1, 2}, {68.f, 265.f}, {35.f + 75.f * 0.54f, 40.f + (2 * 86.f + 43.f) * 0.54f}},
        {0.9f, {3, 1}, {75.f * 0.9f * 3 - 7.f, 86.f * 0.9f + 43.f * 0.9f + 50.f},
         {35.f + 75.f * t9 * 3, 40.f + 86.f * t9 + 43.f * t9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        const lumareef::PlanePoint board = placement::boardPoint(kKind, c.cell, c.s);
        const lumareef::PlanePoint tray = placement::trayPoint(kKind, c.cell, c.s);
        EXPECT_NEAR(board.x, c.board.x, 1e-3f);
        EXPECT_NEAR(board.y, c.board.y, 1e-3f);
        EXPECT_NEAR(tray.x, c.tray.x, 1e-3f);
        EXPECT_NEAR(tray.y, c.tray.y, 1e-3f);
    }
    EXPECT_NEAR(placement::trayScale(kKind, 0.9f), t9, 1e-6f);
}

TEST(HexaGlowRulesTest, BothDragsLiftAfterSixCloseMovesAndTheTrayNeverZooms) {
    int counter = 0;
    placement::Lift lift;
    for (int move = 1; move <= 6; ++move) {
        lift = placement::liftAfterMove(kKind, placement::Source::board, 100.f, 1.f, counter);
        // The counter is handed back in on each call, so the caller keeps the count between moves.
        // Five moves give no rise and the sixth gives 20.
        counter = lift.counter;
        EXPECT_EQ(lift.rise, move < 6 ? 0 : 20) << move;
    }
    // Starting from 5 makes each call the sixth move. The expected rises fit 120 minus the
    // distance passed in, in whole units: 20 at 100, 30 at 90 and 0 at 119.5.
    EXPECT_EQ(placement::liftAfterMove(kKind, placement::Source::tray, 119.5f, 1.f, 5).rise, 0);
    EXPECT_EQ(placement::liftAfterMove(kKind, placement::Source::tray, 90.f, 1.f, 5).rise, 30);
    EXPECT_EQ(placement::trayZoom(kKind, placement::Box{{0.f, 0.f}, {10.f, 10.f}}, {600.f, 300.f}, 1.f), 1.f);
}

TEST(HexaGlowRulesTest, AHintLeavesTheHoverColoursOn) {
    lumareef::placement::Board board;
    board.pieces = {{{{0, 0}}, {{0, 0}}, 1, false}, {{{1, 0}}, {{2, 0}}, 2, false}};
    // Play is given the board's address, so the board is declared first and outlives it.
    placement::Play play(kKind, &board, 3, 1.f);
    // The hint has to succeed before the next check means anything, so a refusal ends the test
    // here.
    ASSERT_TRUE(play.hint(1));
    EXPECT_TRUE(play.previewsShown());
}

}  // namespace
