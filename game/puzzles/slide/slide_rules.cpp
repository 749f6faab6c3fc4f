// Slide rules: the stage record as a board.
#include "puzzles/slide/slide_rules.h"

#include "data/records/slide_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::slide {

namespace {

// The record's direction 1 to 4 turns the line by 0 to 3 quarter turns; other values leave it unturned.
int quarterTurnsOf(int direction) { return direction >= 1 && direction <= 4 ? direction - 1 : 0; }

}  // namespace

Board boardOf(const tagSLIDESTAGEDATA& stage) {
    Board board{{stage.m_nWidth, stage.m_nHeight}, {}};
    for (const auto& tile : stage.m_vecTile) {
        if (tile == nullptr) continue;
        board.tiles.push_back(
            {cellOf(tile->m_MapPos), tile->m_nBlock, tile->m_nLine, quarterTurnsOf(tile->m_nDirect), tile->m_bSolutionCell});
    }
    return board;
}

}  // namespace lumareef::slide
