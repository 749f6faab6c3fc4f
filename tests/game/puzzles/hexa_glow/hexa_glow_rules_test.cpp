// HexaGlow rules: the stage record as a board.
#include "puzzles/hexa_glow/hexa_glow_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/placement_stage_records.h"

namespace {

using lumareef::Cell;

// Builds a record by hand with float cells and a null entry, and checks the board made from it,
// which has integer cells. A fixed piece without cells still becomes a piece, so the flag alone is
// enough to keep it.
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
    // The null entry yields no piece: three entries give two pieces, and the indices checked below
    // still follow record order.
    stage.m_vecPiece.push_back(nullptr);

    const lumareef::hexa_glow::Board board = lumareef::hexa_glow::boardOf(stage);
    EXPECT_EQ(board.locked, (std::vector<Cell>{{4, 4}}));
    ASSERT_EQ(board.pieces.size(), 2u);
    EXPECT_EQ(board.pieces[0].cells, (std::vector<Cell>{{0, 0}, {1, 0}}));
    EXPECT_EQ(board.pieces[0].tray, (std::vector<Cell>{{10, 2}, {11, 2}}));
    EXPECT_EQ(board.pieces[0].colour, 3);
    EXPECT_FALSE(board.pieces[0].fixed);
    EXPECT_TRUE(board.pieces[1].fixed);
}

}  // namespace
