// Hue rules: the stage record as a board.
#include "puzzles/hue/hue_rules.h"

#include "data/records/tile_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::hue {

Board boardOf(const tagHUESTAGEINFO& stage) {
    Board board{sizeOf(stage.m_Size), {}, stage.m_nLockIndex};
    for (std::size_t i = 0; i < board.corners.size(); ++i) board.corners[i] = rgbOf(stage.m_Color[i]);
    return board;
}

}  // namespace lumareef::hue
