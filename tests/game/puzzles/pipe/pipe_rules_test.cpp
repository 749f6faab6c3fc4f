// Pipe rules: the stage record as a board.
#include "puzzles/pipe/pipe_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/line_stage_records.h"

namespace {

TEST(PipeRulesTest, EachTileKeepsItsCellAndBothLayers) {
    tagPIPESTAGEINFO stage;
    stage.m_Size = {6.f, 7.f};
    auto tile = std::make_unique<tagPIPETILEINFO>();
    tile->m_MapPos = {3.f, 5.f};
    tile->m_nKind[0] = 1;
    tile->m_nColor[0] = 4;
    tile->m_nKind[1] = 4;
    tile->m_nSolutionRotate[1] = 3;
    tile->m_nStartRotate[1] = 1;
    stage.m_vecTile.push_back(std::move(tile));
    stage.m_vecTile.push_back(nullptr);

    const lumareef::pipe::Board board = lumareef::pipe::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{6, 7}));
    ASSERT_EQ(board.tiles.size(), 1u);
    const lumareef::pipe::Tile& plain = board.tiles[0];
    EXPECT_EQ(plain.cell, (lumareef::Cell{3, 5}));
    EXPECT_EQ(plain.layers[0].kind, 1);
    EXPECT_EQ(plain.layers[0].colour, 4);
    EXPECT_EQ(plain.layers[1].kind, 4);
    EXPECT_EQ(plain.layers[1].solutionTurns, 3);
    EXPECT_EQ(plain.layers[1].startTurns, 1);
    EXPECT_EQ(plain.layers[1].colour, 0);
}

}  // namespace
