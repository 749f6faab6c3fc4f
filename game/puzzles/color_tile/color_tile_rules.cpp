// ColorTile rules: the stage record as a board.
#include "puzzles/color_tile/color_tile_rules.h"

#include "data/records/tile_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::color_tile {

Board boardOf(const tagCOLORTILESTAGEDATA& stage) {
    Board board{sizeOf(stage.m_Size), {}};
    for (const auto& group : stage.m_vecColorTile)
        if (group != nullptr) board.groups.push_back({group->m_nColor, cellsOf(group->m_vecMapPos)});
    return board;
}

}  // namespace lumareef::color_tile
