// NumberLink rules: the stage record as a board.
#include "puzzles/number_link/number_link_rules.h"

#include "data/records/line_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::number_link {

Board boardOf(const tagNUMBERLINK_STAGE_DATA& stage) {
    Board board{{stage.m_nWidth, stage.m_nHeight}, {}};
    for (const auto& dot : stage.m_vecDotInfo) {
        if (dot == nullptr) continue;
        board.pairs.push_back({dot->m_nColorNumber, cellOf(dot->m_StartPos), cellOf(dot->m_EndPos), cellsOf(dot->m_vecMapPos)});
    }
    return board;
}

}  // namespace lumareef::number_link
