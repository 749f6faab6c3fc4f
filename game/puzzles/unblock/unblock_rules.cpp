// Unblock rules: the stage record as a board.
#include "puzzles/unblock/unblock_rules.h"

#include "data/records/slide_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::unblock {

namespace {

// Turns a stage record into a Board of plain values: null blocks are skipped, and the kind and
// axis numbers become the target and vertical flags, any number other than 2 giving false.
constexpr int kTargetKind = 2;
constexpr int kColumnAxis = 2;

}  // namespace

Board boardOf(const tagUNBLOCKSTAGEINFO& stage) {
    Board board{sizeOf(stage.m_Size), cellOf(stage.m_GoalPos), {}};
    for (const auto& block : stage.m_vecBlock) {
        if (block == nullptr) continue;
        board.blocks.push_back({block->m_nKind == kTargetKind, block->m_nAxis == kColumnAxis, cellsOf(block->m_vecMapPos)});
    }
    return board;
}

}  // namespace lumareef::unblock
