// ColorTile rules: the stage record as a board.
#include "puzzles/color_tile/color_tile_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/records/tile_stage_records.h"

namespace {

TEST(ColorTileRulesTest, EachColourGroupKeepsItsCells) {
    tagCOLORTILESTAGEDATA stage;
    stage.m_Size = {3.f, 3.f};
    auto group = std::make_unique<tagCOLORTILEPOS>();
    group->m_nColor = 5;
    group->m_vecMapPos = {{0.f, 0.f}, {2.f, 1.f}};
    stage.m_vecColorTile.push_back(std::move(group));
    stage.m_vecColorTile.push_back(nullptr);

    const lumareef::color_tile::Board board = lumareef::color_tile::boardOf(stage);
    EXPECT_EQ(board.size, (lumareef::BoardSize{3, 3}));
    ASSERT_EQ(board.groups.size(), 1u);
    EXPECT_EQ(board.groups[0].colour, 5);
    EXPECT_EQ(board.groups[0].cells, (std::vector<lumareef::Cell>{{0, 0}, {2, 1}}));
}

}  // namespace
