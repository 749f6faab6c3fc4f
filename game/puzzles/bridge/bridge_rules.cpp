// Bridge rules: the stage record as a board.
#include "puzzles/bridge/bridge_rules.h"

#include "data/records/fold_bridge_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::bridge {

Board boardOf(const tagBRIDGEINFO& stage) {
    Board board{stage.m_nSize, cellsOf(stage.m_vecBridge), {}};
    for (const auto& line : stage.m_vecLine)
        if (line != nullptr) board.lines.push_back({line->m_nLine, cellsOf(line->m_vecMapPos)});
    return board;
}

}  // namespace lumareef::bridge
