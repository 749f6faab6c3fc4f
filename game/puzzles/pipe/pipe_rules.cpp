// Pipe rules: the stage record as a board.
#include "puzzles/pipe/pipe_rules.h"

#include "data/records/line_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::pipe {

Board boardOf(const tagPIPESTAGEINFO& stage) {
    Board board{sizeOf(stage.m_Size), {}};
    for (const auto& tile : stage.m_vecTile) {
        if (tile == nullptr) continue;
        Tile plain{cellOf(tile->m_MapPos), {}};
        for (std::size_t i = 0; i < plain.layers.size(); ++i)
            plain.layers[i] = {tile->m_nKind[i], tile->m_nSolutionRotate[i], tile->m_nStartRotate[i], tile->m_nColor[i]};
        board.tiles.push_back(plain);
    }
    return board;
}

}  // namespace lumareef::pipe
