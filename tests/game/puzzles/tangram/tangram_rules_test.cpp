// Tangram rules: the stage record as a board.
#include "puzzles/tangram/tangram_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/placement_stage_records.h"

namespace {

using lumareef::Cell;

TEST(TangramRulesTest, EachPieceKeepsItsNumberAndItsCornersOnBothLattices) {
    tagTANGRAMSTAGEDATA stage;
    stage.m_MapSize = {4.f, 3.f};
    auto piece = std::make_unique<tagTANGRAMOBJECTINFO>();
    // The only piece sits at index 0, so a board that numbered pieces by position would fail the
    // check for 7.
    piece->m_nPiece = 7;
    piece->m_vecPoint = {{0.f, 0.f}, {4.f, 0.f}, {0.f, 3.f}};
    // Each fine corner is its coarse one times 8: (4, 0) gives (32, 0) and (0, 3) gives (0, 24).
    piece->m_vecFinePoint = {{0.f, 0.f}, {32.f, 0.f}, {0.f, 24.f}};
    // The stage takes ownership; piece is null afterwards.
    stage.m_vecObject.push_back(std::move(piece));

    const lumareef::tangram::Board board = lumareef::tangram::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{4, 3}));
    // Stops the test here on a wrong count, since pieces[0] below needs an element.
    ASSERT_EQ(board.pieces.size(), 1u);
    EXPECT_EQ(board.pieces[0].number, 7);
    // Vector equality also pins the order of the corners.
    EXPECT_EQ(board.pieces[0].corners, (std::vector<Cell>{{0, 0}, {4, 0}, {0, 3}}));
    EXPECT_EQ(board.pieces[0].fineCorners, (std::vector<Cell>{{0, 0}, {32, 0}, {0, 24}}));
}

}  // namespace
