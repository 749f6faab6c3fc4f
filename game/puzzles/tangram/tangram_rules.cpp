// Tangram rules: the stage record as a board.
#include "puzzles/tangram/tangram_rules.h"

#include "data/records/placement_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::tangram {

Board boardOf(const tagTANGRAMSTAGEDATA& stage) {
    Board board{sizeOf(stage.m_MapSize), {}};
    for (const auto& piece : stage.m_vecObject) {
        if (piece == nullptr) continue;
        board.pieces.push_back({piece->m_nPiece, cellsOf(piece->m_vecPoint), cellsOf(piece->m_vecFinePoint)});
    }
    return board;
}

}  // namespace lumareef::tangram
