// Square rules: the stage record as a board.
#include "puzzles/square/square_rules.h"

#include "data/records/placement_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::square {

Board boardOf(const tagSQUAREMAPDATA& stage) { return placementBoardOf(stage); }

}  // namespace lumareef::square
