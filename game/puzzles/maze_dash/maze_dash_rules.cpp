// MazeDash rules: the stage record as a board.
#include "puzzles/maze_dash/maze_dash_rules.h"

#include "data/records/slide_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::maze_dash {

// Copies a stage record into plain values, so the board holds no pointers into the record. Null
// sequences, orders and obstacles are skipped; a sequence whose orders are all null stays, with an
// empty cell list.
Board boardOf(const tagMAZEDASHDATA& stage) {
    Board board{sizeOf(stage.m_Size), stage.m_nRotate, {}, {}};
    for (const auto& sequence : stage.m_vecSequence) {
        if (sequence == nullptr) continue;
        Sequence plain{sequence->m_nSequence, {}};
        for (const auto& order : sequence->m_vecOrder)
            if (order != nullptr) plain.cells.push_back(cellOf(order->m_MapPos));
        board.sequences.push_back(plain);
    }
    for (const auto& obstacle : stage.m_vecObstacle)
        if (obstacle != nullptr) board.obstacles.push_back({cellOf(obstacle->m_MapPos), obstacle->m_nType});
    return board;
}

}  // namespace lumareef::maze_dash
